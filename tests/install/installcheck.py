"""What an installed Devuvoz must look like, shared by the install tests."""

import glob
import gzip
import os
import struct
import subprocess

ICON_SIZES = (16, 32, 48, 64, 128, 256)
# The application part of the windows' WM_CLASS, which the desktop entry's
# StartupWMClass must name.
WINDOW_CLASS = "Devuvoz"
DATA_FOLDER = os.path.join(".local", "share", "Zodazerurev", "Devuvoz")
SKIP = 77


class Failure(Exception):
    pass


def run(args, timeout=120, check=True, **kwargs):
    """Runs a command, its output captured as text; a failure names it."""
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=timeout, **kwargs)
    except subprocess.TimeoutExpired:
        raise Failure(f"'{' '.join(args)}' did not finish within {timeout} s")
    if check and done.returncode != 0:
        raise Failure(f"'{' '.join(args)}' failed with status {done.returncode}:\n{done.stdout}{done.stderr}")
    return done


def built_libraries(bin_dir):
    """The game library and every plugin the build made: each must be installed."""
    return sorted(os.path.basename(p) for p in glob.glob(os.path.join(bin_dir, "libdevuvoz_*.so")))


def expected_files(app_id, libraries):
    """Every file an install puts under its prefix, relative to it."""
    files = {"games/devuvoz", "lib/devuvoz/installed",
             f"share/applications/{app_id}.desktop",
             f"share/metainfo/{app_id}.metainfo.xml",
             "share/man/man6/devuvoz.6.gz",
             f"share/icons/hicolor/scalable/apps/{app_id}.svg"}
    files |= {f"lib/devuvoz/{name}" for name in libraries}
    files |= {f"share/icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in ICON_SIZES}
    return files


def files_under(prefix):
    found = set()
    for folder, _, names in os.walk(prefix):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), prefix))
    return found


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise Failure(f"{path} is not a PNG picture")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    return entry


def check_installed(prefix, app_id, version, libraries, found=None):
    """Checks the files installed under prefix (found: their paths relative to
    it, by default every file there); returns the validators' output."""
    expected = expected_files(app_id, libraries)
    if found is None:
        found = files_under(prefix)
    if found != expected:
        raise Failure("installed files differ from the expected layout:\n"
                      f"  missing: {sorted(expected - found)}\n  unexpected: {sorted(found - expected)}")
    program = os.path.join(prefix, "games", "devuvoz")
    if not os.access(program, os.X_OK):
        raise Failure(f"{program} is not executable")
    for size in ICON_SIZES:
        png = os.path.join(prefix, f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        if png_size(png) != (size, size):
            raise Failure(f"{png} is {png_size(png)}, not {size} x {size}")

    desktop = os.path.join(prefix, f"share/applications/{app_id}.desktop")
    entry = desktop_entry(desktop)
    wanted = {"Exec": program, "TryExec": program, "Icon": app_id, "StartupWMClass": WINDOW_CLASS,
              "Categories": "Game;LogicGame;", "Type": "Application"}
    for key, value in wanted.items():
        if entry.get(key) != value:
            raise Failure(f"{desktop}: {key}={entry.get(key)!r}, expected {value!r}")
    metainfo = os.path.join(prefix, f"share/metainfo/{app_id}.metainfo.xml")
    with open(metainfo, encoding="utf-8") as f:
        text = f.read()
    for piece in (f"<id>{app_id}</id>", f'<launchable type="desktop-id">{app_id}.desktop</launchable>',
                  f'<release version="{version}"'):
        if piece not in text:
            raise Failure(f"{metainfo} lacks {piece}")
    with gzip.open(os.path.join(prefix, "share/man/man6/devuvoz.6.gz"), "rt", encoding="utf-8") as f:
        page = f.read()
    for piece in (".TH DEVUVOZ 6", f"Devuvoz {version}", ".local/share/Zodazerurev/Devuvoz", "--help"):
        if piece.replace("--", "\\-\\-") not in page:
            raise Failure(f"the man page lacks {piece!r}")

    report = []
    for command in (["desktop-file-validate", desktop], ["appstreamcli", "validate", "--no-net", metainfo]):
        done = run(command, check=False)
        output = (done.stdout + done.stderr).strip()
        report.append(f"$ {' '.join(command)}  (status {done.returncode})\n{output}")
        # desktop-file-validate says nothing on success; a warning counts too.
        if done.returncode != 0 or (command[0] == "desktop-file-validate" and output):
            raise Failure("validation failed:\n" + report[-1])
    return "\n".join(report)
