#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace ekhometron {

// Material's elevation shadow of a rounded box, computed on the CPU so that
// every Qt Quick scene graph draws the same picture: the software one draws
// no shader effects at all, and Material's own shadow is one.
//
// A shadow is three layers (key, penumbra, ambient), each a blurred,
// offset and spread copy of the box in black. The formula is that of
// Material's RectangularGlow: at a pixel whose distances from the edges of
// the glow's quad are dx and dy, a = smoothstep(0, k, dx) * smoothstep(0, k,
// dy), and the layer covers opacity * linearstep(spread', 1 - spread', a)^2.
struct ShadowLayer
{
    double offsetY = 0;
    double blur = 0;
    double spread = 0;
    double opacity = 0;
};

using Shadow = std::array<ShadowLayer, 3>;

// Material's standard shadow for an elevation (0 to 24; outside clamped).
// Between two whole elevations, as while a button's elevation animates, each
// layer's geometry lies as far between the two rows of Material's table.
Shadow materialShadow(double elevation);

// The same shadow measured in pixels `factor` times smaller (device pixels
// of a screen scaled by that factor).
Shadow scaledShadow(const Shadow& shadow, double factor);

// The room a picture of the shadow needs on every side of the box: beyond it
// every layer's coverage is nought.
int shadowMargin(double radius, std::span<const ShadowLayer> layers);

// A picture of the shadow around a box of whole-pixel size: the box with
// `margin` pixels on every side, as premultiplied black, one alpha byte per
// pixel, row by row. Where the shadow is constant along a stretch of either
// axis (the straight sides of a box larger than its rounded corners and
// blur), the picture keeps one column (row) of that stretch with a plateau
// column on either side, so it is a nine-patch: its middle column and row
// are to be stretched to the box's size, its borders drawn as they are.
// Along an axis that is not compressed the middle is one pixel and drawn at
// scale 1, so either way the borders are floor((size - 1) / 2) and
// size - 1 - floor((size - 1) / 2).
struct ShadowPicture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

ShadowPicture drawShadow(int boxWidth, int boxHeight, double radius, std::span<const ShadowLayer> layers,
                         int margin);

} // namespace ekhometron
