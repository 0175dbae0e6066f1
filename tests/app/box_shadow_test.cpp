#include "box_shadow.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

namespace ekhometron {
namespace {

struct Box
{
    std::string name;
    int width;
    int height;
    double radius;
    Shadow shadow;
    int margin;
};

// The boxes the screens give a shadow: menu buttons at rest and pressed, the
// other buttons, the drop-down list and the context menu, and a box too
// small for the nine-patch to save anything.
std::vector<Box> boxes()
{
    return {
        {"menu button, one line, at rest", 500, 67, 25, materialShadow(5), 64},
        {"menu button, two lines, pressed", 500, 84, 25, materialShadow(10), 64},
        {"menu button, narrow window, halfway", 320, 101, 25, shadowOf({{{5, 6, -2}, {8, 11, 0}, {2, 16, 2}}}), 64},
        {"button at rest", 250, 50, 2, materialShadow(2), 64},
        {"button pressed", 250, 50, 2, materialShadow(8), 64},
        {"drop-down list", 200, 208, 2, materialShadow(24), 96},
        {"context menu", 200, 144, 3, materialShadow(8), 64},
        {"small box", 20, 16, 2, materialShadow(8), 64},
    };
}

class BoxShadows : public ::testing::TestWithParam<Box>
{};

// The picture, stretched as a nine-patch (borders as they are, the middle
// column and row over the rest), is the shadow at every pixel.
TEST_P(BoxShadows, NinePatchIsTheShadowEverywhere)
{
    const Box& box = GetParam();
    const ShadowPicture picture = drawShadow(box.width, box.height, box.radius, box.shadow, box.margin);
    ASSERT_GT(picture.width, 0);
    ASSERT_GT(picture.height, 0);
    const int fullWidth = box.width + 2 * box.margin;
    const int fullHeight = box.height + 2 * box.margin;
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
            const double exact =
                shadowCoverage(box.width, box.height, box.radius, box.shadow, x - box.margin + 0.5, y - box.margin + 0.5);
            const int drawn = picture.alpha[static_cast<std::size_t>(source(y, fullHeight, picture.height) * picture.width +
                                                                     source(x, fullWidth, picture.width))];
            worst = std::max(worst, std::abs(drawn - static_cast<int>(std::lround(exact * 255))));
        }
    }
    EXPECT_LE(worst, 0);
}

// The margin holds all of it: nothing is cut off at the picture's rim.
TEST_P(BoxShadows, MarginHoldsTheWholeShadow)
{
    const Box& box = GetParam();
    const ShadowPicture picture = drawShadow(box.width, box.height, box.radius, box.shadow, box.margin);
    for (int x = 0; x < picture.width; ++x) {
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(x)], 0) << "top, column " << x;
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>((picture.height - 1) * picture.width + x)], 0)
            << "bottom, column " << x;
    }
    for (int y = 0; y < picture.height; ++y) {
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(y * picture.width)], 0) << "left, row " << y;
        EXPECT_EQ(picture.alpha[static_cast<std::size_t>(y * picture.width + picture.width - 1)], 0) << "right, row " << y;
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
        const double covered = shadowCoverage(500, 67, 25, shadow, -0.5 - k, 33.5);
        EXPECT_NEAR(columns[k].background * (1 - covered), columns[k].drawn, 1.5) << "column " << k + 1 << " left";
    }
}

TEST(MaterialShadow, ElevationsOutsideTheTableAreClamped)
{
    const auto same = [](const Shadow& a, const Shadow& b) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].offsetY != b[i].offsetY || a[i].blur != b[i].blur || a[i].spread != b[i].spread ||
                a[i].opacity != b[i].opacity)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(same(materialShadow(-3), materialShadow(0)));
    EXPECT_TRUE(same(materialShadow(40), materialShadow(24)));
    EXPECT_FALSE(same(materialShadow(23), materialShadow(24)));
}

} // namespace
} // namespace ekhometron
