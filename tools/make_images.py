#!/usr/bin/env python3
"""Generate the bitmap assets of Эхометрон.

Makes two files, relative to the repository root:

* ``assets/images/fon.jpeg`` - the 1280x720 background (drawn at 1920x1080) used by every
  screen: a very pale blue-grey gradient with faint, soft concentric
  ultrasonic wave fronts and a barely visible measuring grid;
* ``assets/images/logo.png`` - the 300x200 RGBA menu logo: an angle-beam
  probe on a steel block whose beam reflects from a notch, with echo arcs
  and a small A-scan screen showing the echo;
* ``fon@2x.jpeg`` (2560x1440) and ``logo@2x.png`` (600x400) beside them, the
  same pictures for screens scaled to 150 % and more.

Run from anywhere (needs Pillow, Debian package ``python3-pil``; if the
``python3`` on PATH is not the system one, use ``/usr/bin/python3``):

    python3 tools/make_images.py

The output is deterministic (the only noise uses a fixed seed); no fonts
or external files are used.
"""

import math
import os
import random

try:
    from PIL import Image, ImageChops, ImageDraw, ImageFilter
except ImportError:  # e.g. a pyenv/venv python3 without Debian's packages
    raise SystemExit("Pillow is missing: apt-get install python3-pil "
                     "(then run with /usr/bin/python3 if python3 is not "
                     "the system one)")

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT_DIR = os.path.join(ROOT, "assets", "images")

BLUE = (5, 98, 204)        # #0562CC
TEAL = (3, 106, 153)       # #036A99
DARK = (38, 52, 66)


# ---------------------------------------------------------------- background

def make_background(path, k=1.0, size=(1280, 720)):
    """Draws the background at k times the 1920x1080 master, every length
    scaled alike, and stores it at `size`."""
    w, h = round(1920 * k), round(1080 * k)

    def K(v):
        return round(v * k) if k != 1.0 else v

    # Diagonal gradient: light at the upper left, slightly deeper blue-grey
    # at the lower right.  Built from a linear gradient rotated by ~30 deg.
    top = (244, 247, 250)
    bottom = (226, 234, 241)
    grad = Image.linear_gradient("L").resize((w * 2, h * 2), Image.BICUBIC)
    grad = grad.rotate(-28, resample=Image.BICUBIC)
    grad = grad.crop((w // 2, h // 2, w // 2 + w, h // 2 + h))
    img = Image.composite(Image.new("RGB", (w, h), bottom),
                          Image.new("RGB", (w, h), top), grad)

    # Faint measuring grid (one tone darker than the surrounding area).
    grid = Image.new("L", (w, h), 0)
    gd = ImageDraw.Draw(grid)
    step = K(80)
    for x in range(0, w + 1, step):
        gd.line([(x, 0), (x, h)], fill=255, width=K(1))
    for y in range(0, h + 1, step):
        gd.line([(0, y), (w, y)], fill=255, width=K(1))
    grid = grid.filter(ImageFilter.GaussianBlur(0.8 * k))
    grid = grid.point(lambda v: v * 18 // 255)
    img = Image.composite(Image.new("RGB", (w, h), (200, 214, 226)), img, grid)

    # Concentric wave fronts spreading from a point beyond the lower right
    # corner, fading out towards the upper left.
    def wave_set(cx, cy, r0, r1, spacing, strength, reach):
        layer = Image.new("L", (w, h), 0)
        ld = ImageDraw.Draw(layer)
        r = r0
        while r < r1:
            fade = max(0.0, 1.0 - (r - r0) / reach)
            value = int(255 * fade)
            if value > 0:
                ld.ellipse([cx - r, cy - r, cx + r, cy + r],
                           outline=value, width=K(6))
            r += spacing
        layer = layer.filter(ImageFilter.GaussianBlur(5 * k))
        return layer.point(lambda v: v * strength // 255)

    waves = wave_set(K(1700), K(1230), K(140), K(2200), K(64), 44, K(1500))
    img = Image.composite(Image.new("RGB", (w, h), (170, 194, 214)), img,
                          waves)
    # A weaker, lighter second set from the upper left for balance.
    waves2 = wave_set(K(-160), K(-220), K(200), K(1400), K(64), 60, K(900))
    img = Image.composite(Image.new("RGB", (w, h), (252, 253, 255)), img,
                          waves2)

    # Very soft overall smoothing keeps it calm and JPEG-friendly.
    img = img.filter(ImageFilter.GaussianBlur(1.2 * k))

    # A touch of fixed-seed dither noise hides 8-bit banding in the gradient.
    rng = random.Random(20240611)
    raw = rng.randbytes(w * h)
    noise = Image.frombytes("L", (w, h), raw).point(
        lambda v: 126 + (v * 5) // 256)          # 126..130
    noise = Image.merge("RGB", (noise, noise, noise))
    img = ImageChops.add(img, noise, scale=1.0, offset=-128)
    # Stored at 1280x720, baseline rather than progressive: the picture is
    # soft enough to scale up, and every start waits for its decoding and
    # upload before the first frame.
    if img.size != size:
        img = img.resize(size, Image.LANCZOS)
    img.save(path, "JPEG", quality=85, optimize=True, progressive=False)


# ---------------------------------------------------------------- logo

S = 4                       # supersampling factor
LW, LH = 300, 200


def p(*coords):
    """Scale logo coordinates (300x200 space) to the supersampled canvas."""
    return [c * S for c in coords]


def pts(points):
    return [(x * S, y * S) for x, y in points]


def layer():
    return Image.new("RGBA", (LW * S, LH * S), (0, 0, 0, 0))


def with_alpha(img, mask):
    """Multiply the alpha of img by an 'L' mask."""
    r, g, b, a = img.split()
    a = ImageChops.multiply(a, mask)
    return Image.merge("RGBA", (r, g, b, a))


def make_logo(path):
    canvas = layer()

    # Geometry (logo units).
    plate_l, plate_r, plate_t, plate_b = 8, 292, 124, 190
    notch_x, notch_w, notch_h = 214, 4, 16
    exit_x = 62                     # beam exit point on the top surface
    corner = (notch_x, plate_b)     # corner reflector at the notch root

    # --- steel block -------------------------------------------------
    plate_mask = Image.new("L", canvas.size, 0)
    md = ImageDraw.Draw(plate_mask)
    md.rounded_rectangle(p(plate_l, plate_t, plate_r, plate_b), radius=4 * S,
                         fill=255)
    md.rectangle(p(notch_x, plate_b - notch_h, notch_x + notch_w, plate_b + 1),
                 fill=0)

    steel = layer()
    sd = ImageDraw.Draw(steel)
    # vertical shading: lighter near the top surface
    for y in range(plate_t * S, plate_b * S + 1):
        t = (y - plate_t * S) / ((plate_b - plate_t) * S)
        c = tuple(int(a + (b - a) * t) for a, b in
                  zip((214, 221, 228), (184, 194, 204)))
        sd.line([(0, y), (LW * S, y)], fill=c + (255,))
    # section hatching
    hatch = layer()
    hd = ImageDraw.Draw(hatch)
    for x in range(-200, 320, 9):
        hd.line([(x * S, plate_b * S), ((x + 66) * S, plate_t * S)],
                fill=(150, 162, 174, 70), width=int(1.2 * S))
    steel.alpha_composite(hatch)
    steel = with_alpha(steel, plate_mask)
    canvas.alpha_composite(steel)

    # outline of the block (including the notch)
    outline = layer()
    od = ImageDraw.Draw(outline)
    od.rounded_rectangle(p(plate_l, plate_t, plate_r, plate_b), radius=4 * S,
                         outline=(96, 112, 128, 255), width=int(1.6 * S))
    od.rectangle(p(notch_x, plate_b - notch_h, notch_x + notch_w, plate_b + 2),
                 fill=(0, 0, 0, 0))
    notch_outline = pts([(notch_x, plate_b), (notch_x, plate_b - notch_h),
                         (notch_x + notch_w, plate_b - notch_h),
                         (notch_x + notch_w, plate_b)])
    # clear the bottom edge under the notch, then draw the notch walls
    od.rectangle([notch_x * S + 3, (plate_b - 3) * S,
                  (notch_x + notch_w) * S - 3, (plate_b + 2) * S],
                 fill=(0, 0, 0, 0))
    od.line(notch_outline, fill=(96, 112, 128, 255), width=int(1.6 * S),
            joint="curve")
    canvas.alpha_composite(outline)
    # bright top surface line
    top = layer()
    ImageDraw.Draw(top).line(p(plate_l + 4, plate_t + 1.2,
                               plate_r - 4, plate_t + 1.2),
                             fill=(245, 248, 251, 200), width=int(1.2 * S))
    canvas.alpha_composite(top)

    # --- ultrasonic beam ---------------------------------------------
    beam = layer()
    bd = ImageDraw.Draw(beam)
    dx, dy = corner[0] - exit_x, corner[1] - plate_t
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    spread0, spread1 = 5, 15
    cone = [(exit_x + nx * spread0, plate_t + ny * spread0),
            (corner[0] + nx * spread1, corner[1] + ny * spread1),
            (corner[0] - nx * spread1, corner[1] - ny * spread1),
            (exit_x - nx * spread0, plate_t - ny * spread0)]
    bd.polygon(pts(cone), fill=BLUE + (62,))
    bd.line(pts([(exit_x, plate_t), corner]), fill=BLUE + (255,),
            width=int(2.2 * S))
    # echo arcs around the corner reflector, travelling back to the probe
    back = math.degrees(math.atan2(-dy, -dx))
    for i, r in enumerate((14, 24, 34)):
        alpha = (230, 170, 110)[i]
        bd.arc(p(corner[0] - r, corner[1] - r, corner[0] + r, corner[1] + r),
               start=back - 38, end=back + 38, fill=TEAL + (alpha,),
               width=int(2.4 * S))
    beam = with_alpha(beam, plate_mask)
    canvas.alpha_composite(beam)

    # --- angle-beam probe --------------------------------------------
    probe = layer()
    pd = ImageDraw.Draw(probe)
    # cable
    cable = []
    for k in range(41):
        t = k / 40
        # cubic Bezier from the top of the probe up and to the left
        p0, p1, p2, p3 = (40, 92), (40, 60), (14, 66), (16, 20)
        x = ((1 - t) ** 3 * p0[0] + 3 * (1 - t) ** 2 * t * p1[0]
             + 3 * (1 - t) * t ** 2 * p2[0] + t ** 3 * p3[0])
        y = ((1 - t) ** 3 * p0[1] + 3 * (1 - t) ** 2 * t * p1[1]
             + 3 * (1 - t) * t ** 2 * p2[1] + t ** 3 * p3[1])
        cable.append((x, y))
    pd.line(pts(cable), fill=DARK + (255,), width=int(3.2 * S),
            joint="curve")
    r_end = 1.6 * S
    ex, ey = cable[-1][0] * S, cable[-1][1] * S
    pd.ellipse([ex - r_end, ey - r_end, ex + r_end, ey + r_end],
               fill=DARK + (255,))
    # connector
    pd.rounded_rectangle(p(34, 84, 46, 95), radius=2 * S, fill=DARK + (255,))
    # housing with the slanted face that carries the element
    pd.polygon(pts([(26, 93), (60, 93), (84, 112), (84, plate_t - 6),
                    (26, plate_t - 6)]), fill=TEAL + (255,))
    # piezo element on the slanted face
    ang = math.atan2(112 - 93, 84 - 60)
    cx, cy = 70, 104.5
    half, th = 9, 2.2
    ex_, ey_ = math.cos(ang), math.sin(ang)
    nx2, ny2 = -ey_, ex_
    elem = [(cx - ex_ * half, cy - ey_ * half),
            (cx + ex_ * half, cy + ey_ * half),
            (cx + ex_ * half + nx2 * th, cy + ey_ * half + ny2 * th),
            (cx - ex_ * half + nx2 * th, cy - ey_ * half + ny2 * th)]
    pd.polygon(pts(elem), fill=(250, 196, 60, 255))
    # wear face
    pd.rectangle(p(26, plate_t - 6, 84, plate_t), fill=(82, 150, 206, 255))
    # highlight on housing
    pd.line(pts([(29, 96), (54, 96)]), fill=(255, 255, 255, 120),
            width=int(1.4 * S))
    canvas.alpha_composite(probe)

    # --- A-scan screen -----------------------------------------------
    scr_l, scr_t, scr_r, scr_b = 150, 10, 290, 100
    screen = layer()
    scd = ImageDraw.Draw(screen)
    # soft shadow
    scd.rounded_rectangle(p(scr_l + 2, scr_t + 3, scr_r + 2, scr_b + 3),
                          radius=8 * S, fill=(40, 60, 80, 60))
    screen = screen.filter(ImageFilter.GaussianBlur(3 * S))
    scd = ImageDraw.Draw(screen)
    scd.rounded_rectangle(p(scr_l, scr_t, scr_r, scr_b), radius=8 * S,
                          fill=(60, 76, 92, 255))
    in_l, in_t, in_r, in_b = scr_l + 7, scr_t + 7, scr_r - 7, scr_b - 7
    scd.rounded_rectangle(p(in_l, in_t, in_r, in_b), radius=4 * S,
                          fill=(238, 246, 252, 255))
    # grid
    for i in range(1, 5):
        gx = in_l + (in_r - in_l) * i / 5
        scd.line(p(gx, in_t + 2, gx, in_b - 2), fill=(170, 196, 218, 255),
                 width=int(0.8 * S))
    for j in range(1, 4):
        gy = in_t + (in_b - in_t) * j / 4
        scd.line(p(in_l + 2, gy, in_r - 2, gy), fill=(170, 196, 218, 255),
                 width=int(0.8 * S))
    canvas.alpha_composite(screen)

    # gate over the echo
    trace_layer = layer()
    tl = ImageDraw.Draw(trace_layer)
    base = in_b - 8
    span = in_r - in_l - 8
    gate_y = base - 40
    gate_a = in_l + 4 + span * 0.55
    gate_b = in_l + 4 + span * 0.80
    tl.line(p(gate_a, gate_y, gate_b, gate_y), fill=(230, 120, 40, 255),
            width=int(1.8 * S))
    # A-scan trace: initial pulse, noise, echo from the notch
    trace = []
    n = 400
    for k in range(n + 1):
        t = k / n
        x = in_l + 4 + span * t
        a = 0.0
        a += 60 * math.exp(-((t - 0.05) / 0.018) ** 2) \
            * abs(math.cos(t * 260))
        a += 50 * math.exp(-((t - 0.67) / 0.022) ** 2) \
            * abs(math.cos((t - 0.67) * 230))
        a += 1.4 * abs(math.sin(t * 97) * math.sin(t * 41 + 1.0))
        trace.append((x, base - min(a, base - in_t - 3)))
    tl.line(pts(trace), fill=BLUE + (255,), width=int(1.7 * S),
            joint="curve")
    tl.line(p(in_l + 3, base + 0.5, in_r - 3, base + 0.5),
            fill=TEAL + (160,), width=int(0.8 * S))
    canvas.alpha_composite(trace_layer)

    logo = canvas.resize((LW, LH), Image.LANCZOS)
    logo.save(path, "PNG", optimize=True)
    # Twice as many pixels for screens scaled to 150 % and more; Qt picks the
    # "@2x" file by itself there.
    logo2x = canvas.resize((LW * 2, LH * 2), Image.LANCZOS)
    logo2x.save(at2x(path), "PNG", optimize=True)


def at2x(path):
    stem, ext = os.path.splitext(path)
    return stem + "@2x" + ext


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    fon = os.path.join(OUT_DIR, "fon.jpeg")
    logo = os.path.join(OUT_DIR, "logo.png")
    make_background(fon)
    make_background(at2x(fon), k=4 / 3, size=(2560, 1440))
    make_logo(logo)
    for f in (fon, at2x(fon), logo, at2x(logo)):
        print("%s: %d bytes" % (os.path.relpath(f, ROOT), os.path.getsize(f)))


if __name__ == "__main__":
    main()
