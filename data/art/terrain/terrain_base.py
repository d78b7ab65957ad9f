"""Shared geometry and the Theme base class of the terrain tiles."""
import math

T = 64            # tile size
OUT = "#2B1D2E"   # outline colour
W = 3             # outline weight of scale-1 art
H = W / 2         # outline inset, so the whole stroke stays inside the tile
FAR = -8          # an unexposed side runs past the tile, out of sight
FAR2 = T + 8


def svg(body, w=T, h=T):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n{body}</svg>\n')


def f(v):
    """Short number text."""
    return ("%.2f" % v).rstrip("0").rstrip(".")


def stroke(width=W):
    return (f'stroke="{OUT}" stroke-width="{f(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


# ---------------------------------------------------------------- body shape

def body_path(sides, rt=14, rb=10):
    t, b, l, r = ("t" in sides), ("b" in sides), ("l" in sides), ("r" in sides)
    x0 = H if l else FAR
    x1 = T - H if r else FAR2
    y0 = H if t else FAR
    y1 = T - H if b else FAR2
    rtl = rt if (t and l) else 0
    rtr = rt if (t and r) else 0
    rbl = rb if (b and l) else 0
    rbr = rb if (b and r) else 0
    p = [f"M{f(x0 + rtl)},{f(y0)}", f"H{f(x1 - rtr)}"]
    if rtr:
        p.append(f"A{rtr},{rtr} 0 0 1 {f(x1)},{f(y0 + rtr)}")
    p.append(f"V{f(y1 - rbr)}")
    if rbr:
        p.append(f"A{rbr},{rbr} 0 0 1 {f(x1 - rbr)},{f(y1)}")
    p.append(f"H{f(x0 + rbl)}")
    if rbl:
        p.append(f"A{rbl},{rbl} 0 0 1 {f(x0)},{f(y1 - rbl)}")
    p.append(f"V{f(y0 + rtl)}")
    if rtl:
        p.append(f"A{rtl},{rtl} 0 0 1 {f(x0 + rtl)},{f(y0)}")
    p.append("Z")
    return " ".join(p)


def scallop_path(depths, top, base_y, x_from=FAR, x_to=FAR2):
    """A band from `top` down to a scalloped lower edge: one downward bump per
    16 units, `depths` giving each bump's lowest point; repeats every tile."""
    n = len(depths)
    step = T / n
    pts = [f"M{f(x_from)},{f(top)}", f"H{f(x_to)}", f"V{f(base_y)}"]
    # walk right to left over every bump that touches [x_from, x_to]
    k_hi = math.ceil(x_to / step)
    k_lo = math.floor(x_from / step)
    pts.append(f"L{f(k_hi * step)},{f(base_y)}")
    for k in range(k_hi - 1, k_lo - 1, -1):
        d = depths[k % n]
        xa = (k + 1) * step
        xb = k * step
        pts.append(f"C{f(xa - step * 0.1)},{f(d)} {f(xb + step * 0.1)},{f(d)} {f(xb)},{f(base_y)}")
    pts.append(f"L{f(x_from)},{f(base_y)} Z")
    return " ".join(pts)


# ---------------------------------------------------------------- themes

class Theme:
    name = ""
    sprite = ""
    body = "#000"
    body_dark = "#000"
    body_light = "#000"
    surf = "#000"
    surf_dark = "#000"
    surf_light = "#000"
    depths = (16, 13, 17, 14)   # surface scallops
    drip = True                 # surface runs down exposed sides
    edge_line = True            # a thin outline where the surface meets the body

    # -- pieces each theme may refine
    def texture(self, alt):
        """Body details, fixed in the tile so neighbours repeat them."""
        return ""

    def surface(self, sides):
        d = self.depths
        out = [f'<path d="{scallop_path([v + 4 for v in d], -8, min(d) + 2)}" fill="{self.surf_dark}"/>',
               f'<path d="{scallop_path(d, -8, min(d) - 2)}" fill="{self.surf}"/>']
        if self.edge_line:
            out.append(f'<path d="{scallop_line([v + 4 for v in d], min(d) + 2)}" fill="none" {stroke(W / 2)}/>')
        if self.drip:
            if "l" in sides:
                out.append(self.drip_shape("l"))
            if "r" in sides:
                out.append(self.drip_shape("r"))
        out.append(self.surface_glint(sides))
        return "\n".join(out)

    def drip_shape(self, side):
        # a rounded tongue of surface down the side, shadow first
        w, dep = 9, 30
        res = []
        for col, extra in ((self.surf_dark, 4), (self.surf, 0)):
            if side == "l":
                res.append(f'<path d="M-8,0 H{f(H + w)} V{f(dep - w + extra)} '
                           f'A{w},{w} 0 0 1 {f(H)},{f(dep - w + extra)} V{f(dep + extra + 10)} H-8 Z" '
                           f'fill="{col}"/>')
            else:
                x = T - H
                res.append(f'<path d="M{T + 8},0 H{f(x - w)} V{f(dep - w + extra)} '
                           f'A{w},{w} 0 0 0 {f(x)},{f(dep - w + extra)} V{f(dep + extra + 10)} H{T + 8} Z" '
                           f'fill="{col}"/>')
        if self.edge_line:
            if side == "l":
                res.append(f'<path d="M{f(H + w)},{f(min(self.depths) + 2)} V{f(dep - w + 4)} A{w},{w} 0 0 1 {f(H)},{f(dep - w + 4)}" fill="none" {stroke(W / 2)}/>')
            else:
                x = T - H
                res.append(f'<path d="M{f(x - w)},{f(min(self.depths) + 2)} V{f(dep - w + 4)} A{w},{w} 0 0 0 {f(x)},{f(dep - w + 4)}" fill="none" {stroke(W / 2)}/>')
        return "\n".join(res)

    def surface_glint(self, sides):
        x0 = 12 if "l" in sides else 0
        x1 = 52 if "r" in sides else 64
        segs = []
        # short highlight dashes along the top, in tile-fixed places
        for a, b in ((6, 20), (28, 36), (44, 58)):
            a2, b2 = max(a, x0), min(b, x1)
            if b2 - a2 >= 4:
                segs.append(f'<path d="M{a2},6 H{b2}" stroke="{self.surf_light}" stroke-width="3" '
                            f'stroke-linecap="round"/>')
        return "\n".join(segs)

    def shading(self, sides):
        out = []
        if "l" in sides:
            out.append(f'<rect x="{f(H)}" y="-8" width="5" height="{T + 16}" fill="{self.body_light}"/>')
        if "r" in sides:
            out.append(f'<rect x="{f(T - H - 7)}" y="-8" width="7" height="{T + 16}" fill="{self.body_dark}"/>')
        if "b" in sides:
            out.append(f'<rect x="-8" y="{f(T - H - 7)}" width="{T + 16}" height="7" fill="{self.body_dark}"/>')
        return "\n".join(out)

    def solid(self, sides, alt=False):
        clip = body_path(sides)
        parts = [f'<defs><clipPath id="body"><path d="{clip}"/></clipPath></defs>',
                 '<g clip-path="url(#body)">',
                 f'<rect x="-8" y="-8" width="{T + 16}" height="{T + 16}" fill="{self.body}"/>',
                 self.texture(alt),
                 self.shading(sides)]
        if "t" in sides:
            parts.append(self.surface(sides))
        parts.append("</g>")
        parts.append(f'<path d="{clip}" fill="none" {stroke()}/>')
        return svg("\n".join(p for p in parts if p) + "\n")

    def inner(self, corner):
        """A body tile with one exposed corner: the foot of a wall (top corners)
        or the underside of an overhang (bottom corners)."""
        parts = [f'<rect x="0" y="0" width="{T}" height="{T}" fill="{self.body}"/>', self.texture(False)]
        left = "l" in corner
        xo = H if left else T - H         # the neighbour's side outline
        xa = -8 if left else T + 8        # past the tile, towards that corner
        if "t" in corner:
            parts.append(self.inner_surface(left))
            # the outline turning round the corner
            parts.append(f'<path d="M{f(xa)},{f(H)} H{f(xo)} V-8" fill="none" {stroke()}/>')
        else:
            yo = T - H
            if left:
                parts.append(f'<rect x="-8" y="{f(yo - 7)}" width="{f(8 + H)}" height="7" fill="{self.body_dark}"/>')
            else:
                parts.append(f'<rect x="{f(T - H - 7)}" y="{T - 1}" width="7" height="9" fill="{self.body_dark}"/>')
                parts.append(f'<rect x="{f(T - H)}" y="{f(yo - 7)}" width="{f(8 + H)}" height="7" fill="{self.body_dark}"/>')
            parts.append(f'<path d="M{f(xa)},{f(yo)} H{f(xo)} V{T + 8}" fill="none" {stroke()}/>')
        return svg("\n".join(p for p in parts if p) + "\n")

    def inner_surface(self, left):
        """Surface arriving from the neighbour: it runs on to the wall's foot
        and, where the surface drips, curls down against the wall."""
        x0, x1 = (-8, H + 1) if left else (T - H - 1, T + 8)
        cid = "innl" if left else "innr"
        res = [f'<defs><clipPath id="{cid}"><rect x="{f(x0)}" y="-8" width="{f(x1 - x0)}" height="{T + 16}"/></clipPath></defs>',
               f'<g clip-path="url(#{cid})">{self.surface("t")}</g>']
        if not self.drip:
            return "\n".join(res)
        d = self.depths
        w = 12
        for col, extra in ((self.surf_dark, 4), (self.surf, 0)):
            # the tongue leaves the tile's edge where the neighbour's band ends
            edge = min(d) - 2 + extra
            if left:
                dd = d[0] + extra
                res.append(f'<path d="M-8,-8 H{w} V{f(dd - 6)} Q{w},{f(dd + 4)} {f(w - 8)},{f(dd + 4)} '
                           f'Q1,{f(dd + 4)} 0,{f(edge)} H-8 Z" fill="{col}"/>')
            else:
                dd = d[-1] + extra
                x = T - w
                res.append(f'<path d="M{T + 8},-8 H{x} V{f(dd - 6)} Q{x},{f(dd + 4)} {f(x + 8)},{f(dd + 4)} '
                           f'Q{T - 1},{f(dd + 4)} {T},{f(edge)} H{T + 8} Z" fill="{col}"/>')
        if self.edge_line:
            dd = (d[0] if left else d[-1]) + 4
            edge = min(d) + 2
            if left:
                res.append(f'<path d="M0,{f(edge)} Q1,{f(dd + 4)} {f(w - 8)},{f(dd + 4)} Q{w},{f(dd + 4)} {w},{f(dd - 6)} V{f(H)}" fill="none" {stroke(W / 2)}/>')
            else:
                x = T - w
                res.append(f'<path d="M{T},{f(edge)} Q{T - 1},{f(dd + 4)} {f(x + 8)},{f(dd + 4)} Q{x},{f(dd + 4)} {x},{f(dd - 6)} V{f(H)}" fill="none" {stroke(W / 2)}/>')
        return "\n".join(res)

    # one-way platforms ------------------------------------------------------
    def oneway(self, piece):
        return svg(self.oneway_body(piece))

    def oneway_body(self, piece):
        return ""

    def deco(self, which):
        return svg(self.deco_body(which))

    def deco_body(self, which):
        return ""


def scallop_line(depths, base_y):
    """The scalloped lower edge alone, as an open path across the tile."""
    n = len(depths)
    step = T / n
    p = [f"M{f(-step)},{f(base_y)}"]
    for k in range(-1, n + 1):
        d = depths[k % n]
        xa, xb = k * step, (k + 1) * step
        p.append(f"C{f(xa + step * 0.1)},{f(d)} {f(xb - step * 0.1)},{f(d)} {f(xb)},{f(base_y)}")
    return " ".join(p)


def plank_path(piece, top, bottom, r):
    """A horizontal bar through the tile, rounded at the ends the piece has."""
    x0 = H + 1 if piece in ("l", "s") else FAR
    x1 = T - H - 1 if piece in ("r", "s") else FAR2
    rl = r if piece in ("l", "s") else 0
    rr = r if piece in ("r", "s") else 0
    p = [f"M{f(x0 + rl)},{f(top)}", f"H{f(x1 - rr)}"]
    if rr:
        p.append(f"A{rr},{rr} 0 0 1 {f(x1)},{f(top + rr)} V{f(bottom - rr)} A{rr},{rr} 0 0 1 {f(x1 - rr)},{f(bottom)}")
    else:
        p.append(f"V{f(bottom)}")
    p.append(f"H{f(x0 + rl)}")
    if rl:
        p.append(f"A{rl},{rl} 0 0 1 {f(x0)},{f(bottom - rl)} V{f(top + rl)} A{rl},{rl} 0 0 1 {f(x0 + rl)},{f(top)}")
    else:
        p.append(f"V{f(top)}")
    p.append("Z")
    return " ".join(p)


def clipped(path, inner, cid="p"):
    return (f'<defs><clipPath id="{cid}"><path d="{path}"/></clipPath></defs>\n'
            f'<g clip-path="url(#{cid})">\n{inner}\n</g>\n'
            f'<path d="{path}" fill="none" {stroke()}/>\n')


