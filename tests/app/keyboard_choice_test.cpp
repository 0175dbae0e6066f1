// The touch keyboard as main() chooses it on the system the test runs on.
#include "onscreen_keyboard.h"

#include <QByteArray>
#include <QtGlobal>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The environment variables the choice reads or writes, restored afterwards.
class KeyboardChoiceOnThisSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : kNames) {
            saved_.push_back(qgetenv(name));
            wasSet_.push_back(qEnvironmentVariableIsSet(name));
            qunsetenv(name);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (wasSet_[i])
                qputenv(kNames[i], saved_[i]);
            else
                qunsetenv(kNames[i]);
        }
    }

    static constexpr const char* kNames[] = {"QT_IM_MODULE", "QT_IM_MODULES",
                                             "QT_VIRTUALKEYBOARD_DESKTOP_DISABLE", "WAYLAND_DISPLAY",
                                             "XDG_SESSION_TYPE"};
    std::vector<QByteArray> saved_;
    std::vector<bool> wasSet_;
};

#if defined(Q_OS_LINUX)

TEST_F(KeyboardChoiceOnThisSystem, AskedForByHandIsShownInTheWindow)
{
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    const bool inWindow = ekhometron::setUpOnScreenKeyboard();
    // Only where the keyboard is installed; either way the choice stays the user's.
    EXPECT_EQ(qgetenv("QT_IM_MODULE"), QByteArray("qtvirtualkeyboard"));
    if (inWindow) {
        EXPECT_EQ(qgetenv("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE"), QByteArray("1"));
    }
}

#else

// Windows (and every system but Linux) brings its own touch keyboard: the
// program neither shows Qt's nor selects it as the input method, even when
// asked for by hand, since Qt Virtual Keyboard is not shipped there.
TEST_F(KeyboardChoiceOnThisSystem, LeftToTheSystem)
{
    EXPECT_FALSE(ekhometron::setUpOnScreenKeyboard());
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_IM_MODULE"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE"));

    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    EXPECT_FALSE(ekhometron::setUpOnScreenKeyboard());
}

#endif

} // namespace
