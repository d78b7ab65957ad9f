import json
def dump(obj, ind=0, width=110):
    flat = json.dumps(obj)
    if len(flat) + ind <= width or not isinstance(obj, (dict, list)):
        return flat
    pad = ' ' * (ind + 1)
    if isinstance(obj, dict):
        items = [f'{pad}{json.dumps(k)}: {dump(v, ind + 1, width)}' for k, v in obj.items()]
        return '{\n' + ',\n'.join(items) + '\n' + ' ' * ind + '}'
    items = [pad + dump(v, ind + 1, width) for v in obj]
    return '[\n' + ',\n'.join(items) + '\n' + ' ' * ind + ']'
