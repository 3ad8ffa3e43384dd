"""Framlet's zoom window seen from outside: placed flush at each screen edge, at zoom 1 the frozen pixels
under it (never the live screen), keypad zoom with the badge and its timer, panning by one and three
pixels, the size limits, and the shutter heard through the rig's sound sink (silent without Camera.wav)."""

import array
import shutil
import subprocess
import threading
import time
import unittest

import rig
from test_framlet import SECTION, FramletCase

YELLOW = (255, 255, 0)
BADGE_W, BADGE_H = 19, 16


class ViewCase(FramletCase):
    def client_box(self, zoom):
        """The zoom window's client area on the screen: picMagDest and picMagSrc stand at its (0, 0)."""
        zoom = zoom.refresh()
        child = zoom.children()[0]
        frame = child.left - zoom.left
        return child.left, child.top, zoom.width - 2 * frame, zoom.height - 2 * frame

    def view(self, zoom):
        left, top, w, h = self.client_box(zoom)
        return rig.grab(left, top, w, h)

    def frozen_pattern(self, x, y, w, h):
        """A coords pattern that the take freezes, closed again before the pick: the live screen then
        differs from the frozen picture."""
        pattern = rig.show_pattern(x, y, w, h, "coords")
        self.take()
        self.close_pattern(pattern)

    def close_pattern(self, pattern):
        hwnd = pattern.hwnd
        pattern.close()
        rig.wait_until(lambda: all(w.hwnd != hwnd for w in rig.windows()), 10, "the pattern window gone")

    def badge_shown(self, zoom):
        image = self.view(zoom).crop(0, 0, BADGE_W, BADGE_H)
        return YELLOW in image.colours()


class Placement(ViewCase):
    def test_a_pick_near_each_edge_places_the_window_flush_with_it(self):
        self.start_framlet()
        for name, point, check in (("left", (3, 400), lambda r: r[0] == 0),
                                   ("right", (1277, 400), lambda r: r[2] == 1280),
                                   ("top", (640, 2), lambda r: r[1] == 0),
                                   ("bottom", (640, 770), lambda r: r[3] == 800),
                                   ("top-left", (1, 1), lambda r: r[:2] == (0, 0))):
            with self.subTest(name):
                self.take()
                shown = self.pick(*point)
                self.assertEqual((shown.width, shown.height), (96, 96))
                self.assertTrue(check(shown.rect), shown.rect)
                self.assertTrue(0 <= shown.left and shown.rect[2] <= 1280 and 0 <= shown.top and shown.rect[3] <= 800)
                self.program.tray_icon().left_click()
                self.zoom.wait_hidden()

    def test_at_the_right_edge_the_view_is_centred_on_the_window_not_on_the_click(self):
        rig.reg_write(SECTION, "Zoom_Factor", "1")
        rig.reg_write(SECTION, "Show_Zoom_Tips", "0")
        self.start_framlet()
        self.frozen_pattern(1000, 200, 280, 400)
        zoom = self.pick(1275, 400)
        self.assertEqual(zoom.rect[2], 1280)
        left, top, w, h = self.client_box(zoom)
        image = self.view(zoom)
        for x, y in ((0, 0), (w - 1, h // 2), (w // 2, h - 1)):
            self.assertEqual(rig.coords_of(image.pixel(x, y)), (left + x, top + y))


class FrozenView(ViewCase):
    def test_at_zoom_1_the_view_is_the_frozen_pixels_under_it_and_not_the_live_screen(self):
        rig.reg_write(SECTION, "Zoom_Factor", "1")
        rig.reg_write(SECTION, "Show_Zoom_Tips", "0")
        self.start_framlet()
        self.frozen_pattern(400, 200, 480, 400)
        zoom = self.pick(640, 400)
        left, top, w, h = self.client_box(zoom)
        image = self.view(zoom)
        wrong = [(x, y) for y in range(h) for x in range(w)
                 if image.pixel(x, y) != rig.coords_colour(left + x, top + y)]
        self.assertEqual(wrong[:5], [])
        # Beside the window the screen is live, without the pattern.
        self.assertNotEqual(rig.pixel(zoom.left - 5, 400), rig.coords_colour(zoom.left - 5, 400))

    def test_a_new_take_replaces_the_frozen_picture(self):
        rig.reg_write(SECTION, "Zoom_Factor", "1")
        rig.reg_write(SECTION, "Show_Zoom_Tips", "0")
        self.start_framlet()
        self.frozen_pattern(400, 200, 480, 400)
        self.pick(640, 400)
        self.program.tray_icon().left_click()
        self.zoom.wait_hidden()
        pattern = rig.show_pattern(400, 200, 480, 400, "solid", "C03070")
        self.take()
        self.close_pattern(pattern)
        zoom = self.pick(640, 400)
        self.assertEqual(set(self.view(zoom).colours()), {(0xC0, 0x30, 0x70)})

    def test_the_frozen_picture_holds_neither_of_framlets_windows(self):
        rig.reg_write(SECTION, "Zoom_Factor", "1")
        self.start_framlet()
        desktop = set(rig.grab(500, 300, 220, 200).colours())
        self.take()
        zoom = self.pick(600, 400)
        self.program.tray_icon().left_click()  # removed: the next take must not see it
        zoom.wait_hidden()
        self.take()
        zoom = self.pick(610, 400)  # overlapping the earlier view's place
        rig.wait_until(lambda: not self.badge_shown(zoom), 5, "the badge timer's redraw")
        # Only the desktop: no frame, badge or view of the earlier window, and not the frozen window.
        self.assertEqual(set(self.view(zoom).colours()), desktop)


class ZoomAndBadge(ViewCase):
    def distinct_columns(self, zoom):
        left, top, w, h = self.client_box(zoom)
        image = self.view(zoom)
        row = [rig.coords_of(image.pixel(x, h // 2)) for x in range(BADGE_W + 2, w)]
        return len({c[0] for c in row}), w - BADGE_W - 2

    def test_keypad_zoom_redraws_with_the_badge_which_its_timer_removes(self):
        rig.reg_write(SECTION, "Zoom_Tip_Seconds", "1")
        self.start_framlet()
        self.frozen_pattern(300, 150, 680, 500)
        zoom = self.pick(640, 400)
        self.assertTrue(self.badge_shown(zoom), "the badge after the pick")
        first_badge = self.view(zoom).crop(0, 0, BADGE_W, BADGE_H)
        rig.wait_until(lambda: not self.badge_shown(zoom), 5, "the badge timer's redraw")
        columns, width = self.distinct_columns(zoom)
        self.assertLessEqual(abs(columns - width / 3), 2)  # zoom 3
        zoom.keys("KP_Add")
        rig.wait_until(lambda: self.badge_shown(zoom), 5, "the badge after keypad plus")
        self.assertNotEqual(self.view(zoom).crop(0, 0, BADGE_W, BADGE_H).data, first_badge.data, "4x, not 3x")
        columns, width = self.distinct_columns(zoom)
        self.assertLessEqual(abs(columns - width / 4), 2)  # zoom 4
        rig.wait_until(lambda: not self.badge_shown(zoom), 5, "the badge timer's redraw")
        zoom.keys("plus", "KP_Subtract", "KP_Subtract", "KP_Subtract")  # the main keyboard's plus is no zoom key
        rig.wait_until(lambda: abs(self.distinct_columns(zoom)[0] - self.distinct_columns(zoom)[1]) <= 2, 5,
                       "zoom 1")
        # A left click zooms in, a right click out.
        rig.click(*zoom.centre)
        rig.wait_until(lambda: abs((lambda c, w: c - w / 2)(*self.distinct_columns(zoom))) <= 2, 5, "zoom 2")
        rig.click(*zoom.centre, button=3)
        rig.wait_until(lambda: abs((lambda c, w: c - w)(*self.distinct_columns(zoom))) <= 2, 5, "zoom 1 again")
        zoom.keys("alt+KP_Add")  # with Alt held, as without it
        rig.wait_until(lambda: abs((lambda c, w: c - w / 2)(*self.distinct_columns(zoom))) <= 2, 5,
                       "zoom 2 by Alt and keypad plus")

    def test_a_zoom_key_while_the_badge_shows_gives_it_its_whole_time_again(self):
        rig.reg_write(SECTION, "Zoom_Tip_Seconds", "3")  # 2.88 s
        self.start_framlet()
        self.frozen_pattern(300, 150, 680, 500)
        zoom = self.pick(640, 400)
        picked = time.monotonic()  # the pick's badge and its timer came before this
        first_badge = self.view(zoom).crop(0, 0, BADGE_W, BADGE_H).data
        time.sleep(1.5)
        keyed = time.monotonic()  # the key's badge and its timer come after this
        zoom.keys("KP_Add")
        rig.wait_until(lambda: self.view(zoom).crop(0, 0, BADGE_W, BADGE_H).data != first_badge, 5, "the 4x badge")
        time.sleep(max(0.0, keyed + 2.0 - time.monotonic()))
        self.assertGreater(time.monotonic(), picked + 2.88)  # the pick's timer would have fired by now
        self.assertTrue(self.badge_shown(zoom), "the badge 2 s after the key")
        rig.wait_until(lambda: not self.badge_shown(zoom), 5, "the badge timer's redraw")

    def test_tip_seconds_0_keeps_the_badge_and_show_tips_0_shows_none(self):
        rig.reg_write(SECTION, "Zoom_Tip_Seconds", "0")
        rig.reg_write(SECTION, "Zoom_Tip_Color", "1")
        self.start_framlet()
        self.frozen_pattern(300, 150, 680, 500)
        zoom = self.pick(640, 400)
        time.sleep(1.5)
        badge = self.view(zoom).crop(0, 0, BADGE_W, BADGE_H).colours()
        self.assertIn((255, 255, 255), badge)  # blue on white
        self.assertIn((0, 0, 255), badge)
        self.program.tray_icon().left_click()
        self.zoom.wait_hidden()
        self.choose(3)  # Close
        self.program.wait_exit(10)

        rig.reg_write(SECTION, "Show_Zoom_Tips", "0")
        self.start_framlet()
        self.frozen_pattern(300, 150, 680, 500)
        zoom = self.pick(640, 400)
        time.sleep(0.5)
        badge = self.view(zoom).crop(0, 0, BADGE_W, BADGE_H).colours()
        self.assertNotIn((0, 0, 255), badge)
        self.assertNotIn(YELLOW, badge)


class Panning(ViewCase):
    def test_arrows_move_the_point_and_the_window_by_one_pixel_three_with_shift_and_alt_changes_nothing(self):
        rig.reg_write(SECTION, "Zoom_Factor", "1")
        rig.reg_write(SECTION, "Show_Zoom_Tips", "0")
        self.start_framlet()
        self.frozen_pattern(300, 150, 680, 500)
        zoom = self.pick(640, 400)
        start = zoom.rect[:2]
        # Held with Alt the keys come as system keys; they pan as without it.
        for keys, (dx, dy) in ((("Right",), (1, 0)), (("shift+Right",), (4, 0)), (("Down",), (4, 1)),
                               (("shift+Up",), (4, -2)), (("Left", "Left"), (2, -2)), (("alt+Right",), (3, -2)),
                               (("alt+shift+Down",), (3, 1))):
            zoom.keys(*keys)
            want = (start[0] + dx, start[1] + dy)
            rig.wait_until(lambda: zoom.refresh().rect[:2] == want, 5, f"the window at {want}")
            left, top, w, h = self.client_box(zoom)
            rig.wait_until(lambda: rig.coords_of(self.view(zoom).pixel(20, 20)) == (left + 20, top + 20), 5,
                           "the view under the window")


class SizeLimits(ViewCase):
    def test_a_stored_size_is_held_within_half_an_inch_and_three_inches(self):
        for stored, side in (("10", 288), ("0.25", 48), ("2", 192)):
            with self.subTest(stored):
                rig.clear_settings()
                rig.reg_write(SECTION, "Framlet_Size", stored)
                self.start_framlet()
                self.take()
                shown = self.pick(640, 400)
                self.assertEqual((shown.width, shown.height), (side, side))
                self.choose(3)
                self.program.wait_exit(10)

    def test_sizing_by_the_frame_stops_at_48_and_288_pixels(self):
        rig.reg_write(SECTION, "Center_On_Resize", "0")
        self.start_framlet()
        self.take()
        zoom = self.pick(400, 300)
        rig.drag(zoom.rect[2] - 1, zoom.rect[3] - 1, 1000, 760)
        big = rig.wait_until(lambda: (lambda w: w if w.width >= 287 else None)(zoom.refresh()), 5, "the grown window")
        # Wine's sizing loop may stop one pixel short of the limit.
        self.assertIn(big.width, (287, 288))
        self.assertIn(big.height, (287, 288))
        rig.drag(big.rect[2] - 1, big.rect[3] - 1, big.left + 5, big.top + 5)
        small = rig.wait_until(lambda: (lambda w: w if w.width <= 49 else None)(zoom.refresh()), 5, "the shrunk window")
        self.assertIn(small.width, (48, 49))
        self.assertIn(small.height, (48, 49))
        # The next pick gives the window the stored size again.
        self.program.tray_icon().left_click()
        self.zoom.wait_hidden()
        self.take()
        again = self.pick(640, 400)
        self.assertEqual(again.rect, (592, 352, 688, 448))


class Recorder:
    """The rig's sound sink's output, recorded by parec from its start on; peak() is the loudest sample so far."""

    def __init__(self, socket):
        self.samples = array.array("h")
        self.process = subprocess.Popen(["parec", f"--server=unix:{socket}", "-d", "orvanta.monitor", "--raw",
                                         "--format=s16le", "--rate=22050", "--channels=1",
                                         # a short record latency, or the last second stays in parec's buffer
                                         "--latency-msec=20"], stdout=subprocess.PIPE)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()
        rig.wait_until(lambda: len(self.samples) > 2205, 10, "parec recording")

    def _read(self):
        while True:
            chunk = self.process.stdout.read(4410)
            if not chunk:
                return
            self.samples.frombytes(chunk[:len(chunk) // 2 * 2])

    def peak(self):
        return max((abs(s) for s in self.samples), default=0)

    def stop(self):
        self.process.terminate()
        self.process.wait(10)
        self.thread.join(10)


class Shutter(ViewCase):
    def recorder(self):
        socket = rig.session().pulse_socket
        if not socket or not shutil.which("parec"):
            self.skipTest("no PulseAudio sink in this session")
        recorder = Recorder(socket)
        self.addCleanup(recorder.stop)
        return recorder

    def test_the_pick_plays_the_shutter(self):
        if not rig.c_path("C:\\windows\\Camera.wav").exists():
            self.skipTest("C:\\windows\\Camera.wav is not in this prefix")
        self.start_framlet()
        self.take()
        recorder = self.recorder()
        self.pick(640, 400)
        rig.wait_until(lambda: recorder.peak() > 1000, 10, "the shutter in the sink")

    def test_without_camera_wav_the_pick_is_silent_and_shows_no_message(self):
        wave = rig.c_path("C:\\windows\\Camera.wav")
        if not wave.exists():
            self.skipTest("C:\\windows\\Camera.wav is not in this prefix")
        aside = wave.with_name("Camera.wav.aside")
        wave.rename(aside)
        self.addCleanup(lambda: aside.exists() and aside.rename(wave))
        self.start_framlet()
        self.take()
        recorder = self.recorder()
        self.pick(640, 400)
        time.sleep(3)  # the shutter, when there is one, is heard within a second of the pick
        self.assertLess(recorder.peak(), 50)
        self.assertEqual(rig.message_boxes(pid=self.program.pid), [])
        self.assertEqual(self.tip(), "Click to Remove Framlet")
        # The file back in place: the next pick is heard, so the silence was the missing file's.
        aside.rename(wave)
        self.program.tray_icon().left_click()
        self.zoom.wait_hidden()
        self.take()
        self.pick(500, 300)
        rig.wait_until(lambda: recorder.peak() > 1000, 10, "the shutter in the sink")


if __name__ == "__main__":
    unittest.main()
