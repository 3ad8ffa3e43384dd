"""The suite's help file dist/ORVKIT.HLP in Wine's own help viewer (winhlp32), as the programs open it.

Each topic number a program asks for shows that topic, the file name Tonalo uses finds the same file, a
jump of the contents topic leads to its topic, and HELP_QUIT ends the viewer; no box titled "ERROR" comes
up on the way. The viewer is a black box here: the text it shows is read from its RichEdit control with
WM_GETTEXT, and its links are found by their colour on a screenshot.
"""

import re

import rig
import winsession

# The title line each topic starts with, by the name of the constant the programs ask with.
TITLES = {
    "kHelpTopicScrivelle": "Scrivelle, the drawing board",
    "kHelpTopicGlimmet": "Glimmet, the magnifier",
    "kHelpTopicTonalo": "Tonalo, the sound player",
    "kHelpTopicFramlet": "Framlet, the screen freeze",
    "kHelpTopicScrivelleIntro": "Welcome to Scrivelle",
    "kHelpTopicWakelySetup": "Wakely Setup",
    "kHelpTopicDefault": "Orvanta Help",
}


def topic_numbers():
    """The topic constants of the programs' help access, as the code defines them."""
    header = (winsession.REPO / "frame" / "core" / "HelpAccess.h").read_text()
    return {name: int(value, 0) for name, value in re.findall(r"\b(kHelpTopic\w+) = (\w+)", header)}


TOPIC = topic_numbers()
assert set(TITLES) == set(TOPIC), f"help topics of the code: {sorted(TOPIC)}"
# Number -> the title line its topic starts with.
TOPICS = {TOPIC[name]: title for name, title in TITLES.items()}
LINK_GREEN = (0, 128, 0)  # the viewer's colour of jump text
VIEWER = "winhlp32.exe"


def help_path():
    return rig.DIST / "ORVKIT.HLP"


class ViewerChecks:
    """What the tests read of the viewer."""

    def call(self, file, command, data):
        """WinHelpA from a probe of its own; waits until it has returned."""
        call = rig.winhelp(0, file, command, data)
        call.wait_line(lambda line: line[0] == "OK", timeout=30, what="WinHelpA to return")
        return call

    def viewer_windows(self, **filters):
        return [w for pid in rig.process_ids(VIEWER) for w in rig.windows(pid=pid, visible=True, **filters)]

    def text_control(self, window):
        controls = [c for c in window.children() if c.cls.lower().startswith("richedit")]
        return controls[0] if controls else None

    def shown_text(self, window):
        control = self.text_control(window)
        return control.text() if control else ""

    def wait_topic(self, title, timeout=15, **filters):
        """The viewer window (of the filters) whose text begins with the title line; returns it."""
        def shown():
            for window in self.viewer_windows(**filters):
                if self.shown_text(window).startswith(title + "\r"):
                    return window
            return None
        return rig.wait_until(shown, timeout, f"the viewer to show the topic {title!r}")

    def assert_no_error_box(self):
        self.assertEqual(rig.message_boxes(title="ERROR"), [])


class HelpViewer(ViewerChecks, rig.RigTestCase):

    def setUp(self):
        super().setUp()
        if not help_path().exists():
            self.skipTest(f"{help_path()} is missing: build and install the Windows tree")
        self.file = rig.win_path(help_path())

    def test_each_topic_number_shows_its_topic(self):
        for number, title in TOPICS.items():
            with self.subTest(number=number):
                self.call(self.file, rig.HELP_CONTEXT, number)
                self.wait_topic(title)
                self.assert_no_error_box()

    def test_the_name_tonalo_asks_for_finds_the_same_file(self):
        # Tonalo spells the file "Orvkit.HLP"; Wine looks names up without regard to case, as Windows does.
        tonalo_spelling = self.file[: -len("ORVKIT.HLP")] + "Orvkit.HLP"
        self.call(tonalo_spelling, rig.HELP_CONTEXT, TOPIC["kHelpTopicTonalo"])
        self.wait_topic(TITLES["kHelpTopicTonalo"])
        self.assert_no_error_box()

    def test_a_jump_of_the_contents_leads_to_its_topic(self):
        self.call(self.file, rig.HELP_CONTEXT, TOPIC["kHelpTopicDefault"])
        window = self.wait_topic(TITLES["kHelpTopicDefault"])
        control = self.text_control(window)
        left, top, right, bottom = control.rect
        shot = rig.screenshot()
        # The first link of the contents, top to bottom, is Scrivelle's.
        link = next(((x, y) for y in range(top, min(bottom, shot.height)) for x in range(left, min(right, shot.width))
                     if shot.pixel(x, y) == LINK_GREEN), None)
        self.assertIsNotNone(link, "a link in the viewer's colour of links")
        rig.click(*link)
        self.wait_topic(TITLES["kHelpTopicScrivelle"])
        self.assert_no_error_box()

    def test_help_quit_ends_the_viewer(self):
        self.call(self.file, rig.HELP_CONTEXT, TOPIC["kHelpTopicGlimmet"])
        self.wait_topic(TITLES["kHelpTopicGlimmet"])
        pids = rig.process_ids(VIEWER)
        self.call(self.file, rig.HELP_QUIT, 0)
        rig.wait_until(lambda: not any(rig.alive(pid) for pid in pids), 15, "the viewer to end")
        self.assert_no_error_box()

    def test_the_welcome_topic_opens_in_the_secondary_window_type(self):
        # Scrivelle's first start: HelpContextWnd02, the file name followed by ">HlpWnd02". Wine 8's viewer
        # does not split a window type off the file name (it looks for a file "ORVKIT.HLP>HlpWnd02" and asks
        # in a box titled ERROR); then the test says so and skips instead of failing on the file.
        call = rig.winhelp(0, self.file + ">HlpWnd02", rig.HELP_CONTEXT, TOPIC["kHelpTopicScrivelleIntro"])
        result = rig.wait_until(self._welcome_or_box, 30, "the welcome window or a box")
        if isinstance(result, rig.MessageBox):
            text = result.text
            result.close("Escape")
            call.wait_line(lambda line: line[0] == "OK", timeout=30, what="WinHelpA to return")
            if ">HLPWND02" in text.upper():
                self.skipTest(f"Wine's viewer takes no window type after the file name: {text!r}")
            self.fail(f"box {text!r}")
        self.assertEqual(result.title, "Welcome to Scrivelle")  # the window type's caption
        self.assert_no_error_box()

    def _welcome_or_box(self):
        boxes = rig.message_boxes(title="ERROR")
        if boxes:
            return boxes[0]
        for window in self.viewer_windows(title="Welcome to Scrivelle"):
            if self.shown_text(window).startswith(TITLES["kHelpTopicScrivelleIntro"] + "\r"):
                return window
        return None


class ProgramsOpenTheirTopics(ViewerChecks, rig.RigTestCase):
    """The programs of dist/ and the file agree: each program's Help shows its own topic, from the file
    beside it. A program not yet in dist/ is skipped."""

    def setUp(self):
        super().setUp()
        if not (rig.DIST / "ORVKIT.HLP").exists():
            self.skipTest("dist/ORVKIT.HLP is missing: build and install the Windows tree")

    def require(self, name):
        if not (rig.DIST / f"{name}.exe").exists():
            self.skipTest(f"{name}.exe is not in dist/ yet")

    def start(self, name, *args):
        self.require(name)
        return rig.start(name, *args)

    def tray_help(self, name, position, topic):
        """Help is the item at this position of the tray menu (separators not counted)."""
        program = self.start(name)
        program.tray_icon().right_click()
        program.menu().choose(position)
        self.wait_topic(TITLES[topic])
        self.assert_no_error_box()
        self.assertTrue(program.running())

    def test_glimmet(self):
        self.tray_help("Glimmet", 1, "kHelpTopicGlimmet")  # Watch, Help

    def test_framlet(self):
        self.tray_help("Framlet", 1, "kHelpTopicFramlet")  # Take Framlet, Help

    def test_scrivelle(self):
        # No first-start welcome (it asks for HlpWnd02, see above) and no auto-hide advice box.
        rig.reg_write("Scrivelle", "Give_Intro", "0")
        rig.reg_write("General", "AutoHide_Warn", "2")
        self.tray_help("Scrivelle", 4, "kHelpTopicScrivelle")  # Start Drawing, Line Width, Line Color, Secondary Tool, Help

    def test_tonalo(self):
        self.require("Tonalo")
        if not rig.c_path("C:\\windows\\SILENCE.WAV").exists():
            self.skipTest("Tonalo needs C:\\windows\\SILENCE.WAV, which this prefix lacks")
        self.tray_help("Tonalo", 3, "kHelpTopicTonalo")  # Play Sound, Choose Sound, Loop, Help

    def test_wakely_setup(self):
        program = self.start("Wakely", "setup")
        dialog = program.window(title="Wakely Setup", visible=True)
        help_button = [c for c in dialog.children() if c.title == "Help"]
        self.assertEqual(len(help_button), 1)
        help_button[0].post(rig.BM_CLICK)
        self.wait_topic(TITLES["kHelpTopicWakelySetup"])
        self.assert_no_error_box()
        self.assertTrue(program.running())


if __name__ == "__main__":
    import unittest
    unittest.main()
