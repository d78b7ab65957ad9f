# World 2, the desert: the bald vulture, the red-brown scorpion with its
# tail sting, and the teal scarab beetle that tosses with its horn.
# Run: python3 enemies2_w2.py -> data/art/enemies2_w2/
from enemies2 import *


def vulture(sheet):
    plume, skin = P['dbrown'], P['pink']
    body_d = blob([(70, 214), (88, 182), (132, 172), (168, 186), (176, 218), (150, 244), (104, 248), (78, 236)])
    body = shape(body_d, plume, dx=-6, dy=-5, extra=line('M 96,226 Q 120,236 150,226', color=plume[2], w=4),
                 hl=gleam(100, 188, 9, 5, plume))
    tail = shape(poly([(78, 222), (34, 214), (40, 230), (30, 244), (80, 240)]), plume, dx=-2, dy=-2)
    ruff = shape(blob([(146, 186), (160, 168), (184, 170), (192, 190), (176, 204), (152, 204)]), P['cream'], dx=-3, dy=-3)
    head = ruff + '\n' + shape(capsule(170, 180, 182, 150, 18), skin, dx=-2, dy=-2)
    head += '\n' + shape(circle_d(186, 140, 20), skin, dx=-4, dy=-4, hl=gleam(178, 130, 5, 3, skin))
    head += '\n' + shape('M 198,132 Q 224,130 226,150 Q 222,160 214,152 Q 208,146 200,150 Z', P['sand'], dx=-2, dy=-2)
    face = angry_eyes((184, 136), (198, 135), (6.5, 7.5), (5, 7), tilt=6)
    dead = x_eye(184, 136, 5, w=4) + '\n' + x_eye(198, 135, 4.5, w=4)

    def wing(px, py, r):
        d = blob([(px - 6, py + 14), (px - 30, py - 30), (px - 60, py - 70), (px - 20, py - 70), (px + 18, py - 40), (px + 20, py + 6)])
        feathers = line(f'M {px - 44},{py - 60} L {px - 56},{py - 86} M {px - 28},{py - 66} L {px - 34},{py - 94} '
                        f'M {px - 12},{py - 62} L {px - 10},{py - 90}', color=OL, w=9)
        feathers += '\n' + line(f'M {px - 44},{py - 60} L {px - 56},{py - 86} M {px - 28},{py - 66} L {px - 34},{py - 94} '
                                f'M {px - 12},{py - 62} L {px - 10},{py - 90}', color=r[0], w=4)
        return feathers + '\n' + shape(d, r, dx=-4, dy=-4, extra=line(f'M {px - 40},{py - 50} Q {px - 10},{py - 40} {px + 6},{py - 10}', color=r[2], w=3))
    bodies = {'wing_back': wing(136, 192, back(plume)), 'tail': tail, 'body': body, 'head': head,
              'face': face, 'dead_face': dead, 'wing_front': wing(118, 198, plume)}
    pivots = {'wing_back': (136, 196), 'wing_front': (118, 200), 'tail': (78, 228), 'head': (164, 196),
              'face': (164, 196), 'dead_face': (164, 196)}
    parts = flyer_parts(212, bodies, pivots=pivots, parents={'face': 'head', 'dead_face': 'head'})
    fly = wing_flap(6, up=-12, down=44, bob=8, extra={'head': lambda i, t: (0, 2 * t, 0)})
    rig = sheet.rig('vulture', parts, {'fly': fly, 'dead': flyer_dead()})
    box = (-60, -80, 60, 0)
    sheet.sprite('vulture_fly', rig, 'fly', box, living(parts))
    sheet.sprite('vulture_dead', rig, 'dead', box, dying(parts))


def scorpion(sheet):
    shell = P['rust']
    body_d = blob([(60, 232), (70, 212), (110, 202), (160, 204), (186, 220), (180, 240), (120, 246), (72, 244)])
    plates = line('M 96,206 Q 90,226 96,244 M 124,202 Q 118,224 124,246 M 152,204 Q 146,224 152,244', color=shell[1], w=4)
    body = shape(body_d, shell, dx=-6, dy=-5, extra=plates, hl=gleam(88, 212, 9, 4, shell))
    # the tail curls up over the back, the sting pointing forward
    segs = [(70, 222, 15), (52, 196, 14), (50, 166, 13), (64, 140, 12), (88, 126, 11)]
    tail = ''
    for x, y, r in segs:
        tail += shape(circle_d(x, y, r), shell, dx=-2, dy=-2) + '\n'
    tail += shape('M 96,116 Q 124,112 130,134 Q 112,128 98,136 Z', P['gold'], dx=-2, dy=-2)
    head = shape(blob([(172, 226), (180, 208), (200, 204), (214, 218), (204, 236), (182, 238)]), shell, dx=-3, dy=-3)

    def claw(x, y, r):
        arm = shape(capsule(176, 226, x, y, 12), r, dx=-2, dy=-2)
        pincer = shape(blob([(x - 6, y + 8), (x - 4, y - 12), (x + 18, y - 20), (x + 30, y - 10), (x + 14, y - 6), (x + 28, y + 4), (x + 12, y + 12)]),
                       r, dx=-2, dy=-2)
        return arm + '\n' + pincer
    head = claw(204, 196, back(shell)) + '\n' + head + '\n' + claw(214, 214, shell)
    face = angry_eyes((190, 214), (202, 213), (5.5, 6.5), (4.5, 6), tilt=5)

    def leg(x, r):
        return line(f'M {x},232 L {x + 10},244 L {x + 6},254', color=OL, w=11) + '\n' + line(f'M {x},232 L {x + 10},244 L {x + 6},254', color=r[0], w=5)
    geo = {'centre_y': 226, 'neck': (176, 226), 'tail': (72, 228),
           'ff': (150, 236), 'fb': (166, 236), 'hf': (90, 236), 'hb': (108, 236), 'legs_behind': True}
    bodies = {'tail': tail, 'leg_fb': leg(160, back(shell)), 'leg_hb': leg(102, back(shell)), 'body': body,
              'leg_ff': leg(144, shell), 'leg_hf': leg(84, shell), 'head': head, 'face': face}
    parts = quad(geo, bodies)
    an = quad_anims({'stride': 22, 'bob': 3, 'pitch': 2, 'nod': 3, 'wag': 6})
    # the tail strikes over the head and pulls back, the claws snap
    strike = strike_anim({'tail': [(0, 0, 0), (-4, 6, 14), (10, 0, -34), (14, 2, -46), (6, 0, -20), (0, 0, 0)],
                          'head': [(0, 0, 0), (0, 0, 4), (4, 0, -6), (4, 0, -8), (2, 0, 0), (0, 0, 0)],
                          'root': [(0, 0, 0, 1, 1), (0, 0, 0, 0.98, 1.04), (0, 0, 0, 1.06, 0.95), (0, 0, 0, 1.05, 0.96), (0, 0, 0, 1, 1), (0, 0, 0, 1, 1)]})
    rig = sheet.rig('scorpion', parts, {'idle': an['idle'], 'run': an['run'], 'attack': strike})
    box = (-70, -84, 70, 0)
    for role in ('idle', 'run', 'attack'):
        sheet.sprite(f'scorpion_{role}', rig, role, box, living(parts))


def beetle(sheet):
    shell, under = P['teal'], P['navy']
    body_d = blob([(58, 230), (70, 190), (110, 168), (156, 172), (186, 198), (186, 232), (120, 240)])
    seam = line('M 122,170 Q 128,204 120,238', color=shell[1], w=4)
    spots = circle(100, 200, 7, shell[2]) + '\n' + circle(150, 196, 6, shell[2])
    body = shape(body_d, shell, dx=-7, dy=-6, extra=seam + '\n' + spots, hl=gleam(92, 186, 11, 5, shell))
    body += '\n' + shape('M 60,228 Q 120,246 188,228 L 188,236 Q 120,252 60,236 Z', P['gold'], dx=-2, dy=-2)
    head = shape(blob([(176, 222), (182, 198), (204, 192), (222, 206), (220, 230), (196, 236)]), under, dx=-4, dy=-4)
    head += '\n' + shape('M 204,200 Q 214,166 244,150 Q 234,176 238,190 Q 226,188 218,206 Z', P['gold'], dx=-2, dy=-2)
    face = angry_eyes((198, 214), (212, 213), (6, 7), (5, 6.5), tilt=6)
    dead = x_eye(198, 214, 5, w=4) + '\n' + x_eye(212, 213, 4.5, w=4)

    def leg(x, r):
        return line(f'M {x},232 L {x + 8},244 L {x + 4},254', color=OL, w=12) + '\n' + line(f'M {x},232 L {x + 8},244 L {x + 4},254', color=r[0], w=6)
    geo = {'centre_y': 214, 'neck': (182, 222), 'tail': (60, 220),
           'ff': (158, 234), 'fb': (172, 234), 'hf': (84, 234), 'hb': (100, 234), 'legs_behind': True}
    bodies = {'leg_fb': leg(168, back(under)), 'leg_hb': leg(96, back(under)), 'body': body,
              'leg_ff': leg(152, under), 'leg_hf': leg(80, under), 'head': head, 'face': face, 'dead_face': dead}
    parts = quad(geo, bodies)
    an = prune(quad_anims({'stride': 24, 'bob': 4, 'pitch': 2, 'nod': 4, 'wag': 0}), parts)
    # dips the horn under, then tosses it up high
    toss = strike_anim({'head': [(0, 0, 0), (2, 4, -18), (4, 2, 30), (2, -2, 38), (0, 0, 14), (0, 0, 0)],
                        'trunk': [(0, 0, 0), (0, 2, -6), (0, -4, 8), (0, -6, 10), (0, -2, 4), (0, 0, 0)]})
    rig = sheet.rig('beetle', parts, {'idle': an['idle'], 'move': an['run'], 'dead': an['dead'], 'attack': toss})
    box = (-64, -76, 64, 0)
    for name, a in (('beetle_idle', 'idle'), ('beetle_move', 'move'), ('beetle_attack', 'attack')):
        sheet.sprite(name, rig, a, box, living(parts))
    sheet.sprite('beetle_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies2_w2')
    vulture(sheet)
    scorpion(sheet)
    beetle(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
