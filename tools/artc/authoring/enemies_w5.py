# World 5, the mine: a stone golem studded with glowing gems and a grey mine
# rat in a miner's helmet. Run: python3 enemies_w5.py -> data/art/enemies_w5/
from enemies import *
from enemies_rigs import biped, biped_anims, quad, quad_anims

STONE = P['stone']


def gem(cx, cy, r, row):
    d = poly([(cx, cy - r), (cx + r * 0.8, cy - r * 0.2), (cx + r * 0.5, cy + r), (cx - r * 0.5, cy + r), (cx - r * 0.8, cy - r * 0.2)])
    facets = line(f'M {cx - r * 0.8},{cy - r * 0.2} L {cx + r * 0.8},{cy - r * 0.2} M {cx},{cy - r} L {cx},{cy + r}', color=row[1], w=2.5)
    return shape(d, row, dx=-2, dy=-2, extra=facets, hl=circle(cx - r * 0.3, cy - r * 0.35, max(2.5, r * 0.22), WHITE), sw=4)


def boulder(pts, row, cracks=''):
    d = blob(pts)
    return shape(d, row, dx=-7, dy=-6, extra=line(cracks, color=row[1], w=4) if cracks else '',
                 hl=gleam(pts[1][0] + 10, pts[1][1] + 10, 10, 6, row))


def golem(sheet):
    geo = {'hip_y': 212, 'neck_y': 136, 'shoulder_y': 152, 'centre_y': 170,
           'leg_front_x': 110, 'leg_back_x': 148, 'arm_front_x': 102, 'arm_back_x': 158}
    torso = boulder([(76, 184), (84, 142), (128, 128), (176, 140), (186, 184), (172, 210), (128, 216), (86, 210)], STONE,
                    'M 92,196 L 106,186 L 102,172 M 164,156 L 152,168')
    torso += '\n' + gem(134, 176, 16, P['purple']) + '\n' + gem(160, 198, 8, P['teal'])
    head = boulder([(104, 112), (108, 82), (136, 72), (166, 82), (172, 112), (160, 134), (134, 138), (110, 132)], STONE,
                   'M 116,88 L 124,98 L 120,108')
    head += '\n' + gem(142, 80, 8, P['teal'])
    face = glow_eye(142, 108, 8, 6, P['teal']) + '\n' + glow_eye(163, 107, 6, 5.5, P['teal'])
    face += '\n' + brow(130, 92, 153, 100, w=9) + '\n' + brow(155, 100, 172, 94, w=9)
    face += '\n' + line('M 148,124 L 166,122', w=4)
    dead = x_eye(142, 108, 7) + '\n' + x_eye(163, 107, 6) + '\n' + dizzy_mouth(158, 124, 6, 5)

    def arm(x, row):
        return (boulder([(x - 13, 156), (x, 144), (x + 13, 156), (x + 13, 186), (x - 13, 186)], row) + '\n' +
                boulder([(x - 20, 204), (x - 16, 182), (x + 4, 176), (x + 22, 188), (x + 20, 212), (x, 220)], row))

    def leg(x, row):
        return boulder([(x - 18, 253), (x - 17, 206), (x, 198), (x + 17, 206), (x + 21, 253)], row)
    bodies = {'arm_back': arm(156, back(STONE)), 'leg_back': leg(144, back(STONE)), 'leg_front': leg(112, STONE),
              'torso': torso, 'head': head, 'face': face, 'dead_face': dead, 'arm_front': arm(104, STONE)}
    parts = biped(geo, bodies)
    an = biped_anims({'af': 8, 'ab': -4, 'stride': 22, 'bob': 6, 'lean': 4, 'swing': 30, 'lift': 0.82, 'idle_arm': 6})
    rig = sheet.rig('golem2', parts, {'idle': an['idle'], 'move': an['run'], 'dead': an['dead']})
    box = (-54, -168, 54, 0)
    sheet.sprite('golem2_idle', rig, 'idle', box, living(parts))
    sheet.sprite('golem2_move', rig, 'move', box, living(parts))
    sheet.sprite('golem2_dead', rig, 'dead', box, dying(parts))


def rat(sheet):
    fur = P['grey']
    body_d = blob([(66, 226), (76, 202), (110, 190), (150, 194), (176, 212), (178, 236), (150, 246), (92, 246)])
    belly = path('M 86,240 Q 126,252 170,234 L 176,250 L 80,250 Z', fill=P['white'][1])
    body = shape(body_d, fur, dx=-6, dy=-5, extra=belly, hl=gleam(94, 204, 9, 5, fur))
    head_d = blob([(150, 214), (160, 192), (184, 184), (206, 196), (228, 212), (210, 228), (172, 232)])
    ear = shape(circle_d(162, 186, 14), fur, dx=-3, dy=-3, extra=circle(164, 188, 7, P['pink'][0]))
    nose = shape(circle_d(228, 212, 6), P['pink'], dx=-1, dy=-1)
    whisk = line('M 214,218 L 236,226 M 212,222 L 230,234', w=3)
    # the miner's helmet and its lamp
    helmet = shape('M 164,196 Q 166,166 192,164 Q 214,166 214,192 Z', P['gold'], dx=-3, dy=-3)
    helmet += '\n' + outlined(rect(158, 190, 62, 8, P['gold'][1], rx=4), 4)
    lamp = outlined(rect(206, 170, 14, 14, P['gold'][2], rx=4), 4) + '\n' + circle(213, 177, 4, WHITE)
    head = ear + '\n' + shape(head_d, fur, dx=-4, dy=-4) + '\n' + nose + '\n' + whisk + '\n' + helmet + '\n' + lamp
    face = angry_eyes((192, 206), (208, 205), (7, 8), (5.5, 7), tilt=6)
    face += '\n' + fangs(214, 224, 220, n=1, h=6)
    dead = x_eye(192, 206, 5.5, w=4) + '\n' + x_eye(208, 205, 4.5, w=4)
    tail = line('M 72,226 Q 40,236 34,212 Q 30,194 46,190', w=11) + '\n' + line('M 72,226 Q 40,236 34,212 Q 30,194 46,190', color=P['pink'][0], w=5)

    def leg(x, row):
        return shape(blob([(x - 8, 234), (x + 8, 234), (x + 8, 248), (x + 14, 253), (x - 8, 253)]), row, dx=-2, dy=-1)
    geo = {'centre_y': 222, 'neck': (160, 218), 'tail': (72, 226),
           'ff': (152, 236), 'fb': (164, 236), 'hf': (90, 236), 'hb': (102, 236)}
    bodies = {'tail': tail, 'leg_fb': leg(164, back(P['pink'])), 'leg_hb': leg(102, back(P['pink'])), 'body': body,
              'leg_ff': leg(150, P['pink']), 'leg_hf': leg(88, P['pink']), 'head': head, 'face': face, 'dead_face': dead}
    parts = quad(geo, bodies)
    an = quad_anims({'stride': 34, 'bob': 5, 'pitch': 3, 'nod': 4, 'wag': 12, 'lift': 0.7})
    rig = sheet.rig('rat', parts, {'idle': an['idle'], 'move': an['run'], 'dead': an['dead']})
    box = (-56, -60, 56, 0)
    sheet.sprite('rat_idle', rig, 'idle', box, living(parts))
    sheet.sprite('rat_move', rig, 'move', box, living(parts))
    sheet.sprite('rat_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies_w5')
    golem(sheet)
    rat(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
