#!/usr/bin/env python3
"""Writes the hazard SVGs (the force-field laser barrier, the deadly red laser,
the laser switch and the bee's falling spike) and the hazards sheet.json. The
SVGs are the sources the build compiles; this script keeps the frames of each
animation consistent.

    python3 data/art/hazards/generate_hazards.py
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
W = 3

STEEL, STEEL_D, STEEL_L = "#5A6B8C", "#3C4A66", "#8596B8"
LIME, LIME_D, LIME_L = "#B4F03C", "#7CB81E", "#E4FF9A"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
RED, RED_D, RED_L = "#E8443A", "#B02A33", "#FF8269"
LAVA_L = "#FFB347"
GOLD, GOLD_D, GOLD_L = "#FFD23F", "#E0A21C", "#FFF1A0"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
NAVY, NAVY_D = "#33365C", "#22243F"

LASER_W, LASER_H = 64, 256
CAP = 28           # height of each emitter cap
LASER_FRAMES = 4


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=W):
    return f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'


def svg(body, w=64, h=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def emitter(top, light):
    """A riveted steel cap that holds one end of a beam; `top` says which end
    (the lens faces the beam)."""
    y0 = 0 if top else LASER_H - CAP
    lens_y = y0 + CAP - 6 if top else y0 + 6
    out = [f'<rect x="6" y="{f(y0 + 2)}" width="52" height="{CAP - 4}" rx="6" fill="{STEEL}" {st()}/>',
           f'<rect x="8" y="{f(y0 + CAP - 10 if top else y0 + 4)}" width="48" height="6" fill="{STEEL_D}"/>',
           f'<path d="M12,{f(y0 + 8)} H40" stroke="{STEEL_L}" stroke-width="3" stroke-linecap="round"/>',
           f'<circle cx="13" cy="{f(y0 + CAP / 2)}" r="2.5" fill="{OUT}"/>',
           f'<circle cx="51" cy="{f(y0 + CAP / 2)}" r="2.5" fill="{OUT}"/>',
           f'<rect x="22" y="{f(lens_y - 4)}" width="20" height="8" rx="3" fill="{light}" {st(1.5)}/>']
    return "\n".join(out)


def force_field(i):
    """The barrier that blocks the way: a lime and teal wall of light that
    ripples downwards, held between two emitters."""
    top, bot = CAP - 4, LASER_H - CAP + 4
    out = [f'<rect x="16" y="{top}" width="32" height="{bot - top}" fill="{TEAL}" opacity="0.45"/>',
           f'<rect x="22" y="{top}" width="20" height="{bot - top}" fill="{LIME}"/>',
           f'<rect x="28" y="{top}" width="8" height="{bot - top}" fill="{LIME_L}"/>']
    # ripples: chevrons that travel one quarter of their spacing a frame
    gap = 32
    for k in range(-1, (bot - top) // gap + 1):
        yy = top + k * gap + i * gap / LASER_FRAMES
        if yy < top or yy + 10 > bot:
            continue
        out.append(f'<path d="M18,{f(yy)} L32,{f(yy + 8)} L46,{f(yy)}" fill="none" stroke="#FFFFFF" '
                   f'stroke-width="3" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"/>')
    # the field's edges flicker a little
    edge = 1.5 if i % 2 else 0
    out.append(f'<path d="M{f(16 - edge)},{top} V{bot} M{f(48 + edge)},{top} V{bot}" stroke="{TEAL_D}" '
               f'stroke-width="2" opacity="0.7"/>')
    out.append(emitter(True, LIME_L))
    out.append(emitter(False, LIME_L))
    return svg("\n".join(out), LASER_W, LASER_H)


def red_beam(i):
    """The deadly laser: a hot red beam with a white core and a crackle that
    jumps from side to side every frame."""
    top, bot = CAP - 4, LASER_H - CAP + 4
    out = [f'<rect x="20" y="{top}" width="24" height="{bot - top}" fill="{RED}" opacity="0.5"/>',
           f'<rect x="25" y="{top}" width="14" height="{bot - top}" fill="{RED}"/>',
           f'<rect x="29" y="{top}" width="6" height="{bot - top}" fill="#FFFFFF"/>']
    pts = []
    steps = 14
    for k in range(steps + 1):
        yy = top + (bot - top) * k / steps
        side = 1 if (k + i) % 2 else -1
        amp = 9 + 3 * ((k * 7 + i * 3) % 3)
        pts.append(f"{f(32 + side * amp)},{f(yy)}")
    out.append(f'<path d="M{" L".join(pts)}" fill="none" stroke="{LAVA_L}" stroke-width="3" '
               f'stroke-linejoin="round" stroke-linecap="round"/>')
    # sparks where the beam leaves and meets its emitters
    for yy, dy in ((top + 4, 1), (bot - 4, -1)):
        r = 7 + 2 * (i % 2)
        out.append(f'<circle cx="32" cy="{f(yy)}" r="{f(r)}" fill="{RED_L}" opacity="0.8"/>')
        out.append(f'<path d="M24,{f(yy + dy * 6)} L20,{f(yy + dy * (12 + i))} M40,{f(yy + dy * 6)} '
                   f'L44,{f(yy + dy * (14 - i))}" stroke="{LAVA_L}" stroke-width="3" stroke-linecap="round"/>')
    out.append(emitter(True, RED_L))
    out.append(emitter(False, RED_L))
    return svg("\n".join(out), LASER_W, LASER_H)


def laser_switch(i):
    """A floor switch: a steel base with a big round button; frame 0 red (the
    lasers are on), frame 1 pressed in and green (the player stands on it)."""
    pressed = i == 1
    cap_y = 34 if pressed else 24
    base, shade, light = (GREEN, GREEN_D, GREEN_L) if pressed else (RED, RED_D, RED_L)
    out = [
        # the button's stem and dome
        f'<rect x="18" y="{cap_y + 6}" width="28" height="{50 - cap_y}" fill="{STEEL_D}" {st()}/>',
        f'<path d="M14,{cap_y + 12} A18,14 0 0 1 50,{cap_y + 12} Z" fill="{base}" {st()}/>',
        f'<path d="M32,{cap_y + 12} A18,14 0 0 0 50,{cap_y + 12} Z" fill="{shade}"/>',
        f'<path d="M14,{cap_y + 12} A18,14 0 0 1 50,{cap_y + 12} Z" fill="none" {st()}/>',
        f'<path d="M21,{cap_y + 6} A11,8 0 0 1 29,{cap_y + 1}" fill="none" stroke="{light}" '
        f'stroke-width="3" stroke-linecap="round"/>',
        # the base plate with a warning stripe
        f'<rect x="4" y="46" width="56" height="18" rx="4" fill="{STEEL}" {st()}/>',
        '<clipPath id="plate"><rect x="8" y="52" width="48" height="8"/></clipPath>',
        f'<g clip-path="url(#plate)"><rect x="8" y="52" width="48" height="8" fill="{GOLD}"/>'
        + "".join(f'<path d="M{x},60 L{x + 8},52" stroke="{OUT}" stroke-width="4"/>' for x in range(4, 60, 10))
        + '</g>',
        f'<path d="M8,52 H56 M8,60 H56" stroke="{OUT}" stroke-width="1.5"/>',
        f'<path d="M9,49 H30" stroke="{STEEL_L}" stroke-width="2" stroke-linecap="round"/>',
    ]
    if pressed:
        out.append(f'<path d="M6,26 L12,30 M58,26 L52,30 M32,14 V20" stroke="{LIME_L}" stroke-width="3" '
                   f'stroke-linecap="round"/>')
    return svg("\n".join(out), 64, 64)


SPIKE_TILT = (70, 40, 15, 0)   # degrees from straight down, frame by frame


def spike(i):
    """The bee's stinger, dropped tail first: it swings round until it points
    straight down, then falls point first."""
    a = SPIKE_TILT[i]
    body = (f'<path d="M32,6 C42,8 44,20 41,30 L32,58 L23,30 C20,20 22,8 32,6 Z" fill="{GOLD}" {st()}/>'
            f'<path d="M32,6 C42,8 44,20 41,30 L32,58 Z" fill="{GOLD_D}"/>'
            f'<path d="M23,18 C28,20 36,20 41,18 L41.5,25 C36,27 28,27 22.5,25 Z" fill="{OUT}"/>'
            f'<path d="M23.5,31 C28,33 36,33 40.5,31 L38.5,37 C34,38.5 30,38.5 25.5,37 Z" fill="{OUT}"/>'
            f'<path d="M35.6,47.5 L32,58 L28.4,47.5 Z" fill="{STEEL_D}"/>'
            f'<path d="M32,6 C42,8 44,20 41,30 L32,58 L23,30 C20,20 22,8 32,6 Z" fill="none" {st()}/>'
            f'<path d="M27,11 C28,9 30,8 32,8" fill="none" stroke="{GOLD_L}" stroke-width="3" '
            f'stroke-linecap="round"/>')
    out = [f'<g transform="rotate({f(-a)} 32 32)">{body}</g>']
    if i == len(SPIKE_TILT) - 1:
        out.append(f'<path d="M14,10 V22 M50,10 V22" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>')
    return svg("\n".join(out), 64, 64)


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

    write("laser", [force_field(i) for i in range(LASER_FRAMES)], size=(LASER_W, LASER_H),
          box=(16, 0, 48, LASER_H))
    write("laser_crash", [red_beam(i) for i in range(LASER_FRAMES)], size=(LASER_W, LASER_H),
          box=(22, CAP - 4, 42, LASER_H - CAP + 4))
    write("laser_switch", [laser_switch(i) for i in range(2)], box=(6, 24, 58, 64))
    write("spike", [spike(i) for i in range(len(SPIKE_TILT))], origin=(32, 32), box=(24, 10, 40, 58))
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
