#!/usr/bin/env python3
"""Every benchmark program of the Windows build (build/win/**/*Bench.exe, LaunchBench.exe aside, which
launch.py drives) run under Wine, one after the other in one session; passes their ROW lines on. A new
benchmark program (for example with tests/bench/win/BenchTiming.h) only needs a name ending in Bench.
Run by scripts/bench."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402


def main():
    programs = sorted(p for p in rig.WIN_BUILD.rglob("*Bench.exe")
                      if p.name != "LaunchBench.exe" and "CMakeFiles" not in p.parts)
    if not programs:
        print("# no *Bench.exe in the Windows build", file=sys.stderr)
        return 0
    status = 0
    for program in programs:
        print(f"# {program.relative_to(rig.WIN_BUILD)}", flush=True)
        result = subprocess.run(["wine", str(program)], env=rig.wine_env(), stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=280, cwd=str(program.parent))
        sys.stdout.write(result.stdout)
        sys.stderr.write(result.stderr)
        if result.returncode != 0:
            print(f"# {program.name} ended with {result.returncode}", flush=True)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
