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


def stroke(c, points, colour, width=3.0):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        c.fill_sdf(lambda x, y, ax=ax, ay=ay, bx=bx, by=by: segment(x, y, ax, ay, bx, by) - width / 2, colour)


def disc(c, cx, cy, r, colour):
    c.fill_sdf(lambda x, y: math.hypot(x - cx, y - cy) - r, colour)


def ship_deck(c):
    """The ship seen from above on the picture's left: three rooms, a crew member in the first and
    the order's path to the third."""
    c.fill_sdf(lambda x, y: rounded_box(x, y, 110, 90, 96, 60, 14), PANEL)
    for cx in (50, 110, 170):
        c.fill_sdf(lambda x, y, cx=cx: abs(rounded_box(x, y, cx, 90, 26, 40, 6)) - 1.5, LINE)
    disc(c, 50, 90, 9, CREW)
    stroke(c, [(62, 90), (158, 90)], HIGHLIGHT, 2.0)
    stroke(c, [(150, 83), (160, 90), (150, 97)], HIGHLIGHT, 2.0)


def mouse(c, cx, cy):
    c.fill_sdf(lambda x, y: abs(rounded_box(x, y, cx, cy, 26, 40, 22)) - 1.5, LINE)
    stroke(c, [(cx, cy - 40), (cx, cy - 8)], LINE, 2.0)
    # The left button is the one that selects and orders.
    c.fill_sdf(lambda x, y: max(rounded_box(x, y, cx - 13, cy - 24, 11, 14, 6), -(cx - 2 - x)), HIGHLIGHT)


def pad(c, cx, cy, face):
    """A controller: its body, the two sticks and the face buttons (`face` gives the four colours)."""
    c.fill_sdf(lambda x, y: rounded_box(x, y, cx, cy, 52, 28, 20), PANEL)
    c.fill_sdf(lambda x, y: abs(rounded_box(x, y, cx, cy, 52, 28, 20)) - 1.5, LINE)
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


def mission_basics(input_kind):
    c = Canvas(WIDTH, HEIGHT)
    c.fill_sdf(lambda x, y: rounded_box(x, y, WIDTH / 2, HEIGHT / 2, WIDTH / 2, HEIGHT / 2, 10), BACKGROUND)
    ship_deck(c)
    if input_kind == "MouseKeyboard":
        mouse(c, 262, 90)
    else:
        pad(c, 262, 90, FACES[input_kind])
    return c


# Picture set name -> (drawing, the input kinds it has a picture for).
KINDS = ("MouseKeyboard", "Xbox", "PlayStation", "Switch", "Steam")
FIELDS = {
    "MouseKeyboard": "m_defaultOrMouseKeyboardTexture",
    "Xbox": "m_xboxControllerTexture",
    "PlayStation": "m_ps4ControllerTexture",
    "Switch": "m_switchControllerTexture",
    "Steam": "m_steamControllerTexture",
}
PICTURES = {"MissionBasicsOrders": mission_basics}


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


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    content = os.path.abspath(rest[0]) if rest else os.path.join(ROOT, "content")
    if not check:
        write_all(content)
        return 0
    problems = 0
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
