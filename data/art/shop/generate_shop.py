#!/usr/bin/env python3
"""Writes the SVGs of the shop and its sheet.json. The SVGs are the sources
the build compiles; this script keeps the shop's buttons and panels alike.

    python3 data/art/shop/generate_shop.py

The shop is laid out in a 1280 x 720 view, twice the size of the other
rooms, so its art is drawn with outlines twice as heavy (6 units) to show
the 3 screen units every outline of the game has.
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
W = 6  # outer outline
CREAM, CREAM_D, CREAM_L = "#FFF4DC", "#EED9B4", "#FFFFFF"
SAND, SAND_D, SAND_L = "#F2C879", "#D49F4E", "#FFE3A8"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
RED, RED_D, RED_L = "#E8443A", "#B02A33", "#FF8269"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
BLUE, BLUE_D, BLUE_L = "#3D7BFF", "#2A52C4", "#8CB8FF"
PURPLE, PURPLE_D, PURPLE_L = "#9B5DE5", "#6B3BAE", "#C9A2F5"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
BROWN, BROWN_D, BROWN_L = "#A0673A", "#6E4424", "#C98F5C"
DBROWN, DBROWN_D, DBROWN_L = "#6B4226", "#4A2C18", "#8C5A36"
GREY, GREY_D, GREY_L = "#A59DB3", "#756C86", "#CFC9DA"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=W):
    return (f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join(body) + "\n</svg>\n")


def rrect(x, y, w, h, r):
    """A rounded rectangle as a path (so several can share one even-odd fill)."""
    return (f"M{f(x + r)},{f(y)} H{f(x + w - r)} Q{f(x + w)},{f(y)} {f(x + w)},{f(y + r)} "
            f"V{f(y + h - r)} Q{f(x + w)},{f(y + h)} {f(x + w - r)},{f(y + h)} H{f(x + r)} "
            f"Q{f(x)},{f(y + h)} {f(x)},{f(y + h - r)} V{f(y + r)} Q{f(x)},{f(y)} {f(x + r)},{f(y)} Z")


def star_path(cx, cy, r_out, r_in, rot=-90):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 36)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def button_body(w, h, base, shadow, light, r=None):
    """A chunky button: the shadow band at the lower right, a highlight at the upper left."""
    r = r if r is not None else h * 0.32
    return [
        f'<path d="{rrect(4, 4, w - 8, h - 8, r)}" fill="{shadow}"/>',
        f'<path d="{rrect(4, 4, w - 14, h - 16, r)}" fill="{base}"/>',
        f'<path d="M{f(4 + r)},{f(14)} H{f(w * 0.55)}" stroke="{light}" stroke-width="8" '
        'stroke-linecap="round" opacity="0.9"/>',
        f'<path d="{rrect(4, 4, w - 8, h - 8, r)}" fill="none" {st()}/>',
    ]


# ------------------------------------------------------------------ sprites

sprites = {}
files = {}


def add(name, size, origin, frames, box=None):
    names = []
    for i, body in enumerate(frames):
        fn = f"{name}_{i}.svg" if len(frames) > 1 else f"{name}.svg"
        files[fn] = svg(body, *size)
        names.append(fn)
    entry = {"size": list(size), "origin": list(origin), "frames": names}
    if box:
        entry["box"] = list(box)
    sprites[name] = entry


# The list's frame: the right column of the shop with the window (130..540)
# that the rows show through. Drawn in front of the rows.
def panel():
    w, h = 640, 720
    # the frame reaches the view's top, so no row peeks out above it
    outer = rrect(10, 0, w - 20, h - 8, 40)
    hole = rrect(28, 130, w - 56, 410, 26)
    b = [
        f'<path d="{outer} {hole}" fill="{BROWN_D}" fill-rule="evenodd"/>',
        f'<path d="{rrect(10, 0, w - 28, h - 18, 38)} {hole}" fill="{BROWN}" fill-rule="evenodd"/>',
        # planks of the frame
        f'<path d="M60,34 H420" stroke="{BROWN_L}" stroke-width="8" stroke-linecap="round"/>',
        f'<path d="M50,572 H590 M50,690 H590" stroke="{DBROWN}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="{outer} {hole}" fill="none" fill-rule="evenodd" {st()}/>',
        f'<path d="{hole}" fill="none" {st(8)}/>',
    ]
    for x, y in [(40, 22), (w - 40, 22), (40, h - 30), (w - 40, h - 30)]:
        b.append(f'<circle cx="{x}" cy="{y}" r="7" fill="{GREY_L}" {st(3)}/>')
    add("shop_panel", (w, h), (0, 0), [b])


def board():
    w, h = 590, 416
    b = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="{CREAM}"/>']
    for y in range(18, h, 34):
        b.append(f'<path d="M0,{y} H{w}" stroke="{CREAM_D}" stroke-width="3"/>')
    add("shop_board", (w, h), (0, 0), [b])


def stage():
    """The preview's corner: a curtain-framed stage with a pedestal for the figure."""
    w, h = 580, 700
    b = [
        f'<path d="{rrect(6, 6, w - 12, h - 12, 48)}" fill="{PURPLE_D}"/>',
        f'<path d="{rrect(6, 6, w - 20, h - 22, 44)}" fill="{PURPLE}"/>',
        # the spotlight on the back wall
        f'<ellipse cx="{w / 2}" cy="330" rx="210" ry="250" fill="{PURPLE_L}" opacity="0.45"/>',
        # curtains
        f'<path d="M24,24 Q110,40 120,180 Q90,400 40,560 L24,560 Z" fill="{RED}" {st(4)}/>',
        f'<path d="M{w - 24},24 Q{w - 110},40 {w - 120},180 Q{w - 90},400 {w - 40},560 L{w - 24},560 Z" fill="{RED}" {st(4)}/>',
        f'<path d="M60,60 Q90,200 64,420" stroke="{RED_L}" stroke-width="8" fill="none" stroke-linecap="round"/>',
        f'<path d="M24,22 H{w - 24} V62 Q{w / 2},96 24,62 Z" fill="{RED_D}" {st(4)}/>',
        # floor band where the character buttons stand
        f'<path d="M8,560 H{w - 8} V{h - 56} Q{w - 8},{h - 8} {w - 56},{h - 8} H56 Q8,{h - 8} 8,{h - 56} Z" fill="{DBROWN}"/>',
        f'<path d="M8,560 H{w - 8}" {st(4)}/>',
        # the pedestal the figure stands on (its top at y = 500)
        f'<ellipse cx="{w / 2}" cy="512" rx="150" ry="34" fill="{GOLD_D}" {st()}/>',
        f'<ellipse cx="{w / 2}" cy="500" rx="150" ry="30" fill="{GOLD}" {st()}/>',
        f'<path d="M{w / 2 - 100},492 Q{w / 2 - 40},482 {w / 2 + 10},484" stroke="{GOLD_L}" stroke-width="8" fill="none" stroke-linecap="round"/>',
        f'<path d="{rrect(6, 6, w - 12, h - 12, 48)}" fill="none" {st()}/>',
    ]
    add("shop_stage", (w, h), (0, 0), [b])


def row_card():
    w, h = 540, 170
    b = [
        f'<path d="{rrect(4, 4, w - 8, h - 8, 30)}" fill="{SAND_D}"/>',
        f'<path d="{rrect(4, 4, w - 14, h - 14, 30)}" fill="{SAND_L}"/>',
        # the picture's round window at the left
        f'<circle cx="100" cy="{h / 2 - 2}" r="68" fill="{CREAM}" {st(4)}/>',
        f'<path d="M56,{h / 2 - 38} Q70,{h / 2 - 60} 96,{h / 2 - 64}" stroke="#FFFFFF" stroke-width="8" fill="none" stroke-linecap="round"/>',
        f'<path d="{rrect(4, 4, w - 8, h - 8, 30)}" fill="none" {st()}/>',
    ]
    add("shop_row", (w, h), (100, h / 2 - 2), [b])


def lock(cx, cy, s=1.0):
    return [
        f'<path d="M{f(cx - 11 * s)},{f(cy - 2 * s)} V{f(cy - 12 * s)} Q{f(cx - 11 * s)},{f(cy - 26 * s)} {f(cx)},{f(cy - 26 * s)} '
        f'Q{f(cx + 11 * s)},{f(cy - 26 * s)} {f(cx + 11 * s)},{f(cy - 12 * s)} V{f(cy - 2 * s)}" fill="none" stroke="{OUT}" stroke-width="{f(12 * s)}" stroke-linecap="round"/>',
        f'<path d="M{f(cx - 11 * s)},{f(cy - 2 * s)} V{f(cy - 12 * s)} Q{f(cx - 11 * s)},{f(cy - 26 * s)} {f(cx)},{f(cy - 26 * s)} '
        f'Q{f(cx + 11 * s)},{f(cy - 26 * s)} {f(cx + 11 * s)},{f(cy - 12 * s)} V{f(cy - 2 * s)}" fill="none" stroke="{GREY}" stroke-width="{f(5 * s)}" stroke-linecap="round"/>',
        f'<path d="{rrect(cx - 19 * s, cy - 6 * s, 38 * s, 30 * s, 7 * s)}" fill="{GOLD}" {st(4)}/>',
        f'<circle cx="{f(cx)}" cy="{f(cy + 6 * s)}" r="{f(4 * s)}" fill="{OUT}"/>',
    ]


def check(cx, cy, s=1.0, colour="#FFFFFF"):
    d = f"M{f(cx - 16 * s)},{f(cy)} L{f(cx - 4 * s)},{f(cy + 12 * s)} L{f(cx + 18 * s)},{f(cy - 14 * s)}"
    return [f'<path d="{d}" fill="none" stroke="{OUT}" stroke-width="{f(16 * s)}" stroke-linecap="round" stroke-linejoin="round"/>',
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{f(8 * s)}" stroke-linecap="round" stroke-linejoin="round"/>']


def buy_button():
    w, h = 240, 84
    frames = []
    # 0 for sale: a gold price tag with a lock; 1 owned: green with an open
    # ring; 2 worn: blue with a check mark
    for base, shadow, light, badge in [(GOLD, GOLD_D, GOLD_L, "lock"), (GREEN, GREEN_D, GREEN_L, "ring"),
                                       (BLUE, BLUE_D, BLUE_L, "check")]:
        b = button_body(w, h, base, shadow, light)
        # the price's sunken strip
        b.append(f'<path d="{rrect(18, 18, 158, h - 40, 14)}" fill="{shadow}" opacity="0.55"/>')
        bx = w - 40
        b.append(f'<circle cx="{bx}" cy="{h / 2 - 3}" r="24" fill="{shadow}" {st(4)}/>')
        if badge == "lock":
            b += lock(bx, h / 2 + 2, 0.8)
        elif badge == "ring":
            b.append(f'<circle cx="{bx}" cy="{h / 2 - 3}" r="10" fill="none" stroke="#FFFFFF" stroke-width="6"/>')
        else:
            b += check(bx, h / 2 - 3, 0.8)
        frames.append(b)
    add("shop_buy", (w, h), (w / 2, h / 2), frames, box=(4, 4, w - 4, h - 4))


def coin_frames():
    frames = []
    n = 8
    for i in range(n):
        k = abs(math.cos(math.pi * i / n))  # the coin turns about its upright axis
        rx = max(6, 26 * k)
        b = [f'<ellipse cx="32" cy="32" rx="{f(rx + 3)}" ry="28" fill="{GOLD_D}" {st(4)}/>',
             f'<ellipse cx="{f(32 - 2 * k)}" cy="31" rx="{f(rx)}" ry="25" fill="{GOLD}"/>']
        if k > 0.4:
            b.append(f'<ellipse cx="{f(32 - 2 * k)}" cy="31" rx="{f(rx * 0.6)}" ry="15" fill="none" stroke="{GOLD_D}" stroke-width="4"/>')
            b.append(f'<path d="M{f(32 - rx * 0.55)},18 Q{f(32 - rx * 0.3)},12 {f(32)},12" stroke="{GOLD_L}" stroke-width="5" fill="none" stroke-linecap="round"/>')
        b.append(f'<ellipse cx="32" cy="32" rx="{f(rx + 3)}" ry="28" fill="none" {st(4)}/>')
        frames.append(b)
    add("shop_coin", (64, 64), (32, 32), frames)


def star_frames():
    full = star_path(32, 34, 29, 13)
    inner = star_path(31, 33, 24, 10.5)
    empty = [f'<path d="{full}" fill="{DBROWN_D}" opacity="0.35"/>',
             f'<path d="{full}" fill="none" {st(4)}/>']
    half = [f'<path d="{full}" fill="{DBROWN_D}" opacity="0.35"/>',
            '<clipPath id="l"><rect x="0" y="0" width="32" height="64"/></clipPath>',
            f'<path d="{full}" fill="{GOLD_D}" clip-path="url(#l)"/>',
            f'<path d="{inner}" fill="{GOLD}" clip-path="url(#l)"/>',
            f'<path d="{full}" fill="none" {st(4)}/>']
    whole = [f'<path d="{full}" fill="{GOLD_D}"/>', f'<path d="{inner}" fill="{GOLD}"/>',
             f'<path d="M22,24 L27,17" stroke="{GOLD_L}" stroke-width="5" stroke-linecap="round"/>',
             f'<path d="{full}" fill="none" {st(4)}/>']
    add("shop_star", (64, 64), (32, 34), [empty, half, whole])


def tabs():
    w, h = 600, 86
    frames = []
    for chosen in (0, 1):
        b = []
        for side in (0, 1):
            x0 = 6 if side == 0 else w / 2 + 3
            tw = w / 2 - 9
            on = side == chosen
            top = 6 if on else 18
            base, shadow = (ORANGE, ORANGE_D) if on else (SAND, SAND_D)
            d = (f"M{f(x0)},{h - 4} V{f(top + 22)} Q{f(x0)},{f(top)} {f(x0 + 22)},{f(top)} "
                 f"H{f(x0 + tw - 22)} Q{f(x0 + tw)},{f(top)} {f(x0 + tw)},{f(top + 22)} V{h - 4} Z")
            b.append(f'<path d="{d}" fill="{shadow}"/>')
            b.append(f'<path d="M{f(x0 + 4)},{h - 12} V{f(top + 22)} Q{f(x0 + 4)},{f(top + 4)} {f(x0 + 24)},{f(top + 4)} '
                     f'H{f(x0 + tw - 26)} Q{f(x0 + tw - 8)},{f(top + 4)} {f(x0 + tw - 8)},{f(top + 22)} V{h - 12} Z" fill="{base}"/>')
            b.append(f'<path d="{d}" fill="none" {st()}/>')
        frames.append(b)
    add("shop_tabs", (w, h), (w / 2, h / 2), frames)


def hat_icon(cx, cy):
    return [f'<path d="M{cx - 34},{cy + 14} H{cx + 34}" stroke="{OUT}" stroke-width="14" stroke-linecap="round"/>',
            f'<path d="M{cx - 34},{cy + 14} H{cx + 34}" stroke="{RED_D}" stroke-width="6" stroke-linecap="round"/>',
            f'<path d="M{cx - 20},{cy + 12} V{cy - 14} Q{cx},{cy - 30} {cx + 20},{cy - 14} V{cy + 12} Z" fill="{RED}" {st(5)}/>',
            f'<path d="M{cx - 19},{cy + 2} H{cx + 19}" stroke="{GOLD}" stroke-width="6"/>']


def change_button():
    w, h = 270, 100
    frames = []
    # 0: leads to skills and powers (a star); 1: back to the outfits (a hat)
    for i in range(2):
        b = button_body(w, h, TEAL if i == 0 else PURPLE, TEAL_D if i == 0 else PURPLE_D,
                        TEAL_L if i == 0 else PURPLE_L)
        cx, cy = 52, h / 2 - 4
        b.append(f'<circle cx="{cx}" cy="{cy}" r="32" fill="{CREAM}" {st(4)}/>')
        if i == 0:
            b.append(f'<path d="{star_path(cx, cy + 2, 24, 11)}" fill="{GOLD}" {st(4)}/>')
        else:
            b += hat_icon(cx, cy)
        frames.append(b)
    add("shop_change", (w, h), (w / 2, h / 2), frames, box=(4, 4, w - 4, h - 4))


def more_button():
    w, h = 270, 100
    b = button_body(w, h, RED, RED_D, RED_L)
    # a screen with a play mark: the video
    b.append(f'<path d="{rrect(18, 20, 74, 54, 12)}" fill="{CREAM}" {st(4)}/>')
    b.append(f'<path d="M46,33 L46,61 L70,47 Z" fill="{RED}" {st(4)}/>')
    add("shop_more", (w, h), (w / 2, h / 2), [b], box=(4, 4, w - 4, h - 4))


def exit_button():
    w, h = 120, 100
    b = button_body(w, h, ORANGE, ORANGE_D, ORANGE_L)
    arrow = f"M34,{h / 2 - 4} L58,{h / 2 - 28} V{h / 2 - 16} H86 V{h / 2 + 8} H58 V{h / 2 + 20} Z"
    b.append(f'<path d="{arrow}" fill="#FFFFFF" {st(5)}/>')
    add("shop_exit", (w, h), (w / 2, h / 2), [b], box=(4, 4, w - 4, h - 4))


def upgrade_button():
    w, h = 220, 96
    b = button_body(w, h, GREEN, GREEN_D, GREEN_L)
    # the plus at the left; the star and its price are drawn by the game on the right
    cx, cy = 54, h / 2 - 4
    b.append(f'<path d="M{cx - 20},{cy} H{cx + 20} M{cx},{cy - 20} V{cy + 20}" stroke="{OUT}" stroke-width="20" stroke-linecap="round"/>')
    b.append(f'<path d="M{cx - 20},{cy} H{cx + 20} M{cx},{cy - 20} V{cy + 20}" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>')
    b.append(f'<circle cx="{w / 2 + 70 - 2}" cy="{h / 2 - 3}" r="38" fill="{GREEN_D}" opacity="0.6"/>')
    add("shop_upgrade", (w, h), (w / 2 - 70 + 68, h / 2), [b], box=(4, 4, w - 4, h - 4))


def character_button():
    w, h = 120, 130
    b = [f'<path d="{rrect(4, 4, w - 8, h - 8, 30)}" fill="{SAND_D}"/>',
         f'<path d="{rrect(4, 4, w - 14, h - 16, 28)}" fill="{CREAM}"/>',
         f'<ellipse cx="{w / 2}" cy="{h - 26}" rx="34" ry="9" fill="{SAND}"/>',
         f'<path d="{rrect(4, 4, w - 8, h - 8, 30)}" fill="none" {st()}/>']
    add("shop_character", (w, h), (w / 2, h / 2), [b])


def title_plate():
    w, h = 420, 96
    b = [f'<path d="M30,8 H{w - 30} L{w - 6},{h / 2} L{w - 30},{h - 8} H30 L6,{h / 2} Z" fill="{GOLD_D}"/>',
         f'<path d="M30,8 H{w - 30} L{w - 14},{h / 2 - 6} H14 Z" fill="{GOLD}"/>',
         f'<path d="M30,8 H{w - 30} L{w - 6},{h / 2} L{w - 30},{h - 8} H30 L6,{h / 2} Z" fill="none" {st()}/>']
    add("shop_name_plate", (w, h), (w / 2, h / 2), [b])


for make in (panel, board, stage, row_card, buy_button, coin_frames, star_frames, tabs,
             change_button, more_button, exit_button, upgrade_button, character_button,
             title_plate):
    make()

for old in HERE.glob("*.svg"):
    old.unlink()
for name, text in files.items():
    (HERE / name).write_text(text)
(HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")
print(f"{len(sprites)} sprites, {len(files)} files")
