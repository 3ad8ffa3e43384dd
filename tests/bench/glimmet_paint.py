#!/usr/bin/env python3
"""Glimmet's still tick and repaint under Wine (GlimmetPaintBench.exe of the Windows build), in a Wine
session of its own; prints the program's ROW lines. Run by scripts/bench."""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402

EXE = rig.WIN_BUILD / "magnifier" / "GlimmetPaintBench.exe"


def main():
    if not EXE.exists():
        print(f"# {EXE} is missing: no Glimmet paint rows", file=sys.stderr)
        return 0
    result = subprocess.run(["wine", str(EXE), *sys.argv[1:]], env=rig.wine_env(), stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=280)
    sys.stdout.write(result.stdout)
    return result.returncode


if __name__ == "__main__":
    sys.exit(main())
