import os
from svg import *
from colors import darker, lighter
from jsonfmt import dump
from characters import sway_keys, capsule_d as _c

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art/outfits')
os.makedirs(R, exist_ok=True)
WHITE = '#FFFFFF'
FUR = ('#FFFFFF', '#D9D4E6')
GOLD = ('#FFD23F', '#E0A21C')
NAVY = ('#33365C', '#22243F')
LIME = ('#B4F03C', '#7CB81E')
STEEL = ('#5A6B8C', '#3C4A66')
RED = ('#E8443A', '#B02A33')

def write(name, body):
    with open(f'{R}/{name}', 'w') as f:
        f.write(doc(body))

JACKET_D = ('M 102,141 Q 128,133 154,141 Q 166,146 167,170 L 169,208 Q 169,221 157,221 '
            'L 99,221 Q 87,221 87,208 L 89,170 Q 90,146 102,141 Z')

def back_tone(pair, back):
    return (pair[1], darker(pair[1], 0.2)) if back else pair

def boot_d(cx):
    return (f'M {cx - 17},254 L {cx - 17},236 Q {cx - 17},225 {cx - 3},225 L {cx + 8},225 '
            f'Q {cx + 28},227 {cx + 30},243 L {cx + 30},254 Z')

# ------------------------------------------------------------------ suits

def santa_suit():
    fur = FUR
    def jacket():
        extra = (rect(120, 136, 16, 80, fur[0]) + rect(131, 136, 5, 80, fur[1]) + '\n' +
                 path('M 120,136 L 120,206 M 136,136 L 136,206', stroke=OL, stroke_width=3) + '\n' +
                 rect(80, 186, 100, 12, OL) + '\n' +
                 rect(80, 206, 100, 20, fur[0]) + rect(80, 216, 100, 10, fur[1]) + '\n' +
                 path('M 80,206 L 180,206', stroke=OL, stroke_width=4) + '\n' +
                 rect(138, 183, 18, 18, GOLD[0], rx=3, stroke=OL, stroke_width=3) + '\n' +
                 rect(143, 188, 8, 8, OL))
        return shaded('jacket', JACKET_D, RED[0], RED[1], extra=extra)
    def sleeve(cx, back):
        base, sh = back_tone(RED, back)
        f0 = fur[0] if not back else fur[1]
        return (shaded('sleeve', _c(cx, 152, 200, 24), base, sh, dx=-5, dy=0) + '\n' +
                outlined(rect(cx - 14, 186, 28, 12, f0, rx=6), 5))
    def pant(cx, back):
        base, sh = back_tone(RED, back)
        boot = ('#4A3A55', '#2B1D2E') if not back else ('#3A2A40', '#2B1D2E')
        return (shaded('pant', _c(cx, 190, 238, 28), base, sh, dx=-5, dy=0) + '\n' +
                shaded('boot', boot_d(cx), boot[0], boot[1], dx=-4, dy=-3) + '\n' +
                outlined(rect(cx - 18, 220, 38, 11, fur[0] if not back else fur[1], rx=5), 5))
    return jacket, sleeve, pant

def ninja_suit():
    lap = ('#4A4E7D', '#33365C')
    def jacket():
        extra = (path('M 100,140 L 146,196 L 160,196 L 114,140 Z', fill=lap[0]) + '\n' +
                 path('M 100,140 L 146,196 M 114,140 L 160,196', stroke=OL, stroke_width=3) + '\n' +
                 path('M 156,140 L 134,168', stroke=OL, stroke_width=3) + '\n' +
                 rect(80, 194, 100, 13, RED[0]) + rect(80, 202, 100, 5, RED[1]) + '\n' +
                 path('M 80,194 L 180,194 M 80,207 L 180,207', stroke=OL, stroke_width=3.5))
        knot = outlined(path('M 100,200 L 84,216 L 94,220 L 104,204 Z', fill=RED[0]) +
                        path('M 104,200 L 100,222 L 110,222 L 110,204 Z', fill=RED[1]), 4)
        return shaded('jacket', JACKET_D, NAVY[0], NAVY[1], extra=extra) + '\n' + knot
    def sleeve(cx, back):
        base, sh = back_tone(NAVY, back)
        wrap = '#A59DB3' if not back else '#756C86'
        bands = ''.join(path(f'M {cx - 12},{y} L {cx + 12},{y - 4}', stroke=OL, stroke_width=2.5) for y in (184, 192))
        return (shaded('sleeve', _c(cx, 152, 200, 24), base, sh, dx=-5, dy=0,
                       extra=rect(cx - 14, 178, 28, 20, wrap) + bands))
    def pant(cx, back):
        base, sh = back_tone(NAVY, back)
        wrap = '#A59DB3' if not back else '#756C86'
        bands = ''.join(path(f'M {cx - 14},{y} L {cx + 14},{y - 4}', stroke=OL, stroke_width=2.5) for y in (222, 230))
        tabi = ('#2B2D4A', '#1C1D33')
        return (shaded('pant', _c(cx, 190, 238, 28), base, sh, dx=-5, dy=0,
                       extra=rect(cx - 16, 216, 32, 24, wrap) + bands) + '\n' +
                shaded('boot', boot_d(cx), tabi[0], tabi[1], dx=-4, dy=-3,
                       extra=path(f'M {cx + 14},230 L {cx + 12},248', stroke='#4A4E7D', stroke_width=3)))
    return jacket, sleeve, pant

def alien_suit():
    def jacket():
        extra = (path('M 86,150 Q 128,164 170,150', stroke='#8596B8', stroke_width=8) + '\n' +
                 rect(80, 196, 100, 8, LIME[0]) + path('M 80,196 L 180,196 M 80,204 L 180,204', stroke=OL, stroke_width=3) + '\n' +
                 path('M 150,150 L 150,196', stroke=STEEL[1], stroke_width=3))
        emblem = (circle(130, 176, 15, LIME[0], opacity=0.35) + '\n' +
                  shaded('emblem', circle_d(130, 176, 10), LIME[0], LIME[1], dx=-2, dy=-2) + '\n' +
                  circle(127, 173, 3, WHITE))
        collar = shaded('collar', 'M 98,146 Q 128,156 158,146 Q 160,138 154,136 Q 128,146 102,136 Q 96,138 98,146 Z',
                        '#8596B8', STEEL[0], dx=-2, dy=-2)
        return shaded('jacket', JACKET_D, STEEL[0], STEEL[1], extra=extra) + '\n' + emblem + '\n' + collar
    def sleeve(cx, back):
        base, sh = back_tone(STEEL, back)
        lime = LIME[0] if not back else LIME[1]
        return (shaded('sleeve', _c(cx, 152, 200, 24), base, sh, dx=-5, dy=0,
                       extra=path(f'M {cx - 6},160 L {cx - 6},180', stroke='#8596B8', stroke_width=4)) + '\n' +
                outlined(rect(cx - 14, 186, 28, 11, lime, rx=5), 5))
    def pant(cx, back):
        base, sh = back_tone(STEEL, back)
        lime = LIME if not back else (LIME[1], darker(LIME[1], 0.2))
        return (shaded('pant', _c(cx, 190, 238, 28), base, sh, dx=-5, dy=0) + '\n' +
                outlined(rect(cx - 10, 208, 20, 12, lime[0], rx=5), 4) + '\n' +
                shaded('boot', boot_d(cx), '#E6E3EC' if not back else '#B5B1C0', '#A59DB3', dx=-4, dy=-3,
                       extra=rect(cx - 20, 245, 54, 10, lime[0])))
    return jacket, sleeve, pant

def samurai_suit():
    lac = GOLD[0]
    def jacket():
        plates = ''.join(path(f'M 80,{y} L 180,{y}', stroke=OL, stroke_width=3) + '\n' +
                         ''.join(path(f'M {x},{y - 10} L {x},{y - 3}', stroke=lac, stroke_width=3)
                                 for x in range(100, 166, 12)) for y in (166, 180, 194))
        extra = (rect(80, 150, 100, 56, RED[0]) + '\n' + rect(150, 150, 30, 56, RED[1]) + '\n' + plates + '\n' +
                 path('M 80,150 L 180,150', stroke=OL, stroke_width=3.5) + '\n' +
                 rect(80, 206, 100, 20, '#4A4E7D') + path('M 80,206 L 180,206', stroke=OL, stroke_width=3.5))
        collar = path('M 106,142 L 128,160 L 150,142', stroke=OL, stroke_width=3, fill=WHITE)
        return shaded('jacket', JACKET_D, NAVY[0], NAVY[1], extra=extra) + '\n' + collar
    def sleeve(cx, back):
        base, sh = back_tone(NAVY, back)
        red = back_tone(RED, back)
        sode = f'M {cx - 18},150 L {cx + 18},150 L {cx + 20},182 L {cx - 20},182 Z'
        lines = ''.join(path(f'M {cx - 19},{y} L {cx + 19},{y}', stroke=OL, stroke_width=2.5) + '\n' +
                        path(f'M {cx - 8},{y - 6} L {cx - 8},{y - 2} M {cx + 6},{y - 6} L {cx + 6},{y - 2}',
                             stroke=lac if not back else GOLD[1], stroke_width=3) for y in (162, 172))
        return (shaded('sleeve', _c(cx, 152, 200, 24), base, sh, dx=-5, dy=0) + '\n' +
                outlined(rect(cx - 13, 188, 26, 9, WHITE if not back else '#D9D4E6', rx=4), 4) + '\n' +
                shaded('sode', sode, red[0], red[1], dx=-4, dy=-3, extra=lines))
    def pant(cx, back):
        base, sh = back_tone(('#6B5A8C', '#4A3D66'), back)
        hakama = (f'M {cx - 14},190 L {cx + 14},190 L {cx + 24},240 Q {cx + 4},246 {cx - 22},240 Z')
        folds = path(f'M {cx - 3},198 L {cx - 6},238 M {cx + 8},198 L {cx + 12},238', stroke=sh, stroke_width=3)
        socks = ('#FFF4DC', '#EED9B4') if not back else ('#EED9B4', '#D4BE96')
        return (shaded('boot', boot_d(cx), socks[0], socks[1], dx=-4, dy=-3,
                       extra=rect(cx - 20, 246, 54, 10, '#D49F4E')) + '\n' +
                shaded('pant', hakama, base, sh, dx=-5, dy=-2, extra=folds))
    return jacket, sleeve, pant

SUITS = {1: santa_suit(), 2: ninja_suit(), 3: alien_suit(), 4: samurai_suit()}

# ------------------------------------------------------------------ hats

def classic_hat():
    crown = 'M 71,90 Q 66,36 132,32 Q 196,36 193,86 Q 132,76 71,90 Z'
    brim = 'M 156,84 Q 204,74 226,88 Q 220,100 188,98 Q 164,96 154,92 Z'
    extra = (path('M 132,34 Q 126,60 130,82', stroke=RED[1], stroke_width=4) + '\n' +
             path('M 100,40 Q 84,60 84,84', stroke=RED[1], stroke_width=3))
    badge = (shaded('badge', circle_d(162, 60, 12), WHITE, '#D9D4E6', dx=-2, dy=-2) + '\n' +
             path('M 162,52 L 164.5,57 L 170,57.5 L 166,61 L 167,66.5 L 162,64 L 157,66.5 L 158,61 '
                  'L 154,57.5 L 159.5,57 Z', fill=GOLD[0], stroke=OL, stroke_width=2))
    hl = path('M 92,56 Q 104,42 124,40', stroke='#FF8269', stroke_width=6)
    return {'hat': shaded('brim', brim, RED[1], darker(RED[1], 0.25), dx=-3, dy=-3) + '\n' +
                   shaded('crown', crown, RED[0], RED[1], dx=-6, dy=-6, extra=extra + hl) + '\n' +
                   circle(132, 33, 6, RED[0], stroke=OL, stroke_width=4) + '\n' + badge}

def santa_hat():
    dome = 'M 76,78 C 78,38 108,20 138,20 C 170,22 190,44 190,78 Z'
    band = 'M 70,80 Q 72,62 132,60 Q 192,62 196,80 Q 196,96 186,96 Q 132,86 80,96 Q 68,96 70,80 Z'
    tail = 'M 126,22 Q 86,14 60,44 Q 54,54 64,60 Q 86,40 128,42 Z'
    fuzz = ''.join(circle(x, y, 2.2, '#D9D4E6') for x, y in ((90, 80), (112, 74), (140, 72), (168, 76), (182, 86), (100, 88)))
    return {'hat': shaded('dome', dome, RED[0], RED[1], dx=-6, dy=-6,
                          extra=path('M 100,40 Q 116,28 138,26', stroke='#FF8269', stroke_width=6)) + '\n' +
                   shaded('band', band, FUR[0], FUR[1], dx=-3, dy=-4, extra=fuzz),
            'tip': (shaded('tail', tail, RED[0], RED[1], dx=-4, dy=-4) + '\n' +
                    shaded('pom', circle_d(58, 58, 13), FUR[0], FUR[1], dx=-3, dy=-3)),
            'tip_pivot': [124, 30],
            'tip_keys': ([(0, 0), (6, 5)], [(0, -14), (2, -6), (4, -16), (6, -8)],
                         [(0, 12), (1, -4), (2, -22)], [(0, 10), (1, -10), (2, 10), (3, -10)])}

def ninja_hat():
    hood = (circle_d(132, 100, 62) + ' M 140,80 L 192,80 Q 204,80 204,92 L 204,104 Q 204,116 192,116 '
            'L 140,116 Q 134,116 134,110 L 134,86 Q 134,80 140,80 Z')
    out = clip('hoodclip', f'<path d="{hood}" clip-rule="evenodd"/>')
    inner = (path(circle_d(132, 100, 62), fill=NAVY[1]) + '\n' +
             path(circle_d(126, 94, 62), fill=NAVY[0]) + '\n' +
             rect(60, 60, 150, 14, RED[0]) + rect(60, 70, 150, 4, RED[1]) + '\n' +
             path('M 60,60 L 210,60 M 60,74 L 210,74', stroke=OL, stroke_width=3) + '\n' +
             path('M 92,140 Q 120,156 164,146', stroke='#4A4E7D', stroke_width=4) + '\n' +
             path('M 98,50 Q 112,42 130,42', stroke='#4A4E7D', stroke_width=6))
    out += clipped('hoodclip', inner)
    out += '\n' + path(hood, fill='none', stroke=OL, stroke_width=SW, fill_rule='evenodd')
    out += '\n' + circle(164, 68, 8, '#FFD23F', stroke=OL, stroke_width=3)
    tails = (shaded('t1', 'M 74,70 Q 48,64 30,76 Q 44,78 50,86 Q 62,76 76,80 Z', RED[0], RED[1], dx=-2, dy=-2) + '\n' +
             shaded('t2', 'M 74,74 Q 52,84 42,104 Q 56,98 62,104 Q 66,88 78,80 Z', RED[0], RED[1], dx=-2, dy=-2) + '\n' +
             outlined(circle(74, 74, 7, RED[0]), 4))
    return {'hat': out, 'tip': tails, 'tip_pivot': [74, 74], 'tip_first': True,
            'tip_keys': ([(0, 0), (6, -6)], [(0, -18), (2, -10), (4, -20), (6, -12)],
                         [(0, 16), (1, -4), (2, -24)], [(0, 12), (1, -12), (2, 12), (3, -12)])}

def alien_hat():
    dome = circle_d(132, 98, 68)
    glass = (path(dome, fill='#BFEFFF', opacity=0.32) + '\n' +
             path('M 84,70 Q 100,44 130,38', stroke=WHITE, stroke_width=8, opacity=0.85) + '\n' +
             path('M 178,128 Q 190,110 192,94', stroke=WHITE, stroke_width=5, opacity=0.6) + '\n' +
             path(dome, stroke=OL, stroke_width=SW))
    collar_d = 'M 78,150 Q 132,176 186,150 L 188,164 Q 132,192 76,164 Z'
    lights = ''.join(circle(x, y, 4, LIME[0], stroke=OL, stroke_width=2) for x, y in ((96, 165), (132, 174), (168, 165)))
    collar = shaded('collar', collar_d, '#8596B8', STEEL[0], dx=-3, dy=-3) + '\n' + lights
    antenna = (path('M 132,32 Q 126,18 134,6', stroke=OL, stroke_width=9) + '\n' +
               path('M 132,32 Q 126,18 134,6', stroke='#8596B8', stroke_width=4) + '\n' +
               circle(134, 4, 13, LIME[0], opacity=0.35) + '\n' +
               shaded('ball', circle_d(134, 4, 7), LIME[0], LIME[1], dx=-2, dy=-2))
    return {'hat': glass + '\n' + collar, 'tip': antenna, 'tip_pivot': [132, 32], 'tip_first': True,
            'tip_keys': ([(0, -3), (6, 3)], [(0, 10), (2, 4), (4, 12), (6, 5)],
                         [(0, 8), (1, 0), (2, -10)], [(0, 14), (1, -14), (2, 14), (3, -14)])}

def samurai_hat():
    lac = ('#B02A33', '#7E1F2A')
    bowl = 'M 72,88 Q 66,34 132,28 Q 198,34 192,86 Q 132,76 72,88 Z'
    ridges = ''.join(path(f'M {x},{y0} Q {x + (x - 132) * 0.1},{(y0 + 84) / 2} {x + (x - 132) * 0.15},84',
                          stroke=GOLD[1], stroke_width=3) for x, y0 in ((104, 40), (132, 30), (160, 38)))
    plates = ''
    for i, (y, w) in enumerate(((84, 0), (100, 6), (116, 12))):
        d = f'M {118 - w},{y} L {64 - w * 1.4},{y + 4} L {60 - w * 1.6},{y + 20} L {120 - w},{y + 16} Z'
        plates += shaded(f'pl{i}', d, lac[0], lac[1], dx=-3, dy=-2,
                         extra=path(f'M {70 - w},{y + 12} L {112 - w},{y + 10}', stroke=GOLD[0], stroke_width=3)) + '\n'
    visor = 'M 140,80 Q 184,70 210,84 Q 202,96 176,94 Q 152,92 140,90 Z'
    crest = (shaded('h1', 'M 160,62 Q 138,34 142,4 Q 158,32 170,58 Z', GOLD[0], GOLD[1], dx=-2, dy=-2) + '\n' +
             shaded('h2', 'M 168,58 Q 180,26 206,10 Q 198,40 176,64 Z', GOLD[0], GOLD[1], dx=-2, dy=-2) + '\n' +
             shaded('cb', circle_d(168, 64, 9), GOLD[0], GOLD[1], dx=-2, dy=-2))
    return {'hat': plates + shaded('bowl', bowl, lac[0], lac[1], dx=-6, dy=-6,
                                   extra=ridges + path('M 96,50 Q 110,38 128,36', stroke='#E8443A', stroke_width=6)) +
                   '\n' + shaded('visor', visor, '#4A3A55', OL, dx=-3, dy=-3) + '\n' + crest}

HATS = {1: classic_hat(), 2: santa_hat(), 3: ninja_hat(), 4: alien_hat(), 5: samurai_hat()}

sheet = {'defaults': {'origin': [128, 256], 'trim': True, 'pad': 64}, 'sprites': {}}
POSES = ('idle', 'run', 'jump', 'dead')
for n, (jacket, sleeve, pant) in SUITS.items():
    p = f'suit{n}'
    write(f'{p}_jacket.svg', jacket())
    write(f'{p}_sleeve_front.svg', sleeve(122, False))
    write(f'{p}_sleeve_back.svg', sleeve(142, True))
    write(f'{p}_pant_front.svg', pant(118, False))
    write(f'{p}_pant_back.svg', pant(140, True))
    rig = {'size': [256, 256], 'motion': '../common/hero.motion.json', 'parts': [
        {'name': 'arm_back', 'svg': f'{p}_sleeve_back.svg'},
        {'name': 'leg_back', 'svg': f'{p}_pant_back.svg'},
        {'name': 'leg_front', 'svg': f'{p}_pant_front.svg'},
        {'name': 'torso', 'svg': f'{p}_jacket.svg'},
        {'name': 'arm_front', 'svg': f'{p}_sleeve_front.svg'}]}
    with open(f'{R}/{p}.rig.json', 'w') as f:
        f.write(dump(rig) + '\n')
    for pose in POSES:
        body = ['arm_back', 'leg_back', 'leg_front', 'torso']
        if pose in ('jump', 'dead'):
            body.append('arm_front')
        sheet['sprites'][f'{p}_{pose}'] = {'rig': f'{p}.rig.json', 'animation': pose, 'parts': body}
        if pose in ('idle', 'run'):
            sheet['sprites'][f'{p}_sleeve_{pose}'] = {'rig': f'{p}.rig.json', 'animation': pose, 'parts': ['arm_front']}

for n, h in HATS.items():
    p = f'hat{n}'
    write(f'{p}.svg', h['hat'])
    parts = [{'name': 'head', 'svg': f'{p}.svg'}]
    rig = {'size': [256, 256], 'motion': '../common/hero.motion.json', 'parts': parts}
    if 'tip' in h:
        write(f'{p}_tip.svg', h['tip'])
        tip = {'name': 'tip', 'parent': 'head', 'pivot': h['tip_pivot'], 'svg': f'{p}_tip.svg'}
        if h.get('tip_first'):
            parts.insert(0, tip)
        else:
            parts.insert(0, tip)
        rig['animations'] = sway_keys('tip', *h['tip_keys'])
    with open(f'{R}/{p}.rig.json', 'w') as f:
        f.write(dump(rig) + '\n')
    for pose in POSES:
        sheet['sprites'][f'{p}_{pose}'] = {'rig': f'{p}.rig.json', 'animation': pose}

with open(f'{R}/sheet.json', 'w') as f:
    f.write(dump(sheet) + '\n')
print(len(sheet['sprites']), 'sprites')
