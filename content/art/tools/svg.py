"""Shared palette and small SVG helpers for the art generators.

The generators write plain, hand-readable SVG: named groups (id), palette colours,
no embedded bitmaps. Run `python3 content/art/tools/generate.py` to rewrite them all.
"""
import math
import os

ART = os.path.normpath(os.path.join(os.path.dirname(__file__), '..'))

# The palette of the art direction.
RED = '#A61B29'        # lacquer red
DEEP_RED = '#7A1220'   # pressed, shadows
GOLD = '#D4A84B'
PALE_GOLD = '#F3D98B'
JADE = '#2E8B57'
INK = '#2B2B2B'
GREY_INK = '#8A7F72'
PAPER = '#F5EBD7'
RICE = '#FFFDF7'
NIGHT = '#1F2A44'
MAGENTA = '#FF00E6'    # the score bar at 50 and above

# A few derived tones used across the set.
DEEP_JADE = '#1F6B42'
DARK_GOLD = '#A8802F'
SKIN = '#F9DCC4'
SKIN_SHADE = '#EDBFA0'
HAIR = '#1E1A1D'
BLUSH = '#F2A7A0'


def svg(w, h, body, title, defs='', size=None):
    """A drawing of w x h units; `size` (width, height) makes its picture smaller than that,
    at the size the game draws it (the build renders at the width and height)."""
    d = f'  <defs>\n{defs}  </defs>\n' if defs else ''
    pw, ph = size or (w, h)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" '
            f'viewBox="0 0 {w} {h}">\n  <title>{title}</title>\n{d}{body}</svg>\n')


def group(gid, *items, extra=''):
    inner = ''.join(i if i.endswith('\n') else i + '\n' for i in items if i)
    inner = ''.join('  ' + line + '\n' for line in inner.splitlines())
    return f'<g id="{gid}"{(" " + extra) if extra else ""}>\n{inner}</g>\n'


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join(f'      <stop offset="{o}" stop-color="{c}"{_op(a)}/>\n' for o, c, *a in stops)
    return (f'    <linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">\n'
            f'{s}    </linearGradient>\n')


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join(f'      <stop offset="{o}" stop-color="{c}"{_op(a)}/>\n' for o, c, *a in stops)
    return (f'    <radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">\n'
            f'{s}    </radialGradient>\n')


def _op(a):
    return f' stop-opacity="{a[0]}"' if a else ''


def f(v):
    """Short number text."""
    return f'{v:.1f}'.rstrip('0').rstrip('.') if isinstance(v, float) else str(v)


def pts(points):
    return ' '.join(f'{f(float(x))},{f(float(y))}' for x, y in points)


def write(rel, text):
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as fh:
        fh.write(text)


def star(cx, cy, r1, r2, n=5, rot=-90):
    p = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        p.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts(p)


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t=0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join(f'{round(x + (y - x) * t):02X}' for x, y in zip(a, b))
