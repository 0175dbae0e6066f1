#pragma once

#include "material_look/box_shadow.h"

#include <algorithm>
#include <span>

namespace ekhometron::reference {

// Material's elevation shadow at one point, worked out as its RectangularGlow
// does for each pixel: the tests' yardstick for the picture drawShadow
// computes by rows and columns. Each layer is a glow on a quad around the
// box spread by `spread`, moved down by `offsetY`; at a distance d from the
// quad's nearer edge along each axis the glow has the strength
// smoothstep(0, ramp, d) across times the same down, cut by the edge's
// spread and squared.
inline double shadowCoverage(double boxWidth, double boxHeight, double radius,
                             std::span<const ShadowLayer> layers, double x, double y)
{
    constexpr double edgeSpread = 0.05 / 2;
    const auto smoothstep = [](double edge, double d) {
        if (d <= 0)
            return 0.0;
        if (edge <= 0)
            return 1.0;
        const double t = std::clamp(d / edge, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    };
    double clear = 1;
    for (const ShadowLayer& layer : layers) {
        const double glowWidth = boxWidth + 2 * layer.spread;
        const double glowHeight = boxHeight + 2 * layer.spread;
        const double glowRadius = layer.blur / 2;
        const double cornerRadius =
            std::max(0.0, std::min(layer.blur + radius, std::min(glowWidth, glowHeight) / 2 + glowRadius));
        const double extent = glowRadius + cornerRadius;
        const double inverseSpread = 1 - 2 * edgeSpread;
        const double left = -layer.spread - extent;
        const double top = -layer.spread + layer.offsetY - extent;
        const double width = glowWidth + 2 * extent;
        const double height = glowHeight + 2 * extent;
        const double ramp = inverseSpread * inverseSpread * glowRadius + 2 * cornerRadius;
        const double across = smoothstep(ramp, std::min(x - left, left + width - x));
        const double down = smoothstep(ramp, std::min(y - top, top + height - y));
        const double kept = std::clamp((across * down - edgeSpread) / (1 - 2 * edgeSpread), 0.0, 1.0);
        clear *= 1 - layer.opacity * kept * kept;
    }
    return 1 - clear;
}

} // namespace ekhometron::reference
