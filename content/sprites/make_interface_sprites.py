#!/usr/bin/env python3
"""Draws the interface sprite images (flat shapes, frames and icons) into interface/*.png.

Run from anywhere: python3 content/sprites/make_interface_sprites.py
Only the standard library is used; shapes are drawn from signed distances with one pixel of
anti-aliasing, so edges stay clean when the sliced sprites stretch their middles.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "interface")
# Pictures used as plain textures (portraits) live where the content loader reads textures.
TEXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "textures", "portraits")


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) bytes."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def read_png_average(path):
    """The mean colour (r, g, b bytes) of an 8-bit RGBA or RGB PNG without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height, channels = 8, b"", 0, 0, 4
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type not in (2, 6):
                raise SystemExit("%s: only 8-bit RGB or RGBA pictures are read" % path)
            channels = 4 if colour_type == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    prev = bytearray(stride)
    total = [0, 0, 0]
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = prev[i]
            up_left = prev[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 255
            elif kind == 2:
                row[i] = (row[i] + up) & 255
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 255
        for x in range(width):
            for c in range(3):
                total[c] += row[x * channels + c]
        prev = row
    n = max(1, width * height)
    return tuple(t / n / 255.0 for t in total)


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def rounded_box(px, py, cx, cy, hw, hh, r):
    """Signed distance from (px, py) to a rounded box centred at (cx, cy)."""
    qx = abs(px - cx) - (hw - r)
    qy = abs(py - cy) - (hh - r)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    inside = min(max(qx, qy), 0.0)
    return outside + inside - r


def segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - (ax + dx * t), py - (ay + dy * t))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(width)] for _ in range(height)]

    def paint(self, coverage, colour):
        """Blends colour over every pixel by coverage(x, y) in 0..1 (pixel centres)."""
        r, g, b, a = colour
        for y in range(self.height):
            for x in range(self.width):
                c = coverage(x + 0.5, y + 0.5) * a
                if c <= 0:
                    continue
                dr, dg, db, da = self.px[y][x]
                out_a = c + da * (1 - c)
                if out_a <= 0:
                    continue
                mix = lambda s, d: (s * c + d * da * (1 - c)) / out_a
                self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def fill_sdf(self, sdf, colour):
        self.paint(lambda x, y: clamp01(0.5 - sdf(x, y)), colour)

    def save(self, name, folder=OUT):
        rows = [[tuple(int(round(clamp01(ch) * 255)) for ch in p) for p in row] for row in self.px]
        write_png(os.path.join(folder, name + ".png"), self.width, self.height, rows)


def hex_colour(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def framed_box(name, size, radius, edge, fill, frame):
    w, h = size
    c = Canvas(w, h)
    box = lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, radius)
    c.fill_sdf(box, frame)
    inner = lambda x, y: rounded_box(x, y, w / 2, h / 2, w / 2 - 0.5 - edge, h / 2 - 0.5 - edge, max(radius - edge, 1))
    c.fill_sdf(inner, fill)
    c.save(name)


def outline(name, size, radius, edge, colour):
    w, h = size
    c = Canvas(w, h)
    ring = lambda x, y: abs(rounded_box(x, y, w / 2, h / 2, w / 2 - 0.5 - edge / 2, h / 2 - 0.5 - edge / 2, radius)) - edge / 2
    c.fill_sdf(ring, colour)
    c.save(name)


def disc(name, size, fill, rim):
    c = Canvas(size, size)
    r = size / 2 - 0.5
    c.fill_sdf(lambda x, y: math.hypot(x - size / 2, y - size / 2) - r, rim)
    c.fill_sdf(lambda x, y: math.hypot(x - size / 2, y - size / 2) - (r - 3), fill)
    c.save(name)


def icon(name, strokes, colour, size=48, width=4.0):
    """strokes: line segments in a 0..1 box."""
    c = Canvas(size, size)
    pad = 6
    s = size - 2 * pad
    for ax, ay, bx, by in strokes:
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, pad + ax * s, pad + ay * s, pad + bx * s,
                                                                      pad + by * s) - width / 2, colour)
    c.save(name)


def tag_ring(name, size, width, colour):
    """A tag marker's ring: filled radially by the tag's progress."""
    c = Canvas(size, size)
    r = size / 2 - 0.5 - width / 2
    c.fill_sdf(lambda x, y: abs(math.hypot(x - size / 2, y - size / 2) - r) - width / 2, colour)
    c.save(name)


def tag_diamond(name, size, fill, rim):
    """A fully tagged marker: a diamond with a rim."""
    c = Canvas(size, size)
    h = size / 2
    c.fill_sdf(lambda x, y: (abs(x - h) + abs(y - h) - (h - 1)) / 1.414, rim)
    c.fill_sdf(lambda x, y: (abs(x - h) + abs(y - h) - (h - 6)) / 1.414, fill)
    c.save(name)


def computer_portrait(name, size=128):
    """The ship computer's face on the top bar: a screen with one round lens and a speaker grille."""
    c = Canvas(size, size)
    half = size / 2
    c.fill_sdf(lambda x, y: rounded_box(x, y, half, half, half - 0.5, half - 0.5, 18), hex_colour("3c5a86"))
    c.fill_sdf(lambda x, y: rounded_box(x, y, half, half, half - 6.5, half - 6.5, 13), hex_colour("0b1320"))
    eye = (half, size * 0.42)
    c.fill_sdf(lambda x, y: math.hypot(x - eye[0], y - eye[1]) - 30, hex_colour("1d4f7a"))
    c.fill_sdf(lambda x, y: math.hypot(x - eye[0], y - eye[1]) - 18, hex_colour("38b2d6"))
    c.fill_sdf(lambda x, y: math.hypot(x - eye[0] + 6, y - eye[1] + 6) - 5, hex_colour("e6f7ff"))
    for i in range(4):
        gy = size * 0.76 + i * 6
        c.fill_sdf(lambda x, y, gy=gy: segment(x, y, size * 0.3, gy, size * 0.7, gy) - 1.5, hex_colour("9fd8ea"))
    os.makedirs(TEXTURES, exist_ok=True)
    c.save(name, TEXTURES)


def station_portrait(name, size=128):
    """A station that hails the ship on the top bar: a ring on its spokes round a hub, and a beacon."""
    c = Canvas(size, size)
    half = size / 2
    c.fill_sdf(lambda x, y: rounded_box(x, y, half, half, half - 0.5, half - 0.5, 18), hex_colour("12222f"))
    c.fill_sdf(lambda x, y: abs(math.hypot(x - half, y - half) - 45) - 5, hex_colour("96bece"))
    for ax, ay, bx, by in [(half, half - 41, half, half + 41), (half - 41, half, half + 41, half)]:
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, ax, ay, bx, by) - 3, hex_colour("6e96a5"))
    c.fill_sdf(lambda x, y: math.hypot(x - half, y - half) - 14, hex_colour("cde1e6"))
    c.fill_sdf(lambda x, y: math.hypot(x - size * 0.2, y - size * 0.8) - 5, hex_colour("eb783c"))
    os.makedirs(TEXTURES, exist_ok=True)
    c.save(name, TEXTURES)


def pad_button(name, strokes, colour, size=48):
    """A pad's face button as its controller family draws it: a dark disc with the family's mark."""
    c = Canvas(size, size)
    h = size / 2
    c.fill_sdf(lambda x, y: math.hypot(x - h, y - h) - (h - 0.5), colour)
    c.fill_sdf(lambda x, y: math.hypot(x - h, y - h) - (h - 3.5), hex_colour("1b1f26"))
    pad = 14
    s = size - 2 * pad
    for ax, ay, bx, by in strokes:
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, pad + ax * s, pad + ay * s, pad + bx * s,
                                                                      pad + by * s) - 1.75, colour)
    c.save(name)


def gear_icon(name, colour, size=48):
    c = Canvas(size, size)
    cx = cy = size / 2

    def gear(x, y):
        a = math.atan2(y - cy, x - cx)
        r = 15 + 3.5 * (1 if math.cos(a * 8) > 0 else -1)
        return math.hypot(x - cx, y - cy) - r

    c.fill_sdf(gear, colour)
    c.paint(lambda x, y: clamp01(0.5 - (math.hypot(x - cx, y - cy) - 6)), (0, 0, 0, 1))
    # Punch the hole: clear the centre.
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if d < 6:
                c.px[y][x] = (0, 0, 0, 0)
    c.save(name)


def status_icon(name, badge, strokes, colour, size=48):
    """A ship system's status: a round badge in the state's colour with the state's mark in ink."""
    c = Canvas(size, size)
    r = size / 2 - 1
    c.fill_sdf(lambda x, y: math.hypot(x - size / 2, y - size / 2) - r, badge)
    pad = 12
    s = size - 2 * pad
    for ax, ay, bx, by in strokes:
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, pad + ax * s, pad + ay * s, pad + bx * s,
                                                                      pad + by * s) - 2.5, colour)
    c.save(name)


# The badges of what a piece of crew gear gives its wearer, drawn small beside the gear's name.
PROPERTY_BADGES = {
    "Armour": ([(0.15, 0.15, 0.85, 0.15), (0.15, 0.15, 0.5, 0.9), (0.85, 0.15, 0.5, 0.9)], "9fd8ea"),
    "Cloak": ([(0.1, 0.5, 0.5, 0.2), (0.5, 0.2, 0.9, 0.5), (0.1, 0.5, 0.5, 0.8), (0.5, 0.8, 0.9, 0.5),
               (0.2, 0.2, 0.8, 0.8)], "b48cff"),
    "Combat": ([(0.15, 0.15, 0.85, 0.85), (0.85, 0.15, 0.15, 0.85), (0.1, 0.7, 0.3, 0.9), (0.9, 0.7, 0.7, 0.9)],
               "c8322a"),
    "Gravity": ([(0.5, 0.1, 0.5, 0.75), (0.25, 0.55, 0.5, 0.8), (0.75, 0.55, 0.5, 0.8), (0.15, 0.92, 0.85, 0.92)],
                "d8b226"),
    "Gunnery": ([(0.5, 0.05, 0.5, 0.35), (0.5, 0.65, 0.5, 0.95), (0.05, 0.5, 0.35, 0.5), (0.65, 0.5, 0.95, 0.5)],
                "e05a6a"),
    "Radiation": ([(0.5, 0.5, 0.2, 0.15), (0.5, 0.5, 0.8, 0.15), (0.5, 0.5, 0.5, 0.95), (0.2, 0.15, 0.8, 0.15)],
                  "e8c33a"),
    "Repair": ([(0.15, 0.85, 0.6, 0.4), (0.6, 0.4, 0.55, 0.15), (0.6, 0.4, 0.85, 0.45)], "d9822b"),
    "Revive": ([(0.5, 0.15, 0.5, 0.85), (0.15, 0.5, 0.85, 0.5)], "2f9e5a"),
    "Shield": ([(0.2, 0.15, 0.8, 0.15), (0.2, 0.15, 0.2, 0.55), (0.8, 0.15, 0.8, 0.55), (0.2, 0.55, 0.5, 0.9),
                (0.8, 0.55, 0.5, 0.9)], "7fb8ff"),
    "Speed": ([(0.1, 0.2, 0.45, 0.5), (0.45, 0.5, 0.1, 0.8), (0.5, 0.2, 0.85, 0.5), (0.85, 0.5, 0.5, 0.8)],
              "38b2d6"),
    "Vacuum": ([(0.5, 0.1, 0.2, 0.4), (0.5, 0.1, 0.8, 0.4), (0.2, 0.4, 0.2, 0.9), (0.8, 0.4, 0.8, 0.9),
                (0.2, 0.9, 0.8, 0.9)], "f2f5fa"),
}

# A silhouette per kind of crew gear, in the gear's own colour on the panel's dark ground.
GEAR_SHAPES = {
    "Headgear": [(0.2, 0.6, 0.8, 0.6), (0.2, 0.6, 0.3, 0.3), (0.8, 0.6, 0.7, 0.3), (0.3, 0.3, 0.7, 0.3),
                 (0.35, 0.45, 0.65, 0.45), (0.1, 0.7, 0.9, 0.7)],
    "Gloves": [(0.3, 0.9, 0.3, 0.4), (0.7, 0.9, 0.7, 0.4), (0.3, 0.9, 0.7, 0.9), (0.3, 0.4, 0.35, 0.12),
               (0.5, 0.4, 0.5, 0.08), (0.7, 0.4, 0.65, 0.12), (0.3, 0.6, 0.12, 0.45), (0.4, 0.65, 0.6, 0.65)],
    "Boots": [(0.3, 0.1, 0.3, 0.8), (0.55, 0.1, 0.55, 0.6), (0.3, 0.85, 0.85, 0.85), (0.55, 0.6, 0.85, 0.75),
              (0.4, 0.5, 0.45, 0.7)],
    "Clothing": [(0.3, 0.15, 0.7, 0.15), (0.3, 0.15, 0.1, 0.45), (0.7, 0.15, 0.9, 0.45), (0.3, 0.25, 0.3, 0.9),
                 (0.7, 0.25, 0.7, 0.9), (0.3, 0.9, 0.7, 0.9), (0.5, 0.3, 0.5, 0.8)],
    "HolsterItem": [(0.2, 0.3, 0.8, 0.3), (0.2, 0.3, 0.2, 0.85), (0.8, 0.3, 0.8, 0.85), (0.2, 0.85, 0.8, 0.85),
                    (0.35, 0.3, 0.35, 0.15), (0.35, 0.15, 0.65, 0.15), (0.65, 0.15, 0.65, 0.3),
                    (0.4, 0.55, 0.6, 0.55)],
}
# Gear without a garment picture of its own (the holstered tools), by name.
GEAR_COLOURS = {"Defibrillator": "e05a6a", "EngineeringTool": "d9822b", "PersonalCloak": "b48cff",
                "PersonalShield": "7fb8ff", "PhasePistol": "9fd8ea"}
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
GEAR_ICONS = os.path.join(CONTENT, "textures", "crew", "icons")


def gear_item_icon(name, kind, colour, size=64, crossed=False):
    """An opaque square: the icon quads show it as it is, with no blending. Crossed: wearing
    nothing of this kind."""
    c = Canvas(size, size)
    c.fill_sdf(lambda x, y: rounded_box(x, y, size / 2, size / 2, size / 2, size / 2, 8), hex_colour("101a2b"))
    c.fill_sdf(lambda x, y: abs(rounded_box(x, y, size / 2, size / 2, size / 2 - 2, size / 2 - 2, 7)) - 1.0,
               hex_colour("3c5a86"))
    pad = 10
    s = size - 2 * pad
    for ax, ay, bx, by in GEAR_SHAPES[kind]:
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, pad + ax * s, pad + ay * s, pad + bx * s,
                                                                      pad + by * s) - 3.0, colour + (1.0,))
    if crossed:
        c.fill_sdf(lambda x, y: segment(x, y, pad, size - pad, size - pad, pad) - 3.5, hex_colour("c8322a"))
    for y in range(size):
        for x in range(size):
            r, g, b, a = c.px[y][x]
            c.px[y][x] = (r, g, b, 1.0) if a > 0 else (0.063, 0.102, 0.169, 1.0)
    c.save(name, GEAR_ICONS)


def gear_icons():
    """An icon per piece of crew gear (one per variant for gear that comes in several), coloured
    like the garment it puts on; taking a kind off ("None") shows its shape grey and crossed out."""
    import json
    os.makedirs(GEAR_ICONS, exist_ok=True)
    folder = os.path.join(CONTENT, "crew", "equipment")
    for kind_folder in sorted(os.listdir(folder)):
        path = os.path.join(folder, kind_folder)
        if not os.path.isdir(path):
            continue
        for file in sorted(os.listdir(path)):
            with open(os.path.join(path, file)) as f:
                record = json.load(f)
            fields = record.get("fields", {})
            if record.get("type") != "CrewEquipmentCatalogueItem":
                continue
            kind = fields["m_equipmentType"]
            short = record["name"].split("_")[-1]
            if fields.get("m_isNoneItem"):
                gear_item_icon(record["name"].replace("CrewEquipment_", ""), kind, (0.45, 0.48, 0.52), crossed=True)
                continue
            textures = fields.get("m_textureMultiple") or [fields.get("m_texture")]
            for i, texture in enumerate(textures):
                if texture:
                    colour = read_png_average(os.path.join(CONTENT, texture))
                else:
                    colour = hex_colour(GEAR_COLOURS.get(short, "f2f5fa"))[:3]
                # Lift dark garments so the silhouette stands out from the ground.
                lift = max(0.0, 0.45 - max(colour))
                colour = tuple(min(1.0, v + lift) for v in colour)
                name = record["name"].replace("CrewEquipment_", "") + ("_%d" % i if len(textures) > 1 else "")
                gear_item_icon(name, kind, colour)


# Six angular symbols, distinct at a glance.
HACK_GLYPHS = [
    [(0.2, 0.8, 0.5, 0.2), (0.5, 0.2, 0.8, 0.8), (0.35, 0.5, 0.65, 0.5)],
    [(0.2, 0.2, 0.8, 0.2), (0.8, 0.2, 0.2, 0.8), (0.2, 0.8, 0.8, 0.8)],
    [(0.5, 0.1, 0.5, 0.9), (0.2, 0.35, 0.8, 0.35), (0.2, 0.65, 0.8, 0.65)],
    [(0.2, 0.2, 0.2, 0.8), (0.2, 0.5, 0.8, 0.2), (0.2, 0.5, 0.8, 0.8)],
    [(0.2, 0.8, 0.2, 0.2), (0.2, 0.2, 0.8, 0.2), (0.8, 0.2, 0.8, 0.5), (0.8, 0.5, 0.45, 0.5)],
    [(0.5, 0.15, 0.85, 0.5), (0.85, 0.5, 0.5, 0.85), (0.5, 0.85, 0.15, 0.5), (0.15, 0.5, 0.5, 0.15)],
]


def main():
    os.makedirs(OUT, exist_ok=True)
    ink = hex_colour("f2f5fa")
    # Buttons: 64 x 64 frames with 16-pixel corners, sliced to any size.
    framed_box("button_standard", (64, 64), 14, 3, hex_colour("1f6f8b"), hex_colour("9fd8ea"))
    framed_box("button_down", (64, 64), 14, 3, hex_colour("134b5f"), hex_colour("6fb1c6"))
    framed_box("button_disabled", (64, 64), 14, 3, hex_colour("4a4f57"), hex_colour("7b828c"))
    framed_box("button_highlight", (64, 64), 14, 3, hex_colour("c7892a"), hex_colour("ffe1a3"))
    framed_box("button_down_highlight", (64, 64), 14, 3, hex_colour("8f5f17"), hex_colour("e8bf6f"))
    outline("hover_frame", (64, 64), 16, 4, hex_colour("ffffff"))
    # Panels and popups.
    framed_box("panel", (64, 64), 12, 2, hex_colour("101a2b"), hex_colour("3c5a86"))
    # The panel's inner colour, for covers that hide a list's entries outside its window.
    c = Canvas(8, 8)
    c.fill_sdf(lambda x, y: -10, hex_colour("101a2b"))
    c.save("panel_fill")
    framed_box("popup_panel", (64, 64), 12, 3, hex_colour("16243b"), hex_colour("e0a43a"))
    c = Canvas(8, 8)
    c.fill_sdf(lambda x, y: -10, (0, 0, 0, 0.6))
    c.save("popup_backdrop")
    # A white tile that takes its colour from the sprite's tint: room plans and shield sections.
    c = Canvas(8, 8)
    c.fill_sdf(lambda x, y: -10, hex_colour("ffffff"))
    c.save("tint_fill")
    # Slider: a track, its fill and a round thumb.
    framed_box("slider_track", (64, 24), 11, 2, hex_colour("0b1320"), hex_colour("3c5a86"))
    framed_box("slider_track_down", (64, 24), 11, 2, hex_colour("0b1320"), hex_colour("9fd8ea"))
    framed_box("slider_track_disabled", (64, 24), 11, 2, hex_colour("2a2d33"), hex_colour("5b6068"))
    framed_box("slider_fill", (32, 16), 7, 0, hex_colour("38b2d6"), hex_colour("38b2d6"))
    disc("slider_thumb", 32, hex_colour("f2f5fa"), hex_colour("1f6f8b"))
    # Scroll bar.
    framed_box("scroll_track", (16, 64), 7, 1, hex_colour("0b1320", 0.8), hex_colour("2c4466"))
    framed_box("scroll_thumb", (16, 64), 7, 0, hex_colour("9fd8ea"), hex_colour("9fd8ea"))
    # Icons, 48 x 48, drawn in the ink colour.
    icon("icon_back", [(0.15, 0.5, 0.85, 0.5), (0.15, 0.5, 0.45, 0.2), (0.15, 0.5, 0.45, 0.8)], ink)
    icon("icon_close", [(0.2, 0.2, 0.8, 0.8), (0.2, 0.8, 0.8, 0.2)], ink)
    icon("icon_list", [(0.3, 0.2, 0.9, 0.2), (0.3, 0.5, 0.9, 0.5), (0.3, 0.8, 0.9, 0.8),
                       (0.08, 0.2, 0.12, 0.2), (0.08, 0.5, 0.12, 0.5), (0.08, 0.8, 0.12, 0.8)], ink)
    icon("icon_volume", [(0.1, 0.38, 0.1, 0.62), (0.1, 0.38, 0.3, 0.38), (0.1, 0.62, 0.3, 0.62),
                         (0.3, 0.38, 0.55, 0.15), (0.3, 0.62, 0.55, 0.85), (0.55, 0.15, 0.55, 0.85),
                         (0.72, 0.35, 0.72, 0.65), (0.88, 0.22, 0.88, 0.78)], ink)
    gear_icon("icon_options", ink)
    # The ship systems' status icons and their badges: working, alert, switched off, needs a
    # repair, needs power.
    status_icon("system_status_ok", hex_colour("2f9e5a"), [(0.1, 0.55, 0.4, 0.85), (0.4, 0.85, 0.9, 0.2)], ink)
    status_icon("system_status_alert", hex_colour("c8322a"), [(0.5, 0.05, 0.5, 0.6), (0.5, 0.92, 0.5, 0.95)], ink)
    status_icon("system_status_disabled", hex_colour("5b6068"), [(0.1, 0.5, 0.9, 0.5)], ink)
    status_icon("system_status_repair", hex_colour("d9822b"),
                [(0.15, 0.85, 0.6, 0.4), (0.6, 0.4, 0.55, 0.15), (0.6, 0.4, 0.85, 0.45)], ink)
    status_icon("system_status_power", hex_colour("d8b226"),
                [(0.6, 0.0, 0.3, 0.55), (0.3, 0.55, 0.7, 0.45), (0.7, 0.45, 0.4, 1.0)], hex_colour("1a1d22"))
    # Tag markers: the ring the tag fills, the look of a full tag, and the border arrow of a
    # marker whose object is off screen.
    tag_ring("tag_ring", 64, 5, hex_colour("9fd8ea"))
    tag_diamond("tag_tagged", 40, hex_colour("e0a43a", 0.35), hex_colour("ffd27a"))
    icon("tag_edge", [(0.2, 0.15, 0.8, 0.5), (0.8, 0.5, 0.2, 0.85), (0.2, 0.15, 0.2, 0.85)], hex_colour("9fd8ea"))
    # Crew role icons of the crew cards.
    icon("Icon_Role_Pilot_Medium", [(0.5, 0.1, 0.15, 0.85), (0.5, 0.1, 0.85, 0.85), (0.15, 0.85, 0.85, 0.85)],
         hex_colour("9fd8ea"))
    icon("Icon_Role_Engineer_Medium", [(0.15, 0.85, 0.6, 0.4), (0.6, 0.4, 0.55, 0.15), (0.6, 0.4, 0.85, 0.45)],
         hex_colour("d9822b"))
    icon("Icon_Role_Gunner_Medium", [(0.5, 0.05, 0.5, 0.35), (0.5, 0.65, 0.5, 0.95), (0.05, 0.5, 0.35, 0.5),
                                     (0.65, 0.5, 0.95, 0.5)], hex_colour("c8322a"))
    icon("Icon_Role_Comms_Medium", [(0.5, 0.9, 0.5, 0.4), (0.2, 0.1, 0.5, 0.4), (0.8, 0.1, 0.5, 0.4)],
         hex_colour("2f9e5a"))
    icon("Icon_Role_Security_Medium", [(0.15, 0.15, 0.85, 0.15), (0.15, 0.15, 0.5, 0.9), (0.85, 0.15, 0.5, 0.9)],
         hex_colour("d8b226"))
    # The crew cards' station icons and the icons of the items a crew member carries.
    station_icons = {
        "Pilot": ([(0.5, 0.1, 0.15, 0.85), (0.5, 0.1, 0.85, 0.85), (0.15, 0.85, 0.85, 0.85)], "9fd8ea"),
        "Engineer": ([(0.15, 0.85, 0.6, 0.4), (0.6, 0.4, 0.55, 0.15), (0.6, 0.4, 0.85, 0.45)], "d9822b"),
        "Weapon": ([(0.5, 0.05, 0.5, 0.35), (0.5, 0.65, 0.5, 0.95), (0.05, 0.5, 0.35, 0.5), (0.65, 0.5, 0.95, 0.5)],
                   "c8322a"),
        "Comms": ([(0.5, 0.9, 0.5, 0.4), (0.2, 0.1, 0.5, 0.4), (0.8, 0.1, 0.5, 0.4)], "2f9e5a"),
        "Defence": ([(0.15, 0.15, 0.85, 0.15), (0.15, 0.15, 0.5, 0.9), (0.85, 0.15, 0.5, 0.9)], "d8b226"),
        "MedBay": ([(0.5, 0.15, 0.5, 0.85), (0.15, 0.5, 0.85, 0.5)], "e05a6a"),
        "TractorBeam": ([(0.5, 0.1, 0.5, 0.6), (0.25, 0.85, 0.5, 0.6), (0.75, 0.85, 0.5, 0.6), (0.2, 0.6, 0.8, 0.6)],
                        "7fb8ff"),
        "EscapePod": ([(0.3, 0.15, 0.7, 0.15), (0.3, 0.15, 0.2, 0.6), (0.7, 0.15, 0.8, 0.6), (0.2, 0.6, 0.5, 0.9),
                       (0.8, 0.6, 0.5, 0.9)], "f2f5fa"),
    }
    for name, (strokes, colour) in station_icons.items():
        icon("Icon_Station_" + name, strokes, hex_colour(colour))
    item_icons = {
        "FireExtinguisher": ([(0.4, 0.3, 0.4, 0.9), (0.6, 0.3, 0.6, 0.9), (0.4, 0.9, 0.6, 0.9), (0.5, 0.3, 0.5, 0.15),
                              (0.5, 0.15, 0.8, 0.1)], "c8322a"),
        "MedicalKit": ([(0.15, 0.3, 0.85, 0.3), (0.15, 0.85, 0.85, 0.85), (0.15, 0.3, 0.15, 0.85),
                        (0.85, 0.3, 0.85, 0.85), (0.5, 0.42, 0.5, 0.73), (0.35, 0.58, 0.65, 0.58)], "f2f5fa"),
        "SpaceSuit": ([(0.35, 0.1, 0.65, 0.1), (0.35, 0.1, 0.3, 0.4), (0.65, 0.1, 0.7, 0.4), (0.3, 0.4, 0.7, 0.4),
                       (0.3, 0.4, 0.3, 0.9), (0.7, 0.4, 0.7, 0.9)], "d8b226"),
        "PhaseRifle": ([(0.1, 0.45, 0.9, 0.45), (0.1, 0.45, 0.1, 0.6), (0.25, 0.45, 0.3, 0.75), (0.7, 0.45, 0.7, 0.35)],
                       "9fd8ea"),
    }
    for name, (strokes, colour) in item_icons.items():
        icon("Icon_Item_" + name, strokes, hex_colour(colour))
    # Portraits of the speakers the scenes set up.
    computer_portrait("ShipComputer")
    station_portrait("WayStation")
    # The pad's top action button in each controller family's picture ("PLATFORM_ButtonUp").
    letter_y = [(0.0, 0.0, 0.5, 0.5), (1.0, 0.0, 0.5, 0.5), (0.5, 0.5, 0.5, 1.0)]
    pad_top = {"XBOX": (letter_y, "e8c33a"), "STEAM": (letter_y, "f2f5fa"),
               "PS4": ([(0.5, 0.05, 0.0, 0.9), (0.5, 0.05, 1.0, 0.9), (0.0, 0.9, 1.0, 0.9)], "3fbf9f"),
               "SWITCH": ([(0.0, 0.0, 1.0, 1.0), (1.0, 0.0, 0.0, 1.0)], "f2f5fa")}
    for family, (strokes, colour) in pad_top.items():
        pad_button(family + "_ButtonUp", strokes, hex_colour(colour))
    # The symbols hack codes are written in.
    for i, strokes in enumerate(HACK_GLYPHS):
        icon("hack_glyph_%d" % i, strokes, ink)
    for name, (strokes, colour) in PROPERTY_BADGES.items():
        icon("Property_" + name, strokes, hex_colour(colour), width=5.0)
    gear_icons()


if __name__ == "__main__":
    main()
