"""Writes the templates of the two prize wheels (content/templates/Lottery.json, Lottery2.json).

The prizes sit on the wheel at the centre angles of the game's segment tables (counter-clockwise
from the pointer), turned so that each reads outwards; the wheel turns with them. Run it after
changing a prize picture or the layout, and commit the templates with it.
"""
import json
import math
import os

from gen_lottery import CENTRES

TEMPLATES = os.path.normpath(os.path.join(os.path.dirname(__file__), '..', '..', 'templates'))
WHEEL_Y = 90
PRIZE_RADIUS = 196


def image(sprite, color=None, raycast=False):
    c = {'type': 'Image', 'sprite': sprite, 'raycastTarget': raycast}
    if color:
        c['color'] = color
    return c


def text(value, size, color='#2B2B2B', font=None, string_id=None):
    out = [{'type': 'Text', 'text': value, 'fontSize': size, 'color': color, 'alignment': 'MiddleCenter'}]
    if font:
        out[0]['font'] = font
    if string_id:
        out.append({'type': 'LabelTranslate', 'stringID': string_id})
    return out


def node(name, pos=(0, 0), size=(100, 100), components=None, children=None, **extra):
    n = {'name': name, 'pos': list(pos), 'size': list(size)}
    n.update(extra)
    if components:
        n['components'] = components
    if children:
        n['children'] = children
    return n


def prize(index, picture, picture_size, label=None, label_id=None, dark=False):
    """One prize on the wheel: a picture and its amount or name, at segment index's angle."""
    a = CENTRES[index]
    t = math.radians(a)
    colour = '#FFFDF7' if dark else '#7A1220'
    children = [node('icon', (0, 26), picture_size, [image(picture)])]
    children.append(node('label', (0, -52), (150, 40), text(label or '', 30, colour, 'kai', label_id)))
    return node(f'prize{index}', (round(-PRIZE_RADIUS * math.sin(t), 1), round(PRIZE_RADIUS * math.cos(t), 1)),
                (150, 160), None, children, rotation=a)


def wheel_group(face, prizes, start_children):
    return [
        node('frame', (0, WHEEL_Y), (680, 680), [image('Images/lottery/frame.png')]),
        node('wheel', (0, WHEEL_Y), (600, 600), [image(face)], prizes,
             comment='turns with its prizes; rests at minus the drawn segment\'s angle'),
        node('pointer', (0, WHEEL_Y + 318), (80, 116), [image('Images/lottery/pointer.png')]),
        node('btnStart', (0, WHEEL_Y), (180, 180), [image('Images/lottery/start.png', raycast=True), {'type': 'BaseButton'}],
             start_children),
    ]


def start_children():
    return [node('label', (0, 6), (150, 60), text('', 34, '#F3D98B', 'kai', 235)),
            node('adIcon', (58, -58), (48, 48), [image('Images/lottery/ad.png')], active=False)]


def frame_nodes(title_id):
    return [
        node('Dim', components=[{'type': 'Image', 'color': [0.08, 0.09, 0.13, 0.72]}], stretch=True,
             comment='dims the screen and keeps taps off the page below'),
        node('Title', (0, 500), (600, 64), text('', 48, '#F3D98B', 'kai', title_id)),
        node('btnClose', (0, -610), (72, 72), [image('Images/ui/close.png', raycast=True), {'type': 'BaseButton'}],
             comment='below the chests, clear of the top bar'),
    ]


def gold_wheel():
    prizes = [
        prize(0, 'Images/ui/icon/ingot.png', (72, 72), '45'),
        prize(1, 'Images/ui/icon/ingot.png', (64, 64), '32'),
        prize(2, 'Images/ui/icon/ingot.png', (60, 60), '16'),
        prize(3, 'Backgrounds/type2/15.png', (48, 80), label_id=229, dark=True),
        prize(4, 'Images/ui/icon/ingot.png', (52, 52), '8'),
        prize(5, 'Backgrounds/type2/16.png', (48, 80), label_id=230, dark=True),
    ]
    # Gold segments on red are light, on paper dark.
    for i in (0, 2):
        prizes[i]['children'][1]['components'][0]['color'] = '#FFFDF7'
    chests = []
    for k, (need, gold) in enumerate(zip([4, 7, 10, 13], [15, 30, 45, 60])):
        chests.append(node(f'reward{k}', (-246 + 164 * k, 0), (140, 150),
                           [{'type': 'Image', 'color': [1, 1, 1, 0], 'raycastTarget': True},
                            {'type': 'BaseButton'},
                            {'type': 'ButtonRotate', 'rotateAngle': 8, 'fields': {'buttonRect': f'rewards/reward{k}'}}],
                           [node('chest', (0, 22), (110, 100), [image('Images/lottery/chest.png', [0.5, 0.5, 0.5, 1])],
                                 comment='grey until reachable'),
                            node('claimed', (0, 22), (110, 100), [image('Images/lottery/chest_open.png')], active=False),
                            node('need', (0, -52), (140, 36), text(f'{need}次 · {gold}', 24, '#F3D98B'))]))
    root = {
        'name': 'Lottery',
        'stretch': True,
        'comment': 'The gold wheel: six prizes at their segment angles, the spin count, the advertisement mark on '
                   'the start knob, and four chests (grey, reachable and wiggling, claimed).',
        'components': [{
            'type': 'Lottery', 'popAni': 'POP_UP',
            'fields': {'btnClose': 'btnClose', 'btnStart': 'btnStart', 'timesLbl': 'timesLbl',
                       'adIcon': 'btnStart/adIcon', 'wheelTransform': 'wheel', 'rewardLayout': 'rewards'},
        }],
        'children': frame_nodes(149) + wheel_group('Images/lottery/wheel_gold.png', prizes, start_children()) + [
            node('timesLbl', (0, WHEEL_Y - 390), (500, 50), text('', 32, '#F3D98B')),
            node('rewardsBg', (0, -470), (700, 190), [dict(image('Images/ui/panel.png', [0.48, 0.07, 0.13, 0.85]), imageType='Sliced', border=[32, 32, 32, 32])]),
            node('rewards', (0, -470), (700, 190), None, chests),
        ],
    }
    return root


def coin_wheel():
    prizes = [
        prize(0, 'Images/ui/icon/coin.png', (72, 72), '80'),
        prize(1, 'Images/ui/icon/coin.png', (56, 56), '×2'),
        prize(2, 'Furniture/hh_shizi.png', (90, 90), label_id=226, dark=True),
        prize(3, 'Images/ui/icon/coin.png', (64, 64), '50'),
        prize(4, 'Furniture/hh_huangye.png', (90, 90), label_id=225, dark=True),
        prize(5, 'Images/ui/icon/coin.png', (56, 56), '×3'),
    ]
    for i in (0, 3):
        prizes[i]['children'][1]['components'][0]['color'] = '#FFFDF7'
    start = [node('label', (0, 6), (150, 60), text('', 34, '#F3D98B', 'kai', 235))]
    return {
        'name': 'Lottery2',
        'stretch': True,
        'comment': 'The coin wheel: coins, a multiplier for the next coin prize, and the two palace animals.',
        'components': [{
            'type': 'Lottery2', 'popAni': 'POP_UP',
            'fields': {'closeBtn': 'btnClose', 'btnStart': 'btnStart', 'wheelTransform': 'wheel'},
        }],
        'children': frame_nodes(149) + wheel_group('Images/lottery/wheel_coin.png', prizes, start),
    }


def write(name, tree):
    with open(os.path.join(TEMPLATES, name + '.json'), 'w', encoding='utf-8') as fh:
        json.dump(tree, fh, ensure_ascii=False, indent=1)
        fh.write('\n')


if __name__ == '__main__':
    write('Lottery', gold_wheel())
    write('Lottery2', coin_wheel())
