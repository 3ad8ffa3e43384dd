"""The About box of the tray tools: opened from the tray menu, centred, topmost, closed by OK, Enter and Esc;
the tool keeps serving its tray icon and menu while the box waits, and its Close ends it, box and all."""

import unittest

import rig

TWIPS_PER_PIXEL = 15  # the rig's desktop runs at 96 dpi
GREY = (0xC0, 0xC0, 0xC0)
BLACK = (0, 0, 0)
WS_CAPTION, WS_SYSMENU, WS_EX_TOOLWINDOW, BS_DEFPUSHBUTTON = 0xC00000, 0x80000, 0x80, 0x1


def px(twips):
    return round(twips / TWIPS_PER_PIXEL)  # halves to even, as the window layer converts


def start_tool(name):
    """The shipped program from dist/ when it is there, else the one in the Windows build tree."""
    if (rig.DIST / f"{name}.exe").exists():
        return rig.start(name)
    try:
        return rig.start_test_program(name)
    except FileNotFoundError:
        raise unittest.SkipTest(f"{name}.exe is not built")


class AboutBoxCases:
    """The cases, run once per tray program (the subclasses below)."""

    tool = None

    def setUp(self):
        super().setUp()
        self.prepare()
        self.program = start_tool(self.tool)
        self.icon = self.program.tray_icon()
        self.caption = f"About {self.tool}"

    def open_about(self):
        """Right click on the tray icon, then "About", the last item but one in every tray menu."""
        self.icon.right_click()
        menu = self.program.menu()
        menu.keys("Up", "Up", "Return")
        menu.window.wait_gone()
        return self.program.window(title=self.caption, visible=True)

    def prepare(self):
        """What a test class sets up before the program starts."""

    def main_action_done(self, before):
        raise NotImplementedError

    def label_texts(self, box):
        """lbProgram, lbVersion, lbCopyright, lbInfo and lbComment, top to bottom."""
        labels = sorted((c for c in box.children() if c.cls == "OrvLabel"), key=lambda c: c.top)
        return [label.text() for label in labels]

    def test_opens_centred_topmost_as_a_fixed_tool_window_with_its_controls(self):
        box = self.open_about()
        self.assertTrue(box.topmost)
        self.assertTrue(box.style & WS_CAPTION == WS_CAPTION and not box.style & WS_SYSMENU, hex(box.style))
        self.assertTrue(box.exstyle & WS_EX_TOOLWINDOW, hex(box.exstyle))
        # Centred in twips from the outer size, the remainder of the halving dropped.
        screen_w, screen_h = 1280 * TWIPS_PER_PIXEL, 800 * TWIPS_PER_PIXEL
        expected = (px((screen_w - box.width * TWIPS_PER_PIXEL) // 2),
                    px((screen_h - box.height * TWIPS_PER_PIXEL) // 2))
        self.assertEqual((box.left, box.top), expected)

        children = box.children()
        buttons = [c for c in children if c.cls.lower() == "button"]
        self.assertEqual([b.title for b in buttons], ["OK"])
        ok = buttons[0]
        self.assertEqual(ok.style & 0xF, BS_DEFPUSHBUTTON)
        self.assertEqual((ok.width, ok.height), (px(1320), px(495)))
        # The side picture (975 twips wide, sunken border) is the anchor of the client area.
        picture = [c for c in children if c.cls == "OrvPictureBox"]
        self.assertEqual(len(picture), 1)
        pic = picture[0]
        self.assertEqual((pic.width, pic.height), (px(975), px(3510)))
        client_x, client_y = pic.left - px(60), pic.top - px(90)
        self.assertEqual((ok.left - client_x, ok.top - client_y), (px(3795), px(3105)))

        self.assertEqual(rig.pixel(client_x + px(4500), client_y + px(2580)), GREY)  # between rule and button
        self.assertEqual(rig.pixel(client_x + px(3000), client_y + px(2505)), BLACK)  # Line1(1)
        self.assertEqual(rig.pixel(client_x + px(3000), client_y + px(1125)), BLACK)  # Line1(0), window text
        # The program's own 32-pixel icon at d = 61 / 2 - 16 = 14 inside the picture's border: its frame
        # and its body differ from the clouds around it.
        d = 14
        icon_area = rig.grab(pic.left + 2 + d, pic.top + 2 + d, 32, 32)
        beside = rig.grab(pic.left + 2 + d, pic.top + 2 + d + 40, 32, 32)
        self.assertNotEqual(icon_area.colours(), beside.colours())
        self.assertIn(BLACK, icon_area.colours())  # the icon's outline; the sky has no black

    def test_texts_come_from_the_version_information_and_the_system(self):
        box = self.open_about()
        program, version, legal, info, comment = self.label_texts(box)
        self.assertEqual(program, self.tool)
        self.assertEqual(version, "Version: " + self.version_text)
        self.assertEqual(legal, self.legal_notice)
        self.assertEqual(comment, "Part of Orvanta 2.1")
        # A 32-bit program that is not large-address-aware has 2 GB less 128 KB of address space.
        self.assertRegex(info, r"\AMicrosoft Windows (NT|95) Version: \d+\.\d\d\. Build: \d{1,5}\r\n"
                               r"Processor: \d+\r\n"
                               r"Total Virtual Memory: 2,097,024\r\n"
                               r"Available Virtual Memory: \d{1,3}(,\d{3})*\Z")

    def test_ok_enter_and_esc_each_close_and_unload_the_box(self):
        for way in ("OK", "Return", "Escape"):
            with self.subTest(way=way):
                box = self.open_about()
                if way == "OK":
                    ok = [c for c in box.children() if c.cls.lower() == "button"][0]
                    box.foreground()
                    rig.click(*ok.centre)
                else:
                    box.keys(way)
                box.wait_gone()  # unloaded, not just hidden: the next opening builds a fresh box
                self.assertTrue(self.program.running())
        self.assertFalse(self.program.windows(title=self.caption))

    def test_tray_click_while_open_performs_the_main_action(self):
        box = self.open_about()
        before = self.icon.image().colours()
        self.icon.left_click()
        self.main_action_done(before)
        self.assertTrue(box.refresh().visible)
        box.keys("Return")
        box.wait_gone()

    def test_tray_menu_while_open_is_served(self):
        # The box waits in its own message loop; the menu's first item (the main action) still works.
        box = self.open_about()
        before = self.icon.image().colours()
        self.icon.right_click()
        menu = self.program.menu()
        menu.choose(0)
        self.main_action_done(before)
        self.assertTrue(box.refresh().visible)
        self.assertTrue(box.topmost)
        box.keys("Escape")
        box.wait_gone()
        self.assertTrue(self.program.running())

    def test_close_while_open_ends_the_program_and_the_box_with_it(self):
        box = self.open_about()
        self.icon.right_click()
        menu = self.program.menu()
        menu.keys("Up", "Return")  # Close, the last item
        self.assertEqual(self.program.wait_exit(10), 0)
        self.assertFalse(box.exists())
        rig.wait_until(lambda: not self.program.has_tray_icon(), 5, "the tray icon to go")

    def test_second_about_while_open_brings_the_open_box_forward(self):
        first = self.open_about()
        self.icon.right_click()
        menu = self.program.menu()
        menu.keys("Up", "Up", "Return")
        menu.window.wait_gone()
        rig.wait_until(lambda: rig.windows(visible=True)[0].hwnd == first.hwnd, 5, "the open box in front")
        self.assertEqual([w.hwnd for w in self.program.windows(title=self.caption)], [first.hwnd])
        first.keys("Escape")
        first.wait_gone()
        # The first wait ended cleanly: About opens again as usual.
        again = self.open_about()
        again.keys("Escape")
        again.wait_gone()
        self.assertTrue(self.program.running())


class TraytoolAboutTest(AboutBoxCases, rig.RigTestCase):
    tool = "Traytool"
    version_text = "2.01.0008"
    legal_notice = "Copyright \u00a9 2026 Orvanta"

    def main_action_done(self, before):
        # Idle and active icons differ: the tray click switched it.
        rig.wait_until(lambda: self.icon.image().colours() != before, 5, "Traytool's icon to change")


class GlimmetAboutTest(AboutBoxCases, rig.RigTestCase):
    tool = "Glimmet"
    version_text = "2.00.0008"
    legal_notice = "Copyright \u00a9 2026 Orvanta. All rights reserved."

    def main_action_done(self, before):
        # Watching: the round watch window shows.
        self.program.window(cls="OrvGlimmetWatch", visible=True, timeout=5)


class WindowsVersionAboutTest(rig.RigTestCase):
    """The version line is the system's own on Windows 8.1 and later too: the programs' manifest says which
    Windows versions they were made for. Without it Windows (and Wine, which copies the rule) tells a
    program 6.2 build 9200. Wine is told per program which Windows to be."""

    VERSIONS = {"win81": r"Version: 6\.03\. Build: 9600\r\n", "win10": r"Version: 10\.00\. Build: [1-9]\d{4}\r\n"}

    def test_the_about_box_shows_the_windows_version_the_system_runs(self):
        for tool in ("Glimmet", "Traytool"):
            key = f"HKCU\\Software\\Wine\\AppDefaults\\{tool}.exe"
            self.addCleanup(rig.probe, "regdel", key)
            for version, expected in self.VERSIONS.items():
                with self.subTest(tool=tool, version=version):
                    rig.probe("regset", key, "Version", version, "sz")
                    program = start_tool(tool)
                    program.tray_icon().right_click()
                    menu = program.menu()
                    menu.keys("Up", "Up", "Return")
                    menu.window.wait_gone()
                    box = program.window(title=f"About {tool}", visible=True)
                    labels = sorted((c for c in box.children() if c.cls == "OrvLabel"), key=lambda c: c.top)
                    self.assertRegex(labels[3].text(), r"\AMicrosoft Windows NT " + expected)
                    program.kill()


class GermanSeparatorsAboutTest(rig.RigTestCase):
    """The user locale's separators: a decimal comma and a thousands point."""

    INTERNATIONAL = r"HKCU\Control Panel\International"

    def setUp(self):
        super().setUp()
        for name, value in (("sDecimal", ","), ("sThousand", ".")):
            old = rig.probe("regget", self.INTERNATIONAL, name)[0]
            self.addCleanup(rig.probe, "regset", self.INTERNATIONAL, name, old[2] if old[1] != "-1" else value, "sz")
            rig.probe("regset", self.INTERNATIONAL, name, value, "sz")
        self.program = start_tool("Traytool")

    def test_version_and_figures_use_the_locale_separators(self):
        icon = self.program.tray_icon()
        icon.right_click()
        menu = self.program.menu()
        menu.keys("Up", "Up", "Return")
        menu.window.wait_gone()
        box = self.program.window(title="About Traytool", visible=True)
        labels = sorted((c for c in box.children() if c.cls == "OrvLabel"), key=lambda c: c.top)
        version, info = labels[1].text(), labels[3].text()
        self.assertEqual(version, "Version: 2,01,0008")
        self.assertRegex(info, r"\AMicrosoft Windows (NT|95) Version: \d+,\d\d, Build: \d{1,5}\r\n"
                               r"Processor: \d+\r\n"
                               r"Total Virtual Memory: 2\.097\.024\r\n"
                               r"Available Virtual Memory: \d{1,3}(\.\d{3})*\Z")
        box.keys("Escape")
        box.wait_gone()


if __name__ == "__main__":
    unittest.main()
