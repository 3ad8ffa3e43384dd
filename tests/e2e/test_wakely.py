"""Wakely as a user meets it: the silent start of the chosen tools, and the setup dialog that chooses them.

The launch tests run a copy of Wakely in a folder of their own beside copies of the stand-in tool
(tests/e2e/win/standin) under the tools' names; each stand-in writes "<its path>.log" saying how it was
started. Nothing fake ever goes into dist/.
"""

import shutil

import rig
import winsession

TOOLS = ("Scrivelle", "Glimmet", "Tonalo", "Framlet")
BM_GETCHECK = 0xF0
WS_DISABLED, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME = 0x08000000, 0x00C00000, 0x00080000, 0x00040000
WS_MINIMIZEBOX, WS_MAXIMIZEBOX = 0x00020000, 0x00010000
CLEARED, CHECKED = 0, 1
LABEL_YELLOW = (255, 255, 192)  # &H00C0FFFF
TWIPS = 15  # per pixel on the rig's 96 dpi screen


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


def whole_half_even(value):
    return round(value)  # Python rounds halves to even, as the window layer does


def centred_left(screen_px, window_px):
    """Where the centring of the setup dialog puts an edge, from its whole twips, in pixels."""
    return whole_half_even((screen_px * TWIPS // 2 - window_px * TWIPS // 2) / TWIPS)


class SetupDialog(rig.RigTestCase):

    def open(self, *values):
        seed(*values)
        program = rig.start("Wakely", "setup")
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
                program, dialog, boxes, buttons = self.open("1", "0", None, "1.0")
                dialog.keys(key)
                rig.wait_until(self.help_windows, 15, f"the help window from {key}")
                self.assertTrue(program.running())
                self.assertTrue(dialog.refresh().visible)
                self.assertEqual(stored(), ("1", "0", None, "1.0"))
                buttons[button].post(rig.BM_CLICK)
                self.assertEqual(program.wait_exit(), 0)
                rig.wait_until(lambda: not self.help_windows(), 10, "help to close with the dialog")
                self.assertEqual(stored(), written)


class LaunchMode(rig.RigTestCase):

    def test_no_tool_chosen_ends_at_once_without_a_window(self):
        for values in ((None, None, None, None), ("0", "0", "", "junk")):
            with self.subTest(values=values):
                rig.clear_settings()
                seed(*values)
                program = rig.start("Wakely")
                seen = []
                while program.running():
                    seen += program.windows(visible=True)
                self.assertEqual(program.exit_code, 0)
                self.assertEqual(seen, [])
                self.assertEqual(stored(), values)

    def test_starts_the_chosen_tools_in_order_from_its_folder_and_skips_a_missing_one(self):
        folder_win = "C:\\Wakely test\\Orv Tools"
        folder = rig.c_path(folder_win)
        folder.mkdir(parents=True, exist_ok=True)
        self.addCleanup(shutil.rmtree, rig.c_path("C:\\Wakely test"), True)
        shutil.copy(rig.DIST / "Wakely.exe", folder / "Wakely.exe")
        for tool in ("Scrivelle", "Glimmet", "Framlet"):  # no Tonalo.exe
            shutil.copy(standin_exe(), folder / f"{tool}.exe")
        # Glimmet not chosen, Tonalo chosen but missing, Framlet's "2" is not 0.
        seed("1", "0", "1", "2")

        program = rig.start_path(folder / "Wakely.exe", cwd="C:\\")
        self.assertEqual(program.wait_exit(10), 0)
        logs = {tool: folder / f"{tool}.exe.log" for tool in ("Scrivelle", "Framlet")}
        rig.wait_until(lambda: all(log.exists() and log.read_bytes().endswith(b"\r\n") for log in logs.values()), 10,
                       "the stand-ins' logs")

        started = {}
        for tool, log in logs.items():
            lines = log.read_text().splitlines()
            self.assertEqual(len(lines), 1, lines)
            started[tool] = dict(field.split("=", 1) for field in lines[0].split("\t"))
        for tool, record in started.items():
            self.assertEqual(record["file"], f"{folder_win}\\{tool}.exe")
            self.assertEqual(record["cmdline"], f'"{folder_win}\\{tool}.exe" /NoMsg')
            self.assertEqual(record["show"], "2")  # SW_SHOWMINIMIZED
        self.assertLess(int(started["Scrivelle"]["created"]), int(started["Framlet"]["created"]))
        self.assertFalse((folder / "Glimmet.exe.log").exists())
        self.assertEqual(stored(), ("1", "0", "1", "2"))  # launch mode writes nothing
