"""Pictures of the palace circle posts (Images/Pictures/<res_id>.png, 360 x 240).

Each post that names a picture shows one of these above its likes line: small flat scenes in
the palette, one per post subject.
"""
import math
from svg import *

W, H = 360, 240


def frame(name, body, defs=''):
    return svg(W, H, group(name, f'<rect id="mat" x="0" y="0" width="{W}" height="{H}" rx="16" fill="{PAPER}"/>', body,
                           f'<rect id="edge" x="1.5" y="1.5" width="{W - 3}" height="{H - 3}" rx="15" fill="none" stroke="{GOLD}" stroke-width="3"/>'),
               name, defs)


def blossom(cx, cy, r, petal='#F2A7A0', heart=PALE_GOLD):
    petals = []
    for k in range(5):
        t = math.radians(k * 72 - 90)
        petals.append(f'<circle cx="{cx + r * 0.8 * math.cos(t):.1f}" cy="{cy + r * 0.8 * math.sin(t):.1f}" r="{r * 0.62:.1f}" fill="{petal}"/>')
    return ''.join(petals) + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.35:.1f}" fill="{heart}"/>'


def peach_window():
    defs = lin('sky', [(0, '#FBE9DA'), (1, RICE)])
    lattice = ''.join(f'<line x1="{40 + 56 * i}" y1="30" x2="{40 + 56 * i}" y2="210" stroke="{DEEP_RED}" stroke-width="4"/>' for i in range(6))
    lattice += ''.join(f'<line x1="40" y1="{30 + 45 * j}" x2="320" y2="{30 + 45 * j}" stroke="{DEEP_RED}" stroke-width="4"/>' for j in range(5))
    branch = f'<path d="M300 230 C250 170 200 150 110 90" stroke="#5B3A29" stroke-width="7" fill="none" stroke-linecap="round"/>'
    flowers = ''.join(blossom(x, y, 13) for x, y in [(120, 92), (160, 118), (205, 140), (245, 172), (180, 98), (275, 200)])
    vase = f'<path d="M270 238 L262 190 Q290 176 318 190 L310 238 Z" fill="{JADE}" stroke="{GOLD}" stroke-width="3"/>'
    body = group('peachWindow', f'<rect x="40" y="30" width="280" height="180" fill="url(#sky)"/>', group('lattice', lattice),
                 group('branch', branch, flowers), group('vase', vase))
    return frame('Picture: a peach branch in a vase by the lattice window', body, defs)


def aster_pot():
    defs = lin('wall', [(0, RICE), (1, PAPER)])
    stems = ''.join(f'<path d="M180 180 Q{150 + 15 * k} 130 {110 + 35 * k} {80 + (k % 2) * 20}" stroke="{DEEP_JADE}" stroke-width="4" fill="none"/>' for k in range(5))
    flowers = ''.join(blossom(110 + 35 * k, 80 + (k % 2) * 20, 16, '#8E6BB8', PALE_GOLD) for k in range(5))
    pot = f'<path d="M130 232 L140 180 L220 180 L230 232 Z" fill="{RED}" stroke="{GOLD}" stroke-width="3"/>'
    sill = f'<rect x="20" y="228" width="320" height="10" fill="#8B5E3C"/>'
    body = group('asterPot', f'<rect x="10" y="10" width="340" height="220" fill="url(#wall)"/>', group('stems', stems),
                 group('flowers', flowers), group('pot', pot), sill)
    return frame('Picture: a pot of purple asters on the sill', body, defs)


def writing_desk():
    paper = f'<rect x="70" y="60" width="200" height="130" rx="4" fill="{RICE}" stroke="{GREY_INK}" stroke-width="2" transform="rotate(-4 170 125)"/>'
    strokes = (f'<path d="M120 90 L150 88 M135 80 L135 130 M118 110 L152 108" stroke="{INK}" stroke-width="6" stroke-linecap="round" fill="none"/>'
               f'<path d="M190 84 L222 82 M206 76 L204 132 M188 104 Q205 100 224 104 M192 126 L220 124" stroke="{INK}" stroke-width="6" stroke-linecap="round" fill="none"/>')
    brush = (f'<line x1="250" y1="200" x2="320" y2="120" stroke="#8B5E3C" stroke-width="8" stroke-linecap="round"/>'
             f'<path d="M250 200 L238 214 L246 196 Z" fill="{INK}"/>')
    ink = f'<ellipse cx="80" cy="208" rx="34" ry="14" fill="{INK}"/><ellipse cx="80" cy="204" rx="26" ry="8" fill="#444"/>'
    body = group('writingDesk', f'<rect x="10" y="10" width="340" height="220" rx="10" fill="#C89B6D"/>', paper, strokes, brush, ink)
    return frame('Picture: two written characters, a brush and an ink stone', body)


def spring_rain():
    defs = lin('rainSky', [(0, '#B9C4CF'), (1, '#E6E2D6')])
    rain = ''.join(f'<line x1="{x}" y1="{y}" x2="{x - 6}" y2="{y + 18}" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="2"/>'
                   for x in range(20, 360, 28) for y in (20 + (x * 7) % 50, 110 + (x * 3) % 40))
    roof = (f'<path d="M40 120 Q120 96 200 120 L180 132 L60 132 Z" fill="{DEEP_RED}" stroke="{GOLD}" stroke-width="2"/>'
            f'<rect x="70" y="132" width="8" height="70" fill="{RED}"/><rect x="162" y="132" width="8" height="70" fill="{RED}"/>')
    tree = f'<path d="M280 230 L285 150 M285 170 L255 140 M285 160 L315 130" stroke="#5B3A29" stroke-width="6" fill="none" stroke-linecap="round"/>'
    buds = ''.join(blossom(x, y, 9) for x, y in [(255, 138), (318, 128), (290, 146), (270, 120), (305, 112)])
    water = f'<rect x="10" y="200" width="340" height="30" fill="#9FB7B0"/>'
    body = group('springRain', f'<rect x="10" y="10" width="340" height="220" fill="url(#rainSky)"/>', water,
                 group('pavilion', roof), group('peach', tree, buds), group('rain', rain))
    return frame('Picture: spring rain over a lakeside pavilion and a budding peach', body, defs)


def main():
    write('Images/Pictures/peach_window.svg', peach_window())
    write('Images/Pictures/aster_pot.svg', aster_pot())
    write('Images/Pictures/writing_desk.svg', writing_desk())
    write('Images/Pictures/spring_rain.svg', spring_rain())


if __name__ == '__main__':
    main()
