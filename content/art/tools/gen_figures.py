"""Characters: role portraits (ProfilePicture/Profile/r), the player's rank portraits
(ProfilePicture/z) and the player's full rank figures (Images/Role).

One head and one body are drawn from a style; each style has its own dominant colour so a
portrait reads at 80 units: 1 peach consort, 2 purple noble consort, 3 jade maid, 4 the
emperor in imperial yellow. The player grows from plain grey-blue (rank 1) to lacquer red and
gold with a phoenix crown (rank 9).
"""
from svg import *


class Style:
    def __init__(self, name, robe, trim, inner, hair, orn, flower=None, bg=None, haircol=HAIR, old=False):
        self.name, self.robe, self.trim, self.inner = name, robe, trim, inner
        # hair: consort / noble / maid / emperor / player; the men of the court: eunuch / physician / guard;
        # the elders: dowager (grey, a dark flat headdress) and matron (a low bun)
        self.hair, self.orn = hair, orn
        self.haircol, self.old = haircol, old
        self.flower = flower or mix(robe, '#FFFFFF', 0.35)
        self.shade = mix(robe, INK, 0.3)
        self.light = mix(robe, '#FFFFFF', 0.35)
        self.bg = bg or mix(robe, PAPER, 0.55)


ROLES = {
    1: Style('gentleConsort', '#F29A84', GOLD, '#FFF4EC', 'consort', 5, flower='#F7C6C0'),
    2: Style('nobleConsort', '#7B4B9E', GOLD, '#EFE4F6', 'noble', 7, flower='#D9B8F0'),
    3: Style('palaceMaid', '#3FA37A', '#E9D9A6', '#F2FBF5', 'maid', 2, flower='#F7F0C8'),
    4: Style('emperor', '#E8B923', '#2C3E6B', '#FFF7DA', 'emperor', 0),
    5: Style('chiefEunuch', '#33566E', '#C9A86A', '#EEF2F5', 'eunuch', 1, old=True),
    6: Style('empressDowager', '#8C5A2B', GOLD, '#FBF1E2', 'dowager', 4, flower='#E9D7B0', haircol='#8E8A86', old=True),
    7: Style('consortShu', '#4F86A8', '#E3EEF5', '#F1F7FB', 'noble', 6, flower='#CFE3F0'),
    8: Style('physician', '#7C9A8E', '#2F4F4F', '#F3F7F5', 'physician', 0),
    9: Style('guard', '#8B3A2E', '#5E6470', '#F4ECE8', 'guard', 0),
    11: Style('changzaiLu', '#F0A868', '#F6E3B4', '#FFF6EC', 'player', 2, flower='#FFF3B0'),
    12: Style('youngEunuch', '#86A9C6', '#3F5870', '#F2F6FA', 'eunuch', 0),
    13: Style('maidCuilv', '#B5546B', '#E9C9D1', '#FBEFF2', 'maid', 1, flower='#F4D0DA'),
    14: Style('matronSong', '#6E5848', '#C8B79E', '#F6F0E8', 'matron', 1, haircol='#4A4240', old=True),
}

# The consorts' group chat shows three of its ladies in one frame.
GROUP_PORTRAITS = {10: (1, 2, 7)}

MEN = ('emperor', 'eunuch', 'physician', 'guard')

PLAYER = {
    1: Style('rank1', '#9DB0C2', '#C9D3DC', '#F4F6F8', 'player', 1, flower='#E8EEF3'),
    2: Style('rank2', '#86B9A6', '#D8C58F', '#F2F8F5', 'player', 2, flower='#F6E7B8'),
    3: Style('rank3', '#7BB3D6', GOLD, '#F0F7FC', 'player', 3, flower='#F7D7E0'),
    4: Style('rank4', '#5B8FD0', GOLD, '#EEF4FB', 'player', 4, flower='#F4B8C8'),
    5: Style('rank5', '#E493AA', GOLD, '#FFF1F4', 'player', 5, flower='#FFFFFF'),
    6: Style('rank6', '#D05C7A', GOLD, '#FFEFF3', 'player', 6, flower='#F8D0DA'),
    7: Style('rank7', '#B83247', GOLD, '#FFF3E8', 'player', 7, flower='#F3D98B'),
    8: Style('rank8', RED, GOLD, '#FFF6E6', 'player', 8, flower=PALE_GOLD),
    9: Style('rank9', RED, GOLD, '#FFF6E6', 'player', 9, flower=PALE_GOLD),
}


# ---- Head, drawn around (0, 0): face centre; about 80 units tall ---------------------------

def flower(x, y, r, c):
    petals = ''.join(f'<circle cx="{x + r * 0.62 * math.cos(math.radians(a)):.1f}" cy="{y + r * 0.62 * math.sin(math.radians(a)):.1f}" r="{r * 0.5:.1f}" fill="{c}"/>'
                     for a in range(-90, 270, 72))
    return petals + f'<circle cx="{x}" cy="{y}" r="{r * 0.3:.1f}" fill="{GOLD}"/>'


def tassel(x, y, n=3, length=18):
    return ''.join(f'<path d="M{x} {y} L{x + (i - (n - 1) / 2) * 4:.1f} {y + length}" stroke="{GOLD}" stroke-width="1.2"/>'
                   f'<circle cx="{x + (i - (n - 1) / 2) * 4:.1f}" cy="{y + length}" r="2" fill="{RED if i % 2 else PALE_GOLD}"/>'
                   for i in range(n))


def pin(x1, y1, x2, y2, bead=GOLD):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{GOLD}" stroke-width="2.5" stroke-linecap="round"/>'
            f'<circle cx="{x2}" cy="{y2}" r="4" fill="{bead}" stroke="{DARK_GOLD}" stroke-width="1"/>')


def back_hair(s):
    if s.hair in MEN:
        return ''
    if s.hair == 'matron':
        return f'<path d="M-38 4 Q-42 -40 0 -44 Q42 -40 38 4 Q40 24 32 32 L-32 32 Q-40 24 -38 4 Z" fill="{s.haircol}"/>'
    if s.hair == 'maid':
        return f'<path d="M-38 4 Q-42 -40 0 -44 Q42 -40 38 4 Q40 30 30 40 L-30 40 Q-40 30 -38 4 Z" fill="{s.haircol}"/>'
    # long hair falling behind the shoulders
    return f'<path d="M-40 0 Q-44 -44 0 -46 Q44 -44 40 0 Q44 34 52 70 Q0 84 -52 70 Q-44 34 -40 0 Z" fill="{s.haircol}"/>'


def bun(s):
    if s.hair == 'maid':
        return (f'<circle cx="-30" cy="-36" r="15" fill="{s.haircol}"/><circle cx="30" cy="-36" r="15" fill="{s.haircol}"/>'
                f'<path d="M-42 -30 q-6 14 2 26" stroke="{s.robe}" stroke-width="4" fill="none" stroke-linecap="round"/>'
                f'<path d="M42 -30 q6 14 -2 26" stroke="{s.robe}" stroke-width="4" fill="none" stroke-linecap="round"/>')
    if s.hair == 'noble':
        # a tall wide headdress board with flowers
        return (f'<path d="M-14 -40 Q-12 -60 0 -62 Q12 -60 14 -40 Z" fill="{s.haircol}"/>'
                f'<path d="M-56 -78 Q0 -90 56 -78 L50 -56 Q0 -66 -50 -56 Z" fill="{s.haircol}" stroke="{GOLD}" stroke-width="2"/>'
                f'<path d="M-50 -60 Q0 -70 50 -60" stroke="{s.robe}" stroke-width="4" fill="none"/>')
    if s.hair in MEN:
        return ''
    if s.hair == 'dowager':
        # a dark flat headdress board over grey hair, fewer flowers than a young consort
        return (f'<path d="M-14 -40 Q-12 -58 0 -60 Q12 -58 14 -40 Z" fill="{s.haircol}"/>'
                f'<path d="M-50 -74 Q0 -84 50 -74 L46 -54 Q0 -62 -46 -54 Z" fill="#2A2326" stroke="{GOLD}" stroke-width="2"/>'
                f'<path d="M-46 -58 Q0 -66 46 -58" stroke="{s.robe}" stroke-width="3" fill="none"/>')
    if s.hair == 'matron':
        return f'<ellipse cx="0" cy="-40" rx="22" ry="12" fill="{s.haircol}"/>'
    if s.hair == 'consort':
        return (f'<ellipse cx="0" cy="-50" rx="26" ry="16" fill="{s.haircol}"/>'
                f'<ellipse cx="-22" cy="-58" rx="14" ry="11" fill="{s.haircol}"/><ellipse cx="22" cy="-58" rx="14" ry="11" fill="{s.haircol}"/>')
    # player: the bun grows fuller with rank
    big = 1 + min(s.orn, 9) * 0.05
    return (f'<ellipse cx="0" cy="{-48 - s.orn}" rx="{24 * big:.1f}" ry="{15 * big:.1f}" fill="{s.haircol}"/>'
            + (f'<ellipse cx="-20" cy="{-54 - s.orn}" rx="{12 * big:.1f}" ry="10" fill="{s.haircol}"/>'
               f'<ellipse cx="20" cy="{-54 - s.orn}" rx="{12 * big:.1f}" ry="10" fill="{s.haircol}"/>' if s.orn >= 4 else ''))


def face(s):
    male = s.hair in MEN
    brow_w = 2.6 if male else 1.6
    parts = [
        f'<ellipse id="face" cx="0" cy="4" rx="33" ry="37" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="1"/>',
        f'<path id="browL" d="M-22 -5 Q-14 -10 -6 -6" stroke="{s.haircol}" stroke-width="{brow_w}" fill="none" stroke-linecap="round"/>',
        f'<path id="browR" d="M6 -6 Q14 -10 22 -5" stroke="{s.haircol}" stroke-width="{brow_w}" fill="none" stroke-linecap="round"/>',
        # calm eyes: dark almond with a highlight and an upper lash line
        f'<ellipse cx="-13" cy="7" rx="5" ry="6" fill="{INK}"/><ellipse cx="13" cy="7" rx="5" ry="6" fill="{INK}"/>',
        '<circle cx="-11.5" cy="5" r="1.8" fill="#FFFFFF"/><circle cx="14.5" cy="5" r="1.8" fill="#FFFFFF"/>',
        f'<path d="M-20 3 Q-13 -1 -6 3" stroke="{s.haircol}" stroke-width="2" fill="none"/><path d="M6 3 Q13 -1 20 3" stroke="{s.haircol}" stroke-width="2" fill="none"/>',
        f'<ellipse cx="-21" cy="20" rx="6" ry="3.5" fill="{BLUSH}" fill-opacity="0.55"/><ellipse cx="21" cy="20" rx="6" ry="3.5" fill="{BLUSH}" fill-opacity="0.55"/>',
        f'<path id="nose" d="M-1 17 Q0 19 1 17" stroke="{SKIN_SHADE}" stroke-width="1.5" fill="none"/>',
    ]
    if male:
        parts.append(f'<path id="mouth" d="M-5 27 Q0 29 5 27" stroke="#B0533F" stroke-width="2" fill="none" stroke-linecap="round"/>')
        if s.hair in ('emperor', 'physician', 'guard'):
            parts.append(f'<path id="moustache" d="M-2 23 Q-8 22 -11 26 M2 23 Q8 22 11 26" stroke="{s.haircol}" stroke-width="1.8" fill="none" stroke-linecap="round"/>')
    else:
        parts.append('<path id="mouth" d="M-5 26 Q0 24 5 26 Q0 31 -5 26 Z" fill="#C8324A"/>')
    if s.hair == 'player' or s.hair == 'noble' or s.hair == 'consort':
        parts.append(f'<path id="forehead" d="M0 -14 l3 4 l-3 4 l-3 -4 Z" fill="{RED}"/>')  # a flower mark
    if s.old:
        parts.append(f'<path id="wrinkles" d="M-26 12 q4 3 8 1 M26 12 q-4 3 -8 1 M-12 32 q-4 -2 -6 -6 M12 32 q4 -2 6 -6" '
                     f'stroke="{SKIN_SHADE}" stroke-width="1.6" fill="none" stroke-linecap="round"/>')
    return ''.join(parts)


def fringe(s):
    hairline = (f'<path d="M-34 -6 Q-34 -36 0 -38 Q34 -36 34 -6 Q20 -16 0 -16 Q-20 -16 -34 -6 Z" fill="{s.haircol}"/>')
    if s.hair == 'eunuch':
        # a round official's cap with an upturned brim and a red button on top
        return (hairline
                + f'<path id="cap" d="M-30 -20 Q-28 -52 0 -54 Q28 -52 30 -20 Z" fill="#2B2B2B"/>'
                + f'<path id="brim" d="M-40 -16 Q0 -30 40 -16 L36 -24 Q0 -36 -36 -24 Z" fill="{s.trim}"/>'
                + f'<circle cx="0" cy="-56" r="{6 if s.old else 4}" fill="{RED}"/>'
                + (f'<path d="M0 -52 Q-16 -40 -22 -22 M0 -52 Q16 -40 22 -22" stroke="{RED}" stroke-width="3" fill="none"/>' if s.old else ''))
    if s.hair == 'physician':
        # a soft black scholar's cap with two short ribbons
        return (hairline
                + f'<path id="cap" d="M-30 -22 Q-30 -58 0 -60 Q30 -58 30 -22 Z" fill="#2B2B2B"/>'
                + f'<rect x="-30" y="-28" width="60" height="7" rx="3" fill="{s.trim}"/>'
                + f'<path d="M30 -26 q16 6 22 20 M-30 -26 q-16 6 -22 20" stroke="#2B2B2B" stroke-width="5" fill="none" stroke-linecap="round"/>')
    if s.hair == 'guard':
        # a steel helmet with a red plume
        return (hairline
                + f'<path id="helmet" d="M-34 -14 Q-34 -60 0 -62 Q34 -60 34 -14 L26 -18 Q0 -28 -26 -18 Z" fill="{s.trim}" stroke="#3A3F48" stroke-width="2"/>'
                + f'<path d="M0 -62 L0 -74" stroke="{GOLD}" stroke-width="4"/>'
                + f'<path id="plume" d="M0 -74 Q-18 -96 6 -104 Q-2 -90 14 -84 Q4 -78 0 -74 Z" fill="{RED}"/>')
    if s.hair == 'emperor':
        return (f'<path d="M-34 -6 Q-34 -36 0 -38 Q34 -36 34 -6 Q20 -16 0 -16 Q-20 -16 -34 -6 Z" fill="{s.haircol}"/>'
                f'<path id="cap" d="M-30 -22 Q-30 -52 0 -54 Q30 -52 30 -22 Z" fill="{s.haircol}" stroke="{GOLD}" stroke-width="2"/>'
                f'<path id="crown" d="M-22 -46 L-16 -68 L-6 -54 L0 -74 L6 -54 L16 -68 L22 -46 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1.5" stroke-linejoin="round"/>'
                f'<circle cx="0" cy="-52" r="4" fill="{RED}"/>'
                f'<rect x="-32" y="-26" width="64" height="6" rx="3" fill="{GOLD}"/>')
    return (f'<path d="M-35 6 Q-38 -36 0 -40 Q38 -36 35 6 Q30 -14 14 -20 Q6 -14 0 -22 Q-6 -14 -14 -20 Q-30 -14 -35 6 Z" fill="{s.haircol}"/>')


def ornaments(s):
    o, out = s.orn, []
    top = -48 - (s.orn if s.hair == 'player' else 0)
    if s.hair == 'maid':
        out.append(flower(-30, -44, 7, s.flower) + flower(30, -44, 7, s.flower))
        if o >= 2:
            out.append(f'<path d="M-18 -38 L18 -38" stroke="{s.trim}" stroke-width="3" stroke-linecap="round"/>')
        return ''.join(out)
    if s.hair in MEN:
        return ''
    if s.hair == 'dowager':
        out.append(flower(0, -78, 9, s.flower) + pin(-8, -48, -40, -62) + pin(8, -48, 40, -62))
        out.append(tassel(-46, -56, 2, 20) + tassel(46, -56, 2, 20))
        return ''.join(out)
    if s.hair == 'matron':
        out.append(f'<path d="M-22 -42 L22 -40" stroke="{s.trim}" stroke-width="3" stroke-linecap="round"/>')
        return ''.join(out)
    if s.hair == 'noble':
        out.append(flower(-30, -76, 9, s.flower) + flower(30, -76, 9, s.flower) + flower(0, -82, 11, '#C070D8'))
        out.append(tassel(-50, -58, 3, 26) + tassel(50, -58, 3, 26))
        out.append(pin(-8, -50, -44, -64) + pin(8, -50, 44, -64))
        return ''.join(out)
    if o >= 1:
        out.append(pin(6, top + 4, 34, top - 8, s.flower if o < 3 else PALE_GOLD))
    if o >= 2:
        out.append(flower(-20, top - 4, 8, s.flower))
    if o >= 3:
        out.append(pin(-6, top + 4, -36, top - 6))
    if o >= 4:
        out.append(tassel(34, top - 6, 3, 20))
    if o >= 5:
        out.append(flower(0, top - 10, 7, s.flower) + flower(14, top - 2, 6, s.light))
    if o >= 6:
        out.append(f'<path d="M-26 {top + 8} Q0 {top - 4} 26 {top + 8}" stroke="{GOLD}" stroke-width="4" fill="none"/>')
    if o >= 7:
        out.append(tassel(-36, top - 4, 3, 22))
    if o >= 8:
        w = 34 if o == 8 else 44
        h = 22 if o == 8 else 34
        out.append(f'<path id="phoenixCrown" d="M{-w} {top + 10} Q{-w} {top - h} 0 {top - h - 8} Q{w} {top - h} {w} {top + 10} Q0 {top - 4} {-w} {top + 10} Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
        out.append(''.join(f'<circle cx="{x}" cy="{top - h * 0.5 + abs(x) * 0.4:.1f}" r="3" fill="#FFFFFF" stroke="{DARK_GOLD}" stroke-width="0.8"/>'
                           for x in range(-w + 10, w - 5, 10)))
        out.append(f'<circle cx="0" cy="{top - h * 0.55:.1f}" r="6" fill="{RED}" stroke="{PALE_GOLD}" stroke-width="1.5"/>')
        if o == 9:
            # phoenix wings on both sides and long pearl strings
            out.append(f'<path d="M{w} {top} q22 -10 30 -30 q-6 20 -14 30 q14 -6 20 -18 q-4 20 -30 28 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1"/>')
            out.append(f'<path d="M{-w} {top} q-22 -10 -30 -30 q6 20 14 30 q-14 -6 -20 -18 q4 20 30 28 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1"/>')
            out.append(tassel(-w, top + 8, 4, 40) + tassel(w, top + 8, 4, 40))
    return ''.join(out)


def head(s, with_back=True):
    return group('head', group('backHair', back_hair(s) if with_back else ''), group('bun', bun(s)),
                 group('faceParts', face(s)), group('fringe', fringe(s)), group('ornaments', ornaments(s)))


# ---- Bodies ---------------------------------------------------------------------------------

def collar(s, y, w):
    """Crossed collar: the inner robe's white V with a trim edge, drawn at neck height y."""
    return (f'<path d="M{-w} {y} L0 {y + w * 1.5} L{w} {y} Z" fill="{s.inner}"/>'
            f'<path d="M{-w - 6} {y - 2} L{w * 0.4:.1f} {y + w * 1.9:.1f}" stroke="{s.trim}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{w + 6} {y - 2} L{-w * 0.1:.1f} {y + w * 1.5:.1f}" stroke="{s.trim}" stroke-width="7" stroke-linecap="round"/>')


def bust(s):
    """Shoulders for a portrait, in head units (neck at y 38)."""
    robe = (f'<path d="M-80 130 Q-76 64 -30 52 L30 52 Q76 64 80 130 Z" fill="{s.robe}"/>'
            f'<path d="M-80 130 Q-76 64 -30 52 L-24 54 Q-60 70 -62 130 Z" fill="{s.shade}" fill-opacity="0.35"/>')
    extra = ''
    if s.hair == 'emperor':
        extra = dragon_roundel(0, 100, 16)
    elif s.hair == 'guard':
        extra = (f'<path d="M-44 70 L44 70 L38 128 L-38 128 Z" fill="{s.trim}" stroke="#3A3F48" stroke-width="2"/>'
                 + ''.join(f'<path d="M-40 {y} L40 {y}" stroke="#3A3F48" stroke-width="1.5"/>' for y in (84, 98, 112)))
    elif s.hair == 'eunuch' and s.old:
        extra = (f'<rect x="-18" y="86" width="36" height="36" fill="{s.trim}" stroke="{GOLD}" stroke-width="2"/>'
                 f'<circle cx="0" cy="104" r="9" fill="none" stroke="{s.robe}" stroke-width="3"/>')
    elif s.hair == 'physician':
        extra = f'<rect id="medicineBag" x="34" y="92" width="26" height="22" rx="4" fill="#8B5E3C" stroke="{GOLD}" stroke-width="1.5"/>'
    elif s.orn >= 5 or s.hair in ('noble', 'consort'):
        extra = (f'<path d="M-58 70 Q-40 62 -30 80 Q-40 96 -62 96 Z" fill="{s.light}" fill-opacity="0.5"/>'
                 f'<path d="M58 70 Q40 62 30 80 Q40 96 62 96 Z" fill="{s.light}" fill-opacity="0.5"/>')
    return group('bust', f'<rect x="-10" y="30" width="20" height="26" fill="{SKIN_SHADE}"/>', robe, collar(s, 50, 20), extra)


def dragon_roundel(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{RED}" stroke-width="3"/>'
            f'<path d="M{cx - r * 0.6:.1f} {cy + r * 0.2:.1f} q{r * 0.3:.1f} {-r * 0.8:.1f} {r * 0.6:.1f} {-r * 0.2:.1f} '
            f't{r * 0.6:.1f} {-r * 0.3:.1f}" stroke="{RED}" stroke-width="3" fill="none" stroke-linecap="round"/>'
            f'<circle cx="{cx + r * 0.45:.1f}" cy="{cy - r * 0.45:.1f}" r="2.5" fill="{RED}"/>')


def full_body(s):
    """A standing figure in layered robes, units in px, neck at (0, 0), hem at y 540."""
    skirt = (f'<path id="skirt" d="M-62 170 Q-120 380 -160 530 Q0 556 160 530 Q120 380 62 170 Z" fill="{s.robe}"/>'
             f'<path d="M-62 170 Q-120 380 -160 530 Q-110 540 -70 544 Q-80 380 -30 170 Z" fill="{s.shade}" fill-opacity="0.35"/>'
             f'<path id="hem" d="M-160 530 Q0 556 160 530 L164 542 Q0 570 -164 542 Z" fill="{s.trim}"/>'
             f'<path id="frontPanel" d="M-26 180 Q-34 380 -44 552 L44 552 Q34 380 26 180 Z" fill="{s.inner}" fill-opacity="0.9"/>'
             f'<path d="M-26 180 Q-34 380 -44 552 M26 180 Q34 380 44 552" stroke="{s.trim}" stroke-width="5" fill="none"/>')
    motifs = ''
    count = max(2, s.orn)
    for i in range(count):
        x = -110 + (i % 4) * 72 + (36 if (i // 4) % 2 else 0)
        y = 330 + (i // 4) * 90 + (i % 2) * 20
        if abs(x) < 40:
            x += 60
        motifs += (dragon_roundel(x, y, 16) if s.hair == 'emperor' else flower(x, y, 11, s.light))
    torso = (f'<path id="torso" d="M-95 40 Q-40 20 0 20 Q40 20 95 40 L66 180 L-66 180 Z" fill="{s.robe}"/>'
             + collar(s, 14, 26))
    sash = (f'<rect id="sash" x="-68" y="158" width="136" height="30" rx="6" fill="{s.trim}"/>'
            f'<path id="sashRibbon" d="M-8 186 Q-20 260 -14 330 L0 322 L14 330 Q20 260 8 186 Z" fill="{s.trim}"/>'
            f'<circle cx="0" cy="172" r="9" fill="{JADE if s.hair != "maid" else PALE_GOLD}" stroke="{GOLD}" stroke-width="2"/>')
    sleeves = (f'<path id="sleeveL" d="M-92 38 Q-156 120 -160 300 Q-120 334 -44 318 L-30 250 Q-70 160 -72 60 Z" fill="{s.robe}"/>'
               f'<path d="M-160 300 Q-120 334 -44 318 L-46 306 Q-120 318 -156 286 Z" fill="{s.trim}"/>'
               f'<path id="sleeveR" d="M92 38 Q156 120 160 300 Q120 334 44 318 L30 250 Q70 160 72 60 Z" fill="{s.robe}"/>'
               f'<path d="M160 300 Q120 334 44 318 L46 306 Q120 318 156 286 Z" fill="{s.trim}"/>'
               f'<path d="M-92 38 Q-156 120 -160 300 L-140 296 Q-136 150 -80 70 Z" fill="{s.shade}" fill-opacity="0.3"/>'
               f'<ellipse id="hands" cx="0" cy="304" rx="28" ry="14" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="1.5"/>')
    shawl = ''
    if s.orn >= 5 or s.hair in ('noble', 'consort'):
        shawl = (f'<path id="shawl" d="M-90 50 Q-200 200 -150 420 Q-130 470 -170 520 Q-120 470 -136 420 Q-176 220 -80 70 Z" fill="{PALE_GOLD}" fill-opacity="0.85"/>'
                 f'<path d="M90 50 Q200 200 150 420 Q130 470 170 520 Q120 470 136 420 Q176 220 80 70 Z" fill="{PALE_GOLD}" fill-opacity="0.85"/>')
    cloud = ''
    if s.orn >= 8:
        cloud = (f'<path id="cloudCollar" d="M-100 44 Q-60 110 0 96 Q60 110 100 44 Q60 64 0 60 Q-60 64 -100 44 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>'
                 + ''.join(f'<circle cx="{x}" cy="{80 + abs(x) * -0.2:.1f}" r="4" fill="{RED}"/>' for x in (-60, -30, 0, 30, 60)))
    neck = f'<rect x="-16" y="-20" width="32" height="44" fill="{SKIN_SHADE}"/>'
    return group('body', neck, group('skirt', skirt, motifs), shawl, torso, sash, sleeves, cloud)


# ---- Sheets ---------------------------------------------------------------------------------

def portrait(s, title):
    defs = (rad('bgDisc', [(0, mix(s.bg, '#FFFFFF', 0.5)), (1, s.bg)], 0.5, 0.4, 0.65)
            + rad('frameGold', [(0, PALE_GOLD), (1, DARK_GOLD)], 0.35, 0.3, 0.9)
            + '    <clipPath id="inside"><circle cx="100" cy="100" r="86"/></clipPath>\n')
    scene = group('figure', group('backHair', back_hair(s)), bust(s), head(s, False),
                  extra='transform="translate(100 100) scale(0.84)"')
    body = group('portrait',
                 '<circle id="disc" cx="100" cy="100" r="86" fill="url(#bgDisc)"/>',
                 group('clipped', scene, extra='clip-path="url(#inside)"'),
                 f'<circle id="frame" cx="100" cy="100" r="91" fill="none" stroke="url(#frameGold)" stroke-width="10"/>',
                 f'<circle id="frameLine" cx="100" cy="100" r="85.5" fill="none" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
    return svg(200, 200, body, title, defs)


def group_portrait(members, title):
    """Three heads in one round frame: the middle one a little larger and in front."""
    bg = mix(RED, PAPER, 0.7)
    defs = (rad('bgDisc', [(0, mix(bg, '#FFFFFF', 0.5)), (1, bg)], 0.5, 0.4, 0.65)
            + rad('frameGold', [(0, PALE_GOLD), (1, DARK_GOLD)], 0.35, 0.3, 0.9)
            + '    <clipPath id="inside"><circle cx="100" cy="100" r="86"/></clipPath>\n')
    left, middle, right = (ROLES[m] for m in members)
    def member(gid, s, x, y, k):
        return group(gid, group('backHair', back_hair(s)), bust(s), head(s, False),
                     extra=f'transform="translate({x} {y}) scale({k})"')
    scene = member('left', left, 52, 112, 0.5) + member('right', right, 148, 112, 0.5) + member('middle', middle, 100, 124, 0.58)
    body = group('portrait',
                 '<circle id="disc" cx="100" cy="100" r="86" fill="url(#bgDisc)"/>',
                 group('clipped', scene, extra='clip-path="url(#inside)"'),
                 f'<circle id="frame" cx="100" cy="100" r="91" fill="none" stroke="url(#frameGold)" stroke-width="10"/>',
                 f'<circle id="frameLine" cx="100" cy="100" r="85.5" fill="none" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
    return svg(200, 200, body, title, defs)


def figure_sheet(s, rank):
    defs = (rad('halo', [(0, '#FFFFFF', 0.85), (0.6, s.bg, 0.5), (1, s.bg, 0)], 0.5, 0.45, 0.5)
            + rad('floor', [(0, INK, 0.28), (1, INK, 0)]))
    body = group('rankFigure',
                 '<ellipse id="halo" cx="250" cy="380" rx="250" ry="380" fill="url(#halo)"/>',
                 '<ellipse id="floorShadow" cx="250" cy="774" rx="190" ry="22" fill="url(#floor)"/>',
                 group('figure',
                       group('backHair', back_hair(s), extra='transform="translate(0 -68) scale(1.85)"'),
                       full_body(s),
                       group('headGroup', head(s, False), extra='transform="translate(0 -68) scale(1.85)"'),
                       extra='transform="translate(250 244) scale(0.95)"'))
    return svg(500, 800, body, f'Rank {rank}: the player in full figure', defs)


def main():
    for rid, s in ROLES.items():
        write(f'ProfilePicture/Profile/r/{rid}.svg', portrait(s, f'Portrait of role {rid} ({s.name})'))
    for rid, members in GROUP_PORTRAITS.items():
        write(f'ProfilePicture/Profile/r/{rid}.svg', group_portrait(members, f'Portrait of group chat {rid}: three consorts'))
    for rank, s in PLAYER.items():
        write(f'ProfilePicture/z/z{rank}.svg', portrait(s, f'The player at rank {rank}'))
        write(f'Images/Role/{rank}.svg', figure_sheet(s, rank))


if __name__ == '__main__':
    main()
