import os
from svg import *
from jsonfmt import dump

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art/shots')
os.makedirs(R, exist_ok=True)
WHITE = '#FFFFFF'
S = 96
C = 48

def write(name, body):
    with open(f'{R}/{name}', 'w') as f:
        f.write(doc(body, S, S))

def spin(part, frames, step, **extra):
    keys = [{'frame': i, 'parts': {part: {'rotate': -step * i}}} for i in range(frames)]
    for i, k in enumerate(keys):
        for p, fn in extra.items():
            k['parts'][p] = fn(i)
    return {'frames': frames, 'keys': keys}

shots = {}

# fireball: a hot core with a flickering flame tail streaming back
flame = 'M 72,48 C 72,28 52,20 32,28 Q 20,32 4,24 Q 16,38 8,48 Q 18,58 4,72 Q 20,64 32,68 C 52,76 72,68 72,48 Z'
inner = 'M 68,48 C 68,36 54,30 40,34 Q 32,36 20,32 Q 28,42 22,48 Q 28,54 20,64 Q 32,60 40,62 C 54,66 68,60 68,48 Z'
write('fireball_flame.svg', shaded('fl', flame, '#FF5A1F', '#C23A12', dx=-3, dy=-3))
write('fireball_inner.svg', path(inner, fill='#FF9A2E') + '\n' + path(inner, fill='#FFD23F', transform='translate(10 0) scale(0.85 0.8) translate(8 12)'))
write('fireball_core.svg', shaded('core', circle_d(58, 48, 16), '#FFF1A0', '#FFD23F', dx=-3, dy=-3) + '\n' + circle(53, 43, 4, WHITE))
flick = [(1, 1), (1.12, 0.9), (0.95, 1.06), (1.1, 0.94), (1, 1.04), (1.14, 0.92)]
shots['fireball'] = {
    'parts': [{'name': 'flame', 'svg': 'fireball_flame.svg', 'pivot': [70, 48]},
              {'name': 'inner', 'svg': 'fireball_inner.svg', 'pivot': [66, 48]},
              {'name': 'core', 'svg': 'fireball_core.svg', 'pivot': [58, 48]}],
    'anim': {'frames': 6, 'keys': [{'frame': i, 'parts': {
        'flame': {'scale': list(flick[i])}, 'inner': {'scale': list(flick[(i + 3) % 6])},
        'core': {'scale': [1 + 0.05 * (i % 2), 1 + 0.05 * (i % 2)]}}} for i in range(6)]},
    'box': [38, 30, 78, 66]}

# football: black and white patches rolling under fixed shading
def pent(cx, cy, r, rot=0):
    import math
    pts = [(cx + r * math.cos(math.radians(rot - 90 + 72 * i)), cy + r * math.sin(math.radians(rot - 90 + 72 * i))) for i in range(5)]
    return 'M ' + ' L '.join(f'{x:.1f},{y:.1f}' for x, y in pts) + ' Z'
ball = circle(C, C, 26, WHITE) + '\n' + path(pent(C, C, 9), fill=OL)
import math
for i in range(5):
    a = math.radians(-90 + 72 * i + 36)
    x, y = C + 29 * math.cos(a), C + 29 * math.sin(a)
    ball += '\n' + path(pent(x, y, 10, 72 * i + 36 + 180), fill=OL)
    a2 = math.radians(-90 + 72 * i)
    ball += '\n' + path(f'M {C + 9 * math.cos(a2):.1f},{C + 9 * math.sin(a2):.1f} L {C + 26 * math.cos(a2):.1f},{C + 26 * math.sin(a2):.1f}', stroke=OL, stroke_width=2.5)
write('football_ball.svg', clip('b', circle(C, C, 26, '#000')) + clipped('b', ball))
shade = (clip('s', circle(C, C, 26, '#000')) +
         clipped('s', path(circle_d(C, C, 26) + ' ' + circle_d(C - 7, C - 7, 27), fill='#9A93A8', opacity=0.35, fill_rule='evenodd')) +
         '\n' + circle(C - 9, C - 10, 5, WHITE, opacity=0.8) + '\n' + circle(C, C, 26, 'none', stroke=OL, stroke_width=SW))
write('ball_shade.svg', shade)
shots['football'] = {'parts': [{'name': 'ball', 'svg': 'football_ball.svg', 'pivot': [C, C]},
                               {'name': 'shade', 'svg': 'ball_shade.svg', 'pivot': [C, C]}],
                     'anim': spin('ball', 8, 45), 'box': [22, 22, 74, 74]}

# tennis ball: lime felt with the white seam
seam = 'M 26,30 Q 48,48 26,66 M 70,30 Q 48,48 70,66'
tennis = (circle(C, C, 26, '#C8F03C') + '\n' + path(seam, stroke=WHITE, stroke_width=7) + '\n' +
          path(seam, stroke='#9ACB2A', stroke_width=2))
write('tennis_ball.svg', clip('b', circle(C, C, 26, '#000')) + clipped('b', tennis))
shots['tennisball'] = {'parts': [{'name': 'ball', 'svg': 'tennis_ball.svg', 'pivot': [C, C]},
                                 {'name': 'shade', 'svg': 'ball_shade.svg', 'pivot': [C, C]}],
                       'anim': spin('ball', 8, 22.5), 'box': [22, 22, 74, 74]}

# snowball: packed snow with a few dents, trailing sparkles
snow = (circle(C, C, 26, '#FFFFFF') + '\n' + ellipse(40, 58, 7, 4, '#BFEFFF') + '\n' + ellipse(60, 38, 5, 3, '#BFEFFF') + '\n' +
        ellipse(58, 62, 4, 3, '#BFEFFF') + '\n' + ellipse(34, 40, 3, 2, '#BFEFFF'))
write('snowball_ball.svg', clip('b', circle(C, C, 26, '#000')) + clipped('b', snow))
write('snowball_shade.svg', shade.replace('#6B3BAE', '#4FA8E0'))
write('snowball_sparkle.svg', circle(14, 40, 4, '#BFEFFF', stroke=OL, stroke_width=2) + circle(8, 58, 3, '#FFFFFF', stroke=OL, stroke_width=2) +
      circle(20, 70, 2.5, '#BFEFFF', stroke=OL, stroke_width=1.5))
shots['snowball'] = {'parts': [{'name': 'sparkle', 'svg': 'snowball_sparkle.svg', 'pivot': [30, 48]},
                               {'name': 'ball', 'svg': 'snowball_ball.svg', 'pivot': [C, C]},
                               {'name': 'shade', 'svg': 'snowball_shade.svg', 'pivot': [C, C]}],
                     'anim': spin('ball', 8, 45, sparkle=lambda i: {'offset': [-(i % 4) * 3, 0], 'scale': [1, 1 - 0.08 * (i % 4)]}),
                     'box': [22, 22, 74, 74]}

# kunai: a steel blade with a wrapped grip and a ring, wobbling in flight
blade = 'M 50,48 L 62,38 L 92,48 L 62,58 Z'
kunai = (shaded('bl', blade, '#CFC9DA', '#8C8A99', dx=-2, dy=-3) + '\n' + path('M 54,48 L 88,48', stroke='#FFFFFF', stroke_width=2) + '\n' +
         outlined(rect(24, 43, 28, 10, '#E8443A', rx=3), 4) + '\n' +
         path('M 30,43 L 34,53 M 38,43 L 42,53 M 46,43 L 50,53', stroke='#B02A33', stroke_width=3) + '\n' +
         circle(16, 48, 8, 'none', stroke=OL, stroke_width=8) + '\n' + circle(16, 48, 8, 'none', stroke='#A59DB3', stroke_width=3.5))
write('kunai.svg', kunai)
write('kunai_lines.svg', path('M 4,36 L 18,36 M 2,60 L 14,60 M 8,28 L 16,28', stroke='#FFFFFF', stroke_width=3, opacity=0.9))
shots['kunai'] = {'parts': [{'name': 'lines', 'svg': 'kunai_lines.svg', 'pivot': [16, 48]},
                            {'name': 'kunai', 'svg': 'kunai.svg', 'pivot': [50, 48]}],
                  'anim': {'frames': 4, 'keys': [{'frame': i, 'parts': {'kunai': {'rotate': r}, 'lines': {'offset': [-3 * i, 0]}}}
                                                 for i, r in enumerate((0, 3, 0, -3))]},
                  'box': [10, 38, 92, 58]}

# shuriken: a four-pointed star, spinning
star = 'M 48,12 L 56,40 L 84,48 L 56,56 L 48,84 L 40,56 L 12,48 L 40,40 Z'
shur = (shaded('st', star, '#A59DB3', '#615F70', dx=-3, dy=-3,
               extra=path('M 48,16 L 48,44 M 80,48 L 52,48', stroke='#CFC9DA', stroke_width=3)) + '\n' +
        circle(C, C, 7, '#4A3A55', stroke=OL, stroke_width=4) + '\n' + circle(C, C, 2.5, '#CFC9DA'))
write('shuriken.svg', shur)
write('shuriken_blur.svg', circle(C, C, 34, 'none', stroke='#FFFFFF', stroke_width=3, opacity=0.5))
shots['shuriken'] = {'parts': [{'name': 'blur', 'svg': 'shuriken_blur.svg', 'pivot': [C, C]},
                               {'name': 'star', 'svg': 'shuriken.svg', 'pivot': [C, C]}],
                     'anim': spin('star', 4, 22.5), 'box': [20, 20, 76, 76]}

# plasma ball: a pulsing green-cyan orb with crackling arcs
write('plasma_glow.svg', circle(C, C, 40, '#B4F03C', opacity=0.25) + circle(C, C, 32, '#B4F03C', opacity=0.35))
write('plasma_core.svg', shaded('pc', circle_d(C, C, 22), '#E4FF9A', '#7CB81E', dx=-3, dy=-3) + '\n' +
      circle(C, C, 11, '#FFFFFF', opacity=0.85) + '\n' + circle(C - 7, C - 8, 4, WHITE))
write('plasma_arcs.svg', path('M 48,22 L 54,32 L 46,36 L 52,44 M 74,48 L 62,52 L 64,44 L 56,46 M 30,64 L 38,56 L 40,62 L 46,54',
                               stroke='#2EC4B6', stroke_width=3.5, stroke_linejoin='round') + '\n' +
      path('M 48,22 L 54,32 L 46,36 L 52,44 M 74,48 L 62,52 L 64,44 L 56,46 M 30,64 L 38,56 L 40,62 L 46,54',
           stroke='#FFFFFF', stroke_width=1.5, stroke_linejoin='round'))
shots['plasmaball'] = {'parts': [{'name': 'glow', 'svg': 'plasma_glow.svg', 'pivot': [C, C]},
                                 {'name': 'core', 'svg': 'plasma_core.svg', 'pivot': [C, C]},
                                 {'name': 'arcs', 'svg': 'plasma_arcs.svg', 'pivot': [C, C]}],
                       'anim': {'frames': 6, 'keys': [{'frame': i, 'parts': {
                           'glow': {'scale': 1 + 0.08 * math.sin(i * math.pi / 3)},
                           'core': {'scale': 1 + 0.04 * math.sin(i * math.pi / 3 + 1)},
                           'arcs': {'rotate': -60 * i, 'scale': 1 - 0.06 * (i % 2)}}} for i in range(6)]},
                       'box': [22, 22, 74, 74]}

def rounded(v):
    if isinstance(v, float): return round(v, 3)
    if isinstance(v, dict): return {k: rounded(x) for k, x in v.items()}
    if isinstance(v, list): return [rounded(x) for x in v]
    return v

sheet = {'defaults': {'size': [S, S], 'origin': [C, C], 'trim': True}, 'sprites': {}}
for name, s in shots.items():
    rig = {'size': [S, S], 'parts': s['parts'], 'animations': {'fly': s['anim']}}
    # round the generated numbers so the sources stay readable
    with open(f'{R}/{name}.rig.json', 'w') as f:
        f.write(dump(rounded(rig)) + '\n')
    sheet['sprites'][f'shot_{name}'] = {'rig': f'{name}.rig.json', 'animation': 'fly', 'box': s['box']}
with open(f'{R}/sheet.json', 'w') as f:
    f.write(dump(sheet) + '\n')
print(len(sheet['sprites']))
