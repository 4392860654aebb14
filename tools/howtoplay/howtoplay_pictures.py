#!/usr/bin/env python3
"""Draws the how-to-play book's pictures, one per input kind, and writes the picture sets the
book's pages name.

    python3 tools/howtoplay/howtoplay_pictures.py [CONTENT_DIR] [--check]

--check writes nothing and fails when a file differs from what would be written.
The drawing helpers are the interface sprites' (content/sprites/make_interface_sprites.py).
"""
import importlib.util
import json
import math
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

_spec = importlib.util.spec_from_file_location(
    "interface_sprites", os.path.join(ROOT, "content", "sprites", "make_interface_sprites.py"))
sprites = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sprites)
Canvas, rounded_box, segment, hex_colour = sprites.Canvas, sprites.rounded_box, sprites.segment, sprites.hex_colour

WIDTH, HEIGHT = 320, 180
BACKGROUND = hex_colour("#10202e")
PANEL = hex_colour("#1d3a52")
LINE = hex_colour("#8fc6ee")
HIGHLIGHT = hex_colour("#ffd27a")
CREW = hex_colour("#7ee0a0")
PANEL_LINE = hex_colour("#2f5878")


class Picture(Canvas):
    """A canvas that paints each shape only inside its bounds, so a book's worth of pictures draws
    in seconds."""

    def fill_sdf(self, sdf, colour, bounds=None):
        if bounds is None:
            return super().fill_sdf(sdf, colour)
        x0, y0, x1, y1 = (int(math.floor(bounds[0])) - 2, int(math.floor(bounds[1])) - 2,
                          int(math.ceil(bounds[2])) + 2, int(math.ceil(bounds[3])) + 2)
        r, g, b, a = colour
        for y in range(max(0, y0), min(self.height, y1)):
            row = self.px[y]
            for x in range(max(0, x0), min(self.width, x1)):
                cov = sprites.clamp01(0.5 - sdf(x + 0.5, y + 0.5)) * a
                if cov <= 0:
                    continue
                dr, dg, db, da = row[x]
                out_a = cov + da * (1 - cov)
                mix = lambda s, d: (s * cov + d * da * (1 - cov)) / out_a
                row[x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def copy(self):
        other = Picture(self.width, self.height)
        other.px = [list(row) for row in self.px]
        return other


def box(c, cx, cy, hw, hh, r, colour, rim=None):
    """A filled rounded box, or only its rim `rim` pixels wide."""
    bounds = (cx - hw, cy - hh, cx + hw, cy + hh)
    if rim is None:
        c.fill_sdf(lambda x, y: rounded_box(x, y, cx, cy, hw, hh, r), colour, bounds)
    else:
        c.fill_sdf(lambda x, y: abs(rounded_box(x, y, cx, cy, hw, hh, r)) - rim, colour, bounds)


def stroke(c, points, colour, width=3.0):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, ax, ay, bx, by) - width / 2, colour,
                   (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width))


def disc(c, cx, cy, r, colour):
    c.fill_sdf(lambda x, y: math.hypot(x - cx, y - cy) - r, colour, (cx - r, cy - r, cx + r, cy + r))


def ring(c, cx, cy, r, colour, width=1.5):
    c.fill_sdf(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width, colour,
               (cx - r - width, cy - r - width, cx + r + width, cy + r + width))


def arrow(c, ax, ay, bx, by, colour):
    stroke(c, [(ax, ay), (bx, by)], colour, 2.0)
    length = math.hypot(bx - ax, by - ay) or 1.0
    ux, uy = (bx - ax) / length, (by - ay) / length
    stroke(c, [(bx - 9 * ux + 6 * uy, by - 9 * uy - 6 * ux), (bx, by), (bx - 9 * ux - 6 * uy, by - 9 * uy + 6 * ux)],
           colour, 2.0)


def ship_deck(c):
    """The ship seen from above on the picture's left: three rooms, a crew member in the first and
    the order's path to the third."""
    box(c, 110, 90, 96, 60, 14, PANEL)
    for cx in (50, 110, 170):
        box(c, cx, 90, 26, 40, 6, LINE, rim=1.5)
    disc(c, 50, 90, 9, CREW)
    stroke(c, [(62, 90), (158, 90)], HIGHLIGHT, 2.0)
    stroke(c, [(150, 83), (160, 90), (150, 97)], HIGHLIGHT, 2.0)


def station(c):
    """The home base: its ring and hub, and the navigation bar that moves between its areas."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    ring(c, 110, 78, 44, LINE)
    disc(c, 110, 78, 14, LINE)
    for angle in range(0, 360, 60):
        a = math.radians(angle)
        stroke(c, [(110 + 16 * math.cos(a), 78 + 16 * math.sin(a)), (110 + 42 * math.cos(a), 78 + 42 * math.sin(a))],
               LINE, 1.5)
    for i, cx in enumerate((44, 88, 132, 176)):
        box(c, cx, 144, 18, 7, 4, HIGHLIGHT if i == 1 else LINE, rim=None if i == 1 else 1.2)


def briefing(c):
    """The sector map: areas joined by routes, the chosen one lit to the mission's target."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    stars = [(40, 120), (80, 60), (120, 110), (160, 50), (185, 125)]
    for a, b in ((0, 1), (1, 2), (2, 4), (1, 3), (3, 4)):
        stroke(c, [stars[a], stars[b]], LINE, 1.2)
    for a, b in ((0, 1), (1, 3)):
        stroke(c, [stars[a], stars[b]], HIGHLIGHT, 2.5)
    for i, (x, y) in enumerate(stars):
        disc(c, x, y, 6 if i in (0, 3) else 4.5, HIGHLIGHT if i in (0, 3) else LINE)
    ring(c, 160, 50, 11, HIGHLIGHT)


def crew_gear(c):
    """A rack of gear, one item lifted out towards a crew member."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    box(c, 70, 90, 42, 52, 6, LINE, rim=1.5)
    for cy in (62, 90, 118):
        stroke(c, [(32, cy + 12), (108, cy + 12)], LINE, 1.5)
        for cx in (46, 70, 94):
            if (cx, cy) != (70, 90):
                box(c, cx, cy, 7, 10, 3, LINE)
    box(c, 150, 80, 7, 10, 3, HIGHLIGHT)
    arrow(c, 80, 90, 138, 82, HIGHLIGHT)
    disc(c, 176, 96, 9, CREW)
    stroke(c, [(176, 106), (176, 130)], CREW, 5.0)


def difficulty(c):
    """Three levels as rising bars, the middle one chosen."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    for i, height in enumerate((30, 56, 84)):
        cx = 60 + 50 * i
        box(c, cx, 140 - height / 2, 16, height / 2, 4, HIGHLIGHT if i == 1 else LINE, rim=None if i == 1 else 1.5)
    stroke(c, [(34, 148), (186, 148)], LINE, 1.5)


def mess_hall(c):
    """The statistics board: lines of figures with separators between them."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    box(c, 110, 90, 76, 56, 6, LINE, rim=1.2)
    for i in range(5):
        y = 50 + 20 * i
        stroke(c, [(46, y), (46 + 50 + 12 * (i % 3), y)], LINE, 3.0)
        stroke(c, [(150, y), (172, y)], HIGHLIGHT, 3.0)
        if i < 4:
            stroke(c, [(44, y + 10), (176, y + 10)], PANEL_LINE, 1.0)


def recruitment(c):
    """Three candidates' cards, the one picked raised and lit."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    for i, cx in enumerate((56, 110, 164)):
        picked = i == 1
        cy = 84 if picked else 94
        box(c, cx, cy, 24, 40, 5, HIGHLIGHT if picked else LINE, rim=1.5)
        disc(c, cx, cy - 14, 9, CREW if picked else LINE)
        box(c, cx, cy + 8, 12, 9, 4, CREW if picked else LINE)
        for k in range(3):
            disc(c, cx - 10 + 10 * k, cy + 30, 2.5, HIGHLIGHT if picked or k == 0 else LINE)


def ship_upgrades(c):
    """The ship from above with its upgrade slots, one being filled."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    hull = [(40, 90), (70, 58), (160, 62), (190, 90), (160, 118), (70, 122), (40, 90)]
    stroke(c, hull, LINE, 2.0)
    for i, (cx, cy) in enumerate(((80, 78), (80, 102), (120, 90), (158, 90))):
        box(c, cx, cy, 9, 8, 2, HIGHLIGHT if i == 2 else LINE, rim=None if i == 2 else 1.2)
    arrow(c, 120, 150, 120, 102, HIGHLIGHT)


def training(c):
    """A training target with a crew member's skill bar filling beside it."""
    box(c, 110, 90, 96, 70, 14, PANEL)
    for r, colour in ((36, LINE), (24, LINE), (12, HIGHLIGHT)):
        ring(c, 80, 86, r, colour)
    disc(c, 80, 86, 4, HIGHLIGHT)
    disc(c, 160, 64, 9, CREW)
    box(c, 160, 110, 22, 6, 3, LINE, rim=1.2)
    box(c, 150, 110, 12, 4, 2, CREW)
    stroke(c, [(150, 72), (92, 84)], HIGHLIGHT, 1.5)


def mouse(c, cx, cy):
    box(c, cx, cy, 26, 40, 22, LINE, rim=1.5)
    stroke(c, [(cx, cy - 40), (cx, cy - 8)], LINE, 2.0)
    # The left button is the one that selects and orders.
    c.fill_sdf(lambda x, y: max(rounded_box(x, y, cx - 13, cy - 24, 11, 14, 6), -(cx - 2 - x)), HIGHLIGHT,
               (cx - 24, cy - 38, cx - 2, cy - 10))


def pad(c, cx, cy, face):
    """A controller: its body, the two sticks and the face buttons (`face` gives the four colours)."""
    box(c, cx, cy, 52, 28, 20, PANEL)
    box(c, cx, cy, 52, 28, 20, LINE, rim=1.5)
    disc(c, cx - 28, cy + 4, 7, LINE)
    disc(c, cx + 12, cy + 14, 6, LINE)
    for (dx, dy), colour in zip(((28, -10), (36, -2), (28, 6), (20, -2)), face):
        disc(c, cx + dx, cy + dy, 3.5, colour)


# Face button colours per controller family; the highlighted one confirms.
FACES = {
    "Xbox": [hex_colour("#f2c94c"), hex_colour("#eb5757"), HIGHLIGHT, hex_colour("#56ccf2")],
    "PlayStation": [hex_colour("#7fd1b9"), hex_colour("#eb5757"), HIGHLIGHT, hex_colour("#d28fe6")],
    "Switch": [LINE, LINE, HIGHLIGHT, LINE],
    "Steam": [LINE, hex_colour("#56ccf2"), HIGHLIGHT, LINE],
}


def page_picture(scene):
    """A page's picture: its scene on the left, the input kind's device on the right. The scene is
    drawn once and shared by every kind."""
    drawn = []

    def draw(input_kind):
        if not drawn:
            c = Picture(WIDTH, HEIGHT)
            box(c, WIDTH / 2, HEIGHT / 2, WIDTH / 2, HEIGHT / 2, 10, BACKGROUND)
            scene(c)
            drawn.append(c)
        c = drawn[0].copy()
        if input_kind == "MouseKeyboard":
            mouse(c, 262, 90)
        else:
            pad(c, 262, 90, FACES[input_kind])
        return c

    return draw


# Picture set name -> (drawing, the input kinds it has a picture for).
KINDS = ("MouseKeyboard", "Xbox", "PlayStation", "Switch", "Steam")
FIELDS = {
    "MouseKeyboard": "m_defaultOrMouseKeyboardTexture",
    "Xbox": "m_xboxControllerTexture",
    "PlayStation": "m_ps4ControllerTexture",
    "Switch": "m_switchControllerTexture",
    "Steam": "m_steamControllerTexture",
}
# Picture set name -> its drawing; each page of the book shows the set named after it.
PICTURES = {
    "MissionBasicsOrders": page_picture(ship_deck),
    "Welcome": page_picture(station),
    "Briefing": page_picture(briefing),
    "CrewGear": page_picture(crew_gear),
    "Difficulty": page_picture(difficulty),
    "MessHall": page_picture(mess_hall),
    "Recruitment": page_picture(recruitment),
    "ShipUpgrades": page_picture(ship_upgrades),
    "Training": page_picture(training),
}


def picture_path(name, kind):
    return "textures/howtoplay/%s_%s.png" % (name, kind)


def picture_set(name):
    fields = {FIELDS[kind]: picture_path(name, kind) for kind in KINDS}
    return {"type": "HowToPlayImageRefSet", "name": name, "fields": fields}


def write_all(content):
    """Writes every file into `content` and answers the paths written."""
    written = []
    for name, draw in sorted(PICTURES.items()):
        for kind in KINDS:
            path = os.path.join(content, picture_path(name, kind))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            draw(kind).save(os.path.splitext(os.path.basename(path))[0], os.path.dirname(path))
            written.append(picture_path(name, kind))
        rel = "howtoplay/pictures/%s.json" % name
        path = os.path.join(content, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(picture_set(name), f, indent=1, ensure_ascii=False)
            f.write("\n")
        written.append(rel)
    return written


def pages_without_picture(content):
    """Answers the book's pages that show no picture, or one this generator does not draw."""
    folder = os.path.join(content, "howtoplay")
    missing = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            page = json.load(f)
        if page.get("type") != "HowToPlayInfoSection":
            continue
        refs = [item.get("m_imageRef", "") for item in page["fields"].get("m_allItems", []) if item.get("m_itemType") == 0]
        drawn = ["howtoplay/pictures/%s.json" % picture for picture in PICTURES]
        if not refs or any(ref not in drawn for ref in refs):
            missing.append("howtoplay/" + name)
    return missing


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    content = os.path.abspath(rest[0]) if rest else os.path.join(ROOT, "content")
    if not check:
        write_all(content)
        return 0
    problems = 0
    for page in pages_without_picture(content):
        print("%s: the page shows no picture drawn by tools/howtoplay/howtoplay_pictures.py" % page, file=sys.stderr)
        problems += 1
    with tempfile.TemporaryDirectory() as fresh:
        for rel in write_all(fresh):
            with open(os.path.join(fresh, rel), "rb") as f:
                expected = f.read()
            try:
                with open(os.path.join(content, rel), "rb") as f:
                    same = f.read() == expected
            except OSError:
                same = False
            if not same:
                print("%s: differs from what tools/howtoplay/howtoplay_pictures.py writes" % rel, file=sys.stderr)
                problems += 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
