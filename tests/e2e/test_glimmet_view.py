"""Glimmet's watch window seen from outside: the magnified view of a known pattern, the screen edge,
the zoom clicks, sizing by the frame, the ring click (location screen or drag) and the ring colour."""

import unittest

import rig
from test_glimmet import SECTION, TWIPS, GlimmetCase

POINTER = (300, 200)


class ViewCase(GlimmetCase):
    def setUp(self):
        super().setUp()
        self.program, watch = self.start_glimmet()
        self.shown = self.watch(self.program, watch)
        self.view = self.view_of(self.shown)

    def row(self, y=None):
        """The view's pixels along one row (the middle one by default), as (r, g, b)."""
        y = self.view.height // 2 if y is None else y
        image = rig.grab(self.view.left, self.view.top + y, self.view.width, 1)
        return [image.pixel(x, 0) for x in range(self.view.width)]

    def magnification_errors(self, point, zoom):
        """What differs from a view centred on the point at this zoom: each view column shows source
        column L + x * SrcW \\ W of the screen (within one), so W \\ Zoom source columns span the view, each
        repeated about Zoom times."""
        w = self.view.width
        src_w = w // zoom
        left = point[0] - src_w // 2
        row = self.row()
        margin = w // 8  # the ellipse cuts the row's ends
        errors = []
        for x in range(margin, w - margin):
            sx, sy = rig.coords_of(row[x])
            if abs(sx - (left + x * src_w // w)) > 1 or abs(sy - point[1]) > zoom:
                errors.append((x, sx, sy))
        columns = {rig.coords_of(row[x])[0] for x in range(margin, w - margin)}
        if abs(len(columns) - (w - 2 * margin) * src_w / w) > 2:
            errors.append(("distinct source columns", len(columns)))
        return errors

    def assert_magnified(self, point, zoom):
        # Waits for the repaint after the pointer came to the point; then nothing may differ.
        try:
            rig.wait_until(lambda: not self.magnification_errors(point, zoom), 5, f"the view at zoom {zoom}")
        except TimeoutError:
            pass
        self.assertEqual(self.magnification_errors(point, zoom)[:5], [], f"zoom {zoom}")


class MagnifiedView(ViewCase):
    def test_view_shows_the_pattern_around_the_pointer_enlarged_twice(self):
        rig.show_pattern(100, 100, 400, 200, "coords")
        rig.move(*POINTER)
        self.assert_magnified(POINTER, 2)
        # Enlarged pixels repeat (the default stretch mode): only pattern colours, no blends.
        pattern = {rig.coords_colour(x, y) for x in range(100, 500) for y in range(150, 250)}
        for colour in self.row()[20:-20]:
            self.assertIn(colour, pattern)

    def test_zoom_clicks_change_the_magnification_within_one_and_six(self):
        rig.show_pattern(100, 100, 400, 200, "coords")
        for button, zoom in ((1, 3), (3, 2), (3, 1), (3, 1), (2, 2), (1, 3), (1, 4), (1, 5), (1, 6), (1, 6)):
            rig.click(*self.view.centre, button=button)
            rig.move(*POINTER)
            self.assert_magnified(POINTER, zoom)

    def test_pointer_at_the_left_edge_gives_a_black_strip_and_the_screen_from_x_0(self):
        rig.show_pattern(0, 100, 300, 200, "coords")
        point = (0, 200)
        rig.move(*point)
        w = self.view.width
        src_w = w // 2
        strip = (src_w // 2) * 2  # |dx| x Zoom
        narrow = src_w - src_w // 2

        def edge_view():
            row = self.row()
            return row[6] == (0, 0, 0) and abs(rig.coords_of(row[strip + 4])[0] - 4 * narrow // (w - strip)) <= 1
        rig.wait_until(edge_view, 5, "the view at the screen's left edge")
        row = self.row()
        for x in range(6, strip - 1):
            self.assertEqual(row[x], (0, 0, 0), f"strip column {x}")
        for x in range(strip + 1, w - 6):
            sx, sy = rig.coords_of(row[x])
            self.assertLessEqual(abs(sx - (x - strip) * narrow // (w - strip)), 1, f"view column {x}")


    def test_pointer_in_the_bottom_right_corner_shows_the_corner_picture_between_black_strips(self):
        rig.move(1279, 799)
        w, h = self.view.width, self.view.height
        a, b = (1279 - (w // 2) // 2 + w // 2 - 1280) * 2, (799 - (h // 2) // 2 + h // 2 - 800) * 2
        black, white = (0, 0, 0), (255, 255, 255)

        def corner_view():
            """The right strip's and the bottom strip's middles, and the corner's pixels inside the view's
            ellipse (short of its edge)."""
            view = rig.grab(self.view.left, self.view.top, w, h)
            strips = {view.pixel(w - a // 2, (h - b) // 2), view.pixel((w - a) // 2, h - b // 2)}
            inside = [view.pixel(x, y) for x in range(w - a, w) for y in range(h - b, h)
                      if ((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2 < 0.85]
            return strips, inside

        # The first paint came from where the tray click left the pointer: wait for the repaint here.
        try:
            rig.wait_until(lambda: (lambda s, c: s == {black} and set(c) == {black, white})(*corner_view()), 5,
                           "the view in the bottom-right corner")
        except TimeoutError:
            pass
        strips, inside = corner_view()
        self.assertEqual(strips, {black})
        self.assertEqual(set(inside), {black, white})  # the two-colour picture, unscaled, on black
        self.assertGreater(inside.count(white), 20)


class WindowFrame(ViewCase):
    def test_sizing_by_the_frame_stops_at_50_and_200_pixels(self):
        watch = self.shown
        y = watch.top + watch.height // 2
        rig.drag(watch.rect[2] - 2, y, 100, y)  # the frame shows at the right end of the ellipse
        small = rig.wait_until(lambda: (lambda w: w if w.width < watch.width else None)(watch.refresh()), 5,
                               "the window to shrink")
        self.assertEqual(small.width, 50)
        rig.drag(small.rect[2] - 2, y, 1200, y)
        large = rig.wait_until(lambda: (lambda w: w if w.width > 150 else None)(watch.refresh()), 5,
                               "the window to grow")
        self.assertLessEqual(large.width, 200)
        self.assertGreaterEqual(large.width, 195)
        self.assertTrue(large.topmost)
        x = large.rect[0] + large.width // 2
        rig.drag(x, large.rect[3] - 2, x, 790)
        tall = rig.wait_until(lambda: (lambda w: w if w.height > 150 else None)(watch.refresh()), 5,
                              "the window to grow down")
        self.assertLessEqual(tall.height, 200)
        # The view follows the new size: picScreen is the client area less 3 pixels each way.
        view = self.view_of(tall)
        self.assertEqual(tall.width - view.width, large.width - self.view_of(large).width)

    def test_ring_is_white_in_the_default_active_border_colour(self):
        ring = (self.view.centre[0], self.view.top - 1)
        # The ring is drawn after the window shows: wait for it rather than read its first moment.
        rig.wait_until(lambda: rig.pixel(*ring) == (255, 255, 255), 5, "the white ring")

    def test_ring_click_opens_one_location_screen_whose_clicks_move_the_window(self):
        ring = (self.view.centre[0], self.view.top - 1)
        rig.click(*ring)
        screen = self.program.window(title="Select New Location", visible=True)
        self.assertTrue(screen.exstyle & 0x80)  # tool window
        self.assertFalse(screen.topmost)
        self.assertEqual(self.shown.refresh().rect, self.shown.rect)  # the watch window stays
        rig.click(*ring)
        self.assertEqual(len(self.program.windows(title="Select New Location")), 1)

        # The inside is 195 x 178 pixels with equal borders; (22, 22) stands for the screen's corner.
        border = (screen.width - 195) // 2
        inside = (screen.rect[0] + border, screen.rect[3] - border - 178)
        w, h = self.shown.width, self.shown.height
        for (x, y), expected in (((22, 22), (0, 0)), ((173, 134), (1280 - w, 800 - h)),
                                 ((97, 78), (round((1280 * TWIPS / 151 * 75 - w * TWIPS / 2) / TWIPS),
                                             400 - h // 2)),
                                 ((5, 60), (0, None))):
            rig.click(inside[0] + x, inside[1] + y)
            moved = rig.wait_until(lambda: (lambda r: r if r.left == expected[0] else None)(self.shown.refresh()),
                                   5, f"the watch window at {expected} after a click at {x},{y}")
            if expected[1] is not None:
                self.assertLessEqual(abs(moved.top - expected[1]), 1)
            self.assertEqual((moved.width, moved.height), (w, h))
        self.assertTrue(screen.refresh().visible)  # it stays open for further clicks


class RingColour(GlimmetCase):
    def test_ring_takes_the_active_border_colour(self):
        old = rig.set_sys_color(rig.COLOR_ACTIVEBORDER, "ff8000")
        self.addCleanup(rig.set_sys_color, rig.COLOR_ACTIVEBORDER, old)
        program, watch = self.start_glimmet()
        view = self.view_of(self.watch(program, watch))
        rig.wait_until(lambda: rig.pixel(view.centre[0], view.top - 1) == (255, 128, 0), 5, "the ring in orange")

    def test_a_colour_change_while_watching_repaints_the_ring_from_the_active_border_colour(self):
        # Wine 8 keeps the colours a process read at its start, so the new colour cannot show in the ring;
        # the relay log shows the change reaching the watch window and the ring repainted from the
        # system's active-border colour.
        run = rig.RelayRun(rig.DIST / "Glimmet.exe", functions=("user32.InvalidateRect", "user32.GetSysColor"))
        pid = rig.wait_until(lambda: run.pid, 30, "Glimmet's relay log")
        watch = rig.find_window(30, pid=pid, cls="OrvGlimmetWatch")
        rig.wait_until(lambda: rig.reg_read(SECTION, "hWnd") == str(watch.hwnd), 10, "Glimmet's hWnd")
        watch.post_tray_callback(rig.WM_LBUTTONUP)
        watch.wait_visible()
        before = len(run.calls())
        old = rig.set_sys_color(rig.COLOR_ACTIVEBORDER, "ff8000")
        self.addCleanup(rig.set_sys_color, rig.COLOR_ACTIVEBORDER, old)

        def repainted():
            after = run.calls()[before:]
            during = [i for i, c in enumerate(after) if c.handling("WM_SYSCOLORCHANGE", watch.hwnd)]
            invalidated = any(after[i].function == "user32.InvalidateRect" and after[i].args[0] == watch.hwnd
                              for i in during)
            return invalidated and any(c.function == "user32.GetSysColor" and c.args == [rig.COLOR_ACTIVEBORDER]
                                       for c in after[during[0]:])
        rig.wait_until(repainted, 10, "the ring invalidated on the colour change and painted from the system colour")
        self.assertTrue(watch.refresh().visible)


class RingDrag(GlimmetCase):
    def test_with_the_location_screen_off_a_ring_press_drags_the_window(self):
        rig.reg_write(SECTION, "USE_LOCATION_SCREEN", "0")
        program, watch = self.start_glimmet()
        shown = self.watch(program, watch)
        view = self.view_of(shown)
        x, y = view.centre[0], view.top - 1
        rig.drag(x, y, x - 200, y + 150)
        moved = rig.wait_until(lambda: (lambda r: r if r.left != shown.left else None)(shown.refresh()), 5,
                               "the window to move")
        self.assertEqual((moved.left, moved.top), (shown.left - 200, shown.top + 150))
        self.assertEqual(program.windows(title="Select New Location"), [])


if __name__ == "__main__":
    unittest.main()
