#include "app_setup.h"
#include "onscreen_keyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

int main(int argc, char* argv[])
{
    // Before the application: Qt reads the input method when it starts.
    const bool inWindowKeyboard = ekhometron::setUpOnScreenKeyboard();
    QGuiApplication app(argc, argv);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ekhometron.png")));
    ekhometron::setUpStyle();

    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("inWindowKeyboard"), inWindowKeyboard}});
    // Qt 6.4 has no loadFromModule(); the module's files live under this prefix.
    engine.load(QUrl(QString::fromLatin1(ekhometron::mainQmlUrl)));
    return app.exec();
}
