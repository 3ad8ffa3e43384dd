"""Shared by Tonalo's end-to-end tests: short wave files, the silent probe file, hearing the null sink, and
starting copies of Tonalo."""

import array
import math
import shutil
import struct
import subprocess
import threading
import time
import unittest

import rig

SECTION = "Tonalo"
SILENCE_WIN = "C:\\windows\\SILENCE.WAV"
SOUNDS_WIN = "C:\\tonalo sounds"
RATE = 22050
SC_CLOSE, WM_SYSCOMMAND = 0xF060, 0x112
LOUD = 3000  # RMS of a chunk that holds a tone (the test tones have an RMS of about 8500)


def wave_bytes(seconds, frequency, rate=RATE):
    """A mono 16-bit PCM RIFF/WAVE file: a sine at `frequency` (0: silence)."""
    count = int(seconds * rate)
    samples = array.array("h", (int(12000 * math.sin(2 * math.pi * frequency * i / rate)) if frequency else 0
                                for i in range(count)))
    data = samples.tobytes()
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def write_wave(path, seconds, frequency):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(wave_bytes(seconds, frequency))
    return path


def ensure_silence_file():
    """SILENCE.WAV in the prefix's Windows folder (the rig copies the product's own there when it has one)."""
    path = rig.c_path(SILENCE_WIN)
    if not path.exists():
        write_wave(path, 0.1, 0)
    return path


def make_sounds():
    """A folder of test sounds; returns {name: Windows path}."""
    folder = rig.c_path(SOUNDS_WIN)
    sounds = {"ding.wav": (0.6, 880), "long tone.wav": (6.0, 660), "Loop - hum.wav": (0.5, 440)}
    paths = {}
    for name, (seconds, frequency) in sounds.items():
        write_wave(folder / name, seconds, frequency)
        paths[name] = SOUNDS_WIN + "\\" + name
    return paths


def wine_run(*command, timeout=30):
    """A Wine program of the prefix (attrib...), to its end."""
    return subprocess.run(["wine", *command], env=rig.wine_env(), stdin=subprocess.DEVNULL, capture_output=True,
                          text=True, timeout=timeout)


class Ear:
    """Records the null sink's monitor with parec and tells sound from quiet, 50 ms at a time: a chunk
    holds sound when it is loud and swings through zero as a tone does (a lone click does not); the
    highest sample of each chunk is kept too."""

    CHUNK = 50  # ms
    RATE = 8000

    def __init__(self):
        socket = rig.session().pulse_socket
        if not socket or not shutil.which("parec"):
            raise unittest.SkipTest("no PulseAudio null sink in this run")
        self.levels = []  # (time, RMS of a tone or 0) per chunk
        self.peaks = []  # (time, highest sample) per chunk
        self.process = subprocess.Popen(
            ["parec", f"--server=unix:{socket}", "-d", "orvanta.monitor", "--raw", "--format=s16le",
             f"--rate={self.RATE}", "--channels=1", "--latency-msec=20"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        rig.wait_until(lambda: len(self.levels) > 2, 10, "parec to record")

    def _read(self):
        size = self.RATE * self.CHUNK // 1000 * 2
        while True:
            block = self.process.stdout.read(size)
            if not block or len(block) < size:
                return
            samples = array.array("h", block)
            crossings = sum(1 for a, b in zip(samples, samples[1:]) if (a < 0) != (b < 0))
            rms = math.sqrt(sum(s * s for s in samples) / len(samples))
            now = time.monotonic()
            self.levels.append((now, rms if crossings >= 10 else 0.0))
            self.peaks.append((now, max(abs(s) for s in samples)))

    def stop(self):
        self.process.kill()
        self.process.wait()

    def loud(self, since):
        return [t for t, level in self.levels if t >= since and level > LOUD]

    def peak(self, since):
        return max((p for t, p in self.peaks if t >= since), default=0)

    def wait_sound(self, timeout=5, since=None):
        start = time.monotonic() if since is None else since
        rig.wait_until(lambda: self.loud(start), timeout, "sound on the sink")

    def wait_quiet(self, quiet_for=1.0, timeout=10):
        """Until the sink has been quiet for `quiet_for` seconds; returns when the quiet began."""
        def quiet_since():
            now = time.monotonic()
            recent = [(t, p) for t, p in self.levels if t >= now - quiet_for]
            if recent and now - recent[0][0] >= quiet_for - 0.2 and all(p <= LOUD for _, p in recent):
                return recent[0][0]
            return None
        return rig.wait_until(quiet_since, timeout, f"{quiet_for} s of quiet on the sink")

    def sounding_throughout(self, start, end):
        """Loud in every 250 ms stretch between start and end."""
        t = start
        while t + 0.25 <= end:
            if not [x for x, level in self.levels if t <= x < t + 0.25 and level > LOUD]:
                return False
            t += 0.25
        return True


class TonaloCase(rig.RigTestCase):
    """Tonalo with its silent probe file in place and a folder of test sounds."""

    def setUp(self):
        super().setUp()
        ensure_silence_file()
        self.sounds = make_sounds()
        self.addCleanup(shutil.rmtree, rig.c_path(SOUNDS_WIN), True)

    def ear(self):
        ear = Ear()
        self.addCleanup(ear.stop)
        return ear

    def start_tonalo(self, number=None):
        """Starts a copy and waits for its icon; returns (program, hidden window)."""
        program = rig.start("Tonalo")
        def numbered(title):
            return title == f"Tonalo {number}" if number is not None else title[len("Tonalo "):].isdigit()
        window = rig.wait_until(lambda: next(iter(program.windows(cls="OrvTonaloMain", title=numbered)), None), 10,
                                f"Tonalo's window numbered {number or ''}")
        program.tray_icon()
        return program, window

    def seed_sound(self, number, name, display=None, loop=None):
        rig.reg_write(SECTION, f"Wav_Path{number}", self.sounds[name])
        rig.reg_write(SECTION, f"Wav_Name{number}", display or name)
        if loop is not None:
            rig.reg_write(SECTION, f"Loop{number}", loop)

    def close_by_menu(self, program):
        program.tray_icon().right_click()
        program.menu().choose(5)  # Play, Choose, Loop, Help, About, Close
        program.wait_exit(10)
