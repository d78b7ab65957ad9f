#!/usr/bin/env python3
"""Writes the six scrolling backdrops (1024 x 768, one per world theme) and the
backdrops sheet.json. Each is drawn side by side with itself, so every
silhouette is a sum of waves whose periods divide the width, and every shape
that crosses an edge is drawn again one width over. No outlines: the
backdrops sit behind the playfield. Only about the top 360 to 480 rows show on
a phone or tablet, so the skyline lies in that band.

    python3 data/art/backdrops/generate_backdrops.py
"""
import json
import math
import random
from pathlib import Path

HERE = Path(__file__).resolve().parent
BW, BH = 1024, 768


def f(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


def ridge(base, waves, fill, step=8, bottom=BH):
    """A silhouette y(x) = base + sum(a * sin(2 pi k x / BW + phase)), k whole."""
    pts = []
    for x in range(0, BW + step, step):
        y = base + sum(a * math.sin(2 * math.pi * k * x / BW + p) for k, a, p in waves)
        pts.append(f"{x},{f(y)}")
    return f'<path d="M0,{bottom} L' + " L".join(pts) + f' L{BW},{bottom} Z" fill="{fill}"/>'


def ridge_y(base, waves, x):
    return base + sum(a * math.sin(2 * math.pi * k * x / BW + p) for k, a, p in waves)


def wrapped(x, draw, margin=160):
    """Draw a shape at x, and again one width over when it nears an edge."""
    out = [draw(x)]
    if x < margin:
        out.append(draw(x + BW))
    if x > BW - margin:
        out.append(draw(x - BW))
    return "".join(out)


def sun(x, y, r):
    """A gold sun in a soft halo: saturated enough to stay warm under the
    backdrop's cool haze."""
    return (f'<circle cx="{x}" cy="{y}" r="{f(r * 1.45)}" fill="#FFFFFF" opacity="0.35"/>'
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFD23F"/>'
            f'<circle cx="{f(x - r * 0.3)}" cy="{f(y - r * 0.3)}" r="{f(r * 0.45)}" fill="#FFF1A0" opacity="0.8"/>')


def sky(top, bottom, stop=0.6):
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="{stop}" stop-color="{bottom}"/>'
            f'</linearGradient></defs><rect width="{BW}" height="{BH}" fill="url(#sky)"/>')


def cloud(x, y, s, fill="#FFFFFF", opacity=0.9):
    return (f'<g opacity="{opacity}" fill="{fill}">'
            f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(46 * s)}" ry="{f(18 * s)}"/>'
            f'<circle cx="{f(x - 18 * s)}" cy="{f(y - 10 * s)}" r="{f(18 * s)}"/>'
            f'<circle cx="{f(x + 12 * s)}" cy="{f(y - 16 * s)}" r="{f(22 * s)}"/></g>')


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BW}" height="{BH}" '
            f'viewBox="0 0 {BW} {BH}">\n{body}\n</svg>\n')


# ------------------------------------------------------------------ themes

def grass():
    rnd = random.Random(1)
    out = [sky("#7FD3FF", "#FFF4DC", 0.55)]
    out.append(sun(820, 110, 46))
    for x, y, s in ((120, 90, 1.2), (420, 60, 0.9), (700, 130, 1.0), (980, 80, 0.8)):
        out.append(wrapped(x, lambda xx, y=y, s=s: cloud(xx, y, s)))
    far = [(2, 26, 0.3), (5, 14, 1.7), (9, 6, 0.2)]
    mid = [(3, 24, 2.1), (7, 10, 0.9), (11, 5, 1.4)]
    near = [(4, 18, 0.7), (6, 10, 2.6), (13, 4, 0.4)]
    out.append(ridge(250, far, "#CFEBC8"))
    out.append(ridge(300, mid, "#A9DB98"))
    # round trees on the middle hills
    for k in range(10):
        x = k * 102 + rnd.uniform(-20, 20)
        y = ridge_y(300, mid, x % BW)
        r = rnd.uniform(14, 22)
        out.append(wrapped(x, lambda xx, y=y, r=r: (
            f'<rect x="{f(xx - 3)}" y="{f(y - r)}" width="6" height="{f(r + 6)}" fill="#8FBF7E"/>'
            f'<circle cx="{f(xx)}" cy="{f(y - r - 6)}" r="{f(r)}" fill="#8FCB7C"/>'), 40))
    out.append(ridge(350, near, "#8CCB74"))
    for k in range(14):   # flower dots on the near hill
        x = k * 73 + 20
        y = ridge_y(350, near, x) + 24 + (k % 3) * 14
        out.append(f'<circle cx="{x}" cy="{f(y)}" r="4" fill="#FFF1A0" opacity="0.9"/>')
    return svg("\n".join(out))


def desert():
    out = [sky("#6FC2F0", "#FFE3C0", 0.62)]
    out.append(sun(300, 150, 56))
    far = [(1, 10, 0.4), (4, 8, 2.0)]
    out.append(ridge(280, far, "#E9C3B4"))
    for x, s in ((150, 1.0), (240, 0.6), (640, 1.3), (900, 0.7)):   # pyramids on the horizon
        y = ridge_y(280, far, x) + 6
        out.append(wrapped(x, lambda xx, y=y, s=s: (
            f'<path d="M{f(xx - 90 * s)},{f(y)} L{f(xx)},{f(y - 90 * s)} L{f(xx + 90 * s)},{f(y)} Z" fill="#D9A896"/>'
            f'<path d="M{f(xx)},{f(y - 90 * s)} L{f(xx + 90 * s)},{f(y)} H{f(xx + 20 * s)} Z" fill="#C48E80"/>'), 200))
    mid = [(2, 22, 1.0), (5, 12, 0.2), (8, 5, 2.2)]
    near = [(3, 20, 2.5), (7, 9, 1.1)]
    out.append(ridge(320, mid, "#DDB79C"))
    for x, h in ((90, 60), (520, 44), (800, 54)):   # cacti
        y = ridge_y(320, mid, x) + 4
        out.append(wrapped(x, lambda xx, y=y, h=h: (
            f'<g fill="#A9A077"><rect x="{f(xx - 7)}" y="{f(y - h)}" width="14" height="{h + 6}" rx="7"/>'
            f'<rect x="{f(xx - 22)}" y="{f(y - h * 0.7)}" width="10" height="{f(h * 0.4)}" rx="5"/>'
            f'<rect x="{f(xx - 22)}" y="{f(y - h * 0.38)}" width="18" height="9" rx="4.5"/>'
            f'<rect x="{f(xx + 12)}" y="{f(y - h * 0.85)}" width="10" height="{f(h * 0.4)}" rx="5"/>'
            f'<rect x="{f(xx + 4)}" y="{f(y - h * 0.52)}" width="18" height="9" rx="4.5"/></g>'), 40))
    out.append(ridge(370, near, "#C9987A"))
    for k in range(8):   # ripples in the near sand
        x = k * 128 + 40
        y = ridge_y(370, near, x) + 40 + (k % 2) * 30
        out.append(f'<path d="M{x - 30},{f(y)} Q{x},{f(y - 8)} {x + 30},{f(y)}" fill="none" stroke="#B7876C" stroke-width="4" stroke-linecap="round"/>')
    return svg("\n".join(out))


def snow():
    rnd = random.Random(3)
    out = [sky("#DFF3FF", "#FFFFFF", 0.7)]
    peaks = [(3, 60, 0.5), (5, 36, 2.0), (11, 12, 0.9)]
    base = 230
    out.append(ridge(base, peaks, "#C3DCF0"))
    # snow caps: the same ridge, clipped to its top band
    cap_line = ridge(base - 26, [(24, 7, 0.0), (9, 5, 1.0)], "#000", step=4, bottom=0)
    out.append(f'<defs><clipPath id="caps">{cap_line}</clipPath></defs>'
               f'<g clip-path="url(#caps)">{ridge(base, peaks, "#FFFFFF")}</g>')
    mid = [(4, 20, 1.3), (9, 8, 0.2)]
    out.append(ridge(310, mid, "#A8C9E4"))
    for k in range(16):   # pines on the middle slope
        x = k * 64 + rnd.uniform(-16, 16)
        y = ridge_y(310, mid, x % BW) + 8
        h = rnd.uniform(44, 70)
        out.append(wrapped(x, lambda xx, y=y, h=h: (
            f'<path d="M{f(xx)},{f(y - h)} L{f(xx + h * 0.32)},{f(y)} H{f(xx - h * 0.32)} Z" fill="#8CB4D6"/>'
            f'<path d="M{f(xx)},{f(y - h)} L{f(xx + h * 0.12)},{f(y - h * 0.62)} H{f(xx - h * 0.12)} Z" fill="#FFFFFF"/>'), 40))
    out.append(ridge(360, [(3, 14, 2.4), (8, 6, 0.6)], "#D4E8F6"))
    for k in range(70):   # falling snow
        x, y = rnd.uniform(0, BW), rnd.uniform(0, 460)
        r = rnd.uniform(2, 4.5)
        out.append(wrapped(x, lambda xx, y=y, r=r: f'<circle cx="{f(xx)}" cy="{f(y)}" r="{f(r)}" fill="#FFFFFF" opacity="0.9"/>', 6))
    return svg("\n".join(out))


def prehistoric():
    out = [sky("#FFC48A", "#FF8E6B", 0.65)]
    # the volcano, its glow and its smoke
    vx, vy = 620, 300
    out.append(f'<path d="M{vx - 260},{vy} L{vx - 50},{vy - 170} H{vx + 50} L{vx + 260},{vy} Z" fill="#D98A6E"/>')
    out.append(f'<path d="M{vx - 50},{vy - 170} H{vx + 50} L{vx + 30},{vy - 150} L{vx + 8},{vy - 120} L{vx - 14},{vy - 150} Z" fill="#FF9A5C"/>')
    for k, (dx, dy, r) in enumerate(((0, -200, 36), (30, -250, 44), (-10, -305, 52), (40, -360, 46), (90, -400, 36))):
        out.append(f'<circle cx="{vx + dx}" cy="{vy + dy}" r="{r}" fill="#F4D2BE" opacity="{0.85 - k * 0.12:.2f}"/>')
    far = [(2, 16, 0.8), (6, 8, 2.2)]
    out.append(ridge(300, far, "#E3A37C"))
    mid = [(3, 22, 0.1), (7, 10, 1.9), (12, 4, 0.4)]
    out.append(ridge(330, mid, "#B8A670"))
    for k in range(7):   # palms and giant ferns
        x = k * 146 + 30
        y = ridge_y(330, mid, x) + 6
        out.append(wrapped(x, lambda xx, y=y: (
            f'<path d="M{f(xx)},{f(y)} Q{f(xx + 10)},{f(y - 50)} {f(xx + 4)},{f(y - 96)}" fill="none" stroke="#9C8A5C" stroke-width="9" stroke-linecap="round"/>'
            + "".join(f'<path d="M{f(xx + 4)},{f(y - 96)} Q{f(xx + 4 + 40 * math.cos(a))},{f(y - 96 + 40 * math.sin(a) - 18)} '
                      f'{f(xx + 4 + 62 * math.cos(a))},{f(y - 96 + 62 * math.sin(a))}" fill="none" stroke="#8FA564" stroke-width="12" stroke-linecap="round"/>'
                      for a in (math.pi * 1.05, math.pi * 1.35, math.pi * 1.7, math.pi * 1.95, math.pi * 0.15))), 90))
    out.append(ridge(380, [(4, 16, 1.6), (9, 7, 0.3)], "#9DAE6B"))
    return svg("\n".join(out))


def mine():
    rnd = random.Random(5)
    out = [sky("#2E2438", "#4A3A55", 0.7)]
    # the far wall: rock bands
    out.append(ridge(120, [(5, 20, 0.4), (11, 9, 1.2)], "#3A2F47", bottom=BH))
    # stalactites from the ceiling
    out.append(ridge(60, [(6, 16, 2.0), (13, 8, 0.4)], "#251C2E", bottom=0))
    for k in range(12):
        x = k * 85 + rnd.uniform(-10, 10)
        y = ridge_y(60, [(6, 16, 2.0), (13, 8, 0.4)], x % BW) - 4
        h = rnd.uniform(40, 90)
        out.append(wrapped(x, lambda xx, y=y, h=h: f'<path d="M{f(xx - 16)},{f(y)} L{f(xx)},{f(y + h)} L{f(xx + 16)},{f(y)} Z" fill="#251C2E"/>', 20))
    # timber supports every 256 units, with a lantern glow on each
    for k in range(4):
        x = k * 256 + 128
        out.append(f'<rect x="{x - 70}" y="150" width="16" height="620" fill="#4C3A3A"/>'
                   f'<rect x="{x + 54}" y="150" width="16" height="620" fill="#4C3A3A"/>'
                   f'<rect x="{x - 84}" y="140" width="168" height="20" fill="#58443F"/>'
                   f'<circle cx="{x}" cy="196" r="46" fill="#FFD23F" opacity="0.12"/>'
                   f'<circle cx="{x}" cy="196" r="24" fill="#FFD23F" opacity="0.2"/>'
                   f'<circle cx="{x}" cy="196" r="8" fill="#FFE79A" opacity="0.85"/>'
                   f'<path d="M{x},160 V188" stroke="#58443F" stroke-width="3"/>')
    # a rail track on the lower floor
    mid = [(4, 10, 0.2), (8, 5, 1.4)]
    out.append(ridge(330, mid, "#43364F"))
    out.append(f'<rect x="0" y="372" width="{BW}" height="6" fill="#5A4A66"/>')
    for x in range(0, BW, 32):
        out.append(f'<rect x="{x + 4}" y="378" width="20" height="8" fill="#4C3A3A"/>')
    for k in range(30):   # gem glints in the walls
        x, y = rnd.uniform(0, BW), rnd.uniform(120, 460)
        col = rnd.choice(("#9B5DE5", "#2EC4B6", "#FF7EB6"))
        out.append(wrapped(x, lambda xx, y=y, col=col: f'<path d="M{f(xx)},{f(y - 6)} L{f(xx + 4)},{f(y)} L{f(xx)},{f(y + 6)} L{f(xx - 4)},{f(y)} Z" fill="{col}" opacity="0.7"/>', 6))
    out.append(ridge(420, [(3, 12, 2.2), (7, 6, 0.5)], "#3A2E48"))
    return svg("\n".join(out))


def alien():
    rnd = random.Random(6)
    out = [sky("#1C1A3A", "#3A2E6B", 0.75)]
    for _ in range(120):
        x, y = rnd.uniform(0, BW), rnd.uniform(0, 380)
        r = rnd.choice((1.2, 1.6, 2.2, 3))
        out.append(wrapped(x, lambda xx, y=y, r=r: f'<circle cx="{f(xx)}" cy="{f(y)}" r="{r}" fill="#FFFFFF" opacity="0.8"/>', 4))
    out.append('<circle cx="780" cy="120" r="60" fill="#6B5FB0"/>'
               '<circle cx="760" cy="104" r="60" fill="#8A7FD0" opacity="0.6"/>'
               '<ellipse cx="780" cy="124" rx="104" ry="18" fill="none" stroke="#B4A8F0" stroke-width="6" opacity="0.7"/>')
    out.append('<circle cx="180" cy="80" r="18" fill="#B4F03C" opacity="0.5"/>')
    # the base's skyline: domes, towers and antennas, windows lit lime
    far = [(3, 10, 1.0), (7, 5, 0.3)]
    out.append(ridge(300, far, "#2A2656"))
    for k, (x, kind) in enumerate(((60, "dome"), (200, "tower"), (330, "dome"), (470, "tower"),
                                   (600, "mast"), (720, "dome"), (860, "tower"), (960, "mast"))):
        y = ridge_y(300, far, x) + 10
        def draw(xx, y=y, kind=kind, k=k):
            if kind == "dome":
                return (f'<path d="M{xx - 70},{f(y)} A70,60 0 0 1 {xx + 70},{f(y)} Z" fill="#332F66"/>'
                        + "".join(f'<rect x="{xx - 40 + 22 * j}" y="{f(y - 28)}" width="10" height="8" rx="2" fill="#B4F03C" opacity="0.75"/>' for j in range(4)))
            if kind == "tower":
                return (f'<rect x="{xx - 22}" y="{f(y - 150)}" width="44" height="160" fill="#332F66"/>'
                        f'<rect x="{xx - 34}" y="{f(y - 164)}" width="68" height="18" rx="6" fill="#3B3774"/>'
                        + "".join(f'<rect x="{xx - 10}" y="{f(y - 130 + 26 * j)}" width="20" height="8" rx="2" fill="#B4F03C" opacity="0.7"/>' for j in range(4)))
            return (f'<path d="M{xx - 26},{f(y)} L{xx - 4},{f(y - 170)} H{xx + 4} L{xx + 26},{f(y)} Z" fill="#332F66"/>'
                    f'<circle cx="{xx}" cy="{f(y - 176)}" r="7" fill="#E8443A"/>'
                    f'<circle cx="{xx}" cy="{f(y - 176)}" r="16" fill="#E8443A" opacity="0.3"/>')
        out.append(wrapped(x, draw, 90))
    # a glowing pipe run in front
    out.append(ridge(370, [(2, 6, 0.5)], "#2E2A5C"))
    out.append(f'<rect x="0" y="350" width="{BW}" height="14" fill="#443F82"/>'
               f'<rect x="0" y="355" width="{BW}" height="4" fill="#B4F03C" opacity="0.6"/>')
    for x in range(0, BW, 128):
        out.append(f'<rect x="{x + 50}" y="344" width="28" height="26" rx="4" fill="#514C96"/>')
    return svg("\n".join(out))


THEMES = {"grass": grass, "desert": desert, "snow": snow, "prehistoric": prehistoric,
          "mine": mine, "alien": alien}


def main():
    sprites = {}
    for name, draw in THEMES.items():
        fn = f"backdrop_{name}.svg"
        (HERE / fn).write_text(draw())
        sprites[f"backdrop_{name}"] = {"size": [BW, BH], "origin": [0, 0], "frames": [fn]}
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
