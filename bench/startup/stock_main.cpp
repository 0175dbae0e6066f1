// The menu in stock Qt Quick Controls (stock/Main.qml), started the way the
// program starts: the same scene graph, style and engine set-up.
#include "app_setup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char* argv[])
{
    ekhometron::useRenderer(ekhometron::Renderer::Software);
    QGuiApplication app(argc, argv);
    ekhometron::setUpStyle();
    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/StockMenu/stock/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
