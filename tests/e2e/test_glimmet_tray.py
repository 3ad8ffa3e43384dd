"""Glimmet's tray end to end: the menu caption and the icon as they switch, Alt+F4 on the watch window, a
start by Wakely's minimised show state, and the icon's return when the shell starts again."""

import unittest

import rig
from test_frame import dark_pair_ratio, text_bands
from test_glimmet import RUNNING_TITLE, SECTION, GlimmetCase

WS_MINIMIZE = 0x20000000
SW_SHOWMINIMIZED = 2


def has_blue_iris(image):
    """The open eye's iris is blue; the closed eye has no blue at all."""
    return any(b > 150 and r < 90 and g < 90 for (r, g, b) in image.colours())


def menu_text_width(text, bold):
    return int(rig.probe("menutext", text, "bold" if bold else "")[0][1])


class TrayMenuAndIcon(GlimmetCase):
    def first_item(self, program):
        """The open menu's first item as the user sees it: its ink width and whether it stands out bold."""
        program.tray_icon().right_click()
        menu = program.menu()
        shot = menu.screenshot()
        bands = text_bands(shot)
        self.assertEqual(len(bands), 4, bands)  # Watch or Sleep, Help, About, Close
        top, bottom = bands[0]
        inked = [x for x in range(4, shot.width - 4) for y in range(top, bottom) if sum(shot.pixel(x, y)) < 200]
        bold = dark_pair_ratio(shot, *bands[0]) > max(dark_pair_ratio(shot, *b) for b in bands[1:]) + 0.1
        menu.close()
        return max(inked) - min(inked) + 1, bold

    def assert_caption(self, program, caption):
        width, bold = self.first_item(program)
        self.assertTrue(bold, f"{caption} is not the bold default item")
        expected = {text: menu_text_width(text, True) for text in ("Watch", "Sleep")}
        # The ink is the text's extent less its side bearings, about a pixel at each end: "Watch" and
        # "Sleep" differ by five pixels in the bold menu font here.
        ink = {text: extent - 2 for text, extent in expected.items()}
        self.assertLessEqual(abs(width - ink[caption]), 1, (caption, width, ink))

    def test_caption_and_icon_switch_between_watch_and_sleep(self):
        program, watch = self.start_glimmet()
        icon = program.tray_icon()
        sleeping = icon.image()
        self.assertFalse(has_blue_iris(sleeping))
        self.assert_caption(program, "Watch")

        icon.left_click()
        watch.wait_visible()
        watching = rig.wait_until(lambda: (lambda i: i if has_blue_iris(i) else None)(icon.image()), 10,
                                  "the open eye in the tray")
        self.assert_caption(program, "Sleep")

        icon.left_click()
        watch.wait_hidden()
        rig.wait_until(lambda: icon.image().data == sleeping.data, 10, "the closed eye again")
        self.assertNotEqual(watching.data, sleeping.data)
        self.assert_caption(program, "Watch")


class CloseFromTheWatchWindow(GlimmetCase):
    def test_alt_f4_on_the_watch_window_ends_glimmet_and_a_fresh_start_runs(self):
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        rig.click(*self.view_of(shown).centre)  # zoom in: 3, so the save shows
        shown.keys("alt+F4")
        self.assertEqual(program.wait_exit(10), 0)
        rig.wait_until(lambda: not program.has_tray_icon(), 10, "the icon to leave the tray")
        values = rig.reg_values(SECTION)
        self.assertEqual(values["hWnd"], "0")
        self.assertEqual(values["ZOOM_FACTOR"], "3")
        self.assertEqual(values["X_POS"], str(shown.left * 15))

        again, watch = self.start_glimmet()  # the single-copy check finds no copy left behind
        self.assertEqual(rig.message_boxes(title=RUNNING_TITLE), [])
        self.assertTrue(again.running())
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(watch.hwnd))


class StartedMinimised(GlimmetCase):
    # Wine does not give a first ShowWindow(SW_SHOWNORMAL) the starter's show state as Windows does, so
    # this shows the result a user sees; the rule itself only Windows would break.
    def test_started_as_wakely_starts_it_the_first_watch_shows_the_window_normal(self):
        program = rig.start("Glimmet", show=SW_SHOWMINIMIZED)
        watch = program.window(cls="OrvGlimmetWatch")
        rig.wait_until(lambda: rig.reg_read(SECTION, "hWnd") == str(watch.hwnd), 10, "Glimmet's hWnd")
        placed = watch.refresh()
        self.assertFalse(placed.visible)
        shown = self.watch(program, watch)
        self.assertFalse(shown.style & WS_MINIMIZE, hex(shown.style))
        self.assertEqual(shown.rect, placed.rect)  # where and as large as it was placed, not an icon
        self.assertEqual(rig.Window.region(shown)[0], 3)


class ShellRestart(GlimmetCase):
    def test_the_icon_comes_back_in_its_state_when_the_shell_broadcasts_taskbar_created(self):
        program, watch = self.start_glimmet()
        icon = program.tray_icon()
        icon.left_click()
        watch.wait_visible()
        rig.wait_until(lambda: has_blue_iris(icon.image()), 10, "the open eye in the tray")

        # The shell's restart as a program sees it: its icon gone, then "TaskbarCreated" to every window.
        rig.probe("traydel", watch.hwnd)
        rig.wait_until(lambda: not program.has_tray_icon(), 10, "the icon removed")
        rig.probe("broadcast", "TaskbarCreated")
        rig.wait_until(program.has_tray_icon, 10, "the icon added again")
        rig.wait_until(lambda: has_blue_iris(icon.image()), 10, "the open eye, as Glimmet still watches")

        icon.left_click()  # the new icon is the program's: it still works it
        watch.wait_hidden()
        rig.wait_until(lambda: not has_blue_iris(icon.image()), 10, "the closed eye")
        self.close_by_menu(program)
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")


if __name__ == "__main__":
    unittest.main()
