import json, os
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art')
os.makedirs(f'{R}/common', exist_ok=True)

def key(frame, **parts):
    out = {}
    for name, p in parts.items():
        d = {}
        if 'o' in p: d['offset'] = list(p['o'])
        if 'r' in p: d['rotate'] = p['r']
        if 's' in p: d['scale'] = list(p['s']) if isinstance(p['s'], (tuple, list)) else p['s']
        out[name] = d
    return {'frame': frame, 'parts': out}

bones = [
    {'name': 'root', 'pivot': [128, 256]},
    {'name': 'hips', 'parent': 'root', 'pivot': [128, 206]},
    {'name': 'torso', 'parent': 'hips', 'pivot': [128, 210]},
    {'name': 'head', 'parent': 'torso', 'pivot': [130, 152]},
    {'name': 'eyes', 'parent': 'head', 'pivot': [162, 98]},
    {'name': 'leg_back', 'parent': 'hips', 'pivot': [140, 206]},
    {'name': 'leg_front', 'parent': 'hips', 'pivot': [118, 206]},
    {'name': 'arm_back', 'parent': 'torso', 'pivot': [142, 162]},
    {'name': 'arm_front', 'parent': 'torso', 'pivot': [122, 164]},
]

idle = {'frames': 12, 'interpolation': 'smooth', 'keys': [
    key(0, torso={'s': (1, 1)}, head={'o': (0, 0), 'r': 0}, arm_front={'r': 3}, arm_back={'r': -3},
        eyes={'s': (1, 1)}),
    key(6, torso={'s': (1.02, 1.035)}, head={'o': (0, -2), 'r': 1.5}, arm_front={'r': 7}, arm_back={'r': -7}),
    key(9, eyes={'s': (1, 1)}),
    key(10, eyes={'s': (1, 0.12)}),
    key(11, eyes={'s': (1, 1)}),
]}

run = {'frames': 8, 'interpolation': 'smooth', 'keys': [
    key(0, root={'o': (0, 1)}, torso={'r': -9}, head={'r': 5, 'o': (0, 1)},
        leg_front={'r': 40, 's': (1, 1)}, leg_back={'r': -34, 's': (1, 1)},
        arm_front={'r': -50}, arm_back={'r': 45}),
    key(2, root={'o': (0, -10)}, head={'o': (0, -1)},
        leg_front={'r': -4, 's': (1, 1)}, leg_back={'r': 14, 's': (1, 0.7)}),
    key(4, root={'o': (0, 1)}, head={'o': (0, 1)},
        leg_front={'r': -34, 's': (1, 1)}, leg_back={'r': 40, 's': (1, 1)},
        arm_front={'r': 50}, arm_back={'r': -45}),
    key(6, root={'o': (0, -10)}, head={'o': (0, -1)},
        leg_front={'r': 14, 's': (1, 0.7)}, leg_back={'r': -4, 's': (1, 1)}),
]}

jump = {'frames': 3, 'keys': [
    # rising: stretched, front knee up, fist to the sky
    key(0, torso={'r': -4, 's': (0.97, 1.05)}, head={'r': 4, 'o': (0, -2)},
        leg_front={'r': 34, 's': (1, 0.78)}, leg_back={'r': -16, 's': (1, 1)},
        arm_front={'r': 105}, arm_back={'r': -45}),
    # turning at the top: tucked, arms out
    key(1, torso={'r': 0, 's': (1, 1)}, head={'r': 0, 'o': (0, 0)},
        leg_front={'r': 22, 's': (1, 0.78)}, leg_back={'r': 8, 's': (1, 0.8)},
        arm_front={'r': 82}, arm_back={'r': -80}),
    # falling: legs reaching down, arms up
    key(2, torso={'r': 3, 's': (1.02, 0.99)}, head={'r': -3, 'o': (0, 1)},
        leg_front={'r': 14, 's': (1, 1)}, leg_back={'r': -18, 's': (1, 1)},
        arm_front={'r': 118}, arm_back={'r': -118}),
]}

dead = {'frames': 4, 'keys': [
    key(0, head={'r': 7}, torso={'r': 2}, arm_front={'r': 100}, arm_back={'r': -100},
        leg_front={'r': 26}, leg_back={'r': -26}),
    key(1, head={'r': 0}, torso={'r': 0}, arm_front={'r': 72}, arm_back={'r': -72},
        leg_front={'r': 12}, leg_back={'r': -12}),
    key(2, head={'r': -7}, torso={'r': -2}, arm_front={'r': 100}, arm_back={'r': -100},
        leg_front={'r': 26}, leg_back={'r': -26}),
    key(3, head={'r': 0}, torso={'r': 0}, arm_front={'r': 72}, arm_back={'r': -72},
        leg_front={'r': 12}, leg_back={'r': -12}),
]}

motion = {'size': [256, 256], 'parts': bones,
          'animations': {'idle': idle, 'run': run, 'jump': jump, 'dead': dead}}

from jsonfmt import dump

with open(f'{R}/common/hero.motion.json', 'w') as f:
    f.write(dump(motion) + '\n')
