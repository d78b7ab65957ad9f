#!/usr/bin/env python3
"""Writes the SVGs of the main menu and settings screen and the menu
sheet.json: the animated title, the sky's cloud, the menu buttons and icon
buttons, the promotion pictures and the two pictures of the consent question.
The SVGs are the sources the build compiles; this script keeps the buttons of
one family alike.

    python3 data/art/menu/generate_menu.py

Consent pictures. The game tests a press against two bands measured from the
picture's middle (its origin): in the landscape picture 110 units either
side, 120 to 170 units below the middle to refuse and 170 to 200 to consent;
in the portrait picture 170 either side, 200 to 250 and 250 to 280. The two
choice buttons are drawn inside those bands.
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
HEAVY = 'font-family="League Spartan" font-weight="900"'
BODY = 'font-family="Comfortaa" font-weight="700"'

WHITE, WHITE_D = "#FFFFFF", "#D9D4E6"
CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
RED, RED_D, RED_L = "#E8443A", "#B02A33", "#FF8269"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
DGREEN, DGREEN_D = "#2F8A3E", "#1E5E30"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
SKY, SKY_D, SKY_L = "#7FD3FF", "#4FA8E0", "#CFF1FF"
BLUE, BLUE_D, BLUE_L = "#3D7BFF", "#2A52C4", "#8CB8FF"
PURPLE, PURPLE_D, PURPLE_L = "#9B5DE5", "#6B3BAE", "#C9A2F5"
PINK, PINK_D, PINK_L = "#FF7EB6", "#D94F8C", "#FFC2DC"
BROWN, BROWN_D = "#A0673A", "#6E4424"
NAVY, NAVY_D = "#33365C", "#22243F"
GREY, GREY_D = "#A59DB3", "#756C86"

sprites = {}


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=3):
    return (f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, body, w, h):
    (HERE / f"{name}.svg").write_text(svg(body, w, h))
    return f"{name}.svg"


def label(x, y, size, s, fill=WHITE, anchor="middle", font=HEAVY, stroke_w=7):
    return (f'<text x="{f(x)}" y="{f(y)}" {font} font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}" stroke="{OUT}" stroke-width="{stroke_w}" '
            f'stroke-linejoin="round" paint-order="stroke">{s}</text>')


def body_text(x, y, size, s, fill=OUT, anchor="middle"):
    return (f'<text x="{f(x)}" y="{f(y)}" {BODY} font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}">{s}</text>')


def star_path(cx, cy, r_out, r_in, rot=-90):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 36)
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def add(name, size, origin, frames, box=None):
    s = {"size": list(size), "origin": list(origin), "frames": frames}
    if box:
        s["box"] = list(box)
    sprites[name] = s


# ------------------------------------------------------------------ buttons

def slab(w, h, base, dark, light, r=30):
    """A rounded button body: shadow band below, a highlight stroke, outline."""
    return (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="{dark}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 22}" rx="{r}" fill="{base}"/>'
            f'<path d="M{r + 6},17 H{w * 0.62:.0f}" stroke="{light}" stroke-width="8" '
            'stroke-linecap="round"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="none" {st(5)}/>')


BIG_W, BIG_H = 280, 100


def big_button(name, text, colours, icon):
    base, dark, light = colours
    b = slab(BIG_W, BIG_H, base, dark, light, r=34) + icon + label(172, 66, 40, text)
    add(name, (BIG_W, BIG_H), (BIG_W // 2, BIG_H // 2), [write(name, b, BIG_W, BIG_H)],
        (6, 6, BIG_W - 6, BIG_H - 6))


def flag_icon(x, y):
    return (f'<path d="M{x},{y + 32} V{y - 30}" {st(5)} fill="none"/>'
            f'<path d="M{x + 2},{y - 28} C{x + 18},{y - 36} {x + 26},{y - 20} {x + 42},{y - 26} '
            f'V{y + 2} C{x + 26},{y + 8} {x + 18},{y - 8} {x + 2},{y} Z" fill="{RED}" {st(4)}/>'
            f'<ellipse cx="{x}" cy="{y + 34}" rx="16" ry="6" fill="{GREEN_D}" {st(3)}/>')


def crown_icon(x, y):
    return (f'<path d="M{x - 28},{y + 20} L{x - 32},{y - 18} L{x - 14},{y - 2} L{x},{y - 26} '
            f'L{x + 14},{y - 2} L{x + 32},{y - 18} L{x + 28},{y + 20} Z" fill="{GOLD}" {st(4)}/>'
            f'<path d="M{x - 26},{y + 10} H{x + 26}" stroke="{GOLD_D}" stroke-width="5"/>'
            f'<circle cx="{x}" cy="{y + 4}" r="5" fill="{RED}" {st(2.5)}/>')


def bag_icon(x, y):
    return (f'<path d="M{x - 12},{y - 22} Q{x},{y - 36} {x + 12},{y - 22}" fill="none" {st(5)}/>'
            f'<path d="M{x - 14},{y - 20} C{x - 40},{y - 4} {x - 40},{y + 28} {x},{y + 28} '
            f'C{x + 40},{y + 28} {x + 40},{y - 4} {x + 14},{y - 20} Z" fill="{BROWN}" {st(4)}/>'
            f'<circle cx="{x}" cy="{y + 6}" r="12" fill="{GOLD}" {st(3)}/>'
            f'<path d="M{x},{y - 1} V{y + 13}" stroke="{GOLD_D}" stroke-width="4" stroke-linecap="round"/>')


big_button("menu_levels", "LEVELS", (GREEN, GREEN_D, GREEN_L), flag_icon(50, 46))
big_button("menu_classic", "CLASSIC", (ORANGE, ORANGE_D, ORANGE_L), crown_icon(62, 50))
big_button("menu_shop", "SHOP", (PURPLE, PURPLE_D, PURPLE_L), bag_icon(62, 48))

def shield_icon(x, y):
    return (f'<path d="M{x},{y - 26} L{x + 22},{y - 17} C{x + 22},{y + 6} {x + 12},{y + 20} {x},{y + 26} '
            f'C{x - 12},{y + 20} {x - 22},{y + 6} {x - 22},{y - 17} Z" fill="{WHITE}" {st(4)}/>'
            f'<path d="M{x - 9},{y} L{x - 2},{y + 8} L{x + 11},{y - 8}" fill="none" '
            f'stroke="{GREEN_D}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def star_icon(x, y, r=24):
    return (f'<path d="{star_path(x, y, r, r * 0.48)}" fill="{GOLD}" {st(4)}/>'
            f'<path d="M{x - 6},{y - 8} L{x - 2},{y - 14}" stroke="{GOLD_L}" stroke-width="4" stroke-linecap="round"/>')




ROUND = 96


def round_button(name, colours, icon, caption=None):
    base, dark, light = colours
    c = ROUND / 2
    if caption:
        # an icon button with its name under it: the circle keeps its art
        # units, the caption adds a band below; the button presses about
        # the middle of the whole picture
        w, h = 150, 132
        b = (f'<g transform="translate({(w - ROUND) / 2} 0)">'
             f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{dark}"/>'
             f'<circle cx="{c}" cy="{c - 4}" r="{c - 10}" fill="{base}"/>'
             f'<path d="M24,34 A30,30 0 0 1 40,18" stroke="{light}" stroke-width="7" fill="none" stroke-linecap="round"/>'
             f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" {st(5)}/>' + icon + '</g>'
             + label(w / 2, 124, 24, caption, stroke_w=6))
        add(name, (w, h), (w // 2, h // 2), [write(name, b, w, h)], (4, 4, w - 4, h - 2))
        return
    b = (f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{dark}"/>'
         f'<circle cx="{c}" cy="{c - 4}" r="{c - 10}" fill="{base}"/>'
         f'<path d="M24,34 A30,30 0 0 1 40,18" stroke="{light}" stroke-width="7" fill="none" stroke-linecap="round"/>'
         f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" {st(5)}/>' + icon)
    add(name, (ROUND, ROUND), (ROUND // 2, ROUND // 2), [write(name, b, ROUND, ROUND)],
        (6, 6, ROUND - 6, ROUND - 6))


def gear_icon(x, y):
    teeth = []
    for k in range(8):
        a = math.radians(k * 45)
        teeth.append(f'<rect x="{f(x - 7)}" y="{f(y - 31)}" width="14" height="16" rx="3" '
                     f'fill="{WHITE}" {st(3.5)} transform="rotate({k * 45} {x} {y})"/>')
    return ("".join(teeth) + f'<circle cx="{x}" cy="{y}" r="21" fill="{WHITE}" {st(4)}/>'
            f'<circle cx="{x}" cy="{y}" r="8" fill="{BLUE_D}" {st(3.5)}/>')


def podium_icon(x, y):
    return (f'<rect x="{x - 30}" y="{y - 2}" width="20" height="24" fill="{WHITE}" {st(3.5)}/>'
            f'<rect x="{x - 10}" y="{y - 16}" width="20" height="38" fill="{GOLD}" {st(3.5)}/>'
            f'<rect x="{x + 10}" y="{y + 6}" width="20" height="16" fill="{WHITE_D}" {st(3.5)}/>'
            f'<path d="{star_path(x, y - 28, 9, 4.3)}" fill="{GOLD}" {st(2.5)}/>')


def trophy_icon(x, y):
    return (f'<path d="M{x - 18},{y - 10} C{x - 34},{y - 10} {x - 34},{y - 26} {x - 18},{y - 24}" fill="none" {st(4)}/>'
            f'<path d="M{x + 18},{y - 10} C{x + 34},{y - 10} {x + 34},{y - 26} {x + 18},{y - 24}" fill="none" {st(4)}/>'
            f'<path d="M{x - 20},{y - 28} H{x + 20} V{y - 14} C{x + 20},{y + 2} {x + 8},{y + 6} {x},{y + 6} '
            f'C{x - 8},{y + 6} {x - 20},{y + 2} {x - 20},{y - 14} Z" fill="{GOLD}" {st(4)}/>'
            f'<rect x="{x - 5}" y="{y + 6}" width="10" height="10" fill="{GOLD_D}" {st(3)}/>'
            f'<rect x="{x - 16}" y="{y + 16}" width="32" height="10" rx="3" fill="{BROWN}" {st(3.5)}/>')


def f_icon(x, y):
    return label(x + 2, y + 24, 64, "f", stroke_w=7)


def bird_icon(x, y):
    return (f'<path d="M{x - 26},{y + 4} C{x - 16},{y + 22} {x + 14},{y + 24} {x + 22},{y - 4} '
            f'L{x + 32},{y - 14} L{x + 20},{y - 12} C{x + 14},{y - 24} {x - 2},{y - 22} {x + 2},{y - 6} '
            f'C{x - 10},{y - 6} {x - 20},{y - 12} {x - 24},{y - 20} C{x - 28},{y - 8} {x - 22},{y} {x - 14},{y + 2} Z" '
            f'fill="{WHITE}" {st(4)}/><circle cx="{x + 12}" cy="{y - 10}" r="2.5" fill="{OUT}"/>')


def back_icon(x, y):
    return (f'<path d="M{x - 24},{y} L{x - 2},{y - 22} V{y - 10} H{x + 24} V{y + 10} H{x - 2} V{y + 22} Z" '
            f'fill="{WHITE}" {st(4)}/>')


round_button("menu_more", (BLUE, BLUE_D, BLUE_L), gear_icon(48, 46))
round_button("menu_leaderboards", (TEAL, TEAL_D, TEAL_L), podium_icon(48, 46))
round_button("menu_achievements", (ORANGE, ORANGE_D, ORANGE_L), trophy_icon(48, 50))
round_button("menu_facebook", (BLUE, BLUE_D, BLUE_L), f_icon(48, 44), "FACEBOOK")
round_button("menu_twitter", (SKY, SKY_D, SKY_L), bird_icon(46, 48), "TWITTER")
round_button("menu_back", (RED, RED_D, RED_L), back_icon(48, 46))
round_button("menu_privacy", (TEAL, TEAL_D, TEAL_L), shield_icon(48, 46), "PRIVACY")
round_button("menu_rate", (RED, RED_D, RED_L), star_icon(48, 48, 28), "RATE US")

# ------------------------------------------------------------------ title

TITLE_W, TITLE_H = 620, 210
TITLE_FRAMES = 16
LETTERS = "HOPLAND"
LETTER_COLOURS = [(GOLD, GOLD_D), (ORANGE, ORANGE_D), (RED, RED_D), (GREEN, GREEN_D),
                  (TEAL, TEAL_D), (BLUE, BLUE_D), (PURPLE, PURPLE_D)]
# Letter advances of League Spartan Black at 124 units, rounded; the word
# stays centred whatever the glyphs measure, since every letter is placed.
ADVANCE = {"H": 84, "O": 92, "P": 78, "L": 66, "A": 88, "N": 84, "D": 86}


def title_frame(k):
    size = 124
    total = sum(ADVANCE[c] for c in LETTERS)
    x = (TITLE_W - total) / 2
    b = []
    # a grassy hill the word stands on
    b.append(f'<path d="M40,196 C120,150 220,160 310,166 C400,160 500,150 580,196 Z" '
             f'fill="{GREEN}" {st(6)}/>')
    b.append(f'<path d="M90,180 C160,160 230,166 300,170" stroke="{GREEN_L}" stroke-width="7" '
             'fill="none" stroke-linecap="round"/>')
    parts = []
    for i, c in enumerate(LETTERS):
        # a hop passes along the word from left to right in the first frames
        phase = (k - i * 1.3) / 4.0
        hop = 22 * math.sin(math.pi * phase) if 0 <= phase <= 1 else 0
        squash = 1 + (0.06 if 0 < phase < 0.15 or 0.85 < phase < 1 else 0)
        cx = x + ADVANCE[c] / 2
        base, dark = LETTER_COLOURS[i]
        y = 160 - hop
        tilt = -6 + 12 * (i % 2)
        t = (f'transform="rotate({tilt} {f(cx)} {f(y - 40)}) translate({f(cx)} {f(y)}) '
             f'scale({f(1 / squash)} {f(squash)}) translate({f(-cx)} {f(-y)})"')
        parts.append(f'<g {t}>'
                     f'<text x="{f(cx + 5)}" y="{f(y + 6)}" {HEAVY} font-size="{size}" fill="{OUT}" '
                     f'text-anchor="middle" stroke="{OUT}" stroke-width="16" stroke-linejoin="round">{c}</text>'
                     f'<text x="{f(cx)}" y="{f(y)}" {HEAVY} font-size="{size}" fill="{dark}" '
                     f'text-anchor="middle" stroke="{OUT}" stroke-width="12" stroke-linejoin="round" '
                     f'paint-order="stroke">{c}</text>'
                     f'<text x="{f(cx - 2)}" y="{f(y - 5)}" {HEAVY} font-size="{size}" fill="{base}" '
                     f'text-anchor="middle">{c}</text></g>')
        x += ADVANCE[c]
    b += parts
    return "\n".join(b)


add("menu_title", (TITLE_W, TITLE_H), (TITLE_W // 2, TITLE_H // 2),
    [write(f"menu_title_{k}", title_frame(k), TITLE_W, TITLE_H) for k in range(TITLE_FRAMES)])

# ------------------------------------------------------------------ cloud (backdrop: no outline)

cloud = (f'<g fill="{WHITE}" opacity="0.95"><ellipse cx="120" cy="82" rx="104" ry="30"/>'
         '<circle cx="78" cy="62" r="36"/><circle cx="134" cy="48" r="44"/><circle cx="182" cy="70" r="28"/></g>'
         f'<ellipse cx="124" cy="98" rx="92" ry="12" fill="{SKY_L}" opacity="0.8"/>')
add("menu_cloud", (240, 120), (120, 60), [write("menu_cloud", cloud, 240, 120)])

# ------------------------------------------------------------------ credits panel

PANEL_W, PANEL_H = 670, 520
panel = (f'<rect x="6" y="6" width="{PANEL_W - 12}" height="{PANEL_H - 12}" rx="36" fill="{NAVY}" '
         f'fill-opacity="0.82" {st(5)}/>'
         "")
# the panel stands 20 units below the room's top, behind the heading (at 30)
# and the six attributions (from 75, 80 apart, two lines each)
panel += f'<path d="M{PANEL_W // 2 - 100},58 H{PANEL_W // 2 + 100}" stroke="#FFD23F" stroke-width="4" stroke-linecap="round"/>'
for k in range(5):
    y = 124 + k * 80
    panel += f'<path d="M40,{y} H{PANEL_W - 40}" stroke="#4A4E7D" stroke-width="3" stroke-dasharray="2 10" stroke-linecap="round"/>'
add("credits_panel", (PANEL_W, PANEL_H), (PANEL_W // 2, PANEL_H // 2),
    [write("credits_panel", panel, PANEL_W, PANEL_H)])

# ------------------------------------------------------------------ promotion pictures

PROMO = 150


def promo(k):
    themes = [
        (NAVY, NAVY_D, "ROCKET", "rocket"), (TEAL, TEAL_D, "REEF", "fish"),
        (RED, RED_D, "KART", "kart"), (PURPLE, PURPLE_D, "CASTLE", "castle"),
        (ORANGE, ORANGE_D, "ORBIT", "planet")]
    base, dark, word, pic = themes[k]
    b = [f'<rect x="8" y="8" width="134" height="134" rx="30" fill="{dark}"/>',
         f'<rect x="8" y="8" width="134" height="126" rx="30" fill="{base}"/>']
    if pic == "rocket":
        b.append(f'<path d="M75,24 C96,40 98,72 90,96 H60 C52,72 54,40 75,24 Z" fill="{WHITE}" {st(4)}/>'
                 f'<circle cx="75" cy="58" r="10" fill="{SKY}" {st(3)}/>'
                 f'<path d="M60,80 L46,100 L60,98 Z M90,80 L104,100 L90,98 Z" fill="{RED}" {st(3)}/>'
                 f'<path d="M66,98 L75,114 L84,98 Z" fill="{ORANGE}" {st(3)}/>')
    elif pic == "fish":
        b.append(f'<path d="M36,66 C52,40 96,40 108,66 C96,92 52,92 36,66 Z" fill="{ORANGE}" {st(4)}/>'
                 f'<path d="M106,66 L124,50 V82 Z" fill="{ORANGE_D}" {st(4)}/>'
                 f'<circle cx="56" cy="62" r="6" fill="{WHITE}" {st(2.5)}/><circle cx="55" cy="62" r="2.5" fill="{OUT}"/>'
                 f'<circle cx="112" cy="34" r="7" fill="none" stroke="{WHITE}" stroke-width="3"/>')
    elif pic == "kart":
        b.append(f'<path d="M30,86 L44,60 H92 L112,76 H124 V92 H30 Z" fill="{GOLD}" {st(4)}/>'
                 f'<circle cx="50" cy="96" r="13" fill="{OUT}"/><circle cx="106" cy="96" r="13" fill="{OUT}"/>'
                 f'<circle cx="50" cy="96" r="5" fill="{GREY}"/><circle cx="106" cy="96" r="5" fill="{GREY}"/>'
                 f'<circle cx="70" cy="48" r="14" fill="{WHITE}" {st(4)}/>')
    elif pic == "castle":
        b.append(f'<path d="M36,106 V56 H50 V66 H62 V46 H88 V66 H100 V56 H114 V106 Z" fill="{GREY}" {st(4)}/>'
                 f'<path d="M66,106 V86 C66,76 84,76 84,86 V106 Z" fill="{BROWN_D}" {st(3)}/>'
                 f'<path d="M75,46 V26 L92,32 L75,38" fill="{RED}" {st(3)}/>')
    else:
        b.append(f'<circle cx="75" cy="66" r="30" fill="{PINK}" {st(4)}/>'
                 f'<ellipse cx="75" cy="66" rx="52" ry="14" fill="none" stroke="{GOLD}" stroke-width="7" '
                 f'transform="rotate(-18 75 66)"/>'
                 f'<path d="M30,30 L32,36 L38,38 L32,40 L30,46 L28,40 L22,38 L28,36 Z" fill="{WHITE}"/>')
    b.append(label(75, 130, 22, word, stroke_w=5))
    b.append(f'<rect x="8" y="8" width="134" height="134" rx="30" fill="none" {st(5)}/>')
    # the corner ribbon that says it is another game
    b.append(f'<path d="M92,8 H122 C134,8 142,16 142,28 V40 Z" fill="{GOLD}" {st(3)}/>')
    b.append(f'<text x="124" y="26" {HEAVY} font-size="13" fill="{OUT}" text-anchor="middle" '
             f'transform="rotate(45 124 26)">NEW</text>')
    return "".join(b)


add("promo_logo", (PROMO, PROMO), (PROMO // 2, PROMO // 2),
    [write(f"promo_logo_{k}", promo(k), PROMO, PROMO) for k in range(5)], (8, 8, 142, 142))

# ------------------------------------------------------------------ consent pictures


def consent(name, w, h, refuse_band, give_band, half_w, lines, title_size, text_size, line_gap):
    cx, cy = w / 2, h / 2
    b = [f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="{CREAM_D}"/>',
         f'<rect x="6" y="6" width="{w - 18}" height="{h - 20}" rx="40" fill="{CREAM}"/>',
         f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="none" {st(6)}/>']
    # heading band with a shield
    b.append(f'<path d="M6,46 C6,24 24,6 46,6 H{w - 46} C{w - 24},6 {w - 6},24 {w - 6},46 V84 H6 Z" '
             f'fill="{TEAL}"/><path d="M6,84 H{w - 6}" {st(5)}/>')
    b.append(f'<path d="M6,46 C6,24 24,6 46,6 H{w - 46} C{w - 24},6 {w - 6},24 {w - 6},46 V84 H6 Z" '
             f'fill="none" {st(6)}/>')
    b.append(shield_icon(44, 46))
    b.append(label(cx + 18, 58, title_size, "YOUR PRIVACY", stroke_w=6))
    y = 118
    for text in lines:
        if text:
            b.append(body_text(cx, y, text_size, text))
        y += line_gap
    # the two choices, inside their bands (bands are measured from the middle)
    r_top, r_bottom = cy + refuse_band[0] + 3, cy + refuse_band[1] - 3
    g_top, g_bottom = cy + give_band[0] + 3, cy + give_band[1] - 2
    left, right = cx - half_w + 4, cx + half_w - 4
    b.append(f'<rect x="{f(left)}" y="{f(r_top)}" width="{f(right - left)}" height="{f(r_bottom - r_top)}" '
             f'rx="16" fill="{GREEN}" {st(4)}/>')
    b.append(f'<path d="M{f(left + 18)},{f(r_top + 8)} H{f(cx)}" stroke="{GREEN_L}" stroke-width="5" stroke-linecap="round"/>')
    b.append(label(cx, (r_top + r_bottom) / 2 + 7, 17 if w < 380 else 21, "NO, SHOW GENERAL ADS", stroke_w=5))
    b.append(f'<rect x="{f(left)}" y="{f(g_top)}" width="{f(right - left)}" height="{f(g_bottom - g_top)}" '
             f'rx="12" fill="{WHITE}" {st(3)}/>')
    b.append(body_text(cx, (g_top + g_bottom) / 2 + 5, 14, "Yes, personalise my ads", fill=BLUE_D))
    add(name, (w, h), (int(cx), int(cy)), [write(name, "\n".join(b), w, h)])


LANDSCAPE_LINES = [
    "Hopland is free to play",
    "thanks to advertising.",
    "",
    "May our ad partner use your",
    "device's advertising id to",
    "show you ads that suit you?",
    "",
    "Without it you still see ads,",
    "just less personal ones.",
    "You can change your answer",
    "anytime: Settings, Privacy.",
]
consent("consent_landscape", 340, 440, (120, 170), (170, 200), 110, LANDSCAPE_LINES, 28, 14.5, 19)

PORTRAIT_LINES = [
    "Hopland is free to play",
    "thanks to advertising.",
    "",
    "May our advertising partner",
    "use your device's advertising",
    "id to show you ads that",
    "suit your interests?",
    "",
    "Without it you still see ads,",
    "they are just less personal.",
    "",
    "You can change your answer",
    "at any time in the settings",
    "with the Privacy button.",
]
consent("consent_portrait", 400, 640, (200, 250), (250, 280), 170, PORTRAIT_LINES, 32, 17, 25)

(HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")
print(f"wrote {len(sprites)} sprites")
