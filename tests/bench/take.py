#!/usr/bin/env python3
"""Click to frozen window painted: Scrivelle's and Framlet's takes through their real click path (the tray
callback that a click on the icon sends) against the bare freeze (tests/bench/win/BareFreeze.cpp: BitBlt
of the screen, show, first paint), timed from outside by TakeBench.exe in alternating runs, on a
1280x800 screen and on a 3840x2160 one, each in a Wine session of its own. Prints one ROW line per tool
and screen. Run by scripts/bench; an argument sets the number of runs."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402
import scenes  # noqa: E402
import winsession  # noqa: E402

DRIVER = rig.WIN_BUILD / "tests" / "bench" / "win" / "TakeBench.exe"
SCREENS = ((1280, 800), (3840, 2160))
TOOLS = ("Scrivelle", "Framlet")


def tray_window(tool):
    """The tool's tray window, by the handle it writes under "hWnd" at its start."""
    rig.start(tool).tray_icon()
    return rig.wait_until(lambda: int(rig.reg_read(tool, "hWnd") or 0), 10, f"{tool}'s hWnd")


def measure(screen, runs, tools):
    session = winsession.Session(screen=screen).start()
    rig.attach(session)
    try:
        rig.clear_settings()
        for tool in tools:
            scenes.seed_returning_user(tool)  # no first-run box in the way
        targets = [("BareFreeze", rig.start_test_program("BareFreeze").window(cls="BareFreeze").hwnd)]
        targets += [(tool, tray_window(tool)) for tool in tools]
        result = subprocess.run(["wine", str(DRIVER), str(runs), *(f"{name}={hwnd:#x}" for name, hwnd in targets)],
                                env=session.env, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=280)
        sys.stdout.write(result.stdout)
        sys.stderr.write(result.stderr)
        return result.returncode
    finally:
        session.stop()


def main():
    runs = sys.argv[1] if len(sys.argv) > 1 else "25"
    tools = [tool for tool in TOOLS if (rig.DIST / f"{tool}.exe").exists()]
    if not tools or not DRIVER.exists():
        print("# no Scrivelle or Framlet in dist/, or no TakeBench.exe in the Windows build: no take rows",
              file=sys.stderr)
        return 0
    status = 0
    for screen in SCREENS:
        status |= measure(screen, runs, tools)
    return status


if __name__ == "__main__":
    sys.exit(main())
