#!/usr/bin/env python3
"""Builds the Debian package, installs it, plays it as a new user, removes it.

As root only (it installs a package with apt-get and creates a user; it
skips with a message otherwise). Steps:
  1. `cpack -G DEB` in the build folder; the package's size and Depends line
     are printed;
  2. `apt-get install ./devuvoz_<version>_<arch>.deb`; the package holds
     exactly the expected files under /usr, and its desktop entry and
     AppStream data pass their validators;
  3. an unprivileged user made for the test starts /usr/games/devuvoz on a
     virtual X display: the first window appears with the game's icon, its
     WM_CLASS is the desktop entry's StartupWMClass, and the game makes
     Devuvoz.txt in the user's data folder and writes nothing into its own
     folders;
  4. with the ten year answers in that Devuvoz.txt, the user starts it again
     and clicks "Check": the quiz window opens (with the icon too), every
     plugin is loaded from /usr/lib/devuvoz, and its browser pane starts
     the engine, whose processes must run with Chromium's sandbox: none has
     --no-sandbox on its command line and the renderer is confined by
     seccomp (Seccomp: 2 in /proc/PID/status) in namespaces of its own;
  5. `apt-get purge` removes the package, leaving nothing behind: dpkg knows
     no file of it and /usr holds exactly the files it held before.
The user and everything it ran are removed again, whatever happens.

The sandbox needs user namespaces for unprivileged users; where the kernel
forbids them, the test skips with the setting that does so.
"""

import argparse
import glob
import os
import pwd
import re
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from installcheck import (DATA_FOLDER, SKIP, WINDOW_CLASS, Failure, built_libraries, check_installed,
                          desktop_entry, run)

PACKAGE = "devuvoz"
PROGRAM = "/usr/games/devuvoz"
PRIVATE_FOLDER = "/usr/lib/devuvoz"
YEAR_ANSWERS = ["quillobar", "plumbstone", "wisps", "harbour", "gallimore",
                "veranda", "kettle", "ribbon", "tapmarble", "atfpsfjuvrtrcztd"]
# In client pixels: "Check" in the year-answers window; the first quiz
# question's box and its "Check" (tab control at (0, 72), its frame at
# (176, 64), box at (32, 72) and button at (32, 104), both 89 x 25).
MAIN_CHECK = (40 + 97 // 2, 472 + 25 // 2)
QUIZ_BOX0 = (176 + 32 + 89 // 2, 72 + 64 + 72 + 25 // 2)
QUIZ_BOX0_CHECK = (176 + 32 + 89 // 2, 72 + 64 + 104 + 25 // 2)
WINDOW_TIMEOUT = 60
ENGINE_TIMEOUT = 60
# Caches that the desktop's package triggers rebuild; they are not the package's.
TRIGGER_CACHES = {"/usr/share/icons/hicolor/icon-theme.cache", "/usr/share/applications/mimeinfo.cache"}
KERNEL_SETTINGS = ("/proc/sys/kernel/unprivileged_userns_clone", "/proc/sys/user/max_user_namespaces",
                   "/proc/sys/kernel/apparmor_restrict_unprivileged_userns")


class Skip(Exception):
    pass


def package_installed():
    done = run(["dpkg-query", "-W", "-f=${Status}", PACKAGE], check=False)
    return done.returncode == 0 and "ok installed" in done.stdout


def files_of_usr():
    found = set()
    for folder, folders, names in os.walk("/usr"):
        for name in folders + names:
            found.add(os.path.join(folder, name))
    return found - TRIGGER_CACHES


def wait_for(what, predicate, timeout, alive=None):
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if alive and not alive():
            raise Failure(f"the game ended while waiting for {what}")
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout} s waiting for {what}")
        time.sleep(0.2)


def read(path, mode="r"):
    try:
        with open(path, mode) as f:
            return f.read()
    except OSError:
        return None


def parent(pid):
    stat = read(f"/proc/{pid}/stat")
    return int(stat.rsplit(")", 1)[1].split()[1]) if stat else None


def kernel_settings():
    return ", ".join(f"{path[len('/proc/sys/'):].replace('/', '.')}={read(path).strip()}"
                     for path in KERNEL_SETTINGS if read(path) is not None)


class Player:
    """An unprivileged user made for the test, with its own runtime folder."""

    def __init__(self):
        self.name = "devuvoz-" + secrets.token_hex(4)
        run(["useradd", "--create-home", "--user-group", "--shell", "/bin/sh", self.name])
        entry = pwd.getpwnam(self.name)
        self.uid, self.gid, self.home = entry.pw_uid, entry.pw_gid, entry.pw_dir
        self.runtime = tempfile.mkdtemp(prefix="devuvoz-runtime-")
        os.chown(self.runtime, self.uid, self.gid)
        self.data = os.path.join(self.home, DATA_FOLDER)

    def command(self, *args):
        return ["setpriv", f"--reuid={self.uid}", f"--regid={self.gid}", "--init-groups", "--", *args]

    def env(self, display):
        return {"HOME": self.home, "USER": self.name, "LOGNAME": self.name, "SHELL": "/bin/sh",
                "PATH": "/usr/local/bin:/usr/bin:/bin:/usr/games", "LANG": "C.UTF-8",
                "DISPLAY": display, "XDG_RUNTIME_DIR": self.runtime}

    def user_namespaces(self):
        """None when this user may make the namespaces Chromium's sandbox needs; else why not."""
        done = run(self.command("unshare", "--user", "--pid", "--net", "--fork", "true"), check=False)
        return None if done.returncode == 0 else done.stderr.strip() or f"status {done.returncode}"

    def write_file(self, path, data):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        for folder in (os.path.dirname(path), os.path.dirname(os.path.dirname(path)),
                       os.path.join(self.home, ".local", "share"), os.path.join(self.home, ".local")):
            os.chown(folder, self.uid, self.gid)
        os.chown(path, self.uid, self.gid)

    def processes(self):
        pids = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    if os.stat(f"/proc/{entry}").st_uid == self.uid:
                        pids.append(int(entry))
                except OSError:
                    pass
        return pids

    def remove(self):
        # Whatever the user still runs was started by this test: end it by id.
        for _ in range(50):
            pids = self.processes()
            if not pids:
                break
            for pid in pids:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        run(["userdel", "--remove", self.name], check=False)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Display:
    def __init__(self, artifacts):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(artifacts, "xvfb.log"), "wb"))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start (see xvfb.log)")
        self.name = ":" + number
        self.artifacts = artifacts

    def run(self, *args, check=True):
        return run(list(args), timeout=20, check=check, env=dict(os.environ, DISPLAY=self.name)).stdout

    def windows(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", check=False)
        return [int(w) for w in out.split()]

    def window(self, title, alive):
        return wait_for(f'exactly one window "{title}"',
                        lambda: (lambda found: found[0] if len(found) == 1 else None)(self.windows(title)),
                        WINDOW_TIMEOUT, alive)

    def window_class(self, window):
        # WM_CLASS(STRING) = "devuvoz", "Devuvoz"
        out = self.run("xprop", "-id", str(window), "WM_CLASS")
        return [part.strip().strip('"') for part in out.split("=", 1)[1].split(",")]

    def icon_sizes(self, window):
        # xprop draws each size of _NET_WM_ICON under a heading "Icon (16 x 16):".
        out = self.run("xprop", "-id", str(window), "_NET_WM_ICON", check=False)
        return ["Icon (%s x %s)" % size for size in re.findall(r"Icon \((\d+) x (\d+)\):", out)]

    def type_into(self, window, position, text):
        # No window manager: the window gets the keyboard directly.
        self.run("xdotool", "windowfocus", "--sync", str(window))
        self.click(window, position)
        self.run("xdotool", "key", "ctrl+a")
        self.run("xdotool", "type", "--delay", "20", "--", text)

    def click(self, window, position):
        self.run("xdotool", "mousemove", "--window", str(window), str(position[0]), str(position[1]))
        self.run("xdotool", "click", "1")

    def screenshot(self, name):
        path = os.path.join(self.artifacts, name)
        self.run("import", "-window", "root", path, check=False)
        return path

    def stop(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait(10)


class Game:
    def __init__(self, player, display, artifacts, log_name):
        self.log = open(os.path.join(artifacts, log_name), "wb")
        self.process = subprocess.Popen(player.command(PROGRAM), cwd=player.home, env=player.env(display.name),
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.pid = self.process.pid
        self.player = player

    def alive(self):
        return self.process.poll() is None

    def libraries(self, prefix="libdevuvoz_"):
        """The game's own libraries and plugins that the process has mapped."""
        with open(f"/proc/{self.pid}/maps") as maps:
            paths = {line.split()[-1] for line in maps if line.rstrip().endswith(".so")}
        return {p for p in paths if os.path.basename(p).startswith(prefix)}

    def engine_processes(self):
        """{pid: argv} of the browser engine's helper processes.

        The player runs nothing else. They are looked up by owner, not as the
        game's descendants: the sandboxed zygote is started through a process
        that exits, so it is no child of the game."""
        engine = {}
        for pid in self.player.processes():
            cmdline = read(f"/proc/{pid}/cmdline", "rb")
            if cmdline:
                argv = [a.decode(errors="replace") for a in cmdline.split(b"\0") if a]
                if argv and argv[0].endswith("QtWebEngineProcess"):
                    engine[pid] = argv
        return engine

    def stop(self):
        if self.alive():
            os.killpg(self.pid, signal.SIGTERM)
            try:
                self.process.wait(15)
            except subprocess.TimeoutExpired:
                os.killpg(self.pid, signal.SIGKILL)
                self.process.wait()
        self.log.close()


def build_package(build, work, version):
    run(["cpack", "-G", "DEB", "-B", work, "--config", os.path.join(build, "CPackConfig.cmake")],
        timeout=300, cwd=build)
    arch = run(["dpkg", "--print-architecture"]).stdout.strip()
    deb = os.path.join(work, f"{PACKAGE}_{version}_{arch}.deb")
    if not os.path.isfile(deb):
        raise Failure(f"cpack made {glob.glob(os.path.join(work, '*.deb'))}, not {deb}")
    depends = run(["dpkg-deb", "--field", deb, "Depends"]).stdout.strip()
    print(f"package {os.path.basename(deb)}: {os.path.getsize(deb)} bytes")
    print(f"Depends: {depends}")
    for needed in ("libqt6widgets6", "libqt6webenginewidgets6", "libc6"):
        if needed not in depends:
            raise Failure(f"Depends lacks {needed}: the libraries' dependencies were not computed")
    return deb


def package_files():
    paths = run(["dpkg", "--listfiles", PACKAGE]).stdout.split()
    return {p for p in paths if not os.path.isdir(p) or os.path.islink(p)}


def check_package_files(app_id, version, libraries):
    files = package_files()
    outside = sorted(p for p in files if not p.startswith("/usr/"))
    if outside:
        raise Failure(f"the package installs outside /usr: {outside}")
    relative = {os.path.relpath(p, "/usr") for p in files}
    print(check_installed("/usr", app_id, version, libraries, found=relative))
    return files


def first_start(player, display, artifacts, program_files, app_id):
    game = Game(player, display, artifacts, "devuvoz-first.log")
    try:
        window = display.window("Zodazerurev", game.alive)
        window_class = display.window_class(window)
        startup_class = desktop_entry(f"/usr/share/applications/{app_id}.desktop")["StartupWMClass"]
        if startup_class not in window_class:
            raise Failure(f"the window's WM_CLASS is {window_class}; the desktop entry says {startup_class}")
        libraries = game.libraries("libdevuvoz_game.so")
        if libraries != {f"{PRIVATE_FOLDER}/libdevuvoz_game.so"}:
            raise Failure(f"the game runs with {sorted(libraries)}")
        answers = os.path.join(player.data, "Devuvoz.txt")
        wait_for(f"{answers} to appear", lambda: os.path.isfile(answers), 20, game.alive)
        if os.stat(answers).st_uid != player.uid:
            raise Failure(f"{answers} does not belong to the player")
        if "Icon (48 x 48)" not in display.icon_sizes(window):
            raise Failure(f"the year-answers window has no 48-pixel icon: {display.icon_sizes(window)}")
        display.screenshot("first-window.png")
        print(f"first window up, WM_CLASS {window_class}, icons {display.icon_sizes(window)}; {answers} made")
    finally:
        game.stop()
    check_program_folders(program_files)


def check_program_folders(program_files):
    # Nothing but the package's own files in the program's folders.
    for folder in ("/usr/games", "/usr/lib/devuvoz"):
        strays = [os.path.join(folder, n) for n in os.listdir(folder)
                  if os.path.join(folder, n) not in program_files]
        if strays:
            raise Failure(f"the game wrote into its own folder: {strays}")


def quiz_and_sandbox(player, display, artifacts, program_files, libraries):
    answers = "".join(a + "\r\n" for a in YEAR_ANSWERS).encode("cp1252")
    player.write_file(os.path.join(player.data, "Devuvoz.txt"), answers)
    game = Game(player, display, artifacts, "devuvoz-quiz.log")
    try:
        window = display.window("Zodazerurev", game.alive)
        display.click(window, MAIN_CHECK)
        quiz = display.window("WWI Quiz", game.alive)
        if "Icon (48 x 48)" not in display.icon_sizes(quiz):
            raise Failure(f"the quiz window has no 48-pixel icon: {display.icon_sizes(quiz)}")
        wait_for("the year-answers window to hide", lambda: not display.windows("Zodazerurev"), 30, game.alive)
        wait_for("Answers.txt in the data folder",
                 lambda: os.path.isfile(os.path.join(player.data, "Answers.txt")), 20, game.alive)
        # A right answer opens its page in the browser pane, drawn by a
        # sandboxed renderer; the screenshot shows it (without a network, as
        # the browser's own error page).
        display.type_into(quiz, QUIZ_BOX0, "1862")
        display.click(quiz, QUIZ_BOX0_CHECK)

        # By now every plugin is loaded, each from the package's private folder.
        expected = {os.path.join(PRIVATE_FOLDER, name) for name in libraries}
        try:
            wait_for(f"the game to load {sorted(expected)}", lambda: game.libraries() == expected, 20, game.alive)
        except Failure as failure:
            raise Failure(f"{failure}; it has {sorted(game.libraries())}")

        def renderers():
            # Renderers are forked by the sandboxed zygote and keep its command
            # line. That zygote is itself forked by the engine process that
            # the game starts as the init of the sandbox's namespaces, so a
            # renderer is the engine process two engine processes down.
            engine = game.engine_processes()
            return [pid for pid in engine if parent(pid) in engine and parent(parent(pid)) in engine]
        try:
            renderer_pids = wait_for("a renderer process of the browser engine", renderers, ENGINE_TIMEOUT,
                                     game.alive)
        except Failure as failure:
            listing = run(["ps", "-o", "pid,ppid,stat,args", "-u", str(player.uid)], check=False).stdout
            raise Failure(f"{failure}; the player runs:\n{listing}")
        # The renderer confines itself as it starts; give it a moment.
        wait_for("the renderer's seccomp filter",
                 lambda: all("Seccomp:\t2" in (read(f"/proc/{p}/status") or "") for p in renderers()), 15,
                 game.alive)
        engine = game.engine_processes()
        time.sleep(1)  # the page is drawn a moment after its renderer confines itself
        display.screenshot("quiz.png")
        game_userns = os.readlink(f"/proc/{game.pid}/ns/user")
        for pid, argv in sorted(engine.items()):
            kind = "renderer" if pid in renderer_pids else next(
                (a.split("=", 1)[1] for a in argv if a.startswith("--type=")), "?")
            status = read(f"/proc/{pid}/status") or ""
            seccomp = next((line.split(":", 1)[1].strip() for line in status.splitlines()
                            if line.startswith("Seccomp:")), "?")
            try:
                userns = os.readlink(f"/proc/{pid}/ns/user")
            except OSError:
                userns = "?"
            sandboxed = "own user namespace" if userns != game_userns else "game's user namespace"
            print(f"engine process {pid} ({kind}): Seccomp {seccomp}, {sandboxed}")
            if "--no-sandbox" in argv:
                raise Failure(f"engine process {pid} runs with --no-sandbox: {' '.join(argv)}")
        for pid in renderer_pids:
            if pid in engine and "Seccomp:\t2" not in (read(f"/proc/{pid}/status") or ""):
                raise Failure(f"renderer {pid} is not confined by seccomp")
            # The sandbox's first layer: namespaces of its own.
            if pid in engine and os.readlink(f"/proc/{pid}/ns/user") == game_userns:
                raise Failure(f"renderer {pid} shares the game's user namespace")
        print(f"quiz window open; {len(engine)} engine processes, none with --no-sandbox; "
              f"renderers {renderer_pids} with Seccomp 2")
    finally:
        game.stop()
    check_program_folders(program_files)


def remove_package(usr_before):
    run(["apt-get", "purge", "-y", "-q", PACKAGE], timeout=300, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    listed = run(["dpkg", "--listfiles", PACKAGE], check=False)
    if listed.returncode == 0 and listed.stdout.strip():
        raise Failure(f"dpkg still lists files of {PACKAGE}:\n{listed.stdout}")
    left = glob.glob(f"/var/lib/dpkg/info/{PACKAGE}.*") + glob.glob(f"/var/lib/dpkg/info/{PACKAGE}:*")
    if left:
        raise Failure(f"dpkg keeps files of the package: {left}")
    usr_after = files_of_usr()
    if usr_after != usr_before:
        raise Failure(f"/usr differs after the purge:\n  left: {sorted(usr_after - usr_before)}\n"
                      f"  gone: {sorted(usr_before - usr_after)}")
    print("package purged; /usr as before")


def main():
    if os.geteuid() != 0:
        print("SKIP: installing the package needs root (apt-get install, a user made for the test)")
        return SKIP
    for tool in ("cpack", "apt-get", "dpkg-deb", "dpkg-shlibdeps", "useradd", "userdel", "setpriv", "unshare",
                 "Xvfb", "xdotool", "xprop", "import", "desktop-file-validate", "appstreamcli"):
        if not shutil.which(tool):
            raise Failure(f"{tool} is missing (scripts/install-packages test installs what is needed)")
    if package_installed():
        raise Skip(f"the package {PACKAGE} is installed on this machine already; "
                   "the test would replace and then remove it")

    shutil.rmtree(ARGS.artifacts, ignore_errors=True)
    os.makedirs(ARGS.artifacts)
    work = tempfile.mkdtemp(prefix="devuvoz-deb-")
    os.chmod(work, 0o755)  # apt reads the package as its own unprivileged user
    player = display = None
    sandbox_refused = None
    try:
        deb = build_package(ARGS.build, work, ARGS.version)
        usr_before = files_of_usr()
        error = None
        try:
            run(["apt-get", "install", "-y", "-q", "--no-install-recommends", "./" + os.path.basename(deb)],
                timeout=300, cwd=work, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
            libraries = built_libraries(os.path.join(ARGS.build, "bin"))
            program_files = check_package_files(ARGS.app_id, ARGS.version, libraries)
            player = Player()
            display = Display(ARGS.artifacts)
            first_start(player, display, ARGS.artifacts, program_files, ARGS.app_id)
            sandbox_refused = player.user_namespaces()
            if sandbox_refused is None:
                quiz_and_sandbox(player, display, ARGS.artifacts, program_files, libraries)
        except Failure as failure:
            error = failure
        # Whatever happened, the machine is left as it was.
        if display:
            display.stop()
        if player:
            player.remove()
        try:
            if package_installed():
                remove_package(usr_before)
        except Failure as failure:
            if error:
                print(f"FAILED as well: {failure}", file=sys.stderr)
            else:
                error = failure
        if error:
            raise error
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if sandbox_refused is not None:
        raise Skip("everything else passed, but Chromium's sandbox cannot start for an ordinary user here: "
                   f"making a user namespace as {PACKAGE}'s test user fails ({sandbox_refused}). "
                   f"The kernel settings read {kernel_settings() or 'nothing'}; they must allow unprivileged "
                   "user namespaces (kernel.unprivileged_userns_clone=1 on Debian kernels, "
                   "user.max_user_namespaces above 0, kernel.apparmor_restrict_unprivileged_userns=0), "
                   "and where they do, a container's seccomp profile (Docker's default) is what forbids them.")
    print("Debian package: install, play as a new user with the sandbox on, purge: passed")
    return 0


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--artifacts", required=True, help="where screenshots and logs go")
    ARGS = parser.parse_args()
    ARGS.build = os.path.abspath(ARGS.build)
    ARGS.artifacts = os.path.abspath(ARGS.artifacts)
    try:
        sys.exit(main())
    except Skip as reason:
        print(f"SKIP: {reason}")
        sys.exit(SKIP)
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        for log in sorted(glob.glob(os.path.join(ARGS.artifacts, "devuvoz-*.log"))):
            sys.stderr.write(f"--- {log} ---\n" + (read(log) or ""))
        sys.exit(1)
