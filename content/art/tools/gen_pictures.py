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


def rain_eaves():
    defs = lin('greySky', [(0, '#A9B4BF'), (1, '#DCE0DA')])
    roof = (f'<path d="M0 70 Q120 40 240 66 Q300 78 360 60 L360 96 Q300 110 240 100 Q120 76 0 104 Z" fill="{DEEP_RED}"/>'
            + ''.join(f'<path d="M{x} {88 + (x % 60) * 0.1:.0f} l0 10" stroke="{GOLD}" stroke-width="4"/>' for x in range(16, 360, 30)))
    drops = ''.join(f'<line x1="{x}" y1="{110 + (x * 13) % 40}" x2="{x}" y2="{128 + (x * 13) % 40}" stroke="#FFFFFF" stroke-width="2.5" stroke-linecap="round"/>'
                    for x in range(20, 350, 22))
    field = (f'<rect x="10" y="180" width="340" height="50" fill="#7FA36A"/>'
             + ''.join(f'<path d="M{x} 230 q-4 -22 2 -36 M{x} 230 q6 -18 12 -26" stroke="{DEEP_JADE}" stroke-width="3" fill="none"/>' for x in range(30, 340, 26)))
    puddle = '<ellipse cx="250" cy="206" rx="60" ry="9" fill="#B9CCD6"/>'
    body = group('rainEaves', '<rect x="10" y="10" width="340" height="220" fill="url(#greySky)"/>', group('field', field, puddle),
                 group('roof', roof), group('rain', drops))
    return frame('Picture: rain running off red eaves onto green wheat', body, defs)


def herb_tray():
    tray = (f'<ellipse cx="180" cy="128" rx="150" ry="86" fill="#C9A46A" stroke="#8B6A3C" stroke-width="6"/>'
            f'<ellipse cx="180" cy="128" rx="128" ry="70" fill="#D8B983"/>'
            + ''.join(f'<path d="M{60 + i * 12} {80 + (i % 3) * 40} L{300 - i * 9} {70 + ((i + 1) % 3) * 45}" stroke="#B89260" stroke-width="1.5"/>' for i in range(10)))
    leaves = ''.join(f'<ellipse cx="{110 + (k * 37) % 150}" cy="{95 + (k * 23) % 70}" rx="13" ry="6" fill="{JADE if k % 2 else "#5FAE7A"}" '
                     f'transform="rotate({(k * 47) % 180} {110 + (k * 37) % 150} {95 + (k * 23) % 70})"/>' for k in range(22))
    mortar = (f'<path d="M282 232 L290 190 L340 190 L348 232 Z" fill="{GREY_INK}"/>'
              f'<line x1="300" y1="196" x2="336" y2="150" stroke="#6B4A2B" stroke-width="7" stroke-linecap="round"/>')
    body = group('herbTray', f'<rect x="10" y="10" width="340" height="220" fill="{RICE}"/>', group('tray', tray), group('leaves', leaves), group('mortar', mortar))
    return frame('Picture: mint leaves drying on a bamboo tray beside a mortar', body)


def moon_cake():
    defs = lin('nightSky', [(0, NIGHT), (1, '#3A4A6B')])
    moon = f'<circle cx="250" cy="80" r="50" fill="{PALE_GOLD}"/><circle cx="266" cy="70" r="8" fill="#E9CB7A"/>'
    table = f'<rect x="10" y="176" width="340" height="54" fill="#6B3A2A"/>'
    plate = f'<ellipse cx="130" cy="180" rx="90" ry="22" fill="{RICE}" stroke="{GOLD}" stroke-width="3"/>'
    cakes = ''.join(f'<circle cx="{x}" cy="{y}" r="26" fill="#C98A3D" stroke="#9A6428" stroke-width="3"/>'
                    f'<circle cx="{x}" cy="{y}" r="16" fill="none" stroke="#9A6428" stroke-width="2"/>' for x, y in ((96, 164), (150, 160), (124, 140)))
    lamp = f'<path d="M300 176 L300 150 M288 150 L312 150 L306 128 L294 128 Z" stroke="{GOLD}" stroke-width="3" fill="{RED}"/>'
    body = group('moonCake', '<rect x="10" y="10" width="340" height="220" fill="url(#nightSky)"/>', moon, table, plate, group('cakes', cakes), lamp)
    return frame('Picture: moon cakes under the full moon, a lamp on the table', body, defs)


def chrysanthemum():
    wall = f'<rect x="10" y="10" width="340" height="220" fill="#E9DCC4"/><rect x="10" y="170" width="340" height="60" fill="#B8A58A"/>'
    bricks = ''.join(f'<line x1="10" y1="{y}" x2="350" y2="{y}" stroke="#D6C6AA" stroke-width="2"/>' for y in range(40, 170, 30))
    def mum(cx, cy, r):
        petals = ''.join(f'<ellipse cx="{cx + r * 0.55 * math.cos(math.radians(a)):.1f}" cy="{cy + r * 0.55 * math.sin(math.radians(a)):.1f}" rx="{r * 0.45:.1f}" ry="{r * 0.16:.1f}" '
                         f'fill="#F2C230" transform="rotate({a} {cx + r * 0.55 * math.cos(math.radians(a)):.1f} {cy + r * 0.55 * math.sin(math.radians(a)):.1f})"/>' for a in range(0, 360, 24))
        return petals + f'<circle cx="{cx}" cy="{cy}" r="{r * 0.25:.1f}" fill="#D99A1E"/>'
    stems = ''.join(f'<path d="M{x} 200 Q{x + 6} 160 {x + d} {y}" stroke="{DEEP_JADE}" stroke-width="4" fill="none"/>'
                    for x, d, y in ((90, -10, 120), (130, 10, 100), (170, -4, 130), (210, 12, 110), (250, 0, 135)))
    flowers = ''.join(mum(x, y, 26) for x, y in ((80, 120), (140, 100), (166, 130), (222, 110), (250, 135)))
    body = group('chrysanthemum', wall, bricks, group('stems', stems), group('flowers', flowers))
    return frame('Picture: small yellow chrysanthemums against a palace wall', body)


def horse_field():
    defs = lin('autumnSky', [(0, '#F3E2B8'), (1, '#F6EEDC')])
    grass = f'<path d="M10 160 Q180 140 350 160 L350 230 L10 230 Z" fill="#D9B45B"/>'
    hills = f'<path d="M10 150 Q90 100 170 140 Q250 96 350 140 L350 160 L10 160 Z" fill="#B7A07A"/>'
    horse = (f'<path d="M120 150 Q130 118 176 116 L214 112 Q232 92 246 96 L252 112 Q240 114 236 126 Q232 150 214 156 L206 196 L198 196 L196 160 '
             f'L150 160 L144 196 L136 196 L134 158 Q118 160 120 150 Z" fill="#6B3F2A"/>'
             f'<path d="M214 112 Q206 100 212 92" stroke="#3B2216" stroke-width="6" fill="none" stroke-linecap="round"/>'
             f'<path d="M120 150 Q100 156 96 176" stroke="#3B2216" stroke-width="6" fill="none" stroke-linecap="round"/>'
             f'<rect x="166" y="116" width="26" height="14" rx="3" fill="{RED}"/>')
    body = group('horseField', '<rect x="10" y="10" width="340" height="220" fill="url(#autumnSky)"/>', hills, grass, group('horse', horse))
    return frame('Picture: a chestnut horse with a red saddle on autumn grass', body, defs)


def snow_plum():
    defs = lin('snowSky', [(0, '#C9D3DC'), (1, RICE)])
    branch = (f'<path d="M20 220 C80 170 120 150 200 120 C250 100 290 70 330 40" stroke="#4A3226" stroke-width="8" fill="none" stroke-linecap="round"/>'
              f'<path d="M150 138 C160 110 150 90 170 70 M240 98 C260 110 280 120 300 140" stroke="#4A3226" stroke-width="5" fill="none" stroke-linecap="round"/>')
    snow = (f'<path d="M60 186 q30 -22 60 -34 q20 -4 30 -12" stroke="#FFFFFF" stroke-width="5" fill="none" stroke-linecap="round"/>'
            + ''.join(f'<circle cx="{(k * 53) % 340 + 10}" cy="{(k * 37) % 200 + 15}" r="{2 + k % 3}" fill="#FFFFFF"/>' for k in range(34)))
    plums = ''.join(blossom(x, y, 10, '#C8324A', PALE_GOLD) for x, y in ((120, 150), (170, 72), (210, 114), (262, 92), (300, 140), (316, 52)))
    lamp = f'<rect x="40" y="60" width="36" height="50" rx="8" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="3"/><line x1="58" y1="40" x2="58" y2="60" stroke="{GOLD}" stroke-width="3"/>'
    body = group('snowPlum', '<rect x="10" y="10" width="340" height="220" fill="url(#snowSky)"/>', lamp, group('branch', branch, plums), group('snow', snow))
    return frame('Picture: red plum blossoms under snow, one lit lantern', body, defs)


def lantern_night():
    sky = f'<rect x="10" y="10" width="340" height="220" fill="{NIGHT}"/>'
    wall = f'<rect x="10" y="140" width="340" height="90" fill="{DEEP_RED}"/><path d="M10 140 L350 140 L350 128 L10 128 Z" fill="#3A2A22"/>'
    def lantern(x, y):
        return (f'<line x1="{x}" y1="{y - 26}" x2="{x}" y2="{y - 14}" stroke="{GOLD}" stroke-width="2"/>'
                f'<ellipse cx="{x}" cy="{y}" rx="18" ry="15" fill="{RED}" stroke="{GOLD}" stroke-width="2"/>'
                f'<ellipse cx="{x}" cy="{y}" rx="10" ry="14" fill="#E0503E" fill-opacity="0.7"/>'
                f'<line x1="{x}" y1="{y + 15}" x2="{x}" y2="{y + 28}" stroke="{GOLD}" stroke-width="2"/>')
    lanterns = ''.join(lantern(x, 100) for x in range(40, 340, 56))
    glow = ''.join(f'<circle cx="{x}" cy="100" r="30" fill="{PALE_GOLD}" fill-opacity="0.12"/>' for x in range(40, 340, 56))
    stars = ''.join(f'<circle cx="{(k * 71) % 330 + 15}" cy="{(k * 29) % 60 + 18}" r="1.5" fill="#FFFFFF"/>' for k in range(16))
    body = group('lanternNight', sky, stars, wall, group('glow', glow), group('lanterns', lanterns))
    return frame('Picture: a row of red lanterns along the palace wall at night', body)


def osmanthus_cake():
    cloth = f'<rect x="10" y="10" width="340" height="220" fill="#E8D6B3"/>'
    plate = f'<ellipse cx="180" cy="140" rx="130" ry="62" fill="{RICE}" stroke="{JADE}" stroke-width="5"/>'
    cakes = ''.join(f'<rect x="{x}" y="{y}" width="52" height="36" rx="6" fill="#F3E3A8" stroke="#D9BE6A" stroke-width="2"/>'
                    + ''.join(f'<circle cx="{x + 10 + i * 11}" cy="{y + 10 + (i % 2) * 12}" r="2.5" fill="#E39B2B"/>' for i in range(4))
                    for x, y in ((96, 116), (154, 110), (212, 118), (126, 146), (184, 148)))
    sprig = ''.join(f'<circle cx="{290 + (k % 3) * 8}" cy="{60 + k * 7}" r="4" fill="#F2B33D"/>' for k in range(7))
    sprig += '<path d="M300 50 Q290 90 296 112" stroke="#5B3A29" stroke-width="3" fill="none"/>'
    body = group('osmanthusCake', cloth, plate, group('cakes', cakes), group('sprig', sprig))
    return frame('Picture: a plate of osmanthus cakes with a sprig of flowers', body)


def aster_hills():
    defs = lin('farSky', [(0, '#DCE6EE'), (1, '#F4EEE2')])
    hills = (f'<path d="M10 150 Q80 70 150 120 Q220 60 300 110 Q330 96 350 104 L350 230 L10 230 Z" fill="#8E7BB0"/>'
             f'<path d="M10 180 Q120 130 220 170 Q290 150 350 160 L350 230 L10 230 Z" fill="#A08CC0"/>')
    asters = ''.join(blossom(x, y, 7, '#8E6BB8', PALE_GOLD) for x, y in
                     ((30, 205), (60, 215), (92, 200), (126, 214), (160, 204), (196, 216), (232, 202), (266, 214), (300, 204), (332, 214)))
    road = f'<path d="M170 230 Q190 200 230 186 Q260 176 280 168" stroke="{PAPER}" stroke-width="8" fill="none"/>'
    cart = f'<rect x="226" y="170" width="26" height="16" rx="3" fill="{RED}"/><circle cx="232" cy="188" r="5" fill="{INK}"/><circle cx="248" cy="188" r="5" fill="{INK}"/>'
    body = group('asterHills', '<rect x="10" y="10" width="340" height="220" fill="url(#farSky)"/>', hills, road, cart, group('asters', asters))
    return frame('Picture: purple hills covered in asters, a red carriage on the road', body, defs)


def phoenix_pin():
    cushion = (f'<rect x="10" y="10" width="340" height="220" fill="{DEEP_RED}"/>'
               f'<rect x="60" y="70" width="240" height="120" rx="18" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
               + ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{GOLD}"/>' for x in (70, 290) for y in (80, 180)))
    pin = (f'<path d="M80 150 L240 118" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>'
           f'<path d="M240 118 q20 -30 44 -20 q-10 8 -6 18 q16 -4 22 8 q-16 2 -22 12 q-18 4 -38 -18 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>'
           f'<circle cx="258" cy="112" r="5" fill="{RED}" stroke="{PALE_GOLD}" stroke-width="1.5"/>'
           + ''.join(f'<path d="M{250 + i * 10} 126 L{250 + i * 10} 150" stroke="{PALE_GOLD}" stroke-width="1.5"/><circle cx="{250 + i * 10}" cy="152" r="3" fill="#FFFFFF"/>' for i in range(4)))
    shine = ''.join(f'<path d="M{x} {y} l4 -10 l4 10 l-4 10 Z" fill="{PALE_GOLD}" fill-opacity="0.8"/>' for x, y in ((110, 60), (300, 44), (200, 200)))
    body = group('phoenixPin', cushion, group('pin', pin), shine)
    return frame('Picture: a golden phoenix hairpin on a red silk cushion', body)


def main():
    write('Images/Pictures/peach_window.svg', peach_window())
    write('Images/Pictures/aster_pot.svg', aster_pot())
    write('Images/Pictures/writing_desk.svg', writing_desk())
    write('Images/Pictures/spring_rain.svg', spring_rain())
    for name, draw in (('rain_eaves', rain_eaves), ('herb_tray', herb_tray), ('moon_cake', moon_cake),
                       ('chrysanthemum', chrysanthemum), ('horse_field', horse_field), ('snow_plum', snow_plum),
                       ('lantern_night', lantern_night), ('osmanthus_cake', osmanthus_cake), ('aster_hills', aster_hills),
                       ('phoenix_pin', phoenix_pin)):
        write(f'Images/Pictures/{name}.svg', draw())


if __name__ == '__main__':
    main()
