"""A picture is a tree of immutable shapes and groups that knows its own extent."""

import math
from dataclasses import dataclass, replace
from functools import cached_property, wraps
from typing import NamedTuple

IDENTITY = (1, 0, 0, 1, 0, 0)


class Box(NamedTuple):
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Box(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def corners(self):
        return [(self.left, self.top), (self.right, self.top), (self.right, self.bottom), (self.left, self.bottom)]

    def grown(self, margin):
        return Box(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)


def apply(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def _along_curve(controls, t):
    while len(controls) > 1:
        controls = [(x + (u - x) * t, y + (v - y) * t) for (x, y), (u, v) in zip(controls, controls[1:])]
    return controls[0]


class Art:
    def at(self, x, y, scale=1, turn=0):
        """Scaled and turned (degrees, clockwise) about its origin, which then moves to (x, y)."""
        cos, sin = scale * math.cos(math.radians(turn)), scale * math.sin(math.radians(turn))
        return Group((self,), (cos, sin, -sin, cos, x, y))

    def stretched(self, across, down):
        return Group((self,), (across, 0, 0, down, 0, 0))

    def flipped(self):
        return self.stretched(-1, 1)

    def faint(self, opacity):
        return Group((self,), opacity=opacity)


@dataclass(frozen=True)
class Shape(Art):
    """One contour: `steps` holds its start and then, for each line or Bezier curve, the points that follow."""

    steps: tuple
    fill: object = None
    stroke: str = None
    width: float = 0
    closed: bool = True

    def filled(self, paint):
        edge = getattr(paint, "edge", None)
        return replace(self, fill=paint, stroke=edge, width=2.5 if edge else 0)

    def edged(self, colour, width):
        return replace(self, stroke=colour, width=width)

    def outline(self, colour, width):
        return replace(self, fill=None, stroke=colour, width=width)

    @cached_property
    def points(self):
        """The contour with its curves cut into short lines."""
        points = []
        for step in self.steps:
            points += step if len(step) == 1 else [_along_curve([points[-1], *step], i / 8) for i in range(1, 9)]
        return points

    @cached_property
    def box(self):
        return Box.around(self.points).grown(self.width / 2)


@dataclass(frozen=True)
class Group(Art):
    children: tuple
    matrix: tuple = IDENTITY
    opacity: float = 1

    @cached_property
    def box(self):
        return Box.around(apply(self.matrix, corner) for child in self.children for corner in child.box.corners)


def _flatten(parts):
    for part in parts:
        if isinstance(part, Art):
            yield part
        elif part is not None:
            yield from _flatten(part)


def group(*parts):
    """Joins pictures, back to front. Lists and generators are opened and None is skipped."""
    return Group(tuple(_flatten(parts)))


def drawing(function):
    """Lets a function yield its parts, back to front, and return them as one picture."""
    return wraps(function)(lambda *args, **named: group(function(*args, **named)))
