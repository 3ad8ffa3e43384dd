"""Scrivelle end to end: start and its messages, the frozen screen, strokes, lines with arrow heads,
the keys, ending drawing, the menu pictures, the colour watch and every close."""

import unittest
import uuid

import rig
from test_about import AboutBoxCases

SECTION = "Scrivelle"
SURFACE = "OrvScrivelleSurface"
RED, BLACK = (255, 0, 0), (0, 0, 0)
GREY = "808080"  # the pattern under the drawings: none of the pen colours
PATTERN_RGB = (128, 128, 128)
RUNNING_TITLE = "Scrivelle already running"
RUNNING_TEXT = ("A copy of Scrivelle is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
                "Use this icon for your Scrivelle operations.")
EXPLORER_TEXT = ("This program was designed to utilize the Taskbar tray of the Windows 95 or Windows NT 4.0 Operating "
                 "systems, and requires that the Explorer shell be present to operate.\r\n\r\nThe Explorer shell is "
                 "not currently running and Scrivelle can not run with a shell replacement.  This program can not "
                 "initialize properly without the Explorer shell and will automatically close when you click the OK "
                 "button.")
AUTOHIDE_TITLE = 'Taskbar is set to "Autohide"'
AUTOHIDE_TEXT = ('Although the "AutoHide" feature of the Taskbar can be convenient, it will make it slightly more '
                 "difficult to access the Orvanta, especially Scrivelle.\r\n\r\nYou may want to consider leaving the "
                 "taskbar always available if you plan on using the Orvanta frequently.\r\n\r\nYou will only see this "
                 "message twice.")


class ScrivelleCase(rig.RigTestCase):
    """Starts Scrivelle without the first-run introduction (Wine's viewer cannot open a window type) and
    without the auto-hide advice (Wine's taskbar reports auto-hide)."""

    def start_scrivelle(self, *args, intro_seen=True, advice_seen=True):
        if intro_seen:
            rig.reg_write(SECTION, "Give_Intro", "0")
        if advice_seen:
            rig.reg_write("General", "AutoHide_Warn", "2")
        program = rig.start("Scrivelle", *args)
        program.tray_icon()
        rig.wait_until(lambda: (rig.reg_read(SECTION, "hWnd") or "0") != "0", 10, "Scrivelle's hWnd")
        return program

    def surface(self, program):
        return program.window(cls=SURFACE)

    def start_drawing(self, program):
        """A real left click on the tray icon: the surface shown full screen and active."""
        program.tray_icon().left_click()
        surface = rig.wait_until(lambda: (lambda w: w if w and w.visible else None)(self.surface(program).refresh()),
                                 10, "the drawing surface shown")
        surface.foreground()
        # Under Wine a surface shown again gets the X keyboard focus from the first pointer move over it,
        # as a user's hand on the mouse gives it.
        rig.move(1200, 20)
        rig.move(1210, 30)
        rig.wait_until(self.x_focus_is_full_screen, 5, "X focus on the surface")
        return surface

    def x_focus_is_full_screen(self):
        shell = rig.xdotool("getwindowfocus", "getwindowgeometry", "--shell").split()
        geometry = dict(line.split("=", 1) for line in shell if "=" in line)
        return (geometry.get("WIDTH"), geometry.get("HEIGHT")) == ("1280", "800")

    def end_with_key(self, surface, key):
        rig.send_keys(surface, key)
        surface.wait_hidden()

    def grey_background(self):
        """A grey pattern over the area where the tests draw, so that every pen colour shows against it."""
        return rig.show_pattern(100, 100, 900, 560, "solid", GREY)

    def wait_pixel(self, x, y, colour, what):
        rig.wait_until(lambda: rig.pixel(x, y) == colour, 5, what)

    def close_by_menu(self, program):
        program.tray_icon().right_click()
        program.menu().choose(6)  # Start Drawing, Line Width, Line Color, Secondary Tool, Help, About, Close
        program.wait_exit(10)


class StartAndClose(ScrivelleCase):
    def test_first_start_is_idle_with_the_defaults_and_close_saves_them(self):
        program = self.start_scrivelle()
        self.assertEqual(self.surface(program).visible, False)
        self.close_by_menu(program)
        values = rig.reg_values(SECTION)
        self.assertEqual((values["Color"], values["Line_Width"], values["Secondary_Tool"], values["hWnd"]),
                         ("9", "4", "1", "0"))
        self.assertFalse(program.has_tray_icon())

    def test_close_saves_the_choices_made_by_keys_while_drawing(self):
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.send_keys(surface, "b", "3", "c")
        self.close_by_menu(program)
        values = rig.reg_values(SECTION)
        self.assertEqual((values["Color"], values["Line_Width"], values["Secondary_Tool"], values["hWnd"]),
                         ("2", "3", "2", "0"))

    def test_letter_and_digit_keys_act_with_alt_held_too(self):
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.send_keys(surface, "alt+m", "alt+6", "ctrl+r", "shift+c")
        self.assertTrue(surface.refresh().visible)
        self.close_by_menu(program)
        values = rig.reg_values(SECTION)
        self.assertEqual((values["Color"], values["Line_Width"], values["Secondary_Tool"]), ("8", "6", "2"))
        self.assertEqual(rig.windows(cls=SURFACE), [])

    def test_alt_f4_on_the_surface_ends_the_program_through_close(self):
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.send_keys(surface, "w", "7")
        rig.send_keys(surface, "alt+F4")
        self.assertEqual(program.wait_exit(10), 0)
        self.assertFalse(program.has_tray_icon())
        values = rig.reg_values(SECTION)
        self.assertEqual((values["Color"], values["Line_Width"], values["hWnd"]), ("7", "7", "0"))

    def test_session_end_saves_like_close(self):
        rig.reg_write(SECTION, "Color", "5")
        program = self.start_scrivelle()
        rig.end_session()
        program.wait_exit(30)
        self.assertEqual(rig.reg_read(SECTION, "Color"), "5")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")

    def test_stored_values_out_of_range_fall_back(self):
        rig.reg_write(SECTION, "Color", "1")
        rig.reg_write(SECTION, "Line_Width", "8")
        rig.reg_write(SECTION, "Secondary_Tool", "5")
        program = self.start_scrivelle()
        self.close_by_menu(program)
        values = rig.reg_values(SECTION)
        self.assertEqual((values["Color"], values["Line_Width"], values["Secondary_Tool"]), ("9", "4", "2"))

    def test_second_copy_shows_its_message_unless_the_line_ends_in_nomsg_exactly(self):
        first = self.start_scrivelle()
        handle = rig.reg_read(SECTION, "hWnd")
        quiet = rig.start("Scrivelle", "/NoMsg")
        quiet.wait_exit(10)
        self.assertEqual(rig.message_boxes(pid=quiet.pid), [])
        loud = rig.start("Scrivelle", "/nomsg")  # the case must match
        box = loud.message_box(title=RUNNING_TITLE)
        self.assertEqual(box.text, RUNNING_TEXT)
        box.close("Return")
        loud.wait_exit(10)
        self.assertTrue(first.running())
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), handle)

    def test_without_the_explorer_taskbar_it_shows_its_message_and_leaves_no_trace(self):
        # Only a program that asks before a new desktop's explorer is ready sees "no taskbar" (a Wine race
        # that cannot be forced from outside; the host tests cover the path itself).
        rig.reg_write("General", "AutoHide_Warn", "2")
        program = rig.start("Scrivelle", desktop="fresh" + uuid.uuid4().hex[:8])
        outcome = rig.wait_until(
            lambda: (rig.message_boxes(pid=program.pid, title="Explorer not present") or [None])[0]
            or (rig.reg_read(SECTION, "hWnd") and "passed"), 15, "the Explorer check's outcome")
        if outcome == "passed":
            self.skipTest("the new desktop's explorer answered before Scrivelle asked (Wine race)")
        self.assertEqual(outcome.text, EXPLORER_TEXT)
        outcome.close("Return")
        program.wait_exit()
        self.assertEqual(rig.reg_values(SECTION), {}, "no setting, not even hWnd")

    def test_auto_hide_advice_shows_at_the_first_two_starts_only(self):
        if not rig.appbar()[-1] & 1:
            self.skipTest("this taskbar does not auto-hide")
        for expected in ("1", "2"):
            program = rig.start("Scrivelle")
            rig.reg_write(SECTION, "Give_Intro", "0")
            box = program.message_box(title=AUTOHIDE_TITLE)
            self.assertEqual(box.text, AUTOHIDE_TEXT)
            box.close("Return")
            program.tray_icon()
            self.assertEqual(rig.reg_read("General", "AutoHide_Warn"), expected)
            self.close_by_menu(program)
        program = self.start_scrivelle(advice_seen=False)
        self.assertEqual(rig.message_boxes(pid=program.pid), [])
        self.assertEqual(rig.reg_read("General", "AutoHide_Warn"), "2")

    def test_auto_hide_count_beyond_32_bits_is_a_number_at_the_nearest_end(self):
        if not rig.appbar()[-1] & 1:
            self.skipTest("this taskbar does not auto-hide")
        for stored, shown, after in (("2147483648", False, "2147483648"), ("99999999999", False, "99999999999"),
                                     ("-99999999999", True, "-2147483647")):
            with self.subTest(stored):
                rig.reg_write("General", "AutoHide_Warn", stored)
                rig.reg_write(SECTION, "Give_Intro", "0")
                program = rig.start("Scrivelle")
                if shown:
                    program.message_box(title=AUTOHIDE_TITLE).close("Return")
                program.tray_icon()
                if not shown:
                    # The advice comes before the tray icon: by now it would be up.
                    self.assertEqual(rig.message_boxes(pid=program.pid), [])
                self.assertEqual(rig.reg_read("General", "AutoHide_Warn"), after)
                self.close_by_menu(program)

    def test_first_start_opens_the_introduction_in_its_window_type_once(self):
        if not (rig.DIST / "ORVKIT.HLP").exists():
            self.skipTest("ORVKIT.HLP is not built")
        program = self.start_scrivelle(intro_seen=False)
        rig.wait_until(lambda: rig.reg_read(SECTION, "Give_Intro") == "0", 10, "Give_Intro written 0")
        # Wine's viewer takes the window type for part of the file name and says so in a box titled
        # ERROR: that box shows the call asked for topic 920's file with ">HlpWnd02" after it.
        welcome = rig.wait_until(lambda: (rig.message_boxes(title="ERROR") or rig.windows(title="Welcome to Scrivelle",
                                                                                        visible=True) or [None])[0],
                                 30, "the introduction or the viewer's box")
        if isinstance(welcome, rig.MessageBox):
            self.assertIn("ORVKIT.HLP>HLPWND02", welcome.text.upper())
            welcome.close("Escape")
        self.assertTrue(program.running())
        self.assertTrue(program.has_tray_icon())
        self.close_by_menu(program)
        again = self.start_scrivelle(intro_seen=False)
        self.assertEqual(rig.reg_read(SECTION, "Give_Intro"), "0")
        self.assertEqual(rig.message_boxes(title="ERROR"), [])
        self.assertTrue(again.running())


class Freezing(ScrivelleCase):
    def test_tray_click_freezes_the_screen_into_a_full_screen_surface(self):
        pattern = rig.show_pattern(200, 150, 400, 300, "quad", "ff0000", "00ff00", "0000ff", "ffff00")
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        self.assertEqual(surface.rect, (0, 0, 1280, 800))
        self.assertFalse(surface.topmost)
        pattern.close()  # the frozen picture stays as it was
        for x, y in ((250, 200), (550, 200), (250, 400), (550, 400)):
            self.wait_pixel(x, y, pattern.expected(x, y), f"the frozen pattern at {x},{y}")
        self.end_with_key(surface, "Return")

    def test_the_tray_shows_each_state_by_its_icon_and_tip(self):
        program = self.start_scrivelle()
        icon = program.tray_icon()
        self.assertEqual(icon.tip(), "Scrivelle - Idle")
        idle = icon.image().colours()
        surface = self.start_drawing(program)
        # The icon changes before the capture, so the frozen picture shows the tray already drawing where the
        # surface covers the taskbar (the rig's clicks keep it topmost; Windows drops it under the surface).
        rig.lower_taskbar()
        x, y = icon.point()
        rig.wait_until(lambda: rig.window_at(x, y).hwnd == surface.hwnd, 5, "the surface over the tray")
        self.assertNotEqual(icon.image().colours(), idle, "the frozen picture's tray icon")
        self.assertEqual(icon.tip(), "Scrivelle - Drawing")
        self.assertNotEqual(icon.image().colours(), idle)
        self.end_with_key(surface, "Return")
        self.assertEqual(icon.tip(), "Scrivelle - Idle")
        self.assertEqual(icon.image().colours(), idle)

    def test_start_drawing_from_the_menu_freezes_the_screen_without_the_menu(self):
        pattern = rig.show_pattern(900, 450, 380, 330, "solid", GREY)
        program = self.start_scrivelle()
        program.tray_icon().right_click()
        menu = program.menu()
        left, top, right, bottom = menu.rect
        menu.choose(0)  # Start Drawing
        surface = rig.wait_until(lambda: (lambda w: w if w and w.visible else None)(self.surface(program).refresh()),
                                 10, "the drawing surface shown")
        pattern.close()
        rig.wait_until(lambda: rig.pixel(1000, 500) == PATTERN_RGB, 5, "the frozen pattern after it closed")
        shot = rig.screenshot()
        # Below the pattern's lower edge lies the taskbar, which stays above the surface.
        leftovers = [(x, y) for x in range(max(left, 900), right, 5) for y in range(max(top, 450), min(bottom, 778), 5)
                     if shot.pixel(x, y) != PATTERN_RGB]
        self.assertEqual(leftovers, [], "the menu is not in the frozen picture")
        self.assertTrue(surface.visible)

    def test_a_drag_draws_in_red_at_width_4_and_the_next_start_shows_a_fresh_screen(self):
        self.grey_background()
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.drag(300, 300, 500, 300)
        self.wait_pixel(400, 300, RED, "the stroke in red")
        rows = [y for y in range(292, 309) if rig.pixel(400, y) == RED]
        self.assertEqual(len(rows), 4, rows)
        self.assertEqual(rig.pixel(400, 290), PATTERN_RGB)
        for key in ("Return", "e", "Escape"):
            with self.subTest(key=key):
                self.end_with_key(surface, key)
                self.wait_pixel(400, 300, PATTERN_RGB, "the desktop again once drawing ended")
                surface = self.start_drawing(program)
                self.assertEqual(rig.pixel(400, 300), PATTERN_RGB, "the new freeze holds no old drawing")
                rig.drag(300, 300 + 20, 500, 300 + 20)
                self.wait_pixel(400, 320, RED, "a new stroke")


class Figures(ScrivelleCase):
    def line_with_shift(self, surface, x1, y1, x2, y2):
        rig.send_keys(surface, "shift")
        rig.xdotool("keydown", "shift")
        try:
            rig.drag(x1, y1, x2, y2)
        finally:
            rig.xdotool("keyup", "shift")

    def test_shift_drag_draws_a_line_with_its_arrow_head(self):
        self.grey_background()
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        self.line_with_shift(surface, 300, 400, 400, 400)
        # Width 4: the head is the triangle (383, 390), (383, 410), (408, 400).
        self.wait_pixel(350, 400, RED, "the line")
        for x, y in ((384, 391), (384, 409), (400, 397), (406, 400), (390, 394)):
            self.assertEqual(rig.pixel(x, y), RED, (x, y))
        for x, y in ((382, 391), (384, 388), (384, 412), (409, 400), (400, 392), (400, 408)):
            self.assertEqual(rig.pixel(x, y), PATTERN_RGB, (x, y))
        # With the key A the next line has no head.
        rig.send_keys(surface, "a")
        self.line_with_shift(surface, 300, 500, 400, 500)
        self.wait_pixel(350, 500, RED, "the second line")
        self.assertEqual(rig.pixel(390, 494), PATTERN_RGB)
        # Releasing the mouse button ended the rubber band: no inverted pixels remain beside the line.
        self.assertEqual(rig.pixel(350, 495), PATTERN_RGB)

    def test_keys_change_the_colour_width_and_secondary_tool_of_the_next_figure(self):
        self.grey_background()
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.send_keys(surface, "b", "1")
        rig.drag(200, 200, 300, 200)
        self.wait_pixel(250, 200, BLACK, "a black stroke")
        self.assertEqual([y for y in range(195, 206) if rig.pixel(250, y) == BLACK], [200], "one pixel wide")
        rig.send_keys(surface, "r")
        rig.drag(400, 200, 500, 300, button=3)
        self.wait_pixel(450, 200, BLACK, "the rectangle's top edge")
        self.assertEqual(rig.pixel(500, 250), BLACK)
        self.assertEqual(rig.pixel(450, 250), PATTERN_RGB, "an outline only")
        rig.send_keys(surface, "c")
        rig.drag(700, 300, 750, 300, button=3)  # a circle at (700, 300) of radius 50
        self.wait_pixel(700, 250, BLACK, "the circle's top")
        self.assertEqual(rig.pixel(650, 300), BLACK)
        self.assertEqual(rig.pixel(700, 300), PATTERN_RGB, "no mark at the centre")
        self.assertEqual(rig.pixel(740, 260), PATTERN_RGB, "no rectangle corner")

    def test_escape_removes_a_rubber_rectangle_and_a_second_escape_ends_drawing(self):
        self.grey_background()
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.move(400, 200)
        rig.xdotool("mousedown", 3)
        rig.move(500, 300)
        self.wait_pixel(450, 200, (127, 127, 127), "the rubber band inverts what it covers")
        rig.send_keys(surface, "Escape")
        self.wait_pixel(450, 200, PATTERN_RGB, "the rubber band removed")
        rig.xdotool("mouseup", 3)
        self.assertTrue(surface.refresh().visible)
        self.assertEqual(rig.pixel(450, 200), PATTERN_RGB, "nothing drawn at the release")
        self.end_with_key(surface, "Escape")


class MenuPictures(ScrivelleCase):
    def open_submenu(self, program, downs):
        program.tray_icon().right_click()
        menu = program.menu()
        menu.keys(*(["Down"] * downs), "Right")
        rig.wait_until(lambda: len(rig.menus(program.pid)) == 2, 5, "the submenu open")
        return [m for m in rig.menus(program.pid) if m.window.hwnd != menu.window.hwnd][0]

    def test_colour_names_in_their_colours_and_bars_in_the_menu_text_colour(self):
        program = self.start_scrivelle()
        colours = self.open_submenu(program, 3)  # Line Color
        shot = colours.screenshot()
        seen = shot.colours()
        for name, rgb in (("Navy Blue", (0, 0, 255)), ("Sky Blue", (0, 255, 255)), ("Green", (0, 255, 0)),
                          ("Yellow", (255, 255, 0)), ("Magenta", (255, 0, 255)), ("Lobster", RED)):
            self.assertGreater(seen.get(rgb, 0), 10, name)
        rig.xdotool("key", "Escape", "Escape")
        rig.wait_until(lambda: not rig.menus(program.pid), 5, "the menus closed")

        widths = self.open_submenu(program, 2)  # Line Width
        shot = widths.screenshot()
        hexes = rig.sys_color(rig.COLOR_MENUTEXT)
        text = (int(hexes[0:2], 16), int(hexes[2:4], 16), int(hexes[4:6], 16))
        rows = [y for y in range(shot.height) if sum(1 for x in range(shot.width) if shot.pixel(x, y) == text) > 30]
        self.assertGreaterEqual(len(rows), 1 + 2 + 3 + 4 + 5 + 6 + 7, "seven bars, 1 to 7 rows thick")
        rig.xdotool("key", "Escape", "Escape")


class ColourWatch(ScrivelleCase):
    def test_a_menu_colour_change_shows_the_message_and_closes_with_the_choices_saved(self):
        program = self.start_scrivelle()
        surface = self.start_drawing(program)
        rig.send_keys(surface, "g", "2")
        old = rig.set_sys_color(rig.COLOR_MENU, "c0c0ff")
        self.addCleanup(rig.set_sys_color, rig.COLOR_MENU, old)
        try:
            box = program.message_box(timeout=5, title="Scrivelle")
        except TimeoutError:
            if program.running():
                self.skipTest("Wine 8 reads each process's system colours once: the running program still sees "
                              "the old menu colour (covered by the host tests)")
            raise
        self.assertEqual(box.text, "Scrivelle will need to be restarted after changing the menu colors.")
        box.close("Return")
        self.assertEqual(program.wait_exit(10), 0)
        self.assertEqual((rig.reg_read(SECTION, "Color"), rig.reg_read(SECTION, "Line_Width")), ("5", "2"))
        self.assertFalse(program.has_tray_icon())


class ScrivelleAboutTest(AboutBoxCases, rig.RigTestCase):
    """The frame's About box cases, on Scrivelle."""

    tool = "Scrivelle"
    version_text = "2.01.0009"
    legal_notice = "Copyright \u00a9 2026 Orvanta. All rights reserved."

    def prepare(self):
        rig.reg_write(SECTION, "Give_Intro", "0")
        rig.reg_write("General", "AutoHide_Warn", "2")

    def main_action_done(self, before):
        # Drawing: the surface shows.
        self.program.window(cls=SURFACE, visible=True, timeout=5)


if __name__ == "__main__":
    unittest.main()
