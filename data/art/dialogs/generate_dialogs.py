#!/usr/bin/env python3
"""Writes the SVGs and sheet.json of the game's own dialogs and service
screens: the question and message card, the wider card of the achievements
and leaderboards screens and the dialog buttons. They share the look of the
consent question and the result panels: a cream card with one plum outline,
a teal header band and chunky buttons with a highlight stripe.

    python3 data/art/dialogs/generate_dialogs.py

Cards have their origin at the top-left corner; the game scales them whole
(never stretched) to the screen and places its texts and buttons in the
card's own units, so the sizes below are the layout's too.
"""
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
WHITE, WHITE_D = "#FFFFFF", "#D9D4E6"
GOLD, GOLD_D = "#FFD23F", "#E0A21C"
HEADER = 56
sprites = {}


def st(width):
    return f'stroke="{OUT}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def write(name, body, w, h):
    (HERE / f"{name}.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
        f"{body}\n</svg>\n")
    return f"{name}.svg"


def card(w, h, badge):
    r = 34
    top = (f'M4,{4 + r} C4,{4 + r * 0.45} {4 + r * 0.45},4 {4 + r},4 H{w - 4 - r} '
           f'C{w - 4 - r * 0.45},4 {w - 4},{4 + r * 0.45} {w - 4},{4 + r} V{HEADER} H4 Z')
    body = [
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r}" fill="{CREAM_D}"/>',
        f'<rect x="4" y="4" width="{w - 14}" height="{h - 16}" rx="{r}" fill="{CREAM}"/>',
        f'<path d="{top}" fill="{TEAL}"/>',
        f'<path d="M{4 + r},14 H{w * 0.45}" stroke="{TEAL_L}" stroke-width="6" stroke-linecap="round"/>',
        f'<path d="M4,{HEADER} H{w - 4}" {st(5)}/>',
        f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r}" fill="none" {st(6)}/>',
    ]
    if badge == "question":
        body.append(f'<circle cx="{w / 2}" cy="{HEADER}" r="24" fill="{GOLD}" {st(5)}/>')
        body.append(f'<path d="M{w / 2 - 8},{HEADER - 6} C{w / 2 - 8},{HEADER - 18} {w / 2 + 9},{HEADER - 18} '
                    f'{w / 2 + 8},{HEADER - 6} C{w / 2 + 7},{HEADER + 1} {w / 2},{HEADER} {w / 2},{HEADER + 6}" '
                    f'fill="none" {st(5)}/>')
        body.append(f'<circle cx="{w / 2}" cy="{HEADER + 14}" r="3.5" fill="{OUT}"/>')
    elif badge == "message":
        body.append(f'<circle cx="{w / 2}" cy="{HEADER}" r="24" fill="{GOLD}" {st(5)}/>')
        body.append(f'<circle cx="{w / 2}" cy="{HEADER - 11}" r="4" fill="{OUT}"/>')
        body.append(f'<path d="M{w / 2},{HEADER - 1} V{HEADER + 13}" fill="none" {st(6)}/>')
    return "\n".join(body)


def button(w, h, base, dark, light):
    r = 18
    return "\n".join([
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{r}" fill="{dark}"/>',
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 12}" rx="{r}" fill="{base}"/>',
        f'<path d="M{r + 4},11 H{w * 0.55}" stroke="{light}" stroke-width="5" stroke-linecap="round"/>',
        f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="{r}" fill="none" {st(4)}/>',
    ])


def add(name, size, origin, frames):
    sprites[name] = {"size": list(size), "origin": list(origin), "frames": frames}


# The question and message card: 520 × 270, its header band 56 high.
add("dialog_card", (520, 270), (0, 0),
    [write("dialog_card_question", card(520, 270, "question"), 520, 270),
     write("dialog_card_message", card(520, 270, "message"), 520, 270)])
# The service screens' card: 600 × 340, the title in its header band.
add("services_card", (600, 340), (0, 0), [write("services_card", card(600, 340, None), 600, 340)])
# Dialog buttons, 180 × 52 with the origin at the middle: the main answer in
# green, the other in white.
add("dialog_button", (180, 52), (90, 26),
    [write("dialog_button_main", button(180, 52, GREEN, GREEN_D, GREEN_L), 180, 52),
     write("dialog_button_other", button(180, 52, WHITE, WHITE_D, "#FFFFFF"), 180, 52)])

# The pause menu's card of the level's figures, 300 × 300, and its clock.
add("figures_card", (300, 300), (0, 0), [write("figures_card", card(300, 300, None), 300, 300)])
clock = "\n".join([
    f'<circle cx="32" cy="32" r="27" fill="{WHITE}" {st(4)}/>',
    f'<path d="M32,32 m-20,6 a21,21 0 0 0 40,0" fill="none" stroke="{WHITE_D}" stroke-width="5"/>',
    f'<path d="M32,14 V32 H45" fill="none" {st(5)}/>',
    f'<circle cx="32" cy="32" r="3" fill="{OUT}"/>',
])
add("pause_clock", (64, 64), (32, 32), [write("pause_clock", clock, 64, 64)])

(HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")
