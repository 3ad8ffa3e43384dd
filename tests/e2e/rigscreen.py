"""The rig's view of the screen: screenshots, grabs and pixels, and the known test patterns."""

import subprocess
from pathlib import Path

from rigcore import ProbeProcess, probe, wine_env
from winsession import WineError, wait_until

# --- screen ------------------------------------------------------------------------------------------------

class Image:
    """RGB pixels (top row first); pixel(x, y) gives an (r, g, b) tuple."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def hex(self, x, y):
        return "%02x%02x%02x" % self.pixel(x, y)

    def crop(self, x, y, w, h):
        rows = [self.data[((y + j) * self.width + x) * 3:((y + j) * self.width + x + w) * 3] for j in range(h)]
        return Image(w, h, b"".join(rows))

    def colours(self):
        """{(r, g, b): count} over the image."""
        counts = {}
        for i in range(0, len(self.data), 3):
            key = (self.data[i], self.data[i + 1], self.data[i + 2])
            counts[key] = counts.get(key, 0) + 1
        return counts

    def save(self, path):
        """Writes the image (PPM, or PNG by ImageMagick when the name ends in .png)."""
        path = Path(path)
        ppm = b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data
        if path.suffix.lower() == ".ppm":
            path.write_bytes(ppm)
        else:
            subprocess.run(["convert", "ppm:-", str(path)], input=ppm, check=True)
        return path


def parse_ppm(data):
    parts, pos = [], 0
    while len(parts) < 4:  # magic, width, height, maxval; comments start with #
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    pos += 1
    if parts[0] != b"P6" or parts[3] != b"255":
        raise WineError(f"not an 8-bit PPM: {parts}")
    width, height = int(parts[1]), int(parts[2])
    return Image(width, height, data[pos:pos + width * height * 3])


def screenshot(path=None):
    """The whole X screen (import -window root), as an Image; also saved to path when given."""
    result = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=wine_env(),
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    if result.returncode != 0:
        raise WineError(f"import failed: {result.stderr.decode(errors='replace')}")
    image = parse_ppm(result.stdout)
    if path:
        image.save(path)
    return image


def grab(x, y, w, h):
    """A screen rectangle as Wine's GDI sees it (GetDC(0) + BitBlt in the probe): fast for small areas."""
    lines = probe("grab", x, y, w, h)
    head, rows = lines[0], lines[1:]
    width, height = int(head[1]), int(head[2])
    return Image(width, height, b"".join(bytes.fromhex(r[0]) for r in rows))


def pixel(x, y):
    """One screen pixel through GetPixel in Wine, as (r, g, b)."""
    value = probe("pixel", x, y)[0][1]
    return int(value[0:2], 16), int(value[2:4], 16), int(value[4:6], 16)


def coords_colour(x, y):
    """The colour that the "coords" test pattern gives screen pixel x,y."""
    return x & 255, y & 255, ((x >> 8) & 15) << 4 | ((y >> 8) & 15)


def coords_of(colour):
    """The screen position that a "coords" pattern colour names."""
    r, g, b = colour
    return r | ((b >> 4) << 8), g | ((b & 15) << 8)


class Pattern(ProbeProcess):
    """A borderless topmost window filled with a known pattern; stays until closed (or the test ends)."""

    def __init__(self, x, y, w, h, kind, *args, timeout=10):
        super().__init__(["pattern", x, y, w, h, kind, *args], "pattern")
        self.rect = (x, y, x + w, y + h)
        self.kind, self.args = kind, args
        sample = (x + w // 2, y + h // 2)
        wait_until(lambda: pixel(*sample) == self.expected(*sample), timeout, "the test pattern on the screen")

    def expected(self, sx, sy):
        """The pattern's colour at screen point sx,sy."""
        x0, y0, x1, y1 = self.rect
        i, j = sx - x0, sy - y0
        kind = self.kind[len("round-"):] if self.kind.startswith("round-") else self.kind
        hexes = [a for a in self.args if isinstance(a, str)]
        rgb = lambda h: (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16))  # noqa: E731
        if kind == "solid":
            return rgb(hexes[0])
        if kind == "checker":
            cell = int(self.args[0])
            return rgb(hexes[0] if (i // cell + j // cell) % 2 == 0 else hexes[1])
        if kind == "quad":
            return rgb(hexes[(1 if i >= (x1 - x0) // 2 else 0) + (2 if j >= (y1 - y0) // 2 else 0)])
        if kind == "coords":
            return coords_colour(sx, sy)
        raise ValueError(self.kind)

    def close(self):
        self.kill()


def show_pattern(x, y, w, h, kind, *args, timeout=10):
    """kind: "solid", "RRGGBB" | "checker", CELL, "C1", "C2" | "quad", "TL", "TR", "BL", "BR" | "coords"."""
    return Pattern(x, y, w, h, kind, *args, timeout=timeout)
