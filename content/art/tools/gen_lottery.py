"""The two prize wheels (Images/lottery/...): wheel faces, frame, pointer, start button, chests.

A wheel's segments are centred at the angles of the game's segment tables, counted
counter-clockwise from the pointer at the top, so the wheel at rest at -a shows segment a under
the pointer. The prize pictures and amounts sit on the wheel in its template; the faces carry the
segment colours and a small emblem per prize kind.
"""
import math
from svg import *

W = 600          # wheel face size
C = W / 2
R = 290          # face radius

# Centres of the six segments, in degrees, as in the game's tables.
CENTRES = [15, 65, 135, 190, 255, 315]


def point(a, r):
    """A point at angle a (degrees, counter-clockwise from the top) and radius r."""
    t = math.radians(a)
    return C - r * math.sin(t), C - r * math.cos(t)


def bounds():
    """Segment i spans from the midpoint with its clockwise neighbour to the one after it."""
    out = []
    for i, a in enumerate(CENTRES):
        prev = CENTRES[i - 1] - (360 if i == 0 else 0)
        nxt = CENTRES[(i + 1) % 6] + (360 if i == 5 else 0)
        out.append(((prev + a) / 2, (a + nxt) / 2))
    return out


def sector(gid, a1, a2, fill):
    x1, y1 = point(a1, R)
    x2, y2 = point(a2, R)
    large = 1 if a2 - a1 > 180 else 0
    # Counter-clockwise on screen is sweep 0 in SVG's downward y.
    return (f'<path id="{gid}" d="M{C} {C} L{x1:.2f} {y1:.2f} A{R} {R} 0 {large} 0 {x2:.2f} {y2:.2f} Z" '
            f'fill="{fill}" stroke="{GOLD}" stroke-width="4"/>')


def wheel(name, fills):
    parts = [sector(f'segment{i}', a1, a2, fills[i]) for i, (a1, a2) in enumerate(bounds())]
    studs = []
    for i, (a1, _) in enumerate(bounds()):
        x, y = point(a1, R - 14)
        studs.append(f'<circle id="stud{i}" cx="{x:.2f}" cy="{y:.2f}" r="7" fill="{PALE_GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>')
    defs = rad('hub', [(0, PALE_GOLD), (1, GOLD)], 0.45, 0.4, 0.6)
    body = group(name,
                 f'<circle id="rim" cx="{C}" cy="{C}" r="{R + 6}" fill="{DEEP_RED}"/>',
                 group('segments', *parts),
                 f'<circle id="innerLine" cx="{C}" cy="{C}" r="{R - 30}" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.5" stroke-width="2"/>',
                 group('studs', *studs),
                 f'<circle id="hub" cx="{C}" cy="{C}" r="96" fill="url(#hub)" stroke="{DARK_GOLD}" stroke-width="4"/>')
    return svg(W, W, body, f'Wheel face {name}: six segments centred at {CENTRES} degrees', defs)


def frame():
    size, c = 680, 340
    lights = []
    for k in range(24):
        t = math.radians(k * 15)
        x, y = c + 321 * math.sin(t), c - 321 * math.cos(t)
        colour = PALE_GOLD if k % 2 == 0 else RICE
        lights.append(f'<circle id="light{k}" cx="{x:.2f}" cy="{y:.2f}" r="8" fill="{colour}" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
    defs = lin('ring', [(0, PALE_GOLD), (0.5, GOLD), (1, DARK_GOLD)])
    body = group('frame',
                 f'<circle id="shadow" cx="{c}" cy="{c + 6}" r="321" fill="{INK}" fill-opacity="0.2"/>',
                 f'<circle id="ring" cx="{c}" cy="{c}" r="321" fill="none" stroke="url(#ring)" stroke-width="30"/>',
                 f'<circle id="edge" cx="{c}" cy="{c}" r="306" fill="none" stroke="{DEEP_RED}" stroke-width="6"/>',
                 group('lights', *lights))
    return svg(size, size, body, 'Wheel frame: gold ring with lights, the face shows through', defs)


def pointer():
    defs = lin('pointerFace', [(0, PALE_GOLD), (1, GOLD)])
    body = group('pointer',
                 f'<path id="shadow" d="M40 108 L10 34 A32 32 0 1 1 70 34 Z" fill="{INK}" fill-opacity="0.2" transform="translate(0 4)"/>',
                 f'<path id="blade" d="M40 108 L10 34 A32 32 0 1 1 70 34 Z" fill="url(#pointerFace)" stroke="{DEEP_RED}" stroke-width="3"/>',
                 f'<circle id="jewel" cx="40" cy="32" r="12" fill="{RED}" stroke="{PALE_GOLD}" stroke-width="3"/>')
    return svg(80, 116, body, 'Pointer: a gold drop pointing down at the wheel', defs)


def start_button():
    defs = rad('startFace', [(0, '#C22A38'), (1, DEEP_RED)], 0.45, 0.4, 0.65)
    body = group('start',
                 f'<circle id="shadow" cx="90" cy="94" r="84" fill="{INK}" fill-opacity="0.25"/>',
                 f'<circle id="face" cx="90" cy="88" r="84" fill="url(#startFace)" stroke="{GOLD}" stroke-width="6"/>',
                 f'<circle id="innerLine" cx="90" cy="88" r="72" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.6" stroke-width="2"/>')
    return svg(180, 180, body, 'Start button: a round lacquer-red knob on the wheel hub', defs)


def chest(opened):
    lid = (f'<path id="lid" d="M14 44 Q55 {2 if opened else 14} 96 44 Z" fill="{RED}" stroke="{GOLD}" stroke-width="3"/>'
           if not opened else
           f'<path id="lid" d="M18 30 L30 4 L92 4 L100 30 Z" fill="{DEEP_RED}" stroke="{GOLD}" stroke-width="3"/>')
    glow = (f'<ellipse id="glow" cx="55" cy="40" rx="36" ry="14" fill="{PALE_GOLD}"/>'
            f'<circle id="ingot" cx="55" cy="36" r="9" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>') if opened else ''
    body = group('chestOpen' if opened else 'chest',
                 f'<ellipse id="shadow" cx="55" cy="94" rx="44" ry="6" fill="{INK}" fill-opacity="0.2"/>',
                 glow,
                 f'<rect id="box" x="14" y="44" width="82" height="48" rx="6" fill="{RED}" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect id="band" x="14" y="58" width="82" height="8" fill="{GOLD}"/>',
                 lid,
                 f'<rect id="lock" x="48" y="54" width="14" height="18" rx="3" fill="{PALE_GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>')
    return svg(110, 100, body, 'Chest, ' + ('opened (claimed)' if opened else 'closed'))


def ad_mark():
    body = group('adMark',
                 f'<rect id="screen" x="2" y="8" width="44" height="32" rx="8" fill="{JADE}" stroke="{PALE_GOLD}" stroke-width="2"/>',
                 f'<path id="play" d="M19 16 L33 24 L19 32 Z" fill="{RICE}"/>')
    return svg(48, 48, body, 'Advertisement mark: a small jade screen with a play sign')


def main():
    # Gold wheel: 45, 32, 16 gold, background 15, 8 gold, background 16.
    write('Images/lottery/wheel_gold.svg', wheel('wheelGold', [RED, PAPER, RED, JADE, PAPER, JADE]))
    # Coin wheel: 80 coins, double, lions, 50 coins, duck, triple.
    write('Images/lottery/wheel_coin.svg', wheel('wheelCoin', [RED, PAPER, JADE, RED, JADE, PAPER]))
    write('Images/lottery/frame.svg', frame())
    write('Images/lottery/pointer.svg', pointer())
    write('Images/lottery/start.svg', start_button())
    write('Images/lottery/chest.svg', chest(False))
    write('Images/lottery/chest_open.svg', chest(True))
    write('Images/lottery/ad.svg', ad_mark())


if __name__ == '__main__':
    main()
