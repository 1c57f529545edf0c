"""Ending cards (Images/Ending/1..3, 690 x 460), in the intro panels' frame: the three ways the
heroine's year in the palace can close. 1 the empress on the hall steps at dawn; 2 three
consorts under one lantern in the peach garden; 3 the heroine outside the palace gate at sunrise,
her back to the wall, a road into green hills."""
from svg import *
from gen_figures import ROLES, PLAYER
from gen_scenes import hall
from gen_story import frame, person, moon, lantern, floor, PW, PH

EMPRESS = PLAYER[9]


def sun(x, y, r, color='#FFD27A'):
    return group('sun', f'<circle cx="{x}" cy="{y}" r="{r * 3}" fill="{color}" fill-opacity="0.25"/>',
                 f'<circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>')


def peach_tree(x, y, k=1.0):
    blossoms = ''.join(f'<circle cx="{x + dx * k:.0f}" cy="{y + dy * k:.0f}" r="{r * k:.0f}" fill="#F7C6C0" fill-opacity="0.9"/>'
                       for dx, dy, r in ((-60, -40, 34), (-10, -70, 40), (50, -45, 36), (20, -10, 30), (-40, 0, 26), (70, 5, 24)))
    return group('peachTree', f'<path d="M{x} {y + 150 * k:.0f} Q{x - 8} {y + 60 * k:.0f} {x} {y}" stroke="#5A3B2A" stroke-width="{14 * k:.0f}" fill="none"/>',
                 blossoms)


def ending1():
    """The empress: dawn over the great hall, the heroine in phoenix red on the top step."""
    steps = ''.join(f'<rect x="{90 + i * 34}" y="{330 + i * 24}" width="{510 - i * 68}" height="24" fill="{mix(GOLD, NIGHT, 0.35 + i * 0.1)}"/>' for i in range(5))
    glow = f'<rect x="0" y="0" width="{PW}" height="260" fill="#F3D98B" fill-opacity="0.18"/>'
    return frame(101, 'The empress greets the dawn from the steps of the great hall',
                 glow + sun(345, 150, 40) + floor(330) + hall('hall', 345, 330, 420, 0.8, '#C9A227', False, True)
                 + steps + person('empress', EMPRESS, 345, 330, 0.24))


def ending2():
    """The favoured consort who keeps her friends: three consorts under a lantern in the peach garden."""
    return frame(102, 'Three consorts share one lantern under the peach trees',
                 moon(110, 80, 26) + floor(380) + peach_tree(130, 150, 1.1) + peach_tree(560, 160, 1.0)
                 + lantern(345, 120, 1.2)
                 + person('gentleConsort', ROLES[1], 235, 440, 0.2) + person('heroine', PLAYER[7], 345, 445, 0.21)
                 + person('nobleConsort', ROLES[2], 455, 440, 0.2))


def ending3():
    """Leaving the palace: the red wall behind her, a road into green hills at sunrise."""
    hills = (f'<path d="M0 300 Q120 220 240 280 Q360 200 480 270 Q600 210 690 260 V460 H0 Z" fill="{mix(JADE, NIGHT, 0.35)}"/>'
             f'<path d="M0 340 Q160 290 330 330 Q500 280 690 320 V460 H0 Z" fill="{JADE}"/>')
    road = '<path d="M300 460 Q330 380 360 340 Q375 320 390 300" stroke="#E9D9A6" stroke-width="34" fill="none" stroke-linecap="round"/>'
    wall = (f'<rect x="0" y="210" width="140" height="250" fill="{RED}"/><rect x="0" y="196" width="150" height="18" fill="#C9A227"/>'
            f'<rect x="560" y="210" width="130" height="250" fill="{RED}"/><rect x="550" y="196" width="140" height="18" fill="#C9A227"/>')
    dawn = f'<rect x="0" y="0" width="{PW}" height="300" fill="#FFC36B" fill-opacity="0.2"/>'
    return frame(103, 'She walks out of the palace gate towards the hills',
                 dawn + sun(470, 200, 34) + hills + road + wall + person('heroine', PLAYER[4], 330, 430, 0.19))


def main():
    for n, fn in enumerate((ending1, ending2, ending3), 1):
        write(f'Images/Ending/{n}.svg', fn())


if __name__ == '__main__':
    main()
