// A start-up probe: starts a Qt Quick root exactly as the application does
// and prints the CLOCK_MONOTONIC time of the first frame shown, then quits.
// Built twice: around the application's own root and around a bare window.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <ctime>

#ifdef PROBE_APPLICATION
#include "app_setup.h"
Q_IMPORT_QML_PLUGIN(EkhometronPlugin)
#else
Q_IMPORT_QML_PLUGIN(BareWindowPlugin)
#endif

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
#ifdef PROBE_APPLICATION
    ekhometron::setUpStyle();
    ekhometron::setUpEngine(engine);
    const QUrl root(QString::fromLatin1(ekhometron::mainQmlUrl));
#else
    QQuickStyle::setStyle(QStringLiteral("Material"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const QUrl root(QStringLiteral("qrc:/qt/qml/BareWindow/Main.qml"));
#endif
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app, [](QObject* object, const QUrl&) {
        auto* window = qobject_cast<QQuickWindow*>(object);
        if (!window)
            return;
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            },
            Qt::SingleShotConnection);
    });
    engine.load(root);
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
