#!/usr/bin/env python3
"""Draws the heap of nuts that fills the main window, as nuts.svg.

Every nut kind is drawn once, in a few shapes, in a local frame where the
nut lies along the x axis and is about 100 units long; the heap then places
hundreds of copies with <use>.  That keeps the file small even though the
picture holds several hundred nuts.

Lighting comes from the top left for every nut.  Because the copies are
rotated, the shading gradient is chosen per copy from a set of gradients
pre-rotated in steps, so the highlight never turns with the nut.

Only the standard library is used and the random seed is fixed, so the
same SVG comes out every time.
"""

import math
import os
import random

WIDTH, HEIGHT = 1152, 864
SEED = 20240611
ANGLE_STEPS = 36          # one shading gradient per 10 degrees of rotation
LIGHT = (-0.6, -0.8)      # direction towards the light, in picture space

rnd = random.Random(SEED)


def f(v):
    """Short number text: the file holds thousands of coordinates."""
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def smooth_closed(points):
    """Closed Catmull-Rom spline through points, as SVG path data."""
    n = len(points)
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(n):
        p0, p1 = points[i - 1], points[i]
        p2, p3 = points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]),
                                         f(c2[1]), f(p2[0]), f(p2[1])))
    return "".join(d) + "Z"


def smooth_open(points):
    """Open Catmull-Rom spline, for grooves and ridges."""
    if len(points) < 2:
        return ""
    pts = [points[0]] + list(points) + [points[-1]]
    d = ["M%s %s" % (f(points[0][0]), f(points[0][1]))]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append("C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]),
                                         f(c2[1]), f(p2[0]), f(p2[1])))
    return "".join(d)


def inside(poly, x, y, shrink=1.0):
    """Point-in-polygon against the outline pulled towards its centre."""
    x /= shrink
    y /= shrink
    hit = False
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (y1 > y) != (y2 > y):
            if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
    return hit


def half_height(poly, x):
    """Top and bottom of the outline at x (the outlines are convex enough)."""
    ys = []
    n = len(poly)
    for i in range(n):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % n]
        if (x1 - x) * (x2 - x) <= 0 and x1 != x2:
            ys.append(y1 + (x - x1) * (y2 - y1) / (x2 - x1))
    if not ys:
        return 0.0, 0.0
    return min(ys), max(ys)


def jitter(v, amount):
    return v + rnd.uniform(-amount, amount)


# --- nut kinds -------------------------------------------------------------
#
# Each builder returns (outline points, texture SVG).  Texture colours are
# fixed dark or light tones laid semi-transparently over the copy's own
# base colour, so one drawing serves many differently coloured nuts.

def walnut(variant):
    ry = 40 + 5 * variant
    wob = [rnd.uniform(-1, 1) for _ in range(6)]
    pts = []
    for i in range(64):
        t = 2 * math.pi * i / 64
        r = 1 + 0.025 * sum(w * math.sin((k + 2) * t + k) for k, w in enumerate(wob))
        x = 48 * math.cos(t) * r
        y = ry * math.sin(t) * r
        x += 5 * math.exp(-(t / 0.18) ** 2) + 5 * math.exp(-((t - 2 * math.pi) / 0.18) ** 2)
        pts.append((x, y))
    tex = []
    # The seam: the ridge where the two halves of the shell meet.
    seam = [(x, 2.2 * math.sin(x / 9 + variant)) for x in range(-46, 53, 6)]
    # The wrinkles are pits sunk into the shell, not lines on it: short dark
    # hollows, roughly fanning out from the seam, whose far wall catches
    # the light.  The shell left standing between them forms the ridges.
    pits = []
    seeds = []
    for _ in range(2000):
        if len(seeds) >= 80:
            break
        x = rnd.uniform(-46, 46)
        y = rnd.uniform(-ry, ry)
        if abs(y) < 5 or not inside(pts, x, y, 0.86):
            continue
        if any((x - sx) ** 2 + (y - sy) ** 2 < 40 for sx, sy in seeds):
            continue
        seeds.append((x, y))
    for x, y in seeds:
        ang = math.atan2(y * 1.6, x * 0.5) + rnd.uniform(-0.7, 0.7)
        line = [(x, y)]
        for _ in range(rnd.randint(2, 4)):
            ang += rnd.uniform(-0.8, 0.8)
            x += 3.2 * math.cos(ang)
            y += 3.2 * math.sin(ang)
            if abs(y) < 4 or not inside(pts, x, y, 0.9):
                break
            line.append((x, y))
        if len(line) > 1:
            pits.append(line)
    for group, width in ((pits[0::2], 5.2), (pits[1::2], 3.4)):
        wall = "".join(smooth_open([(x + 1.1, y + 1.4) for x, y in p]) for p in group)
        hollow = "".join(smooth_open(p) for p in group)
        tex.append('<path d="%s" fill="none" stroke="#f2d3a2" stroke-opacity=".26" '
                   'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                   % (wall, f(width + 0.4)))
        tex.append('<path d="%s" fill="none" stroke="#24120a" stroke-opacity=".55" '
                   'stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>'
                   % (hollow, f(width)))
    tex.append('<path d="%s" fill="none" stroke="#24120a" stroke-opacity=".45" '
               'stroke-width="5.5" stroke-linecap="round"/>' % smooth_open(seam))
    tex.append('<path d="%s" fill="none" stroke="#f6dfb5" stroke-opacity=".4" '
               'stroke-width="1.8" stroke-linecap="round"/>'
               % smooth_open([(x, y - 0.8) for x, y in seam]))
    return pts, "".join(tex)


def hazelnut(variant):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        tt = math.atan2(math.sin(t), math.cos(t))
        r = 40 + 11 * math.exp(-(tt / 0.32) ** 2)
        r *= 1 - 0.08 * math.exp(-((abs(tt) - math.pi) / 0.7) ** 2)
        r *= 1 + rnd.uniform(-0.01, 0.01)
        pts.append((r * math.cos(t) + 2, r * math.sin(t) * (0.95 + 0.04 * variant)))
    tex = []
    clip = "hzc%d" % variant
    tex.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, smooth_closed(pts)))
    # fine lengthwise stripes that gather at the tip
    stripes = []
    for k in range(15):
        c = -0.88 + k * 0.125 + rnd.uniform(-0.03, 0.03)
        line = []
        for x in range(-30, 50, 5):
            lo, hi = half_height(pts, x)
            mid = (lo + hi) / 2
            line.append((x, mid + c * (hi - lo) / 2 * (1 - max(0, x - 30) / 30)))
        stripes.append(smooth_open(line))
    tex.append('<path d="%s" fill="none" stroke="#3a1c08" stroke-opacity=".28" '
               'stroke-width="1.3"/>' % "".join(stripes))
    if variant != 2:
        # the pale, rough scar where the nut sat in its husk
        sx = -40 + 6 * variant
        grit = "".join("M%s %sh1.6" % (f(sx + rnd.uniform(-10, 14)), f(rnd.uniform(-30, 30)))
                        for _ in range(40))
        tex.append('<g clip-path="url(#%s)"><ellipse cx="%s" cy="0" rx="16" ry="34" '
                   'fill="#b59670" fill-opacity=".8"/>'
                   '<ellipse cx="%s" cy="0" rx="16" ry="34" fill="none" stroke="#3a1f0c" '
                   'stroke-opacity=".45" stroke-width="2"/>'
                   '<path d="%s" stroke="#5a3a1c" stroke-opacity=".5" stroke-width="1.6" '
                   'stroke-linecap="round"/></g>' % (clip, f(sx), f(sx), grit))
    # the tuft at the tip
    tex.append('<path d="M46 -2q6 2 0 4" fill="none" stroke="#d9bd92" stroke-opacity=".6" '
               'stroke-width="2"/>')
    return pts, "".join(tex)


def almond(variant):
    pts = []
    w = 31 + 3 * variant
    for i in range(60):
        t = 2 * math.pi * i / 60
        c, s = math.cos(t), math.sin(t)
        x = 50 * c
        y = w * s * (1 - 0.32 * c) * (1 - 0.25 * max(0, c) ** 6)
        pts.append((x, y))
    tex = []
    pits = []
    for _ in range(150):
        x = rnd.uniform(-48, 46)
        y = rnd.uniform(-w * 1.2, w * 1.2)
        if inside(pts, x, y, 0.9):
            pits.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>'
                        % (f(x), f(y), f(rnd.uniform(1.2, 2.6)), f(rnd.uniform(0.9, 1.8))))
    tex.append('<g fill="#3e220c" fill-opacity=".5">%s</g>' % "".join(pits))
    # the keel along one edge of the shell
    keel = []
    for x in range(-44, 48, 6):
        lo, hi = half_height(pts, x)
        keel.append((x, lo + (hi - lo) * 0.16))
    tex.append('<path d="%s" fill="none" stroke="#4a2c12" stroke-opacity=".45" '
               'stroke-width="2.2"/>' % smooth_open(keel))
    tex.append('<path d="%s" fill="none" stroke="#fbe6c2" stroke-opacity=".3" '
               'stroke-width="1.4"/>' % smooth_open([(x, y - 2) for x, y in keel]))
    return pts, "".join(tex)


def pecan(variant):
    pts = []
    w = 23 + 2 * variant
    for i in range(60):
        t = 2 * math.pi * i / 60
        c, s = math.cos(t), math.sin(t)
        x = 50 * c
        y = w * s * (1 - 0.08 * c) * (0.9 + 0.1 * abs(s))
        pts.append((x, y))
    tex = []
    # black streaks that pecan shells carry near their ends
    blots = []
    for end in (-1, 1):
        for _ in range(6):
            x0 = end * rnd.uniform(18, 44)
            y0 = rnd.uniform(-w * 0.6, w * 0.6)
            lo, hi = half_height(pts, x0)
            y0 = max(lo * 0.8, min(hi * 0.8, y0))
            length = rnd.uniform(6, 16)
            drift = rnd.uniform(-0.8, 0.8)
            blots.append([(x0 - end * length * k / 3, y0 + k * drift) for k in range(4)])
    tex.append('<path d="%s" fill="none" stroke="#1c0e05" stroke-opacity=".42" '
               'stroke-width="4.5" stroke-linecap="round"/>' % "".join(smooth_open(b) for b in blots))
    ridges = []
    for c in (-0.45, 0.05, 0.5):
        line = []
        for x in range(-44, 48, 6):
            lo, hi = half_height(pts, x)
            line.append((x, (lo + hi) / 2 + c * (hi - lo) / 2))
        ridges.append(smooth_open(line))
    tex.append('<path d="%s" fill="none" stroke="#2a1508" stroke-opacity=".3" '
               'stroke-width="1.8"/>' % "".join(ridges))
    return pts, "".join(tex)


def peanut(variant):
    bend = (variant - 1) * 5
    pts = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        c, s = math.cos(t), math.sin(t)
        x = 50 * c
        w = 21 * (1 - 0.24 * math.exp(-((c - 0.05 * variant) / 0.2) ** 2))
        if c < 0:
            w *= 1.06
        y = w * s + bend * (c * c - 0.5)
        pts.append((x, y))
    tex = []
    net = []
    for k in range(7):
        c = -0.8 + k * 0.27
        line = []
        for x in range(-42, 45, 4):
            lo, hi = half_height(pts, x)
            line.append((x, (lo + hi) / 2 + c * (hi - lo) / 2 + rnd.uniform(-0.8, 0.8)))
        net.append(smooth_open(line))
    for x0 in range(-40, 44, 6):
        x = x0 + rnd.uniform(-1.5, 1.5)
        lo, hi = half_height(pts, x)
        net.append(smooth_open([(x - 1.5, lo + 2),
                                (x + rnd.uniform(-1, 1), (lo + hi) / 2),
                                (x - 1.5, hi - 2)]))
    tex.append('<path d="%s" fill="none" stroke="#5c3b1a" stroke-opacity=".38" '
               'stroke-width="1.5"/>' % "".join(net))
    return pts, "".join(tex)


def brazil(variant):
    pts = []
    for i in range(60):
        t = 2 * math.pi * i / 60
        c, s = math.cos(t), math.sin(t)
        x = 50 * c
        y = (27 + 3 * variant if s > 0 else 13) * s * (1 - 0.15 * c)
        pts.append((x, y))
    tex = []
    ridges = []
    for k in range(6):
        c = -0.7 + k * 0.3
        line = []
        for x in range(-44, 48, 6):
            lo, hi = half_height(pts, x)
            line.append((x, (lo + hi) / 2 + c * (hi - lo) / 2 + rnd.uniform(-1, 1)))
        ridges.append(smooth_open(line))
    tex.append('<path d="%s" fill="none" stroke="#1e0f06" stroke-opacity=".45" '
               'stroke-width="2"/>' % "".join(ridges))
    edge = [(x, half_height(pts, x)[0] * 0.55) for x in range(-44, 48, 8)]
    tex.append('<path d="%s" fill="none" stroke="#d8b48a" stroke-opacity=".25" '
               'stroke-width="2"/>' % smooth_open(edge))
    return pts, "".join(tex)


# name: builder, variants, local half width (for shading), gloss,
#       base colour, size in pixels of the 100-unit length
KINDS = {
    "w": (walnut, 3, 44, 0.30, (138, 96, 56), (0.95, 1.1)),
    "h": (hazelnut, 3, 42, 0.70, (132, 76, 38), (0.62, 0.72)),
    "a": (almond, 2, 32, 0.30, (180, 134, 84), (0.74, 0.86)),
    "p": (pecan, 2, 24, 0.75, (128, 74, 40), (0.82, 0.96)),
    "n": (peanut, 3, 21, 0.25, (188, 152, 102), (0.86, 1.0)),
    "b": (brazil, 2, 22, 0.40, (92, 58, 34), (0.84, 0.96)),
}


def in_text_band(x, y):
    """Where the problem text and the labels are drawn in dark letters."""
    return x < 680 and 60 < y < 275


def kind_weights(x, y):
    """Which nuts to pick at (x, y).

    The top strip carries white answer text, so it gets the dark kinds;
    below it, where the dark problem text and labels sit, the pale ones.
    """
    if y < 60:
        return {"w": 5, "h": 4, "a": 0.3, "p": 3, "n": 0.2, "b": 3}
    if in_text_band(x, y):
        return {"w": 2, "h": 0.6, "a": 4, "p": 0.3, "n": 4, "b": 0}
    return {"w": 5, "h": 4, "a": 2.5, "p": 2.5, "n": 2.5, "b": 1.2}


def pick(weights):
    total = sum(weights.values())
    v = rnd.uniform(0, total)
    for k, w in weights.items():
        v -= w
        if v <= 0:
            return k
    return k


def shading_gradients(used):
    """Radial gradients for each (kind, rotation step) that occurs.

    They live in the nut's local, rotated frame; each one is turned back by
    its rotation step, so the bright side always faces the top-left light.
    """
    out = []
    for kind, step in sorted(used):
        _, _, hw, gloss, _, _ = KINDS[kind]
        a = -2 * math.pi * step / ANGLE_STEPS
        lx = LIGHT[0] * math.cos(a) - LIGHT[1] * math.sin(a)
        ly = LIGHT[0] * math.sin(a) + LIGHT[1] * math.cos(a)
        k = hw / 50.0
        out.append(
            '<radialGradient id="g%s%d" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
            'r="62" fx="%s" fy="%s" gradientTransform="scale(1 %s)">'
            '<stop offset="0" stop-color="#fff3dc" stop-opacity="%s"/>'
            '<stop offset=".2" stop-color="#ffe9c8" stop-opacity="%s"/>'
            '<stop offset=".5" stop-color="#000" stop-opacity="0"/>'
            '<stop offset=".8" stop-color="#140800" stop-opacity=".42"/>'
            '<stop offset="1" stop-color="#140800" stop-opacity=".78"/>'
            '</radialGradient>'
            % (kind, step, f(lx * 8), f(ly * 8), f(lx * 27), f(ly * 27), "%.3f" % k,
               "%.2f" % gloss, "%.2f" % (gloss * 0.3)))
    return out


def place_layer(nuts, layer, count, spacing, tries):
    placed = []
    for _ in range(tries):
        if len(placed) >= count:
            break
        x = rnd.uniform(-45, WIDTH + 45)
        y = rnd.uniform(-45, HEIGHT + 45)
        kind = pick(kind_weights(x, y))
        builder, variants, hw, _, base, (smin, smax) = KINDS[kind]
        scale = rnd.uniform(smin, smax)
        radius = scale * (50 + hw) / 2
        ok = True
        for (px, py, pr) in placed:
            if (px - x) ** 2 + (py - y) ** 2 < (spacing * (pr + radius)) ** 2:
                ok = False
                break
        if not ok:
            continue
        placed.append((x, y, radius))
        angle = rnd.uniform(0, 360)
        step = int(round(angle / (360.0 / ANGLE_STEPS))) % ANGLE_STEPS
        shade = rnd.uniform(-14, 14)
        if in_text_band(x, y):
            shade += 22
        elif y < 60:
            shade -= 10
        warm = rnd.uniform(-6, 6)
        colour = tuple(max(0, min(255, int(c + shade + warm * m)))
                       for c, m in zip(base, (1, 0, -1)))
        nuts.append(dict(layer=layer, kind=kind, variant=rnd.randrange(variants),
                         x=x, y=y, angle=angle, step=step, scale=scale, colour=colour))


def main():
    defs = []
    for kind, (builder, variants, _, _, _, _) in KINDS.items():
        for v in range(variants):
            pts, tex = builder(v)
            name = "%s%d" % (kind, v)
            defs.append('<path id="o%s" d="%s"/>' % (name, smooth_closed(pts)))
            defs.append('<g id="%s"><use href="#o%s" fill="currentColor"/>%s'
                        '<use href="#o%s" stroke="#1e0f05" stroke-opacity=".55" '
                        'stroke-width="1.6"/></g>' % (name, name, tex, name))

    nuts = []
    # The heap, from the bottom up: a dense bed, then fewer nuts on top.
    place_layer(nuts, 0, 360, 0.74, 40000)
    place_layer(nuts, 1, 160, 0.95, 30000)
    place_layer(nuts, 2, 70, 1.15, 20000)

    used = set((n["kind"], n["step"]) for n in nuts)
    defs.extend(shading_gradients(used))
    defs.append('<filter id="soft" x="-5%" y="-5%" width="110%" height="110%">'
                '<feGaussianBlur stdDeviation="5"/></filter>')
    defs.append('<radialGradient id="glow">'
                '<stop offset="0" stop-color="#f6e2bd" stop-opacity=".26"/>'
                '<stop offset=".55" stop-color="#f6e2bd" stop-opacity=".2"/>'
                '<stop offset="1" stop-color="#f6e2bd" stop-opacity="0"/></radialGradient>')
    defs.append('<linearGradient id="topdark" x1="0" y1="0" x2="0" y2="1">'
                '<stop offset="0" stop-color="#0c0502" stop-opacity=".55"/>'
                '<stop offset=".8" stop-color="#0c0502" stop-opacity=".4"/>'
                '<stop offset="1" stop-color="#0c0502" stop-opacity="0"/></linearGradient>')

    def transform(n, dx=0.0, dy=0.0):
        return "translate(%s %s)rotate(%s)scale(%s)" % (
            f(n["x"] + dx), f(n["y"] + dy), f(n["angle"]), "%.3f" % n["scale"])

    body = ['<rect width="%d" height="%d" fill="#1f1109"/>' % (WIDTH, HEIGHT)]
    for layer in range(3):
        layer_nuts = [n for n in nuts if n["layer"] == layer]
        if layer > 0:
            # the deeper a nut lies, the less light reaches it
            body.append('<rect width="%d" height="%d" fill="#0e0602" fill-opacity=".22"/>'
                        % (WIDTH, HEIGHT))
            body.append('<g filter="url(#soft)" fill="#0a0401" fill-opacity=".7">')
            for n in layer_nuts:
                body.append('<use href="#o%s%d" transform="%s"/>'
                            % (n["kind"], n["variant"], transform(n, 5, 8)))
            body.append('</g>')
        for n in layer_nuts:
            body.append('<use href="#%s%d" transform="%s" color="#%02x%02x%02x" fill="url(#g%s%d)"/>'
                        % (n["kind"], n["variant"], transform(n), n["colour"][0],
                           n["colour"][1], n["colour"][2], n["kind"], n["step"]))
    # a soft pool of light under the dark problem text and labels
    body.append('<ellipse cx="300" cy="165" rx="470" ry="150" fill="url(#glow)"/>')
    # the answer lines are white, so the top strip is kept dim
    body.append('<rect width="%d" height="70" fill="url(#topdark)"/>' % WIDTH)

    svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
           '<defs>\n%s\n</defs>\n%s\n</svg>\n'
           % (WIDTH, HEIGHT, WIDTH, HEIGHT, "\n".join(defs), "\n".join(body)))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "nuts.svg"), "w", encoding="ascii") as out:
        out.write(svg)


if __name__ == "__main__":
    main()
