#pragma once

#include <string>

namespace ekhometron {

// Where the numeric on-screen keyboard comes from.
//
// Windows, macOS, Android and iOS bring their own touch keyboard, and so do
// the Wayland desktops (GNOME, Plasma, Phosh: through the compositor's text
// input), and a desktop that chose an input method sets QT_IM_MODULE. Left
// without one is a Linux touch screen on X11 or on the framebuffer with no
// input method: there Qt Virtual Keyboard is chosen as the input method and
// shown inside our own window. Setting QT_IM_MODULE=qtvirtualkeyboard by hand
// asks for the in-window keyboard on any Linux machine, touch or not.
struct KeyboardEnvironment
{
    bool onLinux = false;
    std::string imModule;           // QT_IM_MODULE
    bool imModulesSet = false;      // QT_IM_MODULES (Qt 6.8): a list chosen by the desktop
    bool waylandSession = false;    // WAYLAND_DISPLAY or XDG_SESSION_TYPE=wayland
    bool touchScreen = false;       // a direct-touch input device is attached
    bool keyboardInstalled = false; // the Qt Virtual Keyboard plugin and QML module
};

struct KeyboardChoice
{
    bool inWindow = false;       // show Qt Virtual Keyboard inside the window
    bool selectImModule = false; // we set QT_IM_MODULE ourselves
};

inline KeyboardChoice chooseKeyboard(const KeyboardEnvironment& env)
{
    if (!env.onLinux || !env.keyboardInstalled)
        return {};
    if (!env.imModule.empty())
        return {env.imModule == "qtvirtualkeyboard", false};
    if (env.imModulesSet || env.waylandSession || !env.touchScreen)
        return {};
    return {true, true};
}

// Reads the environment, and where the in-window keyboard is chosen sets
// QT_IM_MODULE (and keeps the keyboard out of a window of its own). Must run
// before QGuiApplication is made; returns whether the window shows the
// keyboard.
bool setUpOnScreenKeyboard();

} // namespace ekhometron
