#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerates every picture and tune that Kelvorn ships.

That is the built-in button pictures, the About pictures, the three skins
(seamless backgrounds, button pictures, tunes and each skin's "Skin.ini" with
its panel colours), the game's sound effects and the emblem as the desktop's
icons.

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


def tint(c, k):
    return (c[0] * k[0], c[1] * k[1], c[2] * k[2])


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


def _png_chunk(tag, data):
    c = struct.pack('>I', len(data)) + tag + data
    return c + struct.pack('>I', zlib.crc32(tag + data) & 0xffffffff)


def png(img, alpha=None):
    """PNG, 8 bits per channel: RGB, or RGBA when alpha (0..1 per pixel) is given."""
    raw = bytearray()
    for y in range(img.h):
        raw.append(0)
        for x in range(img.w):
            raw += bytes(img.rgb8(x, y))
            if alpha is not None:
                raw.append(_q(alpha[y * img.w + x] * 255.0))
    kind = 2 if alpha is None else 6
    return (b'\x89PNG\r\n\x1a\n'
            + _png_chunk(b'IHDR', struct.pack('>IIBBBBB', img.w, img.h, 8, kind, 0, 0, 0))
            + _png_chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + _png_chunk(b'IEND', b''))


def ico(images):
    """Windows icon of 32-bit BGRA bitmaps (with the AND mask Windows still
    reads), one per size; images are (Image, alpha) pairs. Uncompressed, so
    every run writes the same bytes whatever zlib packs."""
    entries = []
    for img, alpha in images:
        w, h = img.w, img.h
        xor = bytearray()
        mask_stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            bits = bytearray(mask_stride)
            for x in range(w):
                r, g, b = img.rgb8(x, y)
                a = _q(alpha[y * w + x] * 255.0)
                xor += bytes((b, g, r, a))
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        head = struct.pack('<IiiHHIIiiII', 40, w, 2 * h, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        entries.append((w, h, head + bytes(xor) + bytes(mask)))
    out = struct.pack('<HHH', 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for w, h, data in entries:
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b''.join(data for _, _, data in entries)


def png_content(data):
    """A PNG's chunks with the image data inflated: two writes of the same
    picture compare equal even when another zlib packs them differently."""
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        return None
    pos = 8
    chunks = []
    idat = b''
    while pos + 12 <= len(data):
        n, tag = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        crc = data[pos + 8 + n:pos + 12 + n]
        if len(body) != n or crc != struct.pack('>I', zlib.crc32(tag + body) & 0xffffffff):
            return None
        pos += 12 + n
        if tag == b'IDAT':
            idat += body
        else:
            chunks.append((tag, body))
    if pos != len(data) or not chunks or chunks[-1][0] != b'IEND':
        return None
    try:
        return chunks, zlib.decompress(idat)
    except zlib.error:
        return None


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


def _samples(shade, x, y, offs):
    """The samples of one pixel: how many are covered and their colours'
    sums."""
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
    return n, r, g, b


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
            n, r, g, b = _samples(shade, x, y, offs)
            if key is not None and n < need:
                img.put(x, y, key)
            elif n == 0:
                img.put(x, y, (0, 0, 0))
            else:
                img.put(x, y, (r / n, g / n, b / n))
    if key is not None:
        _guard_key(img, key)
    return img


def render_rgba(w, h, shade, ss=4):
    """Supersampled render with coverage as alpha: shade(x, y) gives a colour
    or None (clear). Returns the image and its alpha, 0..1 per pixel."""
    img = Image(w, h)
    alpha = [0.0] * (w * h)
    offs = [(i + 0.5) / ss for i in range(ss)]
    for y in range(h):
        for x in range(w):
            n, r, g, b = _samples(shade, x, y, offs)
            if n:
                img.put(x, y, (r / n, g / n, b / n))
                alpha[y * w + x] = n / float(ss * ss)
    return img, alpha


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
# Shared drawing pieces for skins and About pictures
# ---------------------------------------------------------------------------

PEG_COLOURS = [
    (0, 255, 255), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
    (0, 128, 0), (0, 0, 128), (0, 128, 128), (128, 0, 128), (128, 0, 0), (0, 0, 0),
]


def peg_shade(px, py, cx, cy, rad, col, outline=(0, 0, 0), ow=1.0):
    """Glossy peg seen from above, lit from the top-left; None outside."""
    dx = (px - cx) / rad
    dy = (py - cy) / rad
    d2 = dx * dx + dy * dy
    if d2 > 1.0:
        return None
    d = math.sqrt(d2)
    if d * rad > rad - ow:
        return outline
    nz = math.sqrt(max(0.0, 1.0 - d2 * 0.8))
    lx, ly, lz = -0.45, -0.55, 0.70
    diff = clamp(-dx * lx * 0.9 - dy * ly * 0.9 + nz * lz)
    c = scale(col, 0.35 + 0.75 * diff)
    hx, hy = dx + 0.38, dy + 0.42
    gloss = math.exp(-(hx * hx + hy * hy) * 14.0)
    c = mix(c, (255, 255, 255), 0.85 * gloss)
    return (min(255.0, c[0]), min(255.0, c[1]), min(255.0, c[2]))


# ---------------------------------------------------------------------------
# Skin backgrounds: seamless tiles, and the panels the game draws over them
# ---------------------------------------------------------------------------
#
# The game tiles the background from the client's top-left at whatever size
# the window has, so every background wraps around both axes: what leaves the
# right edge comes back at the left, and the bottom runs on into the top.
# Nothing that belongs to the board is painted into the picture. A skin's
# "Skin.ini" asks the game to draw the panels under the palette, the guess
# holes and the key holes itself, from the layout's rectangles, in the
# skin's colours; those panels then sit under the holes at any size.


def tile_noise(w, h, seed, nx, ny, octaves=4, gain=0.5):
    """Fractal value noise that wraps around both edges of a w x h tile.

    The first octave has nx by ny lattice cells across the tile, each further
    octave twice as many; lattice indices wrap, so column w continues at 0."""
    out = [0.0] * (w * h)
    amp = 1.0
    total = 0.0
    for o in range(octaves):
        gx = nx << o
        gy = ny << o
        s = seed * 7919 + o * 101
        lat = [[hash01(i, j, s) for i in range(gx)] for j in range(gy)]
        xs = []
        for x in range(w):
            u = (x + 0.5) * gx / w
            i = int(u)
            f = u - i
            xs.append((i % gx, (i + 1) % gx, f * f * (3.0 - 2.0 * f)))
        for y in range(h):
            v = (y + 0.5) * gy / h
            j = int(v)
            g = v - j
            g = g * g * (3.0 - 2.0 * g)
            r0 = lat[j % gy]
            r1 = lat[(j + 1) % gy]
            base = y * w
            for x in range(w):
                i0, i1, f = xs[x]
                a = r0[i0] + (r0[i1] - r0[i0]) * f
                b = r1[i0] + (r1[i1] - r1[i0]) * f
                out[base + x] += amp * (a + (b - a) * g)
        total += amp
        amp *= gain
    inv = 1.0 / total
    return [v * inv for v in out]


def _pair_diffs(img, horizontal):
    """Mean and largest difference (summed over R, G and B) of each pair of
    neighbouring columns (horizontal) or rows; the last pair is the one
    across the tile edge (last column or row against the first)."""
    w, h = img.w, img.h
    n, m = (w, h) if horizontal else (h, w)
    px = [[img.rgb8(x, y) for x in range(w)] for y in range(h)]
    out = []
    for k in range(n):
        k1 = (k + 1) % n
        total = 0
        top = 0
        for j in range(m):
            a = px[j][k] if horizontal else px[k][j]
            b = px[j][k1] if horizontal else px[k1][j]
            d = abs(a[0] - b[0]) + abs(a[1] - b[1]) + abs(a[2] - b[2])
            total += d
            top = max(top, d)
        out.append((total / m, top))
    return out


def check_seamless(img, name):
    """No visible seam where the tiles meet: across each tile edge the pixels
    differ no more than neighbours do inside the tile, on average and at most."""
    for horizontal, edge in ((True, 'left/right'), (False, 'top/bottom')):
        pairs = _pair_diffs(img, horizontal)
        inside, across = pairs[:-1], pairs[-1]
        means = sorted(p[0] for p in inside)
        median = means[len(means) // 2]
        if across[0] > means[-1] or across[0] > 1.5 * median + 1.0 or across[1] > max(p[1] for p in inside):
            raise SystemExit('%s: a seam at the %s edge (mean %.2f, largest %d; inside median %.2f, '
                             'mean up to %.2f)' % (name, edge, across[0], across[1], median, means[-1]))


# The colours the game draws over a background: the twelve pegs, the empty
# hole and the two key pegs.
EMPTY_HOLE = (255, 255, 255)
KEY_PEGS = ((0, 0, 0), (255, 0, 0))


def _linear(v):
    v /= 255.0
    return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4


def lab(c):
    """sRGB to CIE L*a*b* (D65)."""
    r, g, b = _linear(c[0]), _linear(c[1]), _linear(c[2])
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1.0 / 3.0) if t > 0.008856 else 7.787 * t + 16.0 / 116.0

    return (116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z)))


def delta_e(c0, c1):
    """CIE76 colour difference; about 2.3 is just noticeable, 30 is plain."""
    return math.dist(lab(c0), lab(c1))


def mean_colour(img):
    n = float(img.w * img.h)
    return (sum(img.r) / n, sum(img.g) / n, sum(img.b) / n)


# Panel colours, RGB. The panels are light so that the dark pegs (black,
# navy, maroon, purple) read as plainly as the bright ones, which carry a
# black outline; their hues stay away from every peg colour. The key panel is
# the lightest: black and red key pegs both stand out on it.
SKIN_PANELS = {
    'base': {'Palette': (188, 154, 108), 'Guesses': (200, 166, 118),
             'Keys': (228, 207, 164), 'Border': (58, 34, 18), 'Radius': 6},
    'Ocean': {'Palette': (176, 200, 208), 'Guesses': (184, 206, 214),
              'Keys': (210, 228, 234), 'Border': (10, 46, 78), 'Radius': 10},
    'Neon': {'Palette': (144, 136, 192), 'Guesses': (154, 146, 200),
             'Keys': (208, 200, 240), 'Border': (40, 225, 255), 'Radius': 4},
}

PANEL_READ = 35.0    # least colour difference between a panel and a peg on it
PANEL_HOLE = 12.0    # an empty hole, outlined in black, needs less
PANEL_STANDS = 30.0  # least difference between a panel and its background or border


def check_panels(name, panels, back):
    for key, pegs in (('Palette', PEG_COLOURS), ('Guesses', PEG_COLOURS), ('Keys', KEY_PEGS)):
        for peg in pegs:
            if delta_e(panels[key], peg) < PANEL_READ:
                raise SystemExit('%s: peg %s does not read on the %s panel' % (name, peg, key))
    for key in ('Guesses', 'Keys'):
        if delta_e(panels[key], EMPTY_HOLE) < PANEL_HOLE:
            raise SystemExit('%s: an empty hole vanishes into the %s panel' % (name, key))
    if lab(panels['Keys'])[0] <= lab(panels['Guesses'])[0]:
        raise SystemExit('%s: the Keys panel is not the lightest' % name)
    ground = mean_colour(back)
    for key in ('Palette', 'Guesses', 'Keys'):
        if delta_e(panels[key], ground) < PANEL_STANDS:
            raise SystemExit('%s: the %s panel melts into the background' % (name, key))
        if delta_e(panels[key], panels['Border']) < PANEL_STANDS:
            raise SystemExit('%s: the Border does not show against the %s panel' % (name, key))


def hex_colour(c):
    return '#%02X%02X%02X' % (c[0], c[1], c[2])


def skin_ini(panels):
    """The skin's description file: a Windows profile file with CRLF lines.

    Section "PANELS" asks the game to draw the panels itself. Palette,
    Guesses and Keys are the fills of the panels under the palette discs, the
    guess holes and the key holes; Border is their outline; Radius is the
    corners' radius in whole pixels; Pegs=shaded draws the pegs with soft
    shading and a rim. Colours are "#RRGGBB": red, green and blue as two
    hexadecimal digits each."""
    lines = [
        '; Kelvorn skin description.',
        '; The game draws the panels under the palette, the guess holes and the',
        '; key holes itself, wherever the layout puts them, in these colours.',
        '; Colours are #RRGGBB; Radius rounds the corners, in pixels;',
        '; Pegs is shaded (soft shading and a rim) or flat.',
        '[PANELS]',
    ]
    for key in ('Palette', 'Guesses', 'Keys', 'Border'):
        lines.append('%s=%s' % (key, hex_colour(panels[key])))
    lines.append('Radius=%d' % panels['Radius'])
    lines.append('Pegs=shaded')
    return ('\r\n'.join(lines) + '\r\n').encode('ascii')


# ---------------------------------------------------------------------------
# Previews of the board (only with --preview)
# ---------------------------------------------------------------------------
#
# The board's rectangles as the game's layout puts them (client size divided
# by a decimal divisor, rounded half to even except three divisors), for the
# widest board: 8 pegs and 12 colours.

_HALF_UP = (1680, 2240, 2480)


def lround(x, div):
    hund = int(round(div * 100))
    q, r = divmod(x * 100, hund)
    if 2 * r > hund or (2 * r == hund and (hund in _HALF_UP or q % 2)):
        q += 1
    return q


def board_layout(cw, ch, pegs=8, colours=12, row=1):
    step = lround(ch, 17.5)
    out = {'step': step}
    pw, ph = lround(cw, 10.5), lround(ch, 14)
    lower_top = lround(ch, 1.09)
    upper_top = lower_top - lround(ch, 11.67)
    spacing = lround(cw, 8.75)
    palette = []
    for p in range(1, colours + 1):
        lower = 2 * p < colours + 2
        start = p == 1 or 2 * p == colours + 2
        left = 0 if start else palette[-1][0] + spacing
        palette.append((left, lower_top if lower else upper_top, pw, ph))
    out['palette'] = palette
    hw, hh = lround(cw, 22.4), lround(ch, 16.8)
    guess_top, gs = lround(ch, 1.23), lround(cw, 13.13)
    kw, kh = lround(cw, 28), lround(ch, 37.34)
    key_top, ks, kl = lround(ch, 1.22), lround(cw, 26.25), lround(cw, 1.46)
    out['guesses'] = [[(gs * c, guess_top - step * r, hw, hh) for c in range(pegs)] for r in range(1, 13)]
    out['keys'] = [[(ks * c + kl, key_top - step * r, kw, kh) for c in range(pegs)] for r in range(1, 13)]
    out['secret'] = [(gs * c, step, hw, hh) for c in range(pegs)]
    bw, bh = lround(cw, 22.4), lround(ch, 22.4)
    out['exec'] = (lround(cw, 1.64), lround(ch, 1.32) - step * (row - 1), bw, bh)
    out['menu'] = (lround(cw, 1.1), lround(ch, 85), bw, bh)
    out['shape3'] = (lround(cw, 1.07), lround(ch, 1.05), lround(cw, 24.8), lround(ch, 32.95))
    return out


def _bounds(rects, pad):
    x0 = min(r[0] for r in rects) - pad
    y0 = min(r[1] for r in rects) - pad
    x1 = max(r[0] + r[2] for r in rects) + pad
    y1 = max(r[1] + r[3] for r in rects) + pad
    return x0, y0, x1, y1


def _fill_round_rect(img, rect, rad, fill, border):
    x0, y0, x1, y1 = rect
    for y in range(max(0, int(y0) - 1), min(img.h, int(y1) + 2)):
        for x in range(max(0, int(x0) - 1), min(img.w, int(x1) + 2)):
            d = sd_round_rect(x + 0.5, y + 0.5, x0, y0, x1, y1, rad)
            if d < 0.5:
                img.blend(x, y, fill, clamp(0.5 - d))
                img.blend(x, y, border, clamp(1.0 - abs(d + 0.5)))


def _disc(img, rect, col, outline=(0, 0, 0), ss=3):
    x, y, w, h = rect
    cx, cy, rx, ry = x + w / 2.0, y + h / 2.0, w / 2.0, h / 2.0
    for py in range(int(y) - 1, int(y + h) + 2):
        for px in range(int(x) - 1, int(x + w) + 2):
            n = 0
            edge = 0
            for sy in range(ss):
                for sx in range(ss):
                    dx = (px + (sx + 0.5) / ss - cx) / rx
                    dy = (py + (sy + 0.5) / ss - cy) / ry
                    e = dx * dx + dy * dy
                    if e <= 1.0:
                        n += 1
                        if math.sqrt(e) > 1.0 - 1.0 / min(rx, ry):
                            edge += 1
            if n:
                a = n / float(ss * ss)
                img.blend(px, py, mix(col, outline, edge / float(n)), a)


def mock_board(bg, buttons, panels, cw, ch):
    """Preview only: the background tiled over a cw x ch client, the panels
    the game draws from Skin.ini, pegs and holes on the layout's rectangles."""
    img = Image(cw, ch)
    for y in range(ch):
        for x in range(cw):
            img.put(x, y, bg.get(x % bg.w, y % bg.h))
    lay = board_layout(cw, ch)
    pad = max(3, lay['step'] // 5)
    rad = panels['Radius']
    border = panels['Border']
    guesses = [r for row in lay['guesses'] for r in row] + lay['secret']
    keys = [r for row in lay['keys'] for r in row]
    _fill_round_rect(img, _bounds(lay['palette'], pad), rad, panels['Palette'], border)
    _fill_round_rect(img, _bounds(guesses, pad), rad, panels['Guesses'], border)
    _fill_round_rect(img, _bounds(keys, pad), rad, panels['Keys'], border)
    filled = 7
    for r, row in enumerate(lay['guesses']):
        for c, rect in enumerate(row):
            _disc(img, rect, PEG_COLOURS[(r * 5 + c * 7) % 12] if r < filled else EMPTY_HOLE)
    for r, row in enumerate(lay['keys']):
        for c, rect in enumerate(row):
            col = EMPTY_HOLE
            if r < filled:
                col = [(0, 0, 0), (255, 0, 0), EMPTY_HOLE][(r + c) % 3]
            _disc(img, rect, col)
    for rect in lay['secret']:
        _disc(img, rect, (192, 192, 192), (255, 0, 0))
    for k, rect in enumerate(lay['palette']):
        _disc(img, rect, PEG_COLOURS[k])
    x, y, w, h = lay['shape3']
    for py in range(y, y + h):
        for px in range(x, x + w):
            edge = py in (y, y + h - 1) or px in (x, x + w - 1)
            img.blend(px, py, (0, 0, 0) if edge else PEG_COLOURS[3], 1.0)
    x, y, w, h = lay['exec']
    blit_keyed(img, buttons['exec.bmp'], x, y - lay['step'] * filled, w, h)
    x, y, w, h = lay['menu']
    blit_keyed(img, buttons['Kexec.bmp'], x, y, w, h)
    return img


def blit_keyed(dst, src, x0, y0, w, h):
    key = src.rgb8(0, src.h - 1)
    for y in range(h):
        for x in range(w):
            sx = x * src.w // w
            sy = y * src.h // h
            if src.rgb8(sx, sy) != key:
                dst.blend(x0 + x, y0 + y, src.get(sx, sy), 1.0)


# ---------------------------------------------------------------------------
# Skin "base": walnut, the grain running across, wrapping both ways
# ---------------------------------------------------------------------------

def wood_tile(w, h, seed, light, dark, rings):
    """Wood grain with horizontal fibres; a whole number of rings per tile
    height and wrapped noise keep it seamless."""
    warp = tile_noise(w, h, seed, 2, 7, 3)
    fib = tile_noise(w, h, seed + 1, 5, int(round(h / 1.7)), 2, 0.6)
    blot = tile_noise(w, h, seed + 2, 8, 8, 3)
    out = []
    two_pi = 2.0 * math.pi
    for y in range(h):
        for x in range(w):
            i = y * w + x
            t = rings * y / float(h) + warp[i] * 3.2
            ring = 0.5 + 0.5 * math.sin(two_pi * t)
            ring = ring ** 3
            v = 0.50 * ring + 0.38 * fib[i] + 0.30 * (blot[i] - 0.5)
            out.append(mix(dark, light, clamp(v)))
    return out


def background_base():
    w, h = 478, 512
    img = Image(w, h)
    for i, c in enumerate(wood_tile(w, h, 11, (132, 86, 52), (78, 46, 26), 20)):
        img.r[i], img.g[i], img.b[i] = c
    return img


# ---------------------------------------------------------------------------
# Skin buttons: 40 x 40, keyed on magenta, drawn stretched to about 21 x 22
# ---------------------------------------------------------------------------
#
# Shapes stay bold (a 5 px tick, 4 px bars) because the game halves them.
# The pressed state moves the whole face 2 source pixels (about 1 screen
# pixel) down and right and darkens it.

BTN = 40
TICK = [(11.0, 20.5), (17.0, 26.5), (28.5, 13.0)]
BARS = [13.0, 20.0, 27.0]


def icon_distance(icon, x, y):
    if icon == 'tick':
        return sd_polyline(x, y, TICK) - 2.7
    return min(sd_segment(x, y, 12.5, by, 27.5, by) for by in BARS) - 2.1


def button(style, icon, pressed):
    s = 2.0 if pressed else 0.0

    def shade(x, y):
        return style(x - s, y - s, icon, pressed)

    img = render(BTN, BTN, shade, 4, KEY)
    return img


def brass_style(x, y, icon, pressed):
    dim = (0.80, 0.72, 0.62) if pressed else (1.0, 1.0, 1.0)
    cx = cy = 19.0
    r = 17.0
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return None
    if d > r - 2.2:
        return tint((52, 30, 14), dim)
    nx, ny = (x - cx) / r, (y - cy) / r
    # domed brass, light from the top-left
    lit = clamp(0.55 - 0.55 * (nx * 0.7 + ny * 0.8))
    c = mix((150, 104, 38), (246, 214, 128), lit)
    if pressed:
        c = mix(c, (110, 76, 30), 0.35 * smoothstep(0.2, -0.9, nx + ny))
    # a raised rim
    if d > r - 4.5:
        c = mix(c, (255, 236, 170) if ny + nx < 0 else (120, 80, 30), 0.35)
    e = icon_distance(icon, x, y)
    if e < 0.0:
        c = (70, 40, 16)
        if e > -1.1 and icon_distance(icon, x - 1.0, y - 1.0) >= 0.0:
            c = (40, 22, 8)  # engraved edge on the shadow side
    elif e < 1.2 and icon_distance(icon, x - 1.2, y - 1.2) < 0.0:
        c = mix(c, (255, 240, 190), 0.6)  # lit edge of the engraving
    return tint(c, dim)


# ---------------------------------------------------------------------------
# Skin "Ocean": deep water with slow swells, caustic light and bubbles
# ---------------------------------------------------------------------------

def background_ocean():
    w, h = 500, 540
    img = Image(w, h)
    warp = tile_noise(w, h, 31, 3, 5, 3)
    c1 = tile_noise(w, h, 32, 8, 11, 2, 0.45)
    c2 = tile_noise(w, h, 33, 12, 9, 2, 0.45)
    deep = tile_noise(w, h, 36, 2, 2, 2)
    grain = tile_noise(w, h, 34, 83, 90, 1)
    shallow, abyss = (36, 104, 146), (12, 46, 88)
    two_pi = 2.0 * math.pi
    # whole numbers of swells, rays and bends per tile keep the water seamless
    for y in range(h):
        fy = y / float(h)
        for x in range(w):
            fx = x / float(w)
            i = y * w + x
            depth = clamp(0.25 + 0.6 * deep[i])
            base = mix(shallow, abyss, depth)
            wave = math.sin(two_pi * (14.0 * fy + 0.55 * math.sin(two_pi * (2.0 * fx + fy))
                                      + 1.6 * warp[i]))
            k = 1.0 + 0.07 * wave + 0.05 * (grain[i] - 0.5)
            r1 = 1.0 - abs(2.0 * c1[i] - 1.0)
            r2 = 1.0 - abs(2.0 * c2[i] - 1.0)
            caustic = (r1 * r2) ** 6 * (1.0 - 0.6 * depth)
            ray = max(0.0, math.sin(two_pi * (2.0 * fx - fy) + 1.3 * warp[i])) ** 10 * (1.0 - depth) ** 2
            c = scale(base, k)
            c = mix(c, (150, 225, 240), clamp(0.30 * caustic + 0.10 * ray))
            img.r[i], img.g[i], img.b[i] = c
    _bubbles(img, 35)
    return img


def _bubbles(img, seed):
    """A few rising bubbles; one that crosses an edge goes on at the other side."""
    rng = random.Random(seed)
    w, h = img.w, img.h
    for _ in range(18):
        cx = rng.uniform(0, w)
        cy = rng.uniform(0, h)
        r = rng.choice((1.6, 2.0, 2.4, 3.0, 3.6))
        for y in range(int(cy - r - 2), int(cy + r + 3)):
            for x in range(int(cx - r - 2), int(cx + r + 3)):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                ring = clamp(1.0 - abs(d - r) / 0.9)
                hl = clamp(1.0 - math.hypot(x + 0.5 - cx + r * 0.4, y + 0.5 - cy + r * 0.4) / (r * 0.45))
                img.blend(x % w, y % h, (190, 240, 250), 0.35 * ring + 0.5 * hl)


def glass_style(x, y, icon, pressed):
    dim = (0.70, 0.74, 0.80) if pressed else (1.0, 1.0, 1.0)
    cx = cy = 19.0
    r = 17.0
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return None
    if d > r - 2.2:
        return tint((4, 30, 60), dim)
    ny = (y - cy) / r
    # a bubble of sea glass: light at the rim below, dark in the middle
    c = mix((10, 96, 150), (60, 200, 220), clamp(0.5 + 0.5 * ny))
    c = mix(c, (120, 235, 245), 0.35 * smoothstep(0.55, 0.95, d / r) * clamp(0.3 + ny))
    e = icon_distance(icon, x, y)
    if e < 1.3 and e >= 0.0:
        c = mix(c, (4, 30, 60), 0.8)  # dark outline around the symbol
    elif e < 0.0:
        c = mix((255, 255, 255), (190, 235, 245), clamp((y - 10.0) / 20.0))
    if not pressed:
        # the glossy highlight at the top-left
        hx, hy = (x - 13.0) / 8.5, (y - 9.5) / 5.0
        g = hx * hx + hy * hy
        if g < 1.0:
            c = mix(c, (255, 255, 255), 0.55 * (1.0 - g))
    return tint(c, dim)


# ---------------------------------------------------------------------------
# Skin "Neon": a dark arcade cabinet with a glowing grid
# ---------------------------------------------------------------------------

NEON_CYAN = (40, 225, 255)
NEON_PINK = (255, 70, 200)
NEON_PITCH = 20  # divides both sides of the tile: the grid runs on across the edges


def background_neon():
    w, h = 460, 500
    img = Image(w, h)
    pitch = NEON_PITCH
    haze = tile_noise(w, h, 51, 4, 4, 3)
    drift = tile_noise(w, h, 52, 2, 2, 2)
    for y in range(h):
        for x in range(w):
            i = y * w + x
            # violet dusk, with patches where a magenta glow rises
            t = smoothstep(0.35, 0.75, drift[i])
            c = mix((16, 14, 38), (30, 10, 44), t)
            c = mix(c, (90, 20, 90), 0.40 * t * t)
            c = scale(c, 0.85 + 0.3 * haze[i])
            # a line on every pitch-th column and row, centred on the pixel
            dx = ((x + 0.5) % pitch) - pitch * 0.5 - 0.5
            dy = ((y + 0.5) % pitch) - pitch * 0.5 - 0.5
            line = math.exp(-dx * dx / 0.9) + math.exp(-dy * dy / 0.9)
            halo = math.exp(-dx * dx / 14.0) + math.exp(-dy * dy / 14.0)
            col = mix((70, 70, 230), (200, 60, 210), t)
            c = mix(c, col, clamp(0.30 * line + 0.07 * halo))
            if y % 2:
                c = scale(c, 0.93)  # faint scanlines
            img.r[i], img.g[i], img.b[i] = c
    return img


def neon_style(x, y, icon, pressed):
    cx = cy = 19.0
    r = 17.0
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return None
    neon = (70, 255, 150) if icon == 'tick' else NEON_PINK
    ring = abs(d - (r - 4.0))
    c = (22, 16, 40) if not pressed else (14, 10, 26)
    if d > r - 1.6:
        c = (8, 6, 16)
    else:
        glow = math.exp(-ring * ring / 3.0)
        c = mix(c, neon, clamp(1.0 - ring / 1.6) * 0.95 + glow * 0.3)
        c = mix(c, (255, 255, 255), clamp(1.0 - ring / 0.7) * 0.35)
    e = icon_distance(icon, x, y)
    if e < 0.0:
        core = clamp(-e / 1.6)
        c = mix(neon, (255, 255, 255), 0.55 * core)
    elif e < 3.0 and d < r - 5.5 and icon == 'tick':
        c = mix(c, neon, 0.35 * (1.0 - e / 3.0))  # bars stay crisp without a halo
    if pressed:
        c = scale(c, 0.72)
    return c


# ---------------------------------------------------------------------------
# About window pictures
# ---------------------------------------------------------------------------

FONT5x7 = {
    'A': [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    'D': ["XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX."],
    'E': ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    'K': ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    'L': ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    'N': ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    'O': [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    'R': ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    'V': ["X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."],
}


def text_mask(text, sx, sy, gap):
    """Set of (x, y) pixels of text in the 5x7 font, each dot sx by sy."""
    pts = set()
    ox = 0
    for ch in text:
        glyph = FONT5x7[ch]
        for gy, row in enumerate(glyph):
            for gx, v in enumerate(row):
                if v == 'X':
                    for yy in range(sy):
                        for xx in range(sx):
                            pts.add((ox + gx * sx + xx, gy * sy + yy))
        ox += 5 * sx + gap
    return pts, ox - gap, 7 * sy


def emblem_shade(x, y, rivets=True):
    """The emblem in a 97 x 97 square: four code pegs and a red key peg in a
    brass medallion; None outside the medallion. Without rivets for the
    smallest icons, where they would only blur the ring."""
    c = 48.5
    pegs = [(c - 15.5, c - 15.5, (255, 0, 0)), (c + 15.5, c - 15.5, (255, 255, 0)),
            (c - 15.5, c + 15.5, (0, 0, 255)), (c + 15.5, c + 15.5, (0, 255, 0))]
    d = math.hypot(x - c, y - c)
    for px, py, col in pegs:
        p = peg_shade(x, y, px, py, 12.0, col)
        if p is not None:
            return p
    p = peg_shade(x, y, c, c, 5.0, (255, 0, 0))
    if p is not None:
        return p
    if d < 37.0:
        # dark felt, a soft hollow under each peg
        f = mix((40, 60, 52), (18, 30, 26), d / 37.0)
        for px, py, _ in pegs:
            e = math.hypot(x - px - 1.5, y - py - 2.0)
            if e < 14.5:
                f = scale(f, 0.6 + 0.4 * smoothstep(11.0, 14.5, e))
        return f
    if d < 46.5:
        # brass ring, lit from the top-left, with a bevel on both edges
        nx, ny = (x - c) / d, (y - c) / d
        t = clamp(0.5 - 0.5 * (nx * 0.6 + ny * 0.8))
        ring = mix((120, 80, 28), (250, 220, 140), t)
        if d < 38.5:
            ring = mix(ring, (70, 44, 16), 0.6)
        elif d > 45.0:
            ring = mix(ring, (60, 38, 12), 0.7)
        if not rivets:
            return ring
        # twelve small rivets, one for each colour of the game
        a = math.atan2(y - c, x - c)
        k = round(a / (math.pi / 6.0))
        rx = c + 42.0 * math.cos(k * math.pi / 6.0)
        ry = c + 42.0 * math.sin(k * math.pi / 6.0)
        q = peg_shade(x, y, rx, ry, 2.6, PEG_COLOURS[k % 12], (60, 38, 12), 0.8)
        return q if q is not None else ring
    return None


def about_logo():
    """The emblem on a square of deep navy."""
    c = 48.5

    def shade(x, y):
        p = emblem_shade(x, y)
        if p is not None:
            return p
        d = math.hypot(x - c, y - c)
        return mix((22, 30, 58), (8, 10, 24), clamp((d - 46.0) / 22.0))

    return render(97, 97, shade, 4)


# The desktop's icons of the game: the emblem alone, round on a clear ground,
# at the hicolor theme's usual sizes.
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICON_NAME = 'kelvorn'
# The program file's icon on Windows: the sizes Explorer and the taskbar ask for.
WINDOWS_ICON_SIZES = (16, 24, 32, 48, 256)


def emblem_icon(n):
    k = 97.0 / n
    rivets = n >= 32
    ss = 4 if n <= 64 else 3 if n <= 128 else 2

    def shade(x, y):
        return emblem_shade(x * k, y * k, rivets)

    return render_rgba(n, n, shade, ss)


def about_pegs():
    """The twelve colours in a ring around a cluster of key pegs."""
    c = 48.5
    ring = []
    for k in range(12):
        a = -math.pi / 2 + k * math.pi / 6.0
        ring.append((c + 35.0 * math.cos(a), c + 35.0 * math.sin(a), PEG_COLOURS[k]))
    keys = [(c - 7.5, c - 7.5, (0, 0, 0)), (c + 7.5, c - 7.5, (255, 0, 0)),
            (c - 7.5, c + 7.5, (255, 0, 0)), (c + 7.5, c + 7.5, (0, 0, 0))]
    grain = noise_field(97, 97, 61, 40.0, 3.0, 3)

    def shade(x, y):
        for px, py, col in ring:
            p = peg_shade(x, y, px, py, 8.4, col)
            if p is not None:
                return p
        for px, py, col in keys:
            p = peg_shade(x, y, px, py, 5.6, col, (40, 26, 16) if col == (0, 0, 0) else (0, 0, 0))
            if p is not None:
                return p
        d = math.hypot(x - c, y - c)
        g = grain[min(96, int(y)) * 97 + min(96, int(x))]
        wood = mix((70, 42, 24), (122, 78, 46), clamp(0.25 + 0.7 * g))
        # a groove between the ring and the keys
        if 20.5 < d < 23.0:
            wood = scale(wood, 0.62)
        elif 23.0 <= d < 24.2:
            wood = scale(wood, 1.2)
        edge = min(x, y, 97 - x, 97 - y)
        if edge < 3.0:
            wood = scale(wood, 0.55 + 0.15 * edge)
        for px, py, _ in ring + keys:
            e = math.hypot(x - px - 1.5, y - py - 2.0)
            if e < 10.0:
                wood = scale(wood, 0.65 + 0.35 * smoothstep(7.0, 10.0, e))
        return wood

    return render(97, 97, shade, 4)


def about_title():
    """'KELVORN' in big block letters over a row of pegs and the maker's name."""
    w, h = 95, 65
    img = Image(w, h, KEY)
    big, bw, bh = text_mask('KELVORN', 2, 3, 2)
    small, sw, shh = text_mask('DRAVOLEN', 1, 1, 2)
    bx, by = (w - bw) // 2, 4
    sx, sy = (w - sw) // 2, 52
    big = {(x + bx, y + by) for x, y in big}
    small = {(x + sx, y + sy) for x, y in small}
    outline_col = (34, 18, 8)

    def grow(pts, r):
        out = set()
        for x, y in pts:
            for dy in range(-r, r + 1):
                for dx in range(-r, r + 1):
                    out.add((x + dx, y + dy))
        return out

    shadow = {(x + 2, y + 2) for x in range(w) for y in range(h) if (x, y) in big}
    for x, y in grow(big, 1) | grow(shadow, 1) | grow(small, 1):
        if 0 <= x < w and 0 <= y < h:
            img.put(x, y, outline_col)
    for x, y in big:
        t = (y - by) / (bh - 1.0)
        col = mix((255, 238, 150), (214, 128, 30), t)
        if (x, y - 1) not in big:
            col = mix(col, (255, 255, 230), 0.6)   # lit top edge of each stroke
        img.put(x, y, col)
    for x, y in small:
        img.put(x, y, (236, 236, 240))
    # a row of seven code pegs between the two words
    cols = [PEG_COLOURS[i] for i in (1, 3, 2, 0, 4, 5, 6)]
    y0 = 39.5
    ss = 4
    for k, col in enumerate(cols):
        cx = 11.5 + k * 12.0
        for y in range(int(y0 - 6), int(y0 + 7)):
            for x in range(int(cx - 6), int(cx + 7)):
                n = 0
                acc = [0.0, 0.0, 0.0]
                for j in range(ss):
                    for i in range(ss):
                        p = peg_shade(x + (i + 0.5) / ss, y + (j + 0.5) / ss, cx, y0, 5.4, col)
                        if p is not None:
                            n += 1
                            acc = [acc[0] + p[0], acc[1] + p[1], acc[2] + p[2]]
                if n * 2 >= ss * ss:
                    img.put(x, y, (acc[0] / n, acc[1] / n, acc[2] / n))
    _guard_key(img, KEY)
    return img


# ---------------------------------------------------------------------------
# Tunes: a tiny Standard MIDI File writer and the compositions
# ---------------------------------------------------------------------------

PPQ = 480
NOTE_NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def note(name):
    """'C#4' -> 61 (middle C is C4 = 60)."""
    pc = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        pc += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + pc


def vlq(n):
    out = [n & 0x7f]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7f))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel=0, program=None, volume=100, pan=64, reverb=40):
        self.events = []  # (tick, order, bytes); note-offs sort before note-ons
        self.channel = channel
        self.meta(0, 0x03, name.encode('ascii'))
        if program is not None:
            self.add(0, 1, bytes((0xC0 | channel, program)))
        if channel is not None:
            for cc, val in ((7, volume), (10, pan), (91, reverb)):
                self.add(0, 1, bytes((0xB0 | channel, cc, val)))

    def add(self, tick, order, data):
        self.events.append((tick, order, len(self.events), data))

    def meta(self, tick, kind, data):
        self.add(tick, 0, bytes((0xFF, kind)) + vlq(len(data)) + data)

    def note(self, beat, beats, pitch, vel, gap=0.04):
        on = int(round(beat * PPQ))
        off = int(round((beat + beats - gap) * PPQ))
        ch = self.channel
        self.add(on, 3, bytes((0x90 | ch, pitch, vel)))
        self.add(off, 2, bytes((0x80 | ch, pitch, 0)))

    def encode(self, end_tick):
        evs = sorted(self.events)
        out = bytearray()
        now = 0
        for tick, _, _, data in evs:
            out += vlq(tick - now) + data
            now = tick
        out += vlq(end_tick - now) + b'\xff\x2f\x00'
        return b'MTrk' + struct.pack('>I', len(out)) + bytes(out)


def midi_file(tracks, end_tick):
    head = b'MThd' + struct.pack('>IHHH', 6, 1, len(tracks), PPQ)
    return head + b''.join(t.encode(end_tick) for t in tracks)


def conductor(bpm, beats_per_bar, title):
    t = Track(title, channel=None)
    t.meta(0, 0x51, struct.pack('>I', int(round(60000000 / bpm)))[1:])
    t.meta(0, 0x58, bytes((beats_per_bar, 2, 24, 8)))
    return t


def melody_line(track, bars, beats_per_bar, start_bar, vel, accent=8):
    """bars: strings like 'F#5:1.5 E5:.5 D5:1'; 'r' is a rest."""
    beat = start_bar * beats_per_bar
    for n, bar in enumerate(bars):
        used = 0.0
        for tok in bar.split():
            name, dur = tok.split(':')
            dur = float(dur)
            if name != 'r':
                v = vel + (accent if used == 0.0 else 0)  # lean on the downbeat
                track.note(beat + used, dur, note(name), min(127, v))
            used += dur
        if abs(used - beats_per_bar) > 1e-9:
            raise SystemExit('bar %d of a melody lasts %s beats' % (start_bar + n + 1, used))
        beat += beats_per_bar


CHORDS = {
    # root pitch class name, intervals above the root
    '': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'maj7': (0, 4, 7, 11),
    'm7': (0, 3, 7, 10), 'sus4': (0, 5, 7),
}


def chord(symbol):
    """'F#m' -> (pitch class of the bass, [pitch classes]); 'D/F#' keeps F# in the bass."""
    bass = None
    if '/' in symbol:
        symbol, bass = symbol.split('/')
    root = symbol[0]
    rest = symbol[1:]
    pc = NOTE_NAMES[root]
    if rest[:1] in ('#', 'b'):
        pc += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    pcs = [(pc + i) % 12 for i in CHORDS[rest]]
    if bass is None:
        bpc = pc % 12
    else:
        bpc = note(bass + '0') % 12
    return bpc, pcs


def voiced(pcs, low):
    """Chord tones as pitches, each the first at or above `low`, ascending."""
    out = []
    for pc in pcs:
        p = low + ((pc - low) % 12)
        out.append(p)
    return sorted(out)


def tone_at_least(pcs, low):
    """The lowest pitch at or above `low` whose pitch class is in the chord."""
    return min(voiced(pcs, low))


def tune_base():
    """A calm waltz in D major: harp melody, piano arpeggios, strings, bass."""
    bpm, bpb = 92, 3
    prog = ['D', 'A/C#', 'Bm', 'F#m', 'G', 'D/F#', 'Em', 'A',
            'D', 'A/C#', 'Bm', 'F#m', 'G', 'D/F#', 'A7', 'D',
            'G', 'A', 'F#m', 'Bm', 'Em', 'F#m', 'G', 'A7']
    tune = [
        'F#5:1.5 E5:.5 D5:1', 'C#5:1 E5:1 A5:1', 'F#5:1.5 E5:.5 D5:1', 'C#5:2 A4:1',
        'B4:1 D5:1 G5:1', 'A5:1.5 F#5:.5 D5:1', 'G5:1.5 F#5:.5 E5:1', 'A4:1 C#5:1 E5:1',
        'F#5:1.5 E5:.5 D5:1', 'E5:1.5 D5:.5 C#5:1', 'D5:1 F#5:1 B5:1', 'A5:1.5 F#5:.5 C#5:1',
        'D5:1 G5:1 B5:1', 'A5:1.5 F#5:.5 D5:1', 'E5:1 G5:1 C#5:1', 'D5:3',
        'B5:2 A5:.5 G5:.5', 'A5:1.5 E5:.5 C#5:1', 'F#5:1 A5:1 C#6:1', 'B5:2 F#5:1',
        'G5:1.5 F#5:.5 E5:1', 'F#5:1.5 E5:.5 C#5:1', 'D5:1 G5:1 B5:1', 'A5:2 G5:1',
    ]
    bars = len(prog)
    head = conductor(bpm, bpb, 'Kelvorn - Walnut Waltz')
    harp = Track('Harp', 0, 46, volume=104, pan=70, reverb=60)
    piano = Track('Piano', 1, 0, volume=78, pan=48, reverb=50)
    strings = Track('Strings', 2, 48, volume=70, pan=80, reverb=70)
    bass = Track('Bass', 3, 32, volume=92, pan=60, reverb=30)
    melody_line(harp, tune, bpb, 0, 82)
    for n, sym in enumerate(prog):
        b0 = n * bpb
        bpc, pcs = chord(sym)
        root = voiced([bpc], 38)[0]           # D2..C#3
        bass.note(b0, 2.0, root, 74)
        bass.note(b0 + 2, 1.0, root + 12 if n % 2 else tone_at_least(pcs, root + 5), 60)
        # an open broken chord in eighths over the bass note: low, "fifth",
        # "tenth", "fifth", "octave", "fifth" -- always tones of the chord,
        # which matters over slash chords such as D/F#
        low = voiced([bpc], 50)[0]
        p5 = tone_at_least(pcs, low + 6)
        p8 = tone_at_least(pcs, low + 11)
        p10 = tone_at_least(pcs, low + 14)
        for k, p in enumerate((low, p5, p10, p5, p8, p5)):
            piano.note(b0 + k * 0.5, 0.5, p, 50 if k else 58, gap=0.0)
        if n >= 8:
            for p in voiced(pcs[:3], 62):
                strings.note(b0, bpb, p, 44 if n < 16 else 52, gap=0.02)
    end = bars * bpb * PPQ
    return midi_file([head, harp, piano, strings, bass], end), bars * bpb * 60.0 / bpm


def tune_neon():
    """Arcade synth loop in A minor: saw lead, square arpeggio, pad, bass, drums."""
    bpm, bpb = 104, 4
    prog = ['Am', 'F', 'C', 'G'] * 4
    tune = [
        'r:4', 'r:4', 'r:4', 'r:2 E5:.5 G5:.5 A5:.5 B5:.5',
        'E5:1 A5:1 G5:.5 E5:.5 C5:1', 'F5:1.5 E5:.5 C5:1 A4:1',
        'G5:1 E5:1 C5:.5 D5:.5 E5:1', 'D5:1.5 B4:.5 G4:2',
        'E5:1 A5:1 C6:1.5 B5:.5', 'A5:1.5 G5:.5 F5:1 C5:1',
        'G5:1.5 E5:.5 G5:1 C6:1', 'B5:1.5 A5:.5 G5:2',
        'C6:1 B5:.5 A5:.5 E5:2', 'F5:1 A5:1 C6:1 A5:1',
        'G5:1 E5:1 G5:1 C6:1', 'B5:1.5 A5:.5 G5:1 D5:1',
    ]
    bars = len(prog)
    head = conductor(bpm, bpb, 'Kelvorn - Night Arcade')
    lead = Track('Lead', 0, 81, volume=92, pan=64, reverb=50)
    arp = Track('Arpeggio', 1, 80, volume=62, pan=40, reverb=40)
    pad = Track('Pad', 2, 89, volume=72, pan=88, reverb=80)
    bass = Track('Bass', 3, 38, volume=96, pan=64, reverb=10)
    drums = Track('Drums', 9, None, volume=84, pan=64, reverb=20)
    melody_line(lead, tune, bpb, 0, 86)
    for n, sym in enumerate(prog):
        b0 = n * bpb
        bpc, pcs = chord(sym)
        tones = voiced(pcs, 57)               # A3 and up
        shape = [tones[0], tones[1], tones[2], tones[0] + 12]
        for k, idx in enumerate((0, 1, 2, 3, 2, 1, 2, 1)):
            arp.note(b0 + k * 0.5, 0.5, shape[idx], 52 if k % 2 else 60, gap=0.08)
        for p in voiced(pcs, 52):
            pad.note(b0, bpb, p, 50, gap=0.0)
        root = voiced([bpc], 33)[0]           # A1..G#2
        for k in range(8):
            bass.note(b0 + k * 0.5, 0.5, root + (12 if k % 2 else 0), 84 if k % 2 == 0 else 70, gap=0.1)
        for k in range(8):
            drums.note(b0 + k * 0.5, 0.25, 42, 58 if k % 2 else 72, gap=0.0)   # closed hat
        if n >= 2:
            for k in (0, 2):
                drums.note(b0 + k, 0.25, 36, 100, gap=0.0)                  # kick
            drums.note(b0 + 2.5, 0.25, 36, 76, gap=0.0)
            for k in (1, 3):
                drums.note(b0 + k, 0.25, 39, 82, gap=0.0)                   # clap
    end = bars * bpb * PPQ
    return midi_file([head, lead, arp, pad, bass, drums], end), bars * bpb * 60.0 / bpm


# ---------------------------------------------------------------------------
# Synthesised tunes (WAV)
# ---------------------------------------------------------------------------

SR = 22050


def hz(pitch):
    return 440.0 * 2.0 ** ((pitch - 69) / 12.0)


def wav_mono16(samples, sr=SR):
    data = struct.pack('<%dh' % len(samples),
                       *[max(-32767, min(32767, int(round(v * 32767.0)))) for v in samples])
    fmt = struct.pack('<HHIIHH', 1, 1, sr, sr * 2, 2, 16)
    body = b'WAVE' + b'fmt ' + struct.pack('<I', len(fmt)) + fmt + b'data' + struct.pack('<I', len(data)) + data
    return b'RIFF' + struct.pack('<I', len(body)) + body


def add_pad(buf, f, t0, dur, amp, attack=1.4, release=1.8):
    """Two slightly detuned soft tones with a touch of octave: a warm pad."""
    sin = math.sin
    n0 = int(t0 * SR)
    count = min(len(buf) - n0, int((dur + release) * SR))
    w1 = 2.0 * math.pi * f * 1.0012 / SR
    w2 = 2.0 * math.pi * f * 0.9988 / SR
    for i in range(count):
        t = i / SR
        if t < attack:
            env = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        elif t < dur:
            env = 1.0
        else:
            env = 0.5 + 0.5 * math.cos(math.pi * (t - dur) / release)
        p1 = w1 * i
        buf[n0 + i] += amp * env * (sin(p1) + sin(w2 * i) + 0.22 * sin(2.0 * p1))


def add_pluck(buf, f, t0, amp, length=2.4, bright=2.4, decay=2.0):
    """Two-operator FM pluck: bright at the strike, mellowing as it rings."""
    sin = math.sin
    exp = math.exp
    n0 = int(t0 * SR)
    count = min(len(buf) - n0, int(length * SR))
    w = 2.0 * math.pi * f / SR
    for i in range(count):
        t = i / SR
        index = bright * exp(-t * 5.0) + 0.35
        env = (1.0 - exp(-t * 350.0)) * exp(-t * decay)
        if t > length - 0.3:
            env *= (length - t) / 0.3
        ph = w * i
        buf[n0 + i] += amp * env * sin(ph + index * sin(ph))


def normalised(buf, peak):
    m = max(abs(v) for v in buf) or 1.0
    k = peak / m
    return [v * k for v in buf]


def tune_ocean():
    """Slow major-seventh chords under a plucked melody, with a soft surf."""
    bpm, bpb, bars = 80.0, 4, 8
    spb = 60.0 / bpm
    tail = 2.5
    total = bars * bpb * spb + tail
    n = int(total * SR)
    prog = ['Fmaj7', 'Fmaj7', 'Em7', 'Em7', 'Dm7', 'Dm7', 'Cmaj7', 'Cmaj7']
    tune = [
        'C5:.5 E5:.5 A5:1 G5:.5 E5:.5 C5:1', 'A4:.5 C5:.5 E5:1 F5:.5 E5:.5 C5:1',
        'B4:.5 D5:.5 G5:1 A5:.5 G5:.5 D5:1', 'E5:1.5 D5:.5 B4:2',
        'A4:.5 C5:.5 F5:1 E5:.5 D5:.5 A4:1', 'C5:.5 D5:.5 F5:1 A5:1 G5:1',
        'E5:.5 G5:.5 B5:1 A5:.5 G5:.5 E5:1', 'D5:1 E5:1 G5:2',
    ]
    pad = [0.0] * n
    lead = [0.0] * n
    low = [0.0] * n
    for k in range(0, bars, 2):
        _, pcs = chord(prog[k])
        t0 = k * bpb * spb
        for p in voiced(pcs, 53):
            add_pad(pad, hz(p), max(0.0, t0 - 0.5), 2 * bpb * spb + (0.5 if k else 0.0), 1.0)
    for k, bar in enumerate(tune):
        beat = 0.0
        for tok in bar.split():
            name, dur = tok.split(':')
            dur = float(dur)
            vel = 1.0 if beat == 0.0 else 0.8
            add_pluck(lead, hz(note(name)), (k * bpb + beat) * spb, vel)
            beat += dur
        if beat != bpb:
            raise SystemExit('Ocean bar %d lasts %s beats' % (k + 1, beat))
    for k, sym in enumerate(prog):
        bpc, pcs = chord(sym)
        root = voiced([bpc], 41)[0]
        tones = voiced(pcs, root)
        for b, p in enumerate((root, tones[2], tones[3] if len(tones) > 3 else root + 12, tones[1] + 12)):
            add_pluck(low, hz(p), (k * bpb + b) * spb, 1.0 if b == 0 else 0.6, 2.2, 1.2, 1.6)
    # a dotted-eighth echo on the melody
    d = int(0.75 * spb * SR)
    for i in range(d, n):
        lead[i] += 0.3 * lead[i - d]
    # surf: low-passed noise that swells and ebbs
    rng = random.Random(71)
    surf = [0.0] * n
    a1 = a2 = 0.0
    for i in range(n):
        t = i / SR
        sw = 0.5 - 0.5 * math.cos(2.0 * math.pi * t / 7.5)
        c = 0.015 + 0.07 * sw
        a1 += c * (rng.uniform(-1.0, 1.0) - a1)
        a2 += c * (a1 - a2)
        surf[i] = a2 * (0.1 + 0.9 * sw * sw)
    pad = normalised(pad, 0.30)
    lead = normalised(lead, 0.55)
    low = normalised(low, 0.30)
    surf = normalised(surf, 0.12)
    out = [pad[i] + lead[i] + low[i] + surf[i] for i in range(n)]
    out = normalised(out, 0.85)
    fade_in = int(0.04 * SR)
    fade_out = int(4.0 * SR)
    for i in range(fade_in):
        out[i] *= i / fade_in
    for i in range(fade_out):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fade_out)
    return wav_mono16(out), n / SR


# ---------------------------------------------------------------------------
# Entry point
# ---------------------------------------------------------------------------

# name: (background, button style, tune, tune file name)
# ---------------------------------------------------------------------------
# Sound effects (WAV): short, soft, and far quieter than a tune
# ---------------------------------------------------------------------------

EFFECT_PEAK = 0.45


def effect(seconds, notes, tail=0.05):
    """Plucked notes (pitch, start, amplitude, length) into one short sound,
    faded out at its end so that it never stops on a click."""
    n = int((seconds + tail) * SR)
    buf = [0.0] * n
    for pitch, t0, amp, length in notes:
        add_pluck(buf, hz(pitch), t0, amp, length, 1.6, 9.0 / length)
    fade = int(tail * SR)
    for i in range(fade):
        buf[n - 1 - i] *= i / fade
    return normalised(buf, EFFECT_PEAK)


def effect_peg():
    """A peg put in a hole: one short wooden tock."""
    n = int(0.09 * SR)
    buf = [0.0] * n
    w = 2.0 * math.pi * 620.0 / SR
    for i in range(n):
        t = i / SR
        env = (1.0 - math.exp(-t * 900.0)) * math.exp(-t * 60.0)
        buf[i] = env * (math.sin(w * i) + 0.35 * math.sin(2.7 * w * i))
    fade = int(0.02 * SR)
    for i in range(fade):
        buf[n - 1 - i] *= i / fade
    return normalised(buf, EFFECT_PEAK * 0.8)


def effect_score():
    """A row scored: two quick notes, the second a fourth above."""
    return effect(0.3, [(76, 0.0, 0.8, 0.25), (81, 0.09, 1.0, 0.25)])


def effect_win():
    """A win: a rising major arpeggio that rings."""
    return effect(0.9, [(72, 0.0, 0.7, 0.6), (76, 0.1, 0.8, 0.6), (79, 0.2, 0.9, 0.6), (84, 0.3, 1.0, 0.7)])


def effect_loss():
    """A loss: three falling minor notes, slower and lower."""
    return effect(1.0, [(67, 0.0, 1.0, 0.5), (63, 0.22, 0.9, 0.5), (60, 0.44, 0.9, 0.6)])


EFFECTS = {
    'peg.wav': effect_peg,
    'score.wav': effect_score,
    'win.wav': effect_win,
    'lose.wav': effect_loss,
}


SKINS = {
    'base': (background_base, brass_style, tune_base, 'Audio.mid'),
    'Ocean': (background_ocean, glass_style, tune_ocean, 'Audio.wav'),
    'Neon': (background_neon, neon_style, tune_neon, 'Audio.mid'),
}

DURATIONS = {}


def skin_buttons(style):
    return {
        'exec.bmp': button(style, 'tick', False),
        'execX.bmp': button(style, 'tick', True),
        'Kexec.bmp': button(style, 'bars', False),
        'KexecX.bmp': button(style, 'bars', True),
    }


def build_skin(name):
    back_fn, style, tune_fn, tune_name = SKINS[name]
    back = back_fn()
    if not (440 <= back.w <= 560 and 440 <= back.h <= 560):
        raise SystemExit('%s: background size %dx%d out of range' % (name, back.w, back.h))
    check_seamless(back, '%s/back.bmp' % name)
    check_panels(name, SKIN_PANELS[name], back)
    buttons = skin_buttons(style)
    for fname, img in buttons.items():
        check_keyed(img, KEY, '%s/%s' % (name, fname))
    tune, seconds = tune_fn()
    return back, buttons, (tune_name, tune, seconds)


def build_all(keep=None):
    """Every shipped file as {path relative to the repository: bytes}.

    keep, if given, collects the images too (for the previews)."""
    files = {}
    for name, rows in builtin_bitmaps().items():
        files['resources/bitmaps/%s.bmp' % name] = bmp1(rows)
    for name in SKINS:
        back, buttons, (tune_name, tune, seconds) = build_skin(name)
        folder = 'resources/skins/%s/' % name
        files[folder + 'back.bmp'] = bmp24(back)
        files[folder + 'Skin.ini'] = skin_ini(SKIN_PANELS[name])
        for fname, img in buttons.items():
            files[folder + fname] = bmp24(img)
        files[folder + tune_name] = tune
        DURATIONS[folder + tune_name] = seconds
        if keep is not None:
            keep['skin:' + name] = (back, buttons)
    for fname, make in EFFECTS.items():
        samples = make()
        if len(samples) > 2 * SR:
            raise SystemExit('sound %s lasts over two seconds' % fname)
        files['resources/sounds/' + fname] = wav_mono16(samples)
        DURATIONS['resources/sounds/' + fname] = len(samples) / SR
    about = {'logo.bmp': about_logo(), 'pegs.bmp': about_pegs(), 'title.bmp': about_title()}
    check_keyed(about['title.bmp'], KEY, 'about/title.bmp')
    for fname, img in about.items():
        files['resources/about/' + fname] = bmp24(img)
    if keep is not None:
        keep['about'] = about
    icons = {}
    for n in ICON_SIZES:
        img, alpha = icons[n] = emblem_icon(n)
        files['resources/icons/hicolor/%dx%d/apps/%s.png' % (n, n, ICON_NAME)] = png(img, alpha)
        if keep is not None:
            keep.setdefault('icons', []).append((img, alpha))
    files['resources/icons/windows/%s.ico' % ICON_NAME] = ico([icons[n] for n in WINDOWS_ICON_SIZES])
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument('--check', action='store_true',
                    help='compare with the files on disk instead of writing; exit 1 on any difference')
    ap.add_argument('--preview', metavar='DIR',
                    help='also write PNG previews (with a mock board) into DIR')
    args = ap.parse_args()

    kept = {} if args.preview else None
    files = build_all(kept)
    bad = 0
    for rel in sorted(files):
        data = files[rel]
        path = os.path.join(ROOT, rel)
        if args.check:
            try:
                with open(path, 'rb') as f:
                    disk = f.read()
                same = disk == data or (rel.endswith('.png') and png_content(disk) is not None
                                        and png_content(disk) == png_content(data))
            except OSError:
                same = False
            if not same:
                print('differs: %s' % rel)
                bad += 1
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'wb') as f:
                f.write(data)
        extra = '  (%.1f s)' % DURATIONS[rel] if rel in DURATIONS else ''
        print('%8d  %s%s' % (len(data), rel, extra))
    print('%8d  bytes in all' % sum(len(d) for d in files.values()))
    if args.check:
        # a stray file in a generated folder would ship too (skins are copied whole)
        for folder in sorted({os.path.dirname(rel) for rel in files}):
            for fname in sorted(os.listdir(os.path.join(ROOT, folder))):
                rel = folder + '/' + fname
                if rel not in files:
                    print('unexpected: %s' % rel)
                    bad += 1
    if args.preview:
        write_previews(args.preview, kept)
    if args.check:
        print('%d difference(s)' % bad if bad else 'all %d files match' % len(files))
        return 1 if bad else 0
    return 0


def write_previews(folder, kept):
    os.makedirs(folder, exist_ok=True)
    about = kept['about']
    with open(os.path.join(folder, 'about.png'), 'wb') as f:
        f.write(png(contact_sheet([about[k] for k in ('logo.bmp', 'pegs.bmp', 'title.bmp')], 3)))
    # the title as the About window would show it, over light and dark grey
    for shade in ((236, 236, 236), (60, 60, 60)):
        canvas = Image(95, 65, shade)
        blit_keyed(canvas, about['title.bmp'], 0, 0, 95, 65)
        with open(os.path.join(folder, 'title_on_%d.png' % shade[0]), 'wb') as f:
            f.write(png(contact_sheet([canvas], 3)))
    for key, value in kept.items():
        if key.startswith('skin:'):
            name = key[5:]
            back, buttons = value
            with open(os.path.join(folder, 'back_%s.png' % name), 'wb') as f:
                f.write(png(back))
            for cw, ch in ((back.w, back.h), (800, 600), (1400, 1000)):
                board = mock_board(back, buttons, SKIN_PANELS[name], cw, ch)
                with open(os.path.join(folder, 'board_%s_%dx%d.png' % (name, cw, ch)), 'wb') as f:
                    f.write(png(board))
            order = ['exec.bmp', 'execX.bmp', 'Kexec.bmp', 'KexecX.bmp']
            with open(os.path.join(folder, 'buttons_%s.png' % name), 'wb') as f:
                f.write(png(contact_sheet([buttons[k] for k in order], 4)))
    sheet = []
    for img, alpha in kept['icons']:
        # over a checker, so the clear ground shows
        over = Image(img.w, img.h)
        for y in range(img.h):
            for x in range(img.w):
                ground = (200, 200, 200) if (x // 4 + y // 4) % 2 else (120, 120, 120)
                over.put(x, y, mix(ground, img.get(x, y), alpha[y * img.w + x]))
        sheet.append(over)
    with open(os.path.join(folder, 'icons.png'), 'wb') as f:
        f.write(png(contact_sheet(sheet, 1)))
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
        keyed = im.rgb8(0, im.h - 1) == KEY
        for y in range(im.h * zoom):
            for x in range(im.w * zoom):
                sx, sy = x // zoom, y // zoom
                c = im.get(sx, sy)
                if keyed and im.rgb8(sx, sy) == KEY:
                    c = (200, 200, 200) if (x // 6 + y // 6) % 2 else (150, 150, 150)
                out.put(ox + x, 8 + y, c)
        ox += im.w * zoom + 8
    return out


if __name__ == '__main__':
    sys.exit(main())
