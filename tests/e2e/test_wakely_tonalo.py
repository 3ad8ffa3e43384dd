"""Wakely starting Tonalo from dist/: the first run starts copy 1, a second run while it runs starts copy 2
(Tonalo takes no notice of " /NoMsg")."""

import rig
from tonalo_support import SECTION, TonaloCase

TOOLS = ("Scrivelle", "Glimmet", "Tonalo", "Framlet")


class WakelyStartsTonalo(TonaloCase):
    def run_wakely(self):
        before = set(rig.process_ids("Tonalo.exe"))
        wakely = rig.start("Wakely")
        self.assertEqual(wakely.wait_exit(15), 0)
        started = rig.wait_until(lambda: set(rig.process_ids("Tonalo.exe")) - before, 10, "a Tonalo that Wakely started")
        self.assertEqual(len(started), 1, started)
        return started.pop()

    def wait_copy(self, pid, number):
        caption = f"Tonalo {number}"
        window = rig.find_window(pid=pid, cls="OrvTonaloMain", title=caption)
        rig.wait_until(lambda: rig.tray_count() >= number, 10, f"the icon of {caption}")
        return window

    def test_each_run_of_wakely_starts_a_further_numbered_copy(self):
        for tool in TOOLS:
            rig.reg_write(tool, "Wakely", "1" if tool == "Tonalo" else "0")
        baseline = rig.tray_count()
        first = self.run_wakely()
        window1 = self.wait_copy(first, 1)
        second = self.run_wakely()
        window2 = self.wait_copy(second, 2)
        rig.wait_until(lambda: rig.tray_count() == baseline + 2, 10, "both copies' icons")
        # Started minimised with the focus, the hidden window stays hidden, and no message was shown.
        self.assertFalse(window1.refresh().visible)
        self.assertFalse(window2.refresh().visible)
        self.assertEqual(rig.message_boxes(pid=second), [])
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "2")
        self.assertEqual(rig.reg_read(SECTION, "Wakely"), "1")
        self.assertTrue(rig.alive(first))
