#include "app_setup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    ekhometron::setUpStyle();

    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    // Qt 6.4 has no loadFromModule(); the module's files live under this prefix.
    engine.load(QUrl(QString::fromLatin1(ekhometron::mainQmlUrl)));
    return app.exec();
}
