#!/usr/bin/env python3
"""The command line of the built program: --help, --version, and nothing else.

Run without a display: the options must work there, and a wrong option or
argument prints the usage on stderr and ends with status 2, before the game
would look for a display.
"""

import argparse
import os
import sys

from installcheck import Failure, run

USAGE_ERROR = 2


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--version", required=True)
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    beside = (f"Your answers are kept beside the program, in\n  {os.path.dirname(program)}\n"
              "Devuvoz.txt holds the ten year answers, Answers.txt the quiz answers.\n")
    usage = ["Usage: ", "--help ", "--version "]
    # arguments, status, text on stdout, text on stderr (pieces that must be in it; None: must be empty)
    cases = [
        (["--help"], 0, usage + [beside], None),
        (["--version"], 0, [f"devuvoz {args.version}\n"], None),
        (["--version", "--help"], 0, usage, None),
        (["--bogus"], USAGE_ERROR, None, ["devuvoz: Unknown option 'bogus'."] + usage + [beside]),
        (["-h"], USAGE_ERROR, None, ["devuvoz: Unknown option 'h'."] + usage),
        (["--help-all"], USAGE_ERROR, None, ["Unknown option 'help-all'."]),
        (["-platform", "offscreen"], USAGE_ERROR, None, ["devuvoz: Unknown option 'platform'."]),
        (["--help", "--bogus"], USAGE_ERROR, None, ["Unknown option 'bogus'."]),
        (["Devuvoz.txt"], USAGE_ERROR, None, ["devuvoz: Unexpected argument 'Devuvoz.txt'"] + usage),
        # No argument: the game itself starts, and says it needs a display.
        ([], 1, None, ["devuvoz: no display found."]),
    ]
    failures = []
    for arguments, status, out, err in cases:
        done = run([program] + arguments, timeout=30, check=False, env=env)
        problems = []
        if done.returncode != status:
            problems.append(f"status {done.returncode}, expected {status}")
        for stream, text, pieces in (("stdout", done.stdout, out), ("stderr", done.stderr, err)):
            if pieces is None:
                if text:
                    problems.append(f"{stream} should be empty")
            else:
                problems += [f"{stream} lacks {p!r}" for p in pieces if p not in text]
        if arguments == ["--version"] and done.stdout != f"devuvoz {args.version}\n":
            problems.append(f"--version printed {done.stdout!r}, nothing but the name and version expected")
        name = " ".join(arguments) or "(none)"
        if problems:
            failures.append(f"devuvoz {name}: " + "; ".join(problems)
                            + f"\n--- stdout ---\n{done.stdout}--- stderr ---\n{done.stderr}")
        else:
            print(f"ok: devuvoz {name} -> status {done.returncode}")
    if failures:
        print("FAILED:\n" + "\n".join(failures), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        sys.exit(1)
