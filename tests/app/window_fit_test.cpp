#include "window_fit.h"

#include <gtest/gtest.h>

namespace ekhometron {
namespace {

struct Fit
{
    const char* name;
    QRect available;
    QMargins frame;
    QPoint placed;
    QRect expected;
};

// The window wants 560 by 860 and needs at least 320 by 400; a frame of 1
// pixel with a 30-pixel title bar (X11's window managers), or Windows 10's
// 8-pixel borders with a 31-pixel title bar.
TEST(WindowFit, WantedSizeWhereItFitsElseTheLargestThatDoes)
{
    const QMargins thin(1, 30, 1, 1);
    const QMargins windows(8, 31, 8, 8);
    const Fit fits[] = {
        // 1920 by 1080 at 100 %, a 40-pixel taskbar: room for all of it.
        {"full HD", {0, 0, 1920, 1040}, windows, {600, 100}, {600, 100, 560, 860}},
        // ... but placed too low: moved up just enough.
        {"full HD, placed low", {0, 0, 1920, 1040}, windows, {600, 300}, {600, 172, 560, 860}},
        // 1366 by 768 at 100 %: the height is what fits, the width stays.
        {"laptop", {0, 0, 1366, 728}, windows, {40, 40}, {40, 31, 560, 689}},
        // 1920 by 1080 at 150 %: 1280 by 720 logical, 1280 by 693 above the taskbar.
        {"full HD at 150 %", {0, 0, 1280, 693}, windows, {26, 26}, {26, 31, 560, 654}},
        // 1280 by 1024 with a panel on top: all of it, below the panel.
        {"SXGA, panel on top", {0, 28, 1280, 996}, thin, {100, 0}, {100, 58, 560, 860}},
        // A second screen to the right, with its own area.
        {"second screen", {1920, 0, 1366, 728}, thin, {2000, 10}, {2000, 30, 560, 697}},
        // Placed across the right edge: moved back onto the screen.
        {"off to the right", {0, 0, 1366, 728}, thin, {1000, 30}, {805, 30, 560, 697}},
        // Narrower than the window: as wide as the area.
        {"narrow screen", {0, 0, 480, 800}, thin, {0, 30}, {1, 30, 478, 769}},
        // Smaller than the minimum: the minimum, its title bar on the screen.
        {"tiny screen", {0, 0, 300, 360}, thin, {50, 50}, {1, 30, 320, 400}},
        // No frame known yet (X11 before the window manager framed it).
        {"no frame yet", {0, 0, 1366, 768}, {}, {0, 0}, {0, 0, 560, 768}},
    };
    for (const Fit& fit : fits) {
        EXPECT_EQ(fittedGeometry({560, 860}, {320, 400}, fit.available, fit.frame, fit.placed), fit.expected)
            << fit.name;
    }
}

} // namespace
} // namespace ekhometron
