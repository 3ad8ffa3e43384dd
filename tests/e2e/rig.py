"""The end-to-end tests' API: start programs under Wine and act on them as a user would.

Everything here works inside the one session that tests/e2e/run.py starts for a whole run (Xvfb, the
shell desktop, one wineserver). Real input goes through xdotool (XTEST); looking inside Wine goes through
the probe (tests/e2e/win/probe), which answers from one long-lived process in well under a millisecond.
Every wait polls its condition with a timeout (wait_until); none is a fixed sleep. See README.md.
"""

import re
import subprocess
import time
import unittest
from dataclasses import dataclass
from pathlib import Path

import winsession
from rigcore import *  # noqa: F401,F403 (the session, probe, constants and ProbeProcess are the rig's API too)
from rigcore import _started
from rigrelay import *  # noqa: F401,F403
from rigscreen import *  # noqa: F401,F403
from rigsettings import *  # noqa: F401,F403
from winsession import DIST, WIN_BUILD, LineReader, WineError, stop_process, wait_until  # noqa: F401

_baseline_pids = None  # processes that ran when the test began
_desktop_xid = None


# --- processes ---------------------------------------------------------------------------------------------

class Program:
    """A program started by the rig (through `probe run`, which knows its Windows process id)."""

    def __init__(self, exe, args=(), cmdline=None, cwd=None, show=None, desktop=None):
        self.exe = Path(exe)
        self.name = self.exe.stem
        if cmdline is None:
            cmdline = f'"{win_path(self.exe)}"' + "".join(" " + str(a) for a in args)
        self.cmdline = cmdline
        run_args = ["run", "-cwd", cwd or win_path(self.exe.parent)]
        if show is not None:
            run_args += ["-show", show]
        if desktop:
            run_args += ["-desktop", desktop]
        self._tray_before = tray_count() if desktop is None else None
        self._started_at = time.monotonic()
        self._runner = ProbeProcess([*run_args, cmdline], f"run-{self.name}", wait_ready=False)
        first = self._runner.reader.next_line(30, f"{self.name} to start")
        if first[0] != "PID":
            raise WineError(f"{self.name} did not start: {' '.join(first)}")
        self.pid = int(first[1])
        self.exit_code = None
        self._tray_icon = None
        _started.append(self)

    def __repr__(self):
        return f"<Program {self.name} pid {self.pid}>"

    def _collect(self):
        for line in self._runner.reader.poll():
            if line[0] == "EXIT":
                self.exit_code = int(line[1])
        if self.exit_code is None and self._runner.process.poll() is not None:
            self._runner.reader.poll()
            for line in self._runner.reader.lines:
                if line[0] == "EXIT":
                    self.exit_code = int(line[1])
            if self.exit_code is None:
                self.exit_code = -1  # the probe that waited was ended itself

    def running(self):
        self._collect()
        return self.exit_code is None

    def wait_exit(self, timeout=10):
        """Waits for the program to end; returns its exit code."""
        wait_until(lambda: not self.running(), timeout, f"{self.name} (pid {self.pid}) to end")
        return self.exit_code

    def kill(self):
        """Ends the program by its process id (TerminateProcess) and waits for the end."""
        if self.running():
            probe("kill", self.pid)
            try:
                self.wait_exit(10)
            except TimeoutError:
                stop_process(self._runner.process)

    # Windows of this program.
    def windows(self, **filters):
        return windows(pid=self.pid, **filters)

    def window(self, timeout=10, **filters):
        return find_window(pid=self.pid, timeout=timeout, **filters)

    def message_box(self, timeout=10, title=None):
        return find_message_box(pid=self.pid, title=title, timeout=timeout)

    def menu(self, timeout=10):
        return find_menu(pid=self.pid, timeout=timeout)

    def tray_icon(self, timeout=10):
        """The icon this program added: the slot that appeared leftmost after its start."""
        if self._tray_icon is None:
            before = self._tray_before or 0
            count = wait_until(lambda: (lambda n: n if n > before else None)(tray_count()), timeout,
                               f"{self.name}'s tray icon (the tray held {before} icons before its start)")
            self._tray_icon = TrayIcon(count - 1)
        return self._tray_icon

    def has_tray_icon(self):
        """Whether a tray icon beyond those present before the start shows now."""
        return tray_count() > (self._tray_before or 0)


def _exe(folder, name):
    name = name if name.lower().endswith(".exe") else name + ".exe"
    direct = Path(folder) / name
    if direct.exists():
        return direct
    for found in Path(folder).rglob("*.exe"):
        if found.name.lower() == name.lower():
            return found
    raise FileNotFoundError(f"{name} not found in {folder}")


def start(name, *args, cmdline=None, cwd=None, show=None, desktop=None):
    """Starts a program of dist/ (name with or without .exe) with arguments; returns a Program.
    cmdline replaces the whole command line; show is an SW_ value (2: minimised); desktop a desktop name."""
    return Program(_exe(DIST, name), args, cmdline=cmdline, cwd=cwd, show=show, desktop=desktop)


def start_test_program(name, *args, **options):
    """Starts a test program of the Windows build tree (e.g. Traytool) like start()."""
    return Program(_exe(WIN_BUILD, name), args, **options)


def start_path(path, *args, **options):
    """Starts any program by its Linux path (e.g. a copy under drive_c())."""
    return Program(path, args, **options)


def processes():
    """{pid: exe name} of every Windows process of the session."""
    return {int(f[1]): f[3] for f in probe("procs") if f[0] == "Q"}


def process_ids(exe_name):
    return [pid for pid, exe in processes().items() if exe.lower() == exe_name.lower()]


def kill_pid(pid):
    return probe("kill", pid)[0][1] == "1"


def alive(pid):
    return probe("alive", pid)[0][1] == "1"


# --- windows -----------------------------------------------------------------------------------------------

@dataclass
class Window:
    hwnd: int
    pid: int
    tid: int
    visible: bool
    topmost: bool
    rect: tuple  # left, top, right, bottom (screen pixels)
    exstyle: int
    style: int
    owner: int
    parent: int
    id: int
    cls: str
    title: str

    @classmethod
    def parse(cls, f):
        return cls(int(f[1], 0), int(f[2]), int(f[3]), f[4] == "1", f[5] == "1",
                   (int(f[6]), int(f[7]), int(f[8]), int(f[9])), int(f[10], 0), int(f[11], 0), int(f[12], 0),
                   int(f[13], 0), int(f[14]), f[15], f[16] if len(f) > 16 else "")

    @property
    def left(self): return self.rect[0]

    @property
    def top(self): return self.rect[1]

    @property
    def width(self): return self.rect[2] - self.rect[0]

    @property
    def height(self): return self.rect[3] - self.rect[1]

    @property
    def centre(self): return ((self.rect[0] + self.rect[2]) // 2, (self.rect[1] + self.rect[3]) // 2)

    def refresh(self):
        """The window as it is now, or None once it is gone."""
        for w in windows():
            if w.hwnd == self.hwnd:
                return w
        for w in _all_children(self.parent) if self.parent else []:
            if w.hwnd == self.hwnd:
                return w
        return None

    def exists(self):
        return self.refresh() is not None

    def text(self):
        """The window's text through WM_GETTEXT (works for controls of other processes)."""
        return probe("text", hex(self.hwnd))[0][1]

    def children(self):
        return [Window.parse(f) for f in probe("children", hex(self.hwnd)) if f[0] == "W"]

    def region(self):
        """(type, (left, top, right, bottom)) of the window region in window coordinates; type 0 = none
        (ERROR), 1 = empty, 2 = one rectangle, 3 = complex."""
        f = probe("region", hex(self.hwnd))[0]
        return int(f[1]), (int(f[2]), int(f[3]), int(f[4]), int(f[5]))

    def in_region(self, x, y):
        """PtInRegion of the window region for a point in window coordinates."""
        return probe("region", hex(self.hwnd), x, y)[0][6] == "1"

    def post(self, msg, wparam=0, lparam=0):
        return probe("post", hex(self.hwnd), msg, wparam, lparam)[0][1] == "1"

    def send(self, msg, wparam=0, lparam=0, timeout_ms=5000):
        """SendMessageTimeout; returns the result (None when it timed out)."""
        f = probe("send", hex(self.hwnd), msg, wparam, lparam, timeout_ms, timeout=timeout_ms / 1000 + 10)[0]
        return int(f[2]) if f[1] == "1" else None

    def post_tray_callback(self, mouse_message):
        """The fallback for a tray click: posts 0x601 with the mouse message in lParam."""
        return self.post(TRAY_CALLBACK, 0, mouse_message)

    def foreground(self, timeout=5):
        """Brings the window to the foreground (so xdotool keys reach it) and waits until it is."""
        def done():
            f = probe("foreground", hex(self.hwnd))[0]
            return int(f[2], 0) == self.hwnd
        wait_until(done, timeout, f"window {self.hwnd:#x} to be in the foreground", interval=0.1)

    def keys(self, *keys):
        send_keys(self, *keys)

    def wait_gone(self, timeout=10):
        wait_until(lambda: not self.exists(), timeout, f"window {self.hwnd:#x} ({self.cls} {self.title!r}) to go")

    def wait_hidden(self, timeout=10):
        def hidden():
            now = self.refresh()
            return now is None or not now.visible
        wait_until(hidden, timeout, f"window {self.hwnd:#x} to be hidden")

    def wait_visible(self, timeout=10):
        return wait_until(lambda: (lambda w: w if w and w.visible else None)(self.refresh()), timeout,
                          f"window {self.hwnd:#x} to be visible")


def _all_children(hwnd):
    return [Window.parse(f) for f in probe("children", hex(hwnd)) if f[0] == "W"]


def _matches(value, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, re.Pattern):
        return wanted.search(value) is not None
    if callable(wanted):
        return wanted(value)
    return value == wanted


def windows(pid=None, title=None, cls=None, visible=None, topmost=None):
    """Top-level windows, filtered: title and cls are a text (exact), a compiled regex or a predicate."""
    found = []
    for f in probe("windows"):
        if f[0] != "W":
            continue
        w = Window.parse(f)
        if pid is not None and w.pid != pid:
            continue
        if visible is not None and w.visible != visible:
            continue
        if topmost is not None and w.topmost != topmost:
            continue
        if _matches(w.title, title) and _matches(w.cls, cls):
            found.append(w)
    return found


def find_window(timeout=10, **filters):
    """Waits for a top-level window matching the filters of windows(); returns the first."""
    return wait_until(lambda: (windows(**filters) or [None])[0], timeout, f"a window with {filters}")


def wait_no_window(timeout=10, **filters):
    wait_until(lambda: not windows(**filters), timeout, f"no window with {filters}")


def window_at(x, y):
    """The visible top-level window whose rectangle holds the point, topmost first (z-order)."""
    for w in windows(visible=True):
        if w.rect[0] <= x < w.rect[2] and w.rect[1] <= y < w.rect[3]:
            return w
    return None


# --- message boxes and menus -------------------------------------------------------------------------------

class MessageBox:
    """A message box (dialog class #32770): title, text and buttons; closed with real keys."""

    def __init__(self, window):
        self.window = window
        self.title = window.title
        children = window.children()
        statics = [c for c in children if c.cls.lower() == "static" and c.title]
        self.text = max(statics, key=lambda c: len(c.title)).title if statics else ""
        self.buttons = [c for c in children if c.cls.lower() == "button"]
        self.button_texts = [b.title.replace("&", "") for b in self.buttons]

    def __repr__(self):
        return f"<MessageBox {self.title!r}: {self.text!r} {self.button_texts}>"

    def close(self, key="Escape", timeout=10):
        """Closes the box with a real key (Escape, or Return for the default button) and waits until it is gone."""
        send_keys(self.window, key)
        self.window.wait_gone(timeout)

    def press(self, text, timeout=10):
        """Clicks the button with this caption (without &) with the real pointer."""
        for button in self.buttons:
            if button.title.replace("&", "") == text:
                self.window.foreground()
                click(*button.centre)
                self.window.wait_gone(timeout)
                return
        raise WineError(f"no button {text!r} in {self}")


def message_boxes(pid=None, title=None):
    return [MessageBox(w) for w in windows(pid=pid, cls=DIALOG_CLASS, visible=True, title=title)]


def find_message_box(pid=None, title=None, timeout=10):
    """Waits for a visible message box (of the process, with the title when given)."""
    return wait_until(lambda: (message_boxes(pid=pid, title=title) or [None])[0], timeout,
                      f"a message box (pid {pid}, title {title!r})")


class Menu:
    """An open pop-up menu (class #32768). Wine does not let another process read its items, so they
    are chosen by keys or clicked by position."""

    def __init__(self, window):
        self.window = window

    @property
    def rect(self):
        return self.window.rect

    def keys(self, *keys):
        """Keys for the menu. A hidden tray window owns it, so X focus follows the pointer: the pointer goes
        onto the menu's frame (no item under it) and the desktop X window gets the focus first."""
        left, top = self.window.rect[0], self.window.rect[1]
        xdotool("windowfocus", desktop_xid(), "mousemove", left + 1, top + 1)
        wait_until(lambda: pointer() == (left + 1, top + 1), 5, "the pointer on the menu")
        xdotool("key", "--delay", 30, *keys)

    def choose(self, index, timeout=10):
        """Chooses the item at this position (0 = first; separators do not count) by Down keys and Enter,
        and waits until the menu has closed."""
        self.keys(*(["Down"] * (index + 1)), "Return")
        self.window.wait_gone(timeout)

    def close(self, timeout=10):
        self.keys("Escape")
        self.window.wait_gone(timeout)

    def click_at(self, dy, dx=20, timeout=10):
        """Clicks the point dy pixels below the menu's top (dx right of its left) with the real pointer."""
        click(self.window.rect[0] + dx, self.window.rect[1] + dy)
        self.window.wait_gone(timeout)

    def screenshot(self):
        left, top, right, bottom = self.window.rect
        return screenshot().crop(left, top, right - left, bottom - top)


def menus(pid=None):
    return [Menu(w) for w in windows(pid=pid, cls=MENU_CLASS, visible=True)]


def find_menu(pid=None, timeout=10):
    return wait_until(lambda: (menus(pid) or [None])[0], timeout, f"an open pop-up menu (pid {pid})")


# --- real input --------------------------------------------------------------------------------------------

def desktop_xid():
    """The X window of Wine's shell desktop."""
    global _desktop_xid
    if _desktop_xid is None:
        ids = xdotool("search", "--name", "Wine desktop").split()
        if not ids:
            raise WineError("no X window named '... Wine desktop'")
        _desktop_xid = ids[0]
    return _desktop_xid


def pointer():
    """The pointer position as Windows sees it."""
    f = probe("cursor")[0]
    return int(f[1]), int(f[2])


def move(x, y):
    xdotool("mousemove", x, y)
    wait_until(lambda: pointer() == (x, y), 5, f"the pointer at {x},{y}")


def click(x, y, button=1, repeat=1):
    """Moves the real pointer to x,y and clicks (button 1 left, 3 right)."""
    move(x, y)
    xdotool("click", "--repeat", repeat, button)


def right_click(x, y):
    click(x, y, button=3)


def drag(x1, y1, x2, y2, button=1, steps=8):
    """Presses at x1,y1, moves in steps to x2,y2 and releases there, with real pointer events."""
    move(x1, y1)
    chain = ["mousedown", button]
    for i in range(1, steps + 1):
        chain += ["mousemove", round(x1 + (x2 - x1) * i / steps), round(y1 + (y2 - y1) * i / steps), "sleep", "0.02"]
    xdotool(*chain)
    wait_until(lambda: pointer() == (x2, y2), 5, f"the pointer at {x2},{y2}")
    xdotool("mouseup", button)


def send_keys(window, *keys):
    """Real keys (xdotool names: a, Escape, Return, ctrl+c, F1...) to a visible window: it is brought to
    the foreground first, which gives it Wine's X keyboard focus."""
    if isinstance(window, Menu):
        window.keys(*keys)
        return
    _focus(window)
    xdotool("key", "--delay", 30, *keys)


def type_text(window, text):
    _focus(window)
    xdotool("type", "--delay", 30, text)


def _focus(window):
    """Foreground in Windows, then (Wine hands X focus over on its own time) the X focus on a window of
    the same size; when none comes within 3 s the keys go anyway."""
    window.foreground()
    now = window.refresh() or window

    def x_focus_matches():
        geometry = dict(line.split("=", 1) for line in xdotool("getwindowfocus", "getwindowgeometry", "--shell")
                        .split() if "=" in line)
        return (int(geometry.get("WIDTH", -1)), int(geometry.get("HEIGHT", -1))) == (now.width, now.height)

    try:
        wait_until(x_focus_matches, 3, "X keyboard focus on the window")
    except TimeoutError:
        pass


# --- tray --------------------------------------------------------------------------------------------------

def taskbar():
    found = windows(cls="Shell_TrayWnd")
    if not found:
        raise WineError("no shell desktop taskbar (Shell_TrayWnd)")
    return found[0]


def raise_taskbar():
    """Wine's taskbar is not always on top; a click on the tray needs it topmost first."""
    probe("raisetaskbar")


def lower_taskbar():
    """The taskbar below every window, where Windows keeps it under a full-screen foreground window."""
    probe("raisetaskbar", 0)


def _slot_size():
    f = probe("metrics")[0]
    return int(f[5]) + 4


def tray_slots(max_slots=24):
    """Occupied tray slots from the right end: a list of (left, top, right, bottom) rectangles, the oldest
    icon first (the newest icon stands leftmost). Read from the screen as Wine draws it."""
    bar = taskbar()
    left, top, right, bottom = bar.rect
    slot = _slot_size()
    width = min(slot * max_slots, right - left)
    image = grab(right - width, top, width, bottom - top)
    occupied = []
    for i in range(max_slots):
        x0 = width - slot * (i + 1)
        if x0 < 0:
            break
        background = image.pixel(x0, image.height // 2)
        inner = [image.pixel(x, y) for y in range(2, image.height - 2) for x in range(x0 + 2, x0 + slot - 2)]
        if sum(1 for p in inner if p != background) < 8:
            break
        occupied.append((right - slot * (i + 1), top, right - slot * i, bottom))
    return occupied


def tray_count():
    return len(tray_slots())


class TrayIcon:
    """A tray icon by its slot (0 = rightmost, the oldest). Clicks are real pointer events."""

    def __init__(self, index):
        self.index = index

    def point(self):
        left, top, right, bottom = taskbar().rect
        slot = _slot_size()
        return right - slot * self.index - slot // 2, (top + bottom) // 2

    def present(self):
        return tray_count() > self.index

    def click(self, button=1, repeat=1):
        raise_taskbar()
        click(*self.point(), button=button, repeat=repeat)

    def left_click(self):
        self.click(1)

    def right_click(self):
        self.click(3)

    def double_click(self):
        self.click(1, repeat=2)

    def image(self):
        x, y = self.point()
        return grab(x - 8, y - 8, 16, 16)

    def tip(self):
        """The icon's tip as the shell shows it when the pointer rests on the icon (the taskbar raised first)."""
        def shown_tips():
            return [w for w in windows(cls="tooltips_class32", visible=True) if w.text()]
        move(640, 300)
        wait_until(lambda: not shown_tips(), 10, "no tip shown")
        raise_taskbar()
        x, y = self.point()
        move(x, y)
        move(x + 1, y)
        return wait_until(shown_tips, 10, "the tray icon's tip")[0].text()

# --- per-test clean-up -------------------------------------------------------------------------------------

_baseline_tray = None


def begin_test():
    """Notes the processes and tray icons there are before a test, so its clean-up ends exactly what the
    test left."""
    global _baseline_pids, _baseline_tray
    _started.clear()
    try:
        _baseline_pids = set(processes())
        _baseline_tray = tray_count()
    except (WineError, TimeoutError):
        _baseline_pids = _baseline_tray = None


def end_test():
    """Ends every program and probe the test started, and every process that appeared during it (such as
    the tools that Wakely started or winhlp32), by process id. Icons of ended processes leave the tray."""
    for item in reversed(_started):
        try:
            item.kill()
        except (WineError, TimeoutError, OSError):
            pass
    _started.clear()
    if _baseline_pids is not None:
        try:
            leftovers = [pid for pid, exe in processes().items()
                         if pid not in _baseline_pids and exe.lower() not in SYSTEM_EXES]
            for pid in leftovers:
                kill_pid(pid)
            wait_until(lambda: not any(alive(pid) for pid in leftovers), 10, f"processes {leftovers} to end")
        except (WineError, TimeoutError):
            pass
    if _baseline_tray is not None:
        try:  # the next test counts tray icons from here: the icons of ended programs must have gone
            wait_until(lambda: tray_count() <= _baseline_tray, 5, "the tray to hold its icons of before the test")
        except (WineError, TimeoutError):
            pass


class RigTestCase(unittest.TestCase):
    """Base class of the end-to-end tests: settings cleared before and after each test, and everything
    the test started ended by process id afterwards (also when it failed)."""

    def setUp(self):
        session()
        begin_test()
        clear_settings()
        self.addCleanup(clear_settings)
        self.addCleanup(end_test)
