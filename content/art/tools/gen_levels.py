"""The five case levels (Images/Levels): the case cards of the list, the characters in their
poses, the props and item pictures of each staged scene, the item bar and the result icons.

Characters are full figures 260 x 420 with their feet at the bottom; a pose is the same figure
with a small mood mark by the head (alarm, anger, joy, worry, tears), so that a pose swapped
for another reads at once. Scenes stand on the home backgrounds (Backgrounds/type1).
"""
from svg import *
from gen_figures import ROLES, PLAYER, Style, head, back_hair, full_body

FW, FH = 260, 420

HEROINE = PLAYER[2]
MAID = ROLES[3]
EMPRESS_MAID = Style('seniorMaid', '#7A1220', GOLD, '#F7E8E0', 'maid', 3, flower='#F3D98B')
CONSORT = ROLES[2]
EUNUCH = Style('eunuch', '#3B4E6E', '#C9A227', '#E9EEF5', 'emperor', 0)
GUARD = Style('guard', '#1F2A44', '#8A7F72', '#D9DEE8', 'emperor', 0)
PRINCESS = Style('princess', '#F2A7C3', GOLD, '#FFF4F8', 'consort', 4, flower='#FFFFFF')
DRESSES = {
    'modest': Style('modestRobe', '#C75B6B', GOLD, '#FFF1EE', 'player', 5, flower='#F7D7E0'),
    'yellow': Style('imperialYellow', '#F2C21B', '#E0731F', '#FFF7D6', 'player', 9, flower='#FF9F1C'),
    'white': Style('plainWhite', '#F4F1EA', '#D6D2C8', '#FFFFFF', 'player', 1, flower='#FFFFFF'),
    'rags': Style('kitchenRags', '#8C7B6B', '#6E604F', '#CDBFAE', 'player', 0, flower='#A89A88'),
    'eunuch': Style('eunuchRobe', '#3B4E6E', '#C9A227', '#E9EEF5', 'emperor', 0),
}


def figure(s, rot=0):
    k = 0.5
    return group('figure', group('backHair', back_hair(s), extra='transform="translate(0 -68) scale(1.85)"'),
                 full_body(s), group('head', head(s, False), extra='transform="translate(0 -68) scale(1.85)"'),
                 extra=f'transform="translate({FW / 2} {FH - 8 - 560 * k:.1f}) scale({k}) rotate({rot} 0 560)"')


def mark(kind, x=200, y=40):
    """A mood mark in a small round badge beside the head."""
    badge = f'<circle cx="{x}" cy="{y}" r="24" fill="{RICE}" stroke="{GOLD}" stroke-width="3"/>'
    if kind == 'alarm':
        sym = (f'<rect x="{x - 4}" y="{y - 16}" width="8" height="20" rx="4" fill="{RED}"/>'
               f'<circle cx="{x}" cy="{y + 11}" r="4.5" fill="{RED}"/>'
               f'<path d="M{x - 40} {y + 10} q-6 10 0 14 q6 -4 0 -14 z" fill="#7BB3D6"/>')
    elif kind == 'anger':
        sym = ''.join(f'<path d="M{x} {y} l{dx * 14} {dy * 14}" stroke="{RED}" stroke-width="6" stroke-linecap="round"/>'
                      for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)))
        sym += f'<circle cx="{x}" cy="{y}" r="6" fill="{RICE}"/>'
    elif kind == 'joy':
        sym = (f'<path d="M{x} {y + 14} C{x - 26} {y - 4} {x - 12} {y - 22} {x} {y - 8} '
               f'C{x + 12} {y - 22} {x + 26} {y - 4} {x} {y + 14} Z" fill="#E0607E"/>')
    elif kind == 'worry':
        sym = (f'<path d="M{x - 12} {y + 6} q12 -24 24 0" stroke="{GREY_INK}" stroke-width="4" fill="none"/>'
               f'<path d="M{x + 8} {y - 14} q-6 10 0 14 q6 -4 0 -14 z" fill="#7BB3D6"/>')
    elif kind == 'tears':
        sym = ''.join(f'<path d="M{x + dx} {y - 12} q-8 14 0 20 q8 -6 0 -20 z" fill="#5B8FD0"/>' for dx in (-9, 9))
    elif kind == 'stung':
        sym = ''.join(f'<circle cx="{x + dx}" cy="{y + dy}" r="6" fill="{RED}" stroke="#FFB0A0" stroke-width="2"/>'
                      for dx, dy in ((-9, -6), (8, -2), (0, 10)))
        badge = ''
        x, y = FW / 2, 96
        sym = ''.join(f'<circle cx="{x + dx}" cy="{y + dy}" r="6" fill="{RED}" fill-opacity="0.75"/>'
                      for dx, dy in ((-22, -4), (18, 2), (-6, 14)))
    else:
        sym = ''
    return group('mark_' + kind, badge, sym)


def person_svg(s, title, kind=None, extra='', rot=0):
    body = group('pose', figure(s, rot), extra, mark(kind) if kind else '')
    return svg(FW, FH, body, title)


def prop_svg(w, h, title, body, defs=''):
    return svg(w, h, group('prop', body), title, defs)


# ---- item pictures (110 x 110) and props ----------------------------------------------------

def robe_icon(c, trim):
    return (f'<path d="M35 20 L55 28 L75 20 L98 40 L86 54 L78 48 L80 100 L30 100 L32 48 L24 54 L12 40 Z" '
            f'fill="{c}" stroke="{trim}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M55 28 L55 100" stroke="{trim}" stroke-width="3"/>')


def slot(body):
    return (f'<rect x="3" y="3" width="104" height="104" rx="18" fill="{PAPER}" stroke="{GOLD}" stroke-width="4"/>'
            + body)


ITEMS = {
    1: [robe_icon('#C75B6B', GOLD), robe_icon('#F2C21B', '#E0731F'), robe_icon('#F4F1EA', '#B9B3A6'),
        robe_icon('#8C7B6B', '#5E5245')],
    2: [  # pastry box, white chrysanthemum, a radish
        f'<rect x="20" y="38" width="70" height="52" rx="8" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
        f'<rect x="20" y="30" width="70" height="16" rx="6" fill="{DEEP_RED}" stroke="{GOLD}" stroke-width="3"/>'
        f'<path d="M55 30 v60" stroke="{GOLD}" stroke-width="4"/><circle cx="55" cy="56" r="9" fill="{PALE_GOLD}"/>',
        ''.join(f'<ellipse cx="55" cy="45" rx="8" ry="26" fill="#FFFFFF" stroke="#C8C8C8" stroke-width="1.5" transform="rotate({a} 55 45)"/>' for a in range(0, 180, 30))
        + f'<circle cx="55" cy="45" r="8" fill="#E8E2C8"/><path d="M55 70 v30" stroke="{JADE}" stroke-width="5"/>',
        f'<path d="M40 50 Q55 106 70 50 Z" fill="#F4F1EA" stroke="#C8C0B0" stroke-width="3"/>'
        f'<path d="M48 50 q-14 -26 -4 -34 M55 50 q0 -30 6 -36 M62 50 q14 -24 12 -32" stroke="{JADE}" stroke-width="6" fill="none" stroke-linecap="round"/>',
    ],
    3: [  # a stone, a long bamboo pole, a leather ball
        f'<path d="M24 70 Q20 44 48 36 Q80 30 88 58 Q92 84 60 86 Q30 88 24 70 Z" fill="#8A8F96" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M18 96 L92 14" stroke="#6FA05A" stroke-width="12" stroke-linecap="round"/>'
        + ''.join(f'<path d="M{18 + 74 * t:.0f} {96 - 82 * t:.0f} l8 7" stroke="#3E6B2E" stroke-width="4"/>' for t in (0.25, 0.5, 0.75)),
        f'<circle cx="55" cy="55" r="34" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
        f'<path d="M21 55 h68 M55 21 v68" stroke="{PALE_GOLD}" stroke-width="5"/>',
    ],
    4: [  # a rod, a fish, a magnifying glass
        f'<path d="M22 92 L88 18" stroke="#7A4B2A" stroke-width="10" stroke-linecap="round"/>',
        f'<path d="M20 55 Q50 24 80 55 Q50 86 20 55 Z" fill="#E8823A" stroke="{INK}" stroke-width="3"/>'
        f'<path d="M80 55 L98 40 L98 70 Z" fill="#E8823A" stroke="{INK}" stroke-width="3"/><circle cx="34" cy="50" r="4" fill="{INK}"/>',
        f'<circle cx="46" cy="46" r="26" fill="#CFE8F2" fill-opacity="0.8" stroke="{GOLD}" stroke-width="8"/>'
        f'<path d="M66 66 L94 94" stroke="#7A4B2A" stroke-width="12" stroke-linecap="round"/>',
    ],
    5: [  # a lantern, a little bird, a eunuch's robe
        f'<rect x="51" y="10" width="8" height="14" fill="{GOLD}"/><ellipse cx="55" cy="56" rx="30" ry="34" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
        f'<path d="M55 22 v68 M36 30 q-10 26 0 52 M74 30 q10 26 0 52" stroke="{PALE_GOLD}" stroke-width="3" fill="none"/>'
        f'<path d="M48 90 h14 l-3 12 h-8 z" fill="{GOLD}"/>',
        '<path d="M22 62 Q40 30 70 40 L92 30 L84 48 Q86 80 52 82 Q30 82 22 62 Z" fill="#7BB3D6" stroke="#2B2B2B" stroke-width="3"/>'
        '<path d="M44 52 Q58 40 70 58" stroke="#2B2B2B" stroke-width="3" fill="#5B8FD0"/><circle cx="74" cy="40" r="3.5" fill="#2B2B2B"/>',
        robe_icon('#3B4E6E', '#C9A227') + '<rect x="40" y="8" width="30" height="14" rx="5" fill="#2B2B2B"/>',
    ],
}


def bird_svg():
    return prop_svg(110, 90, 'A little blue bird in flight',
                    '<path d="M10 50 Q30 18 62 30 L96 16 L84 40 Q88 72 50 74 Q22 74 10 50 Z" fill="#7BB3D6" stroke="#2B2B2B" stroke-width="3"/>'
                    '<path d="M34 40 Q52 6 70 34" stroke="#2B2B2B" stroke-width="3" fill="#5B8FD0"/><circle cx="80" cy="30" r="3.5" fill="#2B2B2B"/>')


def kite(w=120, h=140, rot=0):
    return (f'<g transform="rotate({rot} {w / 2} {h / 2})">'
            f'<path d="M{w / 2} 6 L{w - 8} {h * 0.42} L{w / 2} {h * 0.8} L8 {h * 0.42} Z" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
            f'<path d="M{w / 2} 6 V{h * 0.8} M8 {h * 0.42} H{w - 8}" stroke="{PALE_GOLD}" stroke-width="3"/>'
            f'<path d="M{w / 2} {h * 0.8} q-16 14 0 24 q16 10 0 22" stroke="{INK}" stroke-width="2.5" fill="none"/></g>')


def bees(frame):
    out = ''
    for i, (x, y) in enumerate(((40, 40), (90, 26), (130, 60), (70, 80), (150, 30), (110, 100))):
        up = (i + frame) % 2 == 0
        wy = -12 if up else -4
        out += (f'<ellipse cx="{x - 6}" cy="{y + wy}" rx="9" ry="6" fill="#FFFFFF" fill-opacity="0.85"/>'
                f'<ellipse cx="{x + 6}" cy="{y + wy}" rx="9" ry="6" fill="#FFFFFF" fill-opacity="0.85"/>'
                f'<ellipse cx="{x}" cy="{y}" rx="12" ry="8" fill="#F2C21B" stroke="{INK}" stroke-width="2"/>'
                f'<path d="M{x - 3} {y - 8} v16 M{x + 4} {y - 8} v16" stroke="{INK}" stroke-width="3"/>')
    return prop_svg(180, 130, f'A swarm of bees, wings {"up" if frame == 0 else "down"}', out)


def cat(pose):
    """The palace cat: 0 creeping in, 1 crouched to leap, 2 on the table with the vase falling."""
    body_y = {0: 90, 1: 100, 2: 70}[pose]
    tail = {0: 'M40 80 q-30 -30 -10 -60', 1: 'M40 90 q-34 -4 -30 -36', 2: 'M40 60 q-34 20 -24 56'}[pose]
    cat_ = (f'<path d="{tail}" stroke="#E8A33A" stroke-width="12" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="80" cy="{body_y}" rx="46" ry="{24 if pose != 1 else 20}" fill="#E8A33A" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="128" cy="{body_y - 20}" r="24" fill="#E8A33A" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M112 {body_y - 38} l6 -18 l10 14 M134 {body_y - 40} l10 -16 l4 18" fill="#E8A33A" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="120" cy="{body_y - 22}" r="3.5" fill="{INK}"/><circle cx="136" cy="{body_y - 22}" r="3.5" fill="{INK}"/>')
    extra = ''
    if pose == 2:
        extra = (f'<g transform="rotate(35 170 40)"><path d="M160 20 q-10 20 0 40 h24 q10 -20 0 -40 z" fill="#F5EBD7" stroke="#2E6FA8" stroke-width="4"/>'
                 f'<path d="M164 34 h28" stroke="#2E6FA8" stroke-width="3"/></g>'
                 f'<path d="M150 120 l12 -8 l6 10 l10 -6" stroke="{INK}" stroke-width="2" fill="none"/>')
    return prop_svg(200, 140, f'The palace cat, picture {pose + 1}', cat_ + extra)


def bracelet():
    return prop_svg(90, 60, 'The jade bracelet found under the cushion',
                    f'<ellipse cx="45" cy="30" rx="36" ry="20" fill="none" stroke="{JADE}" stroke-width="10"/>'
                    f'<ellipse cx="45" cy="26" rx="36" ry="20" fill="none" stroke="#9CF2C4" stroke-width="3" stroke-opacity="0.8"/>'
                    f'<path d="M20 6 l4 8 l8 2 l-8 2 l-4 8 l-4 -8 l-8 -2 l8 -2 z" fill="{PALE_GOLD}"/>')


def hand():
    return prop_svg(120, 120, 'The senior maid\'s hand coming down',
                    f'<path d="M30 10 L30 70 Q30 110 60 110 Q95 110 95 75 L95 40 Q95 30 86 30 Q78 30 78 40 L78 20 Q78 10 70 10 '
                    f'Q62 10 62 20 L62 14 Q62 4 54 4 Q46 4 46 14 L46 20 Q46 10 38 10 Q30 10 30 20 Z" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="3"/>'
                    f'<path d="M10 0 l-8 -10 M20 -4" stroke="{INK}"/>')


def dirt():
    return prop_svg(120, 120, 'A dusty handprint on the white robe',
                    ''.join(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="#8C7B6B" fill-opacity="0.55"/>'
                            for x, y, rx, ry in ((60, 70, 26, 22), (38, 38, 7, 16), (52, 30, 7, 18), (68, 30, 7, 18), (84, 42, 7, 14))))


def hive(broken):
    body = (f'<path d="M20 20 Q60 0 100 20 Q118 60 100 100 Q60 120 20 100 Q2 60 20 20 Z" fill="#D9A441" stroke="{INK}" stroke-width="3"/>'
            + ''.join(f'<path d="M{18 + i * 2} {30 + i * 18} Q60 {22 + i * 18} {102 - i * 2} {30 + i * 18}" stroke="#A8802F" stroke-width="4" fill="none"/>' for i in range(4)))
    if broken:
        body = f'<g transform="translate(0 30) rotate(-20 60 60)">{body}</g><path d="M40 70 l20 20 l-14 16" stroke="{INK}" stroke-width="3" fill="none"/>'
    return prop_svg(120, 150 if broken else 120, 'The beehive, ' + ('fallen and broken' if broken else 'in the tree'), body)


def glass():
    return prop_svg(120, 120, 'The magnifying glass sweeping the floor',
                    f'<circle cx="50" cy="50" r="34" fill="#CFE8F2" fill-opacity="0.6" stroke="{GOLD}" stroke-width="10"/>'
                    f'<path d="M76 76 L110 110" stroke="#7A4B2A" stroke-width="14" stroke-linecap="round"/>')


def screen_fold():
    return prop_svg(200, 300, 'A folding screen the player changes behind',
                    ''.join(f'<rect x="{8 + i * 62}" y="10" width="60" height="280" rx="6" fill="{PAPER}" stroke="{RED}" stroke-width="6"/>'
                            f'<path d="M{20 + i * 62} 60 q18 40 36 0 M{20 + i * 62} 160 q18 -40 36 0" stroke="{JADE}" stroke-width="4" fill="none"/>'
                            for i in range(3)))


def garden_tree():
    """The garden tree of case 3: a trunk and a round leafy crown the kite is caught in."""
    leaves = ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in (
        (210, 150, 120, '#3E8B57'), (110, 190, 90, '#2E7A4B'), (320, 190, 90, '#2E7A4B'),
        (160, 90, 80, '#4FA368'), (270, 80, 80, '#4FA368'), (210, 230, 90, '#357F50')))
    blossoms = ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="#F7C6C0"/>' for x, y in (
        (120, 140), (180, 60), (300, 120), (350, 210), (90, 230), (250, 200), (200, 130)))
    trunk = ('<path d="M190 520 Q196 380 200 260 L222 260 Q228 380 236 520 Z" fill="#6E4B2E"/>'
             '<path d="M206 330 Q160 300 130 250 M216 300 Q270 270 300 230" stroke="#6E4B2E" stroke-width="14" fill="none" stroke-linecap="round"/>')
    return svg(420, 520, group('gardenTree', trunk, group('crown', leaves, blossoms)), 'The garden tree')


def bar():
    return svg(750, 200, group('itemBar',
                               f'<rect x="0" y="12" width="750" height="188" fill="{PAPER}"/>',
                               f'<rect x="0" y="6" width="750" height="10" fill="{GOLD}"/>',
                               f'<rect x="0" y="16" width="750" height="3" fill="{DARK_GOLD}"/>'), 'The item bar')


def banner():
    return svg(750, 150, group('titleBanner',
                               f'<rect x="0" y="0" width="750" height="136" fill="{RED}"/>',
                               f'<rect x="0" y="130" width="750" height="10" fill="{GOLD}"/>',
                               f'<rect x="0" y="140" width="750" height="10" fill="{INK}" fill-opacity="0.2"/>'), 'The case title banner')


def tips_button():
    return svg(120, 120, group('tipsButton',
                               f'<circle cx="60" cy="60" r="54" fill="{JADE}" stroke="{GOLD}" stroke-width="6"/>',
                               f'<ellipse cx="60" cy="54" rx="22" ry="26" fill="{PALE_GOLD}"/>',
                               f'<rect x="50" y="78" width="20" height="14" rx="4" fill="{GOLD}"/>',
                               f'<path d="M60 24 v-8 M30 40 l-8 -6 M90 40 l8 -6" stroke="{PALE_GOLD}" stroke-width="5" stroke-linecap="round"/>'),
               'The tips button: a glowing lantern')


def video_icon():
    return svg(64, 64, group('video',
                             f'<rect x="4" y="12" width="56" height="40" rx="10" fill="{RICE}" stroke="{GOLD}" stroke-width="4"/>',
                             f'<path d="M26 22 L44 32 L26 42 Z" fill="{RED}"/>'), 'Watch a video')


def seal(ok):
    c = JADE if ok else GREY_INK
    sym = (f'<path d="M64 102 L92 130 L140 74" stroke="{c}" stroke-width="16" fill="none" stroke-linecap="round" stroke-linejoin="round"/>' if ok
           else f'<path d="M70 70 L134 134 M134 70 L70 134" stroke="{c}" stroke-width="16" stroke-linecap="round"/>')
    return svg(204, 204, group('seal', f'<circle cx="102" cy="102" r="94" fill="{RICE}" stroke="{c}" stroke-width="8"/>',
                               f'<circle cx="102" cy="102" r="80" fill="none" stroke="{c}" stroke-width="3"/>', sym),
               'Case solved seal' if ok else 'Case failed seal')


def card(n, figs):
    """A case card of the list: a small vignette of the scene in a gold frame (no words: the
    case's title is a label over it)."""
    sky = {1: ('#F7E3C3', '#E9B8A0'), 2: ('#F6C27A', '#D9785A'), 3: ('#CDE8D0', '#9FD0B0'),
           4: ('#2B3556', '#4A5A85'), 5: ('#141C30', '#2B3556')}[n]
    defs = lin('sky', [(0, sky[0]), (1, sky[1])]) + '    <clipPath id="inside"><rect x="8" y="8" width="284" height="184" rx="14"/></clipPath>\n'
    people = ''.join(f'<g transform="translate({x} {y}) scale(0.42)">{figure(s)}</g>' for x, y, s in figs)
    hall = (f'<rect x="8" y="120" width="284" height="72" fill="{mix(sky[1], INK, 0.25)}"/>'
            f'<path d="M30 60 L150 30 L270 60 Z" fill="{mix(GOLD, RED, 0.2)}"/>'
            f'<rect x="60" y="60" width="180" height="60" fill="{RED}"/>'
            + ''.join(f'<rect x="{70 + i * 40}" y="64" width="10" height="56" fill="{DEEP_RED}"/>' for i in range(5)))
    body = group('card', group('scene', f'<rect width="300" height="200" fill="url(#sky)"/>', hall, people,
                               extra='clip-path="url(#inside)"'),
                 f'<rect x="5" y="5" width="290" height="190" rx="16" fill="none" stroke="{GOLD}" stroke-width="6"/>')
    return svg(300, 200, body, f'Case {n} card', defs)


def main_levels():
    # Case cards, one set per script folder (the same vignettes: the titles are text labels).
    cards = {1: [(40, -10, HEROINE), (150, -10, EMPRESS_MAID)], 2: [(60, -10, HEROINE), (160, -10, EUNUCH)],
             3: [(60, -10, PRINCESS), (160, -10, HEROINE)], 4: [(30, -10, CONSORT), (120, 0, MAID), (190, -10, HEROINE)],
             5: [(90, -10, DRESSES['eunuch']), (180, -10, GUARD)]}
    for n, figs in cards.items():
        for script in ('zh', 'fz'):
            write(f'Images/Levels/{script}/{n}.svg', card(n, figs))
    L = 'Images/Levels'
    write(f'{L}/ui/itembar.svg', bar())
    write(f'{L}/ui/banner.svg', banner())
    write(f'{L}/ui/tips.svg', tips_button())
    write(f'{L}/ui/video.svg', video_icon())
    write(f'{L}/ui/month.svg', svg(110, 110, group('monthDisc', f'<circle cx="55" cy="55" r="50" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="6"/>',
                                                   f'<circle cx="55" cy="55" r="40" fill="none" stroke="{RED}" stroke-width="2" stroke-opacity="0.6"/>'),
                                   'A month button of the name test: a gold moon disc'))
    write(f'{L}/ui/seal_win.svg', seal(True))
    write(f'{L}/ui/seal_lose.svg', seal(False))
    for lv, icons in ITEMS.items():
        for i, body in enumerate(icons, 1):
            write(f'{L}/{lv}/item{i}.svg', svg(110, 110, group(f'item{i}', slot(body)), f'Case {lv}, item {i}'))
    # Case 1: the banquet robe.
    write(f'{L}/1/player.svg', person_svg(HEROINE, 'The player, wondering what to wear', 'worry'))
    for i, key in enumerate(('modest', 'yellow', 'white', 'rags'), 1):
        write(f'{L}/1/dress{i}.svg', person_svg(DRESSES[key], f'The player in robe {i}'))
    write(f'{L}/1/maid.svg', person_svg(MAID, 'The maid bringing the news'))
    write(f'{L}/1/judge.svg', person_svg(EMPRESS_MAID, 'The empress\'s senior maid'))
    write(f'{L}/1/judge_pleased.svg', person_svg(EMPRESS_MAID, 'The senior maid, pleased', 'joy'))
    write(f'{L}/1/judge_scare.svg', person_svg(EMPRESS_MAID, 'The senior maid, alarmed', 'alarm'))
    write(f'{L}/1/judge_angry.svg', person_svg(EMPRESS_MAID, 'The senior maid, angry', 'anger'))
    write(f'{L}/1/hand.svg', hand())
    write(f'{L}/1/dirt.svg', dirt())
    # Case 2: the call on the noble consort.
    write(f'{L}/2/player.svg', person_svg(HEROINE, 'The player hurrying along'))
    write(f'{L}/2/eunuch.svg', person_svg(EUNUCH, 'The gate eunuch, smiling', 'joy'))
    write(f'{L}/2/eunuch_ask.svg', person_svg(EUNUCH, 'The gate eunuch, asking', 'worry'))
    write(f'{L}/2/eunuch_shock.svg', person_svg(EUNUCH, 'The gate eunuch, shocked', 'alarm'))
    write(f'{L}/2/eunuch_frown.svg', person_svg(EUNUCH, 'The gate eunuch, unimpressed', 'anger'))
    # Case 3: the kite in the tree.
    write(f'{L}/3/tree.svg', garden_tree())
    write(f'{L}/3/player.svg', person_svg(HEROINE, 'The player under the tree'))
    write(f'{L}/3/worry.svg', svg(60, 60, mark('worry', 30, 30), 'A worried look'))
    write(f'{L}/3/princess.svg', person_svg(PRINCESS, 'The little princess'))
    write(f'{L}/3/kite.svg', prop_svg(120, 150, 'The kite caught in the branches', kite()))
    write(f'{L}/3/kite_held.svg', prop_svg(260, 420, 'The princess holding her kite, happy', kite(120, 150, -20).replace('<g ', '<g id="kite" ', 1).replace('rotate(-20 60.0 75.0)', 'translate(130 150) rotate(-20 60 75)') + mark('joy')))
    write(f'{L}/3/crying.svg', svg(260, 420, mark('tears'), 'The princess in tears'))
    write(f'{L}/3/stung.svg', svg(260, 420, group('stung', mark('stung'), mark('tears')), 'The princess stung by bees'))
    write(f'{L}/3/stone.svg', prop_svg(40, 40, 'A stone in flight', '<path d="M6 24 Q4 10 18 6 Q34 4 36 20 Q36 34 20 34 Q8 34 6 24 Z" fill="#8A8F96" stroke="#2B2B2B" stroke-width="2"/>'))
    write(f'{L}/3/throw.svg', prop_svg(200, 200, 'The player\'s arm swinging to throw',
                                       f'<path d="M100 190 L100 110" stroke="{PLAYER[2].robe}" stroke-width="30" stroke-linecap="round"/><circle cx="100" cy="100" r="16" fill="{SKIN}"/>'))
    write(f'{L}/3/pole.svg', prop_svg(160, 420, 'The long bamboo pole reaching up',
                                      '<path d="M30 410 L150 10" stroke="#6FA05A" stroke-width="12" stroke-linecap="round"/>'
                                      + ''.join(f'<path d="M{30 + 120 * t:.0f} {410 - 400 * t:.0f} l10 6" stroke="#3E6B2E" stroke-width="4"/>' for t in (0.2, 0.4, 0.6, 0.8))))
    write(f'{L}/3/ball.svg', prop_svg(80, 80, 'The ball flying into the tree', f'<circle cx="40" cy="40" r="30" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'))
    write(f'{L}/3/hive.svg', hive(True))
    write(f'{L}/3/bees1.svg', bees(0))
    write(f'{L}/3/bees2.svg', bees(1))
    # Case 4: the lost bracelet.
    write(f'{L}/4/player.svg', person_svg(HEROINE, 'The player, thinking', 'worry'))
    write(f'{L}/4/player_shock.svg', person_svg(HEROINE, 'The player, startled', 'alarm'))
    write(f'{L}/4/player_found.svg', person_svg(HEROINE, 'The player with the bracelet found', 'joy', bracelet_inline()))
    write(f'{L}/4/consort.svg', person_svg(CONSORT, 'The consort, stern', 'anger'))
    write(f'{L}/4/consort_furious.svg', person_svg(CONSORT, 'The consort, furious', 'alarm'))
    write(f'{L}/4/consort_pleased.svg', person_svg(CONSORT, 'The consort, pleased', 'joy'))
    write(f'{L}/4/maid.svg', person_svg(MAID, 'The accused maid', 'tears'))
    write(f'{L}/4/maid_beaten.svg', svg(260, 420, group('welts', *[f'<path d="M{80 + i * 30} 200 l40 30" stroke="{RED}" stroke-width="5" stroke-linecap="round"/>' for i in range(3)]), 'Welts of the rod'))
    write(f'{L}/4/maid_scared.svg', person_svg(MAID, 'The maid, frightened by the cat', 'alarm'))
    write(f'{L}/4/maid_relieved.svg', person_svg(MAID, 'The maid, cleared', 'joy'))
    write(f'{L}/4/bracelet.svg', bracelet())
    write(f'{L}/4/glass.svg', glass())
    for p in range(3):
        write(f'{L}/4/cat{p + 1}.svg', cat(p))
    # Case 5: the letter home.
    write(f'{L}/5/player.svg', person_svg(HEROINE, 'The player with her letter', 'worry'))
    write(f'{L}/5/lantern.svg', person_svg(HEROINE, 'The player carrying a bright lantern', None, lantern_inline()))
    write(f'{L}/5/glow.svg', prop_svg(300, 300, 'The lantern\'s glow', '<circle cx="150" cy="150" r="140" fill="url(#glow)"/>',
                                      rad('glow', [(0, '#FFC36B', 0.6), (1, '#FFC36B', 0)])))
    write(f'{L}/5/guard.svg', person_svg(GUARD, 'The night watchman', 'anger'))
    write(f'{L}/5/gate_guard.svg', person_svg(GUARD, 'The gate guard'))
    write(f'{L}/5/gate_guard_alarm.svg', person_svg(GUARD, 'The gate guard, shouting at the bird', 'alarm'))
    write(f'{L}/5/screen.svg', screen_fold())
    write(f'{L}/5/disguised.svg', person_svg(DRESSES['eunuch'], 'The player dressed as a eunuch', 'joy'))
    write(f'{L}/5/leaving.svg', person_svg(DRESSES['eunuch'], 'The player slipping out of the gate', None, '', 0).replace('<g id="pose">', '<g id="pose" opacity="0.55">'))
    write(f'{L}/5/bird.svg', bird_svg())


def bracelet_inline():
    return (f'<g id="bracelet" transform="translate(100 250)"><ellipse cx="30" cy="20" rx="26" ry="14" fill="none" stroke="{JADE}" stroke-width="8"/>'
            f'<ellipse cx="30" cy="17" rx="26" ry="14" fill="none" stroke="#9CF2C4" stroke-width="2"/></g>')


def lantern_inline():
    return (f'<g id="lantern" transform="translate(170 200)"><path d="M20 0 v20" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="20" cy="46" rx="26" ry="30" fill="{RED}" stroke="{GOLD}" stroke-width="4"/>'
            f'<ellipse cx="20" cy="46" rx="12" ry="20" fill="{PALE_GOLD}" fill-opacity="0.7"/></g>')




# ---- the first personality test's seven result roles (Images/ResultRole/1..7, 300 x 480) ----
RESULT_ROLES = {
    1: Style('empress', RED, GOLD, '#FFF6E6', 'player', 9, flower=PALE_GOLD),
    2: Style('nobleConsort', '#7B4B9E', GOLD, '#EFE4F6', 'noble', 7, flower='#D9B8F0'),
    3: Style('scholar', '#5B8FD0', '#E9EEF5', '#F0F7FC', 'consort', 3, flower='#FFFFFF'),
    4: Style('courtLady', '#2E8B57', GOLD, '#F2FBF5', 'maid', 4, flower=PALE_GOLD),
    5: Style('swordswoman', '#1F2A44', RED, '#D9DEE8', 'maid', 2, flower=RED),
    6: Style('princess', '#F2A7C3', GOLD, '#FFF4F8', 'consort', 5, flower='#FFFFFF'),
    7: Style('virtuousConsort', '#C9A227', '#7A1220', '#FFF7DA', 'noble', 6, flower='#FFFFFF'),
}


def result_role(k, s):
    defs = rad('halo', [(0, '#FFFFFF', 0.9), (0.6, mix(s.robe, PAPER, 0.6), 0.6), (1, PAPER, 0)])
    body = group('resultRole', '<ellipse cx="150" cy="230" rx="150" ry="230" fill="url(#halo)"/>',
                 f'<g transform="translate(20 40)">{figure(s)}</g>')
    return svg(300, 480, body, f'Result role {k} ({s.name})', defs)


def main_results():
    for k, s in RESULT_ROLES.items():
        write(f'Images/ResultRole/{k}.svg', result_role(k, s))


def main():
    main_levels()
    main_results()


if __name__ == '__main__':
    main()
