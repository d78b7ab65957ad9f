# World 4, the prehistoric jungle: two cavemen in brown fur with clubs and
# a small triceratops. Run: python3 enemies_w4.py -> data/art/enemies_w4/
from enemies import *
from enemies_rigs import biped, biped_anims, grown, quad, quad_anims

SKIN = P['tan']


def limb(x, y0, y1, row, w=24):
    return shape(capsule(x, y0, x, y1, w), row, dx=-4, dy=0)


def caveman_leg(x, skin, fur):
    out = limb(x, 208, 240, skin, 24)
    boot = blob([(x - 14, 253), (x - 15, 236), (x + 4, 232), (x + 22, 240), (x + 23, 253)])
    out += '\n' + shape(boot, fur, dx=-3, dy=-3, extra=line(f'M {x - 14},{240} L {x + 20},{244}', color=fur[1], w=4))
    return out


def caveman_arm(x, y0, skin):
    out = limb(x, y0, y0 + 40, skin, 21)
    out += '\n' + shape(circle_d(x + 1, y0 + 44, 12), skin, dx=-3, dy=-3)
    return out


def club(hx, hy, wood, stone=None):
    """A club held in the hand at (hx, hy), carried forward ready to swing."""
    shaft = shape(capsule(hx - 8, hy + 2, hx + 40, hy - 10, 14), wood, dx=-3, dy=-2)
    head_d = blob([(hx + 30, hy - 12), (hx + 36, hy - 30), (hx + 58, hy - 38), (hx + 80, hy - 28), (hx + 82, hy - 6), (hx + 62, hy + 6), (hx + 40, hy + 2)])
    if stone:
        spikes = ''
        for sx, sy, a in ((hx + 50, hy - 36, -10), (hx + 72, hy - 34, -45), (hx + 84, hy - 14, -80), (hx + 66, hy + 6, -150)):
            spikes += (f'<g transform="rotate({a} {sx} {sy})">' +
                       shape(f'M {sx - 7},{sy + 4} L {sx},{sy - 14} L {sx + 7},{sy + 4} Z', P['cream'], dx=-2, dy=-2) + '</g>\n')
        head = spikes + shape(head_d, stone, dx=-4, dy=-4, extra=line(f'M {hx + 48},{hy - 20} L {hx + 62},{hy - 14}', color=stone[1], w=4))
    else:
        knots = circle(hx + 52, hy - 18, 4, wood[1]) + '\n' + circle(hx + 68, hy - 8, 3.5, wood[1])
        head = shape(head_d, wood, dx=-4, dy=-4, extra=knots, hl=gleam(hx + 50, hy - 28, 7, 4, wood))
    grip = outlined(rect(hx - 8, hy - 8, 16, 16, SKIN[0], rx=7), 4)
    return shaft + '\n' + head + '\n' + grip


def caveman(sheet, stem, tough=False):
    fur = P['dbrown'] if tough else P['brown']
    spot = P['brown'] if tough else P['dbrown']
    hair = P['rust'] if tough else P['dbrown']
    geo = {'hip_y': 212, 'neck_y': 160, 'shoulder_y': 168, 'centre_y': 170}
    head_d = circle_d(132, 120, 44)
    hair_d = poly([(88, 132), (84, 104), (92, 84), (104, 88), (112, 70), (126, 80), (140, 64), (150, 80),
                   (168, 72), (168, 90), (150, 92), (128, 98), (112, 112), (104, 140)])
    ear = shape(ellipse_d(102, 128, 9, 12), SKIN, dx=-3, dy=-2)
    nose = shape(ellipse_d(178, 130, 10, 9), SKIN, dx=-2, dy=-2)
    head = shape(head_d, SKIN, hl=gleam(112, 96, 10, 6, SKIN)) + '\n' + ear + '\n' + shape(hair_d, hair, dx=-4, dy=-4)
    if tough:
        beard = blob([(116, 146), (132, 164), (156, 170), (180, 160), (188, 144), (170, 150), (150, 148), (130, 140)])
        head += '\n' + shape(beard, hair, dx=-3, dy=-3)
        bone = shape(capsule(96, 78, 140, 62, 10), P['cream'], dx=-2, dy=-2)
        for x, y in ((96, 78), (140, 62)):
            bone += '\n' + shape(circle_d(x - 3, y - 5, 6), P['cream'], dx=-1, dy=-1) + '\n' + shape(circle_d(x + 3, y + 5, 6), P['cream'], dx=-1, dy=-1)
        head = bone + '\n' + head
    head += '\n' + nose
    # one thick brow across both eyes
    face = eye(150, 118, 9, 11) + '\n' + eye(172, 117, 7, 10)
    face += '\n' + line('M 138,100 Q 150,106 162,108 Q 172,104 184,100', w=9 if tough else 8)
    face += '\n' + (frown(152, 148, 170, 146, 4) if tough else line('M 152,146 Q 162,150 172,145', w=4.5))
    if not tough:
        face += '\n' + fangs(158, 147, 166, n=1, h=7)
    dead = x_eye(150, 118, 8) + '\n' + x_eye(172, 117, 6.5) + '\n' + dizzy_mouth(162, 148, 6, 6)
    tunic_d = blob([(100, 156), (126, 150), (156, 158), (162, 194), (164, 222), (146, 216), (128, 226), (110, 216), (92, 222), (94, 190)])
    spots = ''.join(ellipse(x, y, 7, 5, spot[0], transform=f'rotate(-20 {x} {y})') + '\n'
                    for x, y in ((114, 176), (146, 172), (130, 198), (152, 204), (106, 204)))
    strap = line('M 104,160 L 150,204', color=spot[1], w=6)
    torso = shape(tunic_d, fur, extra=spots + strap, hl=gleam(108, 166, 7, 4, fur))
    bodies = {'arm_back': caveman_arm(144, 166, back(SKIN)), 'leg_back': caveman_leg(140, back(SKIN), back(fur)),
              'leg_front': caveman_leg(116, SKIN, fur), 'torso': torso, 'head': head, 'face': face,
              'dead_face': dead, 'arm_front': caveman_arm(118, 168, SKIN)}
    extras = [{'name': 'club', 'parent': 'arm_front', 'pivot': (119, 212),
               'body': club(119, 212, P['brown'] if not tough else P['dbrown'], stone=P['stone'] if tough else None),
               'after': 'dead_face'}]
    parts = biped(geo, bodies, extras)
    an = biped_anims({'af': 14, 'ab': -10, 'stride': 38, 'bob': 10, 'lean': 9, 'swing': 26})
    if tough:
        grown(an, 1.06)
    rig = sheet.rig(stem, parts, an)
    box = (-46, -186, 46, 0) if tough else (-44, -176, 44, 0)
    for role in ('idle', 'jump', 'run', 'dead'):
        sheet.sprite(f'{stem}_{role}', rig, role, box, dying(parts) if role == 'dead' else living(parts))


def triceratops(sheet):
    skin, belly_row = P['leaf'], P['orange']
    body_d = blob([(40, 196), (60, 158), (104, 140), (156, 144), (192, 168), (200, 206), (176, 232), (100, 234), (56, 224)])
    belly = path('M 60,226 Q 120,250 196,214 L 200,240 L 50,240 Z', fill=belly_row[0])
    belly += '\n' + line('M 60,226 Q 120,250 196,214', w=3)
    plates = ''.join(circle(x, y, r, skin[1]) + '\n' for x, y, r in ((92, 168, 7), (120, 160, 8), (150, 166, 6), (76, 190, 5)))
    body = shape(body_d, skin, dx=-7, dy=-6, extra=belly + '\n' + plates, hl=gleam(80, 166, 12, 6, skin))
    tail = shape('M 50,186 Q 20,196 6,222 Q 30,214 56,214 Z', skin, dx=-3, dy=-3)
    frill_d = blob([(150, 170), (156, 128), (182, 108), (210, 118), (214, 150), (196, 170)])
    frill_spots = ''.join(circle(x, y, 5, P['lava'][2]) + '\n' for x, y in ((170, 126), (192, 120), (206, 138)))
    frill = shape(frill_d, belly_row, dx=-4, dy=-4, extra=frill_spots)
    head_d = blob([(166, 182), (176, 150), (206, 142), (234, 156), (250, 182), (236, 206), (200, 212), (174, 204)])
    beak = shape('M 238,174 Q 258,176 258,196 Q 246,204 234,200 Z', P['sand'], dx=-2, dy=-2)

    def horn(bx, by, tx, ty, w):
        return shape(f'M {bx - w},{by} Q {(bx + tx) / 2 - w / 2},{(by + ty) / 2} {tx},{ty} Q {(bx + tx) / 2 + w},{(by + ty) / 2 + w} {bx + w},{by + 4} Z',
                     P['cream'], dx=-2, dy=-2)
    horns = horn(200, 146, 246, 116, 8) + '\n' + horn(220, 150, 262, 132, 6) + '\n' + horn(244, 174, 256, 156, 5)
    head = frill + '\n' + shape(head_d, skin, dx=-5, dy=-5, hl=gleam(190, 160, 9, 5, skin)) + '\n' + beak + '\n' + horns
    head += '\n' + line('M 216,196 Q 228,200 240,196', w=3.5)
    face = angry_eyes((206, 170), (224, 168), (9, 10), (7, 9), tilt=9)
    dead = x_eye(206, 170, 7) + '\n' + x_eye(224, 168, 6)

    def leg(x, row):
        out = shape(blob([(x - 15, 206), (x + 15, 206), (x + 16, 244), (x - 16, 244)]), row, dx=-4, dy=0)
        out += '\n' + shape(blob([(x - 17, 253), (x - 16, 238), (x + 16, 238), (x + 18, 253)]), row, dx=-2, dy=-2,
                            extra=line(f'M {x - 8},253 L {x - 8},246 M {x},253 L {x},246 M {x + 8},253 L {x + 8},246', color=P['cream'][0], w=4))
        return out
    geo = {'centre_y': 196, 'neck': (170, 190), 'tail': (56, 200),
           'ff': (164, 212), 'fb': (178, 212), 'hf': (72, 212), 'hb': (88, 212), 'legs_behind': True}
    bodies = {'tail': tail, 'leg_fb': leg(178, back(skin)), 'leg_hb': leg(88, back(skin)), 'body': body,
              'leg_ff': leg(162, skin), 'leg_hf': leg(70, skin), 'head': head, 'face': face, 'dead_face': dead}
    parts = quad(geo, bodies)
    an = quad_anims({'stride': 26, 'bob': 7, 'pitch': 3, 'nod': 5, 'wag': 10})
    rig = sheet.rig('triceratops', parts, an)
    box = (-96, -124, 96, 0)
    sheet.sprite('triceratops_idle', rig, 'idle', box, living(parts))
    sheet.sprite('triceratops_run', rig, 'run', box, living(parts))
    sheet.sprite('triceratops_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies_w4')
    caveman(sheet, 'prehistoric_man')
    caveman(sheet, 'prehistoric_man2', tough=True)
    triceratops(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
