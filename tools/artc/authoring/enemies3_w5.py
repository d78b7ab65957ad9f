# World 5, the mine: the miner who lobs dynamite, the stick and its blast,
# and the mole who surfaces to throw rocks, with its rock.
# Run: python3 enemies3_w5.py -> data/art/enemies3_w5/
from enemies3 import *

FEET = (128, 256)
SHOULDER = (150, 150)


def stick(cx, cy, rot=0, spark=0):
    """A dynamite stick with its lit fuse; spark picks the flicker."""
    body = shape(f'M {cx - 9},{cy - 22} L {cx + 9},{cy - 22} L {cx + 9},{cy + 22} L {cx - 9},{cy + 22} Z', P['red'], dx=-3, dy=-2,
                 extra=rect(cx - 12, cy - 8, 24, 6, P['sand'][1]))
    fuse = line(f'M {cx},{cy - 22} Q {cx + 8},{cy - 32} {cx + 4},{cy - 40}', w=4)
    r = (7, 10, 8)[spark % 3]
    flame = (circle(cx + 4, cy - 42, r, P['gold'][0], stroke=P['orange'][1], stroke_width=3) +
             circle(cx + 4, cy - 42, r * 0.45, WHITE))
    return tf(body + '\n' + fuse + '\n' + flame, rot=rot, about=(cx, cy))


def miner_body(face, arm=60, lean=0, squash=1.0, item=True, spark=0, tumble=0):
    legs = (shape('M 104,206 L 124,206 L 122,252 L 98,252 Z', P['navy'], dx=-2, dy=-2) +
            shape('M 136,206 L 156,206 L 160,252 L 136,252 Z', P['navy'], dx=-2, dy=-2) +
            shape('M 90,240 L 124,240 L 126,256 L 88,256 Z', P['dbrown'], dx=-2, dy=-2) +
            shape('M 134,240 L 170,240 L 172,256 L 132,256 Z', P['dbrown'], dx=-2, dy=-2))
    torso = shape(blob([(92, 150), (128, 132), (166, 150), (170, 214), (128, 222), (88, 214)]), P['blue'], dx=-5, dy=-5,
                  extra=rect(112, 160, 34, 40, P['blue'][1]))
    head = shape(circle_d(134, 110, 34), P['skin'], dx=-5, dy=-5)
    beard = shape('M 104,112 Q 134,168 166,112 Q 150,134 134,130 Q 118,134 104,112 Z', P['rust'], dx=-3, dy=-3)
    helmet = (shape('M 96,100 Q 98,62 134,60 Q 170,62 172,100 Z', P['gold'], dx=-4, dy=-4) +
              shape('M 88,98 L 180,98 L 180,108 L 88,108 Z', P['gold'], dx=-2, dy=-2) +
              outlined(circle(148, 80, 10, P['ice'][0]), 4))
    back_arm = capsule(104, 152, 84, 196, 16)
    back_arm = shape(back_arm, back(P['blue']), dx=-2, dy=-2)
    ax = SHOULDER[0] + 54 * math.cos(math.radians(arm))
    ay = SHOULDER[1] + 54 * math.sin(math.radians(arm))
    front_arm = shape(capsule(SHOULDER[0], SHOULDER[1], ax, ay, 16), P['blue'], dx=-2, dy=-2)
    front_arm += '\n' + outlined(circle(ax, ay, 11, P['skin'][0]), 5)
    if item:
        front_arm += '\n' + stick(ax, ay - 14, rot=arm + 90, spark=spark)
    upper = tf('\n'.join([back_arm, torso, head, beard, face, helmet, front_arm]), rot=lean, about=(128, 206))
    return tf(tf(legs + '\n' + upper, sy=squash, pivot=FEET), rot=tumble, about=(128, 180))


def miner_face():
    return angry_eyes((126, 106), (150, 104), (6, 7), (6, 7)) + '\n' + ellipse(156, 118, 8, 6, P['tan'][0], stroke=OL, stroke_width=3)


def miner(sheet):
    box = (-44, -190, 44, 0)
    idle = [miner_body(miner_face(), arm=70 + wave(i, 4, 6), squash=1 + wave(i, 4, 0.015), spark=i) for i in range(4)]
    sheet.sprite('miner_idle', idle, box)
    # raise it high behind, let fly on frame 3, follow through
    arms = [40, -60, -130, -40, 20, 60]
    leans = [0, -5, -8, 6, 4, 0]
    throw = [miner_body(miner_face(), arm=a, lean=l, item=i < 3, spark=i) for i, (a, l) in enumerate(zip(arms, leans))]
    sheet.sprite('miner_throw', throw, box)
    dead_face = x_eye(126, 106, 6) + '\n' + x_eye(150, 104, 5) + '\n' + dizzy_mouth(138, 124, 5, 5)
    dead = [miner_body(dead_face, arm=90, item=False, tumble=-10),
            miner_body(dead_face, arm=120, item=False, tumble=-45, squash=0.95),
            miner_body(dead_face, arm=150, item=False, tumble=-90, squash=0.9)]
    sheet.sprite('miner_dead', dead, box)


def dynamite(sheet):
    frames = [stick(32, 40, rot=i * 30, spark=i) for i in range(3)]
    sheet.sprite('dynamite', frames, (-12, -22, 12, 22), (64, 80), (32, 40))


def explosion(sheet):
    frames = []
    for i in range(6):
        t = (i + 1) / 6
        r = 30 + 60 * t
        spikes = [(96 + (r if k % 2 == 0 else r * 0.62) * math.cos(math.radians(k * 30 + i * 9)),
                   96 + (r if k % 2 == 0 else r * 0.62) * math.sin(math.radians(k * 30 + i * 9))) for k in range(12)]
        outer = path(poly(spikes), fill=P['lava'][0] if i < 4 else P['stone'][2], stroke=OL, stroke_width=6,
                     stroke_linejoin='round', opacity=f'{1 - max(0, i - 3) * 0.3:.2f}')
        inner = circle(96, 96, r * 0.45, P['gold'][0] if i < 4 else P['stone'][0], opacity=f'{1 - max(0, i - 3) * 0.3:.2f}')
        core = circle(96, 96, r * 0.2, WHITE) if i < 3 else ''
        frames.append(outer + '\n' + inner + '\n' + core)
    sheet.sprite('explosion', frames, (-60, -60, 60, 60), (192, 192), (96, 96))


def rock_shape(cx, cy, rot=0):
    d = blob([(cx - 18, cy - 6), (cx - 8, cy - 19), (cx + 12, cy - 16), (cx + 20, cy + 2), (cx + 8, cy + 18), (cx - 14, cy + 14)])
    return tf(shape(d, P['stone'], dx=-4, dy=-4, extra=line(f'M {cx - 4},{cy - 6} l 8,6', color=P['stone'][1], w=3)),
              rot=rot, about=(cx, cy))


def rock(sheet):
    sheet.sprite('rock', [rock_shape(32, 32, i * 120) for i in range(3)], (-20, -20, 20, 20), (64, 64), (32, 32))


def mound(w=1.0):
    return shape(f'M {128 - 80 * w},256 Q {128 - 60 * w},{256 - 34 * w} 128,{256 - 40 * w} '
                 f'Q {128 + 60 * w},{256 - 34 * w} {128 + 80 * w},256 Z', P['dbrown'], dx=-4, dy=-4,
                 extra=''.join(circle(128 + dx * w, 250 - 16 * w, 4, P['brown'][2]) for dx in (-30, 4, 34)))


def mole_figure(face, arm=40, rock_in_hand=False, rise=0, squash=1.0):
    body = shape(blob([(80, 250), (84, 170), (128, 136), (174, 170), (178, 250)]), P['brown'], dx=-6, dy=-6,
                 extra=ellipse(132, 214, 30, 34, P['tan'][0]))
    snout = shape(ellipse_d(172, 178, 18, 12), P['skin'], dx=-2, dy=-2) + outlined(circle(188, 176, 6, P['pink'][0]), 3)
    claws = shape(capsule(96, 196, 74, 218, 14), back(P['brown']), dx=-2, dy=-2)
    ax = 158 + 44 * math.cos(math.radians(arm))
    ay = 196 + 44 * math.sin(math.radians(arm))
    front = shape(capsule(158, 196, ax, ay, 14), P['brown'], dx=-2, dy=-2) + outlined(circle(ax, ay, 9, P['skin'][0]), 4)
    if rock_in_hand:
        front += '\n' + rock_shape(ax, ay - 10)
    fig = '\n'.join([claws, body, snout, face, front])
    return tf(tf(fig, sy=squash, pivot=FEET), dy=rise)


def mole_face():
    # small eyes behind dark glasses: it lives underground
    return (path('M 126,164 L 170,162 L 168,174 Q 158,180 148,172 Q 138,180 128,174 Z', fill=P['dusk'][0], stroke=OL, stroke_width=4) +
            line('M 138,190 Q 150,196 160,190', w=4))


def mole(sheet):
    box = (-48, -100, 48, 0)
    # surfacing: a mound heaves up, then the mole rises out of it
    rises = [130, 130, 90, 50, 16, 0]
    appear = [above_ground(mole_figure(mole_face(), rise=r), 256, 256) + '\n' + mound(0.5 + min(i, 3) * 0.17)
              for i, r in enumerate(rises)]
    sheet.sprite('mole_appear', appear, box)
    idle = [above_ground(mole_figure(mole_face(), arm=40 + wave(i, 6, 10), squash=1 + wave(i, 6, 0.02)), 256, 256) + '\n' + mound(1)
            for i in range(6)]
    sheet.sprite('mole_idle', idle, box)
    # picks a rock up, winds back, lets fly on frame 5, settles
    arms = [60, 80, 20, -60, -120, -20, 30, 50]
    attack = [above_ground(mole_figure(mole_face(), arm=a, rock_in_hand=1 <= i < 5), 256, 256) + '\n' + mound(1)
              for i, a in enumerate(arms)]
    sheet.sprite('mole_attack', attack, box)
    dig = [above_ground(mole_figure(mole_face(), arm=60 + i * 10, rise=r), 256, 256) + '\n' + mound(1 - i * 0.1)
           for i, r in enumerate([0, 20, 50, 90, 126, 140])]
    sheet.sprite('mole_dig', dig, box)


def main():
    sheet = FrameSheet('enemies3_w5')
    miner(sheet)
    dynamite(sheet)
    explosion(sheet)
    rock(sheet)
    mole(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
