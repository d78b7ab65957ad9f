# Shared drawing and rigging for the flyers and the walkers that strike back
# (data/art/enemies2_w1 ... w5). Same frame, outline and palette as the
# walkers (enemies.py): a 256 x 256 frame with the origin at the bottom middle
# (128, 256), drawn at 0.5 scale. A flyer's "feet" are the bottom of its body:
# it hovers with its position under its belly. Run the world scripts
# enemies2_wN.py; each writes its own sheet folder.
from enemies import *
from enemies_rigs import biped, biped_anims, quad, quad_anims, grown


def wing_flap(frames=6, up=38, down=-30, bob=8, extra=None):
    """A flap loop: the wings sweep from raised to lowered and back while the
    body bobs against them (it rises on the down stroke)."""
    keys = []
    import math
    for i in range(frames):
        t = math.cos(2 * math.pi * i / frames)  # 1 raised, -1 lowered
        a = (up - down) / 2 * t + (up + down) / 2
        k = key(i, root=(0, -bob * (1 - t) / 2), wing_front=(0, 0, a), wing_back=(0, 0, a * 0.8 + 6))
        for part, f in (extra or {}).items():
            k['parts'][part] = key(0, p=f(i, t))['parts']['p']
        keys.append(k)
    return anim(frames, keys, smooth=False)


def flyer_dead():
    """Three frames held on the last: hit, tumbling, upside down with the
    wings folded."""
    return dead_anim(limbs={'wing_front': (60, 20, -40), 'wing_back': (70, 30, -30)})


def flyer_parts(cy, bodies, order=('wing_back', 'tail', 'body', 'head', 'face', 'dead_face', 'wing_front'),
                pivots=None, parents=None):
    """A flyer's parts on the grow / root / spin bones, back to front."""
    parts = base_bones(cy)
    for name in order:
        if name in bodies:
            parts.append({'name': name, 'parent': (parents or {}).get(name, 'spin'),
                          'pivot': (pivots or {}).get(name, (128, cy)), 'body': bodies[name]})
    return parts


def biped_attack(style=None, frames=6):
    """A two-handed strike for the bipeds: wind up (arms high behind, leaning
    back), slam forward and down (squash), recover."""
    s = {'af': 6, 'ab': -6, 'lean': 10}
    s.update(style or {})
    af, ab, lean = s['af'], s['ab'], s['lean']
    return anim(frames, [
        key(0, root=(0, 0, 0, 0.98, 1.03), torso=(0, 0, lean * 0.5), arm_front=(0, 0, af - 60), arm_back=(0, 0, ab - 50)),
        key(1, root=(0, -4, 0, 0.95, 1.06), torso=(0, 0, lean), head=(0, -2, 6), arm_front=(0, 0, af - 160), arm_back=(0, 0, ab - 150)),
        key(2, root=(0, 0, 0, 1.08, 0.92), torso=(0, 0, -lean * 1.4), head=(0, 2, -8), arm_front=(0, 0, af + 80), arm_back=(0, 0, ab + 70),
            leg_front=(0, 0, -10), leg_back=(0, 0, 10)),
        key(3, root=(0, 0, 0, 1.1, 0.9), torso=(0, 0, -lean * 1.5), head=(0, 3, -10), arm_front=(0, 0, af + 70), arm_back=(0, 0, ab + 60),
            leg_front=(0, 0, -12), leg_back=(0, 0, 12)),
        key(4, root=(0, 0, 0, 1.03, 0.98), torso=(0, 0, -lean * 0.6), head=(0, 1, -4), arm_front=(0, 0, af + 30), arm_back=(0, 0, ab + 20)),
        key(5, root=(0, 0, 0, 1, 1), torso=(0, 0, 0), head=(0, 0, 0), arm_front=(0, 0, af), arm_back=(0, 0, ab)),
    ], smooth=False)


def strike_anim(part_keys, frames=6):
    """An attack from per-frame part tuples: {part: [tuple per frame]}."""
    keys = []
    for i in range(frames):
        k = key(i)
        for part, vals in part_keys.items():
            k['parts'][part] = key(0, p=vals[i])['parts']['p']
        keys.append(k)
    return anim(frames, keys, smooth=False)


def prune(anims, parts):
    """Drops the keys of parts the rig does not have (a beetle has no tail)."""
    names = {p['name'] for p in parts}
    for a in anims.values():
        for k in a['keys']:
            for n in [n for n in k['parts'] if n not in names]:
                del k['parts'][n]
    return anims
