import json, os
from svg import *
from colors import darker, lighter, mix
from jsonfmt import dump

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art/characters')
os.makedirs(R, exist_ok=True)
WHITE = '#FFFFFF'
PINK = '#FF7EB6'

def write(name, body):
    with open(f'{R}/{name}', 'w') as f:
        f.write(doc(body))

TORSO_D = ('M 104,146 Q 128,139 152,146 Q 162,150 163,170 L 165,206 Q 165,216 155,216 '
           'L 101,216 Q 91,216 91,206 L 93,170 Q 94,150 104,146 Z')

def torso(c, ident):
    shirt, shirt_s = c['shirt']
    pants, pants_s = c['pants']
    extra = ''
    # the lower band is the waist of the shorts / trousers
    extra += rect(80, c['waist'], 100, 40, pants_s)
    extra += '\n' + rect(80, c['waist'], 100, 40, pants, transform='translate(-7 -2)')
    extra += '\n' + path(f'M 80,{c["waist"]} L 180,{c["waist"]}', stroke=OL, stroke_width=4)
    extra += '\n' + c.get('torso_detail', '')
    hl = path('M 102,160 Q 104,152 114,150', stroke=lighter(shirt, 0.5), stroke_width=5, stroke_linecap='round')
    return shaded(f'{ident}_torso', TORSO_D, shirt, shirt_s, extra=extra, highlight=True, hl=hl)

def leg(c, cx, ident, back):
    leg_c, leg_s = c['leg']
    shoe, shoe_s = c['shoe']
    sole = c['sole']
    if back:
        leg_c, leg_s = leg_s, darker(leg_s, 0.2)
        shoe, shoe_s = shoe_s, darker(shoe_s, 0.2)
        sole = darker(sole, 0.2)
    out = shaded(f'{ident}_leg', capsule_d(cx, 194, 244, 24), leg_c, leg_s, dx=-5, dy=0,
                 extra=c.get('leg_detail', lambda cx, back: '')(cx, back))
    shoe_d = (f'M {cx - 14},253 L {cx - 14},242 Q {cx - 14},230 {cx - 1},230 L {cx + 6},230 '
              f'Q {cx + 25},232 {cx + 27},246 L {cx + 27},253 Z')
    sole_band = rect(cx - 20, 246, 52, 10, sole)
    shine = path(f'M {cx - 6},237 Q {cx},234 {cx + 7},235', stroke=lighter(shoe, 0.6), stroke_width=4)
    out += '\n' + shaded(f'{ident}_shoe', shoe_d, shoe, shoe_s, dx=-4, dy=-3,
                         extra=sole_band + '\n' + shine)
    return out

def arm(c, cx, ident, back):
    skin, skin_s = c['skin']
    sleeve, sleeve_s = c['shirt']
    arm_c, arm_s = c.get('arm', c['skin'])
    if back:
        skin, skin_s = skin_s, darker(skin_s, 0.2)
        sleeve, sleeve_s = sleeve_s, darker(sleeve_s, 0.2)
        arm_c, arm_s = arm_s, darker(arm_s, 0.2)
    y0 = 158
    out = shaded(f'{ident}_arm', capsule_d(cx, y0, 204, 18), arm_c, arm_s, dx=-4, dy=0)
    out += '\n' + shaded(f'{ident}_hand', circle_d(cx + 1, 205, 11), skin, skin_s, dx=-3, dy=-3)
    if c.get('long_sleeve'):
        cuff = c['cuff']
        out += '\n' + outlined(rect(cx - 10, 188, 20, 8, cuff if not back else darker(cuff, 0.25), rx=4), 4)
    else:
        out += '\n' + shaded(f'{ident}_sleeve', ellipse_d(cx, 170, 13, 15), sleeve, sleeve_s, dx=-4, dy=-3)
    return out

def head_shape(c):
    return c.get('head_d', circle_d(132, 100, 54))

def head(c, ident):
    skin, skin_s = c['skin']
    hd = head_shape(c)
    extra = ''
    if c.get('hair_cap'):
        hc, hc_s = c['hair_cap']
        cap = ('M 40,160 L 40,20 L 220,20 L 220,56 Q 178,46 150,60 Q 120,74 110,100 '
               'Q 104,126 94,160 Z')
        extra += path(cap, fill=hc_s) + '\n' + path(cap, fill=hc, transform='translate(-5 -5)')
        extra += '\n' + path(cap, stroke=OL, stroke_width=4)
    extra += '\n' + c.get('head_inner', '')
    hl = ellipse(112, 68, 12, 7, WHITE, opacity=0.45, transform='rotate(-30 112 68)')
    out = shaded(f'{ident}_head', hd, skin, skin_s, dx=-6, dy=-6, extra=extra, highlight=True, hl=hl)
    out += '\n' + c.get('ear', ear(c))
    out += '\n' + c.get('head_over', '')
    return out

def ear(c):
    skin, skin_s = c['skin']
    return (shaded('ear', ellipse_d(100, 110, 10, 13), skin, skin_s, dx=-3, dy=-2) + '\n' +
            path('M 97,104 Q 104,110 98,117', stroke=skin_s, stroke_width=3.5))

def nose(c, r=8, x=185, y=110):
    skin, skin_s = c['skin']
    return (shaded('nose', circle_d(x, y, r), skin, skin_s, dx=-2, dy=-2) + '\n' +
            ellipse(x - 2, y - 3, 2.5, 2, WHITE, opacity=0.6))

def blush(x=164, y=124):
    return ellipse(x, y, 9, 5, PINK, opacity=0.5)

def eye(cx, cy, rx, ry, lashes=False):
    out = ellipse(cx, cy, rx, ry, WHITE, stroke=OL, stroke_width=4)
    out += '\n' + ellipse(cx + 2.5, cy + 2, rx * 0.58, ry * 0.64, OL)
    out += '\n' + circle(cx + 4, cy - 3, rx * 0.26, WHITE)
    if lashes:
        out += '\n' + path(f'M {cx + rx * 0.4},{cy - ry * 0.92} L {cx + rx * 0.8},{cy - ry * 1.3} '
                           f'M {cx + rx * 0.85},{cy - ry * 0.6} L {cx + rx * 1.35},{cy - ry * 0.85}',
                           stroke=OL, stroke_width=3.5, stroke_linecap='round')
    return out

def eyes_normal(rx=9, ry=13, lashes=False):
    return eye(152, 98, rx, ry, lashes) + '\n' + eye(175, 97, rx * 0.78, ry * 0.92, lashes)

def eyes_creature():
    out = ''
    for cx, rx, ry in ((151, 12, 15), (176, 9, 13.5)):
        out += ellipse(cx, 98, rx, ry, OL) + '\n'
        out += circle(cx - rx * 0.3 + 2, 93, rx * 0.36, WHITE) + '\n'
        out += circle(cx + rx * 0.35, 104, rx * 0.18, WHITE) + '\n'
    return out

def dead_face():
    x = ''
    for cx, s in ((152, 8), (175, 6.5)):
        x += path(f'M {cx - s},{98 - s} L {cx + s},{98 + s} M {cx + s},{98 - s} L {cx - s},{98 + s}',
                  stroke=OL, stroke_width=5, stroke_linecap='round') + '\n'
    x += ellipse(165, 131, 7, 8, '#B02A33', stroke=OL, stroke_width=4)
    return x

SMILE = path('M 153,123 Q 163,133 174,122', stroke=OL, stroke_width=4.5, stroke_linecap='round')

# ---------------------------------------------------------------- characters

def tarbo():
    c = {
        'skin': ('#FFD3B0', '#E8A784'), 'shirt': ('#E8443A', '#B02A33'), 'pants': ('#3D7BFF', '#2A52C4'),
        'waist': 196, 'leg': ('#FFD3B0', '#E8A784'), 'shoe': ('#E8443A', '#B02A33'), 'sole': '#FFFFFF',
        'hair_cap': ('#6B4226', '#4A2C18'),
    }
    star = ('M 134,164 L 137.5,171 L 145,172 L 139.5,177 L 141,184.5 L 134,181 L 127,184.5 '
            'L 128.5,177 L 123,172 L 130.5,171 Z')
    c['torso_detail'] = path(star, fill='#FFD23F', stroke=OL, stroke_width=3, stroke_linejoin='round')
    c['leg_detail'] = lambda cx, back: rect(cx - 14, 222, 28, 10, '#FFFFFF' if not back else '#D9D4E6')
    c['head_over'] = nose(c) + '\n' + blush()
    c['eyes'] = eyes_normal()
    c['mouth'] = SMILE
    hair = ('M 86,96 Q 74,62 92,44 L 84,26 L 108,34 L 110,12 L 130,30 L 146,10 L 154,34 L 176,24 '
            'L 172,46 Q 190,54 194,72 Q 176,62 160,66 L 164,54 Q 146,68 126,64 Q 110,70 102,96 Z')
    hl = path('M 104,46 Q 116,36 132,38', stroke='#8C5A36', stroke_width=6)
    c['hair'] = shaded('hair', hair, '#6B4226', '#4A2C18', dx=-5, dy=-5, extra=hl)
    return c

def varn():
    c = {
        'skin': ('#D9956A', '#B8714A'), 'shirt': ('#6CC644', '#3F9A32'), 'pants': ('#A0673A', '#6E4424'),
        'waist': 200, 'leg': ('#A0673A', '#6E4424'), 'shoe': ('#6B4226', '#4A2C18'), 'sole': '#4A2C18',
        'head_d': ellipse_d(132, 100, 56, 54),
    }
    belt = (rect(80, 190, 100, 11, '#6B4226', stroke=OL, stroke_width=3) + '\n' +
            rect(132, 187, 16, 16, '#FFD23F', rx=3, stroke=OL, stroke_width=3) + '\n' +
            rect(137, 192, 6, 6, '#E0A21C'))
    collar = path('M 116,146 L 128,166 L 140,146', stroke='#3F9A32', stroke_width=5, fill='#D9956A')
    c['torso_detail'] = collar + '\n' + belt
    c['leg_detail'] = lambda cx, back: path(f'M {cx - 12},226 L {cx + 12},226', stroke=OL, stroke_width=3)
    rust, rust_s = '#C4572A', '#8E3A1C'
    beard = ('M 100,100 Q 96,150 124,170 Q 148,186 174,168 Q 194,150 190,116 Q 178,128 164,126 '
             'Q 150,124 140,116 Q 122,108 100,100 Z')
    tufts = path('M 120,150 Q 126,160 136,162 M 150,160 Q 160,168 170,160 M 110,128 Q 114,140 122,144',
                 stroke=rust_s, stroke_width=4)
    mustache = ('M 148,122 Q 158,108 172,116 Q 186,108 196,122 Q 188,132 172,125 Q 158,134 148,122 Z')
    brows = path('M 141,78 Q 151,71 162,77 M 169,77 Q 177,72 185,78', stroke='#8E3A1C', stroke_width=8,
                 stroke_linecap='round')
    shine = ellipse(118, 58, 16, 8, WHITE, opacity=0.55, transform='rotate(-28 118 58)')
    c['head_inner'] = shine
    c['head_over'] = (shaded('beard', beard, rust, rust_s, dx=-5, dy=-5, extra=tufts) + '\n' +
                      nose(c, r=12, x=186, y=108) + '\n' +
                      shaded('mustache', mustache, '#A8431E', '#7A2C12', dx=-2, dy=-3) + '\n' + brows)
    c['eyes'] = eye(153, 96, 8, 11) + '\n' + eye(175, 95, 6.5, 10)
    c['mouth'] = path('M 164,136 Q 171,141 178,135', stroke=OL, stroke_width=4, stroke_linecap='round')
    c['dead_extra'] = True
    return c

def kessa():
    c = {
        'skin': ('#8D5A3C', '#6B3F28'), 'shirt': ('#FFD23F', '#E0A21C'), 'pants': ('#2EC4B6', '#1B8F8A'),
        'waist': 198, 'leg': ('#2EC4B6', '#1B8F8A'), 'shoe': ('#FF7EB6', '#D94F8C'), 'sole': '#FFFFFF',
        'hair_cap': ('#9B5DE5', '#6B3BAE'),
    }
    stripe = rect(80, 172, 100, 9, '#FFFFFF', opacity=0.9) + '\n' + path('M 80,172 L 180,172 M 80,181 L 180,181', stroke=OL, stroke_width=2.5)
    c['torso_detail'] = stripe
    c['head_over'] = nose(c, r=6, x=186, y=111) + '\n' + blush(165, 123)
    c['eyes'] = eyes_normal(10, 14, lashes=True)
    c['mouth'] = path('M 154,121 Q 165,137 177,120 Z', fill='#B02A33', stroke=OL, stroke_width=4,
                      stroke_linejoin='round')
    bangs = ('M 86,98 Q 76,52 118,40 Q 164,32 188,64 Q 194,76 190,88 Q 180,74 166,70 Q 170,82 162,92 '
             'Q 154,76 138,72 Q 122,74 110,84 Q 100,94 98,110 Z')
    hl = path('M 110,50 Q 128,42 146,46', stroke='#C9A2F5', stroke_width=6)
    c['hair'] = shaded('bangs', bangs, '#9B5DE5', '#6B3BAE', dx=-5, dy=-5, extra=hl)
    tail = 'M 84,62 Q 50,56 38,88 Q 28,120 44,150 Q 48,128 58,114 Q 70,98 88,84 Z'
    c['ponytail'] = (shaded('tail', tail, '#9B5DE5', '#6B3BAE', dx=-4, dy=-4,
                            extra=path('M 56,80 Q 46,100 46,122', stroke='#C9A2F5', stroke_width=5)) + '\n' +
                     outlined(ellipse(84, 72, 8, 11, '#FF7EB6'), 4))
    return c

def lumo():
    c = {
        'skin': ('#7EE0C8', '#4DB59E'), 'shirt': ('#FF9A2E', '#D96A1A'), 'pants': ('#5A6B8C', '#3C4A66'),
        'waist': 202, 'leg': ('#7EE0C8', '#4DB59E'), 'shoe': ('#FFD23F', '#E0A21C'), 'sole': '#5A6B8C',
        'arm': ('#FF9A2E', '#D96A1A'), 'long_sleeve': True, 'cuff': '#FFC878',
        'head_d': ellipse_d(132, 100, 58, 52),
    }
    pocket = path('M 108,182 L 148,182 Q 152,196 146,200 L 110,200 Q 104,196 108,182 Z', fill='#D96A1A',
                  stroke=OL, stroke_width=3)
    strings = path('M 120,150 L 118,170 M 138,150 L 140,170', stroke='#FFF4DC', stroke_width=4)
    strings += '\n' + circle(118, 172, 3.5, '#FFF4DC') + '\n' + circle(140, 172, 3.5, '#FFF4DC')
    c['torso_detail'] = pocket + '\n' + strings
    skin, skin_s = c['skin']
    ear_d = 'M 100,94 Q 70,60 50,56 Q 58,90 78,116 Q 90,124 102,118 Z'
    c['ear'] = (shaded('ear', ear_d, skin, skin_s, dx=-3, dy=-3) + '\n' +
                path('M 92,100 Q 74,80 62,70', stroke=skin_s, stroke_width=4))
    spots = circle(118, 66, 5, skin_s, opacity=0.6) + circle(106, 80, 3.5, skin_s, opacity=0.6)
    c['head_inner'] = spots
    c['head_over'] = blush(162, 122)
    c['eyes'] = eyes_creature()
    c['mouth'] = path('M 156,123 Q 161,129 166,123 Q 171,129 176,123', stroke=OL, stroke_width=4,
                      stroke_linecap='round')
    stem = path('M 134,52 Q 128,36 132,20', stroke=OL, stroke_width=10) + '\n' + \
        path('M 134,52 Q 128,36 132,20', stroke='#3F9A32', stroke_width=4.5)
    leaf_l = 'M 131,34 Q 112,14 96,22 Q 108,42 131,34 Z'
    leaf_r = 'M 133,30 Q 150,8 168,14 Q 158,36 133,30 Z'
    glow = circle(132, 16, 17, '#FFF1A0', opacity=0.45)
    bud = shaded('bud', circle_d(132, 16, 8), '#FFD23F', '#E0A21C', dx=-2, dy=-2)
    c['sprout'] = (stem + '\n' + shaded('leafl', leaf_l, '#6CC644', '#3F9A32', dx=-3, dy=-3) + '\n' +
                   shaded('leafr', leaf_r, '#A8E36A', '#6CC644', dx=-3, dy=-3) + '\n' + glow + '\n' + bud)
    return c

CHARS = {1: tarbo(), 2: varn(), 3: kessa(), 4: lumo()}

# hair keys of the rigs' own parts (on top of the shared motion)
def sway_keys(part, idle, run, jump, dead):
    def keys(vals):
        return [{'frame': f, 'parts': {part: {'rotate': r}}} for f, r in vals]
    return {'idle': {'keys': keys(idle)}, 'run': {'keys': keys(run)},
            'jump': {'keys': keys(jump)}, 'dead': {'keys': keys(dead)}}

def main():
    sheet = {'defaults': {'origin': [128, 256], 'trim': True, 'pad': 64}, 'sprites': {}}
    for n, c in CHARS.items():
        p = f'char{n}'
        write(f'{p}_torso.svg', torso(c, p))
        write(f'{p}_leg_front.svg', leg(c, 118, p, False))
        write(f'{p}_leg_back.svg', leg(c, 140, p, True))
        write(f'{p}_arm_front.svg', arm(c, 122, p, False))
        write(f'{p}_arm_back.svg', arm(c, 142, p, True))
        write(f'{p}_head.svg', head(c, p))
        write(f'{p}_eyes.svg', c['eyes'])
        write(f'{p}_mouth.svg', c['mouth'])
        write(f'{p}_dead_face.svg', dead_face())
        parts = [{'name': 'arm_back', 'svg': f'{p}_arm_back.svg'},
                 {'name': 'leg_back', 'svg': f'{p}_leg_back.svg'},
                 {'name': 'leg_front', 'svg': f'{p}_leg_front.svg'},
                 {'name': 'torso', 'svg': f'{p}_torso.svg'},
                 {'name': 'arm_front', 'svg': f'{p}_arm_front.svg'},
                 {'name': 'head', 'svg': f'{p}_head.svg'},
                 {'name': 'eyes', 'svg': f'{p}_eyes.svg'},
                 {'name': 'mouth', 'parent': 'head', 'svg': f'{p}_mouth.svg'},
                 {'name': 'dead_face', 'parent': 'head', 'svg': f'{p}_dead_face.svg'}]
        hair_parts = []
        rig = {'size': [256, 256], 'motion': '../common/hero.motion.json', 'parts': parts}
        if 'ponytail' in c:
            write(f'{p}_ponytail.svg', c['ponytail'])
            parts.append({'name': 'ponytail', 'parent': 'head', 'pivot': [84, 72], 'svg': f'{p}_ponytail.svg'})
            hair_parts.append('ponytail')
            rig['animations'] = sway_keys('ponytail', [(0, 0), (6, 4)], [(0, -30), (2, -20), (4, -32), (6, -22)],
                                          [(0, 18), (1, -8), (2, -42)], [(0, 16), (1, -6), (2, 16), (3, -6)])
        if 'sprout' in c:
            write(f'{p}_sprout.svg', c['sprout'])
            parts.append({'name': 'sprout', 'parent': 'head', 'pivot': [134, 52], 'svg': f'{p}_sprout.svg'})
            hair_parts.append('sprout')
            rig['animations'] = sway_keys('sprout', [(0, -3), (6, 4)], [(0, 14), (2, 8), (4, 16), (6, 9)],
                                          [(0, 12), (1, 0), (2, -16)], [(0, 22), (1, -10), (2, 22), (3, -10)])
        if 'hair' in c:
            write(f'{p}_hair.svg', c['hair'])
            parts.append({'name': 'hair', 'parent': 'head', 'svg': f'{p}_hair.svg'})
            hair_parts.append('hair')
        with open(f'{R}/{p}.rig.json', 'w') as f:
            f.write(dump(rig) + '\n')
        rigf = f'{p}.rig.json'
        back = ['arm_back', 'leg_back', 'leg_front', 'torso']
        for pose in ('idle', 'run', 'jump', 'dead'):
            body = back if pose in ('idle', 'run') else back + ['arm_front']
            sheet['sprites'][f'{p}_body_{pose}'] = {'rig': rigf, 'animation': pose, 'parts': body}
            face = ['head', 'dead_face'] if pose == 'dead' else ['head', 'eyes', 'mouth']
            sheet['sprites'][f'{p}_head_{pose}'] = {'rig': rigf, 'animation': pose, 'parts': face}
            if pose in ('idle', 'run'):
                sheet['sprites'][f'{p}_arm_{pose}'] = {'rig': rigf, 'animation': pose, 'parts': ['arm_front']}
            if hair_parts:
                sheet['sprites'][f'{p}_hair_{pose}'] = {'rig': rigf, 'animation': pose, 'parts': hair_parts}

    with open(f'{R}/sheet.json', 'w') as f:
        f.write(dump(sheet) + '\n')
    print(len(sheet['sprites']), 'sprites')


if __name__ == '__main__':
    main()
