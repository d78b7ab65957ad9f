# Skeletons and keyframes shared by the walker enemies: two-legged figures
# (mummies, skeletons, cavemen, golems, alien guards) and four-legged ones
# (boar, triceratops, rat, turtle). The world scripts draw the parts in the
# 256 x 256 frame around the joints given here. Rotation is counter-clockwise
# positive: a hanging leg rotated +30 swings its foot forward (to the right).
from enemies import key, anim, dead_anim


def biped(geo, bodies, extras=()):
    """geo: hip_y, neck_y, shoulder_y, centre_y and optional joint x's.
    bodies: name -> SVG for arm_back, leg_back, leg_front, torso, head, face,
    dead_face, arm_front (missing ones are left out). extras: part dicts
    (name, parent, pivot, body, after) drawn right after the part 'after'."""
    hip, neck, sh, cy = geo['hip_y'], geo['neck_y'], geo['shoulder_y'], geo['centre_y']
    j = {'leg_back': (geo.get('leg_back_x', 140), hip), 'leg_front': (geo.get('leg_front_x', 116), hip),
         'arm_back': (geo.get('arm_back_x', 144), sh), 'arm_front': (geo.get('arm_front_x', 118), sh),
         'torso': (128, hip), 'head': (geo.get('neck_x', 130), neck)}
    parent = {'leg_back': 'hips', 'leg_front': 'hips', 'torso': 'hips', 'arm_back': 'torso',
              'arm_front': 'torso', 'head': 'torso', 'face': 'head', 'dead_face': 'head'}
    parts = [{'name': 'grow', 'pivot': (128, 256)},
             {'name': 'root', 'parent': 'grow', 'pivot': (128, 256)},
             {'name': 'spin', 'parent': 'root', 'pivot': (128, cy)},
             {'name': 'hips', 'parent': 'spin', 'pivot': (128, hip)}]
    order = ['arm_back', 'leg_back', 'leg_front', 'torso', 'head', 'face', 'dead_face', 'arm_front']
    for name in order:
        if name in bodies:
            pv = j.get(name, j['head'])
            parts.append({'name': name, 'parent': parent[name], 'pivot': pv, 'body': bodies[name]})
        for x in extras:
            if x.get('after') == name:
                parts.append(x)
    for x in extras:
        if x.get('after') == 'first':
            parts.insert(4, x)
    return parts


def biped_anims(style=None):
    """idle (6, frames 0-2 also read as rising / top / falling), run (8),
    jump (3) and dead (3) for a two-legged figure. style: af, ab (resting
    arm angles), stride, bob, lean, swing."""
    s = {'af': 6, 'ab': -6, 'stride': 34, 'bob': 8, 'lean': 7, 'swing': 42, 'lift': 0.74, 'idle_arm': 10}
    s.update(style or {})
    af, ab, st, bob, lean, sw, lift, ia = (s[k] for k in ('af', 'ab', 'stride', 'bob', 'lean', 'swing', 'lift', 'idle_arm'))
    idle = anim(6, [
        key(0, root=(0, 0, 0, 0.97, 1.04), arm_front=(0, 0, af - ia * 0.6), arm_back=(0, 0, ab + ia * 0.6),
            head=(0, -1, 1), leg_front=(0, 0, 4), leg_back=(0, 0, -3)),
        key(2, root=(0, 0, 0, 1.03, 0.97), arm_front=(0, 0, af + ia), arm_back=(0, 0, ab - ia),
            head=(0, 1, -2), leg_front=(0, 0, 0), leg_back=(0, 0, 0)),
        key(4, root=(0, 0, 0, 1, 1), arm_front=(0, 0, af), arm_back=(0, 0, ab), head=(0, 0, 1)),
    ])
    run = anim(8, [
        key(0, root=(0, -1), torso=(0, 0, -lean), head=(0, 1, lean * 0.6),
            leg_front=(0, 0, st), leg_back=(0, 0, -st), arm_front=(0, 0, af - sw), arm_back=(0, 0, ab + sw)),
        key(2, root=(0, -bob), torso=(0, 0, -lean), head=(0, -1, lean * 0.3),
            leg_front=(0, 0, -4), leg_back=(0, 0, 14, 1, lift)),
        key(4, root=(0, -1), torso=(0, 0, -lean), head=(0, 1, lean * 0.6),
            leg_front=(0, 0, -st), leg_back=(0, 0, st), arm_front=(0, 0, af + sw), arm_back=(0, 0, ab - sw)),
        key(6, root=(0, -bob), torso=(0, 0, -lean), head=(0, -1, lean * 0.3),
            leg_front=(0, 0, 14, 1, lift), leg_back=(0, 0, -4)),
    ])
    jump = anim(3, [
        key(0, root=(0, 0, 0, 0.95, 1.06), leg_front=(0, 0, 34, 1, 0.8), leg_back=(0, 0, -16),
            arm_front=(0, 0, af + 70), arm_back=(0, 0, ab - 30), head=(0, -2, 4)),
        key(1, leg_front=(0, 0, 22, 1, 0.78), leg_back=(0, 0, 8, 1, 0.8),
            arm_front=(0, 0, af + 60), arm_back=(0, 0, ab - 60)),
        key(2, root=(0, 0, 0, 1.02, 0.99), leg_front=(0, 0, 14), leg_back=(0, 0, -18),
            arm_front=(0, 0, af + 100), arm_back=(0, 0, ab - 100), head=(0, 1, -3)),
    ], smooth=False)
    dead = dead_anim(limbs={'arm_front': (af + 100, af + 70, af + 115), 'arm_back': (ab - 95, ab - 70, ab - 110),
                            'leg_front': (24, 10, 28), 'leg_back': (-24, -10, -26), 'head': (8, 0, -8)})
    return {'idle': idle, 'run': run, 'jump': jump, 'dead': dead}


def quad(geo, bodies, extras=()):
    """Four legs: geo gives centre_y, neck (x, y), tail (x, y) and the hip
    joints ff, fb (front pair, near / far) and hf, hb (hind pair)."""
    cy = geo['centre_y']
    parts = [{'name': 'grow', 'pivot': (128, 256)},
             {'name': 'root', 'parent': 'grow', 'pivot': (128, 256)},
             {'name': 'spin', 'parent': 'root', 'pivot': (128, cy)},
             {'name': 'trunk', 'parent': 'spin', 'pivot': (128, cy)}]
    layout = [('tail', 'trunk', geo.get('tail', (60, cy))), ('leg_fb', 'trunk', geo['fb']),
              ('leg_hb', 'trunk', geo['hb']), ('body', 'trunk', (128, cy)),
              ('leg_ff', 'trunk', geo['ff']), ('leg_hf', 'trunk', geo['hf']),
              ('head', 'trunk', geo['neck']), ('face', 'head', geo['neck']), ('dead_face', 'head', geo['neck'])]
    if geo.get('legs_behind'):
        layout = [layout[0], layout[1], layout[2], layout[4], layout[5], layout[3]] + layout[6:]
    for name, par, pv in layout:
        if name in bodies:
            parts.append({'name': name, 'parent': par, 'pivot': pv, 'body': bodies[name]})
        for x in extras:
            if x.get('after') == name:
                parts.append(x)
    return parts


def quad_anims(style=None, run_frames=8):
    """idle (6, frames 0-2 also read as rising / top / falling), run (8) and
    dead (3, legs in the air) for a four-legged figure."""
    s = {'stride': 28, 'bob': 6, 'pitch': 3, 'nod': 4, 'wag': 14, 'lift': 0.8}
    s.update(style or {})
    st, bob, pitch, nod, wag, lift = (s[k] for k in ('stride', 'bob', 'pitch', 'nod', 'wag', 'lift'))
    idle = anim(6, [
        key(0, root=(0, 0, 0, 0.98, 1.03), head=(0, -2, nod), tail=(0, 0, wag),
            leg_ff=(0, 0, 6), leg_hf=(0, 0, -4), leg_fb=(0, 0, 4), leg_hb=(0, 0, -6)),
        key(2, root=(0, 0, 0, 1.02, 0.97), head=(0, 1, -nod * 0.5), tail=(0, 0, -wag),
            leg_ff=(0, 0, -4), leg_hf=(0, 0, 6), leg_fb=(0, 0, -6), leg_hb=(0, 0, 4)),
        key(4, root=(0, 0, 0, 1, 1), head=(0, 0, 0), tail=(0, 0, wag * 0.3),
            leg_ff=(0, 0, 0), leg_hf=(0, 0, 0), leg_fb=(0, 0, 0), leg_hb=(0, 0, 0)),
    ])
    q = run_frames // 4
    run = anim(run_frames, [
        key(0, root=(0, 1), trunk=(0, 0, pitch), head=(0, 0, -nod), tail=(0, 0, wag),
            leg_ff=(0, 0, st), leg_hb=(0, 0, st), leg_fb=(0, 0, -st), leg_hf=(0, 0, -st)),
        key(q, root=(0, -bob), trunk=(0, 0, 0), head=(0, -1, nod),
            leg_ff=(0, 0, 0), leg_hb=(0, 0, 0), leg_fb=(0, 0, 6, 1, lift), leg_hf=(0, 0, 6, 1, lift)),
        key(2 * q, root=(0, 1), trunk=(0, 0, -pitch), head=(0, 0, -nod), tail=(0, 0, -wag),
            leg_ff=(0, 0, -st), leg_hb=(0, 0, -st), leg_fb=(0, 0, st), leg_hf=(0, 0, st)),
        key(3 * q, root=(0, -bob), trunk=(0, 0, 0), head=(0, -1, nod),
            leg_ff=(0, 0, 6, 1, lift), leg_hb=(0, 0, 6, 1, lift), leg_fb=(0, 0, 0), leg_hf=(0, 0, 0)),
    ])
    dead = dead_anim(limbs={'leg_ff': (20, 30, 14), 'leg_hf': (-20, -30, -14), 'leg_fb': (30, 20, 24),
                            'leg_hb': (-30, -20, -24), 'head': (10, 0, -6), 'tail': (20, -10, 10)})
    return {'idle': idle, 'run': run, 'dead': dead}


def grown(anims, s):
    """The same figure a size larger (the tougher cousins): a constant scale
    about the feet on every frame."""
    for a in anims.values():
        first = [k for k in a['keys'] if k['frame'] == 0]
        if first:
            first[0]['parts']['grow'] = {'scale': [s, s]}
        else:
            a['keys'].insert(0, key(0, grow=(0, 0, 0, s, s)))
    return anims
