"""UI kit: panels, buttons, bubbles, bars and icons (Images/ui/...), and the demo set."""
from svg import *

S = 2  # gold outline width of the icons


def panel():
    defs = lin('paperShade', [(0, RICE), (1, PAPER)])
    body = group('panel',
                 f'<rect id="shadow" x="3" y="6" width="90" height="88" rx="24" fill="{INK}" fill-opacity="0.2"/>',
                 f'<rect id="paper" x="3" y="2" width="90" height="88" rx="24" fill="url(#paperShade)" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect id="innerLine" x="9" y="8" width="78" height="76" rx="18" fill="none" stroke="{GOLD}" stroke-opacity="0.45" stroke-width="1"/>')
    return svg(96, 96, body, 'Panel: paper with a gold border, 9-slice with 32 px corners', defs)


def card():
    defs = lin('cardShade', [(0, RICE), (1, PAPER)])
    body = group('card',
                 f'<rect id="shadow" x="4" y="8" width="112" height="108" rx="20" fill="{INK}" fill-opacity="0.2"/>',
                 f'<rect id="paper" x="4" y="4" width="112" height="108" rx="20" fill="url(#cardShade)" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect id="innerLine" x="10" y="10" width="100" height="96" rx="14" fill="none" stroke="{RED}" stroke-opacity="0.35" stroke-width="1.5"/>')  # solid: a dash would stretch with the slice
    return svg(120, 120, body, 'Demo card: paper 9-slice with 36 px corners', defs)


def pill(name, top, bottom, edge, pressed):
    defs = lin('face', [(0, top), (1, bottom)])
    dy = 3 if pressed else 0
    shine = '' if pressed else (f'<rect id="shine" x="24" y="10" width="128" height="18" rx="9" '
                                f'fill="#FFFFFF" fill-opacity="0.18"/>')
    body = group(name,
                 f'<rect id="under" x="2" y="6" width="172" height="80" rx="40" fill="{edge}"/>',
                 f'<rect id="face" x="2" y="{2 + dy}" width="172" height="{80 - dy}" rx="{40 - dy / 2}" fill="url(#face)" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect id="innerLine" x="8" y="{8 + dy}" width="160" height="{68 - dy}" rx="{34 - dy / 2}" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.5" stroke-width="1"/>',
                 shine)
    return svg(176, 88, body, f'Pill button {name}: 9-slice with 44 px ends', defs)


def close_button():
    defs = rad('goldDisc', [(0, PALE_GOLD), (1, GOLD)], 0.4, 0.35, 0.7)
    body = group('close',
                 f'<circle id="shadow" cx="32" cy="34" r="28" fill="{INK}" fill-opacity="0.2"/>',
                 f'<circle id="disc" cx="32" cy="31" r="28" fill="url(#goldDisc)" stroke="{DARK_GOLD}" stroke-width="2"/>',
                 f'<path id="cross" d="M21 20 L43 42 M43 20 L21 42" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')
    return svg(64, 64, body, 'Close button: gold circle with an ink cross', defs)


def bubble(name, fill, stroke, tail_left):
    # Body 120x96 with the tail by the top corner of its side; 9-slice with 32 px borders. The tail
    # and the patch over its join stay inside the top border (rows 0-31): drawn lower, the
    # stretched middle band would repeat them down the bubble as a seam.
    if tail_left:
        body_rect = f'<rect id="body" x="14" y="2" width="104" height="92" rx="22" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
        tail = f'<path id="tail" d="M17 14 L3 22 L17 30 Z" fill="{fill}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>'
        cover = f'<rect id="seam" x="15" y="13" width="5" height="18" fill="{fill}"/>'
    else:
        body_rect = f'<rect id="body" x="2" y="2" width="104" height="92" rx="22" fill="{fill}" stroke="{stroke}" stroke-width="2"/>'
        tail = f'<path id="tail" d="M103 14 L117 22 L103 30 Z" fill="{fill}" stroke="{stroke}" stroke-width="2" stroke-linejoin="round"/>'
        cover = f'<rect id="seam" x="100" y="13" width="5" height="18" fill="{fill}"/>'
    return svg(120, 96, group(name, body_rect, tail, cover),
               f'Chat bubble {name}: 9-slice, borders 32 px (tail inside the top-{"left" if tail_left else "right"} border)')


def system_pill():
    # Taller than its two 24 px borders, so the 9-slice has a middle band to stretch: with none,
    # the stretched row is the seam between the halves and shows as a pale bar.
    body = group('systemPill',
                 f'<rect id="body" x="1" y="1" width="118" height="62" rx="23" fill="{PALE_GOLD}" fill-opacity="0.9" stroke="{GOLD}" stroke-width="1.5"/>')
    return svg(120, 64, body, 'System notice pill: pale gold, 9-slice with 24 px ends')


def highlight():
    # White so that the template's colour tints it; its corners follow the card it lights.
    body = group('highlight', '<rect id="body" x="0" y="0" width="96" height="96" rx="18" fill="#FFFFFF"/>')
    return svg(96, 96, body, 'Rounded highlight laid over a card (tinted), 9-slice with 24 px corners')


def switch_knob():
    defs = rad('knobFace', [(0, RICE), (0.75, PAPER), (1, '#E8D8B8')], 0.4, 0.35, 0.7)
    body = group('switchKnob',
                 f'<circle id="shadow" cx="22" cy="24" r="18" fill="{INK}" fill-opacity="0.25"/>',
                 f'<circle id="face" cx="22" cy="21" r="18" fill="url(#knobFace)" stroke="{DARK_GOLD}" stroke-width="2"/>',
                 f'<circle id="innerRing" cx="22" cy="21" r="12" fill="none" stroke="{GOLD}" stroke-opacity="0.6" stroke-width="1.5"/>')
    return svg(44, 44, body, 'Knob of the sound and music switches: a round paper disc with a gold ring', defs)


def portrait_ring():
    """The gold frame of the player's portrait on the home page, drawn at the 136 units it is
    shown at; the 128-unit portrait sits inside it."""
    defs = lin('ringFace', [(0, PALE_GOLD), (0.5, GOLD), (1, DARK_GOLD)])
    body = group('portraitRing',
                 f'<circle id="ring" cx="68" cy="68" r="66" fill="url(#ringFace)" stroke="{DARK_GOLD}" stroke-width="2"/>',
                 f'<circle id="innerLine" cx="68" cy="68" r="62.5" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.8" stroke-width="1.5"/>')
    return svg(136, 136, body, 'Gold frame of the player portrait', defs)


def red_dot():
    body = group('redDot',
                 f'<circle id="dot" cx="18" cy="18" r="16" fill="{RED}" stroke="#FFFFFF" stroke-width="2.5"/>',
                 f'<ellipse id="shine" cx="14" cy="11" rx="6" ry="3.5" fill="#FFFFFF" fill-opacity="0.25"/>')
    return svg(36, 36, body, 'Red dot for counts (the number is a text label on top)')


def score_bar_bg():
    body = group('scoreBarBg',
                 f'<rect id="track" x="1.5" y="1.5" width="397" height="29" rx="14.5" fill="{DEEP_RED}" fill-opacity="0.25" stroke="{GOLD}" stroke-width="3"/>',
                 f'<rect id="groove" x="6" y="6" width="388" height="20" rx="10" fill="{INK}" fill-opacity="0.25"/>')
    return svg(400, 32, body, 'Score bar background, 9-slice with 16 px ends')


def score_bar_fill(name, c1, c2):
    defs = lin('fill', [(0, c1), (1, c2)])
    body = group(name,
                 '<rect id="fill" x="0" y="0" width="388" height="20" rx="10" fill="url(#fill)"/>',
                 '<rect id="shine" x="8" y="3" width="372" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.3"/>')
    return svg(388, 20, body, f'Score bar fill {name} (fills inside the background groove)', defs)


def top_bar():
    defs = lin('plate', [(0, RED), (1, DEEP_RED)])
    clouds = ''.join(
        f'<path d="M{x} 96 q12 -14 24 0 q12 -14 24 0" fill="none" stroke="{GOLD}" stroke-opacity="0.5" stroke-width="2"/>'
        for x in range(16, 750, 96))
    body = group('topBar',
                 f'<rect id="shadow" x="0" y="8" width="750" height="120" fill="{INK}" fill-opacity="0.2"/>',
                 '<rect id="plate" x="0" y="0" width="750" height="120" fill="url(#plate)"/>',
                 f'<rect id="goldEdge" x="0" y="114" width="750" height="6" fill="{GOLD}"/>',
                 f'<rect id="paleLine" x="0" y="108" width="750" height="2" fill="{PALE_GOLD}" fill-opacity="0.6"/>',
                 group('cloudBand', clouds))
    return svg(750, 128, body, 'Top bar plate: lacquer red with a gold edge', defs)


def tab_bar():
    defs = lin('bar', [(0, PAPER), (1, '#E8D8B8')])
    body = group('tabBar',
                 f'<rect id="shadow" x="0" y="0" width="750" height="8" fill="{INK}" fill-opacity="0.12"/>',
                 '<rect id="plate" x="0" y="6" width="750" height="124" fill="url(#bar)"/>',
                 f'<rect id="goldEdge" x="0" y="6" width="750" height="4" fill="{GOLD}"/>')
    # No dividers in the plate: it stretches to a wide window's width, and the menu places
    # them between its tabs.
    return svg(750, 130, body, 'Tab bar at the bottom: paper plate with a gold top edge', defs)


# ---- Icons (64 x 64): flat symbols with a gold outline ------------------------------------

def ic(name, *items, defs=''):
    return svg(64, 64, group(name, *items), f'Icon {name}', defs)


def icon_coin():
    return ic('coin', f'<circle cx="32" cy="32" r="27" fill="{PALE_GOLD}" stroke="{DARK_GOLD}" stroke-width="{S + 1}"/>',
              f'<circle cx="32" cy="32" r="20" fill="{GOLD}"/>',
              f'<rect x="25" y="25" width="14" height="14" fill="{PALE_GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>')


def icon_ingot():
    return ic('ingot',
              f'<path d="M6 30 Q10 52 32 52 Q54 52 58 30 Q48 36 44 30 L20 30 Q16 36 6 30 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="{S}" stroke-linejoin="round"/>',
              f'<ellipse cx="32" cy="28" rx="13" ry="10" fill="{PALE_GOLD}" stroke="{DARK_GOLD}" stroke-width="{S}"/>',
              '<ellipse cx="28" cy="25" rx="4" ry="2.5" fill="#FFFFFF" fill-opacity="0.6"/>')


def icon_fan():
    ribs = ''.join(f'<path d="M32 54 L{32 + 26 * math.cos(math.radians(a)):.1f} {54 - 26 * math.sin(math.radians(a)):.1f}" stroke="{DARK_GOLD}" stroke-width="1.2"/>'
                   for a in range(25, 160, 16))
    return ic('fan', f'<path d="M32 54 L6 36 A30 30 0 0 1 58 36 Z" fill="{RED}" stroke="{GOLD}" stroke-width="{S}" stroke-linejoin="round"/>',
              f'<path d="M32 54 L17 44 A17 17 0 0 1 47 44 Z" fill="{PAPER}"/>', ribs,
              f'<circle cx="32" cy="54" r="3.5" fill="{GOLD}"/>')


def icon_lantern():
    return ic('lantern', f'<rect x="28" y="4" width="8" height="6" fill="{GOLD}"/>',
              f'<rect x="22" y="9" width="20" height="5" rx="2" fill="{GOLD}"/>',
              f'<ellipse cx="32" cy="32" rx="20" ry="18" fill="{RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<path d="M32 14 Q22 32 32 50 M32 14 Q42 32 32 50" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.7" stroke-width="1.5"/>',
              f'<rect x="22" y="49" width="20" height="5" rx="2" fill="{GOLD}"/>',
              f'<path d="M28 54 L28 61 M32 54 L32 62 M36 54 L36 61" stroke="{GOLD}" stroke-width="2"/>')


def icon_scroll():
    return ic('scroll', f'<rect x="14" y="12" width="36" height="40" fill="{PAPER}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<rect x="8" y="6" width="48" height="8" rx="4" fill="{RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<rect x="8" y="50" width="48" height="8" rx="4" fill="{RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<path d="M22 24 H42 M22 31 H42 M22 38 H36" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')


def icon_wheel():
    segs = []
    for i in range(8):
        a0, a1 = math.radians(i * 45 - 90), math.radians(i * 45 - 45)
        c = RED if i % 2 == 0 else PALE_GOLD
        segs.append(f'<path d="M32 32 L{32 + 24 * math.cos(a0):.1f} {32 + 24 * math.sin(a0):.1f} A24 24 0 0 1 {32 + 24 * math.cos(a1):.1f} {32 + 24 * math.sin(a1):.1f} Z" fill="{c}"/>')
    return ic('wheel', *segs, f'<circle cx="32" cy="32" r="25" fill="none" stroke="{GOLD}" stroke-width="{S + 1}"/>',
              f'<circle cx="32" cy="32" r="6" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1.5"/>',
              f'<path d="M32 2 L27 11 L37 11 Z" fill="{INK}"/>')


def icon_chat():
    return ic('chat', f'<path d="M8 14 Q8 8 14 8 H50 Q56 8 56 14 V38 Q56 44 50 44 H26 L14 54 L16 44 H14 Q8 44 8 38 Z" fill="{RICE}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              *[f'<circle cx="{x}" cy="26" r="3.5" fill="{RED}"/>' for x in (21, 32, 43)])


def icon_contacts():
    return ic('contacts', f'<circle cx="24" cy="22" r="10" fill="{RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<path d="M6 52 Q6 36 24 36 Q42 36 42 52 Z" fill="{RED}" stroke="{GOLD}" stroke-width="{S}" stroke-linejoin="round"/>',
              f'<circle cx="44" cy="24" r="8" fill="{JADE}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<path d="M40 50 Q40 36 46 36 Q58 36 58 50 Z" fill="{JADE}" stroke="{GOLD}" stroke-width="{S}" stroke-linejoin="round"/>')


def icon_profile():
    return ic('profile', f'<circle cx="32" cy="32" r="27" fill="{PAPER}" stroke="{GOLD}" stroke-width="{S + 1}"/>',
              f'<circle cx="32" cy="25" r="10" fill="{SKIN}" stroke="{INK}" stroke-width="1.2"/>',
              f'<path d="M20 22 Q22 10 32 10 Q42 10 44 22 Q38 15 32 15 Q26 15 20 22 Z" fill="{HAIR}"/>',
              f'<path d="M14 52 Q18 38 32 38 Q46 38 50 52 Q42 58 32 58 Q22 58 14 52 Z" fill="{RED}"/>')


def icon_settings():
    teeth = ''.join(f'<rect x="28" y="4" width="8" height="12" rx="2" fill="{GOLD}" transform="rotate({a} 32 32)"/>' for a in range(0, 360, 45))
    return ic('settings', teeth, f'<circle cx="32" cy="32" r="19" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="{S}"/>',
              f'<circle cx="32" cy="32" r="8" fill="{PAPER}" stroke="{DARK_GOLD}" stroke-width="{S}"/>')


def icon_heart():
    return ic('heart', f'<path d="M32 56 C10 40 4 30 6 20 C8 10 22 6 32 18 C42 6 56 10 58 20 C60 30 54 40 32 56 Z" fill="{RED}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              '<ellipse cx="20" cy="20" rx="6" ry="4" fill="#FFFFFF" fill-opacity="0.35" transform="rotate(-30 20 20)"/>')


def icon_skull():
    return ic('skull', f'<path d="M32 6 C16 6 8 16 8 28 C8 36 12 40 18 42 V52 H46 V42 C52 40 56 36 56 28 C56 16 48 6 32 6 Z" fill="{PAPER}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              f'<circle cx="22" cy="28" r="6" fill="{INK}"/>', f'<circle cx="42" cy="28" r="6" fill="{INK}"/>',
              f'<path d="M32 34 L28 41 H36 Z" fill="{INK}"/>',
              f'<path d="M26 46 V52 M32 46 V52 M38 46 V52" stroke="{INK}" stroke-width="2"/>')


def icon_voice():
    return ic('voice', f'<circle cx="14" cy="32" r="5" fill="{GOLD}"/>',
              f'<path d="M24 20 A16 16 0 0 1 24 44" fill="none" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>',
              f'<path d="M34 12 A26 26 0 0 1 34 52" fill="none" stroke="{GOLD}" stroke-width="5" stroke-linecap="round"/>',
              f'<path d="M44 6 A34 34 0 0 1 44 58" fill="none" stroke="{GOLD}" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')


def icon_sticker():
    return ic('sticker', f'<path d="M8 14 Q8 8 14 8 H50 Q56 8 56 14 V40 L40 56 H14 Q8 56 8 50 Z" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              f'<path d="M56 40 H44 Q40 40 40 44 V56 Z" fill="{GOLD}"/>',
              f'<circle cx="24" cy="26" r="3.5" fill="{INK}"/>', f'<circle cx="40" cy="26" r="3.5" fill="{INK}"/>',
              f'<path d="M22 36 Q32 46 42 36" fill="none" stroke="{RED}" stroke-width="3" stroke-linecap="round"/>')


def icon_help():
    return ic('help', f'<path d="M32 6 C19 6 12 16 12 25 C12 34 20 38 22 46 H42 C44 38 52 34 52 25 C52 16 45 6 32 6 Z" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              f'<rect x="22" y="47" width="20" height="6" rx="2" fill="{GREY_INK}"/>',
              f'<rect x="24" y="54" width="16" height="5" rx="2" fill="{GREY_INK}"/>',
              f'<path d="M26 36 L29 26 L32 32 L35 26 L38 36" fill="none" stroke="{DARK_GOLD}" stroke-width="2"/>',
              '<ellipse cx="24" cy="18" rx="4" ry="6" fill="#FFFFFF" fill-opacity="0.6" transform="rotate(30 24 18)"/>')


def icon_hurry():
    return ic('hurry', f'<rect x="12" y="4" width="40" height="6" rx="3" fill="{RED}" stroke="{GOLD}" stroke-width="1.5"/>',
              f'<rect x="12" y="54" width="40" height="6" rx="3" fill="{RED}" stroke="{GOLD}" stroke-width="1.5"/>',
              f'<path d="M16 10 H48 Q48 26 34 32 Q48 38 48 54 H16 Q16 38 30 32 Q16 26 16 10 Z" fill="{RICE}" fill-opacity="0.9" stroke="{GOLD}" stroke-width="{S}" stroke-linejoin="round"/>',
              f'<path d="M22 16 H42 Q40 24 32 28 Q24 24 22 16 Z" fill="{GOLD}"/>',
              f'<path d="M20 52 Q32 40 44 52 Z" fill="{GOLD}"/>', f'<path d="M32 30 V46" stroke="{GOLD}" stroke-width="1.5"/>')


def icon_gift():
    return ic('gift', f'<rect x="8" y="26" width="48" height="32" rx="3" fill="{RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<rect x="5" y="18" width="54" height="12" rx="3" fill="{DEEP_RED}" stroke="{GOLD}" stroke-width="{S}"/>',
              f'<rect x="28" y="18" width="8" height="40" fill="{GOLD}"/>',
              f'<path d="M32 18 C22 4 10 10 18 18 Z M32 18 C42 4 54 10 46 18 Z" fill="{PALE_GOLD}" stroke="{GOLD}" stroke-width="{S}" stroke-linejoin="round"/>')


def icon_calendar():
    return ic('calendar', f'<rect x="8" y="12" width="48" height="46" rx="5" fill="{RICE}" stroke="{GOLD}" stroke-width="{S + 1}"/>',
              f'<path d="M8 17 Q8 12 13 12 H51 Q56 12 56 17 V26 H8 Z" fill="{RED}"/>',
              f'<rect x="18" y="6" width="5" height="12" rx="2" fill="{GOLD}"/>', f'<rect x="41" y="6" width="5" height="12" rx="2" fill="{GOLD}"/>',
              f'<path d="M20 42 L28 50 L44 34" fill="none" stroke="{JADE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')


def icon_palace():
    return ic('palace', f'<path d="M4 24 Q18 22 24 12 H40 Q46 22 60 24 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1.5" stroke-linejoin="round"/>',
              f'<rect x="12" y="24" width="40" height="6" fill="{DEEP_RED}"/>',
              f'<rect x="14" y="30" width="36" height="22" fill="{RED}"/>',
              *[f'<rect x="{x}" y="30" width="3" height="22" fill="{DEEP_RED}"/>' for x in (18, 43)],
              f'<rect x="26" y="36" width="12" height="16" fill="{DEEP_RED}" stroke="{GOLD}" stroke-width="1.2"/>',
              f'<rect x="6" y="52" width="52" height="6" fill="{PAPER}" stroke="{GOLD}" stroke-width="1.5"/>')


def icon_map():
    return ic('map', f'<path d="M6 12 L22 6 L42 12 L58 6 V52 L42 58 L22 52 L6 58 Z" fill="{PAPER}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              f'<path d="M22 6 V52 M42 12 V58" stroke="{GOLD}" stroke-width="1.5"/>',
              f'<path d="M12 44 Q22 30 32 38 T52 22" fill="none" stroke="{RED}" stroke-width="2.5" stroke-dasharray="4 3"/>',
              f'<circle cx="52" cy="22" r="4" fill="{RED}"/>')


def icon_puzzle():
    return ic('puzzle', f'<path d="M10 14 H26 Q24 6 32 6 Q40 6 38 14 H54 V30 Q62 28 62 36 Q62 44 54 42 V58 H38 Q40 50 32 50 Q24 50 26 58 H10 V42 Q2 44 2 36 Q2 28 10 30 Z" fill="{JADE}" stroke="{GOLD}" stroke-width="{S + 1}" stroke-linejoin="round"/>',
              '<ellipse cx="20" cy="22" rx="5" ry="3" fill="#FFFFFF" fill-opacity="0.3"/>')


def icon_back():
    return ic('back', f'<circle cx="32" cy="32" r="27" fill="{RED}" stroke="{GOLD}" stroke-width="{S + 1}"/>',
              f'<path d="M36 18 L22 32 L36 46" fill="none" stroke="{RICE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


def icon_lock():
    return ic('lock', f'<path d="M20 28 V20 A12 12 0 0 1 44 20 V28" fill="none" stroke="{GREY_INK}" stroke-width="6"/>',
              f'<rect x="12" y="28" width="40" height="30" rx="6" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="{S}"/>',
              f'<circle cx="32" cy="40" r="4" fill="{INK}"/>', f'<rect x="30" y="42" width="4" height="9" rx="2" fill="{INK}"/>')


def icon_check():
    return ic('check', f'<circle cx="32" cy="32" r="27" fill="{JADE}" stroke="{GOLD}" stroke-width="{S + 1}"/>',
              f'<path d="M18 33 L28 43 L46 23" fill="none" stroke="{RICE}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')


ICONS = {'coin': icon_coin, 'ingot': icon_ingot, 'fan': icon_fan, 'lantern': icon_lantern,
         'scroll': icon_scroll, 'wheel': icon_wheel, 'chat': icon_chat, 'contacts': icon_contacts,
         'profile': icon_profile, 'settings': icon_settings, 'heart': icon_heart, 'skull': icon_skull,
         'voice': icon_voice, 'sticker': icon_sticker, 'help': icon_help, 'hurry': icon_hurry,
         'gift': icon_gift, 'calendar': icon_calendar, 'palace': icon_palace, 'map': icon_map,
         'puzzle': icon_puzzle, 'back': icon_back, 'lock': icon_lock, 'check': icon_check}


def badge():
    defs = (rad('badgeGold', [(0, PALE_GOLD), (0.7, GOLD), (1, DARK_GOLD)], 0.4, 0.35, 0.75)
            + rad('glow', [(0, PALE_GOLD, 0.9), (1, PALE_GOLD, 0)]))
    rays = ''.join(f'<rect x="126" y="20" width="4" height="22" rx="2" fill="{DARK_GOLD}" transform="rotate({a} 128 128)"/>'
                   for a in range(0, 360, 15))
    lantern = group('lantern',
                    f'<rect x="120" y="62" width="16" height="10" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>',
                    f'<rect x="102" y="70" width="52" height="10" rx="4" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>',
                    f'<ellipse cx="128" cy="122" rx="52" ry="44" fill="{RED}" stroke="{DARK_GOLD}" stroke-width="3"/>',
                    f'<path d="M128 78 Q102 122 128 166 M128 78 Q154 122 128 166 M128 78 V166" fill="none" stroke="{PALE_GOLD}" stroke-opacity="0.6" stroke-width="2.5"/>',
                    '<ellipse cx="108" cy="104" rx="10" ry="16" fill="#FFFFFF" fill-opacity="0.18"/>',
                    f'<rect x="102" y="164" width="52" height="10" rx="4" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>',
                    f'<path d="M116 174 V196 M128 174 V200 M140 174 V196" stroke="{RED}" stroke-width="4" stroke-linecap="round"/>')
    body = group('badge',
                 f'<circle id="shadow" cx="128" cy="133" r="118" fill="{INK}" fill-opacity="0.2"/>',
                 f'<circle id="rim" cx="128" cy="128" r="118" fill="url(#badgeGold)" stroke="{DARK_GOLD}" stroke-width="3"/>',
                 group('rays', rays),
                 f'<circle id="field" cx="128" cy="128" r="88" fill="{NIGHT}" stroke="{PALE_GOLD}" stroke-width="4"/>',
                 '<circle id="halo" cx="128" cy="122" r="78" fill="url(#glow)" fill-opacity="0.45"/>',
                 lantern)
    return svg(256, 256, body, 'Demo badge: round gold badge with a red lantern', defs)


# Nine-slice borders (left, bottom, right, top, in pixels), written beside the pictures: an
# image drawn Sliced without a border of its own takes these, so a frame stays crisp at any size.
BORDERS = {
    'Images/ui/panel': [32, 32, 32, 32],
    'Images/ui/btn_red': [44, 40, 44, 40], 'Images/ui/btn_red_pressed': [44, 40, 44, 40],
    'Images/ui/btn_jade': [44, 40, 44, 40], 'Images/ui/btn_jade_pressed': [44, 40, 44, 40],
    'Images/ui/bubble_role': [32, 32, 32, 32], 'Images/ui/bubble_player': [32, 32, 32, 32],
    'Images/ui/system_pill': [24, 24, 24, 24],
    'Images/ui/highlight': [24, 24, 24, 24],
    'Images/Demo/card': [36, 36, 36, 36],
}


LARGE_ICONS = ('gift', 'ingot', 'palace', 'wheel')


def main():
    for rel, border in BORDERS.items():
        write(rel + '.meta.json', '{"border": [%s]}\n' % ', '.join(str(b) for b in border))
    write('Images/ui/panel.svg', panel())
    write('Images/ui/btn_red.svg', pill('btnRed', '#C22A38', RED, DEEP_RED, False))
    write('Images/ui/btn_red_pressed.svg', pill('btnRedPressed', RED, DEEP_RED, '#5C0C18', True))
    write('Images/ui/btn_jade.svg', pill('btnJade', '#3AA56A', JADE, DEEP_JADE, False))
    write('Images/ui/btn_jade_pressed.svg', pill('btnJadePressed', JADE, DEEP_JADE, '#154D2F', True))
    write('Images/ui/close.svg', close_button())
    write('Images/ui/bubble_role.svg', bubble('bubbleRole', PAPER, INK, True))
    write('Images/ui/bubble_player.svg', bubble('bubblePlayer', RICE, GOLD, False))
    write('Images/ui/system_pill.svg', system_pill())
    write('Images/ui/knob.svg', switch_knob())
    write('Images/ui/highlight.svg', highlight())
    write('Images/ui/reddot.svg', red_dot())
    write('Images/ui/portrait_ring.svg', portrait_ring())
    write('Images/ui/scorebar_bg.svg', score_bar_bg())
    write('Images/ui/scorebar_fill.svg', score_bar_fill('scoreBarFill', '#D8404E', RED))
    write('Images/ui/scorebar_fill_high.svg', score_bar_fill('scoreBarFillHigh', '#FF66F0', MAGENTA))
    write('Images/ui/topbar.svg', top_bar())
    write('Images/ui/tabbar.svg', tab_bar())
    for name, fn in ICONS.items():
        write(f'Images/ui/icon/{name}.svg', fn())
    # The same drawings at the size the offers' popups show them (140 units): a 64 px icon
    # stretched that far blurs.
    for name in LARGE_ICONS:
        write(f'Images/ui/icon/large/{name}.svg',
              ICONS[name]().replace('width="64" height="64"', 'width="144" height="144"', 1))
    write('Images/Demo/badge.svg', badge())
    write('Images/Demo/card.svg', card())


if __name__ == '__main__':
    main()
