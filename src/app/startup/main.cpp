#include "app_setup.h"
#include "command_line.h"
#include "onscreen_keyboard.h"
#include "standard_streams.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

int main(int argc, char* argv[])
{
    // Before anything is written: on Windows, a console the program was
    // started from takes its output.
    ekhometron::joinParentConsole();
    // Before anything of Qt: --help and --version need no display.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    const ekhometron::CommandLine options = ekhometron::parseCommandLine(arguments);
    const std::string_view program = argc > 0 ? argv[0] : "ekhometron";
    switch (options.action) {
    case ekhometron::CommandLine::Action::Help:
        ekhometron::tell(ekhometron::helpText(program), ekhometron::Stream::Out);
        return 0;
    case ekhometron::CommandLine::Action::Version:
        ekhometron::tell(ekhometron::versionText(), ekhometron::Stream::Out);
        return 0;
    case ekhometron::CommandLine::Action::Fail:
        ekhometron::tell(std::string(program) + ": " + options.error + "\n", ekhometron::Stream::Error);
        return 2;
    case ekhometron::CommandLine::Action::Run:
        break;
    }
    ekhometron::useRenderer(options.renderer);

    // Before the application: Qt reads the input method when it starts.
    const bool inWindowKeyboard = ekhometron::setUpOnScreenKeyboard();
    QGuiApplication app(argc, argv);
    ekhometron::setUpStyle();

    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    ekhometron::loadMainWindow(engine, inWindowKeyboard);
    return app.exec();
}
