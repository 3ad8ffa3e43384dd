"""The rig's registry and system calls: HKCU\\Software\\Orvanta, system colours, WinHelp, session end."""

import subprocess

from rigcore import ORVANTA_KEY, ProbeProcess, probe, wine_env
from winsession import WineError

# --- registry ----------------------------------------------------------------------------------------------

def _key(section):
    return ORVANTA_KEY + ("\\" + section if section else "")


def reg_read(section, name):
    """A value of HKCU\\Software\\Orvanta\\<section> as text (DWORDs as decimal), or None when missing."""
    f = probe("regget", _key(section), name)[0]
    return None if f[1] == "-1" else f[2]


def reg_write(section, name, value, dword=False):
    f = probe("regset", _key(section), name, value, "dword" if dword else "sz")[0]
    if f[1] != "1":
        raise WineError(f"could not write {section}\\{name}")


def reg_delete(section, name=None):
    """Deletes one value, or the whole section when name is None. True when something was deleted."""
    return probe("regdel", _key(section), *([name] if name is not None else []))[0][1] == "1"


def reg_values(section):
    """{name: text} of a section (empty when it is missing)."""
    return {f[1]: f[3] for f in probe("reglist", _key(section)) if f[0] == "V"}


def reg_sections():
    return [f[1] for f in probe("reglist", ORVANTA_KEY) if f[0] == "K"]


def clear_settings():
    """Deletes HKCU\\Software\\Orvanta with everything below it."""
    probe("regdel", ORVANTA_KEY)


def reg_query(key, name):
    """The same read through `wine reg query` (0.2-0.5 s a call): text, or None (rc 1) when missing."""
    result = subprocess.run(["wine", "reg", "query", key, "/v", name], env=wine_env(), stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=60)
    if result.returncode == 1:
        return None
    if result.returncode != 0:
        raise WineError(f"wine reg query failed: {result.stderr!r}")
    for line in result.stdout.decode(errors="replace").split("\r\n"):
        parts = line.lstrip().split("    ", 2)  # values keep their trailing blanks
        if len(parts) >= 2 and parts[0].lower() == name.lower() and parts[1].startswith("REG_"):
            return parts[2] if len(parts) == 3 else ""
    return None


def reg_add(key, name, value, kind="REG_SZ"):
    """A write through `wine reg add`."""
    subprocess.run(["wine", "reg", "add", key, "/v", name, "/t", kind, "/d", str(value), "/f"], env=wine_env(),
                   stdin=subprocess.DEVNULL, capture_output=True, timeout=60, check=True)


def set_dpi(dpi):
    """LogPixels under HKCU\\Control Panel\\Desktop; programs started afterwards see it."""
    probe("regset", r"HKCU\Control Panel\Desktop", "LogPixels", dpi, "dword")


# --- system ------------------------------------------------------------------------------------------------

def sys_color(index):
    return probe("syscolor", index)[0][3]


def set_sys_color(index, rrggbb):
    """SetSysColors for one index (WM_SYSCOLORCHANGE reaches the other programs); returns the old colour."""
    return probe("syscolor", index, rrggbb)[0][2]


def winhelp(hwnd, file, command, data):
    """Calls WinHelpA(hwnd, file, command, data) in a probe of its own (it may not return until a box is
    closed); returns the ProbeProcess, whose line ["OK", "1"|"0"] comes when WinHelpA returned."""
    return ProbeProcess(["winhelp", hex(hwnd) if hwnd else 0, file, command, data], "winhelp", wait_ready=False)


def end_session(timeout=60):
    """Ends the Windows session as at log-off: WM_QUERYENDSESSION, WM_ENDSESSION, then the programs end.
    (`wineboot -e`; never `-k`, which would take the desktop down.) The keeper survives it."""
    return subprocess.run(["wineboot", "-e"], env=wine_env(), stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=timeout).returncode


def appbar():
    """SHAppBarMessage from the probe: (ABM_GETTASKBARPOS result, rect, edge, ABM_GETSTATE result)."""
    f = probe("appbar")[0]
    return int(f[1]), (int(f[2]), int(f[3]), int(f[4]), int(f[5])), int(f[6]), int(f[7])


def font_face(face, height=-13):
    """What a font request resolves to: (face name, truetype?)."""
    f = probe("font", face, height)[0]
    return f[1], f[2] == "1"
