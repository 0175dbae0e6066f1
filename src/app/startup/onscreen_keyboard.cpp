#include "onscreen_keyboard.h"

#include <QByteArray>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QtGlobal>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <charconv>
#include <filesystem>
#include <fstream>
#endif

namespace ekhometron {

namespace {

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)

// A touch screen (or a pen display) is an input device with the "direct"
// property: the kernel's INPUT_PROP_DIRECT bit, which udev's touch-screen
// rule reads as well. A few dozen tiny sysfs files, so start-up stays cheap.
bool _touchScreenAttached()
{
    constexpr unsigned long inputPropDirect = 0x02;
    std::error_code error;
    for (const auto& device : std::filesystem::directory_iterator("/sys/class/input", error)) {
        std::ifstream file(device.path() / "properties");
        std::string text;
        if (!(file >> text))
            continue;
        unsigned long bits = 0;
        const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
        if (status == std::errc() && (bits & inputPropDirect))
            return true;
    }
    return false;
}

bool _virtualKeyboardInstalled()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    const QString qml = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    return QFileInfo::exists(plugins +
                             QStringLiteral("/platforminputcontexts/libqtvirtualkeyboardplugin.so")) &&
           QFileInfo::exists(qml + QStringLiteral("/QtQuick/VirtualKeyboard/qmldir"));
}

#endif

} // namespace

bool setUpOnScreenKeyboard()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    KeyboardEnvironment env;
    env.onLinux = true;
    env.imModule = qgetenv("QT_IM_MODULE").toStdString();
    env.imModulesSet = !qEnvironmentVariableIsEmpty("QT_IM_MODULES");
    env.waylandSession = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    env.keyboardInstalled = _virtualKeyboardInstalled();
    // Only worth looking for a touch screen when nothing else decides.
    env.touchScreen = env.keyboardInstalled && env.imModule.empty() && !env.imModulesSet &&
                      !env.waylandSession && _touchScreenAttached();

    const KeyboardChoice choice = chooseKeyboard(env);
    if (choice.selectImModule)
        qputenv("QT_IM_MODULE", QByteArrayLiteral("qtvirtualkeyboard"));
    // Otherwise the keyboard opens in a top-level window of its own.
    if (choice.inWindow && !qEnvironmentVariableIsSet("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE"))
        qputenv("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE", QByteArrayLiteral("1"));
    return choice.inWindow;
#else
    return false;
#endif
}

} // namespace ekhometron
