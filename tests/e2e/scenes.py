"""The headless ./scripts/run: each tray tool of dist/ doing its main action, one screenshot per tool and
a contact sheet (ImageMagick montage). A tool gets its scene when its program is in dist/; a tool with no
scene of its own gets the plain one (a left click on its icon). Runs in a session of winsession.py through
the rig, as the end-to-end tests do."""

import math
import struct
import subprocess
import sys
import wave
from pathlib import Path

import rig
import winsession

SHOT_TIMEOUT = 10

# Settings of a returning user, so that a start goes straight to the icon: Scrivelle's first-run
# introduction (a help window type Wine's viewer cannot open) and its auto-hide advice (Wine's taskbar
# reports auto-hide) are taken as seen. Also used by the launch benchmark.
RETURNING_USER = {
    "Scrivelle": [("Scrivelle", "Give_Intro", "0"), ("General", "AutoHide_Warn", "2")],
}


def seed_returning_user(tool):
    for section, name, value in RETURNING_USER.get(tool, []):
        rig.reg_write(section, name, value)


def _visible_window(program, timeout=SHOT_TIMEOUT):
    return rig.wait_until(lambda: (program.windows(visible=True) or [None])[0], timeout,
                          f"a visible window of {program.name}")


def _mark_pointer(path, pointer):
    """X screenshots leave the pointer out: an arrow is drawn where it stands."""
    x, y = pointer
    arrow = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 19), (7, 12), (12, 12)]
    points = " ".join(f"{x + dx},{y + dy}" for dx, dy in arrow)
    subprocess.run(["convert", str(path), "-fill", "white", "-stroke", "black", "-strokewidth", "1", "-draw",
                    f"polygon {points}", str(path)], check=True, timeout=60)


def _shot(out, name, pointer=None):
    path = out / f"{name}.png"
    rig.screenshot(path)
    if pointer is not None:
        _mark_pointer(path, pointer)
    return path


def glimmet(out):
    """The round magnifier watching over a checker pattern, the pointer on the pattern, at zoom 3."""
    rig.reg_write("Glimmet", "ZOOM_FACTOR", "3")
    program = rig.start("Glimmet")
    program.tray_icon().left_click()
    watch = rig.wait_until(lambda: (program.windows(visible=True, cls="OrvGlimmetWatch") or [None])[0],
                           SHOT_TIMEOUT, "Glimmet's watch window")
    pattern = rig.show_pattern(80, 140, 360, 280, "checker", 6, "1F4E79", "F2C94C")
    pointer = (257, 283)
    rig.move(*pointer)
    centre = watch.centre
    navy, gold = pattern.expected(80, 140), pattern.expected(86, 140)
    rig.wait_until(lambda: rig.pixel(*centre) in (navy, gold), SHOT_TIMEOUT, "the pattern in Glimmet's view")
    return _shot(out, "Glimmet", pointer)


def _stroke(points, button=1):
    """One pen stroke through the points with real pointer events."""
    rig.move(*points[0])
    chain = ["mousedown", button]
    for x, y in points[1:]:
        chain += ["mousemove", x, y, "sleep", "0.01"]
    rig.xdotool(*chain, "mouseup", button)


def scrivelle(out):
    """Drawing over the frozen screen: a freehand wave, a rectangle and a circle."""
    panel = rig.show_pattern(100, 100, 900, 560, "solid", "ECECEC")
    program = rig.start("Scrivelle")
    program.tray_icon().left_click()
    surface = rig.wait_until(lambda: (program.windows(visible=True, cls="OrvScrivelleSurface") or [None])[0],
                             SHOT_TIMEOUT, "Scrivelle's drawing surface")
    surface.foreground()
    _stroke([(180 + 12 * i, 240 + round(50 * math.sin(i / 3))) for i in range(50)])
    rig.send_keys(surface, "r")
    rig.drag(240, 380, 560, 580, button=3)
    rig.send_keys(surface, "c")
    rig.drag(800, 440, 890, 440, button=3)
    background = panel.expected(800, 350)
    rig.wait_until(lambda: rig.pixel(800, 350) != background, SHOT_TIMEOUT, "the circle on the surface")
    return _shot(out, "Scrivelle", rig.pointer())


def framlet(out):
    """The frozen screen picked at a point of a pattern, and the zoom window that shows it enlarged."""
    rig.show_pattern(120, 160, 320, 240, "quad", "C0392B", "27AE60", "2980B9", "F1C40F")
    program = rig.start("Framlet")
    program.tray_icon().left_click()
    frozen = program.window(cls="OrvFramletScreen", timeout=SHOT_TIMEOUT)
    frozen.wait_visible(SHOT_TIMEOUT)
    pointer = (280, 280)
    rig.click(*pointer)
    zoom = program.window(cls="OrvFramletZoom", timeout=SHOT_TIMEOUT)
    zoom.wait_visible(SHOT_TIMEOUT)
    frozen.wait_hidden(SHOT_TIMEOUT)
    return _shot(out, "Framlet", pointer)


def _chime(path, seconds=3.0, rate=11025):
    """A short two-tone wave file, so that there is a sound to play."""
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        frames = bytearray()
        for i in range(int(seconds * rate)):
            tone = 660 if (i * 4 // rate) % 2 == 0 else 880
            frames += struct.pack("B", 128 + int(60 * math.sin(2 * math.pi * tone * i / rate)))
        out.writeframes(bytes(frames))


def tonalo(out):
    """A chosen sound playing in a loop, with the pop-up menu open on "Stop Sound"."""
    folder = rig.drive_c() / "Orvanta sounds"
    folder.mkdir(exist_ok=True)
    sound = folder / "chime.wav"
    _chime(sound)
    rig.reg_write("Tonalo", "Wav_Path1", rig.win_path(sound))
    rig.reg_write("Tonalo", "Wav_Name1", sound.name)
    rig.reg_write("Tonalo", "Loop1", "1")
    program = rig.start("Tonalo")
    icon = program.tray_icon()
    icon.left_click()
    icon.right_click()  # the menu's first item names the next action: "Stop Sound" while it plays
    menu = program.menu()
    path = _shot(out, "Tonalo", icon.point())
    menu.close()
    return path


def plain(name):
    """A tool with no scene of its own: its main action, a left click on its icon."""
    def scene(out):
        program = rig.start(name)
        icon = program.tray_icon()
        icon.left_click()
        try:
            _visible_window(program, timeout=3)
        except TimeoutError:
            pass  # a tool whose main action shows no window
        return _shot(out, name, icon.point())
    return scene


SCENES = {"Glimmet": glimmet, "Scrivelle": scrivelle, "Framlet": framlet, "Tonalo": tonalo}


def contact_sheet(shots, path):
    args = []
    for shot in shots:
        args += ["-label", shot.stem, str(shot)]
    subprocess.run(["montage", *args, "-tile", f"{min(len(shots), 2)}x", "-geometry", "640x400+8+8",
                    "-pointsize", "18", "-background", "#202020", "-fill", "white", str(path)], check=True,
                   timeout=120)
    return path


def run(session, out):
    """Plays the scene of each tray tool in dist/, one after the other, each from a clean state; prints the
    screenshots' paths and the contact sheet's. Returns 0, or 1 when a scene failed (its screenshot shows
    where it stood)."""
    rig.attach(session)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    tools = [t for t in winsession.TRAY_TOOLS if (winsession.DIST / f"{t}.exe").exists()]
    if not tools:
        print("dist/ holds no tray tool yet: the desktop alone.", flush=True)
    shots, status = [], 0
    for tool in tools:
        rig.begin_test()
        rig.clear_settings()
        seed_returning_user(tool)
        try:
            shots.append(SCENES.get(tool, plain(tool))(out))
            print(f"{tool}: {shots[-1]}", flush=True)
        except Exception as error:  # the next tools still get their scenes
            status = 1
            shots.append(_shot(out, tool))
            print(f"{tool}: the scene failed ({error}); screenshot as it stood: {shots[-1]}", flush=True)
        finally:
            rig.end_test()
            rig.clear_settings()
    if not shots:
        shots.append(_shot(out, "desktop"))
        print(f"desktop: {shots[-1]}", flush=True)
    sheet = contact_sheet(shots, out / "contact-sheet.png")
    print(f"Contact sheet: {sheet}", flush=True)
    return status


if __name__ == "__main__":
    print("run through ./scripts/run without a DISPLAY (winsession.py desktop)", file=sys.stderr)
    sys.exit(2)
