"""The tray-tool frame, proved on the bare test tray program (tests/e2e/win/traytool) as a user works it."""

import uuid

import rig

SECTION = "Traytool"
IDLE, ACTIVE = (0, 255, 0), (255, 0, 0)  # centre colours of the two tray icons


def centre(icon):
    return icon.image().pixel(8, 8)


def wait_colour(icon, colour, what):
    rig.wait_until(lambda: centre(icon) == colour, 10, what)


def dark_pair_ratio(image, top, bottom):
    """Share of dark pixels whose right neighbour is dark too: about twice as high for bold text."""
    dark = pairs = 0
    for y in range(top, bottom):
        for x in range(image.width - 1):
            if sum(image.pixel(x, y)) < 200:
                dark += 1
                pairs += sum(image.pixel(x + 1, y)) < 200
    return pairs / dark if dark else 0.0


def text_bands(image):
    """Row ranges of the menu that hold text (separators are single rows and are dropped)."""
    rows = [any(sum(image.pixel(x, y)) < 200 for x in range(4, image.width - 4)) for y in range(image.height)]
    bands, start = [], None
    for y, inked in enumerate(rows + [False]):
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            if y - start > 3:
                bands.append((start, y))
            start = None
    return bands


class TrayToolFrame(rig.RigTestCase):

    def start(self, *args):
        program = rig.start_test_program("Traytool", *args)
        icon = program.tray_icon()
        wait_colour(icon, IDLE, "the idle icon")
        return program, icon

    def close_from_menu(self, program, icon):
        icon.right_click()
        program.menu().choose(3)  # Activate, Help, About, Close
        program.wait_exit()

    def test_starts_hidden_with_its_icon_and_writes_its_handle(self):
        program, icon = self.start()
        windows = program.windows()
        self.assertTrue(windows)
        self.assertFalse(any(w.visible for w in windows), windows)
        tray = program.window(title="Traytool")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), str(tray.hwnd))

    def test_left_click_runs_the_main_action_and_a_double_click_runs_it_twice(self):
        program, icon = self.start()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon after a left click")
        icon.left_click()
        wait_colour(icon, IDLE, "the idle icon after a second click")
        icon.double_click()  # down, up, double click, up: two main actions
        rig.wait_until(lambda: program.running(), 2, "the program to keep running")
        self.close_from_menu(program, icon)
        self.assertEqual(rig.reg_read(SECTION, "Clicks"), "4")

    def test_menu_has_the_main_action_in_bold_and_its_item_acts_as_a_left_click(self):
        program, icon = self.start()
        icon.right_click()
        menu = program.menu()
        shot = menu.screenshot()
        bands = text_bands(shot)
        self.assertEqual(len(bands), 4, bands)  # Activate, Help, About, Close
        main, others = dark_pair_ratio(shot, *bands[0]), [dark_pair_ratio(shot, *b) for b in bands[1:]]
        self.assertGreater(main, max(others) + 0.1, (main, others))
        menu.choose(0)
        wait_colour(icon, ACTIVE, "the active icon after the menu's main item")

    def test_close_removes_the_icon_saves_and_writes_hwnd_zero(self):
        program, icon = self.start()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon")
        slots = rig.tray_count()
        self.close_from_menu(program, icon)
        rig.wait_until(lambda: rig.tray_count() == slots - 1, 10, "the icon to leave the tray")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")
        self.assertEqual(rig.reg_read(SECTION, "Clicks"), "1")

    def test_second_copy_shows_its_message_or_none_with_the_switch(self):
        first, icon = self.start()
        handle = rig.reg_read(SECTION, "hWnd")
        slots = rig.tray_count()
        for args, shows in [((), True), (("/NoMsg",), False), (("/nomsg",), False), (("/NoMsg ",), True)]:
            with self.subTest(args=args):
                second = rig.start_test_program("Traytool", *args)
                if shows:
                    box = second.message_box(title="Traytool already running")
                    self.assertEqual(box.text, "A copy of Traytool is already running.")
                    box.close()
                second.wait_exit()
                self.assertEqual(rig.message_boxes(pid=second.pid), [])
        self.assertTrue(first.running())
        self.assertEqual(rig.tray_count(), slots)
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), handle)

    def test_a_first_copy_with_the_switch_runs_normally(self):
        program, icon = self.start("/NoMsg")
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon")

    def test_session_end_saves_like_close(self):
        program, icon = self.start()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon")
        rig.end_session()
        program.wait_exit(30)
        self.assertEqual(rig.reg_read(SECTION, "Clicks"), "1")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")

    def test_stored_text_reads_as_a_whole_number_held_in_32_bits_or_as_the_fallback(self):
        # A number however long is a number: beyond 32 bits it reads as the nearest end.
        for stored, after_one_click in [("junk", "1"), ("", "1"), ("9" * 100000, "2147483648"),
                                        ("-" + "9" * 100000, "-2147483647"), (" -3.5 ", "-3"), ("2.5", "3"),
                                        ("1e3", "1001")]:
            with self.subTest(stored=stored[:20]):
                rig.reg_write(SECTION, "Clicks", stored)
                program, icon = self.start()
                icon.left_click()
                wait_colour(icon, ACTIVE, "the active icon")
                self.close_from_menu(program, icon)
                self.assertEqual(rig.reg_read(SECTION, "Clicks"), after_one_click)

    def test_without_the_explorer_taskbar_it_stops_with_its_message(self):
        # Wine answers the taskbar query from the desktop's explorer; only a program that asks before a new
        # desktop's explorer is ready sees "no taskbar". That race cannot be forced from outside.
        slots = rig.tray_count()
        program = rig.start_test_program("Traytool", desktop="fresh" + uuid.uuid4().hex[:8])
        outcome = rig.wait_until(
            lambda: (rig.message_boxes(pid=program.pid, title="Explorer not present") or [None])[0]
            or (rig.reg_read(SECTION, "hWnd") and "passed"), 15, "the Explorer check's outcome")
        if outcome == "passed":
            self.skipTest("the new desktop's explorer answered before the program asked (Wine race)")
        box = outcome
        self.assertEqual(rig.reg_values(SECTION), {})
        box.close()
        program.wait_exit()
        self.assertEqual(rig.reg_values(SECTION), {})
        self.assertEqual(rig.tray_count(), slots)

    def test_a_close_request_on_its_window_ends_it_through_close(self):
        # Alt+F4 on any window of a tool is the system's close request, WM_CLOSE: the tool's one Close.
        program, icon = self.start()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon")
        slots = rig.tray_count()
        program.window(title="Traytool").post(0x0010, 0, 0)  # WM_CLOSE
        program.wait_exit()
        rig.wait_until(lambda: rig.tray_count() == slots - 1, 10, "the icon to leave the tray")
        self.assertEqual(rig.reg_read(SECTION, "hWnd"), "0")
        self.assertEqual(rig.reg_read(SECTION, "Clicks"), "1")
        again, _ = self.start()  # the copy check passes: nothing of the first copy lives on
        self.assertTrue(again.running())

    def test_the_icon_comes_back_when_the_shell_makes_its_taskbar_again(self):
        program, icon = self.start()
        tray = program.window(title="Traytool")
        slots = rig.tray_count()
        rig.probe("traydel", tray.hwnd, 0)
        rig.wait_until(lambda: rig.tray_count() == slots - 1, 10, "the icon to leave the tray")
        message = int(rig.probe("regmsg", "TaskbarCreated")[0][1])
        tray.post(message, 0, 0)  # what the shell broadcasts to every top-level window when it starts
        rig.wait_until(lambda: rig.tray_count() == slots, 10, "the icon to come back")
        icon = program.tray_icon()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon: the callback works on the icon added again")

    def test_a_copy_check_the_system_refuses_fails_closed(self):
        # An object of another kind holding the copy mutex's name makes CreateMutexA fail.
        holder = rig.ProbeProcess(["namedevent", r"Local\Orvanta.Traytool.SingleCopy"], "namedevent")
        slots = rig.tray_count()
        program = rig.start_test_program("Traytool", "/NoMsg")
        box = program.message_box(title="Traytool")
        self.assertEqual(box.text, "Traytool cannot tell whether another copy of it is running, and will close.")
        box.close()
        program.wait_exit()
        self.assertEqual(rig.tray_count(), slots)
        self.assertEqual(rig.reg_values(SECTION), {})
        holder.kill()

    def test_setting_names_ignore_case_in_the_registry(self):
        rig.reg_write("traytool", "clicks", "5")
        program, icon = self.start()
        icon.left_click()
        wait_colour(icon, ACTIVE, "the active icon")
        self.close_from_menu(program, icon)
        self.assertEqual(rig.reg_values(SECTION).get("clicks"), "6")
