"""One Wine session for a test run or for scripts/run: Xvfb, a fresh copy of the cached base prefix,
one persistent wineserver, a PulseAudio null sink, the desktop keeper and the probe server.

The recipes are those of shared/GUIDE.md section 3. Used by run.py (tests), rig.py (the tests' API)
and scripts/run (``python3 tests/e2e/winsession.py desktop ...``).
"""

import fcntl
import glob
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DIST = Path(os.environ.get("ORV_DIST", REPO / "dist"))
# What of dist/ goes into the Windows folder rather than beside the programs.
WINDOWS_SOUNDS = ("SILENCE.WAV", "Camera.wav")
WIN_BUILD = Path(os.environ.get("ORV_WIN_BUILD", REPO / "build" / "win"))
PROBE = WIN_BUILD / "tests" / "e2e" / "win" / "probe" / "probe.exe"

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "orvanta"
BASE_PREFIX = CACHE / "wineprefix"
# Bump when the recipe of the base prefix changes, so every machine makes it again once.
BASE_RECIPE = "orvanta-base-2"
STAMP = ".orvanta-base"

SCREEN = (1280, 800)
TRAY_TOOLS = ("Glimmet", "Scrivelle", "Framlet", "Tonalo")
DLL_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d"

_verbose = bool(os.environ.get("ORV_E2E_VERBOSE"))


def log(message):
    if _verbose:
        print(f"[{time.strftime('%H:%M:%S')}] {message}", file=sys.stderr, flush=True)


def set_verbose(value):
    global _verbose
    _verbose = value


class WineError(RuntimeError):
    pass


def wait_until(condition, timeout, what, interval=0.05):
    """Polls condition() until it returns a true value, which it returns; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # a condition that cannot be checked yet counts as not met
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise TimeoutError(f"timed out after {timeout:.1f} s waiting for {what}{detail}")
        time.sleep(interval)


def wine_env(prefix, display, pulse_socket=None):
    env = dict(os.environ)
    env.update(WINEPREFIX=str(prefix), WINEDEBUG="-all", WINEDLLOVERRIDES=DLL_OVERRIDES, DISPLAY=display,
               LC_ALL="C.UTF-8")
    env.pop("WINESERVER", None)
    if pulse_socket:
        env["PULSE_SERVER"] = f"unix:{pulse_socket}"
    return env


def start_xvfb(log_path, size=SCREEN):
    """Starts Xvfb on a free display (-displayfd, so parallel runs never collide); returns (process, ':N')."""
    read_end, write_end = os.pipe()
    with open(log_path, "ab") as out:
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{size[0]}x{size[1]}x24", "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=out, stderr=out,
            start_new_session=True)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + 20
    try:
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or process.poll() is not None:
                raise WineError(f"Xvfb did not start (see {log_path})")
            ready, _, _ = select.select([read_end], [], [], remaining)
            if ready:
                chunk = os.read(read_end, 64)
                if not chunk:
                    raise WineError(f"Xvfb did not report a display (see {log_path})")
                number += chunk
    except BaseException:
        stop_process(process)
        raise
    finally:
        os.close(read_end)
    return process, f":{number.decode().strip()}"


def stop_process(process, timeout=5):
    """Ends one process we started, by its pid: SIGTERM, then SIGKILL."""
    if process is None or process.poll() is not None:
        return
    try:
        process.terminate()
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(timeout)
    except ProcessLookupError:
        pass


def _server_socket_ready(prefix):
    info = os.stat(prefix)
    name = f"server-{info.st_dev:x}-{info.st_ino:x}"
    tmp = os.environ.get("TMPDIR", "/tmp")
    patterns = [f"/tmp/.wine-{os.getuid()}/{name}/socket", f"/tmp/wine-*/{name}/socket", f"{tmp}/wine-*/{name}/socket",
                f"{tmp}/.wine-{os.getuid()}/{name}/socket"]
    return any(glob.glob(pattern) for pattern in patterns)


def _run(args, env, timeout, what):
    try:
        result = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise WineError(f"{what} took longer than {timeout} s")
    if result.returncode != 0:
        raise WineError(f"{what} failed ({result.returncode}): {result.stderr.decode(errors='replace')[-2000:]}")
    return result


def ensure_base_prefix(display, log_dir):
    """Makes the cached base prefix once per machine (WoW64, Wine's fonts, Times New Roman replacement,
    shell desktop 1280x800 by default); later calls return at once."""
    CACHE.mkdir(parents=True, exist_ok=True)
    stamp = BASE_PREFIX / STAMP
    if stamp.exists() and stamp.read_text().strip() == BASE_RECIPE:
        return BASE_PREFIX
    with open(CACHE / "wineprefix.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)  # another run may be making it right now
        if stamp.exists() and stamp.read_text().strip() == BASE_RECIPE:
            return BASE_PREFIX
        started = time.monotonic()
        print(f"Making the base Wine prefix {BASE_PREFIX} (once per machine)...", file=sys.stderr, flush=True)
        work = Path(tempfile.mkdtemp(prefix="wineprefix.new-", dir=CACHE))
        try:
            env = wine_env(work, display)
            _run(["wineboot", "-i"], env, 300, "wineboot -i")
            fonts = work / "drive_c" / "windows" / "Fonts"
            fonts.mkdir(parents=True, exist_ok=True)
            for font in glob.glob("/usr/share/wine/fonts/*"):
                shutil.copy2(font, fonts)
            for key, name, value in [
                (r"HKCU\Software\Wine\Fonts\Replacements", "Times New Roman", "Liberation Serif"),
                (r"HKCU\Software\Wine\Explorer", "Desktop", "shell"),
                (r"HKCU\Software\Wine\Explorer\Desktops", "shell", f"{SCREEN[0]}x{SCREEN[1]}"),
                # Windows maps .exe to exefile (whose icon is the program's own); Wine's prefix lacks it,
                # and SHGetFileInfoA then gives every program the plain document icon.
                (r"HKCR\.exe", None, "exefile"),
            ]:
                which = ["/v", name] if name is not None else ["/ve"]
                _run(["wine", "reg", "add", key, *which, "/d", value, "/f"], env, 120, f"reg add {key}")
            # The server writes the registry to disk when it ends, about 3 s after its last client.
            _run(["wineserver", "-w"], env, 120, "wineserver -w")
            user_reg = (work / "user.reg").read_text(errors="replace")
            if '"Desktop"="shell"' not in user_reg or '"Times New Roman"="Liberation Serif"' not in user_reg:
                raise WineError("the base prefix's registry did not keep the shell desktop and font settings")
            if not (work / "drive_c" / "windows" / "syswow64").is_dir():
                raise WineError("the base prefix is not a WoW64 prefix: is wine32:i386 installed?")
            (work / STAMP).write_text(BASE_RECIPE + "\n")
            if BASE_PREFIX.exists():
                shutil.rmtree(BASE_PREFIX)
            work.rename(BASE_PREFIX)
        except BaseException:
            subprocess.run(["wineserver", "-k"], env=wine_env(work, display), capture_output=True, timeout=30)
            shutil.rmtree(work, ignore_errors=True)
            raise
        print(f"Base prefix made in {time.monotonic() - started:.1f} s.", file=sys.stderr, flush=True)
        return BASE_PREFIX


class ProbeServer:
    """`probe serve` inside Wine: one process answers many questions (a fresh wine process costs 0.1-0.4 s)."""

    def __init__(self, session):
        self.session = session
        self.process = None
        self._buffer = b""

    def _start(self):
        self.process = subprocess.Popen(["wine", str(PROBE), "serve"], env=self.session.env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=self.session.log_file("probe-serve"),
                                        start_new_session=True)
        self._buffer = b""

    def query(self, args, timeout=20):
        """Sends one command (a list of fields); returns the answer's lines, each a list of fields."""
        if self.process is None or self.process.poll() is not None:
            self._start()
        line = "\t".join(_escape(str(a)) for a in args) + "\n"
        try:
            self.process.stdin.write(line.encode())
            self.process.stdin.flush()
        except BrokenPipeError:
            self.stop()
            raise WineError("the probe server ended")
        fd = self.process.stdout.fileno()
        deadline = time.monotonic() + timeout
        try:
            while not (self._buffer == b".\n" or self._buffer.endswith(b"\n.\n")):
                remaining = deadline - time.monotonic()
                if remaining <= 0:
                    raise TimeoutError(f"probe {' '.join(map(str, args))} did not answer in {timeout} s")
                ready, _, _ = select.select([fd], [], [], remaining)
                if ready:
                    chunk = os.read(fd, 1 << 20)
                    if not chunk:
                        raise WineError(f"the probe server ended during {args[0]}")
                    self._buffer += chunk
        except BaseException:
            self.stop()  # an answer half read (timeout, Ctrl+C, a test's time limit): start afresh next time
            raise
        text, self._buffer = self._buffer.decode("utf-8", errors="replace"), b""
        return parse_lines(text.splitlines()[:-1])

    def stop(self):
        if self.process is not None:
            try:
                self.process.stdin.close()
            except OSError:
                pass
            try:
                self.process.wait(3)
            except subprocess.TimeoutExpired:
                stop_process(self.process)
            self.process = None


def _escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def _unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            i += 1
            c = {"t": "\t", "n": "\n", "r": "\r"}.get(text[i], text[i])
        out.append(c)
        i += 1
    return "".join(out)


def parse_lines(lines):
    return [[_unescape(field) for field in line.split("\t")] for line in lines if line]


RUN_DIR_PREFIX = "orvanta-e2e-"


def _sweep_stale_runs():
    """Removes the folders (1.3 GB each) of earlier runs whose process was killed before its teardown."""
    for folder in Path(tempfile.gettempdir()).glob(RUN_DIR_PREFIX + "*"):
        try:
            pid = int((folder / "owner.pid").read_text())
            os.kill(pid, 0)
            continue  # still running: another run's folder
        except ProcessLookupError:
            pass
        except (OSError, ValueError):
            continue  # no pid file yet, or not ours to judge
        if (folder / "prefix").is_dir():
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=str(folder / "prefix")),
                           stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
        shutil.rmtree(folder, ignore_errors=True)


class Session:
    """Xvfb (or the user's display), a fresh prefix copied from the base, one `wineserver -f -p`,
    an optional PulseAudio null sink, the hidden keeper and the probe server."""

    def __init__(self, display=None, pulse=True, keep=False, prefix=None, screen=SCREEN):
        """display: an X display to use (default: a new Xvfb); prefix: a lasting prefix to use (made from
        the base when missing, never deleted; default: a fresh copy of the base for this session only);
        screen: the size of a new Xvfb and of the shell desktop in it, (width, height)."""
        self.own_display = display is None
        self.display = display
        self.screen = tuple(screen)
        self.want_pulse = pulse
        self.keep = keep
        _sweep_stale_runs()
        self.run_dir = Path(tempfile.mkdtemp(prefix=RUN_DIR_PREFIX))
        (self.run_dir / "owner.pid").write_text(f"{os.getpid()}\n")
        self.lasting_prefix = prefix is not None
        self.prefix = Path(prefix) if prefix is not None else self.run_dir / "prefix"
        self.pulse_socket = None
        self.xvfb = self.server = self.keeper = self.pulse = None
        self.probe = ProbeServer(self)
        self.env = None
        self._logs = []

    def log_file(self, name):
        handle = open(self.run_dir / f"{name}.log", "ab")
        self._logs.append(handle)
        return handle

    @property
    def drive_c(self):
        return self.prefix / "drive_c"

    def start(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def _start(self):
        started = time.monotonic()
        if not PROBE.exists():
            raise WineError(f"{PROBE} is missing: run scripts/build first")
        if self.own_display:
            self.xvfb, self.display = start_xvfb(self.run_dir / "xvfb.log", self.screen)
            log(f"Xvfb on {self.display}")
        ensure_base_prefix(self.display, self.run_dir)
        if not (self.lasting_prefix and (self.prefix / STAMP).exists()):
            self.prefix.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["cp", "-a", str(BASE_PREFIX), str(self.prefix)], check=True)
            log("prefix copied")
            if self.screen != SCREEN:
                self._set_desktop_size()
        self.install_windows_sounds()
        if self.want_pulse and shutil.which("pulseaudio"):
            self._start_pulse()
        self.env = wine_env(self.prefix, self.display, self.pulse_socket)
        self.server = subprocess.Popen(["wineserver", "-f", "-p"], env=self.env, stdin=subprocess.DEVNULL,
                                       stdout=self.log_file("wineserver"), stderr=subprocess.STDOUT,
                                       start_new_session=True)
        wait_until(lambda: self.server.poll() is not None or _server_socket_ready(self.prefix), 20,
                   "the wineserver socket")
        if self.server.poll() is not None:
            raise WineError(f"wineserver -f -p ended at once (does another session use {self.prefix}?)")
        self.keeper = self.start_staying(["keeper"], "keeper")
        self.wait_desktop(60)
        log(f"session up in {time.monotonic() - started:.1f} s")

    def _set_desktop_size(self):
        """The shell desktop of this session's own prefix at the screen's size, written into user.reg
        before the server reads it (the first program opens the desktop at the size found there)."""
        user_reg = self.prefix / "user.reg"
        old = f'"shell"="{SCREEN[0]}x{SCREEN[1]}"'
        text = user_reg.read_text(errors="surrogateescape")
        if old not in text:
            raise WineError(f"{user_reg} holds no shell desktop of {SCREEN[0]}x{SCREEN[1]}")
        user_reg.write_text(text.replace(old, f'"shell"="{self.screen[0]}x{self.screen[1]}"'),
                            errors="surrogateescape")

    def install_windows_sounds(self):
        """The wave files that belong in the Windows folder (Tonalo's probe, Framlet's shutter), from
        dist/ as a user would put them there."""
        windows = self.drive_c / "windows"
        for name in WINDOWS_SOUNDS:
            if (DIST / name).exists():
                shutil.copy2(DIST / name, windows / name)

    def _start_pulse(self):
        pulse_dir = self.run_dir / "pulse"
        pulse_dir.mkdir()
        self.pulse_socket = pulse_dir / "native"
        script = pulse_dir / "null.pa"
        script.write_text("load-module module-null-sink sink_name=orvanta\nset-default-sink orvanta\n"
                          f"load-module module-native-protocol-unix socket={self.pulse_socket} auth-anonymous=1\n")
        env = dict(os.environ, PULSE_RUNTIME_PATH=str(pulse_dir / "runtime"), PULSE_STATE_PATH=str(pulse_dir / "state"),
                   PULSE_COOKIE=str(pulse_dir / "cookie"), HOME=str(pulse_dir))
        self.pulse = subprocess.Popen(["pulseaudio", "-n", "-F", str(script), "--daemonize=no", "--exit-idle-time=-1",
                                       "--use-pid-file=no", "--disable-shm=yes"], env=env, stdin=subprocess.DEVNULL,
                                      stdout=self.log_file("pulseaudio"), stderr=subprocess.STDOUT,
                                      start_new_session=True)
        try:
            wait_until(lambda: self.pulse.poll() is not None or self.pulse_socket.exists(), 15, "the PulseAudio socket")
        except TimeoutError:
            pass
        if self.pulse.poll() is not None or not self.pulse_socket.exists():
            print("warning: PulseAudio did not start; Wine runs without a wave device", file=sys.stderr)
            stop_process(self.pulse)
            self.pulse = self.pulse_socket = None

    def start_staying(self, args, name, ready_timeout=30):
        """Starts `probe ARGS` that stays (keeper, pattern, tray, events, run...); waits for its first line."""
        process = subprocess.Popen(["wine", str(PROBE), *map(str, args)], env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=self.log_file(name), start_new_session=True)
        reader = LineReader(process)
        first = reader.next_line(ready_timeout, f"probe {args[0]} to start")
        if first[0] == "ERR":
            stop_process(process)
            raise WineError(f"probe {' '.join(map(str, args))}: {' '.join(first[1:])}")
        process.first_line = first
        process.reader = reader
        return process

    def wait_desktop(self, timeout=60):
        def taskbar_up():
            return any(f[0] == "W" and f[15] == "Shell_TrayWnd" and f[4] == "1" for f in self.probe.query(["windows"]))
        wait_until(taskbar_up, timeout, "the shell desktop's taskbar (Shell_TrayWnd)", interval=0.1)

    def stop(self):
        """Tears everything down, also after a failure: wineserver -k on our own prefix, then our pids."""
        self.probe.stop()
        if self.env is not None:
            try:
                subprocess.run(["wineserver", "-k"], env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                               timeout=30)
            except subprocess.TimeoutExpired:
                pass
        for process in (self.server, self.keeper):
            if process is not None:
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    stop_process(process)
        stop_process(self.pulse)
        if self.own_display:
            stop_process(self.xvfb)
        for handle in self._logs:
            handle.close()
        self._logs = []
        self.server = self.keeper = self.pulse = self.xvfb = None
        self.env = None
        if not self.keep:
            shutil.rmtree(self.run_dir, ignore_errors=True)  # a lasting prefix lies elsewhere and stays


class LineReader:
    """Reads lines of a process's stdout without blocking past a timeout."""

    def __init__(self, process):
        self.process = process
        self.fd = process.stdout.fileno()
        self.buffer = b""
        self.lines = []
        self.closed = False

    def _fill(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], max(0.0, timeout))
        if ready:
            chunk = os.read(self.fd, 65536)
            if not chunk:
                self.closed = True
                return
            self.buffer += chunk
            *complete, self.buffer = self.buffer.split(b"\n")
            self.lines.extend(parse_lines([c.decode("utf-8", errors="replace") for c in complete]))

    def poll(self):
        """Returns every line that has arrived so far (without waiting)."""
        while not self.closed:
            before = len(self.lines), len(self.buffer)
            self._fill(0)
            if (len(self.lines), len(self.buffer)) == before:
                break
        lines, self.lines = self.lines, []
        return lines

    def next_line(self, timeout, what):
        deadline = time.monotonic() + timeout
        while not self.lines:
            if self.closed:
                raise WineError(f"{what}: the program ended without an answer")
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise TimeoutError(f"timed out after {timeout} s waiting for {what}")
            self._fill(remaining)
        return self.lines.pop(0)


def _raise_interrupt(signum, frame):
    raise KeyboardInterrupt()


def _desktop_main(argv):
    """scripts/run: the shell desktop with programs of dist/ on $DISPLAY; headless, each tool's scene
    (scenes.py), or with a program named, a screenshot of it running."""
    import argparse
    parser = argparse.ArgumentParser(prog="scripts/run")
    parser.add_argument("--screenshot", help="headless, with a program named: where to save the screenshot")
    parser.add_argument("--out", default=str(REPO / "build" / "run"),
                        help="headless, with no program named: the folder of the scenes' screenshots")
    parser.add_argument("program", nargs="?", help="a program of dist/ (default: every tray tool there)")
    parser.add_argument("args", nargs=argparse.REMAINDER, help="its arguments")
    options = parser.parse_args(argv)

    if options.program:
        name = options.program if options.program.lower().endswith(".exe") else options.program + ".exe"
        found = [p for p in DIST.glob("*.exe") if p.name.lower() == name.lower()] if DIST.is_dir() else []
        if not found:
            have = ", ".join(sorted(p.stem for p in DIST.glob("*.exe"))) if DIST.is_dir() else ""
            print(f"scripts/run: no {name} in dist/ (there: {have or 'no program yet'})", file=sys.stderr)
            return 2
        programs = [(found[0], options.args)]
    else:
        programs = [(DIST / f"{tool}.exe", []) for tool in TRAY_TOOLS if (DIST / f"{tool}.exe").exists()]

    display = os.environ.get("DISPLAY") or None
    if display:
        # On the user's display: a lasting prefix, so settings stay from one run to the next as on a PC,
        # and the user's own sound server.
        data = Path(os.environ.get("XDG_DATA_HOME") or Path.home() / ".local" / "share") / "orvanta"
        session = Session(display=display, pulse=False, prefix=os.environ.get("ORV_RUN_PREFIX", data / "wineprefix"))
    else:
        session = Session()
    # Ctrl+C (also when started from a shell that ignores it), kill and a closed terminal end Wine cleanly.
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, _raise_interrupt)
    try:
        session.start()
        if display is None and not options.program:
            import scenes  # each tool at work, one screenshot each
            return scenes.run(session, Path(options.out).resolve())
        started = []
        for exe, args in programs:
            process = subprocess.Popen(["wine", str(exe), *args], env=session.env, cwd=str(exe.parent),
                                       stdin=subprocess.DEVNULL, stdout=session.log_file(exe.stem),
                                       stderr=subprocess.STDOUT, start_new_session=True)
            started.append((exe, process))
            print(f"started {exe.name} {' '.join(args)}".rstrip(), flush=True)
        if not programs:
            print("dist/ holds no tray tool yet: the desktop alone.", flush=True)
        _wait_programs_up(session, started)
        if display is None:
            shot = Path(options.screenshot or (REPO / "build" / "run-screenshot.png")).resolve()
            shot.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["import", "-window", "root", str(shot)], env=session.env, check=True, timeout=60)
            print(f"No DISPLAY: ran under Xvfb; screenshot saved to {shot}", flush=True)
            return 0
        print(f"The Wine shell desktop is up on {display} (prefix {session.prefix}); "
              "press Ctrl+C here to end it.", flush=True)
        while session.keeper.poll() is None and session.server.poll() is None:
            time.sleep(1)
        return 0
    except KeyboardInterrupt:
        print("\nEnding the session: the programs get the session end (wineboot -e), then wineserver -k.",
              flush=True)
        if session.env is not None:
            try:
                subprocess.run(["wineboot", "-e"], env=session.env, stdin=subprocess.DEVNULL, capture_output=True,
                               timeout=30)
            except subprocess.TimeoutExpired:
                pass
        return 0
    finally:
        signal.signal(signal.SIGINT, signal.SIG_IGN)  # a second Ctrl+C must not cut the teardown short
        session.stop()


def _wait_programs_up(session, started, timeout=30):
    """Each program is up when it has ended or has a window of its own (a tray tool: its hidden tray
    window), and the tray holds an icon for each tray tool that still runs."""
    if not started:
        return
    import rig
    rig.attach(session)

    def all_up():
        names = {pid: exe.lower() for pid, exe in rig.processes().items()}
        owners = {names.get(w.pid, "") for w in rig.windows()}
        running = [exe for exe, process in started if process.poll() is None]
        if any(exe.name.lower() not in owners for exe in running):
            return False
        tools = [exe for exe in running if exe.stem in TRAY_TOOLS]
        return rig.tray_count() >= len(tools)

    try:
        wait_until(all_up, timeout, "the programs' windows and tray icons", interval=0.2)
    except TimeoutError as error:
        print(f"warning: {error}", file=sys.stderr)


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "desktop":
        sys.exit(_desktop_main(sys.argv[2:]))
    print("usage: winsession.py desktop [--screenshot PATH] [Program [args]]", file=sys.stderr)
    sys.exit(2)
