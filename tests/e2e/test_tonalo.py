"""Tonalo end to end: the silent probe file, first start, numbered copies, playback heard on the null sink,
the icon's two frames, the chooser driven by keys and by clicks in its list, and every way of closing."""

import time

import rig
from tonalo_support import SC_CLOSE, SECTION, SILENCE_WIN, WM_SYSCOMMAND, TonaloCase, wine_run, write_wave

MISSING_TEXT = ("A required file that Tonalo needs to run is missing.  It may have been moved or renamed.\r\n\r\n"
                "The missing file is \"C:\\WINDOWS\\SILENCE.WAV\" and this file can be easily restored by re-running "
                "the Orvanta Setup Program.")
LOOK_IN = 0x471  # the file dialog's "Look in" box (cmb2)
NO_DIALOG_TEXT = ("An unexpected error arose when trying to load COMDLG32.DLL, the part of Windows that shows the "
                  "dialog for choosing a sound file.\r\n\r\n"
                  "This could be caused by a damaged or incomplete installation of Windows.\r\n\r\n"
                  "Your sound has not been changed, and Tonalo keeps running.")
APP_DEFAULTS = r"HKCU\Software\Wine\AppDefaults\Tonalo.exe"
FRAME_FIRST, FRAME_SECOND = (255, 255, 255), (0, 0, 255)  # the earpiece at (3, 3): a bar of white, or blue


def frame_of(icon):
    colour = icon.image().pixel(3, 3)
    return {FRAME_FIRST: "first", FRAME_SECOND: "second"}.get(colour, colour)


class SilenceFile(TonaloCase):
    def assert_missing_message(self):
        program = rig.start("Tonalo")
        box = program.message_box(title="Missing Required Component")
        self.assertEqual(box.text, MISSING_TEXT)
        box.close("Return")
        program.wait_exit(10)
        self.assertFalse(program.windows(cls="OrvTonaloMain"))
        self.assertEqual(rig.reg_values(SECTION), {})

    def test_a_missing_or_hidden_silence_file_stops_the_start_with_its_message(self):
        silence = rig.c_path(SILENCE_WIN)
        kept = silence.read_bytes()
        silence.unlink()
        try:
            self.assert_missing_message()
        finally:
            silence.write_bytes(kept)
        result = wine_run("attrib", "+h", SILENCE_WIN)
        self.addCleanup(wine_run, "attrib", "-h", SILENCE_WIN)
        if "H" not in wine_run("attrib", SILENCE_WIN).stdout.split(SILENCE_WIN[0])[0]:
            self.skipTest(f"the prefix's file system keeps no hidden attribute here ({result.stdout.strip()!r})")
        self.assert_missing_message()


class StartAndCopies(TonaloCase):
    def test_first_start_is_copy_one_with_no_sound_and_play_greyed(self):
        program, window = self.start_tonalo()
        self.assertEqual(window.title, "Tonalo 1")
        self.assertFalse(window.visible)
        self.assertEqual(rig.reg_values(SECTION), {"Instances": "1"})
        # "Play Sound" is greyed while the name is the placeholder, yet a left click plays the stored path.
        rig.reg_write(SECTION, "Wav_Path1", self.sounds["long tone.wav"])
        self.close_by_menu(program)
        program, window = self.start_tonalo(1)
        ear = self.ear()
        program.tray_icon().right_click()
        program.menu().choose(0)
        time.sleep(1.0)
        self.assertEqual(ear.loud(time.monotonic() - 1.0), [])
        self.assertEqual(program.windows(visible=True), [])  # the Down key did not pass it for "Choose Sound"
        self.assertTrue(program.running())
        program.tray_icon().left_click()
        ear.wait_sound()
        # "Loop" started unchecked: the item checks it now (once the sound has stopped, Loop is no longer greyed).
        program.tray_icon().left_click()
        ear.wait_quiet(0.5)
        program.tray_icon().right_click()
        program.menu().choose(2)
        rig.wait_until(lambda: rig.reg_read(SECTION, "Loop1") == "1", 5, "Loop1 written 1")

    def test_a_second_copy_is_copy_two_with_its_own_keys_and_caption(self):
        first, window1 = self.start_tonalo(1)
        second, window2 = self.start_tonalo(2)
        self.assertEqual(rig.message_boxes(pid=second.pid), [])
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "2")
        second.tray_icon().right_click()
        second.menu().choose(2)  # Loop
        rig.wait_until(lambda: rig.reg_read(SECTION, "Loop2") == "1", 5, "Loop2")
        self.assertIsNone(rig.reg_read(SECTION, "Loop1"))
        self.assertTrue(first.running())
        self.close_by_menu(second)
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "1")
        self.close_by_menu(first)
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "0")
        program, window = self.start_tonalo()
        self.assertEqual(window.title, "Tonalo 1")

    def test_copies_closed_out_of_order_never_share_a_number(self):
        first, _ = self.start_tonalo(1)
        second, _ = self.start_tonalo(2)
        self.close_by_menu(first)
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "0")
        third, window3 = self.start_tonalo()
        self.assertEqual(window3.title, "Tonalo 1")
        fourth, window4 = self.start_tonalo()
        self.assertEqual(window4.title, "Tonalo 3")  # copy 2 still runs
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "3")


class Playback(TonaloCase):
    def test_play_once_ends_by_itself_and_play_sound_returns(self):
        self.seed_sound(1, "ding.wav", "Ding")
        program, window = self.start_tonalo(1)
        ear = self.ear()
        program.tray_icon().left_click()
        ear.wait_sound()
        ear.wait_quiet(1.0)
        # Idle again: "Play Sound", the menu's main action, plays rather than stops.
        again = time.monotonic()
        program.tray_icon().right_click()
        program.menu().choose(0)
        ear.wait_sound(since=again)

    def test_loop_keeps_playing_greys_loop_and_alternates_the_icon_until_stopped(self):
        self.seed_sound(1, "Loop - hum.wav", "Hum", loop="1")
        program, window = self.start_tonalo(1)
        icon = program.tray_icon()
        self.assertEqual(frame_of(icon), "first")
        ear = self.ear()
        icon.left_click()
        ear.wait_sound()
        start = time.monotonic()
        frames = set()
        while time.monotonic() - start < 2.5:  # five times the file's length
            frames.add(frame_of(icon))
            time.sleep(0.05)
        self.assertEqual(frames, {"first", "second"})
        self.assertTrue(ear.sounding_throughout(start, start + 2.5))
        icon.right_click()
        program.menu().choose(2)  # "Loop" is greyed while the sound plays: nothing happens
        time.sleep(0.5)
        self.assertEqual(rig.reg_read(SECTION, "Loop1"), "1")
        icon.left_click()
        clicked = time.monotonic()
        quiet = ear.wait_quiet(1.0, timeout=10)
        self.assertLess(quiet - clicked, 1.5)  # the stop is heard at once, however long the click took
        left = frame_of(icon)
        time.sleep(0.6)
        self.assertEqual(frame_of(icon), left)  # stopped: the frame stays
        icon.right_click()
        program.menu().choose(2)  # enabled again
        rig.wait_until(lambda: rig.reg_read(SECTION, "Loop1") == "0", 5, "Loop1 written 0")

    def test_the_idle_probe_behind_a_right_click_is_not_heard(self):
        program, window = self.start_tonalo(1)
        ear = self.ear()
        start = time.monotonic()
        program.tray_icon().right_click()  # "Loop" is prepared by a probe, which plays the silent file
        program.menu().close()
        time.sleep(1.0)
        self.assertLess(ear.peak(start), 100)

    def test_close_while_playing_stops_the_sound_and_counts_the_copy_down(self):
        self.seed_sound(1, "long tone.wav", "Long Tone")
        program, window = self.start_tonalo(1)
        ear = self.ear()
        program.tray_icon().left_click()
        ear.wait_sound()
        self.close_by_menu(program)
        ear.wait_quiet(1.0, timeout=3)
        self.assertFalse(program.has_tray_icon())
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "0")
        self.assertIsNone(rig.reg_read(SECTION, "hWnd"))


class Chooser(TonaloCase):
    def test_choosing_a_loop_file_by_keys_sets_name_loop_and_folder(self):
        rig.reg_write(SECTION, "Sound_Dir", "C:\\tonalo sounds\\")
        program, window = self.start_tonalo(1)
        program.tray_icon().right_click()
        program.menu().choose(1)  # Choose Sound
        dialog = program.window(title="Select a sound file for playback", visible=True)
        boxes = [c for c in dialog.children() if c.cls.lower() == "edit" and c.visible]
        self.assertTrue(boxes, [(c.cls, c.title) for c in dialog.children()])
        self.assertEqual(boxes[0].text(), "")  # not a row of blanks
        rig.type_text(dialog, "Loop - hum")  # no extension: the dialog adds .wav
        rig.send_keys(dialog, "Return")
        dialog.wait_gone()
        values = rig.reg_values(SECTION)
        self.assertEqual(values["Wav_Path1"], "C:\\tonalo sounds\\Loop - hum.wav")
        self.assertEqual(values["Wav_Name1"], "Hum")
        self.assertEqual(rig.reg_read(SECTION, "Loop1"), "1")  # written "loop1": one key
        self.assertEqual(values["Sound_Dir"], "C:\\tonalo sounds\\")
        ear = self.ear()
        program.tray_icon().left_click()
        ear.wait_sound()
        start = time.monotonic()
        time.sleep(1.5)
        self.assertTrue(ear.sounding_throughout(start, start + 1.5))  # looped past its half second

    def test_the_first_choice_opens_in_the_sounds_folder_beside_the_program(self):
        shipped = rig.DIST / "sounds" / "Loop - Ticks.wav"
        if not shipped.exists():
            self.skipTest("dist/ has no sounds folder")
        program, window = self.start_tonalo(1)
        program.tray_icon().right_click()
        program.menu().choose(1)
        dialog = program.window(title="Select a sound file for playback", visible=True)
        rig.type_text(dialog, "Loop - Ticks.wav")
        rig.send_keys(dialog, "Return")
        dialog.wait_gone()
        self.assertEqual(rig.reg_read(SECTION, "Wav_Path1"), rig.win_path(shipped))
        self.assertEqual(rig.reg_read(SECTION, "Wav_Name1"), "Ticks")
        self.assertEqual(rig.reg_read(SECTION, "Loop1"), "1")
        self.assertEqual(rig.reg_read(SECTION, "Sound_Dir"), rig.win_path(shipped.parent) + "\\")

    def open_chooser(self, program):
        program.tray_icon().right_click()
        program.menu().choose(1)
        return program.window(title="Select a sound file for playback", visible=True)

    def test_names_in_the_windows_character_set_change_case_as_the_system_does(self):
        # xdotool cannot type these letters: each file stands alone in its folder and is clicked in the list.
        names = {"\u00e9lan vital.wav": "\u00c9lan Vital", "CAF\u00c9 CR\u00c8ME.WAV": "Caf\u00e9 Cr\u00e8me",
                 "\u00fcber \u00e4rger.wav": "\u00dcber \u00c4rger"}
        program, window = self.start_tonalo(1)
        for number, (file_name, shown) in enumerate(names.items()):
            with self.subTest(file=file_name):
                folder = f"C:\\tonalo sounds\\case {number}"
                write_wave(rig.c_path(folder) / file_name, 0.3, 440)
                rig.reg_write(SECTION, "Sound_Dir", folder + "\\")
                dialog = self.open_chooser(program)
                files = next(c for c in dialog.children() if c.cls == "SysListView32")
                name_box = next(c for c in dialog.children() if c.cls == "Edit" and c.visible)
                rig.click(files.left + 40, files.top + 10)  # the first and only file
                rig.wait_until(lambda: name_box.text() == file_name, 5, "the clicked file in the name box")
                rig.send_keys(dialog, "Return")
                dialog.wait_gone()
                self.assertEqual(rig.reg_read(SECTION, "Wav_Path1"), f"{folder}\\{file_name}")
                self.assertEqual(rig.reg_read(SECTION, "Wav_Name1"), shown)

    def test_a_stored_folder_too_long_to_be_a_path_opens_the_sounds_folder(self):
        if not (rig.DIST / "sounds").is_dir():
            self.skipTest("dist/ has no sounds folder")
        program, window = self.start_tonalo(1)
        for length in (1000, 5000):  # the dialog came up hidden with the one, and ended the copy with the other
            with self.subTest(length=length):
                stored = "C:\\" + "x" * (length - 3)
                rig.reg_write(SECTION, "Sound_Dir", stored)
                dialog = self.open_chooser(program)
                look_in = next(c for c in dialog.children() if c.cls == "ComboBox" and c.id == LOOK_IN)
                self.assertEqual(look_in.text(), "sounds")
                rig.send_keys(dialog, "Escape")
                dialog.wait_gone()
                self.assertTrue(program.running())
                self.assertEqual(rig.reg_read(SECTION, "Sound_Dir"), stored)

    def test_cancel_changes_nothing(self):
        program, window = self.start_tonalo(1)
        program.tray_icon().right_click()
        program.menu().choose(1)
        dialog = program.window(title="Select a sound file for playback", visible=True)
        rig.send_keys(dialog, "Escape")
        dialog.wait_gone()
        self.assertEqual(rig.reg_values(SECTION), {"Instances": "1"})
        self.assertTrue(program.running())

    def test_without_the_dialog_library_it_starts_and_the_chooser_only_says_so(self):
        # Wine's per-program override with no load order disables COMDLG32 for Tonalo alone: a program that
        # imported it would not start at all.
        self.seed_sound(1, "ding.wav", "Ding")
        rig.probe("regset", APP_DEFAULTS + r"\DllOverrides", "comdlg32", "", "sz")
        self.addCleanup(rig.probe, "regdel", APP_DEFAULTS)
        program, window = self.start_tonalo(1)
        before = rig.reg_values(SECTION)
        program.tray_icon().right_click()
        program.menu().choose(1)
        box = program.message_box(title="Could not load the file dialog")
        self.assertEqual(box.text, NO_DIALOG_TEXT)
        box.close("Return")
        self.assertEqual(program.windows(title="Select a sound file for playback"), [])
        self.assertEqual(rig.reg_values(SECTION), before)
        ear = self.ear()
        program.tray_icon().left_click()  # the sound chosen before still plays
        ear.wait_sound()


class Closing(TonaloCase):
    def test_the_system_close_on_the_hidden_window_ends_the_copy(self):
        program, window = self.start_tonalo(1)
        window.post(WM_SYSCOMMAND, SC_CLOSE, 0)  # what Alt+F4 sends
        program.wait_exit(10)
        self.assertFalse(program.has_tray_icon())
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "0")

    def test_session_end_closes_as_close_does(self):
        self.seed_sound(1, "long tone.wav", "Long Tone")
        program, window = self.start_tonalo(1)
        ear = self.ear()
        program.tray_icon().left_click()
        ear.wait_sound()
        rig.end_session()
        program.wait_exit(30)
        ear.wait_quiet(1.0, timeout=5)
        self.assertEqual(rig.reg_read(SECTION, "Instances"), "0")


if __name__ == "__main__":
    import unittest
    unittest.main()
