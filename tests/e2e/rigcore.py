"""The rig's core: the session it works in, the probe server, xdotool, paths, and staying probes."""

import atexit
import subprocess
from pathlib import Path

import winsession
from winsession import LineReader, WineError, stop_process, wait_until

ORVANTA_KEY = r"HKCU\Software\Orvanta"
TRAY_CALLBACK = 0x601
WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK = 0x200, 0x201, 0x202, 0x203
WM_RBUTTONDOWN, WM_RBUTTONUP = 0x204, 0x205
WM_CLOSE, WM_COMMAND, WM_QUERYENDSESSION, WM_ENDSESSION = 0x10, 0x111, 0x11, 0x16
BM_CLICK = 0xF5
IDOK, IDCANCEL = 1, 2
COLOR_MENU, COLOR_MENUTEXT, COLOR_ACTIVEBORDER, COLOR_HIGHLIGHT = 4, 7, 10, 13
MENU_CLASS, DIALOG_CLASS = "#32768", "#32770"
HELP_CONTEXT, HELP_QUIT, HELP_INDEX, HELP_SETWINPOS = 0x1, 0x2, 0x3, 0x203

# Processes of Wine itself, which a test's clean-up never ends.
SYSTEM_EXES = {"explorer.exe", "services.exe", "winedevice.exe", "plugplay.exe", "svchost.exe", "rpcss.exe",
               "conhost.exe", "tabtip.exe", "rundll32.exe", "wineboot.exe", "start.exe", "winemenubuilder.exe"}

_session = None
_owns_session = False
_started = []  # everything started since the test began (Program and ProbeProcess)


# --- session -----------------------------------------------------------------------------------------------

def attach(session):
    """run.py hands its session over; the rig then works in it."""
    global _session
    _session = session


def session():
    """The running session; started on first use when a test file runs without run.py."""
    global _session, _owns_session
    if _session is None:
        _session = winsession.Session().start()
        _owns_session = True
        atexit.register(_stop_own_session)
    return _session


def _stop_own_session():
    if _owns_session and _session is not None:
        _session.stop()


def probe(*args, timeout=20):
    """One probe command in the probe server; returns the answer's lines as lists of fields."""
    lines = session().probe.query([str(a) for a in args], timeout=timeout)
    if lines and lines[0][0] == "ERR":
        raise WineError(f"probe {' '.join(map(str, args))}: {' '.join(lines[0][1:])}")
    return lines


def wine_env():
    return session().env


def xdotool(*args, timeout=20):
    result = subprocess.run(["xdotool", *map(str, args)], env=wine_env(), stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        raise WineError(f"xdotool {' '.join(map(str, args))} failed: {result.stderr.strip()}")
    return result.stdout


def win_path(path):
    """The Windows path of a Linux path: C:\\... inside the run's C: drive, else Z:\\... (Z: is the root)."""
    path = Path(path).resolve()
    try:
        relative = str(path.relative_to(drive_c().resolve()))
        return "C:\\" + ("" if relative == "." else relative.replace("/", "\\"))
    except ValueError:
        return "Z:" + str(path).replace("/", "\\")


def drive_c():
    """The run's C: drive, for copying programs into folders such as C:\\folder with blanks."""
    return session().drive_c


def c_path(windows_path):
    """The Linux path of a C:\\ path in the run's prefix."""
    rest = windows_path[3:] if windows_path[:3].upper() == "C:\\" else windows_path
    return drive_c() / rest.replace("\\", "/")


class ProbeProcess:
    """A probe command that stays (pattern, tray, events, msgbox, winhelp, run): its lines and its end."""

    def __init__(self, args, name, wait_ready=True, ready_timeout=30):
        s = session()
        if wait_ready:
            self.process = s.start_staying(args, name, ready_timeout)
            self.reader = self.process.reader
            self.first = self.process.first_line
        else:
            self.process = subprocess.Popen(["wine", str(winsession.PROBE), *map(str, args)], env=s.env,
                                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                            stderr=s.log_file(name), start_new_session=True)
            self.reader = LineReader(self.process)
            self.first = None
        self.lines = []
        _started.append(self)

    @property
    def hwnd(self):
        return int(self.first[1], 0) if self.first and self.first[0] == "OK" and len(self.first) > 1 else None

    @property
    def pid(self):
        return int(self.first[2]) if self.first and self.first[0] == "OK" and len(self.first) > 2 else None

    def poll_lines(self):
        """Every line received so far (kept in .lines too)."""
        self.lines.extend(self.reader.poll())
        return self.lines

    def wait_line(self, predicate, timeout=10, what="a line from the probe"):
        """Waits for a line (a list of fields) that matches predicate; returns it."""
        def found():
            for line in self.poll_lines():
                if predicate(line):
                    return line
            return None
        return wait_until(found, timeout, what)

    def running(self):
        return self.process.poll() is None

    def kill(self):
        if self.pid is not None and self.running():
            try:
                probe("kill", self.pid)
            except (WineError, TimeoutError):
                pass
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            stop_process(self.process)
