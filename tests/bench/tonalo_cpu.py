#!/usr/bin/env python3
"""CPU time of a Tonalo copy over 10 s while it plays a looped sound (its 250 ms watch running) against the
same copy idle, read from /proc/<pid>/stat of its Wine process. Prints one Markdown table row:

    | Tonalo: CPU over 10 s | idle <ms> ms | playing <ms> ms | playing/idle <ratio> |

Run from the repository root after a build: python3 tests/bench/tonalo_cpu.py [--seconds N] [--header]
It brings up its own Xvfb + Wine + PulseAudio null sink session through the end-to-end rig.
"""

import argparse
import os
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))

import rig  # noqa: E402
from tonalo_support import SECTION, ensure_silence_file, write_wave  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")


def wine_pid(exe_name, prefix):
    """The Linux pid of the Wine process running exe_name in this session's prefix."""
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            cmdline = (entry / "cmdline").read_bytes().split(b"\0")
            if not any(part.lower().endswith(exe_name.lower().encode()) for part in cmdline):
                continue
            environ = (entry / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environ:
            return int(entry.name)
    return None


def cpu_seconds(pid):
    """User plus system time of the process so far (fields 14 and 15 of /proc/<pid>/stat)."""
    stat = Path(f"/proc/{pid}/stat").read_text()
    fields = stat[stat.rindex(")") + 2:].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def measure(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return cpu_seconds(pid) - before


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seconds", type=float, default=10.0)
    parser.add_argument("--header", action="store_true", help="print the table's header lines first")
    args = parser.parse_args()

    session = rig.session()
    rig.clear_settings()
    ensure_silence_file()
    sound = write_wave(rig.c_path("C:\\tonalo bench\\Loop - tone.wav"), 1.0, 440)
    rig.reg_write(SECTION, "Wav_Path1", rig.win_path(sound))
    rig.reg_write(SECTION, "Wav_Name1", "Tone")
    rig.reg_write(SECTION, "Loop1", "1")
    program = rig.start("Tonalo")
    try:
        icon = program.tray_icon()
        pid = rig.wait_until(lambda: wine_pid("Tonalo.exe", session.prefix), 10, "Tonalo's Wine process")
        time.sleep(1.0)  # past the start-up
        idle = measure(pid, args.seconds)
        icon.left_click()  # plays, looped: the watch ticks every 250 ms
        time.sleep(0.5)
        playing = measure(pid, args.seconds)
        icon.left_click()
    finally:
        program.kill()
        rig.clear_settings()
    ratio = f"{playing / idle:.1f}" if idle > 0 else "n/a (idle 0)"
    if args.header:
        print("| Benchmark | Idle | Playing | Ratio |")
        print("|---|---|---|---|")
    print(f"| Tonalo: CPU over {args.seconds:g} s | idle {idle * 1000:.0f} ms | playing {playing * 1000:.0f} ms "
          f"| playing/idle {ratio} |")


if __name__ == "__main__":
    main()
