# Shared drawing for the throwers, their projectiles, the plant, the mole and
# their effects (data/art/enemies3_w1 ... w6). Same outline, palette and
# 0.5 drawing scale as the walkers (enemies.py), but every sprite is one SVG
# with a group per frame (svg + frame_ids): the figures are small and their
# motions simple, so each frame is composed here from the parts with plain
# transforms. Run the world scripts enemies3_wN.py; each writes its own sheet.
import math
import os

from enemies import *  # noqa: F401,F403  (palette, shapes, faces, ART, dump)
from svg import g, doc


def tf(body, dx=0, dy=0, rot=0, about=(0, 0), sx=1, sy=1, pivot=None):
    """The body moved by (dx, dy), turned by rot degrees about `about` and
    scaled by (sx, sy) about `pivot` (the feet, usually)."""
    t = []
    if dx or dy:
        t.append(f'translate({dx:.1f} {dy:.1f})')
    if rot:
        t.append(f'rotate({rot:.1f} {about[0]:.1f} {about[1]:.1f})')
    if sx != 1 or sy != 1:
        px, py = pivot or about
        t.append(f'translate({px:.1f} {py:.1f}) scale({sx:.3f} {sy:.3f}) translate({-px:.1f} {-py:.1f})')
    return g(body, transform=' '.join(t)) if t else body


def above_ground(body, ground, w):
    """Only what lies above the ground line shows: a plant or a mole sinks
    behind it."""
    cid = f'ground{abs(hash((body[:40], ground))) % 10 ** 8}'
    return clip(cid, f'<rect x="-200" y="-400" width="{w + 400}" height="{ground + 400}"/>') + clipped(cid, body)


def wave(i, n, amp=1.0, phase=0.0):
    """A loop value in [-amp, amp] for frame i of n."""
    return amp * math.sin(2 * math.pi * i / n + phase)


class FrameSheet:
    """One sheet folder: a sprite is a list of frame bodies written as one SVG."""

    def __init__(self, folder, pad=40):
        self.dir = os.path.join(ART, folder)
        os.makedirs(self.dir, exist_ok=True)
        for f in os.listdir(self.dir):
            if f.endswith('.svg') or f.endswith('.json'):
                os.remove(os.path.join(self.dir, f))
        self.sheet = {'defaults': {'trim': True, 'pad': pad}, 'sprites': {}}

    def sprite(self, name, frames, box, size=(256, 256), origin=None):
        """box: left, top, right, bottom in art units from the origin (the
        feet for figures, the middle for projectiles and effects)."""
        w, h = size
        ox, oy = origin or (w // 2, h)
        body = '\n'.join(g(f, id=f'f{i}') for i, f in enumerate(frames))
        fname = f'{name}.svg'
        with open(os.path.join(self.dir, fname), 'w') as f:
            f.write(doc(body, w, h))
        l, t, r, b = box
        self.sheet['sprites'][name] = {
            'size': [w, h], 'origin': [ox, oy], 'box': [ox + l, oy + t, ox + r, oy + b],
            'svg': fname, 'frame_ids': [f'f{i}' for i in range(len(frames))]}

    def write(self):
        with open(os.path.join(self.dir, 'sheet.json'), 'w') as f:
            f.write(dump(self.sheet) + '\n')
        print(os.path.basename(self.dir), len(self.sheet['sprites']), 'sprites')


def ball(cx, cy, r, row, spin=0, extra=''):
    """A round projectile with its shading, turned by `spin`."""
    d = circle_d(cx, cy, r)
    return tf(shape(d, row, dx=-r * 0.18, dy=-r * 0.18, extra=extra,
                    hl=gleam(cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.16, row)), rot=spin, about=(cx, cy))
