# World 1, the grassland: the bee, round and striped, with its sting.
# Run: python3 enemies2_w1.py -> data/art/enemies2_w1/
from enemies2 import *


def bee(sheet):
    gold, stripe = P['gold'], P['dbrown']
    body_d = blob([(64, 212), (78, 182), (118, 168), (160, 174), (182, 204), (172, 236), (132, 250), (84, 244)])
    stripes = ''.join(path(f'M {x},160 Q {x + 12},210 {x},260 L {x + 16},260 Q {x + 28},210 {x + 16},160 Z', fill=stripe[0]) + '\n'
                      for x in (90, 124))
    body = shape(body_d, gold, dx=-7, dy=-6, extra=stripes, hl=gleam(96, 184, 10, 5, gold))
    stinger = shape('M 70,206 L 34,222 L 72,230 Z', P['dusk'], dx=-2, dy=-2)
    head_d = circle_d(178, 196, 30)
    antennae = (line('M 176,168 Q 172,140 158,132', w=5) + '\n' + line('M 190,170 Q 196,142 212,138', w=5) + '\n' +
                outlined(circle(158, 132, 6, stripe[0]), 3) + '\n' + outlined(circle(212, 138, 6, stripe[0]), 3))
    head = antennae + '\n' + shape(head_d, gold, dx=-5, dy=-5, hl=gleam(166, 180, 7, 4, gold))
    face = eye(178, 192, 10, 12) + '\n' + eye(198, 190, 8, 11) + '\n' + smile(180, 212, 198, 211, 6, w=4)
    face += '\n' + ellipse(168, 210, 6, 4, P['pink'][0])
    dead = x_eye(178, 192, 7) + '\n' + x_eye(198, 190, 6) + '\n' + dizzy_mouth(190, 214, 5, 5)

    def wing(cx, cy, row):
        d = blob([(cx - 6, cy + 22), (cx - 30, cy - 10), (cx - 16, cy - 44), (cx + 14, cy - 40), (cx + 16, cy + 4)])
        vein = line(f'M {cx},{cy + 14} Q {cx - 8},{cy - 14} {cx - 4},{cy - 36}', color=row[1], w=3)
        return shape(d, row, dx=-3, dy=-3, extra=vein)
    bodies = {'wing_back': wing(128, 170, P['sky']), 'tail': stinger, 'body': body, 'head': head,
              'face': face, 'dead_face': dead, 'wing_front': wing(116, 176, P['ice'])}
    pivots = {'wing_back': (128, 184), 'wing_front': (116, 190), 'tail': (70, 216), 'head': (164, 206),
              'face': (164, 206), 'dead_face': (164, 206)}
    parents = {'face': 'head', 'dead_face': 'head'}
    parts = flyer_parts(208, bodies, pivots=pivots, parents=parents)
    fly = wing_flap(6, up=30, down=-34, bob=6, extra={'tail': lambda i, t: (0, 0, 6 * t)})
    # the sting: tips nose up and jabs the stinger down and back, twice
    jab = [(0, 0, 0), (0, 0, -20), (-6, 10, 30), (0, 0, -10), (-6, 12, 34), (0, 0, 0)]
    tip = [(0, 0, 0), (0, -4, 10), (0, 2, -14), (0, -2, 6), (0, 3, -16), (0, 0, 0)]
    flapf = [(0, 0, a) for a in (30, -34, 30, -34, 30, -34)]
    flapb = [(0, 0, a) for a in (30, -28, 30, -28, 30, -28)]
    sting = strike_anim({'tail': jab, 'spin': tip, 'wing_front': flapf, 'wing_back': flapb})
    rig = sheet.rig('bee', parts, {'fly': fly, 'sting': sting, 'dead': flyer_dead()})
    box = (-54, -80, 54, 0)
    sheet.sprite('bee_fly', rig, 'fly', box, living(parts))
    sheet.sprite('bee_attack', rig, 'sting', box, living(parts))
    sheet.sprite('bee_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies2_w1')
    bee(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
