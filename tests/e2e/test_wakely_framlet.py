"""Wakely starting the real Framlet from dist/: minimised with " /NoMsg", Framlet comes up hidden in the
tray and works; a second run of Wakely while it runs ends the new copy without a message."""

import unittest

import rig
from test_framlet import SECTION

WM_LBUTTONUP = 0x202


def framlet_pids():
    return sorted(rig.process_ids("Framlet.exe"))


class WakelyStartsFramlet(rig.RigTestCase):
    def setUp(self):
        super().setUp()
        for tool, chosen in (("Scrivelle", "0"), ("Glimmet", "0"), ("Tonalo", "0"), ("Framlet", "1")):
            rig.reg_write(tool, "Wakely", chosen)

    def run_wakely(self):
        wakely = rig.start("Wakely")
        self.assertEqual(wakely.wait_exit(20), 0)

    def test_framlet_starts_hidden_in_the_tray_and_a_second_run_ends_the_new_copy_quietly(self):
        slot = rig.tray_count()
        self.run_wakely()
        pid = rig.wait_until(lambda: (framlet_pids() or [None])[0], 15, "Framlet started by Wakely")
        zoom = rig.find_window(pid=pid, cls="OrvFramletZoom")
        rig.wait_until(lambda: rig.reg_read(SECTION, "hWnd") == str(zoom.hwnd), 10, "Framlet's hWnd")
        rig.wait_until(lambda: rig.tray_count() == slot + 1, 10, "Framlet's icon")
        self.assertEqual(rig.windows(pid=pid, visible=True), [])

        # Started minimised, it still shows its views as windows, not as icons.
        icon = rig.TrayIcon(slot)
        icon.left_click()
        frozen = rig.find_window(pid=pid, cls="OrvFramletScreen", visible=True)
        self.assertEqual(frozen.rect, (0, 0, 1280, 800))
        rig.click(640, 400)
        shown = rig.wait_until(lambda: (lambda w: w if w.visible else None)(zoom.refresh()), 10, "the zoom window")
        self.assertEqual(shown.rect, (592, 352, 688, 448))
        self.assertTrue(shown.topmost)

        self.run_wakely()
        # The second copy ends at its check, silently: one Framlet, its icon and its handle stay.
        rig.wait_until(lambda: framlet_pids() == [pid], 15, "the second copy to end")
        self.assertEqual([b for p in framlet_pids() for b in rig.message_boxes(pid=p)], [])
        self.assertEqual(rig.tray_count(), slot + 1)
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(zoom.hwnd))
        self.assertEqual(rig.reg_read(SECTION, "Wakely"), "1")

        icon.right_click()
        rig.find_menu(pid).choose(3)  # Close
        rig.wait_until(lambda: framlet_pids() == [], 15, "Framlet to end")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")
        self.assertEqual(rig.reg_read(SECTION, "Zoom_Factor"), "3")


if __name__ == "__main__":
    unittest.main()
