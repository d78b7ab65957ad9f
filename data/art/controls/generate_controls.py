#!/usr/bin/env python3
"""Writes the SVGs of the on-screen controls, the pause icon, the pause
panel and its buttons, and the two hint pictures, and the sheet.json of the
controls sheet. The SVGs are the sources the build compiles; this script
keeps the controls of one family alike.

    python3 data/art/controls/generate_controls.py

The controls are drawn over any level, so they are see-through: a dark navy
disc at half opacity inside a white ring, with white symbols outlined in
plum. A control whose key is down lights up in gold. The game draws them at
0.9 (the round buttons) or 0.5 (the pad and the A and B keys) on top.

Geometry is set by the touch areas (screen units on the 1280 x 720
reference): the pad is drawn at 2.5 from (225, 500) over its two areas
(0..237.5 and 269.5..507 wide, 400..627.5 high), the A and B keys at 2 from
their areas' top-left corners (200 x 200), the round buttons and the pause
icon centred on their positions. The pause panel is 424 x 680 with its
origin at the top-left; its buttons fill the four action zones (x 31..393;
y 217..315, 330..426, 446..549, 556..650).
"""
import json
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
WHITE = "#FFFFFF"
NAVY, NAVY_D = "#33365C", "#22243F"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
BLUE, BLUE_D, BLUE_L = "#3D7BFF", "#2A52C4", "#8CB8FF"
PURPLE, PURPLE_D, PURPLE_L = "#9B5DE5", "#6B3BAE", "#C9A2F5"
RED, RED_D = "#E8443A", "#B02A33"
SKY, SKY_D = "#7FD3FF", "#4FA8E0"
BROWN, BROWN_D, BROWN_L = "#A0673A", "#6E4424", "#C98F5C"
SAND_L = "#FFE3A8"

sprites = {}


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=3, colour=OUT):
    return (f'stroke="{colour}" stroke-width="{f(width)}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def symbol(d, width, fill=WHITE, outline=OUT, closed=True):
    """A symbol drawn as an outlined stroke: plum under, colour on top."""
    if closed:
        return (f'<path d="{d}" fill="{fill}" {st(width + 6, outline)}/>\n'
                f'<path d="{d}" fill="{fill}" {st(width, fill)}/>')
    return (f'<path d="{d}" fill="none" {st(width + 6, outline)}/>\n'
            f'<path d="{d}" fill="none" {st(width, fill)}/>')


def write(name, body, w, h):
    (HERE / name).write_text(svg(body, w, h))


def add(name, size, origin, frames, box=None):
    s = {"size": list(size), "origin": list(origin), "frames": frames}
    if box:
        s["box"] = list(box)
    sprites[name] = s


def disc(cx, cy, r, lit):
    """The see-through face of a round control."""
    fill, fill_op = (GOLD, 0.8) if lit else (NAVY, 0.55)
    ring = GOLD_L if lit else WHITE
    return (f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r + 4)}" fill="none" {st(3)}/>\n'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" fill-opacity="{fill_op}"/>\n'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="none" stroke="{ring}" stroke-width="6"/>\n'
            f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r - 4)}" fill="none" {st(2)}/>')


# --- the round buttons of the new layout: 180 x 180, centred -------------
def arrow_left():
    return symbol("M58,90 L100,56 V76 H124 V104 H100 V124 Z", 4)


def arrow_right():
    return symbol("M122,90 L80,56 V76 H56 V104 H80 V124 Z", 4)


def arrow_up():
    return symbol("M90,48 L126,88 H104 V128 H76 V88 H54 Z", 4)


def fireball():
    flame = "M58,116 C52,92 62,70 82,58 C78,74 86,78 96,66 C104,84 112,74 110,60 C130,74 134,104 118,120 C102,136 70,134 58,116 Z"
    core = "M82,112 C76,100 84,88 94,84 C94,94 102,96 106,90 C112,100 110,112 100,118 C94,122 86,120 82,112 Z"
    return symbol(flame, 4) + "\n" + f'<path d="{core}" fill="{GOLD}" {st(3)}/>'


for name, icon in (("button_left", arrow_left), ("button_right", arrow_right),
                   ("button_jump", arrow_up), ("button_shoot", fireball)):
    frames = []
    for lit in (0, 1):
        file = f"{name}_{lit}.svg"
        write(file, disc(90, 90, 78, lit) + "\n" + icon(), 180, 180)
        frames.append(file)
    add(name, (180, 180), (90, 90), frames)


# --- the classic pad: 204 x 92, drawn at 2.5 from (90, 40) ----------------
def pad(frame):
    lit_right, lit_left = frame == 1, frame == 2
    body = [f'<rect x="2" y="2" width="200" height="88" rx="40" fill="{NAVY}" fill-opacity="0.55" {st(2.4)}/>']
    # the lit half
    if lit_left:
        body.append(f'<path d="M42,6 H98 V86 H42 A40,40 0 0 1 42,6 Z" fill="{GOLD}" fill-opacity="0.85"/>')
    if lit_right:
        body.append(f'<path d="M106,6 H162 A40,40 0 0 1 162,86 H106 Z" fill="{GOLD}" fill-opacity="0.85"/>')
    body.append(f'<rect x="5" y="5" width="194" height="82" rx="37" fill="none" stroke="{WHITE}" stroke-width="2.6"/>')
    body.append(f'<path d="M102,14 V78" fill="none" stroke="{WHITE}" stroke-width="2" stroke-opacity="0.8" stroke-linecap="round"/>')
    body.append(symbol("M24,46 L50,26 V66 Z", 2.2))
    body.append(symbol("M180,46 L154,26 V66 Z", 2.2))
    return "\n".join(body)


pad_frames = []
for k in range(3):
    file = f"controller_pad_{k}.svg"
    write(file, pad(k), 204, 92)
    pad_frames.append(file)
add("controller_pad", (204, 92), (90, 40), pad_frames)


# --- the A and B keys: 100 x 100, drawn at 2 from the top-left -------------
def letter_key(letter_d, colour):
    return (f'<circle cx="50" cy="50" r="46" fill="none" {st(2)}/>\n'
            f'<circle cx="50" cy="50" r="44" fill="{colour}" fill-opacity="0.7"/>\n'
            f'<circle cx="50" cy="50" r="44" fill="none" stroke="{WHITE}" stroke-width="3"/>\n'
            f'<circle cx="50" cy="50" r="41" fill="none" {st(1.2)}/>\n'
            + symbol(letter_d, 7, closed=False))


write("key_a.svg", letter_key("M35,70 L50,30 L65,70 M41,56 H59", GREEN_D), 100, 100)
write("key_b.svg", letter_key(
    "M39,30 V70 M39,30 H52 A9.5,9.5 0 0 1 52,49 H39 M39,49 H54 A10.5,10.5 0 0 1 54,70 H39",
    RED_D), 100, 100)
add("key_a", (100, 100), (0, 0), ["key_a.svg"])
add("key_b", (100, 100), (0, 0), ["key_b.svg"])


# --- the pause icon: 124 x 124, centred ------------------------------------
icon = (f'<rect x="6" y="6" width="112" height="112" rx="30" fill="none" {st(3)}/>\n'
        f'<rect x="10" y="10" width="104" height="104" rx="26" fill="{NAVY}" fill-opacity="0.55"/>\n'
        f'<rect x="10" y="10" width="104" height="104" rx="26" fill="none" stroke="{WHITE}" stroke-width="6"/>\n'
        f'<rect x="40" y="36" width="14" height="52" rx="5" fill="{WHITE}" {st(4)}/>\n'
        f'<rect x="70" y="36" width="14" height="52" rx="5" fill="{WHITE}" {st(4)}/>')
write("pause_icon.svg", icon, 124, 124)
add("pause_icon", (124, 124), (62, 62), ["pause_icon.svg"])


# --- the pause panel: 424 x 680 from its top-left ---------------------------
panel = (f'<rect x="8" y="12" width="412" height="664" rx="40" fill="{OUT}" fill-opacity="0.35"/>\n'
         f'<rect x="4" y="4" width="412" height="664" rx="40" fill="{CREAM_D}"/>\n'
         f'<rect x="4" y="4" width="404" height="652" rx="38" fill="{CREAM}"/>\n'
         f'<path d="M4,44 A40,40 0 0 1 44,4 H376 A40,40 0 0 1 416,44 V186 H4 Z" fill="{BLUE}"/>\n'
         f'<path d="M4,170 H416 V186 H4 Z" fill="{BLUE_D}"/>\n'
         f'<path d="M44,22 H250" stroke="{BLUE_L}" stroke-width="8" stroke-linecap="round"/>\n'
         f'<path d="M4,186 H416" {st(4)}/>\n'
         f'<rect x="4" y="4" width="412" height="664" rx="40" fill="none" {st(5)}/>\n'
         # two bolts that hold the banner
         f'<circle cx="34" cy="156" r="7" fill="{BLUE_L}" {st(3)}/>\n'
         f'<circle cx="386" cy="156" r="7" fill="{BLUE_L}" {st(3)}/>')
write("pause_panel.svg", panel, 424, 680)
add("pause_panel", (424, 680), (0, 0), ["pause_panel.svg"])


# --- the panel's buttons: 350 x 88, centred in their zones ------------------
def panel_button(base, shadow, light, icon_body):
    return (f'<rect x="5" y="5" width="340" height="78" rx="28" fill="{shadow}"/>\n'
            f'<rect x="5" y="5" width="340" height="70" rx="28" fill="{base}"/>\n'
            f'<path d="M36,14 H200" stroke="{light}" stroke-width="8" stroke-linecap="round"/>\n'
            f'<rect x="5" y="5" width="340" height="78" rx="28" fill="none" {st(5)}/>\n'
            + icon_body)


play_icon = symbol("M30,24 L66,44 L30,64 Z", 3)
restart_icon = (symbol("M62,32 A20,20 0 1 0 66,54", 7, closed=False) + "\n"
                + symbol("M56,20 L70,33 L52,40 Z", 2))
pad_icon = (f'<rect x="20" y="28" width="56" height="34" rx="16" fill="{WHITE}" {st(3.5)}/>\n'
            f'<path d="M34,38 V52 M27,45 H41" {st(4, BLUE_D)} fill="none"/>\n'
            f'<circle cx="58" cy="40" r="4" fill="{RED}" {st(2)}/>\n'
            f'<circle cx="64" cy="50" r="4" fill="{GREEN}" {st(2)}/>')
house_icon = (f'<path d="M22,44 L46,22 L70,44 V66 H22 Z" fill="{WHITE}" {st(4)}/>\n'
              f'<rect x="39" y="48" width="14" height="18" fill="{PURPLE_D}" {st(3)}/>')
for name, colours, ic in (("pause_resume", (GREEN, GREEN_D, GREEN_L), play_icon),
                          ("pause_restart", (ORANGE, ORANGE_D, ORANGE_L), restart_icon),
                          ("pause_controls", (BLUE, BLUE_D, BLUE_L), pad_icon),
                          ("pause_menu", (PURPLE, PURPLE_D, PURPLE_L), house_icon)):
    write(f"{name}.svg", panel_button(*colours, ic), 350, 88)
    add(name, (350, 88), (175, 44), [f"{name}.svg"])


# --- the hint panel: a wooden sign, 800 x 300, centred ----------------------
hint = (f'<rect x="10" y="14" width="784" height="282" rx="34" fill="{OUT}" fill-opacity="0.3"/>\n'
        f'<rect x="4" y="4" width="784" height="282" rx="34" fill="{BROWN}"/>\n'
        f'<rect x="4" y="4" width="784" height="282" rx="34" fill="none" {st(5)}/>\n'
        f'<path d="M40,14 H300" stroke="{BROWN_L}" stroke-width="8" stroke-linecap="round"/>\n'
        f'<rect x="26" y="26" width="740" height="238" rx="20" fill="{CREAM}"/>\n'
        f'<path d="M46,250 H746 A20,20 0 0 0 766,230 V244 A20,20 0 0 1 746,264 H46 A20,20 0 0 1 26,244 V230 A20,20 0 0 0 46,250 Z" fill="{CREAM_D}"/>\n'
        f'<rect x="26" y="26" width="740" height="238" rx="20" fill="none" {st(4)}/>\n'
        + "\n".join(f'<circle cx="{cx}" cy="{cy}" r="6" fill="{BROWN_D}" {st(2.5)}/>'
                    for cx, cy in ((16, 145), (776, 145))))
write("hint_panel.svg", hint, 800, 300)
add("hint_panel", (800, 300), (400, 150), ["hint_panel.svg"], box=(4, 4, 788, 286))


# --- the double-jump hint: two chevrons over a jump arc, 160 x 160 ---------
dj = (f'<circle cx="80" cy="80" r="72" fill="{SKY}" fill-opacity="0.55" {st(3)}/>\n'
      f'<circle cx="80" cy="80" r="66" fill="none" stroke="{WHITE}" stroke-width="5"/>\n'
      + symbol("M48,78 L80,48 L112,78", 12, fill=GOLD, closed=False) + "\n"
      + symbol("M48,112 L80,82 L112,112", 12, fill=GOLD, closed=False))
write("double_jump_hint.svg", dj, 160, 160)
add("double_jump_hint", (160, 160), (80, 80), ["double_jump_hint.svg"])

(HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")
