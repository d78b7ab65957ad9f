# World 3, the snow: the yeti in white fur with its blue face, swiping with
# both paws. Its sprites are also the pet's.
# Run: python3 enemies2_w3.py -> data/art/enemies2_w3/
from enemies2 import *

FUR, FACE = P['white'], P['sky']


def fluff(cx, cy, rx, ry, row):
    """A furry oval: a ring of small bumps around the outline."""
    import math
    pts = []
    for i in range(16):
        a = 2 * math.pi * i / 16
        r = 1.0 if i % 2 == 0 else 0.88
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return shape(blob(pts), row, dx=-6, dy=-5, hl=gleam(cx - rx * 0.5, cy - ry * 0.5, rx * 0.2, ry * 0.12, row))


def yeti(sheet):
    geo = {'hip_y': 206, 'neck_y': 136, 'shoulder_y': 150, 'centre_y': 166,
           'leg_front_x': 112, 'leg_back_x': 146, 'arm_front_x': 100, 'arm_back_x': 158}
    torso = fluff(128, 172, 54, 46, FUR)
    torso += '\n' + ellipse(140, 180, 24, 26, FUR[1])
    head = fluff(136, 112, 40, 36, FUR)
    head += '\n' + shape('M 104,90 Q 96,66 112,58 Q 108,76 118,84 Z', P['cream'], dx=-2, dy=-2)
    head += '\n' + shape('M 164,86 Q 176,62 164,54 Q 166,72 154,82 Z', P['cream'], dx=-2, dy=-2)
    head += '\n' + shape(blob([(128, 112), (140, 96), (166, 98), (178, 116), (168, 136), (140, 138)]), FACE, dx=-3, dy=-3)
    face = angry_eyes((148, 112), (166, 111), (7.5, 8.5), (6, 8), tilt=7)
    face += '\n' + line('M 148,128 Q 158,124 170,128', w=4) + '\n' + fangs(150, 127, 168, n=2, h=7)
    dead = x_eye(148, 112, 6) + '\n' + x_eye(166, 111, 5.5) + '\n' + dizzy_mouth(158, 128, 6, 5)

    def arm(x, row):
        return (shape(capsule(x, 152, x + 2, 204, 30), row, dx=-4, dy=0) + '\n' +
                shape(circle_d(x + 2, 210, 17), row, dx=-3, dy=-3,
                      extra=line(f'M {x + 8},{218} l 6,8 M {x - 2},{222} l 4,8', color=P['sky'][1], w=4)))

    def leg(x, row):
        return (shape(capsule(x, 200, x, 244, 30), row, dx=-4, dy=0) + '\n' +
                shape(blob([(x - 18, 253), (x - 16, 238), (x + 8, 234), (x + 24, 244), (x + 24, 253)]), FACE, dx=-2, dy=-2))
    bodies = {'arm_back': arm(156, back(FUR)), 'leg_back': leg(144, back(FUR)), 'leg_front': leg(114, FUR),
              'torso': torso, 'head': head, 'face': face, 'dead_face': dead, 'arm_front': arm(100, FUR)}
    parts = biped(geo, bodies)
    style = {'af': 8, 'ab': -6, 'stride': 30, 'bob': 8, 'lean': 6, 'swing': 36}
    an = biped_anims(style)
    rig = sheet.rig('yeti', parts, {'idle': an['idle'], 'run': an['run'], 'dead': an['dead'],
                                    'attack': biped_attack({'af': 8, 'ab': -6, 'lean': 10})})
    box = (-54, -172, 54, 0)
    for role in ('idle', 'run', 'attack'):
        sheet.sprite(f'yeti_{role}', rig, role, box, living(parts))
    sheet.sprite('yeti_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies2_w3')
    yeti(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
