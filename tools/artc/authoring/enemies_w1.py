# World 1, the grassland: snails, slimes, walking mushrooms, the spiked
# turtle and the leaping piranha - the friendliest faces of the game.
# Run: python3 enemies_w1.py  ->  data/art/enemies_w1/
from enemies import *
from enemies_rigs import quad, quad_anims, grown


def std_sprites(sheet, rig, parts, box, roles):
    """roles: sprite name -> animation; a name ending in _dead gets the dead face."""
    for name, a in roles.items():
        sheet.sprite(name, rig, a, box, dying(parts) if name.endswith('_dead') else living(parts))

# ------------------------------------------------------------------ snails


def snail(sheet, stem, shell_row, tough=False):
    body_row = P['pink']
    body_d = blob([(68, 253), (74, 240), (104, 234), (148, 230), (162, 206), (170, 184), (188, 180),
                   (202, 194), (204, 222), (198, 253)])
    belly = line('M 80,246 L 190,246', color=body_row[2], w=5)
    body = shape(body_d, body_row, dx=-5, dy=-5, extra=belly, hl=gleam(180, 192, 7, 4, body_row))
    body += '\n' + smile(186, 212, 200, 210, depth=6, w=4)
    sd = circle_d(114, 202, 44)
    spiral = line('M 114,202 m -4,-2 a 8,8 0 1 1 10,10 a 16,16 0 1 1 -20,-22 a 26,26 0 1 1 34,30',
                  color=shell_row[1], w=6)
    spiral += '\n' + line('M 110,200 a 8,8 0 1 1 10,10 a 16,16 0 1 1 -20,-22 a 26,26 0 1 1 34,30', w=3)
    studs = ''
    if tough:
        for x, y in ((84, 184), (100, 164), (128, 160), (150, 176)):
            studs += outlined(circle(x, y, 6, P['gold'][0]), 3) + '\n'
    shell = shape(sd, shell_row, extra=spiral, hl=gleam(94, 176, 10, 6, shell_row)) + '\n' + studs

    def stalks(dead):
        out = ''
        for (bx, by), (tx, ty), r in (((182, 184), (178, 146), 11), ((192, 186), (202, 150), 12)):
            out += line(f'M {bx},{by} Q {bx - 2},{(by + ty) / 2} {tx},{ty}', w=14)
            out += '\n' + line(f'M {bx},{by} Q {bx - 2},{(by + ty) / 2} {tx},{ty}', color=body_row[0], w=7) + '\n'
            if dead:
                out += shape(circle_d(tx, ty, r), P['white'], dx=-2, dy=-2) + '\n' + x_eye(tx, ty, r * 0.5, w=4) + '\n'
            else:
                out += eye(tx, ty, r, r, look=(2.5, 1)) + '\n'
        if tough and not dead:
            out += brow(166, 128, 186, 138) + '\n' + brow(194, 140, 214, 134) + '\n'
        return out
    parts = base_bones(210) + [
             {'name': 'face', 'parent': 'spin', 'pivot': (186, 186), 'body': stalks(False)},
             {'name': 'dead_face', 'parent': 'spin', 'pivot': (186, 186), 'body': stalks(True)},
             {'name': 'body', 'parent': 'spin', 'pivot': (70, 253), 'body': body},
             {'name': 'shell', 'parent': 'body', 'pivot': (114, 240), 'body': shell}]
    idle = anim(6, [key(0, face=(0, 0, -5), shell=(0, 0, 0), body=(0, 0, 0, 1, 1)),
                    key(3, face=(0, 0, 5), shell=(0, -3, 0), body=(0, 0, 0, 1.01, 1.03))])
    move = anim(8, [key(0, face=(0, -2, -8), shell=(0, -6, 2), body=(0, 0, 0, 0.98, 1.06)),
                    key(2, face=(0, 0, 6), shell=(3, -2, 0), body=(0, 0, 0, 1.08, 0.96)),
                    key(4, face=(0, 0, -3), shell=(-2, 0, -2), body=(0, 0, 0, 0.95, 1.0)),
                    key(6, face=(0, 0, 6), shell=(2, -3, 0), body=(0, 0, 0, 1.04, 0.98))])
    dead = dead_anim(limbs={'dead_face': (-20, 10, 30)})
    rig = sheet.rig(stem, parts, {'idle': idle, 'move': move, 'dead': dead})
    std_sprites(sheet, rig, parts, (-48, -88, 48, 0),
                {f'{stem}_idle': 'idle', f'{stem}_move': 'move', f'{stem}_dead': 'dead'})

# ------------------------------------------------------------------ slimes


def hop_anim(extra=None):
    """A hop in place, 8 frames: 0 rising, 1 top, 2 falling, 3 landing squash,
    then crouch and launch."""
    hop = [(0, -10, 0.9, 1.12), (0, -16, 1, 1), (0, -8, 0.95, 1.07), (0, 0, 1.16, 0.84),
           (0, 0, 1.04, 0.97), (0, 0, 0.98, 1.02), (0, 0, 1.1, 0.9), (0, -3, 0.93, 1.09)]
    keys = []
    for i, (x, y, sx, sy) in enumerate(hop):
        k = key(i, root=(x, y, 0, sx, sy))
        for part, vals in (extra or {}).items():
            k['parts'][part] = key(0, p=vals[i])['parts']['p']
        keys.append(k)
    return anim(8, keys, smooth=False)


def slime(sheet, stem, row, tough=False):
    d = blob([(80, 253), (78, 230), (92, 202), (128, 186), (164, 200), (180, 228), (178, 253)])
    bubbles = circle(104, 232, 6, row[2]) + '\n' + circle(118, 244, 4, row[2]) + '\n' + circle(162, 240, 5, row[1])
    drip = line('M 96,210 Q 104,198 118,194', color=WHITE, w=6)
    bodysvg = shape(d, row, dx=-6, dy=-5, extra=bubbles, hl=drip)
    horns = ''
    if tough:
        for hx in (102, 128, 154):
            hd = f'M {hx - 9},{196 if hx == 128 else 202} L {hx},{174 if hx == 128 else 182} L {hx + 9},{196 if hx == 128 else 202} Z'
            horns += shape(hd, row, dx=-2, dy=-2) + '\n'
    bodysvg = horns + bodysvg
    if tough:
        face = angry_eyes((132, 220), (160, 218), (11, 13), (9, 12)) + '\n' + frown(136, 240, 154, 239, 5)
    else:
        face = eye(132, 220, 11, 13) + '\n' + eye(158, 218, 9, 12) + '\n' + smile(138, 236, 154, 235, 7)
    dead = x_eye(132, 220, 8) + '\n' + x_eye(158, 218, 7) + '\n' + dizzy_mouth(146, 240, 6, 5)
    parts = base_bones(222) + [
             {'name': 'body', 'parent': 'spin', 'pivot': (128, 256), 'body': bodysvg},
             {'name': 'face', 'parent': 'body', 'pivot': (146, 226), 'body': face},
             {'name': 'dead_face', 'parent': 'body', 'pivot': (146, 226), 'body': dead}]
    an = {'move': hop_anim({'face': [(1, -2), (0, -1), (0, 1), (0, 3), (0, 1), (0, 0), (0, 2), (1, -1)]}),
          'dead': dead_anim(squash=(1.2, 0.8))}
    box = (-44, -64, 44, 0)
    if tough:
        grown(an, 1.15)
        box = (-50, -76, 50, 0)
    rig = sheet.rig(stem, parts, an)
    std_sprites(sheet, rig, parts, box, {f'{stem}_move': 'move', f'{stem}_dead': 'dead'})

# ------------------------------------------------------------------ mushrooms


def shroom(sheet, stem, cap_row, tough=False):
    stem_row = P['cream']
    stem_d = blob([(100, 244), (98, 214), (110, 196), (146, 196), (158, 214), (156, 244), (128, 250)])
    body = shape(stem_d, stem_row, dx=-5, dy=-4, hl=gleam(108, 214, 5, 8, stem_row, rot=0))
    cap_d = blob([(72, 206), (84, 176), (128, 158), (172, 174), (186, 204), (160, 214), (128, 208), (96, 214)])
    spots = ''
    spot_row = P['gold'] if tough else P['cream']
    for x, y, r in ((100, 186, 9), (132, 172, 11), (162, 190, 8), (124, 198, 6)):
        spots += circle(x, y, r, spot_row[0]) + '\n'
    cap = shape(cap_d, cap_row, dx=-6, dy=-6, extra=spots, hl=gleam(98, 170, 10, 5, cap_row))
    if tough:
        face = angry_eyes((132, 222), (150, 221), (8, 10), (7, 9.5), tilt=8) + '\n' + frown(134, 240, 148, 239, 4, w=4)
    else:
        face = eye(132, 222, 8, 10) + '\n' + eye(150, 221, 7, 9.5) + '\n' + smile(134, 236, 148, 235, 6, w=4)
    dead = x_eye(132, 222, 6, w=4) + '\n' + x_eye(150, 221, 5.5, w=4) + '\n' + dizzy_mouth(141, 238, 5, 4)

    def foot(x, row):
        return shape(blob([(x - 12, 253), (x - 12, 242), (x + 2, 236), (x + 16, 242), (x + 16, 253)]), row, dx=-3, dy=-3)
    parts = base_bones(214) + [
             {'name': 'foot_back', 'parent': 'spin', 'pivot': (104, 244), 'body': foot(98, back(P['brown']))},
             {'name': 'foot_front', 'parent': 'spin', 'pivot': (148, 244), 'body': foot(150, P['brown'])},
             {'name': 'body', 'parent': 'spin', 'pivot': (128, 246), 'body': body},
             {'name': 'cap', 'parent': 'body', 'pivot': (128, 204), 'body': cap},
             # the face over the cap's rim, so the tough one's brows show
             {'name': 'face', 'parent': 'body', 'pivot': (140, 222), 'body': face},
             {'name': 'dead_face', 'parent': 'body', 'pivot': (140, 222), 'body': dead}]
    # a bobbing waddle: frames 0-2 are up in the step (rising, top, falling)
    keys = [key(1, body=(0, -8, 0, 0.98, 1.03), cap=(0, -2, 4), foot_front=(6, -6, 10), foot_back=(0, 0)),
            key(3, body=(0, 0, 0, 1.04, 0.96), cap=(0, 1, -2), foot_front=(2, 0), foot_back=(0, 0)),
            key(5, body=(0, -8, 0, 0.98, 1.03), cap=(0, -2, -4), foot_front=(0, 0), foot_back=(6, -6, 10)),
            key(7, body=(0, 0, 0, 1.04, 0.96), cap=(0, 1, 2), foot_front=(0, 0), foot_back=(2, 0))]
    an = {'move': anim(8, keys, smooth=False), 'dead': dead_anim()}
    box = (-40, -84, 40, 0)
    if tough:
        grown(an, 1.1)
        box = (-44, -92, 44, 0)
    rig = sheet.rig(stem, parts, an)
    std_sprites(sheet, rig, parts, box, {f'{stem}_move': 'move', f'{stem}_dead': 'dead'})

# ------------------------------------------------------------------ turtle


def turtle(sheet):
    skin = P['leaf']
    shell_row = P['dgreen']
    shell_d = blob([(72, 226), (80, 190), (110, 170), (150, 172), (178, 194), (184, 226), (128, 234)])
    plates = (line('M 96,222 L 104,190 L 128,180 L 152,192 L 160,222', color=shell_row[2], w=5) + '\n' +
              line('M 104,190 L 80,202 M 152,192 L 180,204 M 128,180 L 128,172', color=shell_row[2], w=5))
    spikes = ''
    # bone-white spikes along the ridge: the reason it cannot be stomped
    for x, y, a in ((84, 196, 52), (102, 178, 26), (128, 170, 0), (154, 178, -26), (172, 196, -52)):
        spikes += (f'<g transform="rotate({-a} {x} {y})">' +
                   shape(f'M {x - 11},{y + 8} L {x},{y - 22} L {x + 11},{y + 8} Z', P['cream'], dx=-3, dy=-2) + '</g>\n')
    rim = shape('M 68,228 Q 128,240 190,228 L 190,220 Q 128,232 68,220 Z', P['sand'], dx=-2, dy=-2)
    body = shape(shell_d, shell_row, dx=-7, dy=-6, extra=plates, hl=gleam(100, 190, 10, 5, shell_row)) + '\n' + rim + '\n' + spikes
    head_d = blob([(170, 222), (176, 196), (198, 186), (218, 196), (220, 218), (200, 232)])
    head = shape(head_d, skin, dx=-4, dy=-4)
    face = angry_eyes((196, 204), (212, 203), (7, 9), (5.5, 8), tilt=7) + '\n' + line('M 204,222 L 216,220', w=3.5)
    dead = x_eye(196, 204, 6, w=4) + '\n' + x_eye(212, 203, 5, w=4)
    tail = shape('M 72,226 L 50,236 L 74,240 Z', skin, dx=-2, dy=-2)

    def leg(x, row):
        return shape(blob([(x - 11, 226), (x + 11, 226), (x + 13, 253), (x - 13, 253)]), row, dx=-3, dy=-2)
    geo = {'centre_y': 216, 'neck': (178, 214), 'tail': (72, 232),
           'ff': (160, 230), 'fb': (170, 230), 'hf': (96, 230), 'hb': (106, 230)}
    bodies = {'tail': tail, 'leg_fb': leg(170, back(skin)), 'leg_hb': leg(106, back(skin)), 'body': body,
              'leg_ff': leg(158, skin), 'leg_hf': leg(94, skin), 'head': head, 'face': face, 'dead_face': dead}
    geo['legs_behind'] = True
    parts = quad(geo, bodies)
    an = quad_anims({'stride': 22, 'bob': 4, 'pitch': 2, 'nod': 5, 'wag': 10})
    rig = sheet.rig('turtle', parts, {'move': an['run']})
    # one animation for every role, the death effect included
    sheet.sprite('turtle_move', rig, 'move', (-48, -72, 48, 0), living(parts))

# ------------------------------------------------------------------ piranha


def piranha(sheet):
    row = P['red']
    body_d = blob([(84, 210), (96, 176), (128, 162), (162, 170), (180, 196), (176, 230), (150, 250), (112, 248), (88, 232)])
    belly = path('M 100,236 Q 128,256 168,232 Q 150,222 128,226 Q 110,230 100,236 Z', fill=P['orange'][2])
    scales = line('M 118,188 Q 124,200 118,212 M 134,184 Q 140,198 134,212', color=row[1], w=4)
    body = shape(body_d, row, dx=-6, dy=-6, extra=belly + '\n' + scales, hl=gleam(106, 184, 10, 6, row))
    # the big underbite with its teeth
    jaw = blob([(150, 226), (176, 214), (194, 216), (190, 234), (164, 242)])
    body += '\n' + shape(jaw, row, dx=-3, dy=-3)
    body += '\n' + fangs(164, 222, 188, n=3, h=9)
    body += '\n' + path('M 160,232 L 166,222 L 172,230 L 178,220 L 184,228', stroke=OL, stroke_width=3,
                        fill=WHITE, stroke_linejoin='round')
    dorsal = shape('M 108,172 Q 112,146 140,142 Q 136,156 150,168 Z', P['orange'], dx=-3, dy=-3)
    tail = shape('M 92,208 L 52,180 Q 62,208 52,238 Z', P['orange'], dx=-3, dy=-3)
    fin = shape('M 124,214 Q 104,216 96,232 Q 116,234 130,224 Z', P['orange'], dx=-2, dy=-2)
    face = angry_eyes((150, 190), (168, 189), (10, 11), (7, 9.5), tilt=10)
    dead = x_eye(150, 190, 7) + '\n' + x_eye(168, 189, 6)
    parts = base_bones(206) + [
             {'name': 'tail', 'parent': 'spin', 'pivot': (92, 208), 'body': tail},
             {'name': 'dorsal', 'parent': 'spin', 'pivot': (128, 168), 'body': dorsal},
             {'name': 'body', 'parent': 'spin', 'pivot': (128, 206), 'body': body},
             {'name': 'fin', 'parent': 'body', 'pivot': (126, 218), 'body': fin},
             {'name': 'face', 'parent': 'body', 'pivot': (158, 190), 'body': face},
             {'name': 'dead_face', 'parent': 'body', 'pivot': (158, 190), 'body': dead}]
    # nose up while rising, level at the top, nose down falling, then a wiggle back
    tilt = [26, 0, -26, -12, 0, 12]
    keys = [key(i, spin=(0, -abs(t) // 4, t), tail=(0, 0, 22 if i % 2 else -16), fin=(0, 0, -20 if i % 2 else 10),
                dorsal=(0, 0, -6 if i % 2 else 4)) for i, t in enumerate(tilt)]
    an = {'move': anim(6, keys, smooth=False), 'dead': dead_anim(limbs={'tail': (20, -20, 20)})}
    rig = sheet.rig('piranha', parts, an)
    std_sprites(sheet, rig, parts, (-40, -88, 40, 0), {'piranha_move': 'move', 'piranha_dead': 'dead'})


def main():
    sheet = Sheet('enemies_w1')
    snail(sheet, 'snail', P['gold'])
    snail(sheet, 'blue_snail', P['blue'], tough=True)
    slime(sheet, 'slime', P['leaf'])
    slime(sheet, 'slime2', P['purple'], tough=True)
    shroom(sheet, 'shroom', P['red'])
    shroom(sheet, 'shroom2', P['lacquer'], tough=True)
    turtle(sheet)
    piranha(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
