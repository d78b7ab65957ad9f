# World 1, the grassland: the biting plant in its five animations (idle
# sway, bite, retreat into the ground, return, death).
# Run: python3 enemies3_w1.py -> data/art/enemies3_w1/
from enemies3 import *

FEET = (128, 256)


def plant_figure(face, jaw=10, sway=0, lunge=0, sink=0, squash=1.0, droop=0):
    """jaw: how far the mouth opens (degrees); sink: pixels into the ground."""
    leaf_l = shape('M 124,236 Q 70,226 60,196 Q 100,196 126,222 Z', P['leaf'], dx=-3, dy=-3)
    leaf_r = shape('M 132,236 Q 186,228 198,200 Q 156,198 130,222 Z', P['leaf'], dx=-3, dy=-3)
    hx, hy = 128 + sway + lunge, 120 + droop
    stem = line(f'M 128,256 Q {124 + sway * 0.3},190 {hx - 6},{hy + 30}', color=OL, w=20) + '\n' + \
        line(f'M 128,256 Q {124 + sway * 0.3},190 {hx - 6},{hy + 30}', color=P['dgreen'][0], w=11)
    lower = shape(f'M {hx - 46},{hy} Q {hx - 40},{hy + 46} {hx + 10},{hy + 42} Q {hx + 50},{hy + 30} {hx + 52},{hy} Z',
                  P['red'], dx=-4, dy=-4, extra=fangs(hx - 30, hy, hx + 40, n=4, h=10))
    upper_d = (f'M {hx - 48},{hy} Q {hx - 46},{hy - 56} {hx + 4},{hy - 58} Q {hx + 52},{hy - 50} {hx + 54},{hy} Z')
    dots = ''.join(circle(hx + dx, hy + dy, 6, WHITE) for dx, dy in ((-20, -34), (14, -42), (34, -20)))
    upper = tf(shape(upper_d, P['red'], dx=-5, dy=-5, extra=dots) + '\n' + face(hx, hy), rot=-jaw, about=(hx - 44, hy))
    inside = ellipse(hx + 4, hy + 2, 40, max(2, jaw * 1.2), P['lacquer'][1])
    fig = '\n'.join([leaf_l, leaf_r, stem, inside, lower, upper])
    fig = tf(fig, sx=1, sy=squash, pivot=FEET)
    return above_ground(tf(fig, dy=sink), 256, 256)


def plant_face(hx, hy):
    return angry_eyes((hx - 4, hy - 24), (hx + 22, hy - 26), (8, 9), (7, 8))


def dead_face(hx, hy):
    return x_eye(hx - 4, hy - 24, 7) + '\n' + x_eye(hx + 22, hy - 26, 6)


def plant(sheet):
    box = (-40, -150, 40, 0)
    idle = [plant_figure(plant_face, jaw=8 + wave(i, 6, 4), sway=wave(i, 6, 6), squash=1 + wave(i, 6, 0.02)) for i in range(6)]
    sheet.sprite('plant_idle', idle, box)
    jaws = [20, 34, 40, 6, 0, 30, 38, 4]
    lunges = [0, 6, 14, 22, 20, 10, 16, 4]
    attack = [plant_figure(plant_face, jaw=j, lunge=l) for j, l in zip(jaws, lunges)]
    sheet.sprite('plant_attack', attack, box)
    # eight frames into the ground; frame 7 is the hidden one (a leaf tip at most)
    sinks = [0, 10, 30, 60, 95, 130, 165, 250]
    hide = [plant_figure(plant_face, jaw=4, sink=s, squash=1 - i * 0.03) for i, s in enumerate(sinks)]
    sheet.sprite('plant_hide', hide, box)
    rises = [250, 170, 120, 70, 30, 0]
    appear = [plant_figure(plant_face, jaw=4 + i * 2, sink=s) for i, s in enumerate(rises)]
    sheet.sprite('plant_appear', appear, box)
    dead = [plant_figure(dead_face, jaw=30, droop=10),
            plant_figure(dead_face, jaw=36, droop=30, sway=-20, squash=0.9),
            plant_figure(dead_face, jaw=40, droop=60, sway=-40, squash=0.8)]
    sheet.sprite('plant_dead', dead, box)


def main():
    sheet = FrameSheet('enemies3_w1')
    plant(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
