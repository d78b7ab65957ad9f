# World 6, the alien base: alien guards in steel armour with lime lights; the
# second one a heavier trooper with red warning stripes.
# Run: python3 enemies_w6.py -> data/art/enemies_w6/
from enemies import *
from enemies_rigs import biped, biped_anims, grown

STEEL, LIME, ALIEN = P['steel'], P['lime'], P['purple']


def light(cx, cy, r):
    """A glowing lime lamp."""
    return outlined(circle(cx, cy, r, LIME[0]), 4) + '\n' + circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, LIME[2])


def armour_leg(x, row, boot):
    out = shape(capsule(x, 206, x, 240, 24), row, dx=-4, dy=0,
                extra=line(f'M {x - 14},224 L {x + 14},224', color=row[1], w=4))
    foot = blob([(x - 14, 253), (x - 14, 238), (x + 4, 232), (x + 24, 240), (x + 25, 253)])
    out += '\n' + shape(foot, boot, dx=-3, dy=-3, extra=rect(x - 16, 246, 44, 8, boot[1]))
    return out


def armour_arm(x, y0, row, skin, cuff):
    out = shape(capsule(x, y0, x, y0 + 40, 20), row, dx=-4, dy=0)
    out += '\n' + outlined(rect(x - 11, y0 + 30, 22, 9, cuff, rx=4), 4)
    out += '\n' + shape(circle_d(x + 1, y0 + 46, 11), skin, dx=-3, dy=-3)
    return out


def guard(sheet, stem, tough=False):
    skin = P['purple']
    geo = {'hip_y': 210, 'neck_y': 158, 'shoulder_y': 166, 'centre_y': 168}
    # a round alien head under a steel helmet with an antenna light
    head_d = blob([(90, 124), (98, 92), (130, 78), (164, 86), (180, 112), (178, 142), (156, 160), (122, 162), (98, 150)])
    spots = circle(110, 140, 5, skin[1]) + '\n' + circle(100, 126, 3.5, skin[1])
    head = shape(head_d, skin, extra=spots, hl=gleam(112, 100, 9, 5, skin))
    helm_d = 'M 86,118 Q 86,66 132,62 Q 178,64 184,106 L 160,102 Q 130,96 104,108 L 100,126 Z'
    stripes = ''
    if tough:
        for x in (104, 124, 144):
            stripes += path(f'M {x},56 L {x + 12},56 L {x - 2},130 L {x - 14},130 Z', fill=P['red'][0]) + '\n'
    helmet = shape(helm_d, STEEL, dx=-5, dy=-5, extra=stripes, hl=gleam(110, 78, 10, 5, STEEL))
    antenna = line('M 120,66 L 110,38', w=10) + '\n' + line('M 120,66 L 110,38', color=STEEL[2], w=4) + '\n' + light(110, 34, 8)
    if tough:
        crest = shape('M 100,70 Q 126,40 168,60 Q 150,64 132,70 Z', P['red'], dx=-3, dy=-3)
        antenna = crest
    head = antenna + '\n' + head + '\n' + helmet + '\n' + light(96, 118, 6)
    if tough:
        face = angry_eyes((150, 128), (170, 127), (10, 12), (8, 11), tilt=10) + '\n' + frown(152, 150, 168, 149, 5)
    else:
        face = angry_eyes((150, 128), (170, 127), (10, 12), (8, 11), tilt=6) + '\n' + line('M 152,150 L 168,149', w=4.5)
    dead = x_eye(150, 128, 8) + '\n' + x_eye(170, 127, 6.5) + '\n' + dizzy_mouth(160, 150, 6, 6)
    torso_d = blob([(100, 156), (128, 150), (156, 156), (162, 184), (160, 214), (128, 220), (96, 214), (94, 184)])
    plate = outlined(rect(112, 170, 34, 26, STEEL[2], rx=8), 4) + '\n' + light(129, 183, 7)
    belt = rect(90, 200, 80, 10, STEEL[1]) + '\n' + line('M 90,200 L 170,200', w=3)
    warn = ''
    if tough:
        for x in (96, 116, 136, 156):
            warn += path(f'M {x},212 L {x + 10},212 L {x + 2},200 L {x - 8},200 Z', fill=P['red'][0]) + '\n'
        warn = rect(90, 200, 80, 12, P['gold'][0]) + '\n' + warn
    torso = shape(torso_d, STEEL, extra=belt + '\n' + warn, hl=gleam(106, 164, 7, 4, STEEL)) + '\n' + plate
    cuff = LIME[0] if not tough else P['red'][0]
    arm_front = armour_arm(118, 168, STEEL, skin, cuff)
    arm_back = armour_arm(144, 166, back(STEEL), back(skin), darker(cuff, 0.25))
    if tough:
        pad = shape(blob([(98, 166), (104, 150), (124, 146), (140, 156), (138, 174), (116, 180)]), P['red'], dx=-3, dy=-3,
                    extra=line('M 100,170 L 138,160', color=P['gold'][0], w=5))
        arm_front += '\n' + pad
    boot = P['navy']
    bodies = {'arm_back': arm_back, 'leg_back': armour_leg(140, back(STEEL), back(boot)),
              'leg_front': armour_leg(116, STEEL, boot), 'torso': torso, 'head': head, 'face': face,
              'dead_face': dead, 'arm_front': arm_front}
    parts = biped(geo, bodies)
    an = biped_anims({'af': 10, 'ab': -8, 'stride': 36, 'bob': 8, 'lean': 8, 'swing': 44})
    box = (-44, -180, 44, 0)
    if tough:
        grown(an, 1.06)
        box = (-48, -190, 48, 0)
    rig = sheet.rig(stem, parts, an)
    sheet.sprite(f'{stem}_idle', rig, 'idle', box, living(parts))
    sheet.sprite(f'{stem}_run', rig, 'run', box, living(parts))
    sheet.sprite(f'{stem}_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies_w6')
    guard(sheet, 'warrior')
    guard(sheet, 'warrior2', tough=True)
    sheet.write()


if __name__ == '__main__':
    main()
