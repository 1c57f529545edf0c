"""The palace decoration scene: furniture and rubbish (Furniture/hh_*.png) with their task-list
icons (FurnitureSmall/hh_*.png), the speaking characters and speech panels of the scene, the
colour-style swatch frames, the furniture-bar button, the two coin-wheel prizes (the yellow duck
and the stone lion), the courtyard backdrop (Backgrounds/palace), the chat stickers
(Images/Sticker) and two more palace ladies for the group chats (ProfilePicture/Profile/r/4_*).

    python3 content/art/tools/gen_furniture.py

Furniture pictures are drawn around their own foot point; the task-list icon reuses the same
drawing, scaled into a 96 x 96 paper tile.
"""
import random
from svg import *
import gen_figures as fig

# Wood and stone tones, derived from the palette.
ROSEWOOD = mix(DEEP_RED, INK, 0.35)
ROSEWOOD_LIGHT = mix(ROSEWOOD, GOLD, 0.3)
EBONY = mix(INK, NIGHT, 0.3)
STONE = mix(GREY_INK, PAPER, 0.55)
STONE_DARK = mix(GREY_INK, INK, 0.15)
STONE_LIGHT = mix(STONE, '#FFFFFF', 0.45)
LEAF_BROWN = mix(GOLD, DEEP_RED, 0.45)
DUCK = mix(PALE_GOLD, '#FFE14D', 0.55)
BEAK = mix(mix(GOLD, RED, 0.3), '#FFFFFF', 0.15)


class Wood:
    """A colour style of a wooden piece: body, light top face, shade, trim, inlay."""
    def __init__(self, name, body, trim, inlay, panel, paint):
        self.name, self.body, self.trim, self.inlay = name, body, trim, inlay
        self.top = mix(body, '#FFFFFF', 0.22)
        self.shade = mix(body, INK, 0.4)
        self.panel, self.paint = panel, paint   # folding-screen panel fill and its painting colour


STYLES = {
    1: Wood('rosewood', ROSEWOOD, DARK_GOLD, JADE, PAPER, INK),
    2: Wood('redLacquer', RED, GOLD, PALE_GOLD, mix(PALE_GOLD, PAPER, 0.4), RED),
    3: Wood('ebonyJade', EBONY, mix(JADE, PALE_GOLD, 0.35), JADE, NIGHT, PALE_GOLD),
}


def shadow(cx, cy, rx, ry, a=0.22):
    return f'<ellipse id="groundShadow" cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{INK}" fill-opacity="{a}"/>'


# ---- Rubbish --------------------------------------------------------------------------------

def leaf(x, y, r, rot, c):
    return (f'<path d="M{-r} 0 Q0 {-r * 0.7:.1f} {r} 0 Q0 {r * 0.7:.1f} {-r} 0 Z" fill="{c}" '
            f'transform="translate({f(x)} {f(y)}) rotate({rot})"/>'
            f'<path d="M{-r} 0 L{r} 0" stroke="{mix(c, INK, 0.35)}" stroke-width="1" transform="translate({f(x)} {f(y)}) rotate({rot})"/>')


def laji_leaves():
    """A heap of fallen leaves and twigs swept into a mound, 220 x 160."""
    rnd = random.Random(11)
    mound = (f'<path d="M22 138 Q40 70 110 62 Q180 70 198 138 Z" fill="url(#mound)"/>')
    leaves = []
    cols = [GOLD, DARK_GOLD, LEAF_BROWN, mix(DEEP_RED, GOLD, 0.3), mix(GREY_INK, GOLD, 0.4), PALE_GOLD]
    for _ in range(46):
        x = rnd.uniform(30, 190)
        top = 138 - (1 - ((x - 110) / 88) ** 2) * 70
        y = rnd.uniform(top + 4, 140)
        leaves.append(leaf(x, y, rnd.uniform(7, 12), rnd.randint(0, 180), rnd.choice(cols)))
    loose = ''.join(leaf(x, y, 8, r, c) for x, y, r, c in
                    ((12, 146, 30, GOLD), (206, 144, 120, LEAF_BROWN), (60, 152, 80, DARK_GOLD), (168, 154, 10, GOLD)))
    twigs = (f'<path d="M48 104 L92 84 M70 94 l6 -14 M150 80 L186 110 M168 94 l10 -4" stroke="{ROSEWOOD}" '
             f'stroke-width="3.5" stroke-linecap="round" fill="none"/>')
    dust = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GREY_INK}" fill-opacity="0.25"/>'
                   for x, y, r in ((20, 128, 5), (200, 126, 4), (110, 50, 3), (80, 56, 2.5)))
    defs = lin('mound', [(0, mix(LEAF_BROWN, GOLD, 0.3)), (1, mix(LEAF_BROWN, INK, 0.3))])
    body = group('leafHeap', shadow(110, 140, 96, 16), mound, group('leaves', *leaves), twigs, loose, dust)
    return 220, 160, defs, body


def laji_clutter():
    """Clutter left under the corridor: a broken crate, a cracked jar, a torn cloth, 220 x 160."""
    crate_c = mix(ROSEWOOD, GREY_INK, 0.35)
    crate = group('brokenCrate',
                  f'<path d="M20 140 L24 70 L104 62 L108 140 Z" fill="{crate_c}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
                  f'<path d="M22 104 L106 100 M64 66 L66 140" stroke="{mix(crate_c, INK, 0.4)}" stroke-width="3"/>',
                  f'<path d="M24 70 L42 50 L122 44 L104 62 Z" fill="{mix(crate_c, "#FFFFFF", 0.2)}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>',
                  f'<path d="M84 46 L96 30 L104 46" fill="{mix(crate_c, "#FFFFFF", 0.2)}" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>',
                  f'<path d="M40 82 l10 8 l-6 6 M86 118 l8 -6" stroke="{INK}" stroke-width="1.5" fill="none"/>')
    jar_c = mix(NIGHT, STONE, 0.45)
    jar = group('crackedJar',
                f'<path d="M128 140 Q112 110 126 88 L132 80 L164 80 L170 88 Q184 110 168 140 Z" fill="{jar_c}" stroke="{INK}" stroke-width="2.5"/>',
                f'<rect x="130" y="72" width="36" height="10" rx="3" fill="{mix(jar_c, INK, 0.3)}"/>',
                f'<path d="M128 104 Q148 96 170 104" stroke="{RICE}" stroke-opacity="0.6" stroke-width="3" fill="none"/>',
                f'<path d="M150 82 l-6 16 l8 8 l-8 14" stroke="{INK}" stroke-width="2" fill="none"/>')
    cloth = group('tornCloth',
                  f'<path d="M92 150 Q100 124 126 132 Q150 120 166 138 Q190 132 204 150 Z" fill="{mix(RED, GREY_INK, 0.5)}" stroke="{INK}" stroke-width="2"/>',
                  f'<path d="M120 150 l6 -10 l6 10 M170 150 l5 -8 l5 8" fill="{PAPER}" stroke="{INK}" stroke-width="1.5"/>')
    shards = ''.join(f'<path d="M{x} {y} l8 -4 l3 7 Z" fill="{jar_c}" stroke="{INK}" stroke-width="1.2"/>'
                     for x, y in ((182, 146), (196, 138), (10, 148)))
    web = (f'<path d="M24 70 Q34 80 30 96 M24 70 Q38 76 50 70 M28 84 Q36 82 42 72" stroke="{RICE}" '
           f'stroke-opacity="0.8" stroke-width="1.2" fill="none"/>')
    dust = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GREY_INK}" fill-opacity="0.22"/>'
                   for x, y, r in ((14, 132, 7), (206, 126, 6), (190, 110, 4), (114, 60, 4)))
    body = group('clutter', shadow(110, 144, 104, 14), crate, jar, cloth, shards, web, dust)
    return 220, 160, '', body


def laji_weeds():
    """A clump of overgrown weeds with stones, 220 x 160."""
    rnd = random.Random(23)
    blades = []
    for i in range(34):
        x = 30 + i * 160 / 33 + rnd.uniform(-4, 4)
        h = 50 + (1 - abs(x - 110) / 90) * 70 + rnd.uniform(-14, 10)
        lean = rnd.uniform(-26, 26)
        c = rnd.choice([JADE, DEEP_JADE, mix(JADE, GOLD, 0.35), mix(DEEP_JADE, GREY_INK, 0.3)])
        blades.append(f'<path d="M{f(x - 5)} 142 Q{f(x + lean * 0.3)} {f(142 - h * 0.6)} {f(x + lean)} {f(142 - h)} '
                      f'Q{f(x + lean * 0.2 + 3)} {f(142 - h * 0.5)} {f(x + 5)} 142 Z" fill="{c}"/>')
    dry = ''.join(f'<path d="M{x} 142 Q{x + 4} 100 {x + 14} 78" stroke="{DARK_GOLD}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
                  f'<ellipse cx="{x + 14}" cy="76" rx="4" ry="8" fill="{GOLD}" transform="rotate(30 {x + 14} 76)"/>'
                  for x in (52, 140))
    flowers = ''.join(f'<circle cx="{x}" cy="{y}" r="4" fill="{RICE}"/><circle cx="{x}" cy="{y}" r="1.6" fill="{GOLD}"/>'
                      for x, y in ((78, 104), (168, 96), (118, 70)))
    stones = ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="2"/>'
                     f'<ellipse cx="{x - rx * 0.3:.1f}" cy="{y - ry * 0.35:.1f}" rx="{rx * 0.4:.1f}" ry="{ry * 0.3:.1f}" fill="{STONE_LIGHT}"/>'
                     for x, y, rx, ry in ((36, 140, 20, 12), (186, 142, 16, 10), (120, 146, 12, 7)))
    body = group('weeds', shadow(110, 144, 100, 14), group('blades', *blades), dry, flowers, stones)
    return 220, 160, '', body


# ---- Table with drum stools -----------------------------------------------------------------

def drum_stool(cx, base, s, gid):
    w, h = 64, 70
    x0 = cx - w / 2
    top = base - h
    return group(gid,
                 f'<path d="M{f(x0)} {f(top + 8)} Q{f(x0 - 8)} {f(base - h / 2)} {f(x0)} {f(base - 6)} L{f(x0 + w)} {f(base - 6)} '
                 f'Q{f(x0 + w + 8)} {f(base - h / 2)} {f(x0 + w)} {f(top + 8)} Z" fill="{s.body}" stroke="{INK}" stroke-width="2.5"/>',
                 f'<path d="M{f(x0 + 10)} {f(top + 14)} Q{f(x0 + 4)} {f(base - h / 2)} {f(x0 + 10)} {f(base - 12)}" stroke="{s.shade}" stroke-width="6" fill="none"/>',
                 f'<path d="M{f(x0 + 4)} {f(base - h / 2)} L{f(x0 + w - 4)} {f(base - h / 2)}" stroke="{s.trim}" stroke-width="2" stroke-dasharray="3 5"/>',
                 f'<circle cx="{f(cx)}" cy="{f(base - h / 2)}" r="13" fill="{s.shade}" stroke="{s.trim}" stroke-width="2.5"/>',
                 fig.flower(cx, base - h / 2, 9, s.inlay),
                 ''.join(f'<circle cx="{f(x0 + 6 + i * (w - 12) / 6)}" cy="{f(y)}" r="2.4" fill="{s.trim}"/>'
                         for i in range(7) for y in (top + 12, base - 10)),
                 f'<ellipse id="cushion" cx="{f(cx)}" cy="{f(top + 6)}" rx="{f(w / 2 + 2)}" ry="9" fill="{s.inlay}" stroke="{INK}" stroke-width="2.5"/>',
                 f'<ellipse cx="{f(cx)}" cy="{f(top + 4)}" rx="{f(w / 2 - 10)}" ry="4" fill="#FFFFFF" fill-opacity="0.3"/>',
                 f'<rect x="{f(x0 + 2)}" y="{f(base - 8)}" width="{w - 4}" height="8" rx="3" fill="{s.shade}" stroke="{INK}" stroke-width="2"/>')


def tea_set(cx, y):
    pot = mix(RICE, JADE, 0.18)
    return group('teaSet',
                 f'<ellipse cx="{cx}" cy="{y - 18}" rx="20" ry="17" fill="{pot}" stroke="{INK}" stroke-width="2"/>',
                 f'<path d="M{cx + 18} {y - 24} q14 -4 18 -14" stroke="{INK}" stroke-width="5" stroke-linecap="round" fill="none"/>',
                 f'<path d="M{cx + 18} {y - 24} q14 -4 18 -14" stroke="{pot}" stroke-width="2.5" stroke-linecap="round" fill="none"/>',
                 f'<path d="M{cx - 19} {y - 26} q-12 2 -10 14 q2 6 8 4" stroke="{INK}" stroke-width="2.5" fill="none"/>',
                 f'<ellipse cx="{cx}" cy="{y - 34}" rx="10" ry="4" fill="{JADE}" stroke="{INK}" stroke-width="1.5"/>',
                 f'<circle cx="{cx}" cy="{y - 39}" r="3.5" fill="{GOLD}" stroke="{INK}" stroke-width="1"/>',
                 f'<path d="M{cx - 12} {y - 16} q12 6 24 0" stroke="{JADE}" stroke-width="2.5" fill="none"/>',
                 ''.join(f'<path d="M{cx + dx - 8} {y - 12} L{cx + dx + 8} {y - 12} L{cx + dx + 6} {y - 1} L{cx + dx - 6} {y - 1} Z" '
                         f'fill="{pot}" stroke="{INK}" stroke-width="1.8" stroke-linejoin="round"/>' for dx in (-44, 46)))


def zhuozi(s):
    """A square table with a tea set and two drum stools, 340 x 260, in one colour style."""
    legs = ''.join(f'<path d="M{x} 150 L{x + 4 * d} 234 Q{x + 4 * d} 242 {x + 12 * d} 242 L{x + 18 * d} 242 L{x + 16 * d} 150 Z" '
                   f'fill="{s.body}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
                   for x, d in ((74, 1), (266, -1)))
    back_legs = ''.join(f'<rect x="{x}" y="140" width="12" height="82" fill="{s.shade}" stroke="{INK}" stroke-width="2"/>'
                        for x in (98, 230))
    stretcher = f'<rect x="86" y="206" width="168" height="8" rx="3" fill="{s.shade}" stroke="{INK}" stroke-width="2"/>'
    apron = (f'<path d="M66 134 L274 134 L274 156 Q250 154 240 166 Q214 156 170 158 Q126 156 100 166 Q90 154 66 156 Z" '
             f'fill="{s.body}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
             f'<path d="M120 146 Q130 140 140 146 Q150 152 160 146 M180 146 Q190 140 200 146 Q210 152 220 146" stroke="{s.trim}" stroke-width="2.5" fill="none"/>'
             f'<circle cx="170" cy="146" r="5" fill="{s.inlay}" stroke="{s.trim}" stroke-width="2"/>')
    top = (f'<path id="topFace" d="M84 104 L256 104 L284 124 L56 124 Z" fill="{s.top}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'
           f'<path d="M96 108 L244 108 L262 120 L78 120 Z" fill="#FFFFFF" fill-opacity="0.12"/>'
           f'<rect id="topEdge" x="54" y="122" width="232" height="14" rx="3" fill="{s.body}" stroke="{INK}" stroke-width="2.5"/>'
           f'<path d="M58 126 L282 126" stroke="{s.trim}" stroke-width="2"/>')
    runner = f'<path d="M140 104 L200 104 L208 124 L132 124 Z" fill="{s.inlay}" fill-opacity="0.85"/>'
    body = group(f'table_{s.name}', shadow(170, 240, 160, 16),
                 group('table', back_legs, stretcher, legs, apron, top, runner, tea_set(170, 116)),
                 drum_stool(44, 252, s, 'stoolLeft'), drum_stool(296, 252, s, 'stoolRight'))
    return 340, 260, '', body


# ---- Folding screen -------------------------------------------------------------------------

def screen_painting(s, x, y, w, h, i):
    """One panel's picture; the four panels make one scene: hills, a plum branch, a moon."""
    c = s.paint
    out = ''
    if i == 0:
        out += f'<circle cx="{x + w * 0.55:.1f}" cy="{y + h * 0.22:.1f}" r="{w * 0.22:.1f}" fill="{c}" fill-opacity="0.5"/>'
    hill = (f'<path d="M{x} {y + h * 0.8:.1f} Q{x + w * 0.3:.1f} {y + h * (0.45 + 0.08 * (i % 2)):.1f} {x + w * 0.6:.1f} {y + h * 0.62:.1f} '
            f'Q{x + w * 0.8:.1f} {y + h * 0.5:.1f} {x + w} {y + h * 0.66:.1f} L{x + w} {y + h} L{x} {y + h} Z" fill="{c}" fill-opacity="0.35"/>')
    out += hill
    if i in (1, 2):
        bx = x if i == 1 else x + w
        sgn = 1 if i == 1 else -1
        out += (f'<path d="M{bx} {y + h * 0.3:.1f} q{sgn * w * 0.4:.1f} {h * 0.05:.1f} {sgn * w * 0.7:.1f} {-h * 0.12:.1f}" '
                f'stroke="{c}" stroke-width="2" fill="none"/>')
        out += ''.join(f'<circle cx="{bx + sgn * w * t:.1f}" cy="{y + h * (0.3 - 0.1 * t):.1f}" r="2.6" fill="{RED if c != RED else RICE}"/>'
                       for t in (0.2, 0.45, 0.68))
    if i == 3:
        out += (f'<path d="M{x + w * 0.3:.1f} {y + h * 0.3:.1f} l6 -3 l6 3 M{x + w * 0.52:.1f} {y + h * 0.22:.1f} l5 -2.5 l5 2.5" '
                f'stroke="{c}" stroke-width="1.6" fill="none"/>')
    return out


def pingfeng(s):
    """A four-panel folding screen, zig-zag, 170 x 160."""
    panels = []
    xs = [10, 48, 86, 124]
    for i, x in enumerate(xs):
        w = 36
        skew = -5 if i % 2 == 0 else 5
        top, bot = 22 + (0 if i % 2 == 0 else 4), 140
        frame = (f'<path d="M{x} {top} L{x + w} {top + skew * 0.4:.1f} L{x + w} {bot} L{x} {bot} Z" fill="{s.body}" '
                 f'stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
        inner = (f'<rect x="{x + 5}" y="{top + 8}" width="{w - 10}" height="{bot - top - 34}" fill="{s.panel}"/>')
        paint = screen_painting(s, x + 5, top + 8, w - 10, bot - top - 34, i)
        low = f'<rect x="{x + 5}" y="{bot - 20}" width="{w - 10}" height="14" fill="{s.shade}" stroke="{s.trim}" stroke-width="1.5"/>'
        light = f'<rect x="{x + 5}" y="{top + 8}" width="{w - 10}" height="{bot - top - 34}" fill="{INK}" fill-opacity="{0.1 if i % 2 else 0}"/>'
        cap = f'<path d="M{x - 2} {top + 2} Q{x + w / 2} {top - 8} {x + w + 2} {top + 2}" stroke="{s.trim}" stroke-width="4" fill="none" stroke-linecap="round"/>'
        feet = ''.join(f'<rect x="{fx}" y="{bot}" width="8" height="8" rx="2" fill="{s.shade}" stroke="{INK}" stroke-width="1.5"/>'
                       for fx in (x + 1, x + w - 9))
        panels.append(group(f'panel{i + 1}', frame, inner, paint, light, low, cap, feet))
    hinges = ''.join(f'<rect x="{x - 2}" y="{y}" width="4" height="8" fill="{s.trim}"/>' for x in (48, 86, 124) for y in (46, 112))
    return 170, 160, '', group(f'screen_{s.name}', shadow(85, 150, 82, 9), *panels, hinges)


# ---- Flower stand ---------------------------------------------------------------------------

def huajia():
    """A tall rosewood flower stand with a pot of peonies, 150 x 240."""
    s = STYLES[1]
    stand = group('stand',
                  ''.join(f'<path d="M{x} 120 L{x + 2 * d} 226 L{x + 12 * d} 226 L{x + 10 * d} 120 Z" fill="{s.body}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>'
                          for x, d in ((34, 1), (116, -1))),
                  f'<rect x="44" y="186" width="62" height="7" rx="3" fill="{s.shade}" stroke="{INK}" stroke-width="1.8"/>',
                  f'<path d="M40 130 L110 130 L106 146 Q90 140 75 150 Q60 140 44 146 Z" fill="{s.body}" stroke="{INK}" stroke-width="2"/>',
                  f'<circle cx="75" cy="138" r="4" fill="{JADE}" stroke="{GOLD}" stroke-width="1.5"/>',
                  f'<rect x="26" y="112" width="98" height="14" rx="3" fill="{s.top}" stroke="{INK}" stroke-width="2.2"/>',
                  f'<path d="M30 118 L120 118" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
    pot_c = mix(RICE, NIGHT, 0.15)
    pot = group('pot',
                f'<path d="M46 78 L104 78 L98 110 Q75 116 52 110 Z" fill="{pot_c}" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>',
                f'<rect x="42" y="72" width="66" height="9" rx="3" fill="{pot_c}" stroke="{INK}" stroke-width="2"/>',
                f'<path d="M56 92 q9 -8 19 0 q10 8 19 0" stroke="{NIGHT}" stroke-opacity="0.7" stroke-width="2.5" fill="none"/>')
    leaves = ''.join(f'<path d="M75 76 Q{75 + dx * 0.9:.0f} {76 - h * 0.4:.0f} {75 + dx} {76 - h} Q{75 + dx * 0.1:.0f} {76 - h * 0.8:.0f} 75 76 Z" fill="{c}" stroke="{DEEP_JADE}" stroke-width="1"/>'
                     for dx, h, c in ((-46, 34, DEEP_JADE), (44, 30, DEEP_JADE), (-28, 52, JADE), (30, 50, JADE), (4, 62, mix(JADE, GOLD, 0.25))))

    def peony(x, y, r, c):
        return (f'<circle cx="{x}" cy="{y}" r="{r}" fill="{mix(c, INK, 0.15)}"/>'
                + ''.join(f'<circle cx="{x + r * 0.5 * math.cos(math.radians(a)):.1f}" cy="{y + r * 0.45 * math.sin(math.radians(a)):.1f}" r="{r * 0.55:.1f}" fill="{c}"/>'
                          for a in range(0, 360, 60))
                + f'<circle cx="{x}" cy="{y}" r="{r * 0.4:.1f}" fill="{mix(c, "#FFFFFF", 0.4)}"/>'
                + f'<circle cx="{x}" cy="{y}" r="{r * 0.15:.1f}" fill="{GOLD}"/>')
    blooms = peony(54, 42, 18, mix(RED, '#FF8FA0', 0.45)) + peony(98, 36, 16, mix(RICE, '#FF8FA0', 0.35)) + peony(76, 18, 15, RED)
    return 150, 240, '', group('flowerStand', shadow(75, 228, 60, 9), stand, leaves, pot, group('peonies', blooms))


# ---- Prizes: the yellow duck and the stone lion ---------------------------------------------

def duck():
    """The yellow duck prize: a plump duck with a red bow on a lotus pond ripple, 300 x 300."""
    defs = (rad('duckBody', [(0, mix(DUCK, '#FFFFFF', 0.5)), (0.7, DUCK), (1, mix(DUCK, GOLD, 0.5))], 0.4, 0.35, 0.7)
            + rad('pond', [(0, mix(JADE, RICE, 0.55)), (1, mix(JADE, RICE, 0.2), 0.9)]))
    pond = group('pond',
                 '<ellipse cx="150" cy="236" rx="136" ry="42" fill="url(#pond)"/>',
                 f'<ellipse cx="150" cy="236" rx="112" ry="30" fill="none" stroke="{RICE}" stroke-opacity="0.7" stroke-width="3"/>',
                 f'<ellipse cx="150" cy="238" rx="84" ry="20" fill="none" stroke="{RICE}" stroke-opacity="0.5" stroke-width="2.5"/>',
                 f'<ellipse cx="46" cy="246" rx="30" ry="11" fill="{JADE}" stroke="{DEEP_JADE}" stroke-width="2"/>',
                 f'<path d="M46 246 L70 240" stroke="{DEEP_JADE}" stroke-width="2"/>',
                 f'<ellipse cx="254" cy="222" rx="24" ry="9" fill="{JADE}" stroke="{DEEP_JADE}" stroke-width="2"/>',
                 f'<path d="M244 208 q-6 -16 6 -24 q12 8 6 24 Z" fill="#F7C6C0" stroke="{RED}" stroke-width="1.5"/>')
    body = group('duck',
                 f'<path id="duckBody" d="M70 200 Q56 150 100 132 Q140 118 190 138 Q232 128 250 100 Q262 150 236 190 Q206 232 140 232 Q84 230 70 200 Z" '
                 f'fill="url(#duckBody)" stroke="{DARK_GOLD}" stroke-width="4" stroke-linejoin="round"/>',
                 f'<path id="wing" d="M118 176 Q150 150 196 166 Q188 200 150 204 Q124 204 118 176 Z" fill="{mix(DUCK, GOLD, 0.45)}" stroke="{DARK_GOLD}" stroke-width="3"/>',
                 f'<path d="M142 172 Q164 166 182 174" stroke="{DARK_GOLD}" stroke-width="2.5" fill="none"/>')
    head = group('duckHead',
                 f'<circle cx="104" cy="100" r="50" fill="url(#duckBody)" stroke="{DARK_GOLD}" stroke-width="4"/>',
                 f'<path d="M92 54 q4 -18 18 -16 q-6 8 -2 16" fill="{DUCK}" stroke="{DARK_GOLD}" stroke-width="3" stroke-linejoin="round"/>',
                 f'<path id="beak" d="M58 106 Q30 104 26 116 Q40 130 66 122 Z" fill="{BEAK}" stroke="{mix(BEAK, INK, 0.4)}" stroke-width="3" stroke-linejoin="round"/>',
                 f'<path d="M30 116 Q46 118 64 114" stroke="{mix(BEAK, INK, 0.4)}" stroke-width="2" fill="none"/>',
                 f'<ellipse cx="90" cy="92" rx="8" ry="10" fill="{INK}"/><circle cx="93" cy="88" r="3" fill="#FFFFFF"/>',
                 f'<ellipse cx="120" cy="92" rx="7" ry="9" fill="{INK}"/><circle cx="122" cy="88" r="2.6" fill="#FFFFFF"/>',
                 f'<ellipse cx="78" cy="118" rx="10" ry="6" fill="{BLUSH}" fill-opacity="0.8"/>',
                 f'<ellipse cx="134" cy="116" rx="9" ry="5.5" fill="{BLUSH}" fill-opacity="0.8"/>')
    bow = group('bow',
                f'<path d="M120 148 L92 132 L90 164 Z" fill="{RED}" stroke="{DEEP_RED}" stroke-width="3" stroke-linejoin="round"/>',
                f'<path d="M120 148 L148 134 L150 164 Z" fill="{RED}" stroke="{DEEP_RED}" stroke-width="3" stroke-linejoin="round"/>',
                f'<circle cx="120" cy="148" r="9" fill="{GOLD}" stroke="{DEEP_RED}" stroke-width="2.5"/>')
    shine = f'<ellipse cx="86" cy="70" rx="14" ry="8" fill="#FFFFFF" fill-opacity="0.55" transform="rotate(-30 86 70)"/>'
    return 300, 300, defs, group('duckPrize', pond, body, head, bow, shine)


def lion():
    """The stone lion prize: a seated guardian lion, paw on an embroidered ball, on a plinth, 300 x 300."""
    defs = (lin('stone', [(0, STONE_LIGHT), (1, STONE)])
            + lin('plinth', [(0, STONE), (1, STONE_DARK)]))
    o = f'stroke="{STONE_DARK}" stroke-width="3.5" stroke-linejoin="round"'
    plinth = group('plinth',
                   f'<rect x="40" y="246" width="220" height="40" rx="6" fill="url(#plinth)" {o}/>',
                   f'<rect x="56" y="232" width="188" height="20" rx="4" fill="url(#stone)" {o}/>',
                   f'<path d="M70 266 q20 -10 40 0 q20 10 40 0 q20 -10 40 0 q20 10 40 0" stroke="{STONE_DARK}" stroke-width="3" fill="none"/>')
    body = group('lionBody',
                 f'<path d="M92 236 Q78 170 104 134 L206 134 Q230 176 218 236 Z" fill="url(#stone)" {o}/>',
                 f'<path id="backLeg" d="M176 236 Q170 196 198 180 Q232 190 224 236 Z" fill="url(#stone)" {o}/>',
                 f'<path id="frontLegL" d="M104 236 L108 170 L132 170 L134 236 Z" fill="url(#stone)" {o}/>',
                 f'<path id="frontLegR" d="M142 236 L146 176 L168 176 L170 236 Z" fill="url(#stone)" {o}/>',
                 ''.join(f'<path d="M{x} 236 l0 -8 M{x + 8} 236 l0 -8" stroke="{STONE_DARK}" stroke-width="2.5"/>' for x in (113, 150)),
                 f'<path id="tail" d="M214 170 q30 -10 28 -40 q14 14 4 34 q16 -2 18 -18 q6 26 -26 40" fill="url(#stone)" {o}/>')
    ball = group('ball',
                 f'<circle cx="76" cy="210" r="28" fill="{mix(STONE, GOLD, 0.2)}" {o}/>',
                 f'<path d="M50 202 Q76 222 102 202 M58 188 Q76 206 94 188 M76 182 L76 238" stroke="{STONE_DARK}" stroke-width="2.5" fill="none"/>',
                 f'<path id="paw" d="M78 186 Q90 170 112 172 L118 196 Q100 194 88 204 Z" fill="url(#stone)" {o}/>')
    mane = ''.join(f'<circle cx="{150 + 70 * math.cos(math.radians(a)):.1f}" cy="{100 + 62 * math.sin(math.radians(a)):.1f}" r="17" fill="url(#stone)" {o}/>'
                   for a in range(0, 360, 30))
    curls = ''.join(f'<path d="M{150 + 70 * math.cos(math.radians(a)) - 6:.1f} {100 + 62 * math.sin(math.radians(a)):.1f} '
                    f'a6 6 0 1 1 6 6" stroke="{STONE_DARK}" stroke-width="2.5" fill="none"/>' for a in range(0, 360, 30))
    face = group('lionFace',
                 f'<ellipse cx="150" cy="102" rx="62" ry="56" fill="url(#stone)" {o}/>',
                 f'<path d="M104 74 q14 -14 30 -4 M166 70 q16 -10 30 4" stroke="{STONE_DARK}" stroke-width="5" fill="none" stroke-linecap="round"/>',
                 f'<circle cx="124" cy="92" r="13" fill="{STONE_LIGHT}" {o}/><circle cx="176" cy="92" r="13" fill="{STONE_LIGHT}" {o}/>',
                 f'<circle cx="126" cy="94" r="6" fill="{INK}"/><circle cx="174" cy="94" r="6" fill="{INK}"/>',
                 f'<circle cx="128" cy="91" r="2" fill="#FFFFFF"/><circle cx="176" cy="91" r="2" fill="#FFFFFF"/>',
                 f'<ellipse cx="150" cy="116" rx="18" ry="12" fill="{STONE_LIGHT}" {o}/>',
                 f'<path d="M150 124 Q150 136 134 138 M150 124 Q150 136 166 138" stroke="{STONE_DARK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>',
                 f'<path d="M136 140 Q150 152 164 140" fill="{mix(RED, STONE, 0.4)}" stroke="{STONE_DARK}" stroke-width="3"/>',
                 f'<ellipse cx="108" cy="120" rx="9" ry="5" fill="{BLUSH}" fill-opacity="0.5"/><ellipse cx="192" cy="120" rx="9" ry="5" fill="{BLUSH}" fill-opacity="0.5"/>')
    collar = group('ribbon',
                   f'<path d="M100 156 Q150 176 200 156 L198 168 Q150 188 102 168 Z" fill="{RED}" stroke="{DEEP_RED}" stroke-width="2.5"/>',
                   f'<circle cx="150" cy="182" r="11" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2.5"/>',
                   f'<path d="M144 186 L156 186" stroke="{DARK_GOLD}" stroke-width="2.5"/>')
    return 300, 300, defs, group('stoneLion', shadow(150, 288, 126, 10, 0.25), plinth, body, ball, group('mane', mane, curls), face, collar)


# ---- Speakers, speech panels, swatches, the bar button ---------------------------------------

# The speaker pictures of the palace scene: 1 the palace maid who guides the player,
# 2 the gentle consort, 3 the noble consort, 4 the emperor.
SPEAKERS = {1: fig.ROLES[3], 2: fig.ROLES[1], 3: fig.ROLES[2], 4: fig.ROLES[4]}


def speaker(s):
    """A bust cut at the bottom edge, 240 x 300, no frame: the dialog box stands it on the screen edge."""
    defs = lin('fadeOut', [(0, '#FFFFFF'), (0.8, '#FFFFFF'), (1, '#FFFFFF', 0)]) + \
        '    <mask id="bottomFade"><rect width="240" height="300" fill="url(#fadeOut)"/></mask>\n'
    fig_g = group('figure', group('backHair', fig.back_hair(s)), fig.bust(s), fig.head(s, False),
                  extra='transform="translate(120 134) scale(1.42)"')
    return 240, 300, defs, group('speaker', fig_g, extra='mask="url(#bottomFade)"')


def talk_panel(tail_left):
    """The dialog's speech panel, 480 x 220: paper, gold border with inner line; the tail points
    down to the speaker (left for director 1, right for 2) inside the 48-unit side border."""
    w, h = 480, 220
    x0, x1, y0, y1, r = 20, w - 20, 14, h - 20, 28
    if tail_left:
        tail = f'M{x0 + 2} {y1 - 66} L2 {y1 - 30} L{x0 + 2} {y1 - 36} Z'
    else:
        tail = f'M{x1 - 2} {y1 - 66} L{w - 2} {y1 - 30} L{x1 - 2} {y1 - 36} Z'
    defs = (lin('paperFill', [(0, RICE), (1, PAPER)])
            + '    <filter id="soft" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="4"/></filter>\n')
    body = group('talkPanel',
                 f'<rect id="shadow" x="{x0}" y="{y0 + 8}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{INK}" fill-opacity="0.2" filter="url(#soft)"/>',
                 f'<path id="tail" d="{tail}" fill="{PAPER}" stroke="{GOLD}" stroke-width="3" stroke-linejoin="round"/>',
                 f'<rect id="panel" x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="url(#paperFill)" stroke="{GOLD}" stroke-width="3"/>',
                 f'<path id="tailJoin" d="{tail}" fill="{PAPER}" transform="translate({2 if tail_left else -2} 0)"/>',
                 f'<rect id="innerLine" x="{x0 + 8}" y="{y0 + 8}" width="{x1 - x0 - 16}" height="{y1 - y0 - 16}" rx="{r - 8}" fill="none" stroke="{GOLD}" stroke-opacity="0.45" stroke-width="1.5"/>',
                 ''.join(f'<path d="M{cx - 10} {cy} l10 -7 l10 7 l-10 7 Z" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="1.5"/>'
                         for cx, cy in ((w / 2, y0), (w / 2, y1))))
    return w, h, defs, body


def swatch(selected):
    """A colour-style slot frame, 120 x 120: plain paper (1) or jade-lit (2); the tick of the chosen
    style is a picture of its own (gen_palace), drawn in front of the style's picture."""
    defs = lin('tile', [(0, RICE), (1, PAPER if not selected else mix(PAPER, PALE_GOLD, 0.5))])
    parts = [f'<rect id="tile" x="6" y="6" width="108" height="108" rx="18" fill="url(#tile)" '
             f'stroke="{GOLD if not selected else JADE}" stroke-width="{3 if not selected else 6}"/>',
             f'<rect id="innerLine" x="13" y="13" width="94" height="94" rx="12" fill="none" stroke="{GOLD}" stroke-opacity="0.5" stroke-width="1.5"/>']
    if selected:
        parts.insert(0, f'<rect id="glow" x="1" y="1" width="118" height="118" rx="22" fill="none" stroke="{PALE_GOLD}" stroke-width="4"/>')
    else:
        parts.append(''.join(f'<path d="M{x} {y} l{dx} 0 M{x} {y} l0 {dy}" stroke="{GOLD}" stroke-width="3" stroke-linecap="round"/>'
                             for x, y, dx, dy in ((20, 20, 12, 12), (100, 20, -12, 12), (20, 100, 12, -12), (100, 100, -12, -12))))
    return 120, 120, defs, group('selectFrame' if not selected else 'selectFrameOn', *parts)


def bar_button():
    """The furniture-bar button (the Place action), 120 x 120: night-blue tile, gold border,
    a faint chair outline behind the button's label; 9-slice 40."""
    defs = lin('blue', [(0, mix(NIGHT, '#5B7BB0', 0.55)), (1, NIGHT)])
    return 120, 120, defs, group('barButton',
                                 f'<rect x="4" y="8" width="112" height="110" rx="22" fill="{INK}" fill-opacity="0.25"/>',
                                 f'<rect x="4" y="4" width="112" height="108" rx="22" fill="url(#blue)" stroke="{GOLD}" stroke-width="3"/>',
                                 f'<rect x="11" y="11" width="98" height="94" rx="16" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.45" stroke-width="1.5"/>',
                                 f'<path d="M14 16 Q60 8 106 16 L106 40 Q60 30 14 40 Z" fill="#FFFFFF" fill-opacity="0.12"/>',
                                 group('cloudCorners', ''.join(
                                     f'<path d="M{x} {y} q{6 * sx} {-8 * sy} {12 * sx} 0 q{6 * sx} {8 * sy} {12 * sx} 0" '
                                     f'stroke="{PALE_GOLD}" stroke-opacity="0.7" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
                                     for x, y, sx, sy in ((18, 96, 1, 1), (102, 96, -1, 1))),
                                       f'<circle cx="60" cy="100" r="3" fill="{PALE_GOLD}" fill-opacity="0.7"/>'))


# ---- Stickers -------------------------------------------------------------------------------

DIE_CUT = ('    <filter id="dieCut" x="-10%" y="-10%" width="120%" height="120%">\n'
           '      <feMorphology in="SourceAlpha" operator="dilate" radius="7" result="grown"/>\n'
           '      <feFlood flood-color="#FFFFFF"/><feComposite in2="grown" operator="in" result="white"/>\n'
           '      <feGaussianBlur in="grown" stdDeviation="3" result="blur"/><feOffset in="blur" dy="3" result="drop"/>\n'
           '      <feFlood flood-color="#2B2B2B" flood-opacity="0.3"/><feComposite in2="drop" operator="in" result="shadow"/>\n'
           '      <feMerge><feMergeNode in="shadow"/><feMergeNode in="white"/><feMergeNode in="SourceGraphic"/></feMerge>\n'
           '    </filter>\n')


def sticker(piece):
    """Die-cut sticker look: a white outline around the figure's silhouette and a soft drop."""
    w, h, defs, body = piece
    return w, h, defs + DIE_CUT, group('sticker', body, extra='filter="url(#dieCut)"')


def sticker_cat():
    """A bowing cat in an official's winged hat, paws together."""
    o = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    cat = mix(GOLD, '#FFFFFF', 0.45)
    return 200, 200, '', group('bowingCat', f'<path id="catBody" d="M48 176 Q40 126 76 112 L140 112 Q168 130 160 176 Z" fill="{RED}" {o}/>',
                               f'<path d="M92 114 L104 150 L116 114" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="3"/>',
                               f'<ellipse id="paws" cx="104" cy="150" rx="22" ry="12" fill="{cat}" {o}/>',
                               f'<path d="M104 140 L104 160" stroke="{INK}" stroke-width="2.5"/>',
                               group('catHead', f'<path d="M64 70 L60 44 L84 58 Z M140 56 L162 44 L156 72 Z" fill="{cat}" {o}/>',
                                     f'<ellipse cx="110" cy="84" rx="50" ry="38" fill="{cat}" {o}/>',
                                     f'<path d="M86 86 q8 6 16 0 M120 86 q8 6 16 0" stroke="{INK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>',
                                     f'<path d="M106 98 l5 4 l5 -4" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>',
                                     f'<path d="M70 98 L48 94 M70 104 L50 108 M152 98 L172 92 M152 104 L172 106" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>',
                                     f'<ellipse cx="80" cy="102" rx="8" ry="5" fill="{BLUSH}"/><ellipse cx="142" cy="102" rx="8" ry="5" fill="{BLUSH}"/>',
                                     extra='transform="rotate(14 110 90)"'),
                               group('officialHat', f'<path d="M78 52 Q80 26 112 24 Q144 26 146 52 Z" fill="{INK}" {o}/>',
                                     f'<rect x="72" y="48" width="80" height="10" rx="4" fill="{INK}" {o}/>',
                                     f'<ellipse cx="56" cy="46" rx="22" ry="7" fill="{INK}" transform="rotate(-12 56 46)"/>',
                                     f'<ellipse cx="168" cy="46" rx="22" ry="7" fill="{INK}" transform="rotate(12 168 46)"/>',
                                     f'<rect x="104" y="34" width="16" height="10" rx="3" fill="{GOLD}"/>',
                                     extra='transform="rotate(14 110 90)"'),
                               group('bowLines', f'<path d="M26 60 q-8 12 0 24 M18 52 q-12 20 0 40" stroke="{GOLD}" stroke-width="4" fill="none" stroke-linecap="round"/>'))


def sticker_fan():
    """A folding fan with a shy face, blushing behind its own edge."""
    o = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    fan_path = 'M100 176 L22 92 Q100 6 178 92 Z'
    ribs = ''.join(f'<path d="M100 176 L{100 + 92 * math.cos(math.radians(a)):.1f} {170 - 110 * math.sin(math.radians(a)):.1f}" stroke="{DARK_GOLD}" stroke-width="2"/>'
                   for a in range(50, 131, 10))
    return 200, 200, lin('fanLeaf', [(0, mix(BLUSH, '#FFFFFF', 0.35)), (1, mix(BLUSH, RED, 0.2))]), group('blushingFan',
        f'<path id="fanLeaf" d="{fan_path}" fill="url(#fanLeaf)" {o}/>',
        ribs,
        f'<path d="M44 96 Q100 40 156 96" stroke="{GOLD}" stroke-width="4" fill="none"/>',
        ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="{RICE}"/><circle cx="{x}" cy="{y}" r="2" fill="{GOLD}"/>' for x, y in ((60, 70), (140, 66), (100, 46))),
        group('shyFace',
              f'<path d="M72 108 q10 -8 20 0 M108 108 q10 -8 20 0" stroke="{INK}" stroke-width="4" fill="none" stroke-linecap="round"/>',
              f'<ellipse cx="70" cy="124" rx="13" ry="8" fill="{RED}" fill-opacity="0.55"/><ellipse cx="130" cy="124" rx="13" ry="8" fill="{RED}" fill-opacity="0.55"/>',
              ''.join(f'<path d="M{x} 118 l-4 10 M{x + 6} 118 l-4 10" stroke="{RED}" stroke-width="2" stroke-linecap="round"/>' for x in (66, 126)),
              f'<path d="M92 132 q8 6 16 0" stroke="{INK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>'),
        f'<circle id="rivet" cx="100" cy="172" r="7" fill="{GOLD}" {o}/>',
        group('tassel', f'<path d="M100 178 L100 192" stroke="{RED}" stroke-width="4"/>',
              f'<path d="M94 192 L106 192 L104 198 L96 198 Z" fill="{RED}"/>'),
        group('hearts', ''.join(f'<path d="M{x} {y} c-6 -8 -16 0 0 10 c16 -10 6 -18 0 -10 Z" fill="{RED}"/>' for x, y in ((176, 40), (160, 24)))))


def sticker_thumb():
    """A thumbs-up with a jade bracelet and a gold sparkle."""
    o = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    hand = ('M60 110 Q60 96 74 94 L96 94 Q88 70 92 44 Q96 26 110 30 Q120 34 118 56 L116 90 L146 92 Q160 94 158 108 '
            'Q166 116 156 126 Q164 136 152 144 Q158 156 144 162 L80 164 Q62 162 60 146 Z')
    return 200, 200, '', group('thumbsUp', f'<path id="sleeve" d="M26 100 L66 98 L68 178 L26 180 Z" fill="{RED}" {o}/>',
                               f'<path d="M26 112 L66 110 M26 168 L68 166" stroke="{GOLD}" stroke-width="5"/>',
                               f'<path id="hand" d="{hand}" fill="{SKIN}" {o}/>',
                               f'<path d="M116 108 L150 108 M118 126 L154 126 M118 144 L148 144" stroke="{SKIN_SHADE}" stroke-width="3" stroke-linecap="round"/>',
                               f'<path d="M104 42 Q110 38 114 44" stroke="{SKIN_SHADE}" stroke-width="3" fill="none"/>',
                               group('jadeBracelet', f'<ellipse cx="70" cy="130" rx="12" ry="36" fill="none" stroke="{JADE}" stroke-width="11"/>',
                                     f'<ellipse cx="70" cy="130" rx="12" ry="36" fill="none" stroke="{mix(JADE, "#FFFFFF", 0.5)}" stroke-width="3" stroke-dasharray="14 30"/>'),
                               group('sparkle', f'<polygon points="{star(160, 44, 18, 6, 4)}" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="2.5"/>',
                                     f'<polygon points="{star(176, 76, 9, 3, 4)}" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="2"/>'))


def sticker_lantern():
    """A round red lantern, nervous, with a sweat drop."""
    o = f'stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'
    body_d = 'M40 100 Q40 46 100 42 Q160 46 160 100 Q160 154 100 158 Q40 154 40 100 Z'
    defs = rad('lanternGlow', [(0, mix(RED, PALE_GOLD, 0.45)), (1, RED)], 0.45, 0.4, 0.6)
    return 200, 200, defs, group('sweatingLantern', f'<path d="M100 6 L100 30" stroke="{INK}" stroke-width="3"/>',
                                 f'<rect id="cap" x="72" y="28" width="56" height="18" rx="5" fill="{GOLD}" {o}/>',
                                 f'<path id="lanternBody" d="{body_d}" fill="url(#lanternGlow)" {o}/>',
                                 ''.join(f'<path d="M100 42 Q{100 + dx} 100 100 158" stroke="{DEEP_RED}" stroke-width="2.5" fill="none"/>' for dx in (-44, -22, 22, 44)),
                                 f'<rect id="base" x="76" y="154" width="48" height="16" rx="5" fill="{GOLD}" {o}/>',
                                 group('tassel', ''.join(f'<path d="M{x} 170 L{x} 190" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>' for x in (90, 100, 110))),
                                 group('nervousFace',
                                       f'<ellipse cx="80" cy="96" rx="9" ry="11" fill="#FFFFFF" {o}/><ellipse cx="120" cy="96" rx="9" ry="11" fill="#FFFFFF" {o}/>',
                                       f'<circle cx="82" cy="99" r="4" fill="{INK}"/><circle cx="118" cy="99" r="4" fill="{INK}"/>',
                                       f'<path d="M68 80 L88 84 M132 80 L112 84" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
                                       f'<path d="M82 126 q6 -6 12 0 q6 6 12 0 q6 -6 12 0" stroke="{INK}" stroke-width="3.5" fill="none" stroke-linecap="round"/>'),
                                 group('sweatDrop', f'<path d="M154 40 Q170 64 164 76 Q156 86 146 78 Q140 68 154 40 Z" fill="#9FD3F0" {o}/>',
                                       f'<path d="M152 66 q0 6 4 8" stroke="#FFFFFF" stroke-width="3" fill="none" stroke-linecap="round"/>'),
                                 group('shake', f'<path d="M22 80 q-8 10 0 20 M178 110 q8 10 0 20" stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round"/>'))


# ---- The courtyard backdrop -----------------------------------------------------------------

W, H = 750, 1334
FLOOR = 560     # the hall's threshold line; the floor the furniture stands on lies below it
VP = (375, 150)


def backdrop():
    defs = (lin('sky', [(0, mix(PALE_GOLD, RICE, 0.4)), (1, RICE)])
            + lin('floor', [(0, mix(STONE, PAPER, 0.35)), (1, mix(STONE, GREY_INK, 0.25))])
            + lin('hallDark', [(0, mix(DEEP_RED, INK, 0.55)), (1, mix(DEEP_RED, INK, 0.3))])
            + lin('roofTile', [(0, mix(JADE, NIGHT, 0.35)), (1, mix(JADE, NIGHT, 0.6))])
            + lin('pillar', [(0, DEEP_RED), (0.35, mix(RED, '#FF6A5A', 0.2)), (1, DEEP_RED)], 0, 0, 1, 0)
            + rad('lampGlow', [(0, PALE_GOLD, 0.55), (1, PALE_GOLD, 0)])
            + rad('vignette', [(0.6, INK, 0), (1, INK, 0.28)], 0.5, 0.5, 0.75))
    sky = group('sky', f'<rect width="{W}" height="{FLOOR}" fill="url(#sky)"/>',
                ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="18" fill="#FFFFFF" fill-opacity="0.7"/>'
                        for x, y, rx in ((120, 40, 80), (620, 28, 70))))
    # The hall front: beams, an open centre bay showing the dim interior, lattice doors at the sides.
    top, bays = 230, [(0, 130), (130, 245), (245, 505), (505, 620), (620, 750)]
    hall = [f'<rect id="wall" x="0" y="{top}" width="{W}" height="{FLOOR - top}" fill="{RED}"/>']
    interior = group('interior',
                     f'<rect x="245" y="{top + 30}" width="260" height="{FLOOR - top - 30}" fill="url(#hallDark)"/>',
                     f'<rect id="plaque" x="305" y="{top + 52}" width="140" height="56" rx="4" fill="{NIGHT}" stroke="{GOLD}" stroke-width="5"/>',
                     f'<rect x="315" y="{top + 60}" width="120" height="40" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.5" stroke-width="1.5"/>',
                     f'<rect id="dais" x="285" y="{FLOOR - 70}" width="180" height="70" fill="{mix(DEEP_RED, INK, 0.2)}"/>',
                     f'<rect x="277" y="{FLOOR - 76}" width="196" height="12" rx="3" fill="{DARK_GOLD}"/>',
                     f'<path id="throneBack" d="M330 {FLOOR - 76} L330 {FLOOR - 150} Q375 {FLOOR - 176} 420 {FLOOR - 150} L420 {FLOOR - 76} Z" fill="{mix(GOLD, DEEP_RED, 0.45)}" stroke="{DARK_GOLD}" stroke-width="3"/>',
                     f'<circle cx="375" cy="{FLOOR - 126}" r="16" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.6" stroke-width="3"/>',
                     f'<path d="M245 {top + 30} Q290 {top + 70} 280 {FLOOR} L245 {FLOOR} Z M505 {top + 30} Q460 {top + 70} 470 {FLOOR} L505 {FLOOR} Z" fill="{RED}" fill-opacity="0.8"/>',
                     f'<path d="M245 {top + 30} Q290 {top + 70} 280 {FLOOR} M505 {top + 30} Q460 {top + 70} 470 {FLOOR}" stroke="{GOLD}" stroke-width="3" fill="none"/>')
    hall.append(interior)
    doors = []
    for x0, x1 in bays:
        if x0 == 245:
            continue
        w = x1 - x0
        for k in range(2):
            dx0 = x0 + 14 + k * (w - 28) / 2
            dw = (w - 28) / 2
            doors.append(f'<rect x="{f(dx0 + 2)}" y="{top + 40}" width="{f(dw - 4)}" height="{FLOOR - top - 52}" fill="{mix(RED, INK, 0.15)}" stroke="{DEEP_RED}" stroke-width="3"/>')
            doors.append(f'<rect x="{f(dx0 + 8)}" y="{top + 50}" width="{f(dw - 16)}" height="150" fill="{mix(PAPER, PALE_GOLD, 0.3)}"/>')
            grid = ''.join(f'<path d="M{f(dx0 + 8 + i * (dw - 16) / 4)} {top + 50} l0 150" stroke="{DEEP_RED}" stroke-width="2.5"/>' for i in range(1, 4))
            grid += ''.join(f'<path d="M{f(dx0 + 8)} {top + 50 + j * 25} l{f(dw - 16)} 0" stroke="{DEEP_RED}" stroke-width="2.5"/>' for j in range(1, 6))
            doors.append(grid)
            doors.append(f'<rect x="{f(dx0 + 10)}" y="{top + 214}" width="{f(dw - 20)}" height="{FLOOR - top - 234}" rx="3" fill="none" stroke="{GOLD}" stroke-opacity="0.7" stroke-width="2.5"/>')
    hall.append(group('latticeDoors', *doors))
    roof_d = f'M-20 {top - 36} L770 {top - 36} Q700 {top - 90} 640 {top - 150} L110 {top - 150} Q50 {top - 90} -20 {top - 36} Z'
    defs += f'    <clipPath id="roofShape"><path d="{roof_d}"/></clipPath>\n'
    eave = f'<rect id="eaveUnderside" x="0" y="{top - 40}" width="{W}" height="36" fill="{mix(JADE, NIGHT, 0.75)}"/>'
    beam = group('paintedBeams', eave,
                 f'<rect x="0" y="{top - 6}" width="{W}" height="40" fill="{mix(JADE, NIGHT, 0.3)}"/>',
                 ''.join(f'<path d="M{x} {top - 6} l22 20 l-22 20 l-22 -20 Z" fill="{GOLD}" fill-opacity="0.85"/>'
                         f'<circle cx="{x}" cy="{top + 14}" r="6" fill="{RED}"/>' for x in range(40, W, 80)),
                 f'<rect x="0" y="{top - 6}" width="{W}" height="4" fill="{GOLD}"/><rect x="0" y="{top + 30}" width="{W}" height="4" fill="{GOLD}"/>',
                 ''.join(f'<rect x="{x - 10}" y="{top - 40}" width="20" height="34" fill="{mix(JADE, NIGHT, 0.45)}" stroke="{GOLD}" stroke-width="2"/>'
                         for x in range(20, W, 60)))
    pillars = ''.join(f'<rect x="{x - 17}" y="{top + 34}" width="34" height="{FLOOR - top - 34}" fill="url(#pillar)"/>'
                      f'<rect x="{x - 22}" y="{FLOOR - 18}" width="44" height="18" rx="4" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="2"/>'
                      for x, _ in bays[1:])
    roof = group('roof',
                 f'<path d="{roof_d}" fill="url(#roofTile)"/>',
                 group('tileRows', ''.join(f'<path d="M{375 + (x - 375) * 0.72:.0f} {top - 150} L{x} {top - 38}" stroke="{mix(JADE, NIGHT, 0.7)}" stroke-width="3" stroke-opacity="0.6"/>'
                         for x in range(-10, 770, 26)), extra='clip-path="url(#roofShape)"'),
                 ''.join(f'<circle cx="{x}" cy="{top - 36}" r="9" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>' for x in range(0, 760, 26)),
                 f'<rect x="90" y="{top - 162}" width="570" height="18" rx="6" fill="{mix(JADE, NIGHT, 0.7)}" stroke="{GOLD}" stroke-width="2"/>',
                 f'<path d="M96 {top - 160} q-24 -20 -4 -40 q4 16 20 20 Z M654 {top - 160} q24 -20 4 -40 q-4 16 -20 20 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>')
    lanterns = ''.join(group(f'lantern{i + 1}',
                             f'<circle cx="{x}" cy="{top + 104}" r="60" fill="url(#lampGlow)"/>',
                             f'<path d="M{x} {top + 34} L{x} {top + 64}" stroke="{INK}" stroke-width="2"/>',
                             f'<rect x="{x - 12}" y="{top + 62}" width="24" height="8" rx="2" fill="{GOLD}"/>',
                             f'<ellipse cx="{x}" cy="{top + 100}" rx="30" ry="32" fill="{RED}" stroke="{DEEP_RED}" stroke-width="2.5"/>',
                             f'<path d="M{x} {top + 68} Q{x - 18} {top + 100} {x} {top + 132} M{x} {top + 68} Q{x + 18} {top + 100} {x} {top + 132}" stroke="{DEEP_RED}" stroke-width="2" fill="none"/>',
                             f'<rect x="{x - 12}" y="{top + 130}" width="24" height="8" rx="2" fill="{GOLD}"/>',
                             f'<path d="M{x - 4} {top + 138} l0 22 M{x} {top + 138} l0 26 M{x + 4} {top + 138} l0 22" stroke="{GOLD}" stroke-width="2"/>')
                       for i, x in enumerate((188, 562)))
    threshold = group('terraceEdge',
                      f'<rect x="0" y="{FLOOR}" width="{W}" height="22" fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="2"/>',
                      f'<rect x="235" y="{FLOOR + 22}" width="280" height="14" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="1.5"/>',
                      f'<rect x="225" y="{FLOOR + 36}" width="300" height="14" fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="1.5"/>')
    # The stone-paved courtyard in perspective: joints run to the vanishing point.
    y_top = FLOOR + 22
    lines = []
    for k in range(-14, 15):
        xb = 375 + k * 120
        t = (y_top - VP[1]) / (H - VP[1])
        xt = VP[0] + (xb - VP[0]) * t
        lines.append(f'<path d="M{f(xt)} {y_top} L{xb} {H}" stroke="{STONE_DARK}" stroke-opacity="0.35" stroke-width="2"/>')
    for i in range(1, 12):
        y = y_top + (H - y_top) * (i / 12) ** 1.5
        lines.append(f'<path d="M0 {f(y)} L{W} {f(y)}" stroke="{STONE_DARK}" stroke-opacity="0.3" stroke-width="2"/>')
    path_c = mix(STONE_LIGHT, PAPER, 0.3)
    t = (y_top - VP[1]) / (H - VP[1])
    walk = f'<path id="imperialWay" d="M{f(VP[0] - 200 * t)} {y_top} L{f(VP[0] + 200 * t)} {y_top} L575 {H} L175 {H} Z" fill="{path_c}" fill-opacity="0.55"/>'
    floor = group('courtyard', f'<rect x="0" y="{y_top}" width="{W}" height="{H - y_top}" fill="url(#floor)"/>', walk, *lines,
                  ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.35:.1f}" fill="{mix(JADE, STONE, 0.6)}" fill-opacity="0.35"/>'
                          for x, y, r in ((90, 700, 30), (660, 820, 24), (120, 1010, 36), (600, 1120, 30), (330, 1250, 20))))
    # Foreground: a carved balustrade on both sides and plants framing the empty middle.
    rail = []
    for side in (0, 1):
        x0 = 0 if side == 0 else W - 150
        rail.append(f'<rect x="{x0}" y="1150" width="150" height="16" fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="2"/>')
        rail.append(f'<rect x="{x0}" y="1166" width="150" height="56" fill="{STONE}" stroke="{STONE_DARK}" stroke-width="2"/>')
        rail.append(''.join(f'<rect x="{x0 + 10 + j * 46}" y="1176" width="36" height="36" rx="6" fill="none" stroke="{STONE_DARK}" stroke-width="2"/>' for j in range(3)))
        rail.append(f'<rect x="{x0}" y="1222" width="150" height="14" fill="{STONE_DARK}"/>')
        px = 142 if side == 0 else W - 142
        rail.append(f'<rect x="{px - 12}" y="1116" width="24" height="120" fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="2"/>'
                    f'<circle cx="{px}" cy="1110" r="14" fill="{STONE_LIGHT}" stroke="{STONE_DARK}" stroke-width="2"/>')
    plum = group('plumBranch',
                 f'<path d="M-10 1040 Q60 1000 100 930 Q120 890 170 870 M100 930 Q140 940 160 910 M40 1010 Q20 960 40 920" stroke="{ROSEWOOD}" stroke-width="9" fill="none" stroke-linecap="round"/>',
                 ''.join(fig.flower(x, y, 10, c) for x, y, c in ((170, 870, '#F7C6C0'), (160, 910, RICE), (100, 930, '#F7C6C0'), (40, 920, '#F7C6C0'), (130, 896, RICE), (60, 990, '#F7C6C0'))))
    bamboo = group('bamboo', ''.join(
        f'<path d="M{x} {H} L{x + lean} 860" stroke="{JADE}" stroke-width="12" stroke-linecap="round"/>'
        + ''.join(f'<path d="M{x + lean * (1 - (y - 860) / (H - 860)) - 7:.0f} {y} l14 0" stroke="{DEEP_JADE}" stroke-width="3"/>' for y in range(900, H, 90))
        for x, lean in ((712, -20), (740, 6)))
        + ''.join(f'<path d="M{x} {y} q-30 -6 -52 8 q30 8 52 -8 Z" fill="{c}"/>' for x, y, c in
                  ((700, 900, JADE), (712, 960, DEEP_JADE), (730, 880, DEEP_JADE), (696, 1020, JADE), (740, 1000, JADE))))
    pots = ''.join(group(f'pottedShrub{i + 1}',
                         f'<ellipse cx="{x}" cy="1300" rx="56" ry="10" fill="{INK}" fill-opacity="0.2"/>',
                         f'<path d="M{x - 46} 1236 L{x + 46} 1236 L{x + 36} 1300 L{x - 36} 1300 Z" fill="{mix(NIGHT, RICE, 0.35)}" stroke="{INK}" stroke-width="2"/>',
                         f'<path d="M{x - 30} 1262 q15 -10 30 0 q15 10 30 0" stroke="{NIGHT}" stroke-width="3" fill="none"/>',
                         f'<circle cx="{x - 24}" cy="1214" r="30" fill="{DEEP_JADE}"/><circle cx="{x + 22}" cy="1210" r="32" fill="{JADE}"/><circle cx="{x}" cy="1188" r="30" fill="{mix(JADE, GOLD, 0.2)}"/>',
                         ''.join(f'<circle cx="{x + dx}" cy="{y}" r="5" fill="{RED}"/>' for dx, y in ((-20, 1200), (16, 1190), (28, 1220), (-4, 1176))))
                   for i, x in enumerate((70, 680)))
    body = group('palaceCourtyard', sky, group('hallFront', *hall, pillars), beam, roof, lanterns, threshold, floor,
                 group('foreground', plum, bamboo, *rail, pots),
                 f'<rect id="vignette" width="{W}" height="{H}" fill="url(#vignette)"/>')
    return W, H, defs, body


# ---- Output ---------------------------------------------------------------------------------

def icon(w, h, defs, body):
    """The task-list icon: the furniture scaled into a 96 x 96 paper tile."""
    k = min(84 / w, 84 / h)
    tx, ty = (96 - w * k) / 2, (96 - h * k) / 2 + 2
    tile = (f'<rect id="tile" x="2" y="2" width="92" height="92" rx="18" fill="{PAPER}" stroke="{GOLD}" stroke-width="3"/>'
            f'<rect x="8" y="8" width="80" height="80" rx="13" fill="none" stroke="{GOLD}" stroke-opacity="0.4" stroke-width="1.5"/>')
    return 96, 96, defs, group('icon', tile, group('picture', body, extra=f'transform="translate({f(tx)} {f(ty)}) scale({k:.4f})"'))


def out(rel, piece, title):
    w, h, defs, body = piece
    write(rel, svg(w, h, body, title, defs))


FURNITURE = {
    'laji1': (laji_leaves, 'Rubbish: a heap of fallen leaves in the courtyard'),
    'laji2': (laji_clutter, 'Rubbish: clutter under the corridor'),
    'laji3': (laji_weeds, 'Rubbish: weeds in the back garden'),
    'zhuozi1': (lambda: zhuozi(STYLES[1]), 'Table and drum stools, rosewood'),
    'zhuozi2': (lambda: zhuozi(STYLES[2]), 'Table and drum stools, red lacquer and gold'),
    'zhuozi3': (lambda: zhuozi(STYLES[3]), 'Table and drum stools, ebony and jade'),
    'pingfeng1': (lambda: pingfeng(STYLES[1]), 'Folding screen, rosewood with an ink landscape'),
    'pingfeng2': (lambda: pingfeng(STYLES[2]), 'Folding screen, red lacquer with a gold-leaf landscape'),
    'pingfeng3': (lambda: pingfeng(STYLES[3]), 'Folding screen, ebony with a night landscape in gold'),
    'huajia1': (huajia, 'Flower stand with peonies'),
}


def main():
    for name, (make, title) in FURNITURE.items():
        piece = make()
        out(f'Furniture/hh_{name}.svg', piece, title)
        out(f'FurnitureSmall/hh_{name}.svg', icon(*piece), title + ' (task-list icon)')
    for n, s in SPEAKERS.items():
        out(f'Furniture/hh_role{n}.svg', speaker(s), f'Palace scene speaker {n} ({s.name})')
    out('Furniture/hh_talkbg1.svg', talk_panel(True), 'Speech panel, speaker on the left')
    out('Furniture/hh_talkbg2.svg', talk_panel(False), 'Speech panel, speaker on the right')
    out('Furniture/hh_selectcolor1.svg', swatch(False), 'Colour-style slot, not selected')
    out('Furniture/hh_selectcolor2.svg', swatch(True), 'Colour-style slot, selected')
    out('Furniture/hh_jiajulanbtn2.svg', bar_button(), 'Furniture-bar button (Place)')
    out('Furniture/hh_huangye.svg', duck(), 'Prize: the yellow duck')
    out('Furniture/hh_shizi.svg', lion(), 'Prize: the stone lion')
    out('Backgrounds/palace/courtyard.svg', backdrop(), 'The palace to decorate: hall front and stone courtyard')
    for n, make in enumerate((sticker_cat, sticker_fan, sticker_thumb, sticker_lantern), 1):
        out(f'Images/Sticker/{n}.svg', sticker(make()), f'Chat sticker {n}: {make.__doc__.split(",")[0].strip()}')
    ladies = {'4_1': fig.Style('anChangzai', '#6C8CC8', GOLD, '#F0F4FB', 'consort', 3, flower='#DCE6F7'),
              '4_2': fig.Style('shenGuiren', '#2F8A8F', GOLD, '#ECF7F7', 'noble', 5, flower='#F7D7E0')}
    for rid, s in ladies.items():
        write(f'ProfilePicture/Profile/r/{rid}.svg', fig.portrait(s, f'Portrait of group-chat lady {rid} ({s.name})'))


if __name__ == '__main__':
    main()
