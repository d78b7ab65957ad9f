import json, os
from jsonfmt import dump
R = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../../data/art')
HAIR = {1, 3, 4}
def figure(n, pose, hat=0, suit=0):
    L = [f'char{n}_body_{pose}']
    if suit: L.append(f'suit{suit}_{pose}')
    L.append(f'char{n}_head_{pose}')
    if hat: L.append(f'hat{hat}_{pose}')
    elif n in HAIR: L.append(f'char{n}_hair_{pose}')
    if pose in ('idle', 'run'):
        L.append(f'char{n}_arm_{pose}')
        if suit: L.append(f'suit{suit}_sleeve_{pose}')
    return L
comps = []
names = {1: 'Tarbo', 2: 'Varn', 3: 'Kessa', 4: 'Lumo'}
have_outfits = os.path.exists(f'{R}/outfits/sheet.json')
for n in (1, 2, 3, 4):
    for pose in ('idle', 'run', 'jump', 'dead'):
        comps.append({'title': f'{names[n]} {pose}', 'layers': figure(n, pose)})
if have_outfits:
    for i, (hat, suit) in enumerate([(1, 0), (2, 1), (3, 2), (4, 3), (5, 4)]):
        for n in (1, 2, 3, 4):
            for pose in ('idle', 'run', 'jump', 'dead'):
                comps.append({'title': f'{names[n]} {pose} hat{hat} suit{suit}', 'layers': figure(n, pose, hat, suit)})
with open(f'{R}/compositions.json', 'w') as f:
    f.write(dump({'compositions': comps}) + '\n')
