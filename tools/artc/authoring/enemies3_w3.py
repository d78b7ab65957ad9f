# World 3, the snow: the snowman who throws snowballs, and the snowball.
# Run: python3 enemies3_w3.py -> data/art/enemies3_w3/
from enemies3 import *

SIZE = (320, 320)
FEET = (160, 320)
HAND = (196, 146)  # the throwing arm's shoulder


def twig(x0, y0, x1, y1):
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    return (line(f'M {x0},{y0} L {x1},{y1}', color=OL, w=14) + '\n' +
            line(f'M {x0},{y0} L {x1},{y1}', color=P['brown'][0], w=7) + '\n' +
            line(f'M {mx},{my} L {mx + 10},{my - 18}', color=OL, w=9) + '\n' +
            line(f'M {mx},{my} L {mx + 10},{my - 18}', color=P['brown'][0], w=4))


def snowman_body(face, squash=1.0, head_tilt=0, head_dx=0, head_dy=0, arm=40, ball_in_hand=True, lean=0):
    snow = P['white']
    bottom = shape(ellipse_d(160, 252, 74, 66), snow, dx=-8, dy=-8)
    middle = shape(circle_d(160, 156, 54), snow, dx=-7, dy=-7)
    buttons = ''.join(outlined(circle(166, y, 7, P['dusk'][0]), 3) for y in (136, 162, 188))
    scarf = shape('M 112,112 Q 160,132 208,112 L 210,130 Q 160,150 110,130 Z', P['red'], dx=-2, dy=-3)
    tail = shape('M 128,124 L 120,176 L 142,172 L 144,128 Z', P['red'], dx=-2, dy=-2)
    head = shape(circle_d(164, 76, 42), snow, dx=-6, dy=-6)
    hat = (shape('M 122,48 L 206,48 L 206,40 L 122,40 Z', P['navy'], dx=-2, dy=-2) +
           shape('M 136,42 L 136,4 L 192,4 L 192,42 Z', P['navy'], dx=-3, dy=-3) +
           rect(136, 28, 56, 8, P['red'][0]))
    nose = shape('M 176,82 L 226,92 L 176,96 Z', P['orange'], dx=-2, dy=-2)
    head_all = tf(head + '\n' + hat + '\n' + face + '\n' + nose, dx=head_dx, dy=head_dy, rot=head_tilt, about=(164, 110))
    back_arm = twig(112, 150, 60, 120)
    ax = HAND[0] + 80 * math.cos(math.radians(arm))
    ay = HAND[1] + 80 * math.sin(math.radians(arm))
    front_arm = twig(HAND[0], HAND[1], ax, ay)
    if ball_in_hand:
        front_arm += '\n' + ball(ax, ay, 20, P['ice'])
    upper = tf('\n'.join([back_arm, middle, buttons, tail, scarf, head_all, front_arm]),
               rot=lean, about=(160, 230))
    return tf(bottom + '\n' + upper, sx=1, sy=squash, pivot=FEET)


def snowman_face(angry=True):
    out = eye(150, 70, 8, 9) + '\n' + eye(178, 68, 7, 8)
    if angry:
        out += '\n' + brow(140, 56, 158, 62) + '\n' + brow(170, 60, 188, 54)
    return out + '\n' + frown(148, 104, 178, 104, 5)


def snowman(sheet):
    box = (-64, -280, 64, 0)
    idle = [snowman_body(snowman_face(), squash=1 + wave(i, 4, 0.02), head_tilt=wave(i, 4, 3), arm=40 + wave(i, 4, 6))
            for i in range(4)]
    sheet.sprite('snowman_idle', idle, box, SIZE, FEET)
    # wind up behind the head, let go on frame 8, follow through
    arms = [40, 10, -30, -70, -110, -135, -145, -120, -20, 20]
    leans = [0, -2, -4, -6, -8, -9, -9, -4, 6, 3]
    throw = [snowman_body(snowman_face(), arm=a, lean=l, ball_in_hand=i < 8, squash=1 - abs(l) / 300)
             for i, (a, l) in enumerate(zip(arms, leans))]
    sheet.sprite('snowman_throw', throw, box, SIZE, FEET)
    dead_face = x_eye(150, 70, 7) + '\n' + x_eye(178, 68, 6) + '\n' + dizzy_mouth(164, 104, 6, 5)
    dead = [snowman_body(dead_face, ball_in_hand=False, arm=60),
            snowman_body(dead_face, ball_in_hand=False, arm=80, head_tilt=25, head_dx=14, head_dy=6, squash=0.92),
            snowman_body(dead_face, ball_in_hand=False, arm=90, head_tilt=70, head_dx=50, head_dy=60, squash=0.75),
            snowman_body(dead_face, ball_in_hand=False, arm=90, head_tilt=95, head_dx=70, head_dy=140, squash=0.5)]
    sheet.sprite('snowman_dead', dead, box, SIZE, FEET)


def snowball(sheet):
    sparkle = lambda i: line(f'M {28 + i * 4},24 l 4,4 M {32 + i * 4},24 l -4,4', color=WHITE, w=3)
    frames = [ball(32, 32, 20, P['ice'], spin=i * 120, extra=sparkle(i)) for i in range(3)]
    sheet.sprite('snowball', frames, (-20, -20, 20, 20), (64, 64), (32, 32))


def main():
    sheet = FrameSheet('enemies3_w3')
    snowman(sheet)
    snowball(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
