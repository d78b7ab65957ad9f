# World 4, the prehistoric jungle: the orange pterosaur, the great dark
# ape Kong with its ground slam, and the green T. rex that bites.
# Run: python3 enemies2_w4.py -> data/art/enemies2_w4/
from enemies2 import *


def pterosaur(sheet):
    skin, wingrow = P['orange'], P['lava']
    body_d = blob([(84, 218), (98, 194), (134, 186), (164, 198), (168, 224), (140, 240), (100, 238)])
    body = shape(body_d, skin, dx=-6, dy=-5, extra=ellipse(132, 226, 22, 10, P['sand'][0]), hl=gleam(108, 198, 8, 4, skin))
    tail = shape('M 88,214 L 44,228 L 52,236 L 90,228 Z', skin, dx=-2, dy=-2)
    head = shape(capsule(156, 202, 172, 172, 16), skin, dx=-2, dy=-2)
    head += '\n' + shape('M 160,160 L 118,142 L 166,150 Z', P['red'], dx=-2, dy=-2)  # the crest
    head += '\n' + shape(blob([(156, 166), (170, 150), (190, 154), (196, 168), (184, 180), (164, 180)]), skin, dx=-3, dy=-3)
    head += '\n' + shape('M 190,160 L 242,170 L 190,176 Z', P['sand'], dx=-2, dy=-2)
    face = angry_eyes((176, 162), (188, 161), (5.5, 6.5), (4.5, 6), tilt=5)
    dead = x_eye(176, 162, 4.5, w=4) + '\n' + x_eye(188, 161, 4, w=4)

    def wing(px, py, r):
        d = f'M {px},{py} L {px - 28},{py - 58} L {px - 96},{py - 64} Q {px - 60},{py - 30} {px - 48},{py + 8} Q {px - 24},{py - 2} {px},{py + 20} Z'
        bone = line(f'M {px},{py} L {px - 28},{py - 58} L {px - 96},{py - 64}', color=r[1], w=5)
        return shape(d, r, dx=-3, dy=-3, extra=bone)
    bodies = {'wing_back': wing(134, 196, back(wingrow)), 'tail': tail, 'body': body, 'head': head,
              'face': face, 'dead_face': dead, 'wing_front': wing(118, 200, wingrow)}
    pivots = {'wing_back': (134, 198), 'wing_front': (118, 202), 'tail': (88, 220), 'head': (158, 204),
              'face': (158, 204), 'dead_face': (158, 204)}
    parts = flyer_parts(214, bodies, pivots=pivots, parents={'face': 'head', 'dead_face': 'head'})
    fly = wing_flap(6, up=-14, down=46, bob=8, extra={'tail': lambda i, t: (0, 0, 5 * t)})
    rig = sheet.rig('pterosaur', parts, {'fly': fly, 'dead': flyer_dead()})
    box = (-64, -64, 64, 0)
    sheet.sprite('pterosaur_fly', rig, 'fly', box, living(parts))
    sheet.sprite('pterosaur_dead', rig, 'dead', box, dying(parts))


def kong(sheet):
    fur, skin = P['dbrown'], P['tan']
    geo = {'hip_y': 206, 'neck_y': 128, 'shoulder_y': 140, 'centre_y': 164,
           'leg_front_x': 116, 'leg_back_x': 144, 'arm_front_x': 96, 'arm_back_x': 164}
    torso = shape(blob([(70, 170), (84, 132), (128, 120), (176, 132), (188, 172), (166, 210), (128, 216), (90, 210)]), fur,
                  dx=-7, dy=-6, hl=gleam(96, 140, 12, 6, fur))
    torso += '\n' + shape(blob([(110, 150), (140, 142), (164, 158), (160, 196), (128, 204), (108, 188)]), skin, dx=-3, dy=-3)
    head = shape(circle_d(140, 100, 36), fur, dx=-5, dy=-5)
    head += '\n' + shape(blob([(132, 96), (150, 82), (176, 90), (182, 110), (166, 126), (140, 122)]), skin, dx=-3, dy=-3)
    face = angry_eyes((152, 98), (168, 97), (6.5, 7.5), (5.5, 7), tilt=7)
    face += '\n' + ellipse(170, 110, 3, 2.5, OL) + '\n' + ellipse(162, 111, 3, 2.5, OL) + '\n' + frown(152, 121, 172, 119, 4)
    dead = x_eye(152, 98, 5.5) + '\n' + x_eye(168, 97, 5) + '\n' + dizzy_mouth(162, 118, 6, 5)

    def arm(x, row):
        return (shape(capsule(x, 140, x + 4, 214, 34), row, dx=-4, dy=0) + '\n' +
                shape(circle_d(x + 4, 222, 19), skin if row is fur else back(skin), dx=-3, dy=-3))

    def leg(x, row):
        return (shape(capsule(x, 196, x, 242, 30), row, dx=-4, dy=0) + '\n' +
                shape(blob([(x - 16, 253), (x - 14, 240), (x + 8, 236), (x + 22, 246), (x + 22, 253)]), skin, dx=-2, dy=-2))
    bodies = {'arm_back': arm(164, back(fur)), 'leg_back': leg(144, back(fur)), 'leg_front': leg(116, fur),
              'torso': torso, 'head': head, 'face': face, 'dead_face': dead, 'arm_front': arm(96, fur)}
    parts = biped(geo, bodies)
    an = biped_anims({'af': 4, 'ab': -4, 'stride': 26, 'bob': 10, 'lean': 10, 'swing': 30})
    rig = sheet.rig('kong', parts, {'move': an['run'], 'dead': an['dead'],
                                    'attack': biped_attack({'af': 4, 'ab': -4, 'lean': 12})})
    box = (-62, -168, 62, 0)
    for name, a in (('kong_move', 'move'), ('kong_attack', 'attack')):
        sheet.sprite(name, rig, a, box, living(parts))
    sheet.sprite('kong_dead', rig, 'dead', box, dying(parts))


def trex(sheet):
    skin, belly = P['leaf'], P['orange']
    body_d = blob([(58, 170), (90, 140), (138, 136), (170, 156), (176, 196), (150, 222), (104, 222), (72, 204)])
    stripes = ''.join(path(f'M {x},130 l 10,0 l -6,28 Z', fill=skin[1]) + '\n' for x in (88, 112, 136))
    body = shape(body_d, skin, dx=-7, dy=-6, extra=stripes + path('M 100,222 Q 140,230 176,190 L 190,230 L 90,232 Z', fill=belly[0]),
                 hl=gleam(90, 150, 12, 6, skin))
    tail = shape('M 66,160 Q 20,170 4,196 Q 40,192 76,200 Z', skin, dx=-3, dy=-3)
    head = shape(blob([(150, 138), (160, 96), (200, 84), (240, 96), (246, 124), (222, 140), (180, 150)]), skin, dx=-5, dy=-5,
                 hl=gleam(176, 98, 9, 5, skin))
    head += '\n' + line('M 196,128 Q 220,134 244,122', w=4) + '\n' + fangs(204, 130, 236, n=3, h=7)
    face = angry_eyes((190, 108), (206, 106), (7, 8), (5.5, 7.5), tilt=8)
    dead = x_eye(190, 108, 6) + '\n' + x_eye(206, 106, 5.5)
    arm = shape(capsule(166, 178, 186, 190, 11), skin, dx=-2, dy=-2)

    def leg(x, row):
        return (shape(blob([(x - 22, 196), (x + 18, 192), (x + 16, 236), (x - 10, 240)]), row, dx=-4, dy=-2) + '\n' +
                shape(blob([(x - 14, 253), (x - 12, 236), (x + 12, 234), (x + 26, 246), (x + 26, 253)]), row, dx=-2, dy=-2,
                      extra=line(f'M {x + 16},253 L {x + 16},246 M {x + 6},253 L {x + 6},246', color=P['cream'][0], w=4)))
    geo = {'centre_y': 190, 'neck': (160, 150), 'tail': (70, 180),
           'ff': (166, 180), 'fb': (176, 180), 'hf': (108, 200), 'hb': (130, 200), 'legs_behind': False}
    bodies = {'tail': tail, 'leg_hb': leg(132, back(skin)), 'body': body, 'leg_hf': leg(106, skin),
              'leg_ff': arm, 'head': head, 'face': face, 'dead_face': dead}
    parts = quad(geo, bodies)
    an = prune(quad_anims({'stride': 26, 'bob': 8, 'pitch': 4, 'nod': 5, 'wag': 8}), parts)
    bite = strike_anim({'head': [(0, 0, 0), (-4, -6, 14), (10, 6, -16), (12, 8, -20), (4, 2, -6), (0, 0, 0)],
                        'trunk': [(0, 0, 0), (0, 0, 4), (4, 0, -6), (4, 0, -8), (2, 0, -2), (0, 0, 0)],
                        'tail': [(0, 0, 0), (0, 0, -6), (0, 0, 10), (0, 0, 12), (0, 0, 4), (0, 0, 0)]})
    rig = sheet.rig('trex', parts, {'idle': an['idle'], 'run': an['run'], 'dead': an['dead'], 'attack': bite})
    box = (-84, -160, 84, 0)
    for role in ('idle', 'run', 'attack'):
        sheet.sprite(f'trex_{role}', rig, role, box, living(parts))
    sheet.sprite('trex_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies2_w4')
    pterosaur(sheet)
    kong(sheet)
    trex(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
