#!/usr/bin/env python3
"""Every benchmark program that times a tool's code in its own process (build/win/tests/bench/*Bench.exe)
run under Wine, one after the other, in a 1280x800 session; those whose rows depend on the screen's size
also in a 3840x2160 session. Passes their ROW lines on. A new benchmark program (for example with
tests/bench/win/BenchTiming.h) only needs a name ending in Bench. Run by scripts/bench."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402
import winsession  # noqa: E402

SCREENS = ((1280, 800), (3840, 2160))
ON_EVERY_SCREEN = {"ScrivelleDrawBench.exe"}  # full-screen surfaces: a move must cost the same at 4K


def run(programs, screen):
    session = winsession.Session(screen=screen).start()
    rig.attach(session)
    status = 0
    try:
        for program in programs:
            print(f"# {program.relative_to(rig.WIN_BUILD)} on {screen[0]}x{screen[1]}", flush=True)
            result = subprocess.run(["wine", str(program)], env=session.env, stdin=subprocess.DEVNULL,
                                    capture_output=True, text=True, timeout=280, cwd=str(program.parent))
            sys.stdout.write(result.stdout)
            sys.stderr.write(result.stderr)
            if result.returncode != 0:
                print(f"# {program.name} ended with {result.returncode}", flush=True)
                status = 1
    finally:
        session.stop()
    return status


def main():
    programs = sorted((rig.WIN_BUILD / "tests" / "bench").glob("*Bench.exe"))
    if not programs:
        print("# no *Bench.exe in the Windows build", file=sys.stderr)
        return 0
    status = run(programs, SCREENS[0])
    for screen in SCREENS[1:]:
        status |= run([p for p in programs if p.name in ON_EVERY_SCREEN], screen)
    return status


if __name__ == "__main__":
    sys.exit(main())
