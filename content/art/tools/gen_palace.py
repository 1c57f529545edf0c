"""The palace scene's own pieces beyond gen_furniture: the large courtyard map the scene scrolls,
the guide hand, the four frames of the sweeping animation, the panel's closing-tip lantern, the
further rubbish heaps and furniture of the decoration chain with their colour styles and
task-list icons.

    python3 content/art/tools/gen_palace.py
"""
import math
from svg import *
import gen_furniture as fu

STONE = fu.STONE


def shadow(cx, cy, rx, ry):
    return fu.shadow(cx, cy, rx, ry)


class Tone:
    """A colour style: body, trim, accent."""
    def __init__(self, name, body, trim, accent):
        self.name, self.body, self.trim, self.accent = name, body, trim, accent
        self.light = mix(body, '#FFFFFF', 0.3)
        self.shade = mix(body, INK, 0.35)


BLUE = '#2F5D9E'
CELADON = '#8FBFA3'
TONES = {
    'blueWhite': Tone('blueWhite', RICE, BLUE, BLUE),
    'redGold': Tone('redGold', RED, GOLD, PALE_GOLD),
    'celadon': Tone('celadon', CELADON, DEEP_JADE, RICE),
    'rosewood': Tone('rosewood', fu.ROSEWOOD, DARK_GOLD, JADE),
    'ebony': Tone('ebony', fu.EBONY, PALE_GOLD, JADE),
    'stone': Tone('stone', STONE, fu.STONE_DARK, JADE),
    'jade': Tone('jade', JADE, PALE_GOLD, RICE),
}


# ---- The map --------------------------------------------------------------------------------

# The map node is 1500 x 2668 units (twice the screen, so that the tasks scroll it); its
# picture is made at the size the default 450 x 800 window draws it, 900 x 1601 pixels: at
# the full 1500 x 2668 it would take 15 MiB decoded and most of the palace's opening time.
MAP_PICTURE = (900, 1601)


def big_map():
    """The courtyard drawn at twice the screen (1500 x 2668 units, pictured at MAP_PICTURE)."""
    w, h, defs, body = fu.backdrop()
    return 1500, 2668, defs, group('courtyard', body, extra='transform="scale(2)"')


# ---- Scene widgets ---------------------------------------------------------------------------

def guide_hand():
    """A pointing hand in a white glove with a gold cuff, fingertip at the top left, 96 x 110."""
    glove = (f'<path d="M18 10 Q26 2 32 12 L42 48 Q48 40 56 44 Q62 38 70 44 Q78 40 84 50 L86 76 Q86 100 62 104 '
             f'L44 104 Q30 100 24 84 L12 60 Q8 50 18 50 L28 62 Z" fill="{RICE}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    lines = f'<path d="M56 46 L58 66 M70 46 L71 66" stroke="{GREY_INK}" stroke-width="2" fill="none"/>'
    cuff = f'<rect x="38" y="96" width="50" height="12" rx="5" fill="{GOLD}" stroke="{INK}" stroke-width="2.5" transform="rotate(-8 63 102)"/>'
    glow = f'<circle cx="20" cy="10" r="9" fill="{PALE_GOLD}" fill-opacity="0.7"/>'
    return 96, 110, '', group('hand', glow, glove, lines, cuff)


def clean_frame(k):
    """Frame k (1..4) of the sweeping: a broom sweeping through a dust cloud with sparkles, 260 x 220."""
    ang = (-25, -5, 15, -10)[k - 1]
    puffs = ''.join(f'<circle cx="{130 + 70 * math.cos(a + k):.1f}" cy="{150 + 28 * math.sin(a + k):.1f}" r="{22 + 6 * ((i + k) % 3)}" '
                    f'fill="{mix(PAPER, GREY_INK, 0.35)}" fill-opacity="{0.75 - 0.12 * k:.2f}"/>'
                    for i, a in enumerate([x * 1.05 for x in range(6)]))
    sparks = ''.join(f'<path d="{star_path(40 + 45 * ((i * 37 + k * 23) % 5), 40 + 30 * ((i * 11 + k * 7) % 4), 10 + 2 * (i % 2))}" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="1.5"/>'
                     for i in range(k + 2))
    broom = group('broom',
                  f'<rect x="124" y="20" width="10" height="120" rx="4" fill="{fu.ROSEWOOD_LIGHT}" stroke="{INK}" stroke-width="2"/>',
                  f'<path d="M104 136 L154 136 L170 196 L88 196 Z" fill="{mix(GOLD, PAPER, 0.3)}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
                  f'<path d="M100 150 L158 150" stroke="{RED}" stroke-width="4"/>',
                  ''.join(f'<path d="M{98 + 9 * i} 160 L{94 + 10 * i} 194" stroke="{DARK_GOLD}" stroke-width="1.5"/>' for i in range(8)),
                  extra=f'transform="rotate({ang} 129 140)"')
    return 260, 220, '', group(f'sweep{k}', puffs, broom, sparks)


def star_path(cx, cy, r):
    p = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.35
        a = math.radians(-90 + 45 * i)
        p.append(f'{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}')
    return 'M' + ' L'.join(p) + ' Z'


def tip_lantern():
    """The task panel's closing tip: a red palace lantern with a gold tassel, 90 x 120."""
    return 90, 120, '', group('lantern',
                              f'<rect x="40" y="2" width="10" height="10" fill="{GOLD}"/>',
                              f'<ellipse cx="45" cy="54" rx="36" ry="40" fill="{RED}" stroke="{DEEP_RED}" stroke-width="3"/>',
                              ''.join(f'<path d="M45 14 Q{45 + dx} 54 45 94" stroke="{DEEP_RED}" stroke-width="2" fill="none"/>' for dx in (-24, 0, 24)),
                              f'<rect x="26" y="12" width="38" height="8" rx="3" fill="{GOLD}"/><rect x="26" y="88" width="38" height="8" rx="3" fill="{GOLD}"/>',
                              f'<text x="45" y="64" font-size="26" text-anchor="middle" fill="{PALE_GOLD}" font-family="serif">福</text>',
                              f'<path d="M45 96 L45 118 M39 100 L40 118 M51 100 L50 118" stroke="{GOLD}" stroke-width="3"/>')


# ---- Rubbish ---------------------------------------------------------------------------------

def broken_tiles():
    """Rubbish: fallen roof tiles and a cracked beam, 220 x 160."""
    tiles = ''.join(f'<path d="M{x} {y} q20 -14 40 0 l-4 14 q-16 -10 -32 0 Z" fill="{mix(JADE, NIGHT, 0.45)}" stroke="{INK}" stroke-width="2" transform="rotate({r} {x + 20} {y})"/>'
                    for x, y, r in ((30, 118, -12), (80, 128, 8), (130, 116, 20), (60, 100, -30), (112, 96, 4)))
    beam = f'<path d="M20 140 L190 110 L196 124 L26 152 Z" fill="{fu.ROSEWOOD}" stroke="{INK}" stroke-width="2.5"/><path d="M110 126 l8 -6 l-2 10 l10 -4" stroke="{INK}" stroke-width="2" fill="none"/>'
    dust = f'<ellipse cx="110" cy="140" rx="96" ry="16" fill="{GREY_INK}" fill-opacity="0.35"/>'
    return 220, 160, '', group('brokenTiles', shadow(110, 146, 100, 12), dust, beam, tiles)


def old_crates():
    """Rubbish: two old wooden crates, one stacked askew on the other, 220 x 160."""
    wood = mix(fu.ROSEWOOD, GREY_INK, 0.25)

    def crate(x, y, w, h, rot, gid):
        planks = ''.join(f'<path d="M{x + 4} {y + k * h / 3:.0f} L{x + w - 4} {y + k * h / 3:.0f}" stroke="{mix(wood, INK, 0.4)}" stroke-width="2"/>' for k in (1, 2))
        brace = f'<path d="M{x + 6} {y + 6} L{x + w - 6} {y + h - 6}" stroke="{mix(wood, INK, 0.3)}" stroke-width="5"/>'
        return group(gid, f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{wood}" stroke="{INK}" stroke-width="2.5"/>', planks, brace,
                     f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="none" stroke="{mix(wood, INK, 0.5)}" stroke-width="6" stroke-opacity="0.5"/>',
                     extra=f'transform="rotate({rot} {x + w / 2} {y + h / 2})"')
    dust = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GREY_INK}" fill-opacity="0.22"/>' for x, y, r in ((16, 140, 6), (204, 142, 5), (120, 150, 4)))
    return 220, 160, '', group('crates', shadow(110, 146, 100, 12), crate(24, 74, 96, 70, 0, 'lowerCrate'), crate(108, 84, 86, 62, 0, 'sideCrate'),
                              crate(48, 22, 80, 56, -8, 'topCrate'), dust)


def scattered_leaves():
    """Rubbish: a few dry leaves scattered in a corner, 220 x 160."""
    spots = ((30, 120, 20, fu.GOLD), (60, 138, 110, fu.LEAF_BROWN), (92, 116, 60, fu.DARK_GOLD), (128, 140, 150, fu.GOLD),
             (160, 122, 30, fu.LEAF_BROWN), (190, 140, 80, fu.DARK_GOLD), (110, 96, 130, fu.PALE_GOLD), (48, 96, 170, fu.LEAF_BROWN))
    leaves = ''.join(fu.leaf(x, y, 11, r, c) for x, y, r, c in spots)
    return 220, 160, '', group('scatteredLeaves', shadow(110, 146, 96, 8), leaves)


def tick():
    """The chosen style's tick, drawn in front of its picture, 36 x 36."""
    return 36, 36, '', group('tick', f'<circle cx="18" cy="18" r="15" fill="{JADE}" stroke="{RICE}" stroke-width="3"/>',
                              f'<path d="M10 18 l6 6 l11 -12" stroke="{RICE}" stroke-width="4" fill="none" stroke-linecap="round" stroke-linejoin="round"/>')


def fallen_branch():
    """Rubbish: a fallen plum branch with dry leaves, 220 x 160."""
    br = f'<path d="M14 130 Q80 110 120 118 Q160 96 206 104" stroke="{mix(fu.ROSEWOOD, INK, 0.3)}" stroke-width="9" fill="none" stroke-linecap="round"/>'
    twigs = ''.join(f'<path d="M{x} {y} q{dx} -20 {dx * 2} -30" stroke="{mix(fu.ROSEWOOD, INK, 0.3)}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                    for x, y, dx in ((60, 120, 8), (120, 116, -6), (160, 104, 10)))
    leaves = ''.join(fu.leaf(x, y, 10, r, c) for x, y, r, c in ((70, 90, 30, fu.LEAF_BROWN), (132, 88, -20, GOLD), (180, 76, 50, fu.LEAF_BROWN), (40, 136, 10, GOLD), (100, 140, -40, fu.LEAF_BROWN)))
    return 220, 160, '', group('branch', shadow(110, 140, 100, 12), br, twigs, leaves)


# ---- Furniture -------------------------------------------------------------------------------

def vase(t):
    """A tall porcelain vase with a lotus scroll, 140 x 220."""
    body = (f'<path d="M56 20 L84 20 L82 44 Q122 70 118 130 Q114 186 88 206 L52 206 Q26 186 22 130 Q18 70 58 44 Z" '
            f'fill="{t.body}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    lip = f'<rect x="50" y="14" width="40" height="10" rx="4" fill="{t.body}" stroke="{INK}" stroke-width="2.5"/>'
    bands = (f'<path d="M34 84 Q70 94 106 84" stroke="{t.trim}" stroke-width="4" fill="none"/>'
             f'<path d="M30 170 Q70 180 110 170" stroke="{t.trim}" stroke-width="4" fill="none"/>')
    lotus = ''.join(f'<path d="M{x} 130 q-14 -20 0 -32 q14 12 0 32 Z" fill="{t.accent}" fill-opacity="0.8"/>' for x in (50, 70, 90))
    scroll = f'<path d="M36 140 q14 -16 34 0 q20 16 34 0" stroke="{t.trim}" stroke-width="2.5" fill="none"/>'
    shine = f'<path d="M40 90 Q36 130 46 166" stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="6" fill="none" stroke-linecap="round"/>'
    stand = f'<path d="M44 204 L96 204 L104 216 L36 216 Z" fill="{fu.ROSEWOOD}" stroke="{INK}" stroke-width="2"/>'
    return 140, 220, '', group(f'vase_{t.name}', shadow(70, 214, 52, 7), body, lip, bands, lotus, scroll, shine, stand)


def moon_gate(t):
    """A round moon gate in a garden wall with a tiled coping, 360 x 300."""
    wall = f'<rect x="10" y="60" width="340" height="230" fill="{t.body}" stroke="{INK}" stroke-width="3"/>'
    coping = (f'<path d="M0 62 L360 62 L344 36 L16 36 Z" fill="{mix(JADE, NIGHT, 0.4)}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
              + ''.join(f'<path d="M{x} 40 L{x} 60" stroke="{NIGHT}" stroke-width="2"/>' for x in range(30, 340, 20)))
    hole = f'<circle cx="180" cy="186" r="96" fill="{mix(JADE, PAPER, 0.45)}" stroke="{t.trim}" stroke-width="10"/>'
    garden = (f'<path d="M90 250 Q140 200 180 230 Q230 190 270 250 L270 282 L90 282 Z" fill="{JADE}" fill-opacity="0.8"/>'
              f'<path d="M150 200 L150 140 M160 200 Q170 160 190 140" stroke="{DEEP_JADE}" stroke-width="4" fill="none"/>')
    lattice = ''.join(f'<rect x="{x}" y="100" width="34" height="34" fill="none" stroke="{t.trim}" stroke-width="3" transform="rotate(45 {x + 17} 117)"/>' for x in (34, 292))
    plaque = f'<rect x="140" y="70" width="80" height="22" rx="3" fill="{t.trim}" stroke="{INK}" stroke-width="2"/>'
    return 360, 300, '', group(f'gate_{t.name}', shadow(180, 290, 170, 10), wall, coping, hole, garden, lattice, plaque)


def pond(t):
    """A stone-rimmed pond with lotus or koi, 380 x 240."""
    rim = f'<ellipse cx="190" cy="140" rx="180" ry="86" fill="{STONE}" stroke="{INK}" stroke-width="3"/>'
    water = f'<ellipse cx="190" cy="136" rx="156" ry="68" fill="{mix(BLUE, JADE, 0.4)}"/>'
    ripples = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="30" ry="8" fill="none" stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="2"/>' for x, y in ((120, 120), (250, 150), (200, 100)))
    if t.name == 'jade':
        life = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="22" ry="12" fill="{JADE}" stroke="{DEEP_JADE}" stroke-width="2"/>'
                       f'<path d="M{x} {y - 10} q-8 -16 0 -28 q8 12 0 28 Z" fill="#F4A6B8"/>' for x, y in ((110, 140), (260, 120), (200, 170)))
    else:
        life = ''.join(f'<path d="M{x} {y} q18 -10 34 0 q-16 10 -34 0 Z M{x} {y} l-10 -7 l0 14 Z" fill="{c}" stroke="{INK}" stroke-width="1"/>'
                       for x, y, c in ((110, 130, '#F08A3C'), (230, 150, RICE), (190, 110, RED)))
    rocks = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.7:.1f}" fill="{fu.STONE_LIGHT}" stroke="{INK}" stroke-width="2"/>' for x, y, r in ((30, 110, 22), (350, 160, 26), (60, 200, 18)))
    return 380, 240, '', group(f'pond_{t.name}', rim, water, ripples, life, rocks)


def lantern_post(t):
    """A stone lantern post (or a red lantern on a post), 120 x 240."""
    base = f'<rect x="30" y="210" width="60" height="18" rx="3" fill="{t.shade}" stroke="{INK}" stroke-width="2.5"/>'
    post = f'<rect x="48" y="110" width="24" height="102" fill="{t.body}" stroke="{INK}" stroke-width="2.5"/>'
    house = (f'<rect x="28" y="66" width="64" height="48" fill="{t.body}" stroke="{INK}" stroke-width="2.5"/>'
             f'<rect x="44" y="78" width="32" height="26" fill="{PALE_GOLD}" stroke="{t.trim}" stroke-width="2"/>'
             f'<circle cx="60" cy="91" r="9" fill="{GOLD}" fill-opacity="0.8"/>')
    roof = f'<path d="M10 70 Q60 30 110 70 Z" fill="{t.shade}" stroke="{INK}" stroke-width="2.5"/><circle cx="60" cy="36" r="8" fill="{t.trim}" stroke="{INK}" stroke-width="2"/>'
    return 120, 240, '', group(f'lanternPost_{t.name}', shadow(60, 228, 50, 7), base, post, house, roof)


def bench(t):
    """A long garden bench, 260 x 140."""
    seat = f'<path d="M20 60 L240 60 L250 78 L10 78 Z" fill="{t.light}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
    apron = f'<rect x="14" y="76" width="232" height="16" fill="{t.body}" stroke="{INK}" stroke-width="2.5"/><path d="M40 84 L220 84" stroke="{t.trim}" stroke-width="2"/>'
    legs = ''.join(f'<path d="M{x} 90 L{x} 128 L{x + 16} 128 L{x + 16} 90 Z" fill="{t.body}" stroke="{INK}" stroke-width="2.2"/>' for x in (26, 218))
    cushion = f'<rect x="60" y="46" width="140" height="18" rx="8" fill="{t.accent}" stroke="{INK}" stroke-width="2"/>'
    return 260, 140, '', group(f'bench_{t.name}', shadow(130, 130, 120, 9), legs, apron, seat, cushion)


def bamboo():
    """Potted bamboo in a blue-and-white tub, 150 x 260."""
    tub = f'<path d="M34 200 L116 200 L108 252 L42 252 Z" fill="{RICE}" stroke="{INK}" stroke-width="2.5"/><path d="M40 220 Q75 230 110 220" stroke="{BLUE}" stroke-width="3" fill="none"/>'
    stems = ''.join(f'<path d="M{x} 200 L{x + d} 20" stroke="{JADE}" stroke-width="7"/>' + ''.join(f'<path d="M{x + d * (1 - k / 200):.0f} {k} l8 0" stroke="{DEEP_JADE}" stroke-width="3"/>' for k in (60, 110, 160))
                    for x, d in ((60, -10), (78, 6), (92, 20)))
    leaves = ''.join(f'<path d="M{x} {y} q{22 * s} -6 {40 * s} 6 q-{20 * s} 2 -{40 * s} -6 Z" fill="{DEEP_JADE if i % 2 else JADE}"/>'
                     for i, (x, y, s) in enumerate(((52, 40, -1), (70, 60, 1), (100, 30, 1), (60, 100, -1), (96, 90, 1), (84, 140, -1))))
    return 150, 260, '', group('bamboo', shadow(75, 252, 50, 6), stems, leaves, tub)


def incense_burner(t):
    """A three-legged bronze incense burner with a wisp of smoke, 160 x 200."""
    body = f'<ellipse cx="80" cy="130" rx="60" ry="40" fill="{t.body}" stroke="{INK}" stroke-width="3"/>'
    lid = f'<path d="M36 108 Q80 70 124 108 Z" fill="{t.shade}" stroke="{INK}" stroke-width="2.5"/><circle cx="80" cy="80" r="10" fill="{t.trim}" stroke="{INK}" stroke-width="2"/>'
    legs = ''.join(f'<path d="M{x} 160 l-6 30 l14 0 l2 -30 Z" fill="{t.shade}" stroke="{INK}" stroke-width="2"/>' for x in (42, 78, 114))
    ears = ''.join(f'<path d="M{x} 110 q{10 * s} -24 {22 * s} -6" stroke="{t.trim}" stroke-width="6" fill="none"/>' for x, s in ((30, -1), (130, 1)))
    band = f'<path d="M24 134 Q80 150 136 134" stroke="{t.trim}" stroke-width="4" fill="none"/>'
    smoke = f'<path d="M80 70 q-14 -16 0 -30 q14 -14 0 -30" stroke="{GREY_INK}" stroke-opacity="0.5" stroke-width="4" fill="none"/>'
    return 160, 200, '', group('incense', shadow(80, 190, 64, 7), legs, body, band, ears, lid, smoke)


def birdcage():
    """A domed bamboo birdcage with a songbird, 130 x 200."""
    dome = f'<path d="M20 170 L20 80 Q65 10 110 80 L110 170 Z" fill="{PAPER}" fill-opacity="0.35" stroke="{DARK_GOLD}" stroke-width="3"/>'
    bars = ''.join(f'<path d="M{x} 170 L{x} {80 - 30 * math.sin(math.pi * (x - 20) / 90):.0f}" stroke="{DARK_GOLD}" stroke-width="2"/>' for x in range(32, 110, 12))
    base = f'<rect x="12" y="168" width="106" height="16" rx="4" fill="{fu.ROSEWOOD}" stroke="{INK}" stroke-width="2.5"/>'
    hook = f'<path d="M65 30 L65 10 q0 -8 8 -8" stroke="{GOLD}" stroke-width="4" fill="none"/>'
    bird = f'<ellipse cx="66" cy="128" rx="18" ry="12" fill="{mix(PALE_GOLD, "#FFE14D", 0.5)}" stroke="{INK}" stroke-width="1.5"/><circle cx="80" cy="120" r="8" fill="{mix(PALE_GOLD, "#FFE14D", 0.5)}" stroke="{INK}" stroke-width="1.5"/><circle cx="82" cy="118" r="1.5" fill="{INK}"/><path d="M88 120 l6 2 l-6 2 Z" fill="{RED}"/>'
    perch = f'<path d="M30 142 L100 142" stroke="{fu.ROSEWOOD}" stroke-width="4"/>'
    return 130, 200, '', group('birdcage', shadow(65, 186, 56, 6), dome, bars, perch, bird, base, hook)


def bookshelf():
    """An open rosewood shelf with scrolls, books and a vase, 200 x 240."""
    s = fu.STYLES[1]
    frame = f'<rect x="14" y="10" width="172" height="214" fill="{s.body}" stroke="{INK}" stroke-width="3"/>'
    shelves = ''.join(f'<rect x="20" y="{y}" width="160" height="60" fill="{s.shade}"/>' for y in (18, 86, 154))
    books = ''.join(f'<rect x="{x}" y="{y}" width="12" height="50" fill="{c}" stroke="{INK}" stroke-width="1"/>'
                    for x, y, c in ((28, 28, NIGHT), (42, 28, JADE), (56, 28, RED), (120, 164, NIGHT), (134, 164, GOLD)))
    scrolls = ''.join(f'<rect x="{x}" y="{y}" width="46" height="12" rx="6" fill="{PAPER}" stroke="{DARK_GOLD}" stroke-width="2"/>' for x, y in ((100, 62), (110, 48), (30, 196)))
    vase_s = f'<path d="M60 130 q-14 -20 6 -36 l8 0 q20 16 6 36 Z" fill="{RICE}" stroke="{BLUE}" stroke-width="2"/>'
    return 200, 240, '', group('bookshelf', shadow(100, 226, 96, 7), frame, shelves, books, scrolls, vase_s)


def guqin():
    """A zither on its low table, 300 x 150."""
    table = f'<rect x="30" y="90" width="240" height="14" rx="3" fill="{fu.ROSEWOOD}" stroke="{INK}" stroke-width="2.5"/>' + ''.join(f'<rect x="{x}" y="102" width="12" height="40" fill="{fu.ROSEWOOD}" stroke="{INK}" stroke-width="2"/>' for x in (44, 244))
    qin = f'<path d="M20 80 Q150 62 282 76 L280 90 Q150 82 22 94 Z" fill="{fu.EBONY}" stroke="{INK}" stroke-width="2.5"/>'
    strings = ''.join(f'<path d="M40 {82 + i * 1.6:.1f} L270 {78 + i * 1.4:.1f}" stroke="{PALE_GOLD}" stroke-width="0.8"/>' for i in range(7))
    studs = ''.join(f'<circle cx="{x}" cy="{76 - (x - 40) * 0.02:.1f}" r="2.4" fill="{RICE}"/>' for x in range(70, 260, 24))
    tassel = f'<path d="M270 86 L276 118" stroke="{RED}" stroke-width="4"/>'
    return 300, 150, '', group('guqin', shadow(150, 142, 130, 7), table, qin, strings, studs, tassel)


def flower_stand(kind):
    """The flower stand of gen_furniture with orchids or plum blossom instead of peonies."""
    w, h, defs, body = fu.huajia()
    if kind == 'orchid':
        cover = ''.join(f'<path d="M75 76 Q{75 + dx} 40 {75 + dx * 1.6:.0f} 10" stroke="{DEEP_JADE}" stroke-width="3" fill="none"/>' for dx in (-20, -6, 10, 24))
        cover += ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="#C8A2E0" stroke="{INK}" stroke-width="1"/>' for x, y in ((48, 30), (92, 26), (70, 14)))
    else:
        cover = f'<path d="M75 76 Q60 40 40 20 M75 60 Q100 40 112 16" stroke="{mix(fu.ROSEWOOD, INK, 0.3)}" stroke-width="4" fill="none"/>'
        cover += ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="#F7C6D0" stroke="{RED}" stroke-width="1"/>' for x, y in ((44, 24), (56, 38), (104, 22), (94, 40), (110, 14)))
    return w, h, defs, group(f'stand_{kind}', body, f'<rect x="28" y="0" width="94" height="70" fill="{PAPER}" fill-opacity="0"/>', cover)


PIECES = {
    'laji4': (broken_tiles, 'Rubbish: fallen roof tiles and a cracked beam'),
    'laji5': (fallen_branch, 'Rubbish: a fallen plum branch'),
    'pingA1': (lambda: vase(TONES['blueWhite']), 'Vase, blue and white'),
    'pingA2': (lambda: vase(TONES['redGold']), 'Vase, red glaze with gold'),
    'pingA3': (lambda: vase(TONES['celadon']), 'Vase, celadon'),
    'yuemen1': (lambda: moon_gate(TONES['stone']), 'Moon gate, grey stone'),
    'yuemen2': (lambda: moon_gate(TONES['redGold']), 'Moon gate, red wall with gold'),
    'chi1': (lambda: pond(TONES['jade']), 'Pond with lotus'),
    'chi2': (lambda: pond(TONES['stone']), 'Pond with koi'),
    'deng1': (lambda: lantern_post(TONES['stone']), 'Stone lantern post'),
    'deng2': (lambda: lantern_post(TONES['redGold']), 'Red lacquer lantern post'),
    'deng3': (lambda: lantern_post(TONES['jade']), 'Jade lantern post'),
    'deng4': (lambda: lantern_post(TONES['ebony']), 'Ebony lantern post'),
    'yizi1': (lambda: bench(TONES['rosewood']), 'Garden bench, rosewood'),
    'yizi2': (lambda: bench(TONES['redGold']), 'Garden bench, red lacquer'),
    'zhu1': (bamboo, 'Potted bamboo'),
    'xianglu1': (lambda: incense_burner(TONES['redGold']), 'Incense burner, bronze and gold'),
    'xianglu2': (lambda: incense_burner(TONES['jade']), 'Incense burner, jade green'),
    'niaolong1': (birdcage, 'Birdcage with a songbird'),
    'shujia1': (bookshelf, 'Open shelf with books and scrolls'),
    'qin1': (guqin, 'Zither on its table'),
    'huajia2': (lambda: flower_stand('orchid'), 'Flower stand with orchids'),
    'huajia3': (lambda: flower_stand('plum'), 'Flower stand with plum blossom'),
}

# Rubbish heaps are nodes named after their picture, so each heap of the chain has a name of
# its own; these reuse the five drawings.
# Each heap shows what its task names: 搬开旧木箱 old crates, 拾起角落的碎叶 a few leaves, 扫净池边杂草
# weeds, 清走最后一堆杂物 clutter.
HEAP_COPIES = {'laji6': fu.laji_leaves, 'laji7': fu.laji_weeds, 'laji8': old_crates, 'laji9': fu.laji_clutter,
               'laji10': scattered_leaves, 'laji11': fu.laji_weeds, 'laji12': fu.laji_clutter}


def main():
    out = fu.out
    for name, (make, title) in PIECES.items():
        piece = make()
        out(f'Furniture/hh_{name}.svg', piece, title)
        out(f'FurnitureSmall/hh_{name}.svg', fu.icon(*piece), title + ' (task-list icon)')
    for name, make in HEAP_COPIES.items():
        piece = make()
        out(f'Furniture/hh_{name}.svg', piece, 'Rubbish heap')
        out(f'FurnitureSmall/hh_{name}.svg', fu.icon(*piece), 'Rubbish heap (task-list icon)')
    w, h, defs, body = big_map()
    write('Furniture/hh_map.svg', svg(w, h, body, 'The courtyard map of the palace scene, twice the screen', defs, MAP_PICTURE))
    out('Furniture/hh_guidehand.svg', guide_hand(), 'Guide hand')
    for k in range(1, 5):
        out(f'Furniture/hh_clean{k}.svg', clean_frame(k), f'Sweeping animation, frame {k}')
    out('Furniture/hh_lantern.svg', tip_lantern(), 'Task panel closing tip: a palace lantern')
    out('Furniture/hh_selecttick.svg', tick(), 'Colour-style slot: the tick of the chosen style')


if __name__ == '__main__':
    main()
