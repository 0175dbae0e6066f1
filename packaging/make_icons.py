#!/usr/bin/env python3
"""Draw the application icon of Эхометрон.

A blue rounded square with the trace of a flaw-detector screen: the base
line, the tall initial pulse, the echo from the notch and the orange gate
above the echo (the same picture as on the screen in the menu logo, reduced
to what still reads at 16 pixels).

Writes, relative to this folder:

* ``icons/hicolor/<N>x<N>/apps/ekhometron.png`` for the hicolor theme
  sizes 16, 22, 24, 32, 48, 64, 128, 256 and 512;
* ``icons/ekhometron.ico`` with the sizes Windows asks for (16 to 256).

Every size is drawn on its own, eight times larger, and scaled down, so the
strokes of the small sizes stay at least about 1.5 pixels wide instead of
fading into the background.  Deterministic; needs only Pillow (Debian
package ``python3-pil``; run with ``/usr/bin/python3`` if ``python3`` is not
the system one):

    python3 packaging/make_icons.py
"""

import os

try:
    from PIL import Image, ImageDraw
except ImportError:
    raise SystemExit("Pillow is missing: apt-get install python3-pil "
                     "(then run with /usr/bin/python3 if python3 is not "
                     "the system one)")

HERE = os.path.dirname(os.path.abspath(__file__))
ICON_DIR = os.path.join(HERE, "icons")

THEME_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
ICO_SIZES = [16, 24, 32, 48, 64, 128, 256]

TOP = (38, 134, 232)      # lighter blue at the top of the square
BOTTOM = (4, 78, 168)     # deeper than the button text blue #0562CC
TRACE = (255, 255, 255)
GATE = (242, 140, 40)     # the gate colour of the menu logo
SHADE = (2, 52, 112)


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def draw_icon(size):
    over = 8
    s = size * over
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))

    # The square: a small margin, so the theme's own drop shadows have room,
    # rounded like the menu buttons.
    margin = round(s * (0.04 if size >= 32 else 0.0))
    radius = round(s * 0.2)
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle(
        [margin, margin, s - 1 - margin, s - 1 - margin], radius=radius, fill=255)
    gradient = Image.new("RGBA", (s, s))
    gd = ImageDraw.Draw(gradient)
    for y in range(s):
        gd.line([(0, y), (s, y)], fill=lerp(TOP, BOTTOM, y / (s - 1)) + (255,))
    img.paste(gradient, (0, 0), mask)

    # Strokes scale with the icon but never get thinner than ~1.5 target
    # pixels; the small sizes would otherwise lose the trace.
    def width(fraction, minimum_px):
        return round(max(fraction * size, minimum_px) * over)

    trace_w = width(0.05, 1.5)
    gate_w = width(0.045, 1.4)

    left = 0.16
    right = 0.84
    base = 0.72
    pulse_x, pulse_top, pulse_half = 0.28, 0.20, 0.045
    echo_x, echo_top, echo_half = 0.64, 0.40, 0.045

    def px(points):
        return [(round(x * s), round(y * s)) for x, y in points]

    trace = [
        (left, base),
        (pulse_x - pulse_half, base),
        (pulse_x, pulse_top),
        (pulse_x + pulse_half, base),
        (echo_x - echo_half, base),
        (echo_x, echo_top),
        (echo_x + echo_half, base),
        (right, base),
    ]
    d = ImageDraw.Draw(img)

    # A soft darker copy under the trace lifts it off the gradient.
    if size >= 48:
        offset = [(x, y + 0.012) for x, y in trace]
        d.line(px(offset), fill=SHADE + (110,), width=trace_w, joint="curve")

    d.line(px(trace), fill=TRACE + (255,), width=trace_w, joint="curve")
    for x, y in (trace[0], trace[-1]):
        cx, cy = round(x * s), round(y * s)
        r = trace_w // 2
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=TRACE + (255,))

    # The gate: a short bar just above the echo.
    gate_y = echo_top - 0.07
    gate = [(echo_x - 0.13, gate_y), (echo_x + 0.13, gate_y)]
    d.line(px(gate), fill=GATE + (255,), width=gate_w)

    return img.resize((size, size), Image.LANCZOS)


def main():
    drawn = {}
    for size in sorted(set(THEME_SIZES) | set(ICO_SIZES)):
        drawn[size] = draw_icon(size)

    for size in THEME_SIZES:
        folder = os.path.join(ICON_DIR, "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "ekhometron.png")
        drawn[size].save(path, optimize=True)
        print(os.path.relpath(path, HERE))

    largest = max(ICO_SIZES)
    path = os.path.join(ICON_DIR, "ekhometron.ico")
    drawn[largest].save(path, sizes=[(n, n) for n in ICO_SIZES],
                        append_images=[drawn[n] for n in ICO_SIZES if n != largest])
    print(os.path.relpath(path, HERE))


if __name__ == "__main__":
    main()
