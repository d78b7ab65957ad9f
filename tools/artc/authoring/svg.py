# Small helpers for writing the SVG sources in the house style.
OL = '#2B1D2E'
SW = 6

def doc(body, w=256, h=256):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')

def g(body, **attrs):
    a = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<g {a}>\n{body}\n</g>'

def outlined(body, sw=SW):
    return g(body, stroke=OL, stroke_width=sw, stroke_linejoin='round', stroke_linecap='round')

def el(tag, **attrs):
    a = ' '.join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<{tag} {a}/>'

def path(d, fill='none', **kw):
    return el('path', d=d, fill=fill, **kw)

def circle(cx, cy, r, fill, **kw):
    return el('circle', cx=cx, cy=cy, r=r, fill=fill, **kw)

def ellipse(cx, cy, rx, ry, fill, **kw):
    return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)

def rect(x, y, w, h, fill, rx=0, **kw):
    return el('rect', x=x, y=y, width=w, height=h, rx=rx, fill=fill, **kw)

def clip(id_, shape):
    return f'<defs><clipPath id="{id_}">{shape}</clipPath></defs>'

def clipped(id_, body):
    return f'<g clip-path="url(#{id_})">\n{body}\n</g>'

def shaded(id_, shape_d, base, shadow, dx=-7, dy=-7, highlight=None, hl=None, extra=''):
    """A filled shape with a shadow crescent on the lower right (light from the
    upper left), optional extra drawing clipped inside, and the outline on top."""
    out = clip(id_, f'<path d="{shape_d}"/>')
    inner = path(shape_d, fill=shadow)
    inner += f'\n<path d="{shape_d}" fill="{base}" transform="translate({dx} {dy})"/>'
    if extra:
        inner += '\n' + extra
    if highlight and hl:
        inner += '\n' + hl
    out += clipped(id_, inner)
    out += '\n' + path(shape_d, fill='none', stroke=OL, stroke_width=SW, stroke_linejoin='round')
    return out

def circle_d(cx, cy, r):
    return f'M {cx - r},{cy} A {r},{r} 0 1 0 {cx + r},{cy} A {r},{r} 0 1 0 {cx - r},{cy} Z'

def ellipse_d(cx, cy, rx, ry):
    return f'M {cx - rx},{cy} A {rx},{ry} 0 1 0 {cx + rx},{cy} A {rx},{ry} 0 1 0 {cx - rx},{cy} Z'

def capsule_d(x, y0, y1, w):
    """A vertical capsule centred on x from y0 to y1."""
    r = w / 2
    return (f'M {x - r},{y0 + r} A {r},{r} 0 0 1 {x + r},{y0 + r} L {x + r},{y1 - r} '
            f'A {r},{r} 0 0 1 {x - r},{y1 - r} Z')
