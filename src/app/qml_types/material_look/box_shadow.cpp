#include "box_shadow.h"

#include <algorithm>
#include <cmath>

namespace ekhometron {

namespace {

// Material's own table (offset, blur, spread of its three layers per
// elevation), as its ElevationEffect has it.
constexpr std::array<std::array<std::array<double, 3>, 3>, 25> _materialTable = {{
    {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},       {{{1, 3, 0}, {1, 1, 0}, {2, 1, -1}}},
    {{{1, 5, 0}, {2, 2, 0}, {3, 1, -2}}},      {{{1, 8, 0}, {3, 4, 0}, {3, 3, -2}}},
    {{{2, 4, -1}, {4, 5, 0}, {1, 10, 0}}},     {{{3, 5, -1}, {5, 8, 0}, {1, 14, 0}}},
    {{{3, 5, -1}, {6, 10, 0}, {1, 18, 0}}},    {{{4, 5, -2}, {7, 10, 1}, {2, 16, 1}}},
    {{{5, 5, -3}, {8, 10, 1}, {3, 14, 2}}},    {{{5, 6, -3}, {9, 12, 1}, {3, 16, 2}}},
    {{{6, 6, -3}, {10, 14, 1}, {4, 18, 3}}},   {{{6, 7, -4}, {11, 15, 1}, {4, 20, 3}}},
    {{{7, 8, -4}, {12, 17, 2}, {5, 22, 4}}},   {{{7, 8, -4}, {13, 19, 2}, {5, 24, 4}}},
    {{{7, 9, -4}, {14, 21, 2}, {5, 26, 4}}},   {{{8, 9, -5}, {15, 22, 2}, {6, 28, 5}}},
    {{{8, 10, -5}, {16, 24, 2}, {6, 30, 5}}},  {{{8, 11, -5}, {17, 26, 2}, {6, 32, 5}}},
    {{{9, 11, -5}, {18, 28, 2}, {7, 34, 6}}},  {{{9, 12, -6}, {19, 29, 2}, {7, 36, 6}}},
    {{{10, 13, -6}, {20, 31, 3}, {8, 38, 7}}}, {{{10, 13, -6}, {21, 33, 3}, {8, 40, 7}}},
    {{{10, 14, -6}, {22, 35, 3}, {8, 42, 7}}}, {{{11, 14, -7}, {23, 36, 3}, {9, 44, 8}}},
    {{{11, 15, -7}, {24, 38, 3}, {9, 46, 8}}},
}};

constexpr std::array<double, 3> _opacities = {0.2, 0.14, 0.12};

// Material's glow edge: what part of the glow's strength its "spread" keeps.
constexpr double _edgeSpread = 0.05 / 2;

// One layer's glow: the quad Material draws it on and the width of its ramp,
// in the box's coordinates.
struct Glow
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double ramp = 0;
    double opacity = 0;
};

Glow glowOf(double boxWidth, double boxHeight, double radius, const ShadowLayer& layer)
{
    const double glowWidth = boxWidth + 2 * layer.spread;
    const double glowHeight = boxHeight + 2 * layer.spread;
    const double glowRadius = layer.blur / 2;
    const double cornerRadius =
        std::max(0.0, std::min(layer.blur + radius, std::min(glowWidth, glowHeight) / 2 + glowRadius));
    const double extent = glowRadius + cornerRadius;
    const double inverseSpread = 1 - 2 * _edgeSpread;
    Glow glow;
    glow.left = -layer.spread - extent;
    glow.top = -layer.spread + layer.offsetY - extent;
    glow.width = glowWidth + 2 * extent;
    glow.height = glowHeight + 2 * extent;
    glow.ramp = inverseSpread * inverseSpread * glowRadius + 2 * cornerRadius;
    glow.opacity = layer.opacity;
    return glow;
}

double smoothstep(double edge, double x)
{
    if (edge <= 0)
        return x > 0 ? 1 : 0;
    const double t = std::clamp(x / edge, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The ramp along one axis: from the quad's nearer edge inwards.
double profile(double start, double length, double ramp, double at)
{
    const double distance = std::min(at - start, start + length - at);
    return distance <= 0 ? 0 : smoothstep(ramp, distance);
}

// Where, counted from the box's edge inwards, every layer's ramp along an
// axis has ended (before and after the box: the offset moves the glow down).
struct Plateau
{
    double before = 0;
    double after = 0;
};

Plateau plateauOf(const std::vector<Glow>& glows, double boxSize, bool vertical)
{
    Plateau plateau{-1e9, -1e9};
    for (const Glow& glow : glows) {
        const double start = vertical ? glow.top : glow.left;
        const double length = vertical ? glow.height : glow.width;
        plateau.before = std::max(plateau.before, start + glow.ramp);
        plateau.after = std::max(plateau.after, boxSize - (start + length - glow.ramp));
    }
    return plateau;
}

// The box's pixel positions (columns or rows) the picture keeps along one
// axis: all of them with the margins, or, where the middle is constant, the
// borders and one middle pixel.
std::vector<int> keptPixels(int boxSize, int margin, const Plateau& plateau)
{
    const int border = std::max(0, static_cast<int>(std::ceil(std::max(plateau.before, plateau.after)))) + 1;
    std::vector<int> kept;
    if (boxSize >= 2 * border + 1) {
        for (int p = -margin; p <= border; ++p)
            kept.push_back(p);
        for (int p = boxSize - border; p < boxSize + margin; ++p)
            kept.push_back(p);
    } else {
        for (int p = -margin; p < boxSize + margin; ++p)
            kept.push_back(p);
    }
    return kept;
}

} // namespace

Shadow materialShadow(double elevation)
{
    const double clamped = std::isnan(elevation) ? 0 : std::clamp(elevation, 0.0, 24.0);
    const auto low = static_cast<std::size_t>(std::floor(clamped));
    const std::size_t high = std::min<std::size_t>(low + 1, 24);
    const double t = clamped - static_cast<double>(low);
    const auto between = [t](double a, double b) { return t == 0 ? a : a + (b - a) * t; };
    Shadow shadow;
    for (std::size_t i = 0; i < shadow.size(); ++i) {
        const auto& a = _materialTable[low][i];
        const auto& b = _materialTable[high][i];
        shadow[i] = {between(a[0], b[0]), between(a[1], b[1]), between(a[2], b[2]), _opacities[i]};
    }
    return shadow;
}

Shadow scaledShadow(const Shadow& shadow, double factor)
{
    Shadow scaled = shadow;
    for (ShadowLayer& layer : scaled) {
        layer.offsetY *= factor;
        layer.blur *= factor;
        layer.spread *= factor;
    }
    return scaled;
}

int shadowMargin(double radius, std::span<const ShadowLayer> layers)
{
    // The glow's quad reaches blur / 2 + min(blur + radius, ...) beyond the
    // spread box, which the offset moves down.
    double reach = 0;
    for (const ShadowLayer& layer : layers)
        reach = std::max(reach, std::abs(layer.offsetY) + std::max(0.0, layer.spread) + 1.5 * layer.blur +
                                    std::max(0.0, radius));
    return static_cast<int>(std::ceil(reach)) + 1;
}

ShadowPicture drawShadow(int boxWidth, int boxHeight, double radius, std::span<const ShadowLayer> layers,
                         int margin)
{
    boxWidth = std::max(0, boxWidth);
    boxHeight = std::max(0, boxHeight);
    margin = std::max(0, margin);
    std::vector<Glow> glows;
    for (const ShadowLayer& layer : layers)
        glows.push_back(glowOf(boxWidth, boxHeight, radius, layer));

    const std::vector<int> columns = keptPixels(boxWidth, margin, plateauOf(glows, boxWidth, false));
    const std::vector<int> rows = keptPixels(boxHeight, margin, plateauOf(glows, boxHeight, true));

    // The layers are separable before their edge is shaped: one ramp per
    // column and one per row, multiplied per pixel. The glow is centred
    // across the box, so the right half of every row mirrors the left.
    const std::size_t layerCount = glows.size();
    std::vector<float> across(layerCount * columns.size());
    std::vector<float> down(layerCount * rows.size());
    for (std::size_t g = 0; g < layerCount; ++g) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            across[g * columns.size() + c] =
                static_cast<float>(profile(glows[g].left, glows[g].width, glows[g].ramp, columns[c] + 0.5));
        for (std::size_t r = 0; r < rows.size(); ++r)
            down[g * rows.size() + r] =
                static_cast<float>(profile(glows[g].top, glows[g].height, glows[g].ramp, rows[r] + 0.5));
    }

    ShadowPicture picture;
    picture.width = static_cast<int>(columns.size());
    picture.height = static_cast<int>(rows.size());
    picture.alpha.assign(columns.size() * rows.size(), 0);
    const std::size_t half = (columns.size() + 1) / 2;
    constexpr float edge = static_cast<float>(_edgeSpread);
    constexpr float scale = static_cast<float>(1 / (1 - 2 * _edgeSpread));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::uint8_t* line = picture.alpha.data() + r * columns.size();
        for (std::size_t c = 0; c < half; ++c) {
            float clear = 1;
            for (std::size_t g = 0; g < layerCount; ++g) {
                const float strength = across[g * columns.size() + c] * down[g * rows.size() + r];
                if (strength <= edge)
                    continue;
                const float kept = std::min(1.0f, (strength - edge) * scale);
                clear *= 1 - static_cast<float>(glows[g].opacity) * kept * kept;
            }
            line[c] = line[columns.size() - 1 - c] = static_cast<std::uint8_t>((1 - clear) * 255 + 0.5f);
        }
    }
    return picture;
}

} // namespace ekhometron
