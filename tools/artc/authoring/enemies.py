# Shared drawing and rigging for the walker enemies (data/art/enemies_w1 ... w6).
# Every walker is a rig in a 256 x 256 frame with the feet at (128, 256), drawn
# at 0.5 scale with the house outline; the world scripts enemies_wN.py draw
# the parts and pick an animation set from here.
import os
from svg import OL, SW, doc, g, outlined, el, path, circle, ellipse, rect, clip, clipped, circle_d, ellipse_d
from colors import darker, lighter, mix
from jsonfmt import dump

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art')
WHITE = '#FFFFFF'
GLINT = '#FFFFFF'

# palette rows (base, shadow, highlight) from the style guide
P = {
    'white': ('#FFFFFF', '#D9D4E6', '#FFFFFF'), 'cream': ('#FFF4DC', '#EED9B4', '#FFFFFF'),
    'grey': ('#A59DB3', '#756C86', '#CFC9DA'), 'stone': ('#8C8A99', '#615F70', '#B5B3C2'),
    'red': ('#E8443A', '#B02A33', '#FF8269'), 'orange': ('#FF9A2E', '#D96A1A', '#FFC878'),
    'gold': ('#FFD23F', '#E0A21C', '#FFF1A0'), 'leaf': ('#6CC644', '#3F9A32', '#A8E36A'),
    'dgreen': ('#2F8A3E', '#1E5E30', '#4FB055'), 'teal': ('#2EC4B6', '#1B8F8A', '#8BE8DD'),
    'sky': ('#7FD3FF', '#4FA8E0', '#CFF1FF'), 'blue': ('#3D7BFF', '#2A52C4', '#8CB8FF'),
    'purple': ('#9B5DE5', '#6B3BAE', '#C9A2F5'), 'pink': ('#FF7EB6', '#D94F8C', '#FFC2DC'),
    'brown': ('#A0673A', '#6E4424', '#C98F5C'), 'dbrown': ('#6B4226', '#4A2C18', '#8C5A36'),
    'sand': ('#F2C879', '#D49F4E', '#FFE3A8'), 'ice': ('#BFEFFF', '#86C8E8', '#FFFFFF'),
    'lava': ('#FF5A1F', '#C23A12', '#FFB347'), 'lime': ('#B4F03C', '#7CB81E', '#E4FF9A'),
    'steel': ('#5A6B8C', '#3C4A66', '#8596B8'), 'navy': ('#33365C', '#22243F', '#4A4E7D'),
    'rust': ('#C4572A', '#8E3A1C', '#E07A4A'), 'lacquer': ('#B02A33', '#7E1F2A', '#E8443A'),
    'dusk': ('#4A3A55', '#2B1D2E', '#6B5A8C'),
    'tan': ('#D9956A', '#B8714A', '#E8B48E'), 'skin': ('#FFD3B0', '#E8A784', '#FFE6D2'),
}


def back(row):
    """The far limb's colours: the shadow tone as base and a darker step as shadow."""
    return (row[1], darker(row[1], 0.2), row[1])


_ids = [0]


def _uid(stem):
    _ids[0] += 1
    return f'{stem}{_ids[0]}'


def shape(d, row, dx=-6, dy=-6, extra='', hl=None, sw=SW):
    """A filled shape: shadow tone below, base shifted up-left over it (the
    shadow shows as a crescent on the lower right), details clipped inside,
    then the outline."""
    cid = _uid('c')
    out = clip(cid, f'<path d="{d}"/>')
    inner = path(d, fill=row[1]) + '\n' + path(d, fill=row[0], transform=f'translate({dx} {dy})')
    if extra:
        inner += '\n' + extra
    if hl:
        inner += '\n' + hl
    out += clipped(cid, inner)
    out += '\n' + path(d, stroke=OL, stroke_width=sw, stroke_linejoin='round')
    return out


def line(d, color=OL, w=3, **kw):
    return path(d, stroke=color, stroke_width=w, stroke_linecap='round', stroke_linejoin='round', **kw)


def gleam(x, y, rx, ry, row, rot=-30):
    """The one small highlight on the upper left of a shape."""
    return ellipse(x, y, rx, ry, row[2], transform=f'rotate({rot} {x} {y})')


def capsule(x0, y0, x1, y1, w):
    """A capsule between two points (any direction)."""
    import math
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1
    px, py = -dy / n * w / 2, dx / n * w / 2
    r = w / 2
    return (f'M {x0 + px:.1f},{y0 + py:.1f} L {x1 + px:.1f},{y1 + py:.1f} '
            f'A {r},{r} 0 0 0 {x1 - px:.1f},{y1 - py:.1f} L {x0 - px:.1f},{y0 - py:.1f} '
            f'A {r},{r} 0 0 0 {x0 + px:.1f},{y0 + py:.1f} Z')


def blob(pts, close=True):
    """A smooth closed path through the points (Catmull-Rom turned into cubic Beziers)."""
    n = len(pts)
    d = f'M {pts[0][0]:.1f},{pts[0][1]:.1f}'
    for i in range(n if close else n - 1):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f' C {c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}'
    return d + (' Z' if close else '')


def poly(pts):
    return 'M ' + ' L '.join(f'{x:.1f},{y:.1f}' for x, y in pts) + ' Z'

# ------------------------------------------------------------------ faces


def eye(cx, cy, rx, ry, look=(2.5, 1.5), pupil=0.6):
    """A big cartoon eye: white with the outline, a large pupil looking ahead
    (to the right) and a white glint."""
    out = ellipse(cx, cy, rx, ry, WHITE, stroke=OL, stroke_width=4)
    out += '\n' + ellipse(cx + look[0], cy + look[1], rx * pupil, ry * (pupil + 0.06), OL)
    out += '\n' + circle(cx + look[0] + rx * 0.2, cy + look[1] - ry * 0.28, max(2.5, rx * 0.24), GLINT)
    return out


def brow(x0, y0, x1, y1, w=6):
    return line(f'M {x0},{y0} L {x1},{y1}', w=w)


def angry_eyes(c1, c2, r1, r2, tilt=9):
    """Two eyes with brows sloping down toward the nose between them."""
    (x1, y1), (x2, y2) = c1, c2
    out = eye(x1, y1, *r1) + '\n' + eye(x2, y2, *r2)
    out += '\n' + brow(x1 - r1[0] - 2, y1 - r1[1] - tilt + 2, x1 + r1[0] + 1, y1 - r1[1] + 3)
    out += '\n' + brow(x2 - r2[0] + 1, y2 - r2[1] + 3, x2 + r2[0] + 2, y2 - r2[1] - tilt + 3)
    return out


def glow_eye(cx, cy, rx, ry, row=P['gold']):
    """A glowing eye in a dark socket (mummies, skeletons)."""
    out = ellipse(cx, cy, rx + 4, ry + 4, OL)
    out += '\n' + ellipse(cx, cy, rx, ry, row[0])
    out += '\n' + ellipse(cx - rx * 0.25, cy - ry * 0.25, rx * 0.45, ry * 0.45, row[2])
    return out


def x_eye(cx, cy, s, w=5):
    return line(f'M {cx - s},{cy - s} L {cx + s},{cy + s} M {cx + s},{cy - s} L {cx - s},{cy + s}', w=w)


def dizzy_mouth(cx, cy, rx=6, ry=7):
    return ellipse(cx, cy, rx, ry, P['lacquer'][0], stroke=OL, stroke_width=4)


def smile(x0, y0, x1, y1, depth=8, w=4.5):
    return line(f'M {x0},{y0} Q {(x0 + x1) / 2},{max(y0, y1) + depth} {x1},{y1}', w=w)


def frown(x0, y0, x1, y1, depth=6, w=4.5):
    return line(f'M {x0},{y0} Q {(x0 + x1) / 2},{min(y0, y1) - depth} {x1},{y1}', w=w)


def fangs(x0, y, x1, n=2, h=8):
    """Small white teeth hanging from a mouth line."""
    out = ''
    step = (x1 - x0) / n
    for i in range(n):
        a = x0 + i * step
        out += path(f'M {a:.1f},{y} L {a + step / 2:.1f},{y + h} L {a + step:.1f},{y} Z', fill=WHITE,
                    stroke=OL, stroke_width=3, stroke_linejoin='round') + '\n'
    return out

# ------------------------------------------------------------------ rigs


def key(frame, **parts):
    """A key: part=(offset x, offset y, rotate, scale x, scale y), shorter
    tuples keep identity for the rest."""
    out = {}
    for name, v in parts.items():
        v = tuple(v) + (0, 0, 0, 1, 1)[len(v):]
        d = {}
        if v[0] or v[1]:
            d['offset'] = [v[0], v[1]]
        if v[2]:
            d['rotate'] = v[2]
        if v[3] != 1 or v[4] != 1:
            d['scale'] = [v[3], v[4]]
        out[name] = d
    return {'frame': frame, 'parts': out}


def anim(frames, keys, smooth=True):
    a = {'frames': frames, 'keys': keys}
    if smooth:
        a['interpolation'] = 'smooth'
    return a


def dead_anim(spin='spin', limbs=None, squash=(1.06, 0.9)):
    """Three frames, held on the last: knocked (squashed, tipping back),
    flipping over, upside down. limbs: extra {part: (rot0, rot1, rot2)}."""
    keys = [key(0, **{spin: (0, -4, 18, squash[0], squash[1])}),
            key(1, **{spin: (0, -10, 100)}),
            key(2, **{spin: (0, -8, 180)})]
    for part, rots in (limbs or {}).items():
        for i, r in enumerate(rots):
            keys[i]['parts'][part] = {'rotate': r} if r else {}
    return anim(3, keys, smooth=False)


class Sheet:
    """One world's sheet folder: writes the part SVGs, rigs and sheet.json."""

    def __init__(self, folder, pad=56):
        self.dir = os.path.join(ART, folder)
        os.makedirs(self.dir, exist_ok=True)
        for f in os.listdir(self.dir):
            if f.endswith('.svg') or f.endswith('.json'):
                os.remove(os.path.join(self.dir, f))
        self.sheet = {'defaults': {'origin': [128, 256], 'trim': True, 'pad': pad}, 'sprites': {}}

    def svg(self, name, body):
        with open(os.path.join(self.dir, name), 'w') as f:
            f.write(doc(body))
        return name

    def rig(self, stem, parts, animations):
        """parts: list of dicts {name, pivot, parent?, body?}; a part with a
        body gets <stem>_<name>.svg, one without is a bone."""
        out = []
        for p in parts:
            q = {'name': p['name'], 'pivot': list(p['pivot'])}
            if p.get('parent'):
                q['parent'] = p['parent']
            if p.get('body'):
                q['svg'] = self.svg(f'{stem}_{p["name"]}.svg', p['body'])
            out.append(q)
        rig = {'size': [256, 256], 'parts': out, 'animations': animations}
        fname = f'{stem}.rig.json'
        with open(os.path.join(self.dir, fname), 'w') as f:
            f.write(dump(rig) + '\n')
        self.parts_of = {p['name'] for p in parts if p.get('body')}
        return fname

    def sprite(self, name, rig, animation, box, parts=None):
        """box: left, top, right, bottom in art units from the feet point."""
        l, t, r, b = box
        s = {'box': [128 + l, 256 + t, 128 + r, 256 + b], 'rig': rig, 'animation': animation}
        if parts:
            s['parts'] = parts
        self.sheet['sprites'][name] = s

    def write(self):
        with open(os.path.join(self.dir, 'sheet.json'), 'w') as f:
            f.write(dump(self.sheet) + '\n')
        print(os.path.basename(self.dir), len(self.sheet['sprites']), 'sprites')


def living(parts, dead_only=('dead_face',)):
    return [p['name'] for p in parts if p.get('body') and p['name'] not in dead_only]


def dying(parts, alive_only=('face',)):
    return [p['name'] for p in parts if p.get('body') and p['name'] not in alive_only]


def base_bones(cy):
    """grow (the tougher cousins' size), root (bob and squash about the feet)
    and spin (the death tumble about the body's middle)."""
    return [{'name': 'grow', 'pivot': (128, 256)}, {'name': 'root', 'parent': 'grow', 'pivot': (128, 256)},
            {'name': 'spin', 'parent': 'root', 'pivot': (128, cy)}]
