#!/usr/bin/env python3
"""Writes the SVGs and sheet.json of the settings screen: its panel (the
result panels' cream card and ribbon), page tabs, the round step buttons,
the binding cells, the on/off switch, the wide restore button and the
credits page's close button. Labels and
values are drawn by the game over these shapes. Run it from this folder
after changing a shape; the SVGs are the sources the build compiles."""
import json

OUTLINE = "#2B1D2E"
CREAM, CREAM_D = "#FFF4DC", "#EED9B4"
WHITE, WHITE_D = "#FFFFFF", "#D9D4E6"
ORANGE, ORANGE_D, ORANGE_L = "#FF9A2E", "#D96A1A", "#FFC878"
TEAL, TEAL_D, TEAL_L = "#2EC4B6", "#1B8F8A", "#8BE8DD"
YELLOW, YELLOW_D, YELLOW_L = "#FFD23F", "#E0A21C", "#FFF1A0"
GREEN, GREEN_D, GREEN_L = "#6CC644", "#3F9A32", "#A8E36A"
GREY, GREY_D, GREY_L = "#A59DB3", "#756C86", "#CFC9DA"
RED, RED_D, RED_L = "#E8443A", "#B02A33", "#FF8269"


def st(width=4):
    return (f'stroke="{OUTLINE}" stroke-width="{width}" stroke-linejoin="round" '
            'stroke-linecap="round"')


def svg(body, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n' + "\n".join(body) + "\n</svg>\n")


def pill(x, y, w, h, base, dark, light, r=None, line=4):
    """A rounded shape with its shadow tone low right and a highlight top left."""
    r = h / 2 if r is None else r
    body = [
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{dark}"/>',
        f'<rect x="{x}" y="{y}" width="{w - 4}" height="{h - 6}" rx="{r}" fill="{base}"/>',
    ]
    if light:
        body.append(f'<path d="M{x + r * 0.8},{y + 9} H{x + w * 0.55}" stroke="{light}" '
                    'stroke-width="6" stroke-linecap="round"/>')
    body.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="none" {st(line)}/>')
    return body


def panel():
    w, h = 680, 540
    body = [
        f'<rect x="10" y="44" width="660" height="488" rx="48" fill="{CREAM_D}"/>',
        f'<rect x="10" y="44" width="650" height="476" rx="48" fill="{CREAM}"/>',
        f'<rect x="10" y="44" width="660" height="488" rx="48" fill="none" {st(6)}/>',
        f'<path d="M150,8 H530 L562,40 L530,72 H150 L118,40 Z" fill="{ORANGE_D}" {st(6)}/>',
        f'<path d="M150,8 H530 L552,32 H128 Z" fill="{ORANGE}"/>',
        f'<path d="M166,20 H420" stroke="{ORANGE_L}" stroke-width="7" stroke-linecap="round"/>',
        f'<path d="M150,8 H530 L562,40 L530,72 H150 L118,40 Z" fill="none" {st(6)}/>',
    ]
    for cx, cy in ((46, 90), (634, 90), (46, 496), (634, 496)):
        body.append(f'<circle cx="{cx}" cy="{cy}" r="8" fill="#F2C879" {st(3)}/>')
    return svg(body, w, h)


def tab(chosen):
    w, h = 200, 50
    if chosen:
        return svg(pill(3, 3, w - 6, h - 6, TEAL, TEAL_D, TEAL_L, r=16), w, h)
    return svg(pill(3, 3, w - 6, h - 6, CREAM_D, "#E2C99C", None, r=16), w, h)


def step(plus):
    s = 64
    c = s / 2
    body = [
        f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="{ORANGE_D}"/>',
        f'<circle cx="{c - 2}" cy="{c - 3}" r="{c - 7}" fill="{ORANGE}"/>',
        f'<path d="M{c - 14},{c - 17} Q{c - 8},{c - 22} {c - 1},{c - 22}" fill="none" '
        f'stroke="{ORANGE_L}" stroke-width="5" stroke-linecap="round"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="none" {st(4)}/>',
    ]
    bar = f'M{c - 13},{c} H{c + 13}' + (f' M{c},{c - 13} V{c + 13}' if plus else '')
    body.append(f'<path d="{bar}" fill="none" stroke="{OUTLINE}" stroke-width="13" '
                'stroke-linecap="round"/>')
    body.append(f'<path d="{bar}" fill="none" stroke="{WHITE}" stroke-width="6" '
                'stroke-linecap="round"/>')
    return svg(body, s, s)


def close():
    s = 64
    c = s / 2
    body = [
        f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="{RED_D}"/>',
        f'<circle cx="{c - 2}" cy="{c - 3}" r="{c - 7}" fill="{RED}"/>',
        f'<path d="M{c - 14},{c - 17} Q{c - 8},{c - 22} {c - 1},{c - 22}" fill="none" '
        f'stroke="{RED_L}" stroke-width="5" stroke-linecap="round"/>',
        f'<circle cx="{c}" cy="{c}" r="{c - 4}" fill="none" {st(4)}/>',
    ]
    cross = f'M{c - 10},{c - 10} L{c + 10},{c + 10} M{c + 10},{c - 10} L{c - 10},{c + 10}'
    body.append(f'<path d="{cross}" fill="none" stroke="{OUTLINE}" stroke-width="13" '
                'stroke-linecap="round"/>')
    body.append(f'<path d="{cross}" fill="none" stroke="{WHITE}" stroke-width="6" '
                'stroke-linecap="round"/>')
    return svg(body, s, s)


def cell(waiting):
    w, h = 190, 50
    if waiting:
        return svg(pill(3, 3, w - 6, h - 6, YELLOW, YELLOW_D, YELLOW_L, r=14), w, h)
    return svg(pill(3, 3, w - 6, h - 6, WHITE, WHITE_D, None, r=14), w, h)


def toggle(on):
    w, h = 150, 54
    base, dark, light = (GREEN, GREEN_D, GREEN_L) if on else (GREY, GREY_D, GREY_L)
    body = pill(3, 3, w - 6, h - 6, base, dark, light)
    knob_x = w - 30 if on else 30
    body.append(f'<circle cx="{knob_x}" cy="{h / 2 - 1}" r="17" fill="{WHITE}" {st(4)}/>')
    return svg(body, w, h)


def restore():
    w, h = 340, 56
    return svg(pill(3, 3, w - 6, h - 6, RED, RED_D, RED_L, r=20), w, h)


def main():
    files = {
        "settings_panel.svg": panel(),
        "settings_tab_0.svg": tab(False),
        "settings_tab_1.svg": tab(True),
        "settings_step_0.svg": step(False),
        "settings_step_1.svg": step(True),
        "settings_cell_0.svg": cell(False),
        "settings_cell_1.svg": cell(True),
        "settings_toggle_0.svg": toggle(False),
        "settings_toggle_1.svg": toggle(True),
        "settings_restore.svg": restore(),
        "settings_close.svg": close(),
    }
    for name, text in files.items():
        with open(name, "w") as f:
            f.write(text)

    def centred(w, h, frames):
        return {"size": [w, h], "origin": [w // 2, h // 2], "frames": frames}

    sheet = {"sprites": {
        "settings_panel": {"size": [680, 540], "origin": [340, 270],
                           "frames": ["settings_panel.svg"]},
        "settings_tab": centred(200, 50, ["settings_tab_0.svg", "settings_tab_1.svg"]),
        "settings_step": centred(64, 64, ["settings_step_0.svg", "settings_step_1.svg"]),
        "settings_cell": centred(190, 50, ["settings_cell_0.svg", "settings_cell_1.svg"]),
        "settings_toggle": centred(150, 54, ["settings_toggle_0.svg", "settings_toggle_1.svg"]),
        "settings_restore": centred(340, 56, ["settings_restore.svg"]),
        "settings_close": centred(64, 64, ["settings_close.svg"]),
    }}
    with open("sheet.json", "w") as f:
        json.dump(sheet, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
