#!/usr/bin/python3
"""Regenerates every picture and tune that Kelvorn ships.

Run from the repository root:

    /usr/bin/python3 tools/generate_assets.py            # write resources/
    /usr/bin/python3 tools/generate_assets.py --check    # compare, exit 1 on drift
    /usr/bin/python3 tools/generate_assets.py --preview /tmp/assets-preview

Only the standard library is used, and nothing depends on the clock or on an
unseeded random source, so every run produces the same bytes.
"""

import argparse
import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

KEY = (255, 0, 255)  # transparent key colour of skin buttons and title.bmp


# ---------------------------------------------------------------------------
# Raster basics
# ---------------------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return a + (b - a) * t


def mix(c0, c1, t):
    return (c0[0] + (c1[0] - c0[0]) * t,
            c0[1] + (c1[1] - c0[1]) * t,
            c0[2] + (c1[2] - c0[2]) * t)


def scale(c, k):
    return (c[0] * k, c[1] * k, c[2] * k)


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3.0 - 2.0 * t)


class Image:
    """RGB image with float channels 0..255, row 0 at the top."""

    def __init__(self, w, h, fill=(0, 0, 0)):
        self.w = w
        self.h = h
        n = w * h
        self.r = [float(fill[0])] * n
        self.g = [float(fill[1])] * n
        self.b = [float(fill[2])] * n

    def get(self, x, y):
        i = y * self.w + x
        return (self.r[i], self.g[i], self.b[i])

    def put(self, x, y, c):
        i = y * self.w + x
        self.r[i], self.g[i], self.b[i] = c[0], c[1], c[2]

    def blend(self, x, y, c, a):
        if a <= 0.0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        if a > 1.0:
            a = 1.0
        i = y * self.w + x
        self.r[i] += (c[0] - self.r[i]) * a
        self.g[i] += (c[1] - self.g[i]) * a
        self.b[i] += (c[2] - self.b[i]) * a

    def rgb8(self, x, y):
        i = y * self.w + x
        return (_q(self.r[i]), _q(self.g[i]), _q(self.b[i]))

    def copy(self):
        o = Image(self.w, self.h)
        o.r, o.g, o.b = list(self.r), list(self.g), list(self.b)
        return o


def _q(v):
    v = int(math.floor(v + 0.5))
    return 0 if v < 0 else 255 if v > 255 else v


def bmp24(img):
    """24-bit bottom-up BMP with a BITMAPINFOHEADER."""
    w, h = img.w, img.h
    stride = (w * 3 + 3) & ~3
    pad = bytes(stride - w * 3)
    out = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b = img.rgb8(x, y)
            out += bytes((b, g, r))
        out += pad
    head = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(out), 0, 0, 14 + 40)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(out), 2835, 2835, 0, 0)
    return head + info + bytes(out)


def bmp1(rows):
    """1-bit BMP; rows are top-down lists of 0/1 (0 = black, 1 = white)."""
    h = len(rows)
    w = len(rows[0])
    stride = ((w + 31) // 32) * 4
    out = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, bit in enumerate(row):
            if bit:
                line[x >> 3] |= 0x80 >> (x & 7)
        out += line
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    off = 14 + 40 + len(palette)
    head = struct.pack('<2sIHHI', b'BM', off + len(out), 0, 0, off)
    info = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 1, 0, len(out), 2835, 2835, 2, 2)
    return head + info + palette + bytes(out)


def png(img):
    """Minimal RGB PNG, only for previews."""
    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for x in range(img.w):
            raw += bytes(img.rgb8(x, y))

    def chunk(tag, data):
        c = struct.pack('>I', len(data)) + tag + data
        return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)

    return (b'\x89PNG\r\n\x1a\n'
            + chunk(b'IHDR', struct.pack('>IIBBBBB', img.w, img.h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + chunk(b'IEND', b''))


# ---------------------------------------------------------------------------
# Noise and distance fields
# ---------------------------------------------------------------------------

def hash01(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 982451653 + 12345) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    h ^= h >> 16
    return h / 4294967295.0


def noise_field(w, h, seed, cell_x, cell_y, octaves=4, gain=0.5):
    """Fractal value noise over the whole image, values roughly 0..1."""
    out = [0.0] * (w * h)
    amp = 1.0
    total = 0.0
    for o in range(octaves):
        cx = cell_x / (2 ** o)
        cy = cell_y / (2 ** o)
        gw = int(w / cx) + 3
        gh = int(h / cy) + 3
        s = seed * 7919 + o * 101
        lat = [[hash01(i, j, s) for i in range(gw)] for j in range(gh)]
        xs = []
        for x in range(w):
            u = (x + 0.5) / cx
            i = int(u)
            f = u - i
            xs.append((i, f * f * (3.0 - 2.0 * f)))
        for y in range(h):
            v = (y + 0.5) / cy
            j = int(v)
            g = v - j
            g = g * g * (3.0 - 2.0 * g)
            r0 = lat[j]
            r1 = lat[j + 1]
            base = y * w
            for x in range(w):
                i, f = xs[x]
                a = r0[i] + (r0[i + 1] - r0[i]) * f
                b = r1[i] + (r1[i + 1] - r1[i]) * f
                out[base + x] += amp * (a + (b - a) * g)
        total += amp
        amp *= gain
    inv = 1.0 / total
    return [v * inv for v in out]


def sd_round_rect(px, py, x0, y0, x1, y1, rad):
    cx = (x0 + x1) * 0.5
    cy = (y0 + y1) * 0.5
    qx = abs(px - cx) - ((x1 - x0) * 0.5 - rad)
    qy = abs(py - cy) - ((y1 - y0) * 0.5 - rad)
    out = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return out + min(max(qx, qy), 0.0) - rad


def sd_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - dx * t, py - ay - dy * t)


def sd_polyline(px, py, pts):
    return min(sd_segment(px, py, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])
               for i in range(len(pts) - 1))


def render(w, h, shade, ss=4, key=None):
    """Supersampled render. shade(x, y) gives a colour or None (outside).

    With a key colour, a pixel less than half covered becomes the key and a
    covered one averages only its covered samples, so edges never blend with
    the key (the game drops exactly-key pixels and would leave a pink fringe).
    """
    img = Image(w, h)
    offs = [(i + 0.5) / ss for i in range(ss)]
    need = (ss * ss + 1) // 2
    for y in range(h):
        for x in range(w):
            n = 0
            r = g = b = 0.0
            for oy in offs:
                for ox in offs:
                    c = shade(x + ox, y + oy)
                    if c is not None:
                        n += 1
                        r += c[0]
                        g += c[1]
                        b += c[2]
            if key is not None and n < need:
                img.put(x, y, key)
            elif n == 0:
                img.put(x, y, (0, 0, 0))
            else:
                img.put(x, y, (r / n, g / n, b / n))
    if key is not None:
        _guard_key(img, key)
    return img


def _guard_key(img, key):
    """Keep the key colour only where transparency is meant: nudge lookalikes."""
    for y in range(img.h):
        for x in range(img.w):
            c = img.get(x, y)
            if c == key:
                continue
            if img.rgb8(x, y) == key:
                img.put(x, y, (key[0] - 2, key[1], key[2]))


def check_keyed(img, key, name):
    if img.rgb8(0, img.h - 1) != key:
        raise SystemExit('%s: bottom-left pixel is not the key colour' % name)
    opaque = sum(1 for y in range(img.h) for x in range(img.w) if img.rgb8(x, y) != key)
    if opaque < img.w * img.h // 8:
        raise SystemExit('%s: almost nothing is drawn' % name)


# ---------------------------------------------------------------------------
# Built-in button pictures (1 bit per pixel)
# ---------------------------------------------------------------------------
#
# Layout of Bitmap1..4, rows and columns counted from the top-left, 0..31:
#
#   Bitmap1 (OK, normal): white face; border at rows/cols 0 and 31 black
#     except the four corner pixels, which stay white.  Shadow: column 30
#     rows 2..29 and row 30 columns 2..29, black on the even indices
#     (2, 4, ..., 28), white on the odd ones.
#     "OK" in black, rows 10..19, columns 7..24:
#       O: an oval in columns 7..15 -- top and bottom runs at columns
#          9..13 (rows 10 and 19), shoulders at columns 8 and 14 (rows 11
#          and 18), sides at columns 7 and 15 (rows 12..17).
#       K: stem in column 17 (rows 10..19); arms meet it through column
#          18 at rows 14 and 15 and climb out to columns 23..24 at rows 10
#          and 19 (see GLYPH_OK below).  Column 16 is the gap.
#   Bitmap3 (OK, pressed): every pixel of Bitmap1 inverted, then the shadow
#     moved to row 1 / column 1 (columns / rows 2..29, white on the even
#     indices) and the letters moved one row down (rows 11..20).
#   Bitmap4 (menu, normal): black frame rows/cols 0..1 and 30..31, white
#     band 2..5 and 26..29, black outline 6..7 and 24..25, white 8..23.
#   Bitmap2 (menu, pressed): the bitwise negative of Bitmap4.

GLYPH_OK = [
    # O (columns 7..15) + gap (16) + K stem (17) + K arms (18..24); rows 10..19
    "..XXXXX.." "." "X" ".....XX",
    ".X.....X." "." "X" "....X..",
    "X.......X" "." "X" "..XX...",
    "X.......X" "." "X" ".X.....",
    "X.......X" "." "X" "X......",
    "X.......X" "." "X" "X......",
    "X.......X" "." "X" ".X.....",
    "X.......X" "." "X" "..XX...",
    ".X.....X." "." "X" "....X..",
    "..XXXXX.." "." "X" ".....XX",
]


def _ok_button(pressed):
    face, ink = (0, 1) if pressed else (1, 0)
    rows = [[face] * 32 for _ in range(32)]
    for i in range(32):
        for (r, c) in ((0, i), (31, i), (i, 0), (i, 31)):
            rows[r][c] = ink
    for (r, c) in ((0, 0), (0, 31), (31, 0), (31, 31)):
        rows[r][c] = face
    # dotted shadow: ink on the even indices 2..28, face on the odd ones
    line = 1 if pressed else 30
    for i in range(2, 30):
        bit = ink if i % 2 == 0 else face
        rows[line][i] = bit
        rows[i][line] = bit
    top = 11 if pressed else 10
    for dy, text in enumerate(GLYPH_OK):
        for dx, ch in enumerate(text):
            if ch == 'X':
                rows[top + dy][7 + dx] = ink
    return rows


def _menu_button():
    rows = []
    for r in range(32):
        row = []
        for c in range(32):
            ring = min(r, c, 31 - r, 31 - c)  # 0 at the edge
            row.append(0 if ring < 2 else 1 if ring < 6 else 0 if ring < 8 else 1)
        rows.append(row)
    return rows


def builtin_bitmaps():
    b1 = _ok_button(False)
    b3 = _ok_button(True)
    b4 = _menu_button()
    b2 = [[1 - v for v in row] for row in b4]
    _verify_builtin(b1, b2, b3, b4)
    return {'Bitmap1': b1, 'Bitmap2': b2, 'Bitmap3': b3, 'Bitmap4': b4}


def _verify_builtin(b1, b2, b3, b4):
    corners = ((0, 0), (0, 31), (31, 0), (31, 31))
    for r in range(32):
        for c in range(32):
            if b2[r][c] != 1 - b4[r][c]:
                raise SystemExit('Bitmap2 is not the negative of Bitmap4')
    for rows, face, top in ((b1, 1, 10), (b3, 0, 11)):
        ink = 1 - face
        for r, c in corners:
            assert rows[r][c] == face
        for i in range(1, 31):
            assert rows[0][i] == rows[31][i] == rows[i][0] == rows[i][31] == ink
        inked = [(r, c) for r in range(2, 30) for c in range(2, 30) if rows[r][c] == ink]
        rs = [r for r, c in inked]
        cs = [c for r, c in inked]
        assert (min(rs), max(rs), min(cs), max(cs)) == (top, top + 9, 7, 24), (min(rs), max(rs), min(cs), max(cs))
    # the dotted shadow lines
    for i in range(2, 30):
        want = 0 if i % 2 == 0 else 1
        assert b1[30][i] == b1[i][30] == want
        assert b3[1][i] == b3[i][1] == 1 - want
    assert b4[6][6] == 0 and b4[8][8] == 1 and b4[5][5] == 1 and b4[1][1] == 0


# ---------------------------------------------------------------------------
# Entry point
# ---------------------------------------------------------------------------

def build_all():
    """Every shipped file as {path relative to the repository: bytes}."""
    files = {}
    for name, rows in builtin_bitmaps().items():
        files['resources/bitmaps/%s.bmp' % name] = bmp1(rows)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--check', action='store_true',
                    help='compare with the files on disk instead of writing; exit 1 on any difference')
    ap.add_argument('--preview', metavar='DIR',
                    help='also write PNG previews (with a mock board) into DIR')
    args = ap.parse_args()

    files = build_all()
    bad = 0
    for rel in sorted(files):
        data = files[rel]
        path = os.path.join(ROOT, rel)
        if args.check:
            try:
                with open(path, 'rb') as f:
                    same = f.read() == data
            except OSError:
                same = False
            if not same:
                print('differs: %s' % rel)
                bad += 1
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
        print('%8d  %s' % (len(data), rel))
    if args.preview:
        write_previews(args.preview)
    if args.check:
        print('%d file(s) differ' % bad if bad else 'all %d files match' % len(files))
        return 1 if bad else 0
    return 0


def write_previews(folder):
    os.makedirs(folder, exist_ok=True)
    bits = builtin_bitmaps()
    tiles = []
    for name in ('Bitmap1', 'Bitmap2', 'Bitmap3', 'Bitmap4'):
        img = Image(32, 32)
        for y, row in enumerate(bits[name]):
            for x, v in enumerate(row):
                img.put(x, y, (255, 255, 255) if v else (0, 0, 0))
        tiles.append(img)
    with open(os.path.join(folder, 'bitmaps.png'), 'wb') as f:
        f.write(png(contact_sheet(tiles, 8, (40, 90, 160))))


def contact_sheet(imgs, zoom, back=(70, 70, 70)):
    """Images side by side, enlarged; key-colour pixels shown as a checker."""
    w = sum(i.w * zoom + 8 for i in imgs) + 8
    h = max(i.h for i in imgs) * zoom + 16
    out = Image(w, h, back)
    ox = 8
    for im in imgs:
        for y in range(im.h * zoom):
            for x in range(im.w * zoom):
                sx, sy = x // zoom, y // zoom
                c = im.get(sx, sy)
                if im.rgb8(sx, sy) == KEY:
                    c = (200, 200, 200) if (x // 6 + y // 6) % 2 else (150, 150, 150)
                out.put(ox + x, 8 + y, c)
        ox += im.w * zoom + 8
    return out


if __name__ == '__main__':
    sys.exit(main())
