#include "onscreen_keyboard.h"

#include <gtest/gtest.h>

namespace {

using ekhometron::chooseKeyboard;
using ekhometron::KeyboardEnvironment;

// A Linux touch screen on X11 with no input method and the keyboard
// installed: the one machine where we pick the keyboard ourselves.
KeyboardEnvironment bareTouchScreen()
{
    KeyboardEnvironment env;
    env.onLinux = true;
    env.touchScreen = true;
    env.keyboardInstalled = true;
    return env;
}

TEST(OnScreenKeyboard, ChoiceByPlatform)
{
    struct Case
    {
        const char* what;
        KeyboardEnvironment env;
        bool inWindow;
        bool selectImModule;
    };
    const auto with = [](auto change) {
        KeyboardEnvironment env = bareTouchScreen();
        change(env);
        return env;
    };
    const Case cases[] = {
        {"bare touch screen", bareTouchScreen(), true, true},
        {"no touch screen", with([](auto& e) { e.touchScreen = false; }), false, false},
        {"Wayland desktop", with([](auto& e) { e.waylandSession = true; }), false, false},
        {"desktop input method", with([](auto& e) { e.imModule = "ibus"; }), false, false},
        {"input method list", with([](auto& e) { e.imModulesSet = true; }), false, false},
        {"keyboard not installed", with([](auto& e) { e.keyboardInstalled = false; }), false, false},
        {"not Linux", with([](auto& e) { e.onLinux = false; }), false, false},
        // Asked for by hand: shown without a touch screen, even on Wayland,
        // and QT_IM_MODULE is left as it was given.
        {"asked for, mouse only", with([](auto& e) {
             e.imModule = "qtvirtualkeyboard";
             e.touchScreen = false;
             e.waylandSession = true;
         }),
         true, false},
        {"asked for, not installed", with([](auto& e) {
             e.imModule = "qtvirtualkeyboard";
             e.keyboardInstalled = false;
         }),
         false, false},
    };
    for (const Case& c : cases) {
        const auto choice = chooseKeyboard(c.env);
        EXPECT_EQ(choice.inWindow, c.inWindow) << c.what;
        EXPECT_EQ(choice.selectImModule, c.selectImModule) << c.what;
    }
}

} // namespace
