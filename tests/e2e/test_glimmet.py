"""Glimmet end to end: first start, the second copy, Close and the next start, watching and sleeping."""

import unittest
import uuid

import rig

SECTION = "Glimmet"
TWIPS = 15  # twips per pixel at the rig's 96 dpi
DESIGN_TWIPS = 2200
RUNNING_TITLE = "Glimmet already running"
RUNNING_TEXT = ("A copy of Glimmet is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
                "Use this icon for your Glimmet operations.")
EXPLORER_TEXT = ("This program was designed to utilize the Taskbar tray and requires that the Windows 95 Explorer "
                 "shell be present to operate.\r\n\r\nThe Explorer shell is not currently running and the Glimmet "
                 "can not run with a shell replacement.  This program can not initialize properly without this "
                 "shell and will automatically close when you click the OK button.")


def px(twips):
    """Twips to pixels as the window layer rounds them (halves to even)."""
    return round(twips / TWIPS)


class GlimmetCase(rig.RigTestCase):
    """Starts Glimmet and finds its watch window; helpers shared by the Glimmet test files."""

    def start_glimmet(self, *args):
        program = rig.start("Glimmet", *args)
        watch = program.window(cls="OrvGlimmetWatch")
        # "hWnd" is written after the start-up move: from then on the window stands where it was placed.
        rig.wait_until(lambda: rig.reg_read(SECTION, "hWnd") == str(watch.hwnd), 10, "Glimmet's hWnd")
        program.tray_icon()
        return program, watch.refresh()

    def view_of(self, watch):
        """picScreen: the only child of the watch window."""
        children = watch.children()
        self.assertEqual(len(children), 1, children)
        return children[0]

    def watch(self, program, watch):
        """Sleeping to Watching by a real left click on the tray icon; returns the shown window."""
        program.tray_icon().left_click()
        # Shown first, then laid out and made topmost by the first display's resize.
        return rig.wait_until(lambda: (lambda w: w if w and w.visible and w.topmost else None)(watch.refresh()), 10,
                              "the watch window shown and topmost")

    def close_by_menu(self, program):
        program.tray_icon().right_click()
        program.menu().choose(3)  # Watch/Sleep, Help, About, Close
        program.wait_exit(10)


class StartAndClose(GlimmetCase):
    def test_first_start_is_sleeping_hidden_at_the_default_place_and_writes_hwnd(self):
        program, watch = self.start_glimmet()
        self.assertFalse(watch.visible)
        self.assertFalse(watch.topmost)  # topmost only from the first display
        size = px(DESIGN_TWIPS)
        self.assertEqual((watch.width, watch.height), (size, size))
        loaded = size * TWIPS
        screen_w, screen_h = 1280 * TWIPS, 800 * TWIPS
        self.assertEqual((watch.left, watch.top),
                         (px(screen_w // 2 - loaded // 2), px(screen_h // 2 - loaded // 2)))
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(watch.hwnd))
        # Nothing else is written at start: the two flags are only ever read.
        self.assertEqual(set(rig.reg_values(SECTION)), {"hWnd"})
        self.assertTrue(program.running())

    def test_close_saves_zoom_place_and_size_and_the_next_start_uses_them(self):
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        view = self.view_of(shown)
        rig.click(*view.centre)  # zoom in: 3
        self.close_by_menu(program)
        values = rig.reg_values(SECTION)
        self.assertEqual(values["ZOOM_FACTOR"], "3")
        self.assertEqual(values["X_POS"], str(shown.left * TWIPS))
        self.assertEqual(values["Y_POS"], str(shown.top * TWIPS))
        self.assertEqual(values["WIDTH"], str(shown.width * TWIPS))
        self.assertEqual(values["HEIGHT"], str(shown.height * TWIPS))
        self.assertEqual(values["hWnd"], "0")
        self.assertFalse(program.has_tray_icon())

        rig.reg_write(SECTION, "X_POS", "3000")
        rig.reg_write(SECTION, "Y_POS", "1500")
        rig.reg_write(SECTION, "WIDTH", "2700")
        rig.reg_write(SECTION, "HEIGHT", "1800")
        program, watch = self.start_glimmet()
        self.assertFalse(watch.visible)
        self.assertEqual(watch.rect, (200, 100, 200 + 180, 100 + 120))
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(watch.hwnd))
        self.close_by_menu(program)
        self.assertEqual(rig.reg_read(SECTION, "ZOOM_FACTOR"), "3")

    def test_stored_size_beyond_the_limits_is_held_at_50_and_200_pixels(self):
        rig.reg_write(SECTION, "WIDTH", "9000")
        rig.reg_write(SECTION, "HEIGHT", "300")
        program, watch = self.start_glimmet()
        self.assertEqual((watch.width, watch.height), (200, 50))

    def test_a_stored_place_is_judged_on_the_window_the_size_limits_give_it(self):
        # 333 pixels wide as stored would reach the screen; held to 200 it would stand at -200 to 0.
        rig.reg_write(SECTION, "X_POS", "-3000")
        rig.reg_write(SECTION, "WIDTH", "5000")
        rig.reg_write(SECTION, "HEIGHT", "900")
        program, watch = self.start_glimmet()
        loaded = px(DESIGN_TWIPS) * TWIPS
        centre = (px(1280 * TWIPS // 2 - loaded // 2), px(800 * TWIPS // 2 - loaded // 2))
        self.assertEqual(watch.rect, (*centre, centre[0] + 200, centre[1] + 60))

    def test_session_end_saves_like_close(self):
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        rig.click(*self.view_of(shown).centre, button=3)  # zoom out: 1
        rig.end_session()
        program.wait_exit(30)
        self.assertEqual(rig.reg_read(SECTION, "ZOOM_FACTOR"), "1")
        self.assertEqual(rig.reg_read(SECTION, "WIDTH"), str(shown.width * TWIPS))
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")

    def test_at_120_dpi_positions_and_sizes_are_twips_at_12_per_pixel(self):
        rig.set_dpi(120)
        self.addCleanup(rig.set_dpi, 96)
        program, watch = self.start_glimmet()
        size = round(DESIGN_TWIPS / 12)  # 183
        self.assertEqual((watch.width, watch.height), (size, size))
        loaded = size * 12
        self.assertEqual((watch.left, watch.top),
                         (round((1280 * 12 // 2 - loaded // 2) / 12), round((800 * 12 // 2 - loaded // 2) / 12)))
        self.close_by_menu(program)
        self.assertEqual(rig.reg_read(SECTION, "WIDTH"), str(loaded))
        self.assertEqual(rig.reg_read(SECTION, "X_POS"), str(watch.left * 12))

    def test_second_copy_shows_its_message_unless_the_command_line_ends_in_nomsg(self):
        first, watch = self.start_glimmet()
        handle = rig.reg_read(SECTION, "hWnd")
        second = rig.start("Glimmet")
        box = second.message_box(title=RUNNING_TITLE)
        self.assertEqual(box.text, RUNNING_TEXT)
        box.close("Return")
        second.wait_exit(10)
        for args in (["/NoMsg"], ["/nomsg"], ["x", "NOMSG"]):
            quiet = rig.start("Glimmet", *args)
            quiet.wait_exit(10)
            self.assertEqual(rig.message_boxes(pid=quiet.pid), [])
        # A blank after the switch is no switch.
        loud = rig.start("Glimmet", cmdline='"%s" /NoMsg ' % rig.win_path(rig.DIST / "Glimmet.exe"))
        loud.message_box(title=RUNNING_TITLE).close("Return")
        loud.wait_exit(10)
        self.assertTrue(first.running())
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), handle)
        self.assertEqual(len(rig.windows(cls="OrvGlimmetWatch")), 1)

    def test_without_the_explorer_taskbar_it_shows_its_message_and_leaves_no_trace(self):
        # Only a program that asks before a new desktop's explorer is ready sees "no taskbar" (a Wine race
        # that cannot be forced from outside; the host tests cover the path itself).
        program = rig.start("Glimmet", desktop="fresh" + uuid.uuid4().hex[:8])
        outcome = rig.wait_until(
            lambda: (rig.message_boxes(pid=program.pid, title="Explorer not present") or [None])[0]
            or (rig.reg_read(SECTION, "hWnd") and "passed"), 15, "the Explorer check's outcome")
        if outcome == "passed":
            self.skipTest("the new desktop's explorer answered before Glimmet asked (Wine race)")
        self.assertEqual(outcome.text, EXPLORER_TEXT)
        outcome.close("Return")
        program.wait_exit()
        self.assertEqual(rig.reg_values(SECTION), {})

    def test_a_first_copy_started_with_the_switch_runs_normally(self):
        program, watch = self.start_glimmet("/NoMsg")
        self.assertTrue(program.running())
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(watch.hwnd))


class WatchAndSleep(GlimmetCase):
    def test_tray_click_shows_a_round_topmost_window_and_the_next_sleeps(self):
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        self.assertTrue(shown.topmost)
        self.assertEqual(shown.rect, watch.rect)  # shown where it was placed
        kind, box = shown.region()
        self.assertEqual(kind, 3)  # an ellipse, not a rectangle
        self.assertFalse(shown.in_region(1, 1))  # the corners are cut away
        self.assertTrue(shown.in_region(shown.width // 2, shown.height // 2))
        view = self.view_of(shown)
        self.assertEqual(rig.Window.region(view)[0], 3)
        program.tray_icon().left_click()
        watch.wait_hidden()
        program.tray_icon().left_click()
        self.assertTrue(watch.wait_visible().topmost)  # topmost also after hiding and showing again

    def test_escape_in_the_view_sleeps(self):
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        shown.keys("Return")  # other keys do nothing
        self.assertTrue(shown.refresh().visible)
        shown.keys("Escape")
        watch.wait_hidden()
        # Sleeping again: the next click watches, so the state went back with the window.
        program.tray_icon().left_click()
        watch.wait_visible()

    def test_help_opens_the_help_file_and_close_quits_it(self):
        if not (rig.DIST / "ORVKIT.HLP").exists():
            self.skipTest("ORVKIT.HLP is not built")
        program, watch = self.start_glimmet()
        program.tray_icon().right_click()
        program.menu().choose(1)
        help_window = rig.find_window(cls="MS_WINHELP", visible=True)
        self.assertEqual(rig.message_boxes(title="ERROR"), [])  # the file was found beside the program
        self.assertTrue(program.running())
        self.close_by_menu(program)
        help_window.wait_gone()

    def test_menu_item_watch_is_the_main_action(self):
        program, watch = self.start_glimmet()
        program.tray_icon().right_click()
        program.menu().choose(0)
        watch.wait_visible()
        program.tray_icon().right_click()
        program.menu().choose(0)
        watch.wait_hidden()


if __name__ == "__main__":
    unittest.main()
