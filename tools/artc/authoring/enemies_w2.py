# World 2, the desert: the mummy and the two skeletons (the second one a
# skeleton pharaoh). Run: python3 enemies_w2.py  ->  data/art/enemies_w2/
from enemies import *
from enemies_rigs import biped, biped_anims, grown

WRAP = P['cream']
BONE = P['cream']


def wrap_bands(x0, x1, ys, slope=6, color=None):
    """Diagonal bandage edges across a limb or body (clipped by the caller's shape)."""
    c = color or WRAP[1]
    out = ''
    for y in ys:
        out += line(f'M {x0},{y + slope} L {x1},{y - slope}', color=c, w=5) + '\n'
        out += line(f'M {x0},{y + slope + 3} L {x1},{y - slope + 3}', color=OL, w=2.5) + '\n'
    return out


def leg_wrapped(x, row, ys=(222, 236)):
    d = capsule(x, 208, x, 244, 26)
    out = shape(d, row, dx=-5, dy=0, extra=wrap_bands(x - 16, x + 16, ys, 4, darker(row[1], 0.08)))
    foot = blob([(x - 13, 253), (x - 14, 240), (x + 4, 236), (x + 20, 242), (x + 22, 253)])
    out += '\n' + shape(foot, row, dx=-3, dy=-3)
    return out


def arm_wrapped(x, y0, row, length=42, w=22):
    d = capsule(x, y0, x, y0 + length, w)
    out = shape(d, row, dx=-4, dy=0, extra=wrap_bands(x - 14, x + 14, (y0 + 16, y0 + 30), 4, darker(row[1], 0.08)))
    out += '\n' + shape(circle_d(x + 1, y0 + length + 2, 12), row, dx=-3, dy=-3)
    return out


def mummy(sheet):
    geo = {'hip_y': 214, 'neck_y': 160, 'shoulder_y': 168, 'centre_y': 170}
    head_d = blob([(88, 126), (96, 94), (126, 80), (160, 84), (178, 106), (178, 140), (160, 162), (124, 166), (96, 154)])
    slit = path('M 110,104 Q 150,96 190,102 L 190,132 Q 150,126 110,134 Z', fill=OL)
    head = shape(head_d, WRAP, extra=wrap_bands(80, 190, (92, 146, 160), 8) + slit,
                 hl=gleam(110, 96, 10, 6, WRAP))
    tail_d = blob([(92, 110), (70, 104), (50, 116), (40, 110), (46, 126), (66, 124), (90, 128)])
    torso_d = blob([(100, 156), (128, 150), (156, 156), (162, 190), (160, 218), (128, 222), (96, 218), (94, 190)])
    torso = shape(torso_d, WRAP, extra=wrap_bands(86, 170, (170, 188, 206), 7), hl=gleam(106, 166, 7, 4, WRAP))
    face = glow_eye(148, 117, 8, 7) + '\n' + glow_eye(173, 116, 6.5, 6.5)
    dead = (x_eye(148, 117, 7, w=5).replace(OL, P['gold'][0]) + '\n' +
            x_eye(173, 116, 6, w=5).replace(OL, P['gold'][0]))
    bodies = {'arm_back': arm_wrapped(144, 166, back(WRAP)), 'leg_back': leg_wrapped(140, back(WRAP)),
              'leg_front': leg_wrapped(116, WRAP), 'torso': torso, 'head': head, 'face': face,
              'dead_face': dead, 'arm_front': arm_wrapped(118, 168, WRAP)}
    extras = [{'name': 'wrap_tail', 'parent': 'head', 'pivot': (92, 116),
               'body': shape(tail_d, WRAP, dx=-3, dy=-3), 'after': 'arm_back'}]
    parts = biped(geo, bodies, extras)
    an = biped_anims({'af': 84, 'ab': 78, 'swing': 10, 'stride': 26, 'bob': 5, 'lean': 4, 'idle_arm': 8})
    for name, a in an.items():  # the loose wrap flutters behind
        for k in a['keys']:
            k['parts']['wrap_tail'] = {'rotate': (-10, 12, -4, 8)[a['keys'].index(k) % 4]}
    rig = sheet.rig('mummy', parts, an)
    box = (-40, -172, 40, 0)
    sheet.sprite('mummy_idle', rig, 'idle', box, living(parts))
    sheet.sprite('mummy_run', rig, 'run', box, living(parts))
    sheet.sprite('mummy_dead', rig, 'dead', box, dying(parts))


def bone_limb(x, y0, y1, row, w=14, knob=9):
    out = shape(capsule(x, y0, x, y1, w), row, dx=-3, dy=0)
    out += '\n' + shape(circle_d(x, y0 + (y1 - y0) * 0.5, knob), row, dx=-2, dy=-2)
    return out


def bone_leg(x, row, cloth=None):
    out = bone_limb(x, 210, 240, row)
    foot = blob([(x - 11, 253), (x - 10, 241), (x + 6, 238), (x + 20, 244), (x + 21, 253)])
    out += '\n' + shape(foot, row, dx=-3, dy=-3)
    return out


def bone_arm(x, y0, row):
    out = bone_limb(x, y0, y0 + 40, row, w=13, knob=8)
    hand = blob([(x - 9, y0 + 40), (x + 9, y0 + 38), (x + 12, y0 + 50), (x + 2, y0 + 56), (x - 10, y0 + 50)])
    out += '\n' + shape(hand, row, dx=-2, dy=-2)
    return out


def skull(cx=132, cy=120, r=42, row=BONE, brows=False):
    d = blob([(cx - r, cy + 2), (cx - r + 8, cy - r + 10), (cx, cy - r), (cx + r - 6, cy - r + 12),
              (cx + r + 4, cy + 4), (cx + r - 2, cy + r - 8), (cx + 22, cy + r + 6), (cx - 6, cy + r + 2),
              (cx - r + 8, cy + r - 12)])
    jaw = line(f'M {cx + 14},{cy + 32} L {cx + 40},{cy + 28}', w=3)
    teeth = line(f'M {cx + 20},{cy + 26} L {cx + 20},{cy + 38} M {cx + 28},{cy + 25} L {cx + 28},{cy + 37} '
                 f'M {cx + 36},{cy + 24} L {cx + 36},{cy + 35}', w=3)
    crack = line(f'M {cx - 22},{cy - 34} L {cx - 14},{cy - 24} L {cx - 20},{cy - 14}', color=row[1], w=4)
    return shape(d, row, extra=crack + '\n' + jaw + '\n' + teeth, hl=gleam(cx - 20, cy - 22, 10, 6, row))


def skull_face(cx=132, cy=120, glow=P['teal'], angry=False):
    out = ellipse(cx + 16, cy, 13, 14, OL) + '\n' + ellipse(cx + 40, cy - 1, 10, 13, OL)
    out += '\n' + circle(cx + 18, cy + 1, 5, glow[0]) + '\n' + circle(cx + 41, cy, 4, glow[0])
    out += '\n' + circle(cx + 16.5, cy - 0.5, 2, glow[2]) + '\n' + circle(cx + 39.5, cy - 1.5, 1.6, glow[2])
    out += '\n' + path(f'M {cx + 30},{cy + 12} L {cx + 25},{cy + 22} L {cx + 35},{cy + 22} Z', fill=OL)
    if angry:
        out += '\n' + brow(cx + 2, cy - 20, cx + 28, cy - 11, w=7) + '\n' + brow(cx + 34, cy - 11, cx + 52, cy - 20, w=7)
    return out


def skull_dead(cx=132, cy=120):
    return (x_eye(cx + 16, cy, 8) + '\n' + x_eye(cx + 40, cy - 1, 6.5) + '\n' +
            path(f'M {cx + 30},{cy + 12} L {cx + 25},{cy + 22} L {cx + 35},{cy + 22} Z', fill=OL))


def ribcage(row, cloth, belt=None, collar=None):
    d = blob([(104, 160), (128, 154), (152, 160), (158, 182), (150, 200), (128, 204), (106, 200), (98, 182)])
    ribs = ''
    for y in (170, 180, 190):
        ribs += line(f'M 108,{y} Q 128,{y + 6} 150,{y}', w=3) + '\n'
    ribs += line('M 128,160 L 128,200', w=3)
    out = shape(d, row, extra=ribs, hl=gleam(110, 166, 6, 4, row))
    # ragged loin wrap of old linen
    lo = poly([(98, 198), (158, 198), (160, 214), (152, 224), (144, 216), (134, 226), (124, 216), (112, 226), (104, 216), (96, 214)])
    out += '\n' + shape(lo, cloth, dx=-4, dy=-3, extra=line('M 96,206 L 160,206', color=cloth[1], w=4))
    if belt:
        out += '\n' + outlined(rect(96, 196, 66, 10, belt[0], rx=4), 4)
    if collar:
        col = blob([(100, 160), (128, 154), (156, 160), (152, 174), (128, 178), (104, 174)])
        stripes = ''.join(line(f'M {x},{150} L {x + 4},{182}', color=collar[1][1], w=5) + '\n' for x in (110, 126, 142))
        out += '\n' + shape(col, collar[0], dx=-3, dy=-3, extra=stripes)
    return out


def skeleton(sheet, name, big=False):
    s = 1.0
    geo = {'hip_y': 210, 'neck_y': 158, 'shoulder_y': 166, 'centre_y': 170}
    cloth = P['sand']
    head = skull(brows=big)
    extras = []
    if big:
        # the pharaoh's striped headdress and gold collar: a tougher cousin
        nemes = blob([(84, 132), (88, 92), (120, 72), (160, 76), (180, 96), (182, 112), (150, 100), (118, 104), (104, 128), (102, 168), (84, 172)])
        stripes = ''.join(line(f'M {x},60 L {x - 24},180', color=P['navy'][0], w=7) + '\n' for x in (104, 124, 144, 164, 184))
        band = line('M 102,104 Q 140,92 182,104', color=P['gold'][1], w=6)
        cobra = shape(blob([(176, 84), (186, 72), (194, 80), (188, 94)]), P['gold'], dx=-2, dy=-2)
        extras.append({'name': 'nemes', 'parent': 'head', 'pivot': (130, 158), 'after': 'face',
                       'body': shape(nemes, P['gold'], dx=-5, dy=-4, extra=stripes + band) + '\n' + cobra})
    bodies = {'arm_back': bone_arm(144, 166, back(BONE)), 'leg_back': bone_leg(140, back(BONE)),
              'leg_front': bone_leg(116, BONE),
              'torso': ribcage(BONE, P['teal'] if big else cloth, belt=P['gold'] if big else None,
                               collar=(P['gold'], P['navy']) if big else None),
              'head': head, 'face': skull_face(angry=big, glow=P['lava'] if big else P['teal']),
              'dead_face': skull_dead(), 'arm_front': bone_arm(118, 168, BONE)}
    parts = biped(geo, bodies, extras)
    an = biped_anims({'af': 24 if big else 14, 'ab': -10, 'stride': 36, 'bob': 9, 'lean': 8, 'swing': 46})
    if big:
        grown(an, 1.05)
    rig = sheet.rig(name, parts, an)
    box = (-44, -180, 44, 0) if big else (-40, -170, 40, 0)
    sheet.sprite(f'{name}_idle', rig, 'idle', box, living(parts))
    sheet.sprite(f'{name}_run', rig, 'run', box, living(parts))
    sheet.sprite(f'{name}_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies_w2')
    mummy(sheet)
    skeleton(sheet, 'skeleton')
    skeleton(sheet, 'skeleton2', big=True)
    sheet.write()


if __name__ == '__main__':
    main()
