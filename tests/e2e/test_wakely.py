"""Wakely as a user meets it: the silent start of the chosen tools, and the setup dialog that chooses them.

Each test runs a copy of Wakely in a folder of its own beside copies of the stand-in tool
(tests/e2e/win/standin) under the tools' names, so that what lies beside Wakely is the test's choice;
each stand-in writes "<its path>.log" saying how it was started. Nothing fake ever goes into dist/.
Windows are watched by the probe's watch command, which starts Wakely suspended, hooks the creation of
its windows and looks at them every millisecond until Wakely ends. That a run shows no window at all is
judged from Wakely's own calls in Wine's relay log instead, which a short life cannot slip past.
"""

import itertools
import shutil

import rig
import winsession

TOOLS = ("Scrivelle", "Glimmet", "Tonalo", "Framlet")
BM_GETCHECK = 0xF0
WS_DISABLED, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x08000000, 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_MINIMIZE = 0x00020000, 0x00010000, 0x20000000
SW_SHOWMINIMIZED = 2
CLEARED, CHECKED = 0, 1
LABEL_YELLOW = (255, 255, 192)  # &H00C0FFFF
TWIPS = 15  # per pixel on the rig's 96 dpi screen
SPLASH_SIZE = (332, 200)
SPLASH_TEXT = (110, 100)  # where the first line starts: 1650, 1500 twips
SPLASH_BOX = (95, 89, 316, 187)  # the sunken box the lines stand in
_folders = itertools.count()

WS_VISIBLE, WS_CHILD, SW_HIDE, SWP_SHOWWINDOW = 0x10000000, 0x40000000, 0, 0x40
# The calls through which a program shows a window of its own.
SHOWING_CALLS = ("user32.CreateWindowExA", "user32.CreateWindowExW", "user32.ShowWindow", "user32.ShowWindowAsync",
                 "user32.SetWindowPos", "user32.MessageBoxA", "user32.MessageBoxW", "user32.MessageBoxExA",
                 "user32.MessageBoxIndirectA", "user32.DialogBoxParamA", "user32.DialogBoxIndirectParamA")


def shows(call):
    """Whether one of those calls shows a window: a visible top-level window made, a show other than a
    hide, a move with SWP_SHOWWINDOW, or a message box or modal dialog."""
    name = call.function.split(".")[1]
    if name.startswith("CreateWindowEx"):
        return bool(call.args[3] & WS_VISIBLE) and not call.args[3] & WS_CHILD
    if name.startswith("ShowWindow"):
        return call.args[1] != SW_HIDE
    if name == "SetWindowPos":
        return bool(call.args[6] & SWP_SHOWWINDOW)
    return True


def seed(*values):
    """The key Wakely of the four tools in table order; None leaves it missing."""
    for tool, value in zip(TOOLS, values):
        if value is not None:
            rig.reg_write(tool, "Wakely", value)


def stored():
    return tuple(rig.reg_read(tool, "Wakely") for tool in TOOLS)


def standin_exe():
    found = sorted(rig.WIN_BUILD.rglob("Standin.exe"))
    if not found:
        raise FileNotFoundError(f"Standin.exe not found in {rig.WIN_BUILD}: build the Windows tree")
    return found[0]


def wakely_folder(test, beside=(), name="Orv Tools", with_help=False):
    """A folder (with blanks in its name) holding a copy of Wakely, stand-ins for the tools named and, when
    asked, the help file; returns (its Linux path, its Windows path)."""
    folder_win = f"C:\\Wakely test {next(_folders)}\\{name}"
    folder = rig.c_path(folder_win)
    folder.mkdir(parents=True)
    test.addCleanup(shutil.rmtree, folder.parent, True)
    shutil.copy(rig.DIST / "Wakely.exe", folder / "Wakely.exe")
    for tool in beside:
        shutil.copy(standin_exe(), folder / f"{tool}.exe")
    if with_help:
        shutil.copy(rig.DIST / "ORVKIT.HLP", folder / "ORVKIT.HLP")
    return folder, folder_win


def started_tools(folder):
    """The stand-ins that have written their log, each as its one record {file, cmdline, show, created}."""
    records = {}
    for tool in TOOLS:
        log = folder / f"{tool}.exe.log"
        if log.exists():
            lines = log.read_text().splitlines()
            records[tool] = [dict(field.split("=", 1) for field in line.split("\t")) for line in lines]
    return records


def whole_half_even(value):
    return round(value)  # Python rounds halves to even, as the window layer does


def centred_left(screen_px, window_px):
    """Where the centring puts an edge, from its whole twips, in pixels."""
    return whole_half_even((screen_px * TWIPS // 2 - window_px * TWIPS // 2) / TWIPS)


class Watch:
    """A run of a program under the probe's watch: its windows as created and seen shown, its exit code
    and (with grab) the last picture of one window class as the screen showed it."""

    def __init__(self, cmdline, show=None, grab=None, timeout=30):
        args = ["watch"]
        if show is not None:
            args += ["-show", show]
        if grab:
            args += ["-grab", grab]
        probe = rig.ProbeProcess([*args, cmdline], "watch", wait_ready=False)
        first = probe.wait_line(lambda line: line[0] in ("PID", "ERR"), timeout, "the watched program to start")
        if first[0] == "ERR":
            raise rig.WineError(f"watch {cmdline}: {first}")
        end = probe.wait_line(lambda line: line[0] == "EXIT", timeout, "the watched program to end")
        self.exit_code = int(end[1])
        lines = probe.lines
        self.events = [(line[1], int(line[2], 0), line[3] == "1", tuple(map(int, line[4:8])),
                        line[8] if len(line) > 8 else "")
                       for line in lines if line[0] == "E"]
        self.picture = None
        for i, line in enumerate(lines):
            if line[0] == "G":
                width, height = int(line[1]), int(line[2])
                rows = b"".join(bytes.fromhex(row[0]) for row in lines[i + 1:i + 1 + height])
                self.picture = rig.Image(width, height, rows)

    def shown(self):
        """(class, rect) of each window seen visible, or reported shown."""
        return [(cls, rect) for kind, _, visible, rect, cls in self.events
                if kind == "seenvisible" or (kind == "show" and visible)]


class SetupDialog(rig.RigTestCase):

    def open(self, *values, beside=(), show=None, with_help=False):
        """Setup from a folder of its own, with stand-ins for the tools named beside Wakely."""
        seed(*values)
        self.folder, self.folder_win = wakely_folder(self, beside, with_help=with_help)
        program = rig.start_path(self.folder / "Wakely.exe", "setup", show=show)
        dialog = program.window(title="Wakely Setup", visible=True)
        children = dialog.children()
        boxes = {}
        for tool in TOOLS:
            box = [c for c in children if c.cls.lower() == "button" and c.title.startswith("Wakely " + tool)]
            self.assertEqual(len(box), 1, f"one box for {tool}: {[c.title for c in children]}")
            boxes[tool] = box[0]
        buttons = {c.title: c for c in children if c.title in ("OK", "Cancel", "Help")}
        self.assertEqual(set(buttons), {"OK", "Cancel", "Help"})
        return program, dialog, boxes, buttons

    def state(self, box):
        now = box.refresh()
        return now.title, not (now.style & WS_DISABLED), box.send(BM_GETCHECK)

    def test_shows_the_stored_states_and_ok_writes_the_enabled_boxes(self):
        program, dialog, boxes, buttons = self.open("1", "0", None, "1")
        self.assertEqual(self.state(boxes["Scrivelle"]), ("Wakely Scrivelle", True, CHECKED))
        self.assertEqual(self.state(boxes["Glimmet"]), ("Wakely Glimmet", True, CLEARED))
        self.assertEqual(self.state(boxes["Tonalo"]), ("Wakely Tonalo (not installed)", False, CLEARED))
        self.assertEqual(self.state(boxes["Framlet"]), ("Wakely Framlet", True, CHECKED))

        # Caption only: no system menu, no sizing border, no minimise or maximise box; centred.
        self.assertEqual(dialog.style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX),
                         WS_CAPTION)
        self.assertEqual(dialog.left, centred_left(winsession.SCREEN[0], dialog.width))
        self.assertEqual(dialog.top, centred_left(winsession.SCREEN[1], dialog.height))
        # The controls at their twips positions and sizes (the boxes' inside the frame at 1260, 1425).
        client_left = boxes["Scrivelle"].left - 1920 // TWIPS
        client_top = boxes["Scrivelle"].top - 1785 // TWIPS
        expected = {"Help": (4980, 3900, 1035, 330), "Cancel": (3765, 3900, 1035, 330), "OK": (2625, 3900, 1035, 330)}
        for index, tool in enumerate(TOOLS):
            expected[tool] = (1260 + 660, 1425 + 360 + 360 * index, 3960, 360)
        controls = {**buttons, **boxes}
        for name, (left, top, width, height) in expected.items():
            control = controls[name]
            self.assertEqual((control.left - client_left, control.top - client_top, control.width, control.height),
                             (left // TWIPS, top // TWIPS, width // TWIPS, height // TWIPS), name)
        # The label's light yellow, just above its bottom edge (1185 twips), below its three lines of text.
        self.assertEqual(rig.pixel(client_left + 200, client_top + 1140 // TWIPS), LABEL_YELLOW)

        # The splash window is created too, hidden: borderless, 332 x 200, centred, not topmost.
        splash = [w for w in program.windows() if w.cls == "OrvWakelySplash"]
        self.assertEqual(len(splash), 1, program.windows())
        self.assertEqual((splash[0].visible, splash[0].topmost, splash[0].style & WS_CAPTION), (False, False, 0))
        self.assertEqual(splash[0].rect, (474, 300, 474 + 332, 300 + 200))

        rig.click(*boxes["Scrivelle"].centre)
        rig.wait_until(lambda: boxes["Scrivelle"].send(BM_GETCHECK) == CLEARED, 5, "Scrivelle's box cleared")
        rig.click(*buttons["OK"].centre)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(stored(), ("0", "0", None, "1"))

    def test_cancel_esc_and_the_system_close_write_nothing(self):
        ways = {
            "Cancel": lambda dialog, buttons: rig.click(*buttons["Cancel"].centre),
            "Esc": lambda dialog, buttons: dialog.keys("Escape"),
            "system close": lambda dialog, buttons: dialog.post(rig.WM_CLOSE),
        }
        for name, close in ways.items():
            with self.subTest(name):
                rig.clear_settings()
                program, dialog, boxes, buttons = self.open("1", "0", None, "1")
                rig.click(*boxes["Scrivelle"].centre)
                rig.click(*boxes["Glimmet"].centre)
                rig.wait_until(lambda: boxes["Glimmet"].send(BM_GETCHECK) == CHECKED, 5, "Glimmet's box checked")
                close(dialog, buttons)
                self.assertEqual(program.wait_exit(), 0)
                self.assertEqual(stored(), ("1", "0", None, "1"))

    def test_all_keys_missing_shows_nothing_installed_and_ok_writes_nothing(self):
        program, dialog, boxes, buttons = self.open(None, None, None, None)
        for tool in TOOLS:
            self.assertEqual(self.state(boxes[tool]), (f"Wakely {tool} (not installed)", False, CLEARED))
        rig.click(*buttons["OK"].centre)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(rig.reg_sections(), [])

    def test_keys_walk_the_tab_order_from_help(self):
        # Tab from Help: Cancel, OK, then the boxes from the bottom up; space toggles Framlet; Enter on a
        # box presses OK.
        program, dialog, boxes, buttons = self.open("1", "0", None, "1")
        dialog.keys("Tab", "Tab", "Tab", "space")
        rig.wait_until(lambda: boxes["Framlet"].send(BM_GETCHECK) == CLEARED, 5, "Framlet's box cleared by space")
        dialog.keys("Return")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(stored(), ("1", "0", None, "0"))

    def help_windows(self):
        return [w for pid in rig.process_ids("winhlp32.exe") for w in rig.windows(pid=pid, visible=True)]

    def test_f1_and_enter_at_open_open_help_and_closing_the_dialog_closes_it(self):
        # Enter at open presses Help, which has the focus; F1 opens the same help. Help leaves the dialog
        # open and writes nothing; the dialog's unload closes help. The help window covers the dialog and
        # keeps Wine's X keyboard focus even when the dialog is brought to the foreground, so OK and
        # Cancel are pressed with BM_CLICK here (their real clicks and keys are tested above).
        for key, button, written in (("F1", "OK", ("1", "0", None, "1")), ("Return", "Cancel", ("1", "0", None, "1.0"))):
            with self.subTest(key=key):
                rig.clear_settings()
                program, dialog, boxes, buttons = self.open("1", "0", None, "1.0", with_help=True)
                dialog.keys(key)
                rig.wait_until(self.help_windows, 15, f"the help window from {key}")
                self.assertTrue(program.running())
                self.assertTrue(dialog.refresh().visible)
                self.assertEqual(stored(), ("1", "0", None, "1.0"))
                buttons[button].post(rig.BM_CLICK)
                self.assertEqual(program.wait_exit(), 0)
                rig.wait_until(lambda: not self.help_windows(), 10, "help to close with the dialog")
                self.assertEqual(stored(), written)


    def test_a_copied_folder_offers_the_tools_beside_wakely_and_launch_starts_the_chosen_one(self):
        # No key at all, as after copying dist/: a tool whose program lies beside Wakely is installed and
        # not chosen; the others are not installed. A stored key still wins: Tonalo's "2" stays "not
        # installed" although its program is there.
        program, dialog, boxes, buttons = self.open(None, None, "2", None, beside=("Glimmet", "Tonalo", "Framlet"))
        self.assertEqual(self.state(boxes["Scrivelle"]), ("Wakely Scrivelle (not installed)", False, CLEARED))
        self.assertEqual(self.state(boxes["Glimmet"]), ("Wakely Glimmet", True, CLEARED))
        self.assertEqual(self.state(boxes["Tonalo"]), ("Wakely Tonalo (not installed)", False, CLEARED))
        self.assertEqual(self.state(boxes["Framlet"]), ("Wakely Framlet", True, CLEARED))
        self.assertEqual(stored(), (None, None, "2", None))  # opening writes nothing
        rig.click(*boxes["Glimmet"].centre)
        rig.wait_until(lambda: boxes["Glimmet"].send(BM_GETCHECK) == CHECKED, 5, "Glimmet's box checked")
        rig.click(*buttons["OK"].centre)
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(stored(), (None, "1", "2", "0"))

        # The next log-on run starts Glimmet, and Tonalo for its "2", from the folder; not Framlet.
        run = Watch(f'"{self.folder_win}\\Wakely.exe"')
        self.assertEqual(run.exit_code, 0)
        rig.wait_until(lambda: set(started_tools(self.folder)) == {"Glimmet", "Tonalo"}, 10,
                       "the stand-ins of Glimmet and Tonalo to log their start")
        self.assertEqual(started_tools(self.folder)["Glimmet"][0]["cmdline"],
                         f'"{self.folder_win}\\Glimmet.exe" /NoMsg')

    def test_opens_as_a_normal_window_when_started_minimised(self):
        # Started as a shortcut set to "Minimized" would start it: the dialog still comes up whole.
        program, dialog, boxes, buttons = self.open("1", "0", None, "1", show=SW_SHOWMINIMIZED)
        self.assertFalse(dialog.style & WS_MINIMIZE, hex(dialog.style))
        self.assertEqual(dialog.left, centred_left(winsession.SCREEN[0], dialog.width))
        self.assertEqual(dialog.top, centred_left(winsession.SCREEN[1], dialog.height))
        dialog.keys("Escape")
        self.assertEqual(program.wait_exit(), 0)


class LaunchMode(rig.RigTestCase):

    def test_no_tool_chosen_ends_at_once_without_showing_a_window(self):
        # Judged from the calls Wakely makes, as the relay log records them: the hidden splash lives
        # too short a time for a look from outside to be sure of seeing it.
        cases = {
            "no keys, no tools beside": ((None, None, None, None), ()),
            "keys that read 0": (("0", "0", "", "junk"), TOOLS),
            "no keys, every tool beside": ((None, None, None, None), TOOLS),  # a copied folder
        }
        for name, (values, beside) in cases.items():
            with self.subTest(name):
                rig.clear_settings()
                seed(*values)
                folder, _ = wakely_folder(self, beside)
                run = rig.RelayRun(folder / "Wakely.exe", functions=SHOWING_CALLS)
                self.assertEqual(run.wait_exit(30), 0)
                calls = run.calls()
                splash = [c for c in calls
                          if c.function == "user32.CreateWindowExA" and c.texts[1] == "OrvWakelySplash"]
                self.assertEqual(len(splash), 1, f"the splash is created once, hidden: {calls}")
                self.assertTrue(splash[0].result, "the splash window was made")
                self.assertEqual([c for c in calls if shows(c)], [])
                self.assertEqual([m for m in run.messages() if m.msg == "WM_SHOWWINDOW" and m.wparam], [])
                self.assertEqual(started_tools(folder), {})
                self.assertEqual(stored(), values)

    def test_splash_stands_centred_and_lists_each_start_one_font_height_below_the_last(self):
        folder, folder_win = wakely_folder(self, TOOLS)
        seed("1", "1", "1", "1")
        # Started minimised, as from a shortcut: the splash still shows whole. The picture is the last one
        # the watch grabbed before the splash closed; on a loaded machine it may come before the last
        # line: run again then, and check the lines the best run shows.
        left = centred_left(winsession.SCREEN[0], SPLASH_SIZE[0])
        top = centred_left(winsession.SCREEN[1], SPLASH_SIZE[1])
        line_height = font_height("MS Sans Serif", 9.75)
        best = None
        for _ in range(5):
            run = Watch(f'"{folder_win}\\Wakely.exe"', show=SW_SHOWMINIMIZED, grab="OrvWakelySplash")
            self.assertEqual(run.exit_code, 0)
            if run.shown():  # every sighting of the shown splash has its centred place and size
                self.assertEqual(run.shown(),
                                 [("OrvWakelySplash", (left, top, left + SPLASH_SIZE[0], top + SPLASH_SIZE[1]))])
            if run.picture is None:
                continue
            self.assertEqual((run.picture.width, run.picture.height), SPLASH_SIZE)
            bands = text_bands(run.picture, SPLASH_BOX)
            if best is None or len(bands) > len(best[1]):
                best = (run.picture, bands)
            if len(bands) == 4:
                break
        self.assertIsNotNone(best, "no picture of the splash while it showed")
        picture, bands = best
        self.assertTrue(2 <= len(bands) <= 4, f"text lines at rows {bands}")
        tops = [top for top, _, _ in bands]
        self.assertEqual([b - a for a, b in zip(tops, tops[1:])], [line_height] * (len(bands) - 1), tops)
        # Each line begins at the same margin, inside the box, from the first line's start at 110, 100.
        self.assertEqual({first for _, _, first in bands}, {bands[0][2]})
        self.assertTrue(SPLASH_TEXT[0] <= bands[0][2] <= SPLASH_TEXT[0] + 2, bands)
        self.assertTrue(SPLASH_TEXT[1] <= tops[0] < SPLASH_TEXT[1] + line_height, tops)
        # "Starting " is the same ink in every line.
        width = 40
        first = picture.crop(bands[0][2], SPLASH_TEXT[1], width, line_height)
        for k in range(1, len(bands)):
            self.assertEqual(picture.crop(bands[0][2], SPLASH_TEXT[1] + k * line_height, width, line_height).data,
                             first.data, f"line {k + 1}")

    def test_starts_the_chosen_tools_in_order_from_its_folder_and_skips_a_missing_one(self):
        folder, folder_win = wakely_folder(self, ("Scrivelle", "Glimmet", "Framlet"))  # no Tonalo.exe
        # Glimmet not chosen, Tonalo chosen but missing, Framlet's "2" is not 0.
        seed("1", "0", "1", "2")

        program = rig.start_path(folder / "Wakely.exe", cwd="C:\\")
        self.assertEqual(program.wait_exit(10), 0)
        logs = {tool: folder / f"{tool}.exe.log" for tool in ("Scrivelle", "Framlet")}
        rig.wait_until(lambda: all(log.exists() and log.read_bytes().endswith(b"\r\n") for log in logs.values()), 10,
                       "the stand-ins' logs")

        started = started_tools(folder)
        self.assertEqual(set(started), {"Scrivelle", "Framlet"})
        for tool, records in started.items():
            self.assertEqual(len(records), 1, records)
            record = records[0]
            self.assertEqual(record["file"], f"{folder_win}\\{tool}.exe")
            self.assertEqual(record["cmdline"], f'"{folder_win}\\{tool}.exe" /NoMsg')
            self.assertEqual(record["show"], "2")  # SW_SHOWMINIMIZED
        self.assertLess(int(started["Scrivelle"][0]["created"]), int(started["Framlet"][0]["created"]))
        self.assertEqual(stored(), ("1", "0", "1", "2"))  # launch mode writes nothing


def font_height(face, points):
    """The pixel height of a line of the face at this size on the rig's screen (its tmHeight)."""
    answer = rig.probe("font", face, -whole_half_even(points * 96 / 72))[0]
    return int(answer[3])


def text_bands(picture, box):
    """The text lines inside the box (left, top, right, bottom, its sunken edge left out) as (top, bottom,
    first column) of each run of rows holding dark ink."""
    left, top, right, bottom = box
    def dark(x, y):
        return max(picture.pixel(x, y)) < 0x60
    rows = [y for y in range(top + 3, bottom - 2) if any(dark(x, y) for x in range(left + 3, right - 2))]
    bands = []
    for y in rows:
        if bands and y == bands[-1][1] + 1:
            bands[-1][1] = y
        else:
            bands.append([y, y])
    return [(first_row, last_row, min(x for x in range(left + 3, right - 2) for y in range(first_row, last_row + 1)
                                       if dark(x, y)))
            for first_row, last_row in bands]
