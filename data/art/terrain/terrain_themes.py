"""The six terrain themes: colours, body textures, one-way platforms and
decorations. Colours come from the palette of data/art/STYLE.md."""
import math

from terrain_base import T, H, OUT, W, Theme, f, stroke, plank_path, clipped


def pebble(x, y, rx, ry, fill, shade=None, line=True):
    s = f'<ellipse cx="{f(x)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"'
    s += f' {stroke(W / 2)}/>' if line else '/>'
    if shade:
        s += (f'\n<path d="M{f(x - rx * 0.6)},{f(y + ry * 0.45)} Q{f(x)},{f(y + ry * 0.95)} '
              f'{f(x + rx * 0.7)},{f(y + ry * 0.3)}" fill="none" stroke="{shade}" stroke-width="1.5" '
              f'stroke-linecap="round"/>')
    return s


class Grass(Theme):
    name = "grass"
    sprite = "tiles_grass"
    body, body_dark, body_light = "#6B4226", "#4A2C18", "#8C5A36"
    surf, surf_dark, surf_light = "#6CC644", "#3F9A32", "#A8E36A"
    depths = (23, 18, 24, 19)

    def texture(self, alt):
        if alt:
            stones = [(20, 44, 6, 4), (46, 30, 4, 3), (40, 54, 3, 2), (12, 26, 2.5, 2)]
        else:
            stones = [(16, 34, 5, 3.5), (44, 48, 6, 4), (36, 28, 2.5, 2), (24, 54, 2.5, 2)]
        return "\n".join(pebble(x, y, rx, ry, "#8C5A36", "#4A2C18") for x, y, rx, ry in stones)

    def oneway_body(self, piece):
        # a wooden bridge plank, boards nailed on at every half tile
        path = plank_path(piece, H, 24, 8)
        grain = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#C98F5C"/>',
                 f'<rect x="-8" y="16" width="{T + 16}" height="10" fill="#A0673A"/>',
                 '<path d="M8,10 H22 M40,12 H54" stroke="#A0673A" stroke-width="2" stroke-linecap="round"/>',
                 f'<path d="M32,0 V26 M0,0 V26 M64,0 V26" {stroke(W)}/>',
                 "".join(f'<circle cx="{x}" cy="7" r="2" fill="{OUT}"/>' for x in (6, 26, 38, 58))]
        return clipped(path, "\n".join(grain))

    def deco_body(self, which):
        if which == "a":   # a clump of yellow flowers
            out = []
            for x, y, h in ((18, 40, 22), (34, 34, 28), (48, 42, 20)):
                out.append(f'<path d="M{x},{64} Q{x - 3},{64 - h / 2} {x},{y}" fill="none" stroke="{OUT}" stroke-width="5" stroke-linecap="round"/>')
                out.append(f'<path d="M{x},{64} Q{x - 3},{64 - h / 2} {x},{y}" fill="none" stroke="#3F9A32" stroke-width="2.5" stroke-linecap="round"/>')
            out.append(f'<path d="M26,63 Q20,50 12,52 Q18,58 24,63 Z M40,63 Q46,50 54,50 Q48,58 42,63 Z" fill="#6CC644" {stroke(W / 2)}/>')
            for x, y, r in ((18, 40, 7), (34, 32, 8), (48, 42, 6.5)):
                petals = []
                for k in range(5):
                    a = math.radians(k * 72 - 90)
                    petals.append(f'<circle cx="{f(x + math.cos(a) * r * 0.8)}" cy="{f(y + math.sin(a) * r * 0.8)}" r="{f(r * 0.62)}"/>')
                out.append(f'<g fill="#FFD23F" {stroke(W / 2)}>' + "".join(petals) + '</g>')
                out.append(f'<g fill="#FFD23F">' + "".join(petals) + '</g>')
                out.append(f'<circle cx="{x}" cy="{y}" r="{f(r * 0.45)}" fill="#FF9A2E" {stroke(W / 2)}/>')
            return "\n".join(out) + "\n"
        if which == "b":   # a round bush
            return (f'<path d="M6,63 C2,50 10,40 20,42 C22,28 42,26 46,40 C56,36 64,48 58,63 Z" fill="#3F9A32" {stroke()}/>\n'
                    f'<path d="M14,50 C14,44 20,42 24,45 M30,36 C34,32 40,34 41,38" fill="none" stroke="#6CC644" stroke-width="4" stroke-linecap="round"/>\n'
                    f'<circle cx="22" cy="54" r="3" fill="#E8443A" {stroke(W / 2)}/><circle cx="40" cy="50" r="3" fill="#E8443A" {stroke(W / 2)}/>\n')
        # a red-capped toadstool
        return (f'<path d="M26,63 C25,52 26,44 28,40 H38 C40,44 41,52 40,63 Z" fill="#FFF4DC" {stroke()}/>\n'
                f'<path d="M10,42 C10,24 22,16 33,16 C44,16 56,24 56,42 C46,46 20,46 10,42 Z" fill="#E8443A" {stroke()}/>\n'
                f'<circle cx="24" cy="29" r="4" fill="#FFFFFF"/><circle cx="40" cy="26" r="3" fill="#FFFFFF"/><circle cx="46" cy="36" r="2.5" fill="#FFFFFF"/>\n'
                f'<path d="M16,32 C18,26 22,22 27,20" fill="none" stroke="#FF8269" stroke-width="3" stroke-linecap="round"/>\n')



class Desert(Theme):
    name = "desert"
    sprite = "tiles_desert"
    body, body_dark, body_light = "#D49F4E", "#A0673A", "#F2C879"
    surf, surf_dark, surf_light = "#F2C879", "#E0A21C", "#FFE3A8"
    depths = (19, 15, 20, 16)
    drip = False

    def texture(self, alt):
        # sandstone courses, half a tile high, joints staggered
        joints = "M-8,32 H72 M-8,0 H72 M-8,64 H72 M0,0 V32 M32,0 V32 M64,0 V32 M16,32 V64 M48,32 V64"
        out = [f'<path d="M2,3 H30 M34,3 H62 M2,35 H14 M18,35 H46 M50,35 H62" stroke="#F2C879" '
               f'stroke-width="3" stroke-linecap="round"/>',
               f'<path d="{joints}" fill="none" stroke="#A0673A" stroke-width="3"/>']
        if alt:   # a carved scarab glyph in the stone
            out.append(f'<ellipse cx="32" cy="16" rx="6" ry="7" fill="#2EC4B6" {stroke(W / 2)}/>'
                       f'<path d="M26,12 L21,9 M38,12 L43,9 M26,20 L21,23 M38,20 L43,23 M32,9 V23" '
                       f'fill="none" {stroke(W / 2)}/>')
        else:
            out.append('<circle cx="22" cy="20" r="1.6" fill="#A0673A"/><circle cx="44" cy="50" r="1.6" fill="#A0673A"/>'
                       '<circle cx="10" cy="54" r="1.2" fill="#A0673A"/>')
        return "\n".join(out)

    def oneway_body(self, piece):
        # a sandstone slab with a gold trim
        path = plank_path(piece, H, 24, 6)
        inner = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#F2C879"/>',
                 '<rect x="-8" y="17" width="80" height="9" fill="#D49F4E"/>',
                 f'<path d="M-8,12 H72" stroke="#FFD23F" stroke-width="5"/><path d="M-8,9.5 H72 M-8,14.5 H72" {stroke(W / 2)}/>',
                 '<path d="M6,5 H26 M38,5 H58" stroke="#FFE3A8" stroke-width="3" stroke-linecap="round"/>',
                 f'<path d="M32,0 V9.5 M32,14.5 V26" {stroke(W / 2)}/>']
        if piece in ("l", "s"):
            inner.append(f'<rect x="{f(H)}" y="9.5" width="8" height="5" fill="#2EC4B6"/>')
        if piece in ("r", "s"):
            inner.append(f'<rect x="{f(T - H - 8)}" y="9.5" width="8" height="5" fill="#2EC4B6"/>')
        return clipped(path, "\n".join(inner))

    def deco_body(self, which):
        if which == "a":   # a cactus
            return (f'<path d="M26,63 V22 C26,12 38,12 38,22 V63 Z" fill="#6CC644" {stroke()}/>\n'
                    f'<path d="M26,44 H18 C12,44 10,40 10,34 V28 C10,23 17,23 17,28 V36 H26" fill="#6CC644" {stroke()}/>\n'
                    f'<path d="M38,38 H45 C50,38 52,34 52,30 V22 C52,17 45,17 45,22 V31 H38" fill="#6CC644" {stroke()}/>\n'
                    '<path d="M33,20 V60 M14,30 V38 M49,24 V32" stroke="#3F9A32" stroke-width="3" stroke-linecap="round"/>\n'
                    '<path d="M29,22 V34" stroke="#A8E36A" stroke-width="3" stroke-linecap="round"/>\n'
                    f'<circle cx="32" cy="13" r="4" fill="#FF7EB6" {stroke(W / 2)}/>\n')
        if which == "b":   # a clay urn with a teal band
            return (f'<path d="M22,63 C12,56 12,40 22,32 L24,26 H40 L42,32 C52,40 52,56 42,63 Z" fill="#FF9A2E" {stroke()}/>\n'
                    f'<path d="M21,22 H43 V27 H21 Z" fill="#D96A1A" {stroke()}/>\n'
                    f'<path d="M15,44 H49 V50 H15 Z" fill="#2EC4B6" {stroke(W / 2)}/>\n'
                    '<path d="M20,38 C22,35 24,34 26,34" fill="none" stroke="#FFC878" stroke-width="3" stroke-linecap="round"/>\n'
                    '<path d="M42,56 C46,52 47,48 47,46" fill="none" stroke="#D96A1A" stroke-width="3" stroke-linecap="round"/>\n')
        # a sandstone boulder with dry grass
        return (f'<path d="M30,63 L33,40 M36,63 L42,42 M26,63 L20,44" fill="none" stroke="#E0A21C" stroke-width="5" stroke-linecap="round"/>\n'
                f'<path d="M30,63 L33,40 M36,63 L42,42 M26,63 L20,44" fill="none" {stroke(W / 2)}/>\n'
                f'<path d="M8,63 C6,52 14,44 24,46 C30,40 44,42 48,50 C56,50 60,58 58,63 Z" fill="#D49F4E" {stroke()}/>\n'
                '<path d="M16,53 C18,50 22,49 25,50 M34,48 C38,46 42,47 44,50" fill="none" stroke="#F2C879" stroke-width="3" stroke-linecap="round"/>\n')


class Snow(Theme):
    name = "snow"
    sprite = "tiles_snow"
    body, body_dark, body_light = "#86C8E8", "#4FA8E0", "#BFEFFF"
    surf, surf_dark, surf_light = "#FFFFFF", "#BFEFFF", "#CFF1FF"
    depths = (30, 22, 32, 24)

    def texture(self, alt):
        # big ice blocks, staggered, each with a glint
        joints = "M-8,32 H72 M-8,0 H72 M-8,64 H72 M40,0 V32 M8,32 V64"
        out = [f'<path d="{joints}" fill="none" stroke="#4FA8E0" stroke-width="3"/>',
               '<path d="M6,6 L14,6 M46,6 L58,6 M14,38 L34,38" stroke="#BFEFFF" stroke-width="3" stroke-linecap="round"/>',
               '<path d="M20,12 L28,20 M50,44 L56,50" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>']
        if alt:   # a stone frozen in the ice
            out.append(pebble(30, 50, 7, 5, "#8C8A99", "#615F70"))
        return "\n".join(out)

    def oneway_body(self, piece):
        # an ice ledge with snow on top and icicles below
        path = plank_path(piece, H, 22, 8)
        inner = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#BFEFFF"/>',
                 '<rect x="-8" y="15" width="80" height="10" fill="#86C8E8"/>',
                 f'<path d="{_snowcap()}" fill="#FFFFFF"/>',
                 '<path d="M10,16 L16,12 M40,17 L46,13" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>']
        icicles = (f'<path d="M14,21 L18,34 L22,21 Z M40,21 L43,30 L46,21 Z" fill="#BFEFFF" {stroke(W / 2)}/>')
        return icicles + "\n" + clipped(path, "\n".join(inner))

    def deco_body(self, which):
        if which == "a":   # a snowy pine
            return (f'<rect x="28" y="50" width="8" height="13" fill="#6B4226" {stroke(W / 2)}/>\n'
                    f'<path d="M32,6 L48,30 H40 L54,52 H10 L24,30 H16 Z" fill="#2F8A3E" {stroke()}/>\n'
                    f'<path d="M32,6 L40,18 C36,20 30,17 26,19 Z M19,34 C24,36 30,33 35,36 C40,33 44,36 46,34 L40,30 H24 Z" fill="#FFFFFF"/>\n'
                    '<path d="M20,46 L30,34" stroke="#4FB055" stroke-width="3" stroke-linecap="round"/>\n')
        if which == "b":   # a snowman with a red scarf
            return (f'<circle cx="32" cy="48" r="15" fill="#FFFFFF" {stroke()}/>\n'
                    f'<circle cx="32" cy="24" r="11" fill="#FFFFFF" {stroke()}/>\n'
                    f'<path d="M22,33 C28,37 36,37 42,33 L43,37 C37,41 27,41 21,37 Z" fill="#E8443A" {stroke(W / 2)}/>\n'
                    f'<path d="M38,37 L44,48 L39,49 L35,39 Z" fill="#E8443A" {stroke(W / 2)}/>\n'
                    f'<circle cx="28" cy="21" r="2" fill="{OUT}"/><circle cx="36" cy="21" r="2" fill="{OUT}"/>\n'
                    f'<path d="M32,25 L40,27 L32,28.5 Z" fill="#FF9A2E" {stroke(W / 2)}/>\n'
                    f'<circle cx="32" cy="46" r="2" fill="{OUT}"/><circle cx="32" cy="54" r="2" fill="{OUT}"/>\n'
                    '<path d="M40,52 C44,48 45,44 45,42" fill="none" stroke="#D9D4E6" stroke-width="3" stroke-linecap="round"/>\n')
        # ice crystals
        return (f'<path d="M30,63 L24,30 L32,14 L40,30 L36,63 Z" fill="#BFEFFF" {stroke()}/>\n'
                f'<path d="M20,63 L10,42 L16,34 L24,48 L26,63 Z" fill="#86C8E8" {stroke()}/>\n'
                f'<path d="M38,63 L46,40 L54,44 L50,63 Z" fill="#86C8E8" {stroke()}/>\n'
                '<path d="M30,30 L32,20" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n')


def _snowcap():
    return "M-8,-8 H72 V8 C66,14 58,14 52,9 C46,16 38,15 33,9 C26,15 18,14 12,9 C6,14 0,12 -8,8 Z"


class Prehistoric(Theme):
    name = "prehistoric"
    sprite = "tiles_prehistoric"
    body, body_dark, body_light = "#A0673A", "#6E4424", "#C98F5C"
    surf, surf_dark, surf_light = "#2F8A3E", "#1E5E30", "#4FB055"
    depths = (24, 29, 21, 27)

    def texture(self, alt):
        # rock strata, wavy, joined tile to tile
        band = "M-8,38 C8,34 24,42 40,38 C52,35 60,37 72,38 V48 C60,47 52,45 40,48 C24,52 8,44 -8,48 Z"
        out = [f'<path d="{band}" fill="#6E4424"/>']
        if alt:    # a buried bone
            out.append(f'<g transform="rotate(-20 32 22)"><path d="M20,19 H44 V25 H20 Z" fill="#FFF4DC" {stroke(W / 2)}/>'
                       f'<circle cx="19" cy="18.5" r="3.5" fill="#FFF4DC" {stroke(W / 2)}/><circle cx="19" cy="25.5" r="3.5" fill="#FFF4DC" {stroke(W / 2)}/>'
                       f'<circle cx="45" cy="18.5" r="3.5" fill="#FFF4DC" {stroke(W / 2)}/><circle cx="45" cy="25.5" r="3.5" fill="#FFF4DC" {stroke(W / 2)}/>'
                       '<path d="M18,19 H46 V25 H18 Z" fill="#FFF4DC"/></g>')
            out.append(f'<path d="M46,57 m-5,0 a5,5 0 1,0 10,0 a5,5 0 1,0 -10,0" fill="#C98F5C" {stroke(W / 2)}/>'
                       f'<path d="M46,57 m-2.5,0 a2.5,2.5 0 1,1 2.5,2.5" fill="none" {stroke(W / 2)}/>')
        else:
            out.append(pebble(20, 24, 4, 3, "#C98F5C", "#6E4424"))
            out.append(pebble(46, 56, 5, 3.5, "#C98F5C", "#6E4424"))
        return "\n".join(out)

    def drip_shape(self, side):
        return super().drip_shape(side) + "\n" + self.vine(side)

    def vine(self, side):
        x = H + 4 if side == "l" else T - H - 4
        return (f'<path d="M{f(x)},30 V46" stroke="#1E5E30" stroke-width="4" stroke-linecap="round"/>'
                f'<circle cx="{f(x)}" cy="47" r="3" fill="#4FB055"/>')

    def oneway_body(self, piece):
        # a log, its cut ends showing rings
        path = plank_path(piece, H, 24, 11)
        inner = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#A0673A"/>',
                 '<rect x="-8" y="16" width="80" height="10" fill="#6E4424"/>',
                 '<path d="M4,9 H22 M30,14 H50 M42,6 H60" stroke="#6E4424" stroke-width="2.5" stroke-linecap="round"/>',
                 '<path d="M8,5 H18" stroke="#C98F5C" stroke-width="3" stroke-linecap="round"/>']
        if piece in ("l", "s"):
            inner.append(f'<ellipse cx="8" cy="12.75" rx="6.5" ry="10.5" fill="#FFF4DC" {stroke(W / 2)}/>'
                         f'<ellipse cx="8" cy="12.75" rx="3" ry="5" fill="none" stroke="#C98F5C" stroke-width="2"/>')
        if piece in ("r", "s"):
            inner.append(f'<ellipse cx="56" cy="12.75" rx="6.5" ry="10.5" fill="#FFF4DC" {stroke(W / 2)}/>'
                         f'<ellipse cx="56" cy="12.75" rx="3" ry="5" fill="none" stroke="#C98F5C" stroke-width="2"/>')
        return clipped(path, "\n".join(inner))

    def deco_body(self, which):
        if which == "a":   # a fern
            out = []
            for ang, ln in ((-50, 34), (-20, 44), (12, 46), (42, 36)):
                out.append(f'<g transform="rotate({ang} 32 62)"><path d="M32,62 C28,{62 - ln / 2} 28,{62 - ln * 0.8} 32,{62 - ln} '
                           f'C40,{62 - ln * 0.8} 40,{62 - ln / 2} 32,62 Z" fill="#2F8A3E" {stroke(W / 2)}/>'
                           f'<path d="M32,60 V{62 - ln + 6}" stroke="#1E5E30" stroke-width="2" stroke-linecap="round"/></g>')
            return "\n".join(out) + "\n"
        if which == "b":   # a big bone stuck in the ground
            return (f'<g transform="rotate(-25 32 40)"><rect x="28" y="16" width="9" height="50" fill="#FFF4DC" {stroke()}/>'
                    f'<circle cx="27.5" cy="16" r="6" fill="#FFF4DC" {stroke()}/><circle cx="37.5" cy="16" r="6" fill="#FFF4DC" {stroke()}/>'
                    '<rect x="29.5" y="14" width="6" height="20" fill="#FFF4DC"/>'
                    '<path d="M34,26 V48" stroke="#EED9B4" stroke-width="3" stroke-linecap="round"/></g>\n'
                    f'<path d="M12,63 C16,56 24,55 30,58 C36,54 46,55 52,63 Z" fill="#2F8A3E" {stroke()}/>\n')
        # a spotted dinosaur egg
        return (f'<path d="M32,12 C46,12 52,34 52,46 C52,58 43,63 32,63 C21,63 12,58 12,46 C12,34 18,12 32,12 Z" fill="#FFF4DC" {stroke()}/>\n'
                '<circle cx="26" cy="30" r="4" fill="#6CC644"/><circle cx="40" cy="42" r="5" fill="#6CC644"/><circle cx="24" cy="50" r="3" fill="#6CC644"/>\n'
                '<path d="M20,26 C22,20 26,17 29,16" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
                '<path d="M44,56 C48,52 49,48 49,44" fill="none" stroke="#EED9B4" stroke-width="3" stroke-linecap="round"/>\n')


class Mine(Theme):
    name = "mine"
    sprite = "tiles_mine"
    body, body_dark, body_light = "#4A4458", "#352F42", "#756C86"
    surf, surf_dark, surf_light = "#CFC9DA", "#A59DB3", "#FFFFFF"
    depths = (16, 20, 15, 19)
    drip = False

    def texture(self, alt):
        # rough-cut stones, half a tile each, joints staggered
        out = []
        stones = [(2, 2, 36, 28), (38, 2, 24, 28), (-14, 30, 30, 34), (16, 30, 24, 34), (40, 30, 38, 34)]
        for x, y, w, h in stones:
            out.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - 3}" rx="7" fill="#756C86" {stroke(W / 2)}/>'
                       f'<path d="M{x + 7},{y + 6} H{x + w - 10}" stroke="#A59DB3" stroke-width="2.5" stroke-linecap="round"/>')
        if alt:    # a gem peeking out
            out.append(f'<path d="M32,38 L40,44 L36,54 H28 L24,44 Z" fill="#9B5DE5" {stroke(W / 2)}/>'
                       '<path d="M28,44 L32,40" stroke="#C9A2F5" stroke-width="2.5" stroke-linecap="round"/>')
        return "\n".join(out)

    def surface(self, sides):
        return super().surface(sides) + "\n" + "".join(
            f'<circle cx="{x}" cy="{y}" r="2" fill="#756C86"/>' for x, y in ((12, 11), (34, 13), (52, 10)))

    def oneway_body(self, piece):
        # a scaffold plank held by iron straps
        path = plank_path(piece, H, 22, 5)
        inner = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#8C5A36"/>',
                 '<rect x="-8" y="14" width="80" height="10" fill="#6B4226"/>',
                 '<path d="M6,9 H26 M36,7 H58" stroke="#6B4226" stroke-width="2" stroke-linecap="round"/>',
                 f'<rect x="12" y="-4" width="8" height="30" fill="#A59DB3" {stroke(W / 2)}/>',
                 f'<rect x="44" y="-4" width="8" height="30" fill="#A59DB3" {stroke(W / 2)}/>',
                 f'<circle cx="16" cy="11" r="1.8" fill="{OUT}"/><circle cx="48" cy="11" r="1.8" fill="{OUT}"/>']
        return clipped(path, "\n".join(inner))

    def deco_body(self, which):
        if which == "a":   # a lantern on a post
            return ('<circle cx="40" cy="36" r="22" fill="#FFD23F" opacity="0.22"/>\n'
                    '<circle cx="40" cy="36" r="14" fill="#FFD23F" opacity="0.3"/>\n'
                    f'<rect x="13" y="6" width="7" height="58" fill="#6B4226" {stroke(W / 2)}/>\n'
                    f'<path d="M20,9 H40 V18" fill="none" {stroke()}/>\n'
                    f'<path d="M31,18 H49 L46,23 V47 L49,52 H31 L34,47 V23 Z" fill="#FFD23F" {stroke()}/>\n'
                    f'<path d="M31,18 H49 M31,52 H49" {stroke()}/>\n'
                    '<path d="M36,18 V52 M44,18 V52" stroke="#E0A21C" stroke-width="2"/>\n'
                    f'<path d="M40,28 C44,33 44,38 40,42 C36,38 36,33 40,28 Z" fill="#FFFFFF" {stroke(W / 2)}/>\n')
        if which == "b":   # a gem cluster
            return (f'<path d="M14,63 L10,44 L18,36 L24,46 L24,63 Z" fill="#2EC4B6" {stroke()}/>\n'
                    f'<path d="M24,63 V34 L32,22 L40,34 V63 Z" fill="#9B5DE5" {stroke()}/>\n'
                    f'<path d="M40,63 V46 L48,40 L54,48 L50,63 Z" fill="#FF7EB6" {stroke()}/>\n'
                    '<path d="M29,34 L32,29 M14,46 L17,42" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>\n'
                    f'<path d="M6,63 C8,58 14,56 20,58 C30,54 44,55 50,58 C54,56 58,58 60,63 Z" fill="#8C8A99" {stroke()}/>\n')
        # a wooden crate
        return (f'<rect x="9" y="21" width="46" height="42" rx="3" fill="#C98F5C" {stroke()}/>\n'
                f'<path d="M15,27 L49,57 M49,27 L15,57" stroke="#A0673A" stroke-width="5"/>\n'
                f'<rect x="15" y="27" width="34" height="30" fill="none" {stroke(W / 2)}/>\n'
                '<path d="M13,25 H30" stroke="#FFC878" stroke-width="2.5" stroke-linecap="round"/>\n')


class Alien(Theme):
    name = "alien"
    sprite = "tiles_alien"
    body, body_dark, body_light = "#5A6B8C", "#3C4A66", "#8596B8"
    surf, surf_dark, surf_light = "#8596B8", "#5A6B8C", "#C3CCE0"
    depths = (14, 14, 14, 14)
    drip = False

    def texture(self, alt):
        # one riveted panel per tile, bevelled
        out = [f'<path d="M4,60 V4 H60" fill="none" stroke="#8596B8" stroke-width="3"/>',
               f'<path d="M4,60 H60 V4" fill="none" stroke="#3C4A66" stroke-width="3"/>',
               f'<rect x="0.75" y="0.75" width="62.5" height="62.5" fill="none" stroke="{OUT}" stroke-width="1.5"/>']
        for x, y in ((10, 10), (54, 10), (10, 54), (54, 54)):
            out.append(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#8596B8" {stroke(1.2)}/>')
        if alt:    # a vent
            out.append(f'<rect x="18" y="22" width="28" height="22" rx="3" fill="#3C4A66" {stroke(W / 2)}/>'
                       '<path d="M22,28 H42 M22,33 H42 M22,38 H42" stroke="#B4F03C" stroke-width="2" stroke-linecap="round"/>')
        else:
            out.append('<path d="M20,40 H44" stroke="#3C4A66" stroke-width="3" stroke-linecap="round"/>')
        return "\n".join(out)

    def surface(self, sides):
        x0 = 8 if "l" in sides else -8
        x1 = 56 if "r" in sides else 72
        return (f'<rect x="-8" y="-8" width="80" height="26" fill="#8596B8"/>'
                f'<path d="M-8,18 H72" {stroke(W / 2)}/>'
                f'<rect x="{x0}" y="7" width="{x1 - x0}" height="5" fill="#B4F03C"/>'
                f'<path d="M{x0},7 H{x1} M{x0},12 H{x1}" {stroke(1.2)}/>'
                f'<path d="M-8,4 H72" stroke="#C3CCE0" stroke-width="2"/>')

    def oneway_body(self, piece):
        # a floating steel bar with a lime light strip and warning ends
        path = plank_path(piece, H, 20, 6)
        inner = [f'<rect x="-8" y="-8" width="{T + 16}" height="40" fill="#8596B8"/>',
                 '<rect x="-8" y="13" width="80" height="10" fill="#5A6B8C"/>',
                 f'<rect x="-8" y="7" width="80" height="4" fill="#B4F03C"/>',
                 f'<path d="M-8,7 H72 M-8,11 H72" {stroke(1.2)}/>']
        for side in ("l", "r"):
            if piece in (side, "s"):
                x = H if side == "l" else T - H - 12
                inner.append(f'<g><rect x="{x}" y="0" width="12" height="24" fill="#FFD23F"/>'
                             f'<path d="M{x},10 L{x + 10},0 M{x},22 L{x + 12},10 M{x + 6},24 L{x + 14},16" stroke="{OUT}" stroke-width="3"/></g>')
        gx0 = 10 if piece in ("l", "s") else -8
        gx1 = 54 if piece in ("r", "s") else 72
        glow = f'<path d="M{gx0},25 H{gx1}" stroke="#B4F03C" stroke-width="4" stroke-linecap="round" opacity="0.5"/>'
        return glow + "\n" + clipped(path, "\n".join(inner))

    def deco_body(self, which):
        if which == "a":   # a glowing alien sprout
            return (f'<path d="M32,63 C30,50 28,40 22,32 M32,63 C34,50 38,42 44,36" fill="none" stroke="{OUT}" stroke-width="6" stroke-linecap="round"/>\n'
                    '<path d="M32,63 C30,50 28,40 22,32 M32,63 C34,50 38,42 44,36" fill="none" stroke="#7CB81E" stroke-width="3" stroke-linecap="round"/>\n'
                    '<circle cx="22" cy="28" r="11" fill="#B4F03C" opacity="0.3"/><circle cx="44" cy="32" r="9" fill="#B4F03C" opacity="0.3"/>\n'
                    f'<circle cx="22" cy="28" r="7" fill="#B4F03C" {stroke()}/><circle cx="44" cy="32" r="5.5" fill="#B4F03C" {stroke()}/>\n'
                    '<circle cx="20" cy="26" r="2.5" fill="#E4FF9A"/><circle cx="42.5" cy="30.5" r="2" fill="#E4FF9A"/>\n'
                    f'<path d="M20,63 C22,58 28,56 32,58 C36,56 42,58 44,63 Z" fill="#9B5DE5" {stroke(W / 2)}/>\n')
        if which == "b":   # an antenna beacon with a red lamp
            return (f'<path d="M20,63 L28,30 H36 L44,63 Z" fill="#5A6B8C" {stroke()}/>\n'
                    f'<path d="M24,50 H40 M26,40 H38" {stroke(W / 2)}/>\n'
                    f'<rect x="30" y="12" width="4" height="18" fill="#8596B8" {stroke(W / 2)}/>\n'
                    '<circle cx="32" cy="10" r="10" fill="#E8443A" opacity="0.3"/>\n'
                    f'<circle cx="32" cy="10" r="5.5" fill="#E8443A" {stroke()}/><circle cx="30.5" cy="8.5" r="1.8" fill="#FF8269"/>\n')
        # a canister with warning stripes
        return (f'<rect x="16" y="18" width="32" height="45" rx="6" fill="#8596B8" {stroke()}/>\n'
                '<defs><clipPath id="can"><rect x="17.5" y="34" width="29" height="12"/></clipPath></defs>\n'
                '<g clip-path="url(#can)"><rect x="16" y="34" width="32" height="12" fill="#FFD23F"/>'
                f'<path d="M14,48 L26,32 M24,48 L36,32 M34,48 L46,32 M44,48 L56,32" stroke="{OUT}" stroke-width="4"/></g>\n'
                f'<path d="M16,34 H48 M16,46 H48" {stroke(W / 2)}/>\n'
                f'<rect x="22" y="12" width="20" height="7" rx="2" fill="#5A6B8C" {stroke()}/>\n'
                '<path d="M21,24 V30" stroke="#C3CCE0" stroke-width="3" stroke-linecap="round"/>\n'
                f'<circle cx="32" cy="54" r="3" fill="#B4F03C" {stroke(1.2)}/>\n')


THEMES = [Grass(), Desert(), Snow(), Prehistoric(), Mine(), Alien()]
