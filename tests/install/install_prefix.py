#!/usr/bin/env python3
"""Installs the built game into a temporary prefix and checks it there.

`cmake --install` into a fresh folder; the files must be exactly the
expected layout, the desktop entry and the AppStream data must pass their
validators, and the installed program must run from the prefix on its own:
it finds its game library through its relative search path (no
LD_LIBRARY_PATH), knows from the install marker that it is installed, and
keeps the answers in the player's data folder, writing nothing into the
prefix.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from installcheck import DATA_FOLDER, Failure, built_libraries, check_installed, files_under, run

START_TIMEOUT = 30


def clean_env(home, runtime):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY", "XDG_DATA_HOME", "QT_QPA_PLATFORM")}
    env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "LANG": "C.UTF-8"})
    return env


def check_libraries_resolve(program, prefix, env):
    # The dynamic loader's own answer to "which game library would you load?"
    done = run([program], env=dict(env, LD_TRACE_LOADED_OBJECTS="1"))
    wanted = os.path.join(prefix, "lib", "devuvoz", "libdevuvoz_game.so")
    # Lines read "libdevuvoz_game.so => /path/libdevuvoz_game.so (0x...)".
    found = [line.split("=>")[1].split("(")[0].strip() for line in done.stdout.splitlines()
             if line.strip().startswith("libdevuvoz_game.so =>")]
    if [os.path.realpath(path) for path in found] != [os.path.realpath(wanted)]:
        raise Failure(f"the installed program resolves its game library as {found}, expected {wanted}:\n"
                      + done.stdout)


def check_command_line(program, version, data_folder, env):
    done = run([program, "--version"], env=env)
    if done.stdout != f"devuvoz {version}\n":
        raise Failure(f"--version printed {done.stdout!r}")
    done = run([program, "--help"], env=env)
    if f"Your answers are kept in your data folder,\n  {data_folder}\n" not in done.stdout:
        raise Failure(f"--help of the installed program does not name {data_folder}:\n{done.stdout}")


def check_first_start(program, prefix, data_folder, env, home):
    # Offscreen, the game starts, reads its answers file, and makes an empty
    # one in the player's data folder when there is none.
    before = files_under(prefix)
    game = subprocess.Popen([program], cwd=home, env=dict(env, QT_QPA_PLATFORM="offscreen"),
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        answers = os.path.join(data_folder, "Devuvoz.txt")
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.isfile(answers):
            if game.poll() is not None:
                raise Failure(f"the installed game ended with status {game.returncode}:\n"
                              + game.stdout.read().decode(errors="replace"))
            if time.monotonic() > deadline:
                raise Failure(f"{answers} did not appear within {START_TIMEOUT} s")
            time.sleep(0.1)
    finally:
        if game.poll() is None:
            os.killpg(game.pid, signal.SIGTERM)
        game.wait(10)
    after = files_under(prefix)
    if after != before:
        raise Failure(f"the game wrote into its prefix: {sorted(after - before)}")
    print(f"first start made {answers}, nothing in the prefix")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, help="the build folder")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="devuvoz-install-")
    try:
        prefix = os.path.join(work, "prefix")
        home = os.path.join(work, "home")
        runtime = os.path.join(work, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, 0o700)
        run(["cmake", "--install", args.build, "--prefix", prefix])
        libraries = built_libraries(os.path.join(args.build, "bin"))
        print(check_installed(prefix, args.app_id, args.version, libraries))
        print(f"layout under {prefix} as expected: {len(files_under(prefix))} files, libraries {libraries}")

        program = os.path.join(prefix, "games", "devuvoz")
        env = clean_env(home, runtime)
        data_folder = os.path.join(home, DATA_FOLDER)
        check_libraries_resolve(program, prefix, env)
        check_command_line(program, args.version, data_folder, env)
        check_first_start(program, prefix, data_folder, env, home)
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("install into a temporary prefix passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
