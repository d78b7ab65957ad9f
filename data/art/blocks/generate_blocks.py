#!/usr/bin/env python3
"""Writes the block SVGs (coin block, bricks, used block, falling brick and the
debris) and the blocks sheet.json. The SVGs are the sources the build
compiles; this script keeps the frames of each animation consistent.

    python3 data/art/blocks/generate_blocks.py
"""
import json
import math
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUT = "#2B1D2E"
W = 3
H = W / 2
B = 64          # block size


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def st(width=W):
    return f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" stroke-linecap="round"'


def svg(body, w=B, h=B):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def frame_box(x=0.0, y=0.0, r=8):
    """The block's rounded square, inset so the outline stays inside."""
    return f'x="{f(x + H)}" y="{f(y + H)}" width="{f(B - W)}" height="{f(B - W)}" rx="{r}"'


def bevel(x, y, light, dark, cid):
    """Flat face with a lit upper-left rim and a shaded lower-right rim."""
    return (f'<defs><clipPath id="{cid}"><rect {frame_box(x, y)}/></clipPath></defs>'
            f'<g clip-path="url(#{cid})">'
            f'<path d="M{f(x + B - 6)},{f(y)} V{f(y + B - 6)} H{f(x)} V{f(y + B)} H{f(x + B)} V{f(y)} Z" fill="{dark}"/>'
            f'<path d="M{f(x + 6)},{f(y + B - 10)} V{f(y + 6)} H{f(x + B - 10)}" fill="none" stroke="{light}" '
            f'stroke-width="4" stroke-linecap="round"/></g>')


def rivets(x, y, fill, inset=8, r=2.6):
    return "".join(f'<circle cx="{f(x + cx)}" cy="{f(y + cy)}" r="{r}" fill="{fill}" {st(1.5)}/>'
                   for cx, cy in ((inset, inset), (B - inset, inset), (inset, B - inset), (B - inset, B - inset)))


# ------------------------------------------------------------ coin block

def sparkle(cx, cy, r, fill):
    """The coin block's own emblem: a four-pointed sparkle."""
    k = r * 0.3
    return (f'<path d="M{f(cx)},{f(cy - r)} Q{f(cx + k)},{f(cy - k)} {f(cx + r)},{f(cy)} '
            f'Q{f(cx + k)},{f(cy + k)} {f(cx)},{f(cy + r)} Q{f(cx - k)},{f(cy + k)} {f(cx - r)},{f(cy)} '
            f'Q{f(cx - k)},{f(cy - k)} {f(cx)},{f(cy - r)} Z" fill="{fill}" {st()}/>')


def coin_block(i, n):
    # the emblem breathes and a shine sweeps over the face once per loop
    pulse = 1 + 0.08 * math.sin(2 * math.pi * i / n)
    parts = [f'<rect {frame_box()} fill="#FFD23F"/>', bevel(0, 0, "#FFF1A0", "#E0A21C", "cb"),
             rivets(0, 0, "#FF9A2E")]
    parts.append(f'<circle cx="32" cy="32" r="17" fill="#E0A21C"/>')
    parts.append(sparkle(32, 32, 16 * pulse, "#FFFFFF"))
    parts.append(f'<circle cx="32" cy="32" r="{f(4 * pulse)}" fill="#FF9A2E" {st(1.5)}/>')
    # shine band: off the block on frame 0, then across it
    t = i / (n - 1)
    sx = -40 + 150 * t
    parts.append('<defs><clipPath id="face"><rect ' + frame_box() + '/></clipPath></defs>'
                 f'<g clip-path="url(#face)" opacity="0.7"><path d="M{f(sx)},-8 h10 l-40,80 h-10 Z" fill="#FFFFFF"/>'
                 f'<path d="M{f(sx + 16)},-8 h4 l-40,80 h-4 Z" fill="#FFFFFF"/></g>')
    parts.append(f'<rect {frame_box()} fill="none" {st()}/>')
    return svg("\n".join(parts))


# ------------------------------------------------------------ bricks

def brick_face(x, y, base, light, mortar, cid):
    rows = "".join(f'<path d="M{f(x - 4)},{f(y + yy)} H{f(x + B + 4)}" stroke="{mortar}" stroke-width="3"/>'
                   for yy in (16, 32, 48))
    joints = ""
    for r, yy in enumerate((0, 16, 32, 48)):
        xs = (32,) if r % 2 == 0 else (16, 48)
        for xx in xs:
            joints += f'<path d="M{f(x + xx)},{f(y + yy)} V{f(y + yy + 16)}" stroke="{mortar}" stroke-width="3"/>'
    glints = "".join(
        f'<path d="M{f(x + a)},{f(y + yy + 5)} H{f(x + b)}" stroke="{light}" stroke-width="3" stroke-linecap="round"/>'
        for a, b, yy in ((6, 24, 0), (38, 52, 0), (6, 10, 16), (22, 40, 16), (54, 58, 16),
                         (6, 24, 32), (38, 56, 32), (22, 40, 48)))
    return (f'<rect {frame_box(x, y)} fill="{base}"/>'
            f'<defs><clipPath id="{cid}"><rect {frame_box(x, y)}/></clipPath></defs>'
            f'<g clip-path="url(#{cid})">{glints}{rows}{joints}'
            f'<path d="M{f(x + B - 5)},{f(y)} V{f(y + B - 5)} H{f(x)} V{f(y + B)} H{f(x + B)} V{f(y)} Z" fill="{OUT}" opacity="0.18"/></g>'
            f'<rect {frame_box(x, y)} fill="none" {st()}/>')


def brick():
    return svg(brick_face(0, 0, "#E8443A", "#FF8269", "#8F2430", "b"))


def hard_brick_face(x, y, cid):
    return (f'<rect {frame_box(x, y)} fill="#8C8A99"/>' + bevel(x, y, "#B5B3C2", "#615F70", cid) +
            f'<rect x="{f(x + 12)}" y="{f(y + 12)}" width="40" height="40" rx="5" fill="#A59DB3" {st(1.5)}/>'
            f'<path d="M{f(x + 16)},{f(y + 16)} L{f(x + 48)},{f(y + 48)} M{f(x + 48)},{f(y + 16)} L{f(x + 16)},{f(y + 48)}" '
            f'stroke="#615F70" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M{f(x + 16)},{f(y + 20)} V{f(y + 16)} H{f(x + 26)}" stroke="#CFC9DA" stroke-width="3" '
            f'fill="none" stroke-linecap="round"/>'
            + rivets(x, y, "#CFC9DA", 7, 3) + f'<rect {frame_box(x, y)} fill="none" {st()}/>')


def hard_brick():
    return svg(hard_brick_face(0, 0, "hb"))


# ------------------------------------------------------------ used block

def empty_face(x, y, cid):
    return (f'<rect {frame_box(x, y)} fill="#A0673A"/>' + bevel(x, y, "#C98F5C", "#6E4424", cid) +
            rivets(x, y, "#C98F5C") +
            f'<circle cx="{f(x + 32)}" cy="{f(y + 32)}" r="12" fill="#6E4424"/>'
            f'<path d="M{f(x + 23)},{f(y + 37)} A12,12 0 0 0 {f(x + 41)},{f(y + 37)}" fill="none" stroke="#C98F5C" '
            f'stroke-width="3" stroke-linecap="round"/>'
            f'<rect {frame_box(x, y)} fill="none" {st()}/>')


BOUNCE = (0, -8, -13, -10, -5, -2)   # the used block's lift, frame by frame
LIFT = 16                            # headroom above the block in the frame


def empty_block(i):
    return svg(empty_face(0, LIFT + BOUNCE[i], "eb"), B, B + LIFT)


# ------------------------------------------------------------ falling brick

def falling_brick():
    return svg(f'<rect {frame_box()} fill="#C98F5C"/>' + bevel(0, 0, "#FFC878", "#A0673A", "fb") +
               '<path d="M1.5,30 H62.5" stroke="#A0673A" stroke-width="3"/>'
               f'<path d="M14,6 L20,16 L16,24 M44,34 L38,44 L44,52 L40,60 M50,8 L46,18" fill="none" {st(2)}/>'
               f'<path d="M22,38 L32,46 L42,38 M22,48 L32,56 L42,48" fill="none" stroke="#FFF4DC" stroke-width="4" '
               'stroke-linecap="round" stroke-linejoin="round"/>'
               f'<path d="M22,38 L32,46 L42,38" fill="none" {st(1.5)}/>'
               f'<rect {frame_box()} fill="none" {st()}/>')


# ------------------------------------------------------------ debris

# Piece i flies left for 0 and 1, right for 2 and 3, so each shows the part of
# the block on that side: top-left, bottom-left, bottom-right, top-right.
CHUNKS = [
    "M4,4 H30 L34,14 L26,22 L30,32 H4 Z",
    "M4,34 H28 L34,44 L28,60 H4 Z",
    "M34,36 L44,32 H60 V60 H32 L38,48 Z",
    "M34,4 H60 V30 H42 L36,20 L40,12 Z",
]


def debris(i, face):
    return svg(f'<defs><clipPath id="c"><path d="{CHUNKS[i]}"/></clipPath></defs>'
               f'<g clip-path="url(#c)">{face}</g>'
               f'<path d="{CHUNKS[i]}" fill="none" {st()}/>')


def main():
    sprites = {}

    def write(name, texts, size=(B, B), origin=(0, 0), box=None):
        frames = []
        for k, text in enumerate(texts):
            fn = f"{name}_{k}.svg" if len(texts) > 1 else f"{name}.svg"
            (HERE / fn).write_text(text)
            frames.append(fn)
        sprites[name] = {"size": list(size), "origin": list(origin)}
        if box:
            sprites[name]["box"] = list(box)
        sprites[name]["frames"] = frames

    write("coin_block", [coin_block(i, 6) for i in range(6)], box=(0, 0, B, B))
    write("brick", [brick()], box=(0, 0, B, B))
    write("hard_brick", [hard_brick()], box=(0, 0, B, B))
    write("empty_block", [empty_block(i) for i in range(len(BOUNCE))], size=(B, B + LIFT),
          origin=(0, LIFT), box=(0, LIFT, B, B + LIFT))
    write("falling_brick", [falling_brick()], box=(0, 0, B, B))
    write("brick_debris", [debris(i, brick_face(0, 0, "#E8443A", "#FF8269", "#8F2430", "bd")) for i in range(4)])
    write("hard_brick_debris", [debris(i, hard_brick_face(0, 0, "hd")) for i in range(4)])
    (HERE / "sheet.json").write_text(json.dumps({"sprites": sprites}, indent=2) + "\n")


if __name__ == "__main__":
    main()
