"""The player's animated characters: one skeleton per rank, Characters/<rank>/.

    python3 content/art/tools/gen_rigs.py

Each rank is the same person as the still figure Images/Role/<rank> and the portrait
ProfilePicture/z/z<rank> (the drawing code of gen_figures is reused), cut into layers that move:
the back hair, the robe, both sleeves, the hands, the face, the eyes (open and closed), the
fringe, the hair ornament and its tassels.

Every layer is drawn in the 500 x 800 frame of the still figure and then cropped to its own
bounding box on whole pixels, so the layers line up exactly when the skeleton puts them back
together: a slot's offset is where its crop sits in the frame. The skeleton's origin is the centre
of that frame (the pivot of a 500 x 800 node), Y up.

The idle animation `animation` loops in 3.6 s: the body breathes (scale 1 -> 1.015 about the
feet), the sleeves lift a little with the breath, the head tilts, the back hair, the ornament and
the tassels sway, each a little behind the one it hangs from, and the eyes blink once.

Finding the crops needs rsvg-convert (Debian librsvg2-bin), as the art build does.
"""
import json
import math
import os
import struct
import subprocess
import tempfile
import zlib

from svg import *
import gen_figures as fig

W, H = 500, 800
# The still figure's layout (gen_figures.figure_sheet): the body group is placed with
# BODY_T, the head with HEAD_T inside it.
BODY_T = 'translate(250 244) scale(0.95)'
HEAD_T = 'translate(0 -68) scale(1.85)'
DURATION = 3.6
BLINK_AT, BLINK_LEN = 2.45, 0.12
FILE_NAME = {8: 'skeleton37'}  # the game asks for this name at rank 8


def body_pt(x, y):
    """A point of the body drawing in the frame (y down)."""
    return 250 + 0.95 * x, 244 + 0.95 * y


def head_pt(x, y):
    return body_pt(1.85 * x, -68 + 1.85 * y)


def skel(p):
    """Frame point to skeleton space: origin at the frame's centre, Y up."""
    return p[0] - W / 2, H / 2 - p[1]


# ---- Layers ---------------------------------------------------------------------------------
# Same shapes as gen_figures.full_body / face / ornaments, split where the figure moves.

def robe(s):
    skirt = (f'<path id="skirt" d="M-62 170 Q-120 380 -160 530 Q0 556 160 530 Q120 380 62 170 Z" fill="{s.robe}"/>'
             f'<path d="M-62 170 Q-120 380 -160 530 Q-110 540 -70 544 Q-80 380 -30 170 Z" fill="{s.shade}" fill-opacity="0.35"/>'
             f'<path id="hem" d="M-160 530 Q0 556 160 530 L164 542 Q0 570 -164 542 Z" fill="{s.trim}"/>'
             f'<path id="frontPanel" d="M-26 180 Q-34 380 -44 552 L44 552 Q34 380 26 180 Z" fill="{s.inner}" fill-opacity="0.9"/>'
             f'<path d="M-26 180 Q-34 380 -44 552 M26 180 Q34 380 44 552" stroke="{s.trim}" stroke-width="5" fill="none"/>')
    motifs = ''
    for i in range(max(2, s.orn)):
        x = -110 + (i % 4) * 72 + (36 if (i // 4) % 2 else 0)
        y = 330 + (i // 4) * 90 + (i % 2) * 20
        if abs(x) < 40:
            x += 60
        motifs += fig.flower(x, y, 11, s.light)
    torso = (f'<path id="torso" d="M-95 40 Q-40 20 0 20 Q40 20 95 40 L66 180 L-66 180 Z" fill="{s.robe}"/>'
             + fig.collar(s, 14, 26))
    sash = (f'<rect id="sash" x="-68" y="158" width="136" height="30" rx="6" fill="{s.trim}"/>'
            f'<path id="sashRibbon" d="M-8 186 Q-20 260 -14 330 L0 322 L14 330 Q20 260 8 186 Z" fill="{s.trim}"/>'
            f'<circle cx="0" cy="172" r="9" fill="{JADE}" stroke="{GOLD}" stroke-width="2"/>')
    shawl = ''
    if s.orn >= 5:
        shawl = (f'<path id="shawl" d="M-90 50 Q-200 200 -150 420 Q-130 470 -170 520 Q-120 470 -136 420 Q-176 220 -80 70 Z" fill="{PALE_GOLD}" fill-opacity="0.85"/>'
                 f'<path d="M90 50 Q200 200 150 420 Q130 470 170 520 Q120 470 136 420 Q176 220 80 70 Z" fill="{PALE_GOLD}" fill-opacity="0.85"/>')
    neck = f'<rect x="-16" y="-20" width="32" height="44" fill="{SKIN_SHADE}"/>'
    return neck + group('skirt', skirt, motifs) + shawl + torso + sash


def sleeve_l(s):
    return (f'<path id="sleeveL" d="M-92 38 Q-156 120 -160 300 Q-120 334 -44 318 L-30 250 Q-70 160 -72 60 Z" fill="{s.robe}"/>'
            f'<path d="M-160 300 Q-120 334 -44 318 L-46 306 Q-120 318 -156 286 Z" fill="{s.trim}"/>'
            f'<path d="M-92 38 Q-156 120 -160 300 L-140 296 Q-136 150 -80 70 Z" fill="{s.shade}" fill-opacity="0.3"/>')


def sleeve_r(s):
    return (f'<path id="sleeveR" d="M92 38 Q156 120 160 300 Q120 334 44 318 L30 250 Q70 160 72 60 Z" fill="{s.robe}"/>'
            f'<path d="M160 300 Q120 334 44 318 L46 306 Q120 318 156 286 Z" fill="{s.trim}"/>')


def hands(s):
    return f'<ellipse id="hands" cx="0" cy="304" rx="28" ry="14" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="1.5"/>'


def cloud_collar(s):
    if s.orn < 8:
        return ''
    return (f'<path id="cloudCollar" d="M-100 44 Q-60 110 0 96 Q60 110 100 44 Q60 64 0 60 Q-60 64 -100 44 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="2"/>'
            + ''.join(f'<circle cx="{x}" cy="{80 + abs(x) * -0.2:.1f}" r="4" fill="{RED}"/>' for x in (-60, -30, 0, 30, 60)))


def face_base(s):
    """The face without its eyes: they are a slot of their own, so they can blink."""
    return (f'<ellipse id="face" cx="0" cy="4" rx="33" ry="37" fill="{SKIN}" stroke="{SKIN_SHADE}" stroke-width="1"/>'
            f'<path id="browL" d="M-22 -5 Q-14 -10 -6 -6" stroke="{HAIR}" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
            f'<path id="browR" d="M6 -6 Q14 -10 22 -5" stroke="{HAIR}" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
            f'<ellipse cx="-21" cy="20" rx="6" ry="3.5" fill="{BLUSH}" fill-opacity="0.55"/><ellipse cx="21" cy="20" rx="6" ry="3.5" fill="{BLUSH}" fill-opacity="0.55"/>'
            f'<path id="nose" d="M-1 17 Q0 19 1 17" stroke="{SKIN_SHADE}" stroke-width="1.5" fill="none"/>'
            '<path id="mouth" d="M-5 26 Q0 24 5 26 Q0 31 -5 26 Z" fill="#C8324A"/>'
            f'<path id="forehead" d="M0 -14 l3 4 l-3 4 l-3 -4 Z" fill="{RED}"/>')


def eyes_open(s):
    return (f'<ellipse cx="-13" cy="7" rx="5" ry="6" fill="{INK}"/><ellipse cx="13" cy="7" rx="5" ry="6" fill="{INK}"/>'
            '<circle cx="-11.5" cy="5" r="1.8" fill="#FFFFFF"/><circle cx="14.5" cy="5" r="1.8" fill="#FFFFFF"/>'
            f'<path d="M-20 3 Q-13 -1 -6 3" stroke="{HAIR}" stroke-width="2" fill="none"/><path d="M6 3 Q13 -1 20 3" stroke="{HAIR}" stroke-width="2" fill="none"/>')


def eyes_closed(s):
    """Lids down: a soft arc each, with a short lash at the outer corner."""
    lid = (f'<path d="M-20 7 Q-13 12 -6 7" stroke="{HAIR}" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
           f'<path d="M6 7 Q13 12 20 7" stroke="{HAIR}" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
           f'<path d="M-19 8 l-2.5 2 M19 8 l2.5 2" stroke="{HAIR}" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
    return lid


def ornament_top(s):
    return -48 - s.orn


def ornament(s):
    """The fixed part of the hair ornament: pins, flowers, the band and the crown."""
    o, top, out = s.orn, ornament_top(s), []
    if o >= 1:
        out.append(fig.pin(6, top + 4, 34, top - 8, s.flower if o < 3 else PALE_GOLD))
    if o >= 2:
        out.append(fig.flower(-20, top - 4, 8, s.flower))
    if o >= 3:
        out.append(fig.pin(-6, top + 4, -36, top - 6))
    if o >= 5:
        out.append(fig.flower(0, top - 10, 7, s.flower) + fig.flower(14, top - 2, 6, s.light))
    if o >= 6:
        out.append(f'<path d="M-26 {top + 8} Q0 {top - 4} 26 {top + 8}" stroke="{GOLD}" stroke-width="4" fill="none"/>')
    if o >= 8:
        w, h = crown_size(o)
        out.append(f'<path id="phoenixCrown" d="M{-w} {top + 10} Q{-w} {top - h} 0 {top - h - 8} Q{w} {top - h} {w} {top + 10} Q0 {top - 4} {-w} {top + 10} Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1.5"/>')
        out.append(''.join(f'<circle cx="{x}" cy="{top - h * 0.5 + abs(x) * 0.4:.1f}" r="3" fill="#FFFFFF" stroke="{DARK_GOLD}" stroke-width="0.8"/>'
                           for x in range(-w + 10, w - 5, 10)))
        out.append(f'<circle cx="0" cy="{top - h * 0.55:.1f}" r="6" fill="{RED}" stroke="{PALE_GOLD}" stroke-width="1.5"/>')
        if o == 9:
            out.append(f'<path d="M{w} {top} q22 -10 30 -30 q-6 20 -14 30 q14 -6 20 -18 q-4 20 -30 28 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1"/>')
            out.append(f'<path d="M{-w} {top} q-22 -10 -30 -30 q6 20 14 30 q-14 -6 -20 -18 q4 20 30 28 Z" fill="{GOLD}" stroke="{DARK_GOLD}" stroke-width="1"/>')
    return ''.join(out)


def crown_size(o):
    return (34, 22) if o == 8 else (44, 34)


def tassels(s):
    """The tassels hanging from the ornament, as (name, top point, n, length), head units."""
    o, top, out = s.orn, ornament_top(s), []
    if o >= 4:
        out.append(('tassel_r', (34, top - 6), 3, 20))
    if o >= 7:
        out.append(('tassel_l', (-36, top - 4), 3, 22))
    if o == 9:
        w, _ = crown_size(o)
        out.append(('pearls_l', (-w, top + 8), 4, 40))
        out.append(('pearls_r', (w, top + 8), 4, 40))
    return out


# ---- Cropping ---------------------------------------------------------------------------------

def frame_svg(content, space, title):
    inner = f'<g transform="{HEAD_T}">{content}</g>' if space == 'head' else content
    return svg(W, H, f'<g id="part" transform="{BODY_T}">{inner}</g>\n', title)


def alpha_box(svg_text, zoom=0.25):
    """Bounding box (x0, y0, x1, y1) in frame pixels of everything visible, from a small render
    (rounded outwards by one small pixel, so it never cuts a shape)."""
    with tempfile.TemporaryDirectory() as tmp:
        src, out = os.path.join(tmp, 'part.svg'), os.path.join(tmp, 'part.png')
        with open(src, 'w', encoding='utf-8') as fh:
            fh.write(svg_text)
        subprocess.run(['rsvg-convert', '-z', str(zoom), '-o', out, src], check=True)
        w, h, rows = read_png_alpha(out)
    xs, ys = [], []
    for y, row in enumerate(rows):
        hit = [x for x in range(w) if row[x]]
        if hit:
            xs += [hit[0], hit[-1]]
            ys.append(y)
    if not ys:
        return None
    k = 1 / zoom
    return (max(0, int((min(xs) - 1) * k)), max(0, int((min(ys) - 1) * k)),
            min(W, int(math.ceil((max(xs) + 2) * k))), min(H, int(math.ceil((max(ys) + 2) * k))))


def read_png_alpha(path):
    """Alpha rows of an 8-bit RGBA PNG (what rsvg-convert writes)."""
    with open(path, 'rb') as fh:
        data = fh.read()
    pos, idat = 8, b''
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, ctype = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and ctype == 6, 'expected 8-bit RGBA'
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw, stride, bpp = zlib.decompress(idat), w * 4, 4
    prev, rows = bytearray(stride), []
    for y in range(h):
        ft = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            if ft == 1:
                line[i] = (line[i] + a) & 255
            elif ft == 2:
                line[i] = (line[i] + b) & 255
            elif ft == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ft == 4:
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return w, h, rows


def crop_svg(content, space, box, title):
    x0, y0, x1, y1 = box
    inner = f'<g transform="{HEAD_T}">{content}</g>' if space == 'head' else content
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{x1 - x0}" height="{y1 - y0}" '
            f'viewBox="{x0} {y0} {x1 - x0} {y1 - y0}">\n  <title>{title}</title>\n'
            f'<g id="part" transform="{BODY_T}">{inner}</g>\n</svg>\n')


# ---- Rig --------------------------------------------------------------------------------------

def wave(amp, lag, keys=18):
    """A sine sway sampled into linear keys over the loop; `lag` in fractions of the loop.
    The last key repeats the first, so the loop has no seam."""
    out = []
    for i in range(keys + 1):
        t = DURATION * i / keys
        v = amp * math.sin(2 * math.pi * ((i % keys) / keys - lag))
        out.append({'time': round(t, 3), 'value': round(v, 3)})
    return out


def breath(x, y):
    half = DURATION / 2
    return [{'time': 0, 'x': 1, 'y': 1, 'curve': 'smooth'},
            {'time': half, 'x': x, 'y': y, 'curve': 'smooth'},
            {'time': DURATION, 'x': 1, 'y': 1}]


def lift(value):
    half = DURATION / 2
    return [{'time': 0, 'value': 0, 'curve': 'smooth'},
            {'time': half, 'value': value, 'curve': 'smooth'},
            {'time': DURATION, 'value': 0}]


def rig(rank):
    s = fig.PLAYER[rank]
    top = ornament_top(s)
    # Bone origins in the frame.
    at = {
        'root': (250, 774),   # between the feet, on the floor shadow
        'body': (250, 774),
        'sleeve_l': body_pt(-84, 42),
        'sleeve_r': body_pt(84, 42),
        'head': body_pt(0, 0),  # the neck
        'hair_back': head_pt(0, -40),
        'ornament': head_pt(0, top + 6),
    }
    parent = {'root': None, 'body': 'root', 'sleeve_l': 'body', 'sleeve_r': 'body', 'head': 'body',
              'hair_back': 'head', 'ornament': 'head'}
    hanging = tassels(s)
    for name, (x, y), _, _ in hanging:
        at[name], parent[name] = head_pt(x, y), 'ornament'

    # Layers back to front: (slot, bone, space, {picture: content}).
    layers = [
        ('shadow', 'root', 'frame', None),
        ('hair_back', 'hair_back', 'head', {'hair_back': fig.back_hair(s)}),
        ('robe', 'body', 'body', {'robe': robe(s)}),
        ('sleeve_l', 'sleeve_l', 'body', {'sleeve_l': sleeve_l(s)}),
        ('sleeve_r', 'sleeve_r', 'body', {'sleeve_r': sleeve_r(s)}),
        ('hands', 'body', 'body', {'hands': hands(s)}),
        ('collar', 'body', 'body', {'collar': cloud_collar(s)}),
        ('bun', 'head', 'head', {'bun': fig.bun(s)}),
        ('face', 'head', 'head', {'face': face_base(s)}),
        ('eyes', 'head', 'head', {'eyes_open': eyes_open(s), 'eyes_closed': eyes_closed(s)}),
        ('fringe', 'head', 'head', {'fringe': fig.fringe(s)}),
    ]
    for name, (x, y), n, length in hanging:
        layers.append((name, name, 'head', {name: fig.tassel(x, y, n, length)}))
    layers.append(('ornament', 'ornament', 'head', {'ornament': ornament(s)}))

    folder = f'Characters/{rank}'
    bones = []
    for name, p in at.items():
        b = {'name': name}
        if parent[name]:
            b['parent'] = parent[name]
            px, py = skel(at[parent[name]])
            x, y = skel(p)
            b['x'], b['y'] = round(x - px, 2), round(y - py, 2)
        else:
            b['x'], b['y'] = [round(v, 2) for v in skel(p)]
        bones.append(b)

    slots = []
    for slot, bone, space, pictures in layers:
        if slot == 'shadow':
            pictures = {'shadow': None}
            box = (50, 744, 450, 800)
        else:
            pictures = {k: v for k, v in pictures.items() if v}
            if not pictures:
                continue
            boxes = [alpha_box(frame_svg(c, space, k)) for k, c in pictures.items()]
            boxes = [b for b in boxes if b]
            # one crop for every picture of the slot: they swap in place
            box = (min(b[0] for b in boxes), min(b[1] for b in boxes),
                   max(b[2] for b in boxes), max(b[3] for b in boxes))
        for pic, content in pictures.items():
            title = f'Rank {rank} character: {pic}'
            if slot == 'shadow':
                text = shadow_svg(box, title)
            else:
                text = crop_svg(content, space, box, title)
            write(f'{folder}/{pic}.svg', text)
        x0, y0, x1, y1 = box
        bx, by = skel(at[bone])
        left, bottom = skel((x0, y1))
        slots.append({'name': slot, 'bone': bone, 'image': f'{next(iter(pictures))}.png',
                      'pivot': [0, 0], 'offset': [round(left - bx, 2), round(bottom - by, 2)],
                      'size': [x1 - x0, y1 - y0]})

    bone_keys = {
        'body': {'scale': breath(1.01, 1.015)},
        'sleeve_l': {'rotate': lift(-1.2)},
        'sleeve_r': {'rotate': lift(1.2)},
        'head': {'rotate': wave(0.8, 0.05)},
        'hair_back': {'rotate': wave(0.7, 0.15)},
        'ornament': {'rotate': wave(2.5, 0.12)},
    }
    for name, *_ in hanging:
        bone_keys[name] = {'rotate': wave(5, 0.22)}
    anim = {
        'duration': DURATION,
        'bones': bone_keys,
        'slots': {'eyes': {'attachment': [
            {'time': BLINK_AT, 'image': 'eyes_closed.png'},
            {'time': round(BLINK_AT + BLINK_LEN, 3), 'image': 'eyes_open.png'}]}},
    }
    doc = {'bones': bones, 'slots': slots, 'animations': {'animation': anim}}
    write(f'{folder}/{FILE_NAME.get(rank, f"nv{rank}")}.skel.json', dump(doc))


def shadow_svg(box, title):
    x0, y0, x1, y1 = box
    defs = rad('floor', [(0, INK, 0.28), (1, INK, 0)])
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{x1 - x0}" height="{y1 - y0}" '
            f'viewBox="{x0} {y0} {x1 - x0} {y1 - y0}">\n  <title>{title}</title>\n  <defs>\n{defs}  </defs>\n'
            '<ellipse id="floorShadow" cx="250" cy="774" rx="190" ry="22" fill="url(#floor)"/>\n</svg>\n')


def dump(doc):
    """JSON a person can read: one bone, slot or key per line."""
    def one(v):
        return json.dumps(v, ensure_ascii=False)
    lines = ['{', '  "bones": [']
    lines += [f'    {one(b)}{"," if i < len(doc["bones"]) - 1 else ""}' for i, b in enumerate(doc['bones'])]
    lines += ['  ],', '  "slots": [']
    lines += [f'    {one(s)}{"," if i < len(doc["slots"]) - 1 else ""}' for i, s in enumerate(doc['slots'])]
    lines += ['  ],', '  "animations": {']
    names = list(doc['animations'])
    for ai, name in enumerate(names):
        a = doc['animations'][name]
        lines += [f'    {one(name)}: {{', f'      "duration": {one(a["duration"])},', '      "bones": {']
        bnames = list(a['bones'])
        for bi, b in enumerate(bnames):
            lines.append(f'        {one(b)}: {{')
            tl = list(a['bones'][b].items())
            for ti, (kind, keys) in enumerate(tl):
                lines.append(f'          {one(kind)}: [')
                lines += [f'            {one(k)}{"," if ki < len(keys) - 1 else ""}' for ki, k in enumerate(keys)]
                lines.append(f'          ]{"," if ti < len(tl) - 1 else ""}')
            lines.append(f'        }}{"," if bi < len(bnames) - 1 else ""}')
        lines += ['      },', f'      "slots": {one(a["slots"])}', f'    }}{"," if ai < len(names) - 1 else ""}']
    lines += ['  }', '}']
    return '\n'.join(lines) + '\n'


def main():
    for rank in fig.PLAYER:
        rig(rank)


if __name__ == '__main__':
    main()
