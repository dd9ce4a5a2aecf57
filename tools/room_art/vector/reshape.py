"""Clipping, perspective and recolouring, worked out here because the game's renderer has none of them."""

import math
from dataclasses import replace

from vector.art import Group, Shape, apply, group
from vector.paint import repaint

_SMALL_MOTIF = 70  # below this size a motif is only sheared into perspective, so that its copies stay shared


def _inverse(matrix):
    a, b, c, d, e, f = matrix
    det = a * d - b * c
    return d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det


def _edges(corners):
    """The sides of a convex polygon, directed so that its inside has a positive depth."""
    edges = [(a, b) for a, b in zip(corners, corners[1:] + corners[:1]) if math.dist(a, b) > 0.01]
    clockwise = sum(a[0] * b[1] - b[0] * a[1] for a, b in edges) > 0
    return edges if clockwise else [(b, a) for a, b in edges]


def _depth(edge, point):
    (ax, ay), (bx, by) = edge
    return (bx - ax) * (point[1] - ay) - (by - ay) * (point[0] - ax)


def _cut(points, edge, closed):
    kept = []
    for i, point in enumerate(points):
        previous = points[i - 1]
        before, now = _depth(edge, previous), _depth(edge, point)
        if (before < 0) != (now < 0) and (closed or i):
            t = before / (before - now)
            kept.append(tuple(p + (q - p) * t for p, q in zip(previous, point)))
        if now >= 0:
            kept.append(point)
    return kept


def _clip(art, corners):
    edges = _edges(corners)
    depths = [[_depth(edge, corner) for corner in art.box.corners] for edge in edges]
    if all(min(depth) >= 0 for depth in depths):
        return art
    if any(max(depth) <= 0 for depth in depths):
        return None
    if isinstance(art, Group):
        local = [apply(_inverse(art.matrix), corner) for corner in corners]
        children = group(_clip(child, local) for child in art.children).children
        return replace(art, children=children) if children else None
    points = art.points
    for edge in edges:
        points = _cut(points, edge, art.closed)
    if points == art.points:
        return art
    return replace(art, steps=tuple((point,) for point in points)) if len(points) > 1 else None


def clip(art, outline):
    """What lies of `art` inside a convex shape."""
    return _clip(art, outline.points)


def _tangent(project, box):
    """The affine matrix that is closest to `project` in the middle of `box`."""
    x, y = (box.left + box.right) / 2, (box.top + box.bottom) / 2
    (px, py), (ax, ay), (bx, by) = project((x, y)), project((x + 1, y)), project((x, y + 1))
    a, b, c, d = ax - px, ay - py, bx - px, by - py
    return a, b, c, d, px - a * x - c * y, py - b * x - d * y


def warp(art, project):
    """Moves every point through `project`."""
    if isinstance(art, Shape):
        a, b, c, d, _, _ = _tangent(project, art.box)
        steps = tuple(tuple(map(project, step)) for step in art.steps)
        return replace(art, steps=steps, width=art.width * math.sqrt(abs(a * d - b * c)))
    if max(art.box.width, art.box.height) < _SMALL_MOTIF:
        return Group((art,), _tangent(project, art.box))
    children = tuple(warp(child, lambda point: project(apply(art.matrix, point))) for child in art.children)
    return Group(children, opacity=art.opacity)


def recolour(art, change):
    if isinstance(art, Shape):
        return replace(art, fill=repaint(art.fill, change), stroke=repaint(art.stroke, change))
    return replace(art, children=tuple(recolour(child, change) for child in art.children))


def without_halos(art):
    """Only what is solid: no glows and no soft shadows."""
    if isinstance(art, Shape):
        return None if getattr(art.fill, "direction", None) == "halo" else art
    children = group(map(without_halos, art.children)).children
    return replace(art, children=children) if children else None
