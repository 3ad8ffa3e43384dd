#!/usr/bin/env python3
"""What a tool costs while its timer runs, as CPU time of its Wine process (all threads, from
/proc/<pid>/task/*/schedstat) over a few seconds, against a bare program doing the least the same timer
must do (tests/bench/win/BareTimer.cpp), each started and stopped by a real left click on its tray icon,
in alternating runs within one Wine session:
  - Tonalo playing a looped sound (its 250 ms watch: icon frame and SND_NOSTOP probe) against the bare
    player playing the same file with the same 250 ms watch;
  - Glimmet watching a still pointer (its 60 ms tick reads the pointer and paints nothing) against a bare
    60 ms timer that reads the pointer.
Prints one ROW line per pair (ratio tool / bare). Run by scripts/bench; arguments: [runs [seconds]]."""

import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "e2e"))
import rig  # noqa: E402
from tonalo_support import SECTION, ensure_silence_file, write_wave  # noqa: E402

SETTLE = 1.0  # seconds after the click: a watch's first ticks (Glimmet's forced repaints) are not its running cost
SOUND = "C:\\tonalo bench\\Loop - tone.wav"


def linux_pid(program, prefix, taken):
    """The Linux pid of the Wine process running the program in this session's prefix: the newest one of
    that file not yet taken by an earlier side (two sides may run one program file)."""
    exe = program.exe.name.lower().encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            cmdline = (entry / "cmdline").read_bytes().split(b"\0")
            if not any(part.lower().endswith(exe) for part in cmdline):
                continue
            environ = (entry / "environ").read_bytes().split(b"\0")
        except OSError:
            continue
        if f"WINEPREFIX={prefix}".encode() in environ and int(entry.name) not in taken:
            found.append(int(entry.name))
    return max(found, default=None)


def cpu_ns(pid):
    """Time on the CPU so far of every thread of the process, in nanoseconds."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[0])
        except (OSError, IndexError, ValueError):
            pass  # a thread that ended meanwhile
    return total


class Side:
    taken = set()

    def __init__(self, program, prefix):
        self.program = program
        self.icon = program.tray_icon()
        self.pid = rig.wait_until(lambda: linux_pid(program, prefix, Side.taken), 10, f"{program.name}'s Wine process")
        Side.taken.add(self.pid)

    def measure(self, seconds):
        """CPU seconds per second while its timer runs, from its start by a click to its stop by the next."""
        self.icon.left_click()
        time.sleep(SETTLE)
        before = cpu_ns(self.pid)
        time.sleep(seconds)
        used = cpu_ns(self.pid) - before
        self.icon.left_click()
        time.sleep(0.3)
        return used / 1e9 / seconds


def compare(name, tool, bare, runs, seconds):
    ratios, tool_cpu, bare_cpu = [], [], []
    for run in range(runs):
        order = (tool, bare) if run % 2 == 0 else (bare, tool)
        cost = {side: side.measure(seconds) for side in order}
        tool_cpu.append(cost[tool])
        bare_cpu.append(cost[bare])
        if cost[bare] > 0:
            ratios.append(cost[tool] / cost[bare])
    median = lambda values: sorted(values)[len(values) // 2]  # noqa: E731
    print(f"# {name}: {median(tool_cpu) * 1000:.2f} ms of CPU a second against the bare one's "
          f"{median(bare_cpu) * 1000:.2f} (medians of {runs} runs of {seconds:g} s)")
    if ratios:
        print(f"ROW {name} | {min(ratios):.2f} | {sorted(ratios)[len(ratios) // 2]:.2f} | {max(ratios):.2f}",
              flush=True)
    else:
        print(f"ROW {name} | - | - | -", flush=True)


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 4.0
    session = rig.session()
    rig.clear_settings()
    try:
        if (rig.DIST / "Tonalo.exe").exists():
            ensure_silence_file()
            write_wave(rig.c_path(SOUND), 1.0, 440)
            rig.reg_write(SECTION, "Wav_Path1", SOUND)
            rig.reg_write(SECTION, "Wav_Name1", "Tone")
            rig.reg_write(SECTION, "Loop1", "1")
            tonalo = Side(rig.start("Tonalo"), session.prefix)
            player = Side(rig.start_test_program("BareTimer", "play", SOUND), session.prefix)
            compare("Tonalo playing, CPU vs a bare player with a 250 ms watch", tonalo, player, runs, seconds)
        if (rig.DIST / "Glimmet.exe").exists():
            glimmet = Side(rig.start("Glimmet"), session.prefix)
            watcher = Side(rig.start_test_program("BareTimer", "watch"), session.prefix)
            compare("Glimmet watching a still pointer, CPU vs a bare 60 ms pointer read", glimmet, watcher, runs,
                    seconds)
    finally:
        rig.clear_settings()
    return 0


if __name__ == "__main__":
    sys.exit(main())
