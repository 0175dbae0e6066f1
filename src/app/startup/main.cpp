#include "app_setup.h"
#include "command_line.h"
#include "onscreen_keyboard.h"
#include "standard_streams.h"
#include "window_fit.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QUrl>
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
    engine.setInitialProperties({{QStringLiteral("inWindowKeyboard"), inWindowKeyboard}});
    // The window icon is no part of the first frame. Read as the PNG it is:
    // a QIcon made from the file name would try every image plugin on it.
    // The window's own size where its screen has room, else what fits there,
    // frame included; once shown, again with the frame the window manager
    // gave it (X11 tells it only then).
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject* root) {
        if (auto* window = qobject_cast<QQuickWindow*>(root)) {
            const QSize wanted = window->size();
            ekhometron::fitToScreen(*window, wanted);
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [window, wanted] {
                    ekhometron::fitToScreen(*window, wanted);
                    QGuiApplication::setWindowIcon(
                        QIcon(QPixmap(QStringLiteral(":/icons/ekhometron.png"), "PNG")));
                },
                Qt::SingleShotConnection);
        }
    });
    // Qt 6.4 has no loadFromModule(); the module's files live under this prefix.
    const QUrl main(QString::fromLatin1(ekhometron::mainQmlUrl));
    // Qt's type loader reads the QML and its imports on its own thread while
    // this one builds the font database, which the menu's first text needs;
    // load() then takes the types it has read.
    const QQmlComponent ahead(&engine, main, QQmlComponent::Asynchronous);
    static_cast<void>(QFontDatabase::families());
    engine.load(main);
    return app.exec();
}
