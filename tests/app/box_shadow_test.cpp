#include "material_look/box_shadow.h"
#include "shadow_reference.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace ekhometron {
namespace {

struct Box
{
    std::string name;
    int width;
    int height;
    double radius;
    Shadow shadow;
};

// The boxes the screens give a shadow: menu buttons at rest, pressed and
// half-way between, the other buttons, the drop-down list and the context
// menu, some of them in the device pixels of a scaled screen, and a box too
// small for the nine-patch to save anything.
std::vector<Box> boxes()
{
    return {
        {"menu button, one line, at rest", 500, 67, 25, materialShadow(5)},
        {"menu button, two lines, pressed", 500, 84, 25, materialShadow(10)},
        {"menu button, narrow window, halfway", 320, 101, 25, materialShadow(7.5)},
        {"menu button at 150 percent", 750, 101, 37.5, scaledShadow(materialShadow(5), 1.5)},
        {"button at rest", 250, 50, 2, materialShadow(2)},
        {"button pressed", 250, 50, 2, materialShadow(8)},
        {"button at 125 percent", 313, 63, 2.5, scaledShadow(materialShadow(2), 1.25)},
        {"button at 200 percent, pressed", 500, 100, 4, scaledShadow(materialShadow(8), 2)},
        {"drop-down list", 200, 208, 2, materialShadow(24)},
        {"context menu", 200, 144, 3, materialShadow(8)},
        {"small box", 20, 16, 2, materialShadow(8)},
    };
}

class BoxShadows : public ::testing::TestWithParam<Box>
{
};

// The picture, stretched as a nine-patch (borders as they are, the middle
// column and row over the rest), is the shadow at every pixel.
TEST_P(BoxShadows, NinePatchIsTheShadowEverywhere)
{
    const Box& box = GetParam();
    const int margin = shadowMargin(box.radius, box.shadow);
    const ShadowPicture picture = drawShadow(box.width, box.height, box.radius, box.shadow, margin);
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(picture.height, 0);
    const int fullWidth = box.width + 2 * margin;
    const int fullHeight = box.height + 2 * margin;
    ASSERT_LE(picture.width, fullWidth);
    ASSERT_LE(picture.height, fullHeight);
    const auto source = [](int at, int full, int picture) {
        const int before = (picture - 1) / 2;
        const int after = picture - 1 - before;
        if (at < before)
            return at;
        if (at >= full - after)
            return picture - (full - at);
        return before;
    };
    int worst = 0;
    for (int y = 0; y < fullHeight; ++y) {
        for (int x = 0; x < fullWidth; ++x) {
            const double exact = reference::shadowCoverage(box.width, box.height, box.radius, box.shadow,
                                                           x - margin + 0.5, y - margin + 0.5);
            const int drawn = picture.alpha[static_cast<std::size_t>(
                source(y, fullHeight, picture.height) * picture.width + source(x, fullWidth, picture.width))];
            worst = std::max(worst, std::abs(drawn - static_cast<int>(std::lround(exact * 255))));
        }
    }
    EXPECT_LE(worst, 0);
}

// The margin holds all of it: nothing is cut off at the picture's rim.
TEST_P(BoxShadows, MarginHoldsTheWholeShadow)
{
    const Box& box = GetParam();
    const ShadowPicture picture =
        drawShadow(box.width, box.height, box.radius, box.shadow, shadowMargin(box.radius, box.shadow));
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(x)], 0) << "top, column " << x;
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>((picture.height - 1) * picture.width + x)], 0)
            << "bottom, column " << x;
    }
    for (int y = 0; y < picture.height; ++y) {
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(y * picture.width)], 0) << "left, row " << y;
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(y * picture.width + picture.width - 1)], 0)
            << "right, row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoxShadows, ::testing::ValuesIn(boxes()),
                         [](const ::testing::TestParamInfo<Box>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// Anchored to Material's own shadow as the hardware scene graph drew it
// (Qt 6.4, before the shadows were computed here): beside the first menu
// button, 500 by 67 at elevation 5, half-way down its left side, the
// background (238 or 239 there without a shadow) showed these luminances in
// the six columns left of the face.
TEST(MaterialShadow, MatchesMaterialsOwnBesideAMenuButton)
{
    const Shadow shadow = materialShadow(5);
    const struct
    {
        int background;
        int drawn;
    } columns[] = {{239, 210}, {238, 212}, {238, 215}, {238, 216}, {238, 218}, {238, 220}};
    for (int k = 0; k < 6; ++k) {
        const double covered = reference::shadowCoverage(500, 67, 25, shadow, -0.5 - k, 33.5);
        EXPECT_NEAR(columns[k].background * (1 - covered), columns[k].drawn, 1.5)
            << "column " << k + 1 << " left";
    }
}

bool same(const Shadow& a, const Shadow& b)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].offsetY != b[i].offsetY || a[i].blur != b[i].blur || a[i].spread != b[i].spread ||
            a[i].opacity != b[i].opacity)
            return false;
    }
    return true;
}

TEST(MaterialShadow, ElevationsOutsideTheTableAreClamped)
{
    EXPECT_TRUE(same(materialShadow(-3), materialShadow(0)));
    EXPECT_TRUE(same(materialShadow(40), materialShadow(24)));
    EXPECT_FALSE(same(materialShadow(23), materialShadow(24)));
}

// While an elevation animates, its shadow lies between the table's rows on
// either side, as far as the elevation lies between them; a whole elevation
// is its own row.
TEST(MaterialShadow, BetweenTwoElevationsLiesBetweenTheirRows)
{
    const Shadow low = materialShadow(7);
    const Shadow high = materialShadow(8);
    const Shadow between = materialShadow(7.25);
    for (std::size_t i = 0; i < between.size(); ++i) {
        EXPECT_DOUBLE_EQ(between[i].offsetY, low[i].offsetY + 0.25 * (high[i].offsetY - low[i].offsetY));
        EXPECT_DOUBLE_EQ(between[i].blur, low[i].blur + 0.25 * (high[i].blur - low[i].blur));
        EXPECT_DOUBLE_EQ(between[i].spread, low[i].spread + 0.25 * (high[i].spread - low[i].spread));
        EXPECT_DOUBLE_EQ(between[i].opacity, low[i].opacity);
    }
    EXPECT_FALSE(same(materialShadow(7.5), low));
    EXPECT_TRUE(same(materialShadow(24.5), materialShadow(24)));
}

// On a scaled screen the shadow is the same shadow in device pixels: the
// coverage at a point of the scaled box is that at the same logical point.
TEST(MaterialShadow, ScaledIsTheSameShadowInDevicePixels)
{
    const Shadow logical = materialShadow(5);
    for (const double scale : {1.25, 1.5, 2.0}) {
        const Shadow device = scaledShadow(logical, scale);
        for (const auto& [x, y] : {std::pair{-3.5, 33.5}, {250.0, 69.5}, {-2.0, 70.0}, {10.0, -1.5}}) {
            EXPECT_NEAR(
                reference::shadowCoverage(500 * scale, 67 * scale, 25 * scale, device, x * scale, y * scale),
                reference::shadowCoverage(500, 67, 25, logical, x, y), 1e-9)
                << "at " << scale << ", (" << x << ", " << y << ")";
        }
    }
}

} // namespace
} // namespace ekhometron
