#!/usr/bin/env python3
"""Launch to tray icon under Wine: every tray tool of dist/ against the minimal tray program
(tests/bench/win/BenchTray.cpp), in alternating runs of LaunchBench.exe, in a Wine session of its own;
prints one ROW line per tool. Run by scripts/bench; an argument sets the number of runs."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402
import scenes  # noqa: E402
import winsession  # noqa: E402

BENCH = rig.WIN_BUILD / "tests" / "bench" / "win"


def main():
    runs = sys.argv[1] if len(sys.argv) > 1 else "15"
    tools = [rig.DIST / f"{tool}.exe" for tool in winsession.TRAY_TOOLS if (rig.DIST / f"{tool}.exe").exists()]
    programs = [BENCH / "LaunchBench.exe", BENCH / "BenchTray.exe"]
    if not tools or not all(p.exists() for p in programs):
        print("# no tray tool in dist/ or no LaunchBench.exe in the Windows build: no launch rows", file=sys.stderr)
        return 0
    rig.clear_settings()
    for tool in tools:
        scenes.seed_returning_user(tool.stem)  # no first-run box before the icon
    result = subprocess.run(["wine", str(programs[0]), runs, *(rig.win_path(p) for p in [programs[1], *tools])],
                            env=rig.wine_env(), stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=280)
    sys.stdout.write(result.stdout)
    sys.stderr.write(result.stderr)
    rig.clear_settings()
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
