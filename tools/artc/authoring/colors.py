def _rgb(h): return tuple(int(h[i:i + 2], 16) for i in (1, 3, 5))
def _hex(c): return '#%02X%02X%02X' % tuple(max(0, min(255, round(v))) for v in c)
def mix(a, b, t):
    a, b = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * t for x, y in zip(a, b)])
def darker(c, t=0.22): return mix(c, '#2B1D2E', t)
def lighter(c, t=0.35): return mix(c, '#FFFFFF', t)
