#!/usr/bin/env python3
"""Writes the pickup and decoration SVGs (coins, candy, extra life, throwing
badge, star, tomb, torch, sparks and bursts, the goal, the spring) and the
pickups sheet.json. The SVGs are the sources the build compiles; this script
keeps the frames of each animation consistent.

    python3 data/art/pickups/generate_pickups.py
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
W = 3

GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=W):
    return f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'


def svg(body, w=64, h=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def star_path(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 180 / points)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def sparkle_path(cx, cy, r):
    k = r * 0.28
    return (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
            f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
            f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z")


# ------------------------------------------------------------------ coin

COIN_FRAMES = 8


def coin_shape(cx, cy, i, r=22):
    """One frame of the coin's spin: a half turn in COIN_FRAMES steps (the
    coin looks the same from both sides)."""
    a = math.pi * i / COIN_FRAMES
    c = math.cos(a)
    rx = max(abs(c) * r, 3.5)
    edge = 5 * math.sin(a)          # the rim shows as the coin turns
    out = []
    if abs(edge) > 0.5:
        out.append(f'<ellipse cx="{f(cx + edge)}" cy="{f(cy)}" rx="{f(rx)}" ry="{r}" fill="{GOLD_D}" {st()}/>'
                   f'<rect x="{f(min(cx, cx + edge))}" y="{f(cy - r)}" width="{f(abs(edge))}" height="{2 * r}" fill="{GOLD_D}"/>'
                   f'<path d="M{f(cx)},{f(cy - r)} H{f(cx + edge)} M{f(cx)},{f(cy + r)} H{f(cx + edge)}" {st()}/>')
    out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{r}" fill="{GOLD}" {st()}/>')
    if rx > 8:
        s = rx / r
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx * 0.7)}" ry="{f(r * 0.7)}" fill="none" '
                   f'stroke="{GOLD_D}" stroke-width="3"/>')
        out.append(f'<g transform="translate({f(cx)} {f(cy)}) scale({f(s)} 1)">'
                   f'<path d="{sparkle_path(0, 0, 10)}" fill="{GOLD_L}" {st(1.5)}/></g>')
        out.append(f'<path d="M{f(cx - rx * 0.62)},{f(cy - r * 0.35)} A{f(rx * 0.75)},{f(r * 0.75)} 0 0 1 '
                   f'{f(cx - rx * 0.2)},{f(cy - r * 0.72)}" fill="none" stroke="#FFFFFF" stroke-width="3" '
                   f'stroke-linecap="round"/>')
    return "\n".join(out)


def coin(i):
    return svg(coin_shape(32, 32, i))


# CoinPop: the frame reaches 128 above the block's top; the block's top-left
# corner is the origin. The coin leaps, spins, and vanishes in a twinkle.
POP_H = 192
POP_TOP = 128
POP_Y = (108, 78, 56, 42, 34, 32, 36, 44, 50, 52)


def coin_pop(i):
    y = POP_Y[i]
    if i < 8:
        body = coin_shape(32, y, (i * 2) % COIN_FRAMES)
    else:
        k = i - 7
        body = (f'<g opacity="{1 - 0.35 * (k - 1)}"><path d="{sparkle_path(32, y, 14 + 8 * k)}" fill="{GOLD_L}" {st()}/>'
                f'<path d="{sparkle_path(32, y, 6 + 3 * k)}" fill="#FFFFFF"/>'
                + "".join(f'<circle cx="{f(32 + math.cos(math.radians(a)) * (16 + 10 * k))}" '
                          f'cy="{f(y + math.sin(math.radians(a)) * (16 + 10 * k))}" r="3" fill="{GOLD}" {st(1.5)}/>'
                          for a in (45, 135, 225, 315)) + "</g>")
    return svg(body, 64, POP_H)


# ------------------------------------------------------------------ candy

def candy(cx, cy, i, n):
    """The wrapped candy that makes the player big; its wrapper flutters and
    the swirl turns as it rolls along."""
    flap = 3 * math.sin(2 * math.pi * i / n)
    turn = 360 * i / n
    r = 15
    out = []
    for side in (-1, 1):
        x0 = cx + side * (r - 2)
        x1 = cx + side * (r + 14)
        out.append(f'<path d="M{f(x0)},{f(cy)} L{f(x1)},{f(cy - 12 - flap)} Q{f(x1 - side * 4)},{f(cy)} '
                   f'{f(x1)},{f(cy + 12 + flap)} Z" fill="#FFF1A0" {st()}/>')
        out.append(f'<path d="M{f(x0 + side * 6)},{f(cy - 3)} L{f(x1 - side * 3)},{f(cy - 8 - flap)}" '
                   f'stroke="{GOLD_D}" stroke-width="2" stroke-linecap="round"/>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="#FF7EB6" {st()}/>')
    out.append(f'<defs><clipPath id="ball"><circle cx="{f(cx)}" cy="{f(cy)}" r="{r - 1.5}"/></clipPath></defs>'
               f'<g clip-path="url(#ball)"><g transform="rotate({f(turn)} {f(cx)} {f(cy)})">'
               + "".join(f'<path d="M{f(cx)},{f(cy)} Q{f(cx + 10 * math.cos(math.radians(a + 50)))},'
                         f'{f(cy + 10 * math.sin(math.radians(a + 50)))} {f(cx + 20 * math.cos(math.radians(a)))},'
                         f'{f(cy + 20 * math.sin(math.radians(a)))}" fill="none" stroke="#FFFFFF" stroke-width="5"/>'
                         for a in (0, 120, 240)) + "</g>"
               f'<path d="M{f(cx - r)},{f(cy + 4)} A{r},{r} 0 0 0 {f(cx + r)},{f(cy + 4)} V{f(cy + r)} H{f(cx - r)} Z" '
               f'fill="#D94F8C" opacity="0.45"/></g>')
    out.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{r}" fill="none" {st()}/>')
    out.append(f'<path d="M{f(cx - 9)},{f(cy - 6)} A10,10 0 0 1 {f(cx - 3)},{f(cy - 11)}" fill="none" '
               f'stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    return "\n".join(out)


CANDY_FRAMES = 6


def powerup(i):
    return svg(candy(32, 46, i, CANDY_FRAMES))


def candy_explosion(i, n=8):
    # 128 x 128 around the candy's centre (64, 78); the candy's own top-left
    # corner is the origin, so the burst stays where the candy was
    cx, cy = 64, 78
    t = (i + 1) / n
    fade = 1 if t < 0.6 else 1 - (t - 0.6) / 0.45
    ring = 14 + 44 * t
    out = [f'<g opacity="{f(fade)}">']
    if i < 3:
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{f(22 - 6 * i)}" fill="#FFFFFF" {st()}/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{f(ring)}" fill="none" stroke="#FF7EB6" stroke-width="{f(8 * (1 - t) + 2)}"/>')
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        d = 10 + 46 * t
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        col = ("#FF7EB6", "#FFD23F", "#7FD3FF", "#6CC644")[k % 4]
        if k % 2:
            out.append(f'<path d="{star_path(x, y, 7 * (1 - t * 0.5), 3.2 * (1 - t * 0.5), rot=k * 20)}" fill="{col}" {st(2)}/>')
        else:
            out.append(f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(5 * (1 - t * 0.4))}" fill="{col}" {st(2)}/>')
    out.append("</g>")
    return svg("\n".join(out), 128, 128)


# ------------------------------------------------------------------ others

def extra_life():
    heart = "M32,60 C20,50 6,40 6,24 C6,14 13,8 21,8 C26,8 30,11 32,15 C34,11 38,8 43,8 C51,8 58,14 58,24 C58,40 44,50 32,60 Z"
    return svg(f'<path d="{heart}" fill="#E8443A" {st()}/>'
               '<path d="M32,60 C44,50 58,40 58,24 C58,20 57,17 55,14 C56,30 44,44 30,54 Z" fill="#B02A33"/>'
               f'<path d="{heart}" fill="none" {st()}/>'
               '<path d="M13,22 C13,17 16,14 20,14" fill="none" stroke="#FF8269" stroke-width="4" stroke-linecap="round"/>'
               f'<circle cx="40" cy="36" r="11" fill="#6CC644" {st()}/>'
               '<path d="M40,30 V42 M34,36 H46" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')


def powerup_shoot(i, n=4):
    glow = 0.25 + 0.2 * math.sin(2 * math.pi * i / n)
    flame = ("M32,14 C40,22 44,28 44,36 C44,44 38,49 32,49 C26,49 20,44 20,36 C20,30 24,26 26,22 "
             "C27,27 29,29 31,29 C30,24 30,19 32,14 Z")
    return svg(f'<circle cx="32" cy="32" r="30" fill="#FF9A2E" opacity="{f(glow)}"/>'
               f'<circle cx="32" cy="32" r="24" fill="#3D7BFF" {st()}/>'
               f'<circle cx="32" cy="32" r="18" fill="#FFD23F" {st(1.5)}/>'
               f'<path d="{flame}" fill="#FF5A1F" {st(2)}/>'
               '<path d="M32,30 C36,34 37,38 35,42 C33,45 28,44 28,40 C28,37 30,35 32,30 Z" fill="#FFB347"/>'
               '<path d="M17,22 A17,17 0 0 1 24,15" fill="none" stroke="#8CB8FF" stroke-width="3" stroke-linecap="round"/>')


def star(i, n=4):
    # the invincibility star; two little twinkles circle it
    out = [f'<path d="{star_path(32, 34, 28, 13)}" fill="{GOLD}" {st()}/>',
           f'<path d="{star_path(32, 34, 20, 9)}" fill="none" stroke="{GOLD_L}" stroke-width="3"/>',
           f'<ellipse cx="27" cy="32" rx="2.8" ry="4.2" fill="{OUT}"/><ellipse cx="37" cy="32" rx="2.8" ry="4.2" fill="{OUT}"/>',
           '<circle cx="28" cy="30.5" r="1.2" fill="#FFFFFF"/><circle cx="38" cy="30.5" r="1.2" fill="#FFFFFF"/>',
           f'<path d="M28,40 Q32,43 36,40" fill="none" {st(1.5)}/>']
    for k in range(2):
        a = math.radians(360 * i / n + 180 * k - 45)
        x, y = 32 + 27 * math.cos(a), 32 + 27 * math.sin(a)
        out.append(f'<path d="{sparkle_path(x, y, 5 + (i % 2))}" fill="#FFFFFF" {st(1.5)}/>')
    return svg("\n".join(out))


def tomb():
    return svg('<path d="M12,63 V24 C12,12 22,5 32,5 C42,5 52,12 52,24 V63 Z" fill="#A59DB3"/>'
               '<path d="M44,10 C50,15 52,20 52,24 V63 H44 Z" fill="#756C86"/>'
               f'<path d="M12,63 V24 C12,12 22,5 32,5 C42,5 52,12 52,24 V63 Z" fill="none" {st()}/>'
               f'<path d="M22,26 H42 M22,34 H42 M22,42 H36" {st()}/>'
               '<path d="M17,22 C17,16 21,12 26,11" fill="none" stroke="#CFC9DA" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="M4,63 C8,56 14,54 20,57 C26,52 38,52 44,57 C50,54 58,57 60,63 Z" fill="#6CC644" {st()}/>')


TORCH_FRAMES = 6


def torch(i):
    # 64 x 128: a wooden post with an iron bowl, the flame flickering on top
    ph = 2 * math.pi * i / TORCH_FRAMES
    sway = 3 * math.sin(ph)
    tall = 4 * math.sin(ph * 2)
    top = 10 - tall
    outer = (f"M32,{f(top)} C{f(40 + sway)},{f(top + 12)} 48,{f(34)} 46,44 C44,52 38,56 32,56 "
             f"C26,56 20,52 18,44 C16,34 {f(26 + sway)},{f(28)} {f(28 + sway)},{f(20)} "
             f"C{f(30 + sway)},{f(27)} 31,29 32,30 C31,22 {f(32 + sway * 0.5)},{f(top + 8)} 32,{f(top)} Z")
    inner = (f"M32,{f(28 - tall * 0.5)} C{f(37 + sway)},{f(36)} 40,42 38,48 C36,53 28,53 26,48 "
             f"C24,42 {f(28 + sway)},{f(38)} 32,{f(28 - tall * 0.5)} Z")
    return svg(f'<circle cx="32" cy="42" r="{f(26 + tall)}" fill="#FFB347" opacity="0.25"/>'
               f'<rect x="27" y="60" width="10" height="66" rx="3" fill="#A0673A" {st()}/>'
               '<path d="M34,64 V122" stroke="#6E4424" stroke-width="3" stroke-linecap="round"/>'
               f'<path d="{outer}" fill="#FF5A1F" {st()}/>'
               f'<path d="{inner}" fill="{GOLD}"/>'
               f'<path d="M16,50 H48 L44,64 H20 Z" fill="#615F70" {st()}/>'
               '<path d="M20,55 H44" stroke="#8C8A99" stroke-width="3" stroke-linecap="round"/>', 64, 128)


def hit_spark(i, n=5):
    t = (i + 1) / n
    r = 10 + 20 * t
    out = [f'<g opacity="{f(1 if i < 3 else 1 - (i - 2) * 0.35)}">',
           f'<path d="{star_path(32, 32, r, r * 0.38, points=4, rot=-90 + 20 * i)}" fill="#FFFFFF" {st()}/>',
           f'<path d="{star_path(32, 32, r * 0.55, r * 0.22, points=4, rot=-45 + 20 * i)}" fill="{GOLD}"/>']
    for k in range(4):
        a = math.radians(k * 90 + 45)
        d = 8 + 22 * t
        out.append(f'<circle cx="{f(32 + d * math.cos(a))}" cy="{f(32 + d * math.sin(a))}" r="{f(3.5 * (1.2 - t))}" '
                   f'fill="{GOLD}" {st(1.5)}/>')
    out.append("</g>")
    return svg("\n".join(out))


# ------------------------------------------------------------------ goal

GOAL_W, GOAL_H = 128, 256
FLAG_Y = (186, 150, 112, 76, 44, 26)   # the flag climbs the pole frame by frame


def goal(i):
    """The finish pole: the pennant climbs, unfurls and the crown gem lights
    up; frame 5 is the reached goal at rest."""
    y = FLAG_Y[i]
    lit = i / 5
    out = []
    if i == 5:
        out.append(f'<circle cx="52" cy="22" r="26" fill="{GOLD}" opacity="0.35"/>')
    out.append(f'<rect x="46" y="26" width="12" height="208" rx="4" fill="#CFC9DA" {st()}/>')
    out.append('<path d="M50,34 V226" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    # the pennant: grey and furled low, red with a gold star at the top
    length = 36 + 30 * lit
    col = "#E8443A" if i >= 3 else ("#FF8269" if i == 2 else "#D9D4E6")
    wave = 6 * math.sin(i * 1.3)
    flag = (f"M58,{f(y)} C{f(58 + length * 0.4)},{f(y - 6 + wave)} {f(58 + length * 0.7)},{f(y + 6 + wave)} "
            f"{f(58 + length)},{f(y + 2)} L{f(58 + length * 0.8)},{f(y + 20)} L{f(58 + length)},{f(y + 38)} "
            f"C{f(58 + length * 0.7)},{f(y + 42 + wave)} {f(58 + length * 0.4)},{f(y + 30 + wave)} 58,{f(y + 36)} Z")
    out.append(f'<path d="{flag}" fill="{col}" {st()}/>')
    if i >= 3:
        out.append(f'<path d="{star_path(58 + length * 0.42, y + 18, 10, 4.5)}" fill="{GOLD}" {st(1.5)}/>')
    # crown gem on top of the pole
    gem = "#FFD23F" if i == 5 else ("#FFF1A0" if i >= 3 else "#A59DB3")
    out.append(f'<circle cx="52" cy="20" r="11" fill="{gem}" {st()}/>')
    out.append('<path d="M46,16 A7,7 0 0 1 51,12" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    if i == 5:
        for x, yy, r in ((22, 30, 7), (84, 14, 6), (96, 60, 5)):
            out.append(f'<path d="{sparkle_path(x, yy, r)}" fill="#FFFFFF" {st(1.5)}/>')
    # stone plinth
    out.append(f'<path d="M24,254.5 V238 C24,234 28,230 32,230 H72 C76,230 80,234 80,238 V254.5 Z" fill="#8C8A99" {st()}/>')
    out.append('<path d="M30,238 H50" stroke="#B5B3C2" stroke-width="3" stroke-linecap="round"/>')
    out.append(f'<path d="M40,244 L52,236 L64,244 L52,252 Z" fill="{gem}" {st(1.5)}/>')
    return svg("\n".join(out), GOAL_W, GOAL_H)


# ------------------------------------------------------------------ spring

SPRING_PAD = (44, 60, 68, 14, 30, 40)   # pad height in the 128 x 128 frame


def spring(i):
    """Drawn at half scale in the level: rest, squeeze, launch, settle."""
    pad = SPRING_PAD[i]
    base = 104
    coils = 4
    span = base - (pad + 14)
    out = []
    pts = []
    for k in range(coils * 2 + 1):
        yy = pad + 14 + span * k / (coils * 2)
        xx = 40 if k % 2 == 0 else 88
        pts.append(f"{f(xx)},{f(yy)}")
    coil = "M64," + f(pad + 14) + " L" + " L".join(pts[1:-1]) + f" L64,{base}"
    out.append(f'<path d="{coil}" fill="none" stroke="{OUT}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<path d="{coil}" fill="none" stroke="#CFC9DA" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>')
    out.append(f'<rect x="14" y="{base}" width="100" height="20" rx="6" fill="#615F70" stroke="{OUT}" stroke-width="6"/>')
    out.append(f'<rect x="10" y="{pad}" width="108" height="22" rx="10" fill="#E8443A" stroke="{OUT}" stroke-width="6" stroke-linejoin="round"/>')
    out.append(f'<path d="M22,{pad + 7} H70" stroke="#FF8269" stroke-width="5" stroke-linecap="round"/>')
    if i == 3:
        out.append(f'<path d="M20,8 V0 M64,6 V-2 M108,8 V0" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    return svg("\n".join(out), 128, 128)


# ------------------------------------------------------------------ platforms, saws

def moving_platform():
    """Drawn at 0.3 scale (192 x 48 units), so its lines are drawn 10 wide to
    show 3 units on screen."""
    w, h, lw = 640, 160, 10
    body = f'x="{lw / 2}" y="{lw / 2}" width="{w - lw}" height="110" rx="40"'
    stripes = "".join(f'<path d="M{x},110 L{x + 60},0" stroke="{OUT}" stroke-width="26"/>' for x in range(-40, w + 40, 90))
    return svg(f'<defs><clipPath id="band"><rect x="60" y="72" width="{w - 120}" height="34"/></clipPath>'
               f'<clipPath id="body"><rect {body}/></clipPath></defs>'
               f'<rect {body} fill="#8596B8"/>'
               f'<rect x="{lw / 2}" y="70" width="{w - lw}" height="40" fill="#5A6B8C" clip-path="url(#body)"/>'
               f'<g clip-path="url(#band)"><rect x="0" y="0" width="{w}" height="{h}" fill="{GOLD}"/>{stripes}</g>'
               f'<path d="M60,72 H{w - 60} M60,106 H{w - 60}" stroke="{OUT}" stroke-width="5"/>'
               f'<path d="M60,28 H{w - 200}" stroke="#C3CCE0" stroke-width="14" stroke-linecap="round"/>'
               + "".join(f'<circle cx="{x}" cy="46" r="9" fill="#C3CCE0" stroke="{OUT}" stroke-width="5"/>'
                         for x in (44, w - 44))
               + f'<rect {body} fill="none" stroke="{OUT}" stroke-width="{lw}" stroke-linejoin="round"/>'
               f'<path d="M{w / 2 - 60},{120} L{w / 2 - 30},{150} H{w / 2 + 30} L{w / 2 + 60},{120}" fill="#B4F03C" '
               f'stroke="{OUT}" stroke-width="{lw}" stroke-linejoin="round"/>', w, h)


def saw():
    teeth = []
    n = 16
    for k in range(n):
        a0 = 2 * math.pi * k / n
        a1 = a0 + 2 * math.pi / n * 0.7
        teeth.append(f"{f(64 + 46 * math.cos(a0))},{f(64 + 46 * math.sin(a0))} "
                     f"{f(64 + 61 * math.cos(a1))},{f(64 + 61 * math.sin(a1))}")
    blade = "M" + " L".join(teeth) + " Z"
    return svg(f'<path d="{blade}" fill="#CFC9DA" {st()}/>'
               f'<circle cx="64" cy="64" r="40" fill="#A59DB3" {st(1.5)}/>'
               '<path d="M34,50 A32,32 0 0 1 56,30" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
               '<path d="M94,78 A32,32 0 0 1 76,97" fill="none" stroke="#756C86" stroke-width="5" stroke-linecap="round"/>'
               f'<circle cx="64" cy="64" r="14" fill="#E8443A" {st()}/>'
               f'<circle cx="64" cy="64" r="4" fill="{OUT}"/>', 128, 128)


def main():
    sprites = {}

    def write(name, texts, size=(64, 64), origin=(0, 0), box=None):
        frames = []
        for k, text in enumerate(texts):
            fn = f"{name}_{k}.svg" if len(texts) > 1 else f"{name}.svg"
            (HERE / fn).write_text(text)
            frames.append(fn)
        entry = {"size": list(size), "origin": list(origin)}
        if box:
            entry["box"] = list(box)
        entry["frames"] = frames
        sprites[name] = entry

    write("coin", [coin(i) for i in range(COIN_FRAMES)], box=(10, 10, 54, 54))
    write("coin_pop", [coin_pop(i) for i in range(len(POP_Y))], size=(64, POP_H), origin=(0, POP_TOP),
          box=(10, 0, 54, POP_TOP))
    write("powerup", [powerup(i) for i in range(CANDY_FRAMES)], box=(4, 28, 60, 64))
    write("candy_explosion", [candy_explosion(i) for i in range(8)], size=(128, 128), origin=(32, 32))
    write("extra_life", [extra_life()], box=(6, 8, 58, 64))
    write("powerup_shoot", [powerup_shoot(i) for i in range(4)], origin=(32, 32), box=(6, 6, 58, 58))
    write("star", [star(i) for i in range(4)], box=(6, 6, 58, 62))
    write("tomb", [tomb()])
    write("torch", [torch(i) for i in range(TORCH_FRAMES)], size=(64, 128))
    write("hit_spark", [hit_spark(i) for i in range(5)], origin=(32, 32))
    write("goal", [goal(i) for i in range(6)], size=(GOAL_W, GOAL_H), box=(24, 0, 96, GOAL_H))
    write("spring", [spring(i) for i in range(len(SPRING_PAD))], size=(128, 128), box=(10, 44, 118, 124))
    write("moving_platform", [moving_platform()], size=(640, 160), box=(0, 0, 640, 120))
    write("saw", [saw()], size=(128, 128), origin=(64, 64), box=(14, 14, 114, 114))
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
