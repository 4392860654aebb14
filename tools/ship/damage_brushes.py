"""The scorch brushes of the ship's damage mask (content/textures/damage): white pictures whose
alpha is the shape a hit burns into the hull. player_ship_layout.py writes them with the ship and
hands them to the hull's mask, which stamps one at random per hit.
"""
import math

from png_image import png

FOLDER = "textures/damage"
SIZE = 64


def splat(dx, dy):
    """A ragged blob: the radius wobbles around the centre."""
    angle = math.atan2(dy, dx)
    radius = 0.72 + 0.14 * math.sin(5 * angle) + 0.08 * math.sin(3 * angle + 1.0)
    return math.hypot(dx, dy) / radius


def streak(dx, dy):
    """A glancing burn, long across and thin up and down."""
    return math.hypot(dx / 0.95, dy / 0.3)


def shards(dx, dy):
    """A burst of six cracks around a small core."""
    angle = math.atan2(dy, dx)
    radius = 0.3 + 0.65 * abs(math.cos(3 * angle)) ** 6
    return math.hypot(dx, dy) / radius


# Name -> shape: the distance from the centre in units of the shape's edge (1 on the edge).
BRUSHES = [("Splat", splat), ("Streak", streak), ("Shards", shards)]


def alpha(shape, x, y):
    dx = (x + 0.5) / SIZE * 2 - 1
    dy = (y + 0.5) / SIZE * 2 - 1
    d = shape(dx, dy)
    # Full inside, fading over the outer fifth so marks have soft edges.
    return int(round(255 * min(1.0, max(0.0, (1.0 - d) / 0.2))))




def path(name):
    return "%s/DamageBrush_%s.png" % (FOLDER, name)


def paths():
    return [path(name) for name, _ in BRUSHES]


def files():
    return {path(name): png(SIZE, SIZE, lambda x, y, s=shape: (255, 255, 255, alpha(s, x, y)))
            for name, shape in BRUSHES}
