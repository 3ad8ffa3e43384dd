"""The rig proves itself on the probe: desktop, fonts, windows, pixels, registry, tray, menu, keys, boxes."""

import re
import unittest

import rig
from rig import RigTestCase, wait_until


class DesktopTest(RigTestCase):
    def test_shell_desktop_has_taskbar_at_the_bottom(self):
        bar = rig.taskbar()
        self.assertTrue(bar.visible)
        self.assertEqual((0, 780, 1280, 800), bar.rect)
        found, rect, edge, state = rig.appbar()
        self.assertEqual(1, found, "ABM_GETTASKBARPOS finds the taskbar")
        self.assertEqual(3, edge, "ABE_BOTTOM")

    def test_fonts_resolve_as_the_guide_says(self):
        self.assertEqual(("MS Sans Serif", False), rig.font_face("MS Sans Serif"), "the raster MS Sans Serif")
        serif = rig.probe("font", "Liberation Serif")[0]
        times = rig.probe("font", "Times New Roman")[0]
        sans = rig.probe("font", "Liberation Sans")[0]
        self.assertEqual(serif[2:], times[2:], "Times New Roman is replaced by Liberation Serif")
        self.assertNotEqual(sans[2:], times[2:])

    def test_every_run_starts_without_orvanta_settings(self):
        self.assertEqual([], rig.reg_sections())


class PatternTest(RigTestCase):
    def test_checkerboard_appears_with_its_pixels_and_window(self):
        pattern = rig.show_pattern(200, 150, 64, 48, "checker", 8, "ff0000", "0000ff")
        shot = rig.screenshot()
        for x, y in [(200, 150), (207, 157), (208, 150), (215, 165), (263, 197), (230, 170)]:
            self.assertEqual(pattern.expected(x, y), shot.pixel(x, y), f"screenshot at {x},{y}")
        self.assertEqual((255, 0, 0), rig.pixel(200, 150))
        self.assertEqual((0, 0, 255), rig.pixel(208, 150))
        self.assertEqual((0, 0, 255), rig.grab(200, 150, 16, 16).pixel(8, 0))
        window = rig.find_window(pid=pattern.pid, cls="OrvProbePattern")
        self.assertTrue(window.visible)
        self.assertTrue(window.topmost)
        self.assertEqual((200, 150, 264, 198), window.rect)
        pattern.close()
        window.wait_gone()

    def test_coords_pattern_names_each_pixel_position(self):
        rig.show_pattern(300, 260, 300, 40, "coords")
        shot = rig.screenshot()
        for x, y in [(300, 260), (555, 270), (599, 299), (511, 280)]:
            self.assertEqual((x, y), rig.coords_of(shot.pixel(x, y)))

    def test_round_window_region(self):
        pattern = rig.show_pattern(400, 300, 100, 100, "round-solid", "00ff00")
        window = rig.find_window(pid=pattern.pid, cls="OrvProbePattern")
        kind, box = window.region()
        self.assertEqual(3, kind, "a complex (elliptic) region")
        self.assertEqual((0, 0), box[:2])
        self.assertIn(box[2:], [(99, 99), (100, 100)], "Wine's elliptic region ends one pixel short")
        self.assertTrue(window.in_region(50, 50))
        self.assertFalse(window.in_region(2, 2))
        wait_until(lambda: rig.pixel(402, 302) != (0, 255, 0), 5, "the corner outside the round region")


class RegistryTest(RigTestCase):
    def test_round_trip_through_probe_and_wine_reg(self):
        self.assertIsNone(rig.reg_read("Rigtest", "Zoom"))
        rig.reg_write("Rigtest", "Zoom", "2.5 ")
        self.assertEqual("2.5 ", rig.reg_read("Rigtest", "zoom"), "names without regard to case, text exact")
        self.assertEqual("2.5 ", rig.reg_query(r"HKCU\Software\Orvanta\Rigtest", "Zoom"))
        rig.reg_add(r"HKCU\Software\Orvanta\Rigtest", "Empty", "")
        self.assertEqual({"Zoom": "2.5 ", "Empty": ""}, rig.reg_values("Rigtest"))
        self.assertTrue(rig.reg_delete("Rigtest", "Zoom"))
        self.assertIsNone(rig.reg_read("Rigtest", "Zoom"))
        self.assertIsNone(rig.reg_query(r"HKCU\Software\Orvanta\Rigtest", "Zoom"))
        rig.reg_write("General", "AutoHide_Warn", "1")
        self.assertEqual(["General", "Rigtest"], sorted(rig.reg_sections()))
        rig.clear_settings()
        self.assertEqual([], rig.reg_sections())


class WindowsAndInputTest(RigTestCase):
    def test_window_listing_keys_and_drag(self):
        events = rig.ProbeProcess(["events", 100, 120, 300, 200, "Rig events"], "events")
        window = rig.find_window(title="Rig events", visible=True)
        self.assertEqual(events.pid, window.pid)
        self.assertEqual("OrvProbeEvents", window.cls)
        self.assertEqual((100, 120, 400, 320), window.rect)
        self.assertFalse(window.topmost)
        self.assertIn(window.hwnd, [w.hwnd for w in rig.windows(title=re.compile("^Rig ev"), visible=True)])
        self.assertEqual("Rig events", window.text())

        rig.send_keys(window, "a", "shift+b")
        events.wait_line(lambda l: l[1] == "char" and l[2] == str(ord("B")), what="the typed B")
        chars = [int(l[2]) for l in events.poll_lines() if l[1] == "char"]
        self.assertEqual([ord("a"), ord("B")], chars)

        rig.drag(150, 170, 250, 220)
        up = events.wait_line(lambda l: l[1] == "lup", what="the button release")
        down = [l for l in events.poll_lines() if l[1] == "ldown"][0]
        # Client coordinates: the window's one-pixel border lies between its rectangle and its client area.
        self.assertEqual(["49", "49"], down[2:4], "pressed at the start")
        self.assertEqual(["149", "99"], up[2:4], "released at the end")
        self.assertTrue(any(l[1] == "move" and l[4] == "1" for l in events.poll_lines()), "moves with the button")
        self.assertEqual((250, 220), rig.pointer())


class TrayTest(RigTestCase):
    def test_tray_icon_real_clicks_menu_and_fallback(self):
        before = rig.tray_count()
        tray = rig.ProbeProcess(["tray", "Rig tray"], "tray")
        count = wait_until(lambda: (lambda n: n if n > before else None)(rig.tray_count()), 10, "the probe's icon")
        icon = rig.TrayIcon(count - 1)  # the newest icon stands leftmost

        icon.left_click()
        tray.wait_line(lambda l: l[1] == "tray" and l[2] == str(rig.WM_LBUTTONUP), what="WM_LBUTTONUP")
        messages = [int(l[2]) for l in tray.poll_lines() if l[1] == "tray"]
        self.assertEqual([rig.WM_LBUTTONDOWN, rig.WM_LBUTTONUP], [m for m in messages if m != rig.WM_MOUSEMOVE])

        icon.right_click()
        menu = rig.find_menu(pid=tray.pid)
        self.assertEqual(780, menu.rect[3], "the menu opens above the pointer on the taskbar")
        menu.choose(1)
        chosen = tray.wait_line(lambda l: l[1] == "menu", what="the chosen item")
        self.assertEqual("101", chosen[2], "the second item (Beta)")

        icon.right_click()
        rig.find_menu(pid=tray.pid).close()
        wait_until(lambda: [l[2] for l in tray.poll_lines() if l[1] == "menu"] == ["101", "0"], 10, "no item chosen")

        window = rig.find_window(pid=tray.pid, cls="OrvProbeTray")
        self.assertFalse(window.visible)
        ups = lambda: sum(1 for l in tray.poll_lines() if l[1] == "tray" and l[2] == str(rig.WM_LBUTTONUP))  # noqa
        before_post = ups()
        window.post_tray_callback(rig.WM_LBUTTONUP)
        wait_until(lambda: ups() > before_post, 10, "the posted tray callback")
        tray.kill()
        wait_until(lambda: rig.tray_count() == before, 10, "the icon of the ended process to leave the tray")


class MessageBoxAndProcessTest(RigTestCase):
    def test_message_box_found_and_closed_with_escape(self):
        box_probe = rig.ProbeProcess(["msgbox", "Rig title", "Rig text line", 0], "msgbox")
        box = rig.find_message_box(pid=box_probe.pid, title="Rig title")
        self.assertEqual("Rig text line", box.text)
        self.assertEqual(["OK"], box.button_texts)
        box.close("Escape")
        result = box_probe.wait_line(lambda l: l[0] == "RESULT", what="MessageBox's return")
        self.assertIn(result[1], ["1", "2"], "IDOK or IDCANCEL (Wine answers Escape on an OK box with IDCANCEL)")

    def test_program_handle_pid_exit_code_and_kill(self):
        quick = rig.start_path(rig.winsession.PROBE, "alive", 1)
        self.assertEqual(0, quick.wait_exit(10))
        staying = rig.start_path(rig.winsession.PROBE, "events", 10, 10, 50, 50, '"Rig handle"')
        window = staying.window(title="Rig handle")
        self.assertEqual(staying.pid, window.pid)
        self.assertTrue(staying.running())
        self.assertTrue(rig.alive(staying.pid))
        staying.kill()
        self.assertFalse(staying.running())
        window.wait_gone()

    def test_command_line_reaches_the_program_exactly(self):
        folder = rig.c_path(r"C:\folder with blanks")
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "Probe Copy.exe").write_bytes(rig.winsession.PROBE.read_bytes())
        program = rig.start_path(folder / "Probe Copy.exe", "msgbox", '"a b"', "NoMsg")
        box = program.message_box(title="a b")
        self.assertEqual("NoMsg", box.text)
        box.close("Return")
        self.assertEqual(0, program.wait_exit())

    def test_session_end_ends_programs_but_not_the_desktop(self):
        tray = rig.ProbeProcess(["tray", "Rig session"], "tray")
        self.assertEqual(0, rig.end_session())
        wait_until(lambda: not tray.running(), 20, "the tray probe to end with the session")
        self.assertTrue(rig.taskbar().visible)
        again = rig.ProbeProcess(["events", 10, 10, 50, 50, "Rig after"], "events")
        rig.find_window(pid=again.pid, title="Rig after")


class SystemTest(RigTestCase):
    def test_sys_color_set_and_restored(self):
        old = rig.set_sys_color(rig.COLOR_MENU, "123456")
        try:
            self.assertEqual("123456", rig.sys_color(rig.COLOR_MENU))
        finally:
            rig.set_sys_color(rig.COLOR_MENU, old)
        self.assertEqual(old, rig.sys_color(rig.COLOR_MENU))

    def test_winhelp_with_a_missing_file_waits_for_its_error_box(self):
        call = rig.winhelp(0, r"C:\missing\NOPE.HLP", rig.HELP_CONTEXT, 20)
        box = rig.find_message_box(title="ERROR", timeout=20)
        self.assertIn("NOPE.HLP", box.text.upper())
        self.assertTrue(call.running(), "WinHelpA has not returned while the box is open")
        box.close("Escape")
        call.wait_line(lambda l: l[0] == "OK", timeout=20, what="WinHelpA to return")


if __name__ == "__main__":
    unittest.main()
