# World 3, the snow: two penguins (blue-black, and pink with a red scarf)
# and the shaggy winter boar. Run: python3 enemies_w3.py -> data/art/enemies_w3/
from enemies import *
from enemies_rigs import quad, quad_anims


def penguin(sheet, stem, row, scarf=None, tough=False):
    body_d = blob([(88, 232), (86, 186), (100, 152), (128, 140), (156, 148), (172, 180), (174, 226), (160, 248), (128, 252), (100, 248)])
    belly_d = blob([(114, 236), (112, 196), (124, 164), (150, 158), (166, 178), (168, 222), (156, 244), (132, 248)])
    belly = path(belly_d, fill=P['white'][1]) + '\n' + path(belly_d, fill=WHITE, transform='translate(-4 -3)')
    body = shape(body_d, row, dx=-6, dy=-5, extra=belly, hl=gleam(104, 164, 8, 5, row))
    body += '\n' + path(belly_d, stroke=OL, stroke_width=3)
    beak = shape('M 160,180 Q 176,174 192,184 Q 176,192 160,190 Z', P['orange'], dx=-2, dy=-2)
    body += '\n' + beak
    if tough:
        face = angry_eyes((140, 174), (162, 172), (9, 11), (7, 10), tilt=7)
    else:
        face = eye(140, 174, 9, 11) + '\n' + eye(162, 172, 7, 10)
    face += '\n' + ellipse(146, 194, 7, 4, P['pink'][0])
    dead = x_eye(140, 174, 7) + '\n' + x_eye(162, 172, 6)

    def flipper(x, y, r):
        return shape(blob([(x - 8, y), (x + 8, y - 2), (x + 10, y + 30), (x + 2, y + 48), (x - 8, y + 30)]), r, dx=-3, dy=-2)

    def foot(x, r):
        return shape(blob([(x - 12, 253), (x - 10, 242), (x + 6, 240), (x + 22, 248), (x + 22, 253)]), r, dx=-2, dy=-2)
    parts = base_bones(200) + [
        {'name': 'flipper_back', 'parent': 'body', 'pivot': (100, 184), 'body': flipper(98, 180, back(row))},
        {'name': 'foot_back', 'parent': 'spin', 'pivot': (144, 246), 'body': foot(140, back(P['orange']))},
        {'name': 'foot_front', 'parent': 'spin', 'pivot': (114, 246), 'body': foot(110, P['orange'])},
        {'name': 'body', 'parent': 'spin', 'pivot': (128, 248), 'body': body},
        {'name': 'face', 'parent': 'body', 'pivot': (150, 176), 'body': face},
        {'name': 'dead_face', 'parent': 'body', 'pivot': (150, 176), 'body': dead}]
    parts.append({'name': 'flipper_front', 'parent': 'body', 'pivot': (112, 200), 'body': flipper(110, 196, row)})
    if scarf:
        sd = blob([(96, 190), (128, 198), (170, 188), (172, 202), (128, 212), (94, 204)])
        tail = shape(blob([(100, 198), (86, 200), (70, 222), (84, 228), (102, 208)]), scarf, dx=-2, dy=-2)
        stripes = line('M 112,190 L 112,214 M 142,192 L 142,216', color=WHITE, w=5)
        parts.append({'name': 'scarf', 'parent': 'body', 'pivot': (100, 198),
                      'body': tail + '\n' + shape(sd, scarf, dx=-3, dy=-3, extra=stripes)})
    # idle: flippers flap up and down (0 rising, 1 top, 2 falling with flippers raised)
    idle = anim(6, [key(0, root=(0, 0, 0, 0.96, 1.05), flipper_front=(0, 0, -24), flipper_back=(0, 0, -34), scarf=(0, 0, 6)),
                    key(2, root=(0, 0, 0, 1.03, 0.97), flipper_front=(0, 0, -62), flipper_back=(0, 0, -72), scarf=(0, 0, -8)),
                    key(4, root=(0, 0, 0, 1, 1), flipper_front=(0, 0, -6), flipper_back=(0, 0, -10), scarf=(0, 0, 0))])
    # run: a fast waddle, rocking from foot to foot with flippers out
    run = anim(8, [key(0, body=(0, 0, 9), foot_front=(4, -8, 12), foot_back=(0, 0), flipper_front=(0, 0, -40), flipper_back=(0, 0, -60), scarf=(0, 0, -16), root=(0, 0)),
                   key(2, body=(0, 0, 0), foot_front=(0, 0), foot_back=(0, 0), flipper_front=(0, 0, -58), flipper_back=(0, 0, -38), root=(0, -6)),
                   key(4, body=(0, 0, -9), foot_front=(0, 0), foot_back=(4, -8, 12), flipper_front=(0, 0, -40), flipper_back=(0, 0, -60), scarf=(0, 0, -4), root=(0, 0)),
                   key(6, body=(0, 0, 0), foot_front=(0, 0), foot_back=(0, 0), flipper_front=(0, 0, -58), flipper_back=(0, 0, -38), root=(0, -6))])
    dead = dead_anim(limbs={'flipper_front': (-90, -60, -110), 'flipper_back': (-100, -70, -120)})
    if not scarf:
        for a in (idle, run):
            for k in a['keys']:
                k['parts'].pop('scarf', None)
    rig = sheet.rig(stem, parts, {'idle': idle, 'run': run, 'dead': dead})
    box = (-42, -108, 42, 0)
    sheet.sprite(f'{stem}_idle', rig, 'idle', box, living(parts))
    sheet.sprite(f'{stem}_run', rig, 'run', box, living(parts))
    sheet.sprite(f'{stem}_dead', rig, 'dead', box, dying(parts))


def boar(sheet):
    fur, mane = P['brown'], P['dbrown']
    body_d = blob([(50, 200), (58, 164), (92, 142), (146, 140), (186, 152), (204, 186), (196, 222),
                   (160, 232), (100, 232), (64, 226)])
    shag = shape(poly([(62, 218), (72, 242), (86, 226), (98, 244), (112, 228), (126, 244), (140, 228), (154, 244),
                       (168, 228), (180, 240), (192, 216)]), fur, dx=-3, dy=-3)
    tufts = line('M 74,200 l 8,-10 l 6,10 M 120,210 l 8,-10 l 6,10 M 160,204 l 8,-10 l 6,10', color=fur[1], w=4)
    body = shag + '\n' + shape(body_d, fur, dx=-7, dy=-6, extra=tufts, hl=gleam(84, 164, 12, 6, fur))
    # a spiky dark mane along the back, its tips frosted with snow
    tips = [(70, 140), (94, 124), (122, 116), (150, 120), (176, 132)]
    mane_d = poly([(62, 170), tips[0], (84, 156), tips[1], (108, 148), tips[2], (134, 144), tips[3],
                   (160, 146), tips[4], (184, 160), (150, 160), (100, 162)])
    body += '\n' + shape(mane_d, mane, dx=-3, dy=-3)
    for (x, y), (lx, rx) in zip(tips, ((66, 78), (88, 101), (116, 129), (144, 157), (170, 181))):
        t = y + 13
        body += '\n' + path(f'M {lx},{t} L {x},{y} L {rx},{t} Q {x},{t - 4} {lx},{t} Z', fill=WHITE, stroke=OL,
                             stroke_width=3, stroke_linejoin='round')
    head_d = blob([(164, 198), (168, 160), (196, 142), (228, 154), (242, 188), (228, 218), (192, 224)])
    ear = shape('M 180,160 L 178,126 L 204,150 Z', mane, dx=-2, dy=-2)
    snout = shape(blob([(230, 180), (250, 176), (258, 194), (250, 210), (230, 208)]), P['pink'], dx=-2, dy=-2)
    snout += '\n' + ellipse(248, 188, 3, 5, OL) + '\n' + ellipse(254, 200, 2.5, 4.5, OL)
    tusk = shape('M 220,214 Q 240,214 240,190 Q 250,210 236,224 Q 224,226 218,220 Z', P['cream'], dx=-2, dy=-2)
    head = ear + '\n' + shape(head_d, fur, dx=-5, dy=-5, hl=gleam(186, 164, 9, 5, fur)) + '\n' + snout + '\n' + tusk
    face = angry_eyes((202, 176), (222, 174), (10, 11), (7.5, 10), tilt=10)
    dead = x_eye(202, 176, 7) + '\n' + x_eye(222, 174, 6)
    tail = line('M 58,180 q -14,-6 -10,-18 q 4,-8 10,-2', w=10) + '\n' + line('M 58,180 q -14,-6 -10,-18 q 4,-8 10,-2', color=fur[0], w=4)

    def leg(x, row):
        return (shape(blob([(x - 12, 212), (x + 12, 212), (x + 12, 244), (x - 12, 244)]), row, dx=-3, dy=0) + '\n' +
                shape(blob([(x - 13, 253), (x - 12, 240), (x + 12, 240), (x + 14, 253)]), P['dusk'], dx=-2, dy=-2))
    geo = {'centre_y': 196, 'neck': (176, 196), 'tail': (58, 180),
           'ff': (170, 214), 'fb': (182, 214), 'hf': (80, 214), 'hb': (92, 214)}
    bodies = {'tail': tail, 'leg_fb': leg(182, back(mane)), 'leg_hb': leg(92, back(mane)), 'body': body,
              'leg_ff': leg(168, mane), 'leg_hf': leg(78, mane), 'head': head, 'face': face, 'dead_face': dead}
    geo['legs_behind'] = True
    parts = quad(geo, bodies)
    an = quad_anims({'stride': 30, 'bob': 8, 'pitch': 4, 'nod': 5, 'wag': 16})
    rig = sheet.rig('boar', parts, an)
    box = (-78, -110, 78, 0)
    sheet.sprite('boar_idle', rig, 'idle', box, living(parts))
    sheet.sprite('boar_run', rig, 'run', box, living(parts))
    sheet.sprite('boar_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies_w3')
    penguin(sheet, 'penguin', P['navy'], tough=True)
    penguin(sheet, 'pink_penguin', P['pink'], scarf=P['red'])
    boar(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
