#!/usr/bin/env python3
"""Writes the SVGs of the result panels, their buttons and offers, the star
slots and the sound toggle, and the ui sheet.json. The SVGs are the sources
the build compiles; this script keeps the buttons of one family alike.

    python3 data/art/ui/generate_ui.py

Panel geometry. The panels are drawn at 0.8; the game lays out their stars,
texts and buttons around the panel's position, with the content's middle
about 25 screen units left of it, so the picture's origin sits that much
right of its middle.
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
FONT = "font-family=\"League Spartan\" font-weight=\"900\""

CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
SAND, SAND_D, SAND_L = "#F2C879", "#D49F4E", "#FFE3A8"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
RED, RED_D, RED_L = "#E8443A", "#B02A33", "#FF8269"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
BLUE, BLUE_D, BLUE_L = "#3D7BFF", "#2A52C4", "#8CB8FF"
PURPLE, PURPLE_D, PURPLE_L = "#9B5DE5", "#6B3BAE", "#C9A2F5"
GREY, GREY_D = "#A59DB3", "#756C86"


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
        pts.append(f"{f(cx + r * math.cos(a))},{f(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def text(x, y, size, s, fill="#FFFFFF", anchor="middle", stroke=None):
    outline = f' stroke="{stroke}" stroke-width="8" stroke-linejoin="round" paint-order="stroke"' if stroke else ""
    return (f'<text x="{f(x)}" y="{f(y)}" {FONT} font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}"{outline}>{s}</text>')


# ------------------------------------------------------------------ panels

PANEL_W, PANEL_H = 900, 540
PANEL_ORIGIN = [481, 331]


def panel(title, band, band_d, band_l, mood):
    b = []
    # body with its shadow band at the lower right
    b.append(f'<rect x="14" y="44" width="872" height="484" rx="54" fill="{CREAM_D}"/>')
    b.append(f'<rect x="14" y="44" width="860" height="470" rx="54" fill="{CREAM}"/>')
    b.append(f'<rect x="14" y="44" width="872" height="484" rx="54" fill="none" {st(6)}/>')
    # the score area, sunk into the panel
    b.append(f'<rect x="150" y="284" width="600" height="206" rx="34" fill="{SAND_L}" {st(4)}/>')
    b.append(f'<path d="M184,290 H716" stroke="{SAND}" stroke-width="8" stroke-linecap="round"/>')
    # the title ribbon
    b.append(f'<path d="M90,26 H810 L850,72 L810,118 H90 L50,72 Z" fill="{band_d}" {st(6)}/>')
    b.append(f'<path d="M90,26 H810 L838,58 H62 Z" fill="{band}"/>')
    b.append(f'<path d="M110,38 H640" stroke="{band_l}" stroke-width="8" stroke-linecap="round"/>')
    b.append(f'<path d="M90,26 H810 L850,72 L810,118 H90 L50,72 Z" fill="none" {st(6)}/>')
    b.append(text(450, 92, 62, title, "#FFFFFF", stroke=OUT))
    # corner rivets
    for cx, cy in ((60, 170), (840, 170), (60, 480), (840, 480)):
        b.append(f'<circle cx="{cx}" cy="{cy}" r="10" fill="{SAND}" {st(3)}/>')
    b.append(mood)
    return svg("\n".join(b), PANEL_W, PANEL_H)


def sparkle(cx, cy, r, fill="#FFFFFF"):
    k = r * 0.28
    d = (f"M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} "
         f"Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} "
         f"Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z")
    return f'<path d="{d}" fill="{fill}" {st(2.5)}/>'


def panels():
    happy = "\n".join([sparkle(112, 226, 18, GOLD_L), sparkle(790, 236, 22, GOLD_L),
                       sparkle(826, 300, 12)])
    sad = "\n".join([
        # a little raincloud in the corner
        f'<path d="M760,240 q-6,-30 24,-32 q10,-22 36,-8 q28,-4 26,24 q18,10 4,28 h-84 q-22,-4 -6,-12 z" fill="#CFC9DA" {st(3)}/>',
        f'<path d="M780,284 l-6,14 M804,284 l-6,14 M828,284 l-6,14" stroke="{BLUE}" stroke-width="5" stroke-linecap="round"/>',
    ])
    return {
        "panel_complete.svg": panel("LEVEL COMPLETE!", ORANGE, ORANGE_D, ORANGE_L, happy),
        "panel_failed.svg": panel("LEVEL FAILED", RED, RED_D, RED_L, sad),
    }


# ------------------------------------------------------------------ stars

def stars():
    slot = svg("\n".join([
        f'<path d="{star_path(50, 52, 41, 18)}" fill="{CREAM_D}" {st(5)}/>',
        f'<path d="{star_path(50, 52, 26, 11.5)}" fill="{SAND}" opacity="0.45"/>',
    ]), 100, 100)
    full = svg("\n".join([
        f'<path d="{star_path(50, 52, 40, 17.5)}" fill="{GOLD_D}" {st(4)}/>',
        f'<path d="{star_path(48, 50, 36.5, 16)}" fill="{GOLD}"/>',
        f'<path d="M38,36 L45,28" stroke="{GOLD_L}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="{star_path(50, 52, 40, 17.5)}" fill="none" {st(4)}/>',
        sparkle(78, 22, 9),
    ]), 100, 100)
    return {"star_slot.svg": slot, "star_full.svg": full}


# ------------------------------------------------------------------ buttons

def button(w, h, base, dark, light, icon, label, label_x=None):
    r = 30
    b = [
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="{dark}"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 22}" rx="{r}" fill="{base}"/>',
        f'<path d="M{r + 6},16 H{w - r - 40}" stroke="{light}" stroke-width="8" stroke-linecap="round"/>',
        f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="{r}" fill="none" {st(5)}/>',
        icon,
        text(label_x if label_x is not None else w / 2, h / 2 + 14, 38, label, "#FFFFFF", stroke=OUT),
    ]
    return svg("\n".join(b), w, h)


def house(cx, cy):
    return (f'<path d="M{cx - 20},{cy} L{cx},{cy - 18} L{cx + 20},{cy} V{cy + 18} H{cx - 20} Z" '
            f'fill="#FFFFFF" {st(4)}/>'
            f'<rect x="{cx - 6}" y="{cy + 4}" width="12" height="14" fill="{BLUE_D}" {st(3)}/>')


def circle_arrow(cx, cy, r):
    # an arc three quarters round, clockwise, with its head at the end
    a0, a1 = math.radians(200), math.radians(200 + 280)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f'M{f(x0)},{f(y0)} A{r},{r} 0 1 1 {f(x1)},{f(y1)}'
    tx, ty = -math.sin(a1), math.cos(a1)  # clockwise tangent on screen
    nx, ny = math.cos(a1), math.sin(a1)
    hx, hy = x1 + tx * 9, y1 + ty * 9
    head = (f'M{f(hx)},{f(hy)} L{f(x1 + nx * 9 - tx * 3)},{f(y1 + ny * 9 - ty * 3)} '
            f'L{f(x1 - nx * 9 - tx * 3)},{f(y1 - ny * 9 - ty * 3)} Z')
    return (f'<path d="{arc}" fill="none" stroke="{OUT}" stroke-width="13" stroke-linecap="round"/>'
            f'<path d="{head}" fill="#FFFFFF" {st(3.5)}/>'
            f'<path d="{arc}" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')


def play_arrow(cx, cy, s):
    return (f'<path d="M{cx - s * 0.6},{cy - s} L{cx + s},{cy} L{cx - s * 0.6},{cy + s} Z" '
            f'fill="#FFFFFF" {st(4)}/>')


def film(cx, cy):
    return (f'<rect x="{cx - 26}" y="{cy - 20}" width="52" height="40" rx="8" fill="#FFFFFF" {st(4)}/>'
            + play_arrow(cx + 2, cy, 11).replace('fill="#FFFFFF"', f'fill="{PURPLE}"'))


def coin(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{GOLD_D}" {st(4)}/>'
            f'<circle cx="{cx - 2}" cy="{cy - 2}" r="{r - 5}" fill="{GOLD}"/>'
            f'<rect x="{cx - 4}" y="{cy - r + 9}" width="8" height="{2 * r - 18}" rx="4" fill="{GOLD_L}" {st(2.5)}/>')


def buttons():
    return {
        "button_menu.svg": button(200, 110, BLUE, BLUE_D, BLUE_L, house(42, 50), "MENU", 126),
        "button_restart.svg": button(200, 110, ORANGE, ORANGE_D, ORANGE_L, circle_arrow(42, 51, 15),
                                     "RETRY", 126),
        "button_continue.svg": button(200, 110, GREEN, GREEN_D, GREEN_L, play_arrow(160, 55, 18),
                                      "NEXT", 84),
        "button_revive.svg": button(320, 110, PURPLE, PURPLE_D, PURPLE_L, film(58, 55), "REVIVE", 190),
        "button_double_coins.svg": button(320, 110, GOLD_D, ORANGE_D, GOLD_L,
                                          coin(56, 55, 26), "x2 COINS", 192),
    }


# ------------------------------------------------------------------ sound toggle

def mute_toggle():
    def frame(on):
        b = [
            f'<circle cx="48" cy="48" r="42" fill="{BLUE_D}" {st(5)}/>',
            f'<circle cx="46" cy="46" r="36" fill="{BLUE}"/>',
            f'<path d="M26,22 A30,30 0 0 1 58,14" fill="none" stroke="{BLUE_L}" stroke-width="6" stroke-linecap="round"/>',
            f'<path d="M22,38 H34 L50,24 V72 L34,58 H22 Z" fill="#FFFFFF" {st(4)}/>',
        ]
        if on:
            b.append(f'<path d="M58,38 Q64,48 58,58" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
            b.append(f'<path d="M66,30 Q78,48 66,66" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>')
        else:
            b.append(f'<path d="M58,38 L76,58 M76,38 L58,58" stroke="{OUT}" stroke-width="12" stroke-linecap="round"/>')
            b.append(f'<path d="M58,38 L76,58 M76,38 L58,58" stroke="{RED}" stroke-width="6" stroke-linecap="round"/>')
        return svg("\n".join(b), 96, 96)
    return {"mute_toggle_0.svg": frame(False), "mute_toggle_1.svg": frame(True)}


def main():
    files = {}
    for part in (panels(), stars(), buttons(), mute_toggle()):
        files.update(part)
    for name, body in files.items():
        (HERE / name).write_text(body)

    def centred(w, h, frames, box=None):
        s = {"size": [w, h], "origin": [w // 2, h // 2], "frames": frames}
        if box:
            s["box"] = box
        return s

    sheet = {"sprites": {
        "panel_complete": {"size": [PANEL_W, PANEL_H], "origin": PANEL_ORIGIN,
                           "frames": ["panel_complete.svg"]},
        "panel_failed": {"size": [PANEL_W, PANEL_H], "origin": PANEL_ORIGIN,
                         "frames": ["panel_failed.svg"]},
        "star_slot": centred(100, 100, ["star_slot.svg"]),
        "star_full": centred(100, 100, ["star_full.svg"]),
        "button_menu": centred(200, 110, ["button_menu.svg"], [6, 6, 194, 104]),
        "button_restart": centred(200, 110, ["button_restart.svg"], [6, 6, 194, 104]),
        "button_continue": centred(200, 110, ["button_continue.svg"], [6, 6, 194, 104]),
        "button_revive": centred(320, 110, ["button_revive.svg"], [6, 6, 314, 104]),
        "button_double_coins": centred(320, 110, ["button_double_coins.svg"], [6, 6, 314, 104]),
        # frame 0 muted, frame 1 sound on
        "mute_toggle": centred(96, 96, ["mute_toggle_0.svg", "mute_toggle_1.svg"], [6, 6, 90, 90]),
    }}
    (HERE / "sheet.json").write_text(json.dumps(sheet, indent=2) + "\n")


if __name__ == "__main__":
    main()
