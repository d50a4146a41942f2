#!/usr/bin/env python3
"""Plays Devuvoz end to end, as a person would, on a virtual X display.

Copies the built program into a fresh folder, starts Xvfb, types the ten
year answers, saves them, opens the quiz, answers its first question, goes
back with "Main" (saving on "Save answers?"), closes the year-answers window
(declining the last "Save answers?") and compares both answer files byte for
byte with what the player typed.

Then it comes back as a player whose saved quiz answers have opened the
"Looking for soldiers" tab: the game starts again in the same folder, the
year answers open the quiz, and that tab's "Go" shows the riddle site's
"traffic" page in the browser pane, served by the game itself on port 1910
(checked on the game's listening socket, in the server's answer and in the
pane's picture, which must be the site's and not the browser's error page).

There is no window manager: windows get the keyboard through XSetInputFocus
(xdotool windowfocus), and the window is closed with a WM_DELETE_WINDOW
message sent through Xlib, which is what a window manager's close button
sends. Every wait is bounded; a failure names the step and leaves a
screenshot of the whole screen beside the others.

Python standard library only; needs Xvfb, xdotool and ImageMagick's import.
"""

import argparse
import ctypes
import http.client
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

YEAR_ANSWERS = ["quillobar", "plumbstone", "wisps", "harbour", "gallimore",
                "veranda", "kettle", "seagull", "tapmarble", "atfpsfjuvrtrcztd"]

# Client-area positions in pixels, from the windows' layout.
MAIN_CHECK = (40 + 97 // 2, 472 + 25 // 2)
QUIZ_MAIN_PICTURE = (8 + 45 // 2, 16 + 19 // 2)
# Tab control at (0, 72); Frame5 at (176, 64) inside it; PW_answer(0) at
# (32, 72) and PW_check at (32, 104) inside the frame, both 89 x 25.
QUIZ_BOX0 = (0 + 176 + 32 + 89 // 2, 72 + 64 + 72 + 25 // 2)
QUIZ_BOX0_CHECK = (0 + 176 + 32 + 89 // 2, 72 + 64 + 104 + 25 // 2)
# Tab 3, "Looking for soldiers": the fourth of five tabs in the first row of
# the 353 pixel wide tab control, 26 pixels high.
QUIZ_SOLDIERS_TAB = ((3 * 353 // 5 + 4 * 353 // 5) // 2, 72 + 26 // 2)
# Its "Go" (Command15), 25 x 17 at (8, 16) in the page's frame at (0, 56).
QUIZ_SOLDIERS_GO = (0 + 8 + 25 // 2, 72 + 56 + 16 + 17 // 2)

# A returning player's saved quiz answers: the first fourteen boxes right, in
# the forms the progress count knows, enough to open the "Looking for
# soldiers" tab.
RETURNING_QUIZ_ANSWERS = ["1862", "1873", "Marrowbone", "plums", "gallimore", "meadows", "blue caps",
                          "lark", "pebble", "copper bell", "waxed", "sleeting", "breezy", "walrus is wet",
                          "", "", ""]
SITE_PORT = 1910
TRAFFIC_PATH = "/vb/Devuvoz/traffic.htm"
TRAFFIC_TITLE = "<title>Looking for soldiers"
# The riddle pages' paper colour (site.css); the browser's error page has none.
SITE_PAPER = "#f5eddb"

COMMAND_TIMEOUT = 20   # one xdotool / import call
WINDOW_TIMEOUT = 90    # a window to appear or go (the quiz starts the browser engine)
EXIT_TIMEOUT = 60      # the program to end after the last answer
TOTAL_TIMEOUT = 240    # the whole play, well inside CTest's own limit


def die_with_parent():
    # Xvfb and the game end with this script, however it ends.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, 15)


def crlf_lines(lines):
    return b"".join(line.encode("cp1252") + b"\r\n" for line in lines)


def expected_quiz_answers():
    boxes = ["Answer"] * 17
    boxes[4] = boxes[5] = ""  # the two boxes that start empty
    boxes[0] = "1862"
    return crlf_lines(boxes)


class Failure(Exception):
    pass


class Xlib:
    """The one thing xdotool 3.20160805 cannot do: ask a window to close.

    Its windowkill (XKillClient) cuts the program's connection and its
    windowclose (XDestroyWindow) destroys the window behind the toolkit's
    back; neither is a close request. A window manager's close button sends
    the ClientMessage WM_PROTOCOLS / WM_DELETE_WINDOW, so this does too.
    """

    CLIENT_MESSAGE = 33

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                    ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                    ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        pass

    Event._fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    def __init__(self, display):
        name = ctypes.util.find_library("X11") or "libX11.so.6"
        self.lib = ctypes.CDLL(name)
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.c_void_p]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.display = display

    def request_close(self, window):
        dpy = self.lib.XOpenDisplay(self.display.encode())
        if not dpy:
            raise Failure(f"cannot open display {self.display} to close window {window}")
        try:
            event = Xlib.Event()
            message = event.xclient
            message.type = Xlib.CLIENT_MESSAGE
            message.window = window
            message.message_type = self.lib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
            message.format = 32
            message.data[0] = self.lib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
            message.data[1] = 0  # CurrentTime
            if not self.lib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event)):
                raise Failure(f"XSendEvent refused the close request for window {window}")
            self.lib.XFlush(dpy)
        finally:
            self.lib.XCloseDisplay(dpy)


class Session:
    def __init__(self, bin_dir, artifacts):
        self.bin_dir = bin_dir
        self.artifacts = artifacts
        self.work = tempfile.mkdtemp(prefix="devuvoz-e2e-")
        self.xvfb = None
        self.game = None
        self.game_log = None
        self.display = None
        self.env = None
        self.started = time.monotonic()

    # -- set-up -----------------------------------------------------------
    def copy_program(self):
        self.program_dir = os.path.join(self.work, "game")
        os.mkdir(self.program_dir)
        for name in ("devuvoz", "libdevuvoz_game.so", "libdevuvoz_webengine.so", "libdevuvoz_site.so"):
            source = os.path.join(self.bin_dir, name)
            if not os.path.isfile(source):
                raise Failure(f"{source} is missing: build the devuvoz target first")
            shutil.copy2(source, self.program_dir)

    def start_display(self):
        # Xvfb picks a free display itself and writes its number to the pipe.
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            # -noreset: the server stays as it is when the first game ends
            # and its last client goes, so that the second game finds it.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, preexec_fn=die_with_parent,
            stderr=open(os.path.join(self.artifacts, "xvfb.log"), "wb"))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.xvfb.poll() is not None:
                os.close(read_end)
                raise Failure("Xvfb did not start within 30 s (see xvfb.log)")
            try:
                chunk = os.read(read_end, 16)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not chunk:
                time.sleep(0.05)
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_QUICK_BACKEND"):
            self.env.pop(name, None)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update({
            "DISPLAY": self.display,
            "QT_QPA_PLATFORM": "xcb",
            "QTWEBENGINE_CHROMIUM_FLAGS": "--disable-gpu --disable-background-networking --no-first-run",
            "XDG_RUNTIME_DIR": runtime,
            "HOME": self.work,
            # The copied library, not the build's, must be the one that runs.
            "LD_LIBRARY_PATH": self.program_dir,
        })
        self.xlib = Xlib(self.display)
        print(f"display {self.display}, program in {self.program_dir}")

    def start_game(self):
        # Both games of the play write one log, one after the other.
        if self.game_log:
            self.game_log.close()
        self.game_log = open(os.path.join(self.artifacts, "devuvoz.log"), "ab")
        self.game = subprocess.Popen([os.path.join(self.program_dir, "devuvoz")], cwd=self.work, env=self.env,
                                     stdin=subprocess.DEVNULL, stdout=self.game_log, stderr=subprocess.STDOUT,
                                     preexec_fn=die_with_parent)

    def listens_on(self, port):
        """Whether the game itself holds a listening TCP socket on port."""
        inodes = set()
        for fd in os.listdir(f"/proc/{self.game.pid}/fd"):
            try:
                target = os.readlink(f"/proc/{self.game.pid}/fd/{fd}")
            except OSError:
                continue
            if target.startswith("socket:["):
                inodes.add(target[len("socket:["):-1])
        for table in ("/proc/net/tcp", "/proc/net/tcp6"):
            with open(table) as rows:
                next(rows)
                for row in rows:
                    fields = row.split()
                    local_port = int(fields[1].rsplit(":", 1)[1], 16)
                    if local_port == port and fields[3] == "0A" and fields[9] in inodes:
                        return True
        return False

    def check_libraries(self):
        # The program in the copy runs with the copied game library.
        with open(f"/proc/{self.game.pid}/maps") as maps:
            libraries = {line.split()[-1] for line in maps if "libdevuvoz_game.so" in line}
        expected = {os.path.join(self.program_dir, "libdevuvoz_game.so")}
        if libraries != expected:
            raise Failure(f"devuvoz runs with {sorted(libraries)}, expected {sorted(expected)}")

    # -- X helpers ------------------------------------------------------
    def run(self, *args, check=True):
        try:
            done = subprocess.run(list(args), env=self.env, capture_output=True, text=True,
                                  timeout=COMMAND_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"'{' '.join(args)}' did not finish within {COMMAND_TIMEOUT} s")
        if check and done.returncode != 0:
            raise Failure(f"'{' '.join(args)}' failed ({done.returncode}): {done.stderr.strip()}")
        return done.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def visible_windows(self, title):
        # Whole title, as a regular expression; unmapped (hidden) windows are left out.
        pattern = "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in title)
        out = self.run("xdotool", "search", "--onlyvisible", "--name", "^" + pattern + "$", check=False)
        return [int(w) for w in out.split()]

    def game_alive(self):
        return self.game.poll() is None

    def wait_for(self, what, predicate, timeout=WINDOW_TIMEOUT):
        timeout = max(1, min(timeout, self.started + TOTAL_TIMEOUT - time.monotonic()))
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if not self.game_alive():
                raise Failure(f"devuvoz ended (exit code {self.game.returncode}) while waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"gave up after {timeout:.0f} s waiting for {what}")
            time.sleep(0.1)

    def wait_window(self, title, timeout=WINDOW_TIMEOUT):
        # Exactly one: while a native window is being replaced, two may show
        # for a moment.
        def single():
            found = self.visible_windows(title)
            return found if len(found) == 1 else None
        return self.wait_for(f'exactly one window "{title}"', single, timeout)[0]

    def wait_gone(self, title, timeout=WINDOW_TIMEOUT):
        self.wait_for(f'the window "{title}" to go', lambda: not self.visible_windows(title), timeout)

    def on_window(self, title, action, attempts=3):
        """Runs action on the window titled so, looked up afresh each time.

        While the browser engine starts, the quiz window's first native window
        can be replaced by another (seen here as BadWindow on the first id
        found, in about one run in six); an action that fails on a window that
        has gone since is tried again on its successor."""
        for attempt in range(attempts):
            window = self.wait_window(title)
            try:
                return action(window)
            except Failure:
                if attempt + 1 == attempts or window in self.visible_windows(title):
                    raise
                print(f'window "{title}" was re-created; trying again on the new one')

    def focus(self, title):
        # No window manager: give the window the keyboard directly and wait
        # until the server has done so; the pointer rests on it too.
        def give_focus(window):
            self.xdotool("mousemove", "--window", str(window), "5", "5")
            self.xdotool("windowfocus", "--sync", str(window))
            self.wait_for(f"keyboard focus on window {window}",
                          lambda: int(self.xdotool("getwindowfocus", "-f").strip() or 0) == window, 10)
        self.on_window(title, give_focus)

    def click(self, title, position):
        x, y = position
        self.on_window(title, lambda window: self.xdotool("mousemove", "--window", str(window), str(x), str(y)))
        self.xdotool("click", "1")

    def type_text(self, text):
        self.xdotool("type", "--delay", "20", "--", text)

    def key(self, *keys):
        self.xdotool("key", "--delay", "30", *keys)

    def screenshot(self, title, name):
        path = os.path.join(self.artifacts, name)
        self.on_window(title, lambda window: self.run("import", "-window", str(window), path))
        print(f"screenshot {path}")
        return path

    def answer_box(self, title, key):
        """Waits for the message box titled so and answers it with key.

        Its text is not readable through X; the screenshot shows it."""
        shown = self.screenshot(title, f"box-{title.strip('?').replace(' ', '-').lower()}-{key}.png")
        self.focus(title)
        self.key(key)
        self.wait_gone(title, 30)
        print(f'answered "{title}" with {key}; picture {shown}')

    def wait_exit(self, after):
        """Waits for the game to end well, after what the player did."""
        try:
            code = self.game.wait(EXIT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"devuvoz did not end within {EXIT_TIMEOUT} s after {after}")
        if code != 0:
            raise Failure(f"devuvoz ended with exit code {code}")

    # -- the play ---------------------------------------------------------
    def play(self):
        self.wait_window("Zodazerurev")
        self.check_libraries()
        self.focus("Zodazerurev")
        # The window opens with the focus in the first box; Tab moves on
        # through the ten boxes, then Check, then Save answers.
        for index, answer in enumerate(YEAR_ANSWERS):
            if index:
                self.key("Tab")
            self.type_text(answer)
        self.key("Tab", "Tab")  # past Check, onto Save answers
        self.key("space")
        devuvoz_txt = os.path.join(self.program_dir, "Devuvoz.txt")
        self.wait_for("Save answers to write Devuvoz.txt",
                      lambda: read_bytes(devuvoz_txt) == crlf_lines(YEAR_ANSWERS), 20)
        self.screenshot("Zodazerurev", "main.png")

        self.click("Zodazerurev", MAIN_CHECK)
        self.wait_window("WWI Quiz")
        self.wait_gone("Zodazerurev", 30)
        answers_txt = os.path.join(self.program_dir, "Answers.txt")
        self.wait_for("the quiz window to create Answers.txt", lambda: os.path.isfile(answers_txt), 20)
        if read_bytes(answers_txt) != b"":
            raise Failure("the first activation left Answers.txt with content")
        self.focus("WWI Quiz")
        self.screenshot("WWI Quiz", "quiz-opened.png")

        self.click("WWI Quiz", QUIZ_BOX0)
        self.key("ctrl+a")
        self.type_text("1862")
        self.click("WWI Quiz", QUIZ_BOX0_CHECK)
        time.sleep(1)  # the verdict and the browser pane are drawn after the click
        self.screenshot("WWI Quiz", "quiz.png")

        # "Main" leaves the quiz: it asks to save; Yes saves and confirms.
        self.click("WWI Quiz", QUIZ_MAIN_PICTURE)
        self.answer_box("Save?", "y")
        self.answer_box("Answers saved", "Return")
        main = self.wait_window("Zodazerurev", 30)
        self.wait_gone("WWI Quiz", 30)
        if read_bytes(answers_txt) != expected_quiz_answers():
            raise Failure(f"Answers.txt after Yes: {read_bytes(answers_txt)!r}")
        self.screenshot("Zodazerurev", "main-again.png")

        # Closing the year-answers window ends the program; the hidden quiz
        # window asks once more, and No leaves the file as it is.
        self.xlib.request_close(main)
        self.answer_box("Save?", "n")
        self.wait_exit("its window was closed")

        for name, expected in (("Devuvoz.txt", crlf_lines(YEAR_ANSWERS)),
                               ("Answers.txt", expected_quiz_answers())):
            actual = read_bytes(os.path.join(self.program_dir, name))
            shutil.copy2(os.path.join(self.program_dir, name), self.artifacts)
            if actual != expected:
                raise Failure(f"{name} differs:\n  expected {expected!r}\n  actual   {actual!r}")
            print(f"{name}: {len(actual)} bytes as expected")

    def paper_share(self, path):
        """The share of the picture's pixels in the riddle pages' paper colour."""
        share = self.run("convert", path, "-fill", "black", "+opaque", SITE_PAPER,
                         "-fill", "white", "-opaque", SITE_PAPER, "-format", "%[fx:mean]", "info:")
        return float(share)

    def play_returning(self):
        # The first game has ended; the player comes back with more answers saved.
        with open(os.path.join(self.program_dir, "Answers.txt"), "wb") as f:
            f.write(crlf_lines(RETURNING_QUIZ_ANSWERS))
        self.start_game()
        self.wait_window("Zodazerurev")
        self.click("Zodazerurev", MAIN_CHECK)
        self.wait_window("WWI Quiz")
        self.wait_gone("Zodazerurev", 30)
        self.focus("WWI Quiz")

        # The game serves its riddle pages itself, once its first window is up.
        self.wait_for(f"devuvoz to listen on port {SITE_PORT}", lambda: self.listens_on(SITE_PORT), 30)
        connection = http.client.HTTPConnection("127.0.0.1", SITE_PORT, timeout=COMMAND_TIMEOUT)
        try:
            connection.request("GET", TRAFFIC_PATH, headers={"Host": f"devuvoz.localhost:{SITE_PORT}"})
            answer = connection.getresponse()
            body = answer.read().decode("utf-8", "replace")
        finally:
            connection.close()
        if answer.status != 200 or TRAFFIC_TITLE not in body:
            raise Failure(f"the game's server answered {TRAFFIC_PATH} with {answer.status}")

        # The pane first shows the search engine's start page, which cannot
        # be reached here: a browser error page, not one of ours.
        before = self.screenshot("WWI Quiz", "quiz-returning.png")
        if self.paper_share(before) > 0.02:
            raise Failure("the pane shows a riddle page before any Go was clicked")

        self.click("WWI Quiz", QUIZ_SOLDIERS_TAB)
        self.click("WWI Quiz", QUIZ_SOLDIERS_GO)
        shots = []

        def traffic_shown():
            shots.append(self.screenshot("WWI Quiz", f"traffic-{len(shots)}.png"))
            return self.paper_share(shots[-1]) > 0.15
        self.wait_for("the traffic page in the browser pane", traffic_shown, 60)
        shutil.copy2(shots[-1], os.path.join(self.artifacts, "traffic.png"))
        print(f"the pane shows the traffic page: {os.path.join(self.artifacts, 'traffic.png')}")

        self.on_window("WWI Quiz", self.xlib.request_close)
        self.answer_box("Save?", "n")
        self.wait_exit("the quiz window was closed")
        if read_bytes(os.path.join(self.program_dir, "Answers.txt")) != crlf_lines(RETURNING_QUIZ_ANSWERS):
            raise Failure("Answers.txt changed although the player declined to save")

    def failure_screenshot(self):
        if not self.display:
            return
        try:
            self.run("import", "-window", "root", os.path.join(self.artifacts, "failure.png"))
            print(f"screen at failure: {os.path.join(self.artifacts, 'failure.png')}")
        except Failure as error:
            print(f"no failure screenshot: {error}")

    def stop(self):
        if self.game and self.game.poll() is None:
            self.game.terminate()
            try:
                self.game.wait(10)
            except subprocess.TimeoutExpired:
                self.game.kill()
                self.game.wait()
        if self.game_log:
            self.game_log.close()
        if self.xvfb and self.xvfb.poll() is None:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", required=True, help="the build's bin folder")
    parser.add_argument("--artifacts", required=True, help="where screenshots and logs go")
    args = parser.parse_args()

    shutil.rmtree(args.artifacts, ignore_errors=True)
    os.makedirs(args.artifacts)
    session = Session(os.path.abspath(args.bin), os.path.abspath(args.artifacts))
    status = 0
    try:
        session.copy_program()
        session.start_display()
        session.start_game()
        session.play()
        session.play_returning()
        print(f"end-to-end play passed in {time.monotonic() - session.started:.1f} s")
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        if session.game and session.game.poll() is not None:
            print(f"devuvoz had ended with exit code {session.game.returncode}", file=sys.stderr)
        session.failure_screenshot()
        status = 1
    finally:
        session.stop()
    log = os.path.join(args.artifacts, "devuvoz.log")
    if status and os.path.isfile(log):
        sys.stderr.write("--- devuvoz output ---\n" + open(log, errors="replace").read())
    return status


if __name__ == "__main__":
    sys.exit(main())
