"""Intro story comic panels (Images/Story/1..8, 690 x 460), night-blue mood: a young woman
enters the palace, meets the consorts, receives the jade messenger tablet and begins her rise."""
import random
from svg import *
from gen_figures import ROLES, PLAYER, Style, head, back_hair, full_body
from gen_scenes import hall, roof, lantern_string

PW, PH = 690, 460
HEROINE = PLAYER[1]


def person(gid, s, x, feet, k, rot=0):
    """A full standing figure with its feet at (x, feet), k = scale of the 500 x 800 figure."""
    fig = group(gid, group('backHair', back_hair(s), extra='transform="translate(0 -68) scale(1.85)"'),
                full_body(s), group('head', head(s, False), extra='transform="translate(0 -68) scale(1.85)"'),
                extra=f'transform="translate({x} {feet - 560 * k:.1f}) scale({k}) rotate({rot} 0 560)"')
    return fig


# Panels the story shows smaller than the others, made at that size: panel 6 is the inset
# (img13 of StoryAnimation, 300 x 200) that pops up over panel 5.
DRAWN = {6: (300, 200)}


def frame(n, title, body, extra_defs=''):
    defs = (lin('night', [(0, '#141C30'), (1, NIGHT)])
            + lin('floor', [(0, '#2B3556'), (1, '#1A2138')])
            + rad('jadeGlow', [(0, '#9CF2C4', 0.9), (1, '#9CF2C4', 0)])
            + rad('moonGlow', [(0, '#FFF3C4', 0.7), (1, '#FFF3C4', 0)])
            + rad('lanternGlow', [(0, '#FFC36B', 0.55), (1, '#FFC36B', 0)])
            + '    <clipPath id="panel"><rect x="6" y="6" width="678" height="448" rx="14"/></clipPath>\n' + extra_defs)
    rnd = random.Random(n)
    stars = ''.join(f'<circle cx="{rnd.randint(10, 680)}" cy="{rnd.randint(10, 220)}" r="{rnd.choice((1, 1.5))}" fill="#FFFFFF" fill-opacity="{rnd.choice((0.4, 0.8))}"/>' for _ in range(36))
    inner = group('art', f'<rect width="{PW}" height="{PH}" fill="url(#night)"/>', group('stars', stars), body,
                  extra='clip-path="url(#panel)"')
    edge = group('border', f'<rect x="4" y="4" width="682" height="452" rx="16" fill="none" stroke="{GOLD}" stroke-width="5"/>',
                 f'<rect x="12" y="12" width="666" height="436" rx="10" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.5" stroke-width="1.2"/>')
    return svg(PW, PH, group(f'panel{n}', inner, edge), f'Story panel {n}: {title}', defs, DRAWN.get(n))


def moon(x, y, r):
    return group('moon', f'<circle cx="{x}" cy="{y}" r="{r * 3}" fill="url(#moonGlow)"/>', f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFF6D8"/>')


def lantern(x, y, k=1.0):
    return group('lantern', f'<circle cx="{x}" cy="{y}" r="{50 * k:.0f}" fill="url(#lanternGlow)"/>',
                 f'<rect x="{x - 10 * k:.0f}" y="{y - 26 * k:.0f}" width="{20 * k:.0f}" height="{6 * k:.0f}" fill="{GOLD}"/>',
                 f'<ellipse cx="{x}" cy="{y}" rx="{22 * k:.0f}" ry="{20 * k:.0f}" fill="#E2453C"/>',
                 f'<rect x="{x - 10 * k:.0f}" y="{y + 19 * k:.0f}" width="{20 * k:.0f}" height="{6 * k:.0f}" fill="{GOLD}"/>',
                 f'<path d="M{x} {y + 25 * k:.0f} V{y + 44 * k:.0f}" stroke="{RED}" stroke-width="{3 * k:.1f}"/>')


def floor(y):
    return f'<rect id="floor" x="0" y="{y}" width="{PW}" height="{PH - y}" fill="url(#floor)"/>'


def tablet(x, y, k, rot=0):
    """The palace messenger: a jade tablet with a glowing face and chat lines."""
    w, h = 70 * k, 120 * k
    return group('jadeTablet',
                 f'<circle cx="{x}" cy="{y}" r="{110 * k:.0f}" fill="url(#jadeGlow)"/>',
                 f'<rect x="{x - w / 2:.0f}" y="{y - h / 2:.0f}" width="{w:.0f}" height="{h:.0f}" rx="{12 * k:.0f}" fill="{JADE}" stroke="{GOLD}" stroke-width="{3 * k:.1f}"/>',
                 f'<rect x="{x - w / 2 + 7 * k:.0f}" y="{y - h / 2 + 12 * k:.0f}" width="{w - 14 * k:.0f}" height="{h - 28 * k:.0f}" rx="{6 * k:.0f}" fill="#BFF5D8"/>',
                 f'<rect x="{x - w / 2 + 12 * k:.0f}" y="{y - h / 2 + 20 * k:.0f}" width="{w * 0.5:.0f}" height="{12 * k:.0f}" rx="{6 * k:.0f}" fill="{PAPER}"/>',
                 f'<rect x="{x - w / 2 + w * 0.38:.0f}" y="{y - h / 2 + 40 * k:.0f}" width="{w * 0.46:.0f}" height="{12 * k:.0f}" rx="{6 * k:.0f}" fill="{RICE}" stroke="{GOLD}" stroke-width="1"/>',
                 f'<rect x="{x - w / 2 + 12 * k:.0f}" y="{y - h / 2 + 60 * k:.0f}" width="{w * 0.56:.0f}" height="{12 * k:.0f}" rx="{6 * k:.0f}" fill="{PAPER}"/>',
                 f'<circle cx="{x}" cy="{y + h / 2 - 8 * k:.0f}" r="{4 * k:.1f}" fill="{PALE_GOLD}"/>',
                 extra=f'transform="rotate({rot} {x} {y})"')


def gate():
    studs = ''.join(f'<circle cx="{x}" cy="{y}" r="5" fill="{GOLD}"/>' for x in range(250, 450, 28) if abs(x - 345) > 6 for y in range(190, 400, 30))
    return group('gate', f'<rect x="150" y="150" width="390" height="260" fill="#7A1D2A"/>',
                 roof(345, 160, 440, 70, '#C9A227', '#8A6A1A'),
                 f'<rect x="230" y="180" width="230" height="230" fill="{RED}" stroke="{DARK_GOLD}" stroke-width="3"/>',
                 f'<path d="M345 180 V410" stroke="{DEEP_RED}" stroke-width="4"/>', studs,
                 f'<rect x="300" y="182" width="90" height="14" fill="#FFD27A" fill-opacity="0.5"/>')


def panel1():
    return frame(1, 'She arrives at the palace gate at night',
                 moon(580, 80, 30) + floor(400) + gate() + lantern(190, 230) + lantern(500, 230)
                 + person('heroine', HEROINE, 345, 450, 0.22))


def sedan(x, y):
    return group('sedanChair',
                 f'<rect x="{x - 190}" y="{y + 60}" width="380" height="8" rx="4" fill="#5A3E2B"/>',
                 f'<rect x="{x - 60}" y="{y - 40}" width="120" height="120" fill="{RED}" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect x="{x - 40}" y="{y - 20}" width="80" height="70" fill="{PALE_GOLD}" fill-opacity="0.85"/>',
                 f'<path d="M{x - 40} {y - 20} Q{x} {y + 10} {x + 40} {y - 20}" fill="{DEEP_RED}"/>',
                 roof(x, y - 36, 130, 40, '#C9A227', '#8A6A1A'),
                 f'<circle cx="{x}" cy="{y - 84}" r="7" fill="{GOLD}"/>')


def bearer(x, y):
    return group('bearer', f'<circle cx="{x}" cy="{y - 70}" r="14" fill="{SKIN}"/>',
                 f'<path d="M{x - 14} {y - 80} h28 v-6 h-28 Z" fill="{INK}"/>',
                 f'<path d="M{x - 18} {y - 54} L{x + 18} {y - 54} L{x + 22} {y} L{x - 22} {y} Z" fill="#3D4C7A"/>',
                 f'<path d="M{x - 12} {y} l-6 30 M{x + 12} {y} l6 30" stroke="#3D4C7A" stroke-width="8" stroke-linecap="round"/>')


def panel2():
    wall = (f'<rect x="0" y="210" width="{PW}" height="170" fill="#6E1F2C"/>'
            f'<path d="M-10 212 L700 212 L690 186 L0 186 Z" fill="#B08A2A"/>')
    lines = ''.join(f'<path d="M{x} {y} h{-60}" stroke="{PALE_GOLD}" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>' for x, y in ((150, 300), (130, 330), (160, 360)))
    return frame(2, 'The sedan chair carries her along the red walls',
                 moon(120, 80, 24) + wall + floor(380) + lantern_string(120, 5, True) + lines
                 + bearer(230, 400) + bearer(470, 400) + sedan(350, 330))


def panel3():
    return frame(3, 'The great hall of the inner court',
                 moon(600, 70, 26) + floor(360) + hall('hall', 345, 370, 300, 0.75, '#C9A227', False, True)
                 + lantern(90, 220) + lantern(600, 220)
                 + person('heroine', HEROINE, 345, 436, 0.17))


def panel4():
    return frame(4, 'She bows to the consorts',
                 floor(380) + f'<rect x="0" y="60" width="{PW}" height="20" fill="#B08A2A" fill-opacity="0.6"/>'
                 + ''.join(f'<rect x="{x}" y="60" width="26" height="320" fill="#7A1D2A"/>' for x in (60, 600))
                 + lantern(140, 140) + lantern(550, 140)
                 + person('consortPeach', ROLES[1], 250, 430, 0.44)
                 + person('consortPurple', ROLES[2], 440, 430, 0.46)
                 + person('heroine', HEROINE, 606, 430, 0.35, rot=-14))


def panel5():
    return frame(5, 'The consort hands her the jade messenger tablet',
                 floor(390) + lantern(80, 120) + lantern(610, 120)
                 + person('consortPeach', ROLES[1], 220, 436, 0.5)
                 + person('heroine', HEROINE, 480, 436, 0.46)
                 + tablet(350, 260, 0.7, -12))


def panel6():
    hands = (f'<ellipse cx="250" cy="380" rx="70" ry="40" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="2"/>'
             f'<ellipse cx="440" cy="380" rx="70" ry="40" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="2"/>'
             f'<path d="M120 460 Q150 380 220 390 L250 460 Z" fill="{HEROINE.robe}"/>'
             f'<path d="M570 460 Q540 380 470 390 L440 460 Z" fill="{HEROINE.robe}"/>')
    bubbles = ''.join(f'<rect x="{x}" y="{y}" width="{w}" height="34" rx="17" fill="{c}" fill-opacity="0.92" stroke="{GOLD}" stroke-width="2"/>'
                      for x, y, w, c in ((110, 90, 120, PAPER), (470, 120, 110, RICE), (90, 190, 90, RICE), (500, 220, 100, PAPER)))
    return frame(6, 'The tablet lights up with messages from the palace',
                 tablet(345, 250, 2.1) + hands + bubbles)


def panel7():
    s = HEROINE
    sparkle = ''.join(f'<polygon points="{star(x, y, 12, 4, 4)}" fill="{PALE_GOLD}"/>' for x, y in ((150, 110), (540, 90), (590, 300), (110, 320)))
    face = group('closeUp', back_hair(s), head(s, False), extra='transform="translate(345 250) scale(2.6)"')
    shoulders = f'<path d="M130 470 Q150 370 345 360 Q540 370 560 470 Z" fill="{s.robe}"/>'
    surprise = f'<path d="M470 110 l10 -40 M500 130 l30 -30 M510 165 l40 -10" stroke="{PALE_GOLD}" stroke-width="6" stroke-linecap="round"/>'
    return frame(7, 'She can hardly believe it', shoulders + face + tablet(560, 380, 0.8, 10) + sparkle + surprise)


def panel8():
    steps = ''.join(f'<rect x="{120 + i * 30}" y="{360 + i * 20}" width="{450 - i * 60}" height="20" fill="{mix("#8C8FA3", NIGHT, i * 0.15)}"/>' for i in range(5))
    return frame(8, 'From this night on she begins her rise',
                 moon(345, 120, 46) + floor(360) + hall('hall', 345, 360, 340, 0.7, '#C9A227', False, True)
                 + steps + lantern(80, 200) + lantern(610, 200)
                 + person('heroine', PLAYER[3], 345, 436, 0.2))


def main():
    for n, fn in enumerate((panel1, panel2, panel3, panel4, panel5, panel6, panel7, panel8), 1):
        write(f'Images/Story/{n}.svg', fn())


if __name__ == '__main__':
    main()
