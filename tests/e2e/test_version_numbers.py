"""The version numbers the shipped programs carry, read from the version resource of each .exe in dist/ as
Explorer's file properties and the About box read them: one copied resource script cannot slip through."""

import struct
import unittest

from winsession import DIST

# Major, minor and revision of each tray tool; the resource holds them as major.minor.0.revision.
VERSIONS = {"Glimmet": (2, 0, 8), "Scrivelle": (2, 1, 9), "Framlet": (2, 1, 10), "Tonalo": (2, 1, 8)}
RT_VERSION = 16
FIXED_SIGNATURE = 0xFEEF04BD


def resource_section(data):
    """(bytes of the resource section, its RVA) of a PE32 file."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x10B:
        raise ValueError("not PE32")
    rva = struct.unpack_from("<I", data, optional + 96 + 2 * 8)[0]  # data directory 2: resources
    for i in range(sections):
        size, address, raw_size, raw = struct.unpack_from("<4I", data, optional + optional_size + i * 40 + 8)
        if address <= rva < address + max(size, raw_size):
            start = raw + rva - address
            return data[start:raw + raw_size], rva
    raise ValueError("no resource section")


def version_block(path):
    """The raw VS_VERSIONINFO block: type RT_VERSION, the first name, the first language."""
    data = path.read_bytes()
    rsrc, rva = resource_section(data)

    def first_entry(offset, wanted=None):
        named, ids = struct.unpack_from("<HH", rsrc, offset + 12)
        for i in range(named + ids):
            name, target = struct.unpack_from("<II", rsrc, offset + 16 + i * 8)
            if wanted is None or name == wanted:
                return target
        raise ValueError(f"no resource {wanted}")

    level = first_entry(0, RT_VERSION)
    for _ in range(2):  # name, then language
        level = first_entry(level & 0x7FFFFFFF)
    data_rva, size = struct.unpack_from("<II", rsrc, level)
    return rsrc[data_rva - rva:data_rva - rva + size]


def parse_node(block, offset=0):
    """One node of the version tree: (key, value, children); text values decoded, binary ones as bytes."""
    length, value_length, kind = struct.unpack_from("<HHH", block, offset)
    end = offset + length
    key_end = offset + 6
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = block[offset + 6:key_end].decode("utf-16-le")
    at = (key_end + 2 + 3) & ~3
    if kind == 1:  # text: the count is in characters
        value = block[at:at + 2 * value_length].decode("utf-16-le").rstrip("\0")
        at += 2 * value_length
    else:
        value = block[at:at + value_length]
        at += value_length
    children = []
    at = (at + 3) & ~3
    while at < end:
        child = parse_node(block, at)
        children.append(child[:3])
        at = (child[3] + 3) & ~3
    return key, value, children, end


def version_info(path):
    """(file version, product version, {string name: text}) of a program's version resource."""
    key, fixed, children, _ = parse_node(version_block(path))
    if key != "VS_VERSION_INFO":
        raise ValueError(f"version tree starts with {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed)
    if signature != FIXED_SIGNATURE:
        raise ValueError("no VS_FIXEDFILEINFO")

    def split(ms, ls):
        return ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF

    strings = {}
    for name, _, tables in children:
        if name == "StringFileInfo":
            for _, _, values in tables:
                strings.update({value_name: text for value_name, text, _ in values})
    return split(file_ms, file_ls), split(product_ms, product_ls), strings


class VersionNumbers(unittest.TestCase):
    def test_every_tray_tool_carries_its_own_version_numbers(self):
        for tool, (major, minor, revision) in VERSIONS.items():
            with self.subTest(tool=tool):
                path = DIST / f"{tool}.exe"
                self.assertTrue(path.exists(), f"{path} is not built")
                file_version, product_version, strings = version_info(path)
                self.assertEqual(file_version, (major, minor, 0, revision))
                self.assertEqual(product_version, (major, minor, 0, revision))
                text = f"{major}.{minor}.0.{revision}"
                self.assertEqual((strings["FileVersion"], strings["ProductVersion"]), (text, text))
                self.assertEqual((strings["FileDescription"], strings["OriginalFilename"]), (tool, f"{tool}.exe"))


if __name__ == "__main__":
    unittest.main()
