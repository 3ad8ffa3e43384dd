"""Wakely starting the real Scrivelle of dist/: the tool comes up idle with its icon although Wakely
asks for a minimised start, and a second run of Wakely leaves the running copy alone without a
message, since Wakely's " /NoMsg" matches Scrivelle's case-sensitive switch."""

import rig

SURFACE = "OrvScrivelleSurface"


class WakelyStartsScrivelle(rig.RigTestCase):

    def setUp(self):
        super().setUp()
        if not (rig.DIST / "Scrivelle.exe").exists():
            self.skipTest("Scrivelle.exe is not in dist/")
        for tool, chosen in (("Scrivelle", "1"), ("Glimmet", "0"), ("Tonalo", "0"), ("Framlet", "0")):
            rig.reg_write(tool, "Wakely", chosen)
        # No first-run introduction (Wine's viewer cannot open a window type), no auto-hide advice.
        rig.reg_write("Scrivelle", "Give_Intro", "0")
        rig.reg_write("General", "AutoHide_Warn", "2")

    def run_wakely(self):
        before = rig.tray_count()
        wakely = rig.start("Wakely")
        self.assertEqual(wakely.wait_exit(10), 0)
        return before

    def scrivelle_pids(self):
        return rig.process_ids("Scrivelle.exe")

    def test_a_chosen_scrivelle_starts_idle_with_its_icon_and_draws_full_screen(self):
        before = self.run_wakely()
        rig.wait_until(lambda: len(self.scrivelle_pids()) == 1, 10, "Scrivelle started by Wakely")
        rig.wait_until(lambda: rig.tray_count() == before + 1, 10, "Scrivelle's tray icon")
        main = rig.find_window(cls="OrvScrivelleMain")
        rig.wait_until(lambda: rig.reg_read("Scrivelle", "hWnd") == str(main.hwnd), 10, "Scrivelle's hWnd")
        self.assertFalse(main.visible)
        self.assertEqual(rig.windows(cls=SURFACE, visible=True), [])
        # The minimised start asked for by Wakely does not reach the surface: it covers the screen.
        rig.TrayIcon(before).left_click()
        surface = rig.find_window(cls=SURFACE, visible=True)
        self.assertEqual(surface.rect, (0, 0, 1280, 800))
        self.assertEqual(rig.reg_read("Scrivelle", "Wakely"), "1")  # the tool never touches the key

    def test_a_second_run_while_scrivelle_runs_ends_the_new_copy_silently(self):
        before = self.run_wakely()
        rig.wait_until(lambda: len(self.scrivelle_pids()) == 1, 10, "Scrivelle started by Wakely")
        first = self.scrivelle_pids()[0]
        rig.wait_until(lambda: rig.tray_count() == before + 1, 10, "Scrivelle's tray icon")
        handle = rig.reg_read("Scrivelle", "hWnd")
        self.run_wakely()
        # The second copy may already have ended; any that shows up must end by itself, without a box.
        rig.wait_until(lambda: self.scrivelle_pids() == [first], 10, "the second copy to end")
        self.assertEqual(rig.message_boxes(title="Scrivelle already running"), [])
        self.assertTrue(rig.alive(first))
        self.assertEqual(rig.tray_count(), before + 1)
        self.assertEqual(rig.reg_read("Scrivelle", "hWnd"), handle)
