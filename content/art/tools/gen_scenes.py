"""Home backgrounds (Backgrounds/type1, 750 x 1334) and their map thumbnails
(Backgrounds/type2, 300 x 400): one mood per map, built from layered flat shapes.
"""
import random
from svg import *

W, H = 750, 1334
HORIZON = 760


def roof(cx, y, w, h, c, edge, snow=False):
    x0, x1 = cx - w / 2, cx + w / 2
    d = (f'M{x0 - 18:.0f} {y - 16:.0f} Q{x0 + 10:.0f} {y:.0f} {x0 + 40:.0f} {y:.0f} L{x1 - 40:.0f} {y:.0f} '
         f'Q{x1 - 10:.0f} {y:.0f} {x1 + 18:.0f} {y - 16:.0f} Q{x1 - w * 0.12:.0f} {y - h * 0.35:.0f} {cx + w * 0.3:.0f} {y - h:.0f} '
         f'L{cx - w * 0.3:.0f} {y - h:.0f} Q{x0 + w * 0.12:.0f} {y - h * 0.35:.0f} {x0 - 18:.0f} {y - 16:.0f} Z')
    out = f'<path d="{d}" fill="{c}" stroke="{edge}" stroke-width="2"/>'
    # tile lines
    n = int(w / 22)
    out += ''.join(f'<path d="M{cx - w * 0.3 + i * w * 0.6 / n:.0f} {y - h + 4:.0f} L{x0 + 40 + i * (w - 80) / n:.0f} {y - 4:.0f}" '
                   f'stroke="{edge}" stroke-opacity="0.35" stroke-width="2"/>' for i in range(n + 1))
    out += f'<rect x="{cx - w * 0.32:.0f}" y="{y - h - 8:.0f}" width="{w * 0.64:.0f}" height="10" rx="4" fill="{edge}"/>'
    out += (f'<path d="M{cx - w * 0.32:.0f} {y - h - 4:.0f} q-10 -16 4 -22 M{cx + w * 0.32:.0f} {y - h - 4:.0f} q10 -16 -4 -22" '
            f'stroke="{edge}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    if snow:
        out += (f'<path d="M{x0 - 10:.0f} {y - 18:.0f} Q{x0 + w * 0.12:.0f} {y - h * 0.4:.0f} {cx - w * 0.3:.0f} {y - h - 6:.0f} L{cx + w * 0.3:.0f} {y - h - 6:.0f} '
                f'Q{x1 - w * 0.12:.0f} {y - h * 0.4:.0f} {x1 + 10:.0f} {y - 18:.0f} Q{cx:.0f} {y - h * 0.55:.0f} {x0 - 10:.0f} {y - 18:.0f} Z" fill="#FFFFFF" fill-opacity="0.9"/>')
    return out


def hall(gid, cx, base, w, k, roof_c='#C9A227', snow=False, night=False):
    """A palace hall: stone platform, red pillars and lattice doors, painted beams, double roof."""
    h_body = 120 * k
    wall = '#B3262E' if not night else '#6E1F2C'
    beam = '#2F6E73' if not night else '#22424F'
    edge = mix(roof_c, INK, 0.35)
    plat = f'<path d="M{cx - w / 2 - 40:.0f} {base:.0f} L{cx + w / 2 + 40:.0f} {base:.0f} L{cx + w / 2 + 20:.0f} {base - 30 * k:.0f} L{cx - w / 2 - 20:.0f} {base - 30 * k:.0f} Z" fill="{"#E9E2D4" if not night else "#8C8FA3"}"/>'
    steps = ''.join(f'<rect x="{cx - 60 * k + i * 6:.0f}" y="{base - 30 * k + i * 10 * k:.0f}" width="{120 * k - i * 12:.0f}" height="{6 * k:.0f}" fill="{"#D4CCBC" if not night else "#777A8F"}"/>' for i in range(3))
    rail = ''.join(f'<rect x="{cx - w / 2 - 20 + i * (w + 40) / 16:.0f}" y="{base - 44 * k:.0f}" width="5" height="{14 * k:.0f}" fill="#F5F1E8" fill-opacity="0.9"/>' for i in range(17))
    top = base - 30 * k
    body = f'<rect x="{cx - w / 2:.0f}" y="{top - h_body:.0f}" width="{w:.0f}" height="{h_body:.0f}" fill="{wall}"/>'
    doors = ''
    n = 5
    for i in range(n):
        dx = cx - w / 2 + (i + 0.5) * w / n
        doors += (f'<rect x="{dx - w / n * 0.36:.0f}" y="{top - h_body * 0.8:.0f}" width="{w / n * 0.72:.0f}" height="{h_body * 0.8:.0f}" fill="{mix(wall, INK, 0.25)}"/>'
                  f'<rect x="{dx - w / n * 0.3:.0f}" y="{top - h_body * 0.74:.0f}" width="{w / n * 0.6:.0f}" height="{h_body * 0.4:.0f}" fill="none" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="2"/>')
        if night:
            doors += f'<rect x="{dx - w / n * 0.3:.0f}" y="{top - h_body * 0.74:.0f}" width="{w / n * 0.6:.0f}" height="{h_body * 0.4:.0f}" fill="#FFD27A" fill-opacity="0.55"/>'
    pillars = ''.join(f'<rect x="{cx - w / 2 + i * w / n - 5:.0f}" y="{top - h_body:.0f}" width="10" height="{h_body:.0f}" fill="{mix(wall, "#FF0000", 0.15)}"/>' for i in range(n + 1))
    beams = (f'<rect x="{cx - w / 2 - 10:.0f}" y="{top - h_body - 22 * k:.0f}" width="{w + 20:.0f}" height="{22 * k:.0f}" fill="{beam}"/>'
             + ''.join(f'<circle cx="{cx - w / 2 + i * w / 12:.0f}" cy="{top - h_body - 11 * k:.0f}" r="{4 * k:.1f}" fill="{GOLD}"/>' for i in range(13)))
    r1 = roof(cx, top - h_body - 20 * k, w + 90 * k, 60 * k, roof_c, edge, snow)
    upper = (f'<rect x="{cx - w * 0.32:.0f}" y="{top - h_body - 100 * k:.0f}" width="{w * 0.64:.0f}" height="{50 * k:.0f}" fill="{wall}"/>'
             f'<rect x="{cx - w * 0.34:.0f}" y="{top - h_body - 106 * k:.0f}" width="{w * 0.68:.0f}" height="{14 * k:.0f}" fill="{beam}"/>'
             f'<rect x="{cx - 40 * k:.0f}" y="{top - h_body - 92 * k:.0f}" width="{80 * k:.0f}" height="{30 * k:.0f}" fill="{NIGHT}" stroke="{GOLD}" stroke-width="3"/>')
    r2 = roof(cx, top - h_body - 100 * k, w * 0.8, 70 * k, roof_c, edge, snow)
    return group(gid, plat, steps, rail, body, doors, pillars, beams, upper, r2, r1)


def pavilion(gid, cx, base, k, roof_c, pillar='#B3262E', snow=False):
    edge = mix(roof_c, INK, 0.35)
    w = 150 * k
    p = ''.join(f'<rect x="{cx + dx * k - 5:.0f}" y="{base - 120 * k:.0f}" width="10" height="{120 * k:.0f}" fill="{pillar}"/>' for dx in (-60, -20, 20, 60))
    seat = f'<rect x="{cx - w / 2:.0f}" y="{base - 40 * k:.0f}" width="{w:.0f}" height="{8 * k:.0f}" fill="{pillar}"/>'
    base_s = f'<rect x="{cx - w / 2 - 10:.0f}" y="{base - 6:.0f}" width="{w + 20:.0f}" height="14" fill="#E9E2D4"/>'
    r = roof(cx, base - 120 * k, w + 60 * k, 80 * k, roof_c, edge, snow)
    finial = f'<circle cx="{cx}" cy="{base - 212 * k:.0f}" r="{8 * k:.1f}" fill="{GOLD}"/>'
    return group(gid, base_s, p, seat, r, finial)


def pagoda(gid, cx, base, k, roof_c, wall='#B3262E', snow=False):
    edge = mix(roof_c, INK, 0.35)
    parts, y, w = [], base, 120 * k
    for i in range(5):
        parts.append(f'<rect x="{cx - w / 2:.0f}" y="{y - 60 * k:.0f}" width="{w:.0f}" height="{60 * k:.0f}" fill="{wall}"/>')
        parts.append(f'<rect x="{cx - 8 * k:.0f}" y="{y - 44 * k:.0f}" width="{16 * k:.0f}" height="{30 * k:.0f}" fill="{NIGHT}"/>')
        parts.append(roof(cx, y - 58 * k, w + 50 * k, 34 * k, roof_c, edge, snow))
        y -= 90 * k
        w *= 0.84
    parts.append(f'<path d="M{cx} {y - 40 * k:.0f} L{cx} {y + 40 * k:.0f}" stroke="{GOLD}" stroke-width="{6 * k:.1f}"/>')
    return group(gid, *parts)


def wall(gid, y, c='#A8323A', tile='#C9A227', snow=False):
    out = (f'<rect x="0" y="{y}" width="{W}" height="90" fill="{c}"/>'
           f'<path d="M-10 {y + 2} L760 {y + 2} L740 {y - 26} L10 {y - 26} Z" fill="{tile}"/>'
           f'<rect x="0" y="{y - 30}" width="{W}" height="8" fill="{mix(tile, INK, 0.3)}"/>')
    if snow:
        out += f'<path d="M0 {y - 30} L750 {y - 30} L750 {y - 20} Q375 {y - 6} 0 {y - 20} Z" fill="#FFFFFF"/>'
    return group(gid, out)


def mountains(gid, y, c1, c2, seed):
    rnd = random.Random(seed)
    out = []
    for layer, c in enumerate((c1, c2)):
        p = [(-20, y + 80)]
        x = -20
        while x < W + 40:
            x += rnd.randint(90, 170)
            p.append((x - 60, y - rnd.randint(40, 170) + layer * 60))
            p.append((x, y - rnd.randint(0, 60) + layer * 60))
        p.append((W + 40, y + 80))
        d = f'M{p[0][0]} {p[0][1]} ' + ' '.join(f'Q{a[0]} {a[1]} {(a[0] + b[0]) / 2:.0f} {(a[1] + b[1]) / 2:.0f}' for a, b in zip(p[1:-1:2], p[2::2])) + f' L{W + 40} {y + 80} Z'
        out.append(f'<path d="{d}" fill="{c}"/>')
    return group(gid, *out)


def tree(kind, x, y, k, c, rnd):
    if kind == 'round':
        return (f'<rect x="{x - 6 * k:.0f}" y="{y - 70 * k:.0f}" width="{12 * k:.0f}" height="{70 * k:.0f}" fill="#6B4A34"/>'
                + ''.join(f'<circle cx="{x + dx * k:.0f}" cy="{y - (90 + dy) * k:.0f}" r="{r * k:.0f}" fill="{mix(c, "#FFFFFF", i * 0.08)}"/>'
                          for i, (dx, dy, r) in enumerate([(-30, 0, 40), (30, 0, 40), (0, 30, 48), (-12, 50, 30), (18, 46, 28)])))
    if kind == 'pine':
        out = f'<rect x="{x - 7 * k:.0f}" y="{y - 160 * k:.0f}" width="{14 * k:.0f}" height="{160 * k:.0f}" fill="#5A3E2B"/>'
        for i in range(4):
            yy, ww = y - (70 + i * 40) * k, (90 - i * 16) * k
            out += f'<ellipse cx="{x + (i % 2 * 2 - 1) * 14 * k:.0f}" cy="{yy:.0f}" rx="{ww:.0f}" ry="{18 * k:.0f}" fill="{mix(c, INK, 0.1 * (i % 2))}"/>'
        return out
    if kind == 'willow':
        out = f'<path d="M{x} {y} Q{x - 10 * k:.0f} {y - 90 * k:.0f} {x + 10 * k:.0f} {y - 180 * k:.0f}" stroke="#5A3E2B" stroke-width="{12 * k:.0f}" fill="none"/>'
        out += f'<ellipse cx="{x + 10 * k:.0f}" cy="{y - 180 * k:.0f}" rx="{80 * k:.0f}" ry="{36 * k:.0f}" fill="{c}"/>'
        for i in range(14):
            sx = x + (-70 + i * 11) * k
            out += f'<path d="M{sx:.0f} {y - 180 * k:.0f} q{rnd.randint(-8, 8)} {60 * k:.0f} {rnd.randint(-6, 6)} {rnd.randint(90, 150) * k:.0f}" stroke="{c}" stroke-width="{4 * k:.1f}" fill="none" stroke-linecap="round"/>'
        return out
    if kind == 'blossom':  # plum or peach: dark branches with dots of flowers
        out = ''
        br = [(x, y, x - 30 * k, y - 120 * k), (x - 30 * k, y - 120 * k, x - 110 * k, y - 170 * k),
              (x - 30 * k, y - 120 * k, x + 40 * k, y - 200 * k), (x + 40 * k, y - 200 * k, x + 110 * k, y - 220 * k),
              (x + 10 * k, y - 160 * k, x - 40 * k, y - 240 * k)]
        for i, (a, b, cc, d) in enumerate(br):
            out += f'<path d="M{a:.0f} {b:.0f} L{cc:.0f} {d:.0f}" stroke="#3B2A24" stroke-width="{(12 - i * 1.5) * k:.1f}" stroke-linecap="round"/>'
        for _ in range(34):
            a, b, cc, d = br[rnd.randrange(len(br))]
            t = rnd.random()
            fx, fy = a + (cc - a) * t + rnd.randint(-18, 18) * k, b + (d - b) * t + rnd.randint(-14, 14) * k
            out += f'<circle cx="{fx:.0f}" cy="{fy:.0f}" r="{rnd.randint(5, 9) * k:.1f}" fill="{c}"/>'
        return out
    if kind == 'bamboo':
        out = ''
        for i in range(5):
            bx = x + (i - 2) * 22 * k
            hh = rnd.randint(260, 380) * k
            out += f'<rect x="{bx:.0f}" y="{y - hh:.0f}" width="{8 * k:.1f}" height="{hh:.0f}" fill="{mix(c, INK, 0.15)}"/>'
            out += ''.join(f'<rect x="{bx - 1:.0f}" y="{y - j * 50 * k:.0f}" width="{10 * k:.1f}" height="3" fill="{mix(c, INK, 0.35)}"/>' for j in range(1, int(hh / (50 * k))))
            for j in range(4):
                ly = y - hh + j * 40 * k
                out += f'<path d="M{bx:.0f} {ly:.0f} q{(-1) ** j * 30 * k:.0f} -6 {(-1) ** j * 48 * k:.0f} 8 q{(-1) ** (j + 1) * 20 * k:.0f} 0 {(-1) ** (j + 1) * 48 * k:.0f} -8 Z" fill="{c}"/>'
        return out
    raise ValueError(kind)


def lantern_string(y, n, night):
    out = f'<path d="M-10 {y} Q375 {y + 60} 760 {y}" stroke="{GOLD if night else "#3B2A24"}" stroke-opacity="0.8" stroke-width="3" fill="none"/>'
    for i in range(n):
        t = (i + 0.5) / n
        x = -10 + 770 * t
        ly = y + 120 * t * (1 - t)  # on the sagging string
        if night:
            out += f'<circle cx="{x:.0f}" cy="{ly + 40:.0f}" r="60" fill="url(#lanternGlow)"/>'
        out += (f'<path d="M{x:.0f} {ly:.0f} V{ly + 14:.0f}" stroke="#3B2A24" stroke-width="2"/>'
                f'<rect x="{x - 12:.0f}" y="{ly + 12:.0f}" width="24" height="6" fill="{GOLD}"/>'
                f'<ellipse cx="{x:.0f}" cy="{ly + 38:.0f}" rx="24" ry="22" fill="{RED if not night else "#E2453C"}"/>'
                f'<path d="M{x:.0f} {ly + 16:.0f} Q{x - 12:.0f} {ly + 38:.0f} {x:.0f} {ly + 60:.0f} Q{x + 12:.0f} {ly + 38:.0f} {x:.0f} {ly + 16:.0f}" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.6" stroke-width="1.5"/>'
                f'<rect x="{x - 12:.0f}" y="{ly + 58:.0f}" width="24" height="6" fill="{GOLD}"/>'
                f'<path d="M{x:.0f} {ly + 64:.0f} V{ly + 84:.0f}" stroke="{RED}" stroke-width="4"/>')
    return group('lanterns', out)


def cloud(x, y, k, c, op):
    return (f'<path d="M{x:.0f} {y:.0f} q{20 * k:.0f} -30 {50 * k:.0f} -10 q{20 * k:.0f} -30 {56 * k:.0f} -4 q{36 * k:.0f} -6 {30 * k:.0f} {14 * k:.0f} Z" '
            f'fill="{c}" fill-opacity="{op}"/>'
            f'<path d="M{x + 30 * k:.0f} {y - 4:.0f} q{14 * k:.0f} -12 {28 * k:.0f} 0" stroke="{c}" stroke-opacity="{op}" stroke-width="3" fill="none"/>')


def scene(c, w=W, h=H):
    rnd = random.Random(c['seed'])
    night = c.get('night', False)
    snow = c.get('snow', False)
    defs = (lin('sky', [(0, c['sky'][0]), (1, c['sky'][1])])
            + lin('ground', [(0, c['ground'][0]), (1, c['ground'][1])])
            + rad('sunGlow', [(0, c.get('sunc', '#FFF3C4'), 0.9), (1, c.get('sunc', '#FFF3C4'), 0)])
            + lin('water', [(0, c.get('water', ('#7FB8C8', '#3E7F95'))[0]), (1, c.get('water', ('#7FB8C8', '#3E7F95'))[1])])
            + rad('lanternGlow', [(0, '#FFC36B', 0.55), (1, '#FFC36B', 0)])
            + lin('mist', [(0, '#FFFFFF', 0), (0.5, '#FFFFFF', 0.55), (1, '#FFFFFF', 0)]))
    L = [f'<rect id="skyFill" width="{W}" height="{H}" fill="url(#sky)"/>']
    if night:
        L.append(group('stars', ''.join(f'<circle cx="{rnd.randint(0, W)}" cy="{rnd.randint(0, 620)}" r="{rnd.choice((1, 1.5, 2))}" fill="#FFFFFF" fill-opacity="{rnd.choice((0.4, 0.7, 1))}"/>' for _ in range(70))))
    if 'sun' in c:
        sx, sy, sr = c['sun']
        L.append(group('sun', f'<circle cx="{sx}" cy="{sy}" r="{sr * 3}" fill="url(#sunGlow)"/>',
                       f'<circle cx="{sx}" cy="{sy}" r="{sr}" fill="{c.get("sunc", "#FFF3C4")}"/>'))
    L.append(group('clouds', *[cloud(rnd.randint(-40, 640), rnd.randint(160, 520), rnd.uniform(1.2, 2.2), c.get('cloudc', '#FFFFFF'), 0.55 if not night else 0.18)
                               for _ in range(c.get('clouds', 3))]))
    L.append(mountains('farHills', HORIZON - 120, c['hills'][0], c['hills'][1], c['seed']))
    if 'mist' in c:
        L.append(f'<rect id="mistBand" x="0" y="{HORIZON - 200}" width="{W}" height="200" fill="url(#mist)"/>')
    L.append(f'<rect id="groundFill" x="0" y="{HORIZON - 40}" width="{W}" height="{H - HORIZON + 40}" fill="url(#ground)"/>')
    roof_c = c.get('roof', '#D9A933')
    for item in c['items']:
        kind = item[0]
        if kind == 'hall':
            L.append(hall('hall', item[1], item[2], item[3], item[4], roof_c, snow, night))
        elif kind == 'pavilion':
            L.append(pavilion('pavilion', item[1], item[2], item[3], roof_c, snow=snow))
        elif kind == 'pagoda':
            L.append(pagoda('pagoda', item[1], item[2], item[3], roof_c, snow=snow))
        elif kind == 'wall':
            L.append(wall('palaceWall', item[1], snow=snow, tile=roof_c))
        elif kind == 'lake':
            y0, y1 = item[1], item[2]
            L.append(group('lake', f'<rect x="0" y="{y0}" width="{W}" height="{y1 - y0}" fill="url(#water)"/>',
                           *[f'<rect x="{rnd.randint(-50, 700)}" y="{rnd.randint(y0 + 10, y1 - 10)}" width="{rnd.randint(60, 200)}" height="3" rx="1.5" fill="#FFFFFF" fill-opacity="0.35"/>' for _ in range(18)]))
        elif kind == 'lotus':
            y0, y1 = item[1], item[2]
            pads = ''
            for _ in range(14):
                x, y, r = rnd.randint(0, W), rnd.randint(y0, y1), rnd.randint(18, 36)
                pads += f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.4:.0f}" fill="#3E8E5A"/>'
                if rnd.random() < 0.4:
                    pads += f'<path d="M{x - 8} {y - 4} Q{x} {y - 30} {x + 8} {y - 4} Z" fill="#F4A6B8"/>'
            L.append(group('lotus', pads))
        elif kind == 'bridge':
            x, y, s = item[1], item[2], item[3]
            L.append(group('bridge',
                           f'<path d="M{x - 180 * s:.0f} {y} Q{x} {y - 150 * s:.0f} {x + 180 * s:.0f} {y} L{x + 150 * s:.0f} {y} Q{x} {y - 110 * s:.0f} {x - 150 * s:.0f} {y} Z" fill="#EDE6D8"/>',
                           f'<path d="M{x - 90 * s:.0f} {y} A{90 * s:.0f} {70 * s:.0f} 0 0 1 {x + 90 * s:.0f} {y}" fill="{NIGHT}" fill-opacity="0.35"/>',
                           f'<path d="M{x - 180 * s:.0f} {y - 20 * s:.0f} Q{x} {y - 170 * s:.0f} {x + 180 * s:.0f} {y - 20 * s:.0f}" stroke="{RED}" stroke-width="{6 * s:.1f}" fill="none"/>'))
        elif kind == 'trees':
            _, tkind, color, spots = item
            L.append(group(f'trees_{tkind}', *[tree(tkind, x, y, k, color, rnd) for x, y, k in spots]))
        elif kind == 'lanterns':
            L.append(lantern_string(item[1], item[2], night))
        elif kind == 'paving':
            lines = ''.join(f'<path d="M{375 + (i - 8) * 30} {HORIZON + 60} L{375 + (i - 8) * 140} {H}" stroke="{INK}" stroke-opacity="0.08" stroke-width="2"/>' for i in range(17))
            lines += ''.join(f'<rect x="0" y="{HORIZON + 60 + j * j * 9}" width="{W}" height="2" fill="{INK}" fill-opacity="0.07"/>' for j in range(1, 13))
            L.append(group('paving', lines))
    if snow:
        L.append(group('snowflakes', ''.join(f'<circle cx="{rnd.randint(0, W)}" cy="{rnd.randint(0, H)}" r="{rnd.choice((2, 3, 4))}" fill="#FFFFFF" fill-opacity="0.85"/>' for _ in range(120))))
    if 'petals' in c:
        L.append(group('petals', ''.join(f'<ellipse cx="{rnd.randint(0, W)}" cy="{rnd.randint(0, H)}" rx="6" ry="3.5" fill="{c["petals"]}" fill-opacity="0.85"/>' for _ in range(40))))
    if 'tint' in c:
        L.append(f'<rect id="moodTint" width="{W}" height="{H}" fill="{c["tint"][0]}" fill-opacity="{c["tint"][1]}"/>')
    return defs, ''.join(x if x.endswith('\n') else x + '\n' for x in L)


DAY_GROUND = ('#E7DCC6', '#CDBB98')
SCENES = {
    1: dict(title='Spring courtyard of the main hall', seed=1, sky=('#9FD3F0', '#FCEFD9'), sun=(600, 260, 60), hills=('#B7D1C6', '#9CC0AE'),
            ground=DAY_GROUND, items=[('hall', 375, 900, 440, 1.0), ('paving',), ('trees', 'blossom', '#F7B8C8', [(80, 1060, 1.2), (690, 1100, 1.1)])], petals='#F7B8C8'),
    2: dict(title='Lotus lake with a moon bridge', seed=2, sky=('#7EC8E3', '#E9F6EC'), sun=(140, 220, 50), hills=('#A4CDB8', '#86B9A0'),
            ground=('#9CCB8E', '#6FA56A'), items=[('pavilion', 560, 820, 1.0), ('lake', 840, 1334), ('bridge', 300, 960, 1.1), ('lotus', 1000, 1320),
                                                  ('trees', 'willow', '#7FB26A', [(90, 900, 1.3)])]),
    3: dict(title='Snow on the red walls at dusk', seed=3, sky=('#6D7FA6', '#F2C8B2'), sun=(560, 520, 44), sunc='#FFE0C0', hills=('#C9CEDC', '#B0B7CB'),
            ground=('#F4F6FA', '#D6DCE8'), snow=True, roof='#C9A227',
            items=[('wall', 720), ('hall', 400, 920, 380, 0.9), ('trees', 'blossom', '#D7263D', [(110, 1120, 1.3), (650, 1180, 1.0)])]),
    4: dict(title='Lantern night in the courtyard', seed=4, night=True, sky=(NIGHT, '#46396A'), sun=(620, 200, 40), sunc='#FFF6D8', hills=('#2C3658', '#26304D'),
            ground=('#3A3550', '#221F33'), items=[('hall', 375, 920, 440, 1.0), ('paving',), ('lanterns', 300, 6), ('lanterns', 470, 5)], clouds=2),
    5: dict(title='Autumn maples by the pavilion', seed=5, sky=('#F5C27A', '#FCEBD0'), sun=(180, 300, 56), sunc='#FFF0C8', hills=('#D9A66B', '#C98E55'),
            ground=('#E0C090', '#C69A62'), roof='#3F6C73', items=[('pavilion', 400, 880, 1.2), ('trees', 'round', '#D2562E', [(110, 960, 1.2), (660, 1000, 1.3), (560, 1200, 1.0)])],
            petals='#E0702F'),
    6: dict(title='Moonlit lake pavilion', seed=6, night=True, sky=('#18223A', '#34466E'), sun=(200, 240, 70), sunc='#FFF8E0', hills=('#26355A', '#1F2C4B'),
            ground=('#27365A', '#1A243D'), water=('#2E4A78', '#17233F'), items=[('lake', 820, 1334), ('pavilion', 480, 860, 1.1), ('lotus', 1050, 1300),
                                                                          ('trees', 'willow', '#3D6B5A', [(670, 860, 1.1)])]),
    7: dict(title='Sunset over the long corridor', seed=7, sky=('#E8755A', '#FFD39A'), sun=(375, 560, 80), sunc='#FFE7B0', hills=('#C8746A', '#B0605E'),
            ground=('#E2B889', '#C08E62'), items=[('wall', 780), ('pagoda', 600, 780, 0.7), ('hall', 300, 960, 360, 0.85), ('paving',)]),
    8: dict(title='Bamboo garden in morning mist', seed=8, sky=('#CFE6DA', '#F4F8F1'), hills=('#B5D3C2', '#9DC4AE'), mist=True,
            ground=('#B9D8B0', '#8FBE8C'), roof='#3F6C73', items=[('pavilion', 380, 900, 1.0), ('trees', 'bamboo', '#4E9A5E', [(90, 1100, 1.2), (660, 1060, 1.1), (560, 1300, 1.3)])]),
    9: dict(title='Peach blossom garden', seed=9, sky=('#FAD4DC', '#FFF4EC'), sun=(560, 240, 50), sunc='#FFFFFF', hills=('#F0C2CC', '#E5AFBD'),
            ground=('#F3DCCB', '#E5BFA5'), items=[('pavilion', 375, 860, 1.0), ('trees', 'blossom', '#F48FB1', [(120, 1000, 1.3), (640, 1020, 1.3), (380, 1260, 1.1)])], petals='#F8A5C2'),
    10: dict(title='The throne hall in golden morning', seed=10, sky=('#F7D774', '#FFF5D6'), sun=(375, 300, 70), sunc='#FFFBE8', hills=('#E2C27A', '#D2AE62'),
             ground=('#EFE3C8', '#D8C29A'), items=[('hall', 375, 940, 520, 1.15), ('paving',)], clouds=4, cloudc='#FFFFFF'),
    11: dict(title='Willows by the lake in spring rain', seed=11, sky=('#A9BCC5', '#DCE6E4'), hills=('#98B3AE', '#82A39C'), mist=True,
             ground=('#A7C59A', '#7FA777'), water=('#8FB3B8', '#5E8B93'),
             items=[('lake', 860, 1334), ('pavilion', 250, 880, 0.9), ('trees', 'willow', '#86B36D', [(560, 900, 1.4), (700, 1000, 1.0)]), ('lotus', 1100, 1320)]),
    12: dict(title='Snowy night with lanterns', seed=12, night=True, snow=True, sky=('#1B2540', '#3B4C74'), sun=(600, 220, 36), sunc='#F4F6FF', hills=('#3A4A70', '#2E3C5E'),
             ground=('#C9D3E6', '#8E9BBA'), items=[('wall', 760), ('hall', 375, 960, 400, 0.95), ('lanterns', 420, 5)]),
    13: dict(title='Summer palace in the hills', seed=13, sky=('#8CCBEA', '#E6F5F8'), sun=(620, 200, 50), hills=('#7FB08E', '#5F9A74'),
             ground=('#A8CF8C', '#79AD6A'), items=[('pagoda', 520, 760, 0.8), ('lake', 900, 1334), ('bridge', 250, 1020, 0.9), ('trees', 'pine', '#2F6E4A', [(90, 880, 1.1), (680, 920, 1.0)])]),
    14: dict(title='Plum blossoms in the snow', seed=14, snow=True, sky=('#D8E2F0', '#F7F9FC'), hills=('#DDE4EF', '#C8D2E2'),
             ground=('#FFFFFF', '#E0E7F2'), roof='#3F6C73', items=[('pavilion', 470, 880, 1.0), ('trees', 'blossom', '#C2185B', [(150, 1080, 1.5), (640, 1240, 1.2)]),
                                                                   ('trees', 'pine', '#3C6E57', [(700, 880, 0.9)])]),
    15: dict(title='Starry night and the pagoda', seed=15, night=True, sky=('#0F1730', '#2A2F5E'), sun=(150, 180, 30), sunc='#FFF8E0', hills=('#232B50', '#1B2242'),
             ground=('#262B4A', '#161A30'), water=('#243266', '#121A38'), items=[('pagoda', 450, 800, 0.9), ('lake', 860, 1334), ('lanterns', 560, 4)], clouds=1),
    16: dict(title='Imperial garden at golden dusk', seed=16, sky=('#E9965A', '#FBD9A0'), sun=(560, 480, 64), sunc='#FFE8B8', hills=('#C98B5E', '#B57752'),
             ground=('#DDB47C', '#B98A55'), items=[('hall', 330, 900, 340, 0.85), ('pavilion', 620, 980, 0.8), ('trees', 'round', '#C9A227', [(90, 1000, 1.1), (680, 1140, 1.1)]),
                                                   ('trees', 'pine', '#496B3E', [(200, 1200, 0.9)])], petals='#E8B04A'),
}


def home_background(n, c):
    defs, body = scene(c)
    return svg(W, H, group('scene', body), f'Home background {n}: {c["title"]}', defs)


def thumbnail(n, c):
    """The same scene, framed: the middle of the tall picture shown in a gold-rimmed card."""
    defs, body = scene(c)
    defs += '    <clipPath id="card"><rect x="10" y="10" width="280" height="380" rx="20"/></clipPath>\n'
    # Show the 750 x 1000 band from y 300 (hall and horizon) scaled into the card.
    k = 380 / 1000
    inner = group('view', group('scene', body), extra=f'transform="translate({150 - 375 * k:.1f} {10 - 300 * k:.1f}) scale({k:.3f})"')
    framed = group('thumb',
                   f'<rect id="shadow" x="10" y="16" width="280" height="380" rx="20" fill="{INK}" fill-opacity="0.2"/>',
                   group('clip', inner, extra='clip-path="url(#card)"'),
                   f'<rect id="frame" x="8" y="8" width="284" height="384" rx="22" fill="none" stroke="{GOLD}" stroke-width="6"/>',
                   f'<rect id="innerLine" x="16" y="16" width="268" height="368" rx="16" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.8" stroke-width="1.5"/>')
    return svg(300, 400, framed, f'Map {n}: {c["title"]}', defs)


def main():
    for n, c in SCENES.items():
        write(f'Backgrounds/type1/{n}.svg', home_background(n, c))
        write(f'Backgrounds/type2/{n}.svg', thumbnail(n, c))


if __name__ == '__main__':
    main()
