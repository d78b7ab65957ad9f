# World 6, the alien world: the bouncing alien fireball.
# Run: python3 enemies3_w6.py -> data/art/enemies3_w6/
from enemies3 import *


def alien_fireball(sheet):
    frames = []
    for i in range(4):
        flame = [(48 + (30 if k % 2 == 0 else 20) * math.cos(math.radians(k * 36 + i * 18)),
                  48 + (30 if k % 2 == 0 else 20) * math.sin(math.radians(k * 36 + i * 18))) for k in range(10)]
        glow = path(poly(flame), fill=P['lime'][0], stroke=OL, stroke_width=5, stroke_linejoin='round')
        frames.append(glow + '\n' + ball(48, 48, 15, P['teal'], spin=i * 90) + '\n' + circle(44, 44, 5, WHITE))
    sheet.sprite('alien_fireball', frames, (-22, -22, 22, 22), (96, 96), (48, 48))


def main():
    sheet = FrameSheet('enemies3_w6')
    alien_fireball(sheet)
    sheet.write()


if __name__ == '__main__':
    main()
