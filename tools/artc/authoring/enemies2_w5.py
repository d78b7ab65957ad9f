# World 5, the mine: two purple bats (the second darker, angrier, a size
# larger) and the stone golem with its two-fisted slam.
# Run: python3 enemies2_w5.py -> data/art/enemies2_w5/
from enemies2 import *
from enemies_w5 import gem, boulder


def bat(sheet, stem, row, tough=False):
    body_d = blob([(98, 222), (102, 190), (128, 176), (156, 184), (166, 214), (150, 244), (124, 250), (104, 240)])
    belly = ellipse(134, 224, 18, 20, row[2])
    body = shape(body_d, row, dx=-6, dy=-5, extra=belly, hl=gleam(112, 192, 7, 4, row))
    ears = (shape('M 118,182 L 110,140 L 138,172 Z', row, dx=-2, dy=-2, extra=path('M 118,176 L 114,152 L 130,170 Z', fill=P['pink'][0])) + '\n' +
            shape('M 142,176 L 160,136 L 164,180 Z', row, dx=-2, dy=-2, extra=path('M 146,174 L 158,148 L 160,176 Z', fill=P['pink'][0])))
    head = ears + '\n' + shape(circle_d(140, 196, 26), row, dx=-5, dy=-5, hl=gleam(128, 182, 6, 4, row))
    eye_row = P['red'] if tough else P['white']
    if tough:
        face = (ellipse(134, 194, 8, 9, WHITE, stroke=OL, stroke_width=4) + '\n' + ellipse(152, 193, 7, 8, WHITE, stroke=OL, stroke_width=4) + '\n' +
                circle(137, 195, 5, eye_row[0]) + '\n' + circle(154, 194, 4.5, eye_row[0]) + '\n' +
                brow(124, 181, 142, 188, w=6) + '\n' + brow(146, 187, 162, 180, w=6))
    else:
        face = eye(134, 194, 8, 9) + '\n' + eye(152, 193, 7, 8)
    face += '\n' + line('M 136,210 Q 144,214 154,209', w=4) + '\n' + fangs(138, 211, 152, n=2, h=7)
    dead = x_eye(134, 194, 6, w=4) + '\n' + x_eye(152, 193, 5.5, w=4) + '\n' + dizzy_mouth(145, 212, 5, 4)

    def wing(px, py, flip, r):
        # a membrane with three scallops, stretched from the shoulder outward
        s = -1 if flip else 1
        pts = [(px, py), (px + s * 30, py - 46), (px + s * 86, py - 40), (px + s * 96, py + 4),
               (px + s * 74, py - 2), (px + s * 62, py + 20), (px + s * 40, py + 8), (px + s * 24, py + 28)]
        d = f'M {pts[0][0]},{pts[0][1]} L {pts[1][0]},{pts[1][1]} L {pts[2][0]},{pts[2][1]} L {pts[3][0]},{pts[3][1]} '
        d += f'Q {pts[4][0]},{pts[4][1] - 6} {pts[5][0]},{pts[5][1]} Q {pts[6][0]},{pts[6][1] - 6} {pts[7][0]},{pts[7][1]} Z'
        bones = line(f'M {px},{py} L {pts[1][0]},{pts[1][1]} L {pts[2][0]},{pts[2][1]} M {pts[1][0]},{pts[1][1]} L {pts[5][0]},{pts[5][1]}',
                     color=r[1], w=4)
        return shape(d, r, dx=-3, dy=-3, extra=bones)
    bodies = {'wing_back': wing(142, 200, False, back(row)), 'body': body, 'head': head, 'face': face,
              'dead_face': dead, 'wing_front': wing(112, 206, True, row)}
    pivots = {'wing_back': (142, 200), 'wing_front': (112, 206), 'head': (140, 210), 'face': (140, 210),
              'dead_face': (140, 210)}
    parts = flyer_parts(214, bodies, pivots=pivots, parents={'face': 'head', 'dead_face': 'head'})
    # the far wing points the other way: it flaps with the opposite angle
    fly = wing_flap(6, up=-34, down=30, bob=8)
    for k in fly['keys']:
        if 'wing_back' in k['parts'] and 'rotate' in k['parts']['wing_back']:
            k['parts']['wing_back']['rotate'] = -k['parts']['wing_back']['rotate']
    an = {'fly': fly, 'dead': flyer_dead()}
    box = (-48, -84, 48, 0)
    if tough:
        grown(an, 1.12)
        box = (-54, -94, 54, 0)
    rig = sheet.rig(stem, parts, an)
    sheet.sprite(f'{stem}_fly', rig, 'fly', box, living(parts))
    sheet.sprite(f'{stem}_dead', rig, 'dead', box, dying(parts))


def golem(sheet):
    rock, gems = P['grey'], P['gold']
    geo = {'hip_y': 212, 'neck_y': 136, 'shoulder_y': 152, 'centre_y': 170,
           'leg_front_x': 110, 'leg_back_x': 148, 'arm_front_x': 102, 'arm_back_x': 158}
    torso = boulder([(78, 184), (86, 144), (128, 132), (174, 142), (184, 184), (170, 210), (128, 216), (88, 210)], rock,
                    'M 96,196 L 110,186 L 104,172')
    torso += '\n' + gem(132, 178, 13, gems)
    head = boulder([(106, 112), (110, 84), (136, 76), (164, 84), (170, 112), (158, 132), (134, 136), (112, 130)], rock)
    head += '\n' + shape('M 118,82 Q 136,60 160,80 Z', P['leaf'], dx=-2, dy=-2)  # a tuft of moss
    face = eye(142, 106, 8, 9) + '\n' + eye(162, 105, 6.5, 8.5)
    face += '\n' + brow(130, 92, 152, 98, w=8) + '\n' + brow(155, 98, 170, 93, w=8) + '\n' + frown(146, 124, 164, 122, 4)
    dead = x_eye(142, 106, 7) + '\n' + x_eye(162, 105, 6) + '\n' + dizzy_mouth(156, 124, 6, 5)

    def arm(x, row):
        return (boulder([(x - 13, 156), (x, 144), (x + 13, 156), (x + 13, 186), (x - 13, 186)], row) + '\n' +
                boulder([(x - 20, 204), (x - 16, 182), (x + 4, 176), (x + 22, 188), (x + 20, 212), (x, 220)], row))

    def leg(x, row):
        return boulder([(x - 18, 253), (x - 17, 206), (x, 198), (x + 17, 206), (x + 21, 253)], row)
    bodies = {'arm_back': arm(156, back(rock)), 'leg_back': leg(144, back(rock)), 'leg_front': leg(112, rock),
              'torso': torso, 'head': head, 'face': face, 'dead_face': dead, 'arm_front': arm(104, rock)}
    parts = biped(geo, bodies)
    style = {'af': 8, 'ab': -4, 'stride': 22, 'bob': 6, 'lean': 4, 'swing': 30, 'lift': 0.82, 'idle_arm': 6}
    an = biped_anims(style)
    rig = sheet.rig('golem', parts, {'idle': an['idle'], 'move': an['run'], 'dead': an['dead'],
                                     'attack': biped_attack({'af': 8, 'ab': -4, 'lean': 8})})
    box = (-54, -168, 54, 0)
    for name, a in (('golem_idle', 'idle'), ('golem_move', 'move'), ('golem_attack', 'attack')):
        sheet.sprite(name, rig, a, box, living(parts))
    sheet.sprite('golem_dead', rig, 'dead', box, dying(parts))


def main():
    sheet = Sheet('enemies2_w5')
    bat(sheet, 'bat', P['purple'])
    bat(sheet, 'bat2', P['dusk'], tough=True)
    golem(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
