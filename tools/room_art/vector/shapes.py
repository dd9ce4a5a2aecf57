"""Basic shapes, and ways to repeat a picture."""

import math
import re

from vector.art import Shape, group

_POINTS_PER_COMMAND = {"M": 1, "L": 1, "Q": 2, "C": 3}
_ROUND = 0.5523  # handle length of a Bezier quarter circle


def _parse(data):
    steps = []
    for command, text in re.findall(r"([MLQC])([^MLQC]*)", data):
        numbers = [float(number) for number in text.split()]
        points, size = list(zip(numbers[::2], numbers[1::2])), _POINTS_PER_COMMAND[command]
        steps += [tuple(points[i:i + size]) for i in range(0, len(points), size)]
    return tuple(steps)


def path(data, fill=None):
    """A closed contour from absolute M, L, Q and C commands."""
    return Shape(_parse(data)).filled(fill)


def line(data, colour, width):
    return Shape(_parse(data), stroke=colour, width=width, closed=False)


def polygon(points, fill=None):
    return Shape(tuple((point,) for point in points)).filled(fill)


def _mirror_closed(steps, fill):
    back = []
    for previous, step in zip(steps, steps[1:]):
        back.insert(0, tuple((-x, y) for x, y in (*step[-2::-1], previous[-1])))
    x, y = steps[-1][-1]
    return Shape((*steps, ((-x, y),), *back)).filled(fill)


def symmetric(data, fill=None):
    """A contour of which `data` is the right half."""
    return _mirror_closed(_parse(data), fill)


def lathe(profile, fill=None):
    """A turned body, smooth through its (radius, y) points."""
    padded = [profile[0], *profile, profile[-1]]
    steps = [(profile[0],)]
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        leave = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arrive = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        steps.append((leave, arrive, c))
    return _mirror_closed(steps, fill)


def rect(x, y, width, height, fill=None, radius=0):
    right, bottom, r = x + width, y + height, min(radius, width / 2, height / 2)
    if not r:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)], fill)
    return path(f"M{x + r} {y} L{right - r} {y} Q{right} {y} {right} {y + r} L{right} {bottom - r} "
                f"Q{right} {bottom} {right - r} {bottom} L{x + r} {bottom} Q{x} {bottom} {x} {bottom - r} "
                f"L{x} {y + r} Q{x} {y} {x + r} {y}", fill)


def slab(width, top, height, fill=None, radius=0):
    """A rectangle centred on the axis."""
    return rect(-width / 2, top, width, height, fill, radius)


def ellipse(x, y, rx, ry, fill=None):
    h, v = rx * _ROUND, ry * _ROUND
    steps = [[(0, -ry)], [(h, -ry), (rx, -v), (rx, 0)], [(rx, v), (h, ry), (0, ry)],
             [(-h, ry), (-rx, v), (-rx, 0)], [(-rx, -v), (-h, -ry), (0, -ry)]]
    return Shape(tuple(tuple((x + dx, y + dy) for dx, dy in step) for step in steps)).filled(fill)


def circle(x, y, radius, fill=None):
    return ellipse(x, y, radius, radius, fill)


def polar(radius, degrees):
    """Angles run clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def regular(sides, radius, fill=None, turn=0):
    return polygon([polar(radius, turn + 360 * i / sides) for i in range(sides)], fill)


def star(radius, fill=None, tips=8, waist=0.76):
    return polygon([polar(radius * (waist if i % 2 else 1), 180 * i / tips) for i in range(2 * tips)], fill)


def diamond(rx, ry, fill=None):
    return polygon([(0, -ry), (rx, 0), (0, ry), (-rx, 0)], fill)


def scallop(radius, fill=None, lobes=8, bulge=1.3):
    step = 360 / lobes
    lobe = [(polar(radius * bulge, step * (i + 0.1)), polar(radius * bulge, step * (i + 0.9)),
             polar(radius * 0.8, step * (i + 1))) for i in range(lobes)]
    return Shape(((polar(radius * 0.8, 0),), *lobe)).filled(fill)


def arch(width, height, fill=None):
    """The pointed Persian arch, standing on its origin."""
    half, rise = width / 2, min(height, width * 0.56)
    spring = rise - height
    return symmetric(f"M0 {-height} C{half * 0.42} {spring - rise * 0.72} {half} {spring - rise * 0.62} "
                     f"{half} {spring} L{half} 0", fill)


def round_arch(width, height, fill=None):
    half = width / 2
    spring = min(half, height) - height
    return symmetric(f"M0 {-height} C{half * _ROUND} {-height} {half} {spring - (spring + height) * _ROUND} "
                     f"{half} {spring} L{half} 0", fill)


def spaced(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def row(art, span, count, y=0):
    """Copies from -span/2 to span/2."""
    return group(art.at(x, y) for x in spaced(-span / 2, span / 2, count))


def ring(art, radius, count):
    return group(art.at(*polar(radius, 360 * i / count), turn=360 * i / count) for i in range(count))


def fan(art, spread, count):
    return group(art.at(0, 0, turn=angle) for angle in spaced(-spread, spread, count))


def pair(*parts):
    """The parts and their mirror image."""
    half = group(parts)
    return group(half.at(0, 0), half.flipped())
