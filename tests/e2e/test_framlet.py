"""Framlet end to end: start and the second copy, the tray states Idle -> Armed -> Holding -> Idle with
their icons, tips and menu captions, Esc, the pick with any button, and every way to end (Close, Alt+F4
on either window, the session's end) saving the five keys."""

import time
import unittest
import uuid

import rig

SECTION = "Framlet"
TWIPS = 15  # twips per pixel at the rig's 96 dpi
RUNNING_TITLE = "Framlet already running"
RUNNING_TEXT = ("A copy of Framlet is already running.  You should see the icon in the Taskbar Tray.\r\n\r\n"
                "Use this icon for your Framlet operations.")
EXPLORER_TEXT = ("This program was designed to utilize the Taskbar tray of the Windows 95 or Windows NT 4.0 Operating "
                 "systems, and requires that the Explorer shell be present to operate.\r\n\r\nThe Explorer shell is "
                 "not currently running and Framlet can not run with a shell replacement Explorer.  This program can "
                 "not initialize properly without this shell and will automatically close when you click the OK "
                 "button.")
TIPS = {"Idle": "Click to Take Framlet", "Armed": "Click to Cancel Framlet", "Holding": "Click to Remove Framlet"}
FIVE_KEYS = ("Zoom_Factor", "Show_Zoom_Tips", "Zoom_Tip_Seconds", "Zoom_Tip_Color", "Center_On_Resize")
# Menu positions (separators not counted).
ITEM_MAIN, ITEM_HELP, ITEM_ABOUT, ITEM_CLOSE = 0, 1, 2, 3


class FramletCase(rig.RigTestCase):
    """Starts Framlet and finds its windows; helpers shared by the Framlet test files."""

    def start_framlet(self, *args):
        program = rig.start("Framlet", *args)
        zoom = program.window(cls="OrvFramletZoom")
        rig.wait_until(lambda: rig.reg_read(SECTION, "hWnd") == str(zoom.hwnd), 10, "Framlet's hWnd")
        program.tray_icon()
        self.program, self.zoom = program, zoom
        self.frozen = program.window(cls="OrvFramletScreen")
        return program

    def take(self):
        """Idle to Armed by a real left click on the tray icon: the frozen window covers the screen."""
        self.program.tray_icon().left_click()
        return self.frozen.wait_visible()

    def pick(self, x, y, button=1):
        """Armed to Holding: a click on the frozen screen; returns the shown, topmost zoom window."""
        rig.click(x, y, button=button)
        shown = rig.wait_until(lambda: (lambda w: w if w.visible and w.topmost else None)(self.zoom.refresh()), 10,
                               "the zoom window shown and topmost")
        self.frozen.wait_hidden()
        return shown

    def tip(self):
        return self.program.tray_icon().tip()

    def menu_image(self):
        """The open tray menu as it looks, then closed again."""
        self.program.tray_icon().right_click()
        menu = self.program.menu()
        time.sleep(0.3)
        image = menu.screenshot()
        menu.close()
        return image

    def choose(self, item):
        self.program.tray_icon().right_click()
        self.program.menu().choose(item)

    def assert_saved_and_gone(self, expected=None):
        self.assertEqual(self.program.wait_exit(15), 0)
        rig.wait_until(lambda: not self.program.has_tray_icon(), 10, "the icon to go")
        values = rig.reg_values(SECTION)
        self.assertEqual(values.get("hWnd"), "0")
        for key in FIVE_KEYS:
            self.assertIn(key, values)
        if expected:
            for key, value in expected.items():
                self.assertEqual(values.get(key), value, key)
        return values


class StartAndSecondCopy(FramletCase):
    def test_first_start_is_idle_hidden_and_writes_only_hwnd(self):
        program = self.start_framlet()
        self.assertFalse(self.zoom.visible)
        self.assertFalse(self.frozen.visible)
        # One inch at (0, 0), not yet placed: the size follows "hWnd" in the start-up.
        rig.wait_until(lambda: self.zoom.refresh().rect == (0, 0, 96, 96), 5, "the hidden window one inch wide")
        self.assertEqual(rig.reg_values(SECTION), {"hWnd": str(self.zoom.hwnd)})
        self.assertEqual(self.tip(), TIPS["Idle"])
        self.assertTrue(program.running())

    def test_second_copy_shows_its_message_unless_the_command_line_ends_in_nomsg(self):
        first = self.start_framlet()
        handle = rig.reg_read(SECTION, "hWnd")
        second = rig.start("Framlet")
        box = second.message_box(title=RUNNING_TITLE)
        self.assertEqual(box.text, RUNNING_TEXT)
        box.close("Return")
        second.wait_exit(10)
        for args in (["/NoMsg"], ["/nomsg"], ["x", "NOMSG"]):
            quiet = rig.start("Framlet", *args)
            quiet.wait_exit(10)
            self.assertEqual(rig.message_boxes(pid=quiet.pid), [])
        self.assertTrue(first.running())
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), handle)
        self.assertEqual(len(rig.windows(cls="OrvFramletZoom")), 1)

    def test_without_the_explorer_taskbar_it_shows_its_message_and_leaves_no_trace(self):
        # Only a program that asks before a new desktop's explorer is ready sees "no taskbar" (a Wine race
        # that cannot be forced from outside; the host tests cover the path and the order of the checks).
        program = rig.start("Framlet", desktop="fresh" + uuid.uuid4().hex[:8])
        outcome = rig.wait_until(
            lambda: (rig.message_boxes(pid=program.pid, title="Explorer not present") or [None])[0]
            or (rig.reg_read(SECTION, "hWnd") and "passed"), 15, "the Explorer check's outcome")
        if outcome == "passed":
            self.skipTest("the new desktop's explorer answered before Framlet asked (Wine race)")
        self.assertEqual(outcome.text, EXPLORER_TEXT)
        outcome.close("Return")
        program.wait_exit()
        self.assertEqual(rig.reg_values(SECTION), {})


class TrayStates(FramletCase):
    def test_idle_armed_holding_idle_with_icons_tips_and_menu_captions(self):
        self.start_framlet()
        icons, menus = {}, {}
        icons["Idle"], menus["Idle"] = self.program.tray_icon().image(), self.menu_image()
        self.assertEqual(self.tip(), TIPS["Idle"])

        frozen = self.take()
        self.assertEqual(frozen.rect, (0, 0, 1280, 800))
        self.assertFalse(frozen.topmost)
        self.assertFalse(self.zoom.refresh().visible)
        self.assertEqual(self.tip(), TIPS["Armed"])
        icons["Armed"], menus["Armed"] = self.program.tray_icon().image(), self.menu_image()

        shown = self.pick(640, 400)
        self.assertEqual(shown.rect, (640 - 48, 400 - 48, 640 + 48, 400 + 48))
        self.assertEqual(self.tip(), TIPS["Holding"])
        icons["Holding"], menus["Holding"] = self.program.tray_icon().image(), self.menu_image()

        self.program.tray_icon().left_click()
        self.zoom.wait_hidden()
        self.assertEqual(self.tip(), TIPS["Idle"])
        self.assertEqual(self.program.tray_icon().image().colours(), icons["Idle"].colours())
        self.assertEqual(self.menu_image().colours(), menus["Idle"].colours())
        # Each state its own icon, and its own caption in the menu's first item.
        for a, b in (("Idle", "Armed"), ("Armed", "Holding"), ("Idle", "Holding")):
            self.assertNotEqual(icons[a].colours(), icons[b].colours(), (a, b))
            self.assertNotEqual(menus[a].colours(), menus[b].colours(), (a, b))

    def test_the_first_menu_item_performs_the_state_it_names(self):
        self.start_framlet()
        self.choose(ITEM_MAIN)  # Take Framlet
        self.frozen.wait_visible()
        self.choose(ITEM_MAIN)  # Cancel Framlet
        self.frozen.wait_hidden()
        self.choose(ITEM_MAIN)  # Take Framlet again
        self.frozen.wait_visible()
        self.pick(300, 300)
        self.choose(ITEM_MAIN)  # Remove Framlet
        self.zoom.wait_hidden()
        self.assertEqual(self.tip(), TIPS["Idle"])

    def test_esc_on_the_frozen_screen_cancels_and_on_the_zoom_window_removes(self):
        self.start_framlet()
        frozen = self.take()
        frozen.keys("Return")  # other keys do nothing
        self.assertTrue(frozen.refresh().visible)
        frozen.keys("Escape")
        frozen.wait_hidden()
        self.assertEqual(self.tip(), TIPS["Idle"])
        self.take()
        zoom = self.pick(200, 200)
        zoom.keys("Escape")
        zoom.wait_hidden()
        self.assertEqual(self.tip(), TIPS["Idle"])
        self.take()  # Idle again: the next click takes

    def test_the_right_and_the_middle_button_pick_as_well(self):
        self.start_framlet()
        for button, point in ((3, (500, 300)), (2, (700, 500))):
            self.take()
            shown = self.pick(*point, button=button)
            self.assertEqual(shown.centre, point)
            self.program.tray_icon().left_click()
            self.zoom.wait_hidden()


class Ending(FramletCase):
    def test_close_writes_the_five_keys_and_hwnd_0_but_never_the_size(self):
        self.start_framlet()
        self.take()
        zoom = self.pick(640, 400)
        zoom.keys("KP_Add")  # zoom 4
        self.choose(ITEM_CLOSE)
        values = self.assert_saved_and_gone({"Zoom_Factor": "4", "Show_Zoom_Tips": "1", "Zoom_Tip_Seconds": "3",
                                             "Zoom_Tip_Color": "0", "Center_On_Resize": "1"})
        self.assertNotIn("Framlet_Size", values)
        self.assertEqual(rig.windows(cls="OrvFramletZoom"), [])

    def test_a_stored_size_is_kept_and_the_stored_fields_come_back_cut(self):
        rig.reg_write(SECTION, "Framlet_Size", "2")
        rig.reg_write(SECTION, "Zoom_Factor", "9")       # low three bits: 1
        rig.reg_write(SECTION, "Zoom_Tip_Seconds", "x")  # not a number: 3
        rig.reg_write(SECTION, "Zoom_Tip_Color", "3")    # one bit: 1
        self.start_framlet()
        self.choose(ITEM_CLOSE)
        self.assert_saved_and_gone({"Framlet_Size": "2", "Zoom_Factor": "1", "Zoom_Tip_Seconds": "3",
                                    "Zoom_Tip_Color": "1"})

    def test_alt_f4_on_the_zoom_window_ends_through_close(self):
        self.start_framlet()
        self.take()
        zoom = self.pick(640, 400)
        zoom.keys("KP_Subtract")  # zoom 2
        zoom.keys("alt+F4")
        self.assert_saved_and_gone({"Zoom_Factor": "2"})

    def test_alt_f4_on_the_frozen_screen_ends_through_close(self):
        self.start_framlet()
        frozen = self.take()
        frozen.keys("alt+F4")
        self.assert_saved_and_gone({"Zoom_Factor": "3"})

    def test_the_sessions_end_saves_like_close(self):
        self.start_framlet()
        self.take()
        zoom = self.pick(640, 400)
        zoom.keys("KP_Add", "KP_Add")  # zoom 5
        rig.end_session()
        self.program.wait_exit(30)
        self.assertEqual(rig.reg_read(SECTION, "Zoom_Factor"), "5")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")


if __name__ == "__main__":
    unittest.main()
