#!/usr/bin/env python3
"""Writes the SVGs of the level select and the world menus, and the select
sheet.json: the level tiles (open, locked), the star strip under a tile, the
back button, the world panels with their pictures, the go button (open,
locked), the world arrows, the world stars and the main menu's classic
button. The SVGs are the sources the build compiles; this script keeps the
pieces of one family alike.

    python3 data/art/select/generate_select.py
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
FONT = 'font-family="League Spartan" font-weight="900"'

WHITE, WHITE_D = "#FFFFFF", "#D9D4E6"
CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
GREY, GREY_D, GREY_L = "#A59DB3", "#756C86", "#CFC9DA"
STONE, STONE_D, STONE_L = "#8C8A99", "#615F70", "#B5B3C2"
RED, RED_D = "#E8443A", "#B02A33"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
LEAF, LEAF_D, LEAF_L = "#6CC644", "#3F9A32", "#A8E36A"
DGREEN, DGREEN_D = "#2F8A3E", "#1E5E30"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
SKY, SKY_D, SKY_L = "#7FD3FF", "#4FA8E0", "#CFF1FF"
BLUE, BLUE_D, BLUE_L = "#3D7BFF", "#2A52C4", "#8CB8FF"
PURPLE, PURPLE_D, PURPLE_L = "#9B5DE5", "#6B3BAE", "#C9A2F5"
PINK = "#FF7EB6"
BROWN, BROWN_D, BROWN_L = "#A0673A", "#6E4424", "#C98F5C"
DBROWN, DBROWN_D = "#6B4226", "#4A2C18"
SAND, SAND_D, SAND_L = "#F2C879", "#D49F4E", "#FFE3A8"
ICE, ICE_D = "#BFEFFF", "#86C8E8"
LAVA, LAVA_D, LAVA_L = "#FF5A1F", "#C23A12", "#FFB347"
LIME, LIME_D, LIME_L = "#B4F03C", "#7CB81E", "#E4FF9A"
STEEL, STEEL_D, STEEL_L = "#5A6B8C", "#3C4A66", "#8596B8"
NAVY, NAVY_D, NAVY_L = "#33365C", "#22243F", "#4A4E7D"
DUSK, DUSK_D, DUSK_L = "#4A3A55", "#2B1D2E", "#6B5A8C"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=3):
    return (f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def star_path(cx, cy, r_out, r_in, rot=-90):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = math.radians(rot + k * 36)
        pts.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, r, full):
    inner = r * 0.48
    if full:
        return (f'<path d="{star_path(cx, cy, r, inner)}" fill="{GOLD_D}" {st(3)}/>\n'
                f'<path d="{star_path(cx - r * 0.06, cy - r * 0.06, r * 0.84, inner * 0.84)}" '
                f'fill="{GOLD}"/>\n'
                f'<path d="M{f(cx - r * 0.3)},{f(cy - r * 0.25)} L{f(cx - r * 0.12)},{f(cy - r * 0.48)}" '
                f'stroke="{GOLD_L}" stroke-width="{f(r * 0.16)}" stroke-linecap="round"/>\n'
                f'<path d="{star_path(cx, cy, r, inner)}" fill="none" {st(3)}/>')
    return (f'<path d="{star_path(cx, cy, r, inner)}" fill="{GREY_D}" {st(3)}/>\n'
            f'<path d="{star_path(cx + r * 0.05, cy + r * 0.08, r * 0.55, inner * 0.55)}" '
            f'fill="{DUSK}" opacity="0.35"/>')


def rounded(x, y, w, h, r, fill, width=3, extra=""):
    return (f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(r)}" '
            f'fill="{fill}" {st(width)} {extra}/>')


def padlock(cx, cy, s=1.0):
    w, h = 34 * s, 28 * s
    return (f'<path d="M{f(cx - 10 * s)},{f(cy - 2 * s)} v{f(-10 * s)} a{f(10 * s)},{f(10 * s)} 0 0 1 '
            f'{f(20 * s)},0 v{f(10 * s)}" fill="none" stroke="{OUT}" stroke-width="{f(10 * s)}" '
            f'stroke-linecap="round"/>\n'
            f'<path d="M{f(cx - 10 * s)},{f(cy - 2 * s)} v{f(-10 * s)} a{f(10 * s)},{f(10 * s)} 0 0 1 '
            f'{f(20 * s)},0 v{f(10 * s)}" fill="none" stroke="{STONE_L}" stroke-width="{f(4.5 * s)}" '
            f'stroke-linecap="round"/>\n'
            + rounded(cx - w / 2, cy - 4 * s, w, h, 6 * s, GOLD, 3)
            + f'\n<rect x="{f(cx + w / 2 - 9 * s)}" y="{f(cy - 1 * s)}" width="{f(5 * s)}" '
              f'height="{f(h - 6 * s)}" rx="2" fill="{GOLD_D}"/>'
            + f'\n<circle cx="{f(cx)}" cy="{f(cy + 7 * s)}" r="{f(4.5 * s)}" fill="{OUT}"/>'
            + f'\n<rect x="{f(cx - 2 * s)}" y="{f(cy + 8 * s)}" width="{f(4 * s)}" height="{f(9 * s)}" '
              f'rx="2" fill="{OUT}"/>')


# --- level tiles -----------------------------------------------------------

TILE = 100


# Each world's tile: its face, shadow and band colours and its emblem, so the
# list reads as groups of worlds. World 0 is the tutorials.
WORLD_TILES = [
    (SKY, SKY_D, BLUE),        # tutorials: the hero's first hops
    (SKY_L, SKY, LEAF_D),      # world 1: grass
    (SAND_L, SAND, ORANGE_D),  # world 2: desert
    (WHITE, ICE_D, BLUE_D),    # world 3: snow
    (ORANGE_L, ORANGE, LAVA_D),  # world 4: the prehistoric land
    (DUSK_L, DUSK, PURPLE_D),  # world 5: the mine
    (NAVY_L, NAVY, TEAL_D),    # world 6: the alien planet
]


def emblem(world):
    if world in (0, 1):
        # a hop of the hero's path: a flag on a little hill
        hill = LEAF if world == 0 else DGREEN
        return (f'<path d="M20,86 q30,-34 60,0 Z" fill="{hill}" {st(2.5)}/>'
                f'<path d="M30,79 q20,-18 38,-4" stroke="{LEAF_L}" stroke-width="4" '
                'fill="none" stroke-linecap="round"/>'
                f'<path d="M50,70 V46" {st(3)} fill="none"/>'
                f'<path d="M51,46 L68,52 L51,58 Z" fill="{RED}" {st(2.5)}/>')
    if world == 2:  # a pyramid under the sun
        return (f'<circle cx="70" cy="54" r="8" fill="{GOLD}" {st(2)}/>'
                f'<path d="M22,84 L48,50 L74,84 Z" fill="{SAND}" {st(2.5)}/>'
                f'<path d="M48,50 L74,84 H56 Z" fill="{SAND_D}"/>'
                f'<path d="M22,84 L48,50 L74,84 Z" fill="none" {st(2.5)}/>')
    if world == 3:  # a snowy peak
        return (f'<path d="M18,84 L50,48 L82,84 Z" fill="{ICE_D}" {st(2.5)}/>'
                f'<path d="M40,59 L50,48 L60,59 L55,63 L50,58 L45,63 Z" fill="{WHITE}" {st(2)}/>')
    if world == 4:  # a smoking volcano
        return (f'<circle cx="56" cy="48" r="6" fill="{CREAM}" opacity="0.9"/>'
                f'<circle cx="64" cy="44" r="5" fill="{CREAM}" opacity="0.8"/>'
                f'<path d="M20,84 L42,56 H58 L80,84 Z" fill="{BROWN}" {st(2.5)}/>'
                f'<path d="M42,56 H58 L54,64 L50,60 L46,66 Z" fill="{LAVA}" {st(2)}/>')
    if world == 5:  # a crystal in the rock
        return (f'<path d="M24,84 q26,-12 52,0 Z" fill="{STONE}" {st(2.5)}/>'
                f'<path d="M50,46 L60,60 L56,80 H44 L40,60 Z" fill="{PURPLE_L}" {st(2.5)}/>'
                f'<path d="M50,46 L60,60 L56,80 H50 Z" fill="{PURPLE}"/>'
                f'<path d="M50,46 L60,60 L56,80 H44 L40,60 Z" fill="none" {st(2.5)}/>')
    # world 6: a ringed planet
    return (f'<circle cx="50" cy="66" r="15" fill="{LIME}" {st(2.5)}/>'
            f'<ellipse cx="50" cy="66" rx="28" ry="7" fill="none" stroke="{OUT}" stroke-width="6"/>'
            f'<ellipse cx="50" cy="66" rx="28" ry="7" fill="none" stroke="{TEAL_L}" stroke-width="3"/>'
            f'<path d="M36,64 a15,15 0 0 1 28,0" fill="{LIME}" stroke="none"/>'
            f'<path d="M35,63 a15,15 0 0 1 30,0" fill="none" {st(2.5)}/>')


def level_tile(locked, world=0):
    face, face_d, band = WORLD_TILES[world]
    if locked:  # grey and padlocked, its world's band still on top
        face, face_d = GREY, GREY_D
        band = band if world else STONE
    b = [rounded(4, 6, 92, 90, 18, face_d)]
    b.append(f'<rect x="7" y="9" width="86" height="80" rx="15" fill="{face}"/>')
    # the band the level number stands on
    b.append(f'<path d="M7,24 a15,15 0 0 1 15,-15 h56 a15,15 0 0 1 15,15 v16 h-86 Z" fill="{band}"/>')
    b.append(f'<path d="M7,40 h86" stroke="{OUT}" stroke-width="1.5" opacity="0.5"/>')
    b.append(f'<path d="M16,18 q6,-5 14,-5" stroke="{WHITE}" stroke-width="4" '
             'stroke-linecap="round" opacity="0.6" fill="none"/>')
    b.append(padlock(50, 66, 0.95) if locked else emblem(world))
    b.append(rounded(4, 6, 92, 90, 18, "none"))
    return svg("\n".join(b), TILE, TILE)


def tile_stars(n):
    b = []
    for i in range(3):
        cx = 18 + i * 36
        cy = 20 if i != 1 else 16
        b.append(star(cx, cy, 15, i < n))
    return svg("\n".join(b), 108, 36)


# --- buttons ----------------------------------------------------------------

def back_button():
    # 72-unit art drawn into a 52-unit frame: small enough to stand above
    # the first row of tiles
    b = [f'<circle cx="36" cy="36" r="31" fill="{ORANGE_D}" {st(3)}/>',
         f'<circle cx="34" cy="34" r="27" fill="{ORANGE}"/>',
         f'<path d="M18,22 q8,-9 18,-10" stroke="{ORANGE_L}" stroke-width="5" fill="none" '
         'stroke-linecap="round"/>',
         f'<path d="M42,20 L26,36 L42,52" fill="none" stroke="{OUT}" stroke-width="12" '
         'stroke-linecap="round" stroke-linejoin="round"/>',
         f'<path d="M42,20 L26,36 L42,52" fill="none" stroke="{WHITE}" stroke-width="5" '
         'stroke-linecap="round" stroke-linejoin="round"/>',
         f'<circle cx="36" cy="36" r="31" fill="none" {st(3)}/>']
    body = "\n".join(b)
    return svg(f'<g transform="scale({f(52 / 72)})">\n{body}\n</g>', 52, 52)


def text(x, y, s, size, fill=WHITE, anchor="middle"):
    return (f'<text x="{f(x)}" y="{f(y)}" {FONT} font-size="{size}" text-anchor="{anchor}" '
            f'fill="{OUT}" stroke="{OUT}" stroke-width="6" stroke-linejoin="round">{s}</text>\n'
            f'<text x="{f(x)}" y="{f(y)}" {FONT} font-size="{size}" text-anchor="{anchor}" '
            f'fill="{fill}">{s}</text>')


def pill(w, h, base, shade, light):
    return "\n".join([
        rounded(4, 4, w - 8, h - 8, (h - 8) / 2, shade),
        f'<rect x="7" y="7" width="{w - 14}" height="{h - 18}" rx="{(h - 18) / 2}" fill="{base}"/>',
        f'<path d="M{h / 2},14 h{w * 0.35}" stroke="{light}" stroke-width="5" stroke-linecap="round"/>',
        rounded(4, 4, w - 8, h - 8, (h - 8) / 2, "none")])


def go_button(locked):
    w, h = 170, 76
    if locked:
        b = [pill(w, h, GREY, GREY_D, GREY_L), padlock(w / 2, h / 2 + 2, 0.9)]
    else:
        b = [pill(w, h, LEAF, LEAF_D, LEAF_L),
             f'<path d="M44,24 L66,37 L44,50 Z" fill="{WHITE}" {st(3)}/>',
             text(108, 50, "GO!", 36)]
    return svg("\n".join(b), w, h)


def classic_button():
    w, h = 220, 80
    b = [pill(w, h, PURPLE, PURPLE_D, PURPLE_L),
         f'<path d="M30,42 l6,-14 l7,10 l7,-10 l6,14 Z" fill="{GOLD}" {st(2.5)}/>',
         text(130, 51, "CLASSIC", 30)]
    return svg("\n".join(b), w, h)


def world_arrow(next_):
    # drawn at 1.5 by the game
    pts = "M18,10 L34,24 L18,38" if next_ else "M30,10 L14,24 L30,38"
    b = [f'<circle cx="24" cy="24" r="21" fill="{GOLD_D}" {st(3)}/>',
         f'<circle cx="23" cy="23" r="18" fill="{GOLD}"/>',
         f'<path d="M12,17 q4,-7 12,-8" stroke="{GOLD_L}" stroke-width="4" fill="none" '
         'stroke-linecap="round"/>',
         f'<path d="{pts}" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round" '
         'stroke-linejoin="round"/>',
         f'<path d="{pts}" fill="none" stroke="{WHITE}" stroke-width="3.5" stroke-linecap="round" '
         'stroke-linejoin="round"/>',
         f'<circle cx="24" cy="24" r="21" fill="none" {st(3)}/>']
    return svg("\n".join(b), 48, 48)


def world_star(full):
    return svg(star(20, 21, 17, full), 40, 40)


# --- world panels -------------------------------------------------------------

PW, PH = 340, 250
PIC = (16, 16, 308, 150)  # x, y, w, h of the picture inside the panel


def hills(points, fill, shade=None):
    d = "M%s,%s " % (f(PIC[0]), f(PIC[1] + PIC[3])) + " ".join(points) + \
        " L%s,%s Z" % (f(PIC[0] + PIC[2]), f(PIC[1] + PIC[3]))
    return f'<path d="{d}" fill="{fill}"/>'


def scene_grass():
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="{SKY}"/>',
        f'<circle cx="270" cy="50" r="20" fill="{GOLD}"/>',
        f'<ellipse cx="80" cy="52" rx="34" ry="12" fill="{WHITE}" opacity="0.9"/>',
        f'<ellipse cx="100" cy="44" rx="20" ry="12" fill="{WHITE}" opacity="0.9"/>',
        hills(["L16,120", "Q90,70 170,118", "Q240,84 324,110"], LEAF_L),
        hills(["L16,140", "Q110,100 200,140", "Q270,116 324,134"], LEAF),
        f'<rect x="232" y="96" width="10" height="30" fill="{BROWN}" {st(2.5)}/>',
        f'<circle cx="237" cy="88" r="20" fill="{DGREEN}" {st(2.5)}/>',
        f'<circle cx="231" cy="82" r="7" fill="{LEAF}"/>',
        f'<path d="M96,138 V104" {st(3)}/>',
        f'<path d="M97,104 L118,111 L97,118 Z" fill="{RED}" {st(2.5)}/>',
        f'<rect x="16" y="146" width="308" height="20" fill="{BROWN}"/>',
        f'<rect x="16" y="140" width="308" height="8" fill="{LEAF_D}"/>',
    ])


def scene_desert():
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="#FFD9A0"/>',
        f'<circle cx="70" cy="52" r="22" fill="{GOLD_L}"/>',
        f'<path d="M170,130 L224,60 L278,130 Z" fill="{SAND}" {st(2.5)}/>',
        f'<path d="M224,60 L278,130 L240,130 Z" fill="{SAND_D}"/>',
        f'<path d="M190,104 h68 M202,88 h44" stroke="{SAND_D}" stroke-width="2"/>',
        hills(["L16,128", "Q100,96 190,130", "Q260,110 324,126"], SAND_L),
        hills(["L16,146", "Q120,120 230,146", "Q290,136 324,142"], SAND),
        f'<path d="M96,140 V96 a9,9 0 0 1 18,0 V140 Z" fill="{LEAF}" {st(2.5)}/>',
        f'<path d="M96,118 h-10 a6,6 0 0 1 -6,-6 V102" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>',
        f'<path d="M96,118 h-10 a6,6 0 0 1 -6,-6 V102" fill="none" stroke="{LEAF}" stroke-width="4" stroke-linecap="round"/>',
        f'<path d="M114,110 h8 a6,6 0 0 0 6,-6 V96" fill="none" stroke="{OUT}" stroke-width="9" stroke-linecap="round"/>',
        f'<path d="M114,110 h8 a6,6 0 0 0 6,-6 V96" fill="none" stroke="{LEAF}" stroke-width="4" stroke-linecap="round"/>',
        f'<rect x="16" y="146" width="308" height="20" fill="{SAND_D}"/>',
    ])


def scene_snow():
    def pine(x, y, s):
        return (f'<path d="M{x},{y - 46 * s} L{x + 20 * s},{y - 14 * s} L{x - 20 * s},{y - 14 * s} Z '
                f'M{x},{y - 32 * s} L{x + 26 * s},{y} L{x - 26 * s},{y} Z" fill="{DGREEN}" {st(2.5)}/>'
                f'<path d="M{x - 8 * s},{y - 30 * s} L{x},{y - 42 * s} L{x + 8 * s},{y - 30 * s}" '
                f'fill="{WHITE}"/>')
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="#DFF3FF"/>',
        f'<path d="M40,130 L110,46 L180,130 Z" fill="{ICE_D}"/>',
        f'<path d="M92,68 L110,46 L128,68 L118,62 L110,70 L100,62 Z" fill="{WHITE}"/>',
        f'<path d="M150,130 L232,36 L314,130 Z" fill="{ICE}"/>',
        f'<path d="M210,62 L232,36 L254,62 L242,56 L232,66 L220,56 Z" fill="{WHITE}"/>',
        hills(["L16,136", "Q120,110 220,138", "Q280,126 324,132"], WHITE),
        pine(70, 140, 1.0), pine(262, 138, 0.8),
        f'<circle cx="140" cy="40" r="3" fill="{WHITE}"/><circle cx="190" cy="70" r="3" fill="{WHITE}"/>'
        f'<circle cx="60" cy="50" r="3" fill="{WHITE}"/><circle cx="290" cy="30" r="3" fill="{WHITE}"/>',
        f'<rect x="16" y="146" width="308" height="20" fill="{ICE_D}"/>',
    ])


def scene_prehistoric():
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="#FFC48A"/>',
        f'<path d="M150,130 L200,54 H236 L286,130 Z" fill="{BROWN_D}" {st(2.5)}/>',
        f'<path d="M200,54 H236 L226,74 L216,62 L208,78 Z" fill="{LAVA}"/>',
        f'<ellipse cx="222" cy="38" rx="22" ry="12" fill="{STONE_L}" opacity="0.8"/>',
        f'<ellipse cx="240" cy="24" rx="16" ry="9" fill="{STONE_L}" opacity="0.6"/>',
        hills(["L16,132", "Q90,108 170,134", "Q250,118 324,130"], ORANGE_L),
        f'<path d="M78,142 Q74,110 84,82" fill="none" stroke="{OUT}" stroke-width="10" stroke-linecap="round"/>',
        f'<path d="M78,142 Q74,110 84,82" fill="none" stroke="{BROWN}" stroke-width="5" stroke-linecap="round"/>',
        f'<path d="M84,82 q-30,-4 -40,14 q22,-14 40,-14 q-10,-24 -30,-26 q22,6 30,26 q14,-22 36,-20 '
        f'q-22,4 -36,20 q28,-4 40,16 q-20,-12 -40,-16 Z" fill="{LEAF}" {st(2.5)}/>',
        f'<rect x="16" y="146" width="308" height="20" fill="{BROWN}"/>',
        f'<rect x="16" y="140" width="308" height="8" fill="{DGREEN}"/>',
    ])


def scene_mine():
    def gem(x, y, c, cd):
        return (f'<path d="M{x},{y - 12} L{x + 10},{y - 2} L{x},{y + 12} L{x - 10},{y - 2} Z" '
                f'fill="{c}" {st(2.5)}/><path d="M{x},{y - 12} L{x + 10},{y - 2} L{x},{y + 12} Z" fill="{cd}"/>')
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="{DUSK}"/>',
        f'<path d="M16,16 H324 V60 Q280,44 240,62 Q190,36 150,58 Q100,40 60,60 Q36,50 16,58 Z" fill="{DUSK_D}"/>',
        f'<path d="M70,140 V74 H90 V140 M250,140 V74 H270 V140" fill="{BROWN}" {st(2.5)}/>',
        f'<rect x="60" y="66" width="220" height="14" fill="{BROWN}" {st(2.5)}/>',
        f'<circle cx="170" cy="92" r="7" fill="{GOLD}"/><circle cx="170" cy="92" r="22" fill="{GOLD}" opacity="0.2"/>',
        f'<path d="M170,80 V85" stroke="{OUT}" stroke-width="2"/>',
        gem(120, 112, TEAL, TEAL_D), gem(216, 118, PINK, RED_D), gem(296, 100, PURPLE, PURPLE_D),
        f'<rect x="16" y="138" width="308" height="28" fill="{DBROWN}"/>',
        f'<path d="M16,144 H324 M16,156 H324" stroke="{STONE_L}" stroke-width="4"/>',
        f'<path d="M30,140 v20 M60,140 v20 M90,140 v20 M120,140 v20 M150,140 v20 M180,140 v20 '
        f'M210,140 v20 M240,140 v20 M270,140 v20 M300,140 v20" stroke="{BROWN_D}" stroke-width="5"/>',
    ])


def scene_alien():
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}"/>' for x, y, r in
                   [(40, 30, 2), (90, 60, 1.5), (150, 26, 2), (200, 50, 1.5), (300, 40, 2),
                    (120, 90, 1.5), (260, 80, 1.5), (60, 100, 1.5)])
    return "\n".join([
        f'<rect x="16" y="16" width="308" height="150" fill="#1C1A3A"/>',
        dots,
        f'<circle cx="236" cy="62" r="26" fill="{PURPLE}"/>',
        f'<path d="M244,48 a26,26 0 0 1 -6,40 a26,26 0 0 0 18,-30 Z" fill="{PURPLE_D}"/>',
        f'<ellipse cx="236" cy="62" rx="44" ry="10" fill="none" stroke="{PURPLE_L}" stroke-width="4" '
        'transform="rotate(-16 236 62)"/>',
        f'<ellipse cx="96" cy="62" rx="24" ry="8" fill="{STEEL}" {st(2.5)}/>',
        f'<path d="M82,58 a14,12 0 0 1 28,0 Z" fill="{TEAL_L}" {st(2.5)}/>',
        f'<path d="M84,70 L74,100 H118 L108,70 Z" fill="{LIME_L}" opacity="0.35"/>',
        hills(["L16,134", "Q80,112 150,132", "Q240,108 324,130"], LIME_D),
        f'<circle cx="190" cy="132" r="6" fill="{LIME_L}"/><circle cx="60" cy="138" r="4" fill="{LIME_L}"/>',
        f'<rect x="16" y="146" width="308" height="20" fill="{STEEL_D}"/>',
        f'<rect x="16" y="140" width="308" height="8" fill="{LIME}"/>',
    ])


SCENES = [scene_grass, scene_desert, scene_snow, scene_prehistoric, scene_mine, scene_alien]
RIBBON = [LEAF_D, SAND_D, BLUE, LAVA_D, PURPLE_D, STEEL]


def world_panel(w):
    x, y, pw, ph = PIC
    b = [rounded(6, 6, PW - 12, PH - 12, 24, CREAM_D),
         f'<rect x="9" y="9" width="{PW - 18}" height="{PH - 22}" rx="21" fill="{CREAM}"/>',
         f'<clipPath id="pic"><rect x="{x}" y="{y}" width="{pw}" height="{ph}" rx="14"/></clipPath>',
         f'<g clip-path="url(#pic)">{SCENES[w - 1]()}</g>',
         f'<rect x="{x}" y="{y}" width="{pw}" height="{ph}" rx="14" fill="none" {st(3)}/>',
         # the band under the picture, where the game writes the highscore
         f'<rect x="50" y="{y + ph + 4}" width="{PW - 100}" height="30" rx="15" fill="{DUSK}" opacity="0.85"/>',
         # the ribbon with the world's name
         f'<path d="M96,4 H244 L234,22 L244,40 H96 L106,22 Z" fill="{RIBBON[w - 1]}" {st(3)}/>',
         text(PW / 2, 33, "WORLD %d" % w, 24),
         rounded(6, 6, PW - 12, PH - 12, 24, "none")]
    return svg("\n".join(b), PW, PH)


# The menus are laid out 960 units wide; each piece is drawn at the size
# it has there.
SCALE = {"level_tile": 1.2, "tile_stars": 1.2, "button_back": 1.2, "button_go": 1.2,
         "button_classic": 1.0, "world_arrow": 1.2, "world_star": 1.3, "world_panel": 1.3}


def grown(text_, k):
    """The same picture k times as large."""
    if k == 1:
        return text_
    head, rest = text_.split(">", 1)
    w = float(head.split('width="')[1].split('"')[0])
    h = float(head.split('height="')[1].split('"')[0])
    body = rest.rsplit("</svg>", 1)[0]
    return svg(f'<g transform="scale({f(k)})">{body}</g>', f(w * k), f(h * k))


def main():
    files = {}
    files["level_tile_0.svg"] = level_tile(False)
    files["level_tile_1.svg"] = level_tile(True)
    for w in range(1, 7):
        files["level_tile_w%d_open.svg" % w] = level_tile(False, w)
        files["level_tile_w%d_locked.svg" % w] = level_tile(True, w)
    for n in range(4):
        files["tile_stars_%d.svg" % n] = tile_stars(n)
    files["button_back.svg"] = back_button()
    files["button_go_0.svg"] = go_button(False)
    files["button_go_1.svg"] = go_button(True)
    files["button_classic.svg"] = classic_button()
    files["world_arrow_0.svg"] = world_arrow(False)
    files["world_arrow_1.svg"] = world_arrow(True)
    files["world_star_0.svg"] = world_star(False)
    files["world_star_1.svg"] = world_star(True)
    for w in range(1, 7):
        files["world_panel_%d.svg" % w] = world_panel(w)
    for name, text_ in files.items():
        sprite = name.rsplit(".", 1)[0]
        sprite = sprite.rstrip("0123456789").rstrip("_") if sprite[-1].isdigit() else sprite
        sprite = "level_tile" if sprite.startswith("level_tile") else sprite
        (HERE / name).write_text(grown(text_, SCALE[sprite]))

    sprites = {
        "level_tile": {"size": [TILE, TILE], "origin": [50, 50], "box": [4, 6, 96, 96],
                       # 0 and 1 a tutorial's tile open and locked, then
                       # each world's, open and locked
                       "frames": ["level_tile_0.svg", "level_tile_1.svg"] +
                                 [f"level_tile_w{w}_{state}.svg" for w in range(1, 7)
                                  for state in ("open", "locked")]},
        "tile_stars": {"size": [108, 36], "origin": [54, 18],
                       "frames": ["tile_stars_%d.svg" % n for n in range(4)]},
        "button_back": {"size": [52, 52], "origin": [26, 26], "box": [3, 3, 49, 49],
                        "frames": ["button_back.svg"]},
        "button_go": {"size": [170, 76], "origin": [85, 38], "box": [4, 4, 166, 72],
                      "frames": ["button_go_0.svg", "button_go_1.svg"]},
        "button_classic": {"size": [220, 80], "origin": [110, 40], "box": [4, 4, 216, 76],
                           "frames": ["button_classic.svg"]},
        "world_arrow": {"size": [48, 48], "origin": [24, 24], "box": [2, 2, 46, 46],
                        "frames": ["world_arrow_0.svg", "world_arrow_1.svg"]},
        "world_star": {"size": [40, 40], "origin": [20, 20],
                       "frames": ["world_star_0.svg", "world_star_1.svg"]},
        "world_panel": {"size": [PW, PH], "origin": [170, 120], "box": [6, 6, PW - 6, PH - 6],
                        "frames": ["world_panel_%d.svg" % w for w in range(1, 7)]},
    }
    for name, spr in sprites.items():
        k = SCALE[name]
        for field in ("size", "origin", "box"):
            if field in spr:
                spr[field] = [round(v * k) for v in spr[field]]
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
