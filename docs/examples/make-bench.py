#!/usr/bin/env python3
"""Writes bench.obj: a park bench with cast-iron sides, wooden slats and a book on its seat,
standing in for a model made in another modelling program. Every part is a prism along x
(the bench's length); faces run counter-clockwise seen from outside, as OBJ files have them.

The bench is modelled in place for the walk-through: on the paved court, in front of the
well, facing the entrance gate (+z). The well's parts are drawn 20.75 units lower than their
files say, so the court's top lies at y = 20.9 in them.

Usage: docs/examples/make-bench.py > docs/examples/bench.obj
"""
import math

PLACE = (-6.1, 20.9, 22.5)  # where the bench's centre stands on the court, in file coordinates
vertices, faces = [], []


def prism(profile, x0, x1):
    """A solid from the polygon `profile` of (z, y) points, reaching from x0 to x1."""
    area = sum(y0 * z1 - y1 * z0 for (z0, y0), (z1, y1) in zip(profile, profile[1:] + profile[:1]))
    if area < 0:  # counter-clockwise seen from +x
        profile = profile[::-1]
    first = len(vertices) + 1
    n = len(profile)
    for x in (x0, x1):
        for z, y in profile:
            vertices.append((x + PLACE[0], y + PLACE[1], z + PLACE[2]))
    near = [first + i for i in range(n)]
    far = [first + n + i for i in range(n)]
    faces.append(far)  # faces +x
    faces.append(near[::-1])  # faces -x
    for i in range(n):
        j = (i + 1) % n
        faces.append([near[i], near[j], far[j], far[i]])


def rectangle(z0, y0, z1, y1):
    return [(z0, y0), (z1, y0), (z1, y1), (z0, y1)]


def tilted(rect, angle, pivot):
    c, s = math.cos(angle), math.sin(angle)
    return [(pivot[0] + (z - pivot[0]) * c - (y - pivot[1]) * s,
             pivot[1] + (z - pivot[0]) * s + (y - pivot[1]) * c) for z, y in rect]


# Cast-iron sides: front and rear legs, the seat rail between them, the armrest with its curl,
# and the back upright. The gap under the seat makes the outline concave.
SIDE = [(0.85, 0.0), (0.9, 1.3), (0.8, 2.15), (1.0, 2.3), (0.95, 2.5), (0.6, 2.55), (0.1, 2.42),
        (-0.5, 2.5), (-0.7, 3.45), (-0.95, 3.45), (-0.82, 1.6), (-1.0, 0.0), (-0.72, 0.0),
        (-0.55, 1.15), (0.0, 1.2), (0.45, 1.15), (0.6, 0.0)]
for x in (-2.5, 2.25):
    prism(SIDE, x, x + 0.25)

# Five seat slats and four back slats, leaning back like the uprights.
for k in range(5):
    z = 0.62 - k * 0.3
    prism(rectangle(z - 0.24, 1.2, z, 1.34), -2.6, 2.6)
lean = math.atan2(0.25, 1.9)
for k in range(4):
    y = 1.75 + k * 0.38
    prism(tilted(rectangle(-0.86, y, -0.76, y + 0.26), lean, (-0.8, 1.6)), -2.6, 2.6)

# A round top rail over the back.
rail = [(-0.84 + 0.1 * math.cos(a), 3.52 + 0.1 * math.sin(a)) for a in
        (2 * math.pi * i / 12 for i in range(12))]
prism(rail, -2.7, 2.7)

# A book on the seat, at the left end as you face the bench.
prism(rectangle(0.05, 1.34, 0.45, 1.44), -2.0, -1.45)

print("# A park bench, made in another modelling program (here: docs/examples/make-bench.py)")
print("# %d vertices, %d faces; counter-clockwise seen from outside" % (len(vertices), len(faces)))
print("o bench")
for v in vertices:
    print("v %.4f %.4f %.4f" % v)
for f in faces:
    print("f " + " ".join(str(i) for i in f))
