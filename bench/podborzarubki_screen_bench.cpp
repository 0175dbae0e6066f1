// Press → table drawn on the notch-size screen: the real window and page, the
// largest table the ceiling on candidates allows (915 rows), timed from the
// press of "Рассчитать" to the first frame swapped after it.
//   podborzarubki_screen_bench [ROUNDS] [--shot FILE] >/dev/null
// The figures go to standard error. With --shot the worked example is
// calculated and the window saved to FILE.
#include "app_driver.h"
#include "app_setup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

namespace {

using ekhometron::currentPage;
using ekhometron::settle;

struct Screen
{
    QQuickWindow* window = nullptr;
    QQuickItem* page = nullptr;

    QObject* find(const char* name) const
    {
        QObject* item = ekhometron::findItem(page, QString::fromLatin1(name));
        if (!item) {
            std::fprintf(stderr, "no item %s\n", name);
            std::exit(1);
        }
        return item;
    }

    void enter(const char* area, int stepIndex, const char* angle) const
    {
        find("areaField")->setProperty("text", QString::fromLatin1(area));
        find("angleField")->setProperty("text", QString::fromLatin1(angle));
        QMetaObject::invokeMethod(find("stepDropDown"), "choose", Q_ARG(QVariant, stepIndex));
    }

    // Milliseconds from the press to the first frame swapped after it.
    double pressUntilDrawn() const
    {
        std::atomic<qint64> swappedAt{-1};
        QElapsedTimer clock;
        // frameSwapped may come from the render thread.
        const auto connection = QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [&] {
                qint64 expected = -1;
                swappedAt.compare_exchange_strong(expected, clock.nsecsElapsed());
            },
            Qt::DirectConnection);
        clock.start();
        QMetaObject::invokeMethod(find("calculateButton"), "clicked");
        while (swappedAt.load() < 0 && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QObject::disconnect(connection);
        return static_cast<double>(swappedAt.load()) / 1e6;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The application's default scene graph, as the operator meets it.
    ekhometron::useRenderer(ekhometron::Renderer::Software);
    QGuiApplication app(argc, argv);
    int rounds = 20;
    const char* shot = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--shot" && i + 1 < argc)
            shot = argv[++i];
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    ekhometron::setUpStyle();

    QQmlApplicationEngine engine;
    ekhometron::setUpEngine(engine);
    engine.load(QUrl(QString::fromLatin1(ekhometron::mainQmlUrl)));
    if (engine.rootObjects().isEmpty())
        return 1;
    Screen screen;
    screen.window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    QObject* myApp = screen.window->findChild<QObject*>(QStringLiteral("MyApp"));
    auto* router = myApp->property("router").value<QObject*>();
    screen.window->resize(560, 860);
    settle(600);
    QMetaObject::invokeMethod(router, "navigateTo", Q_ARG(QString, QStringLiteral("/podborzarubki")));
    settle(900);
    screen.page = currentPage(myApp);

    if (shot) {
        // Tall enough for the whole screen with its 16 rows.
        screen.window->resize(560, 1200);
        settle(300);
        screen.enter("2", 0, "65");
        screen.pressUntilDrawn();
        settle(300);
        if (!screen.window->grabWindow().save(QString::fromLocal8Bit(shot)))
            return 1;
        std::printf("%s\n", shot);
        return 0;
    }

    // Each press draws a new table of 915 rows: two areas at the ceiling
    // whose heights differ, taken in turn. The first press of all starts
    // from the empty table.
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        screen.enter(i % 2 == 0 ? "9999.94" : "9999.93", 0, "75");
        times.push_back(screen.pressUntilDrawn());
        const int rows = screen.find("resultTable")->property("rowCount").toInt();
        if (rows != 915) {
            std::fprintf(stderr, "the table has %d rows, not 915\n", rows);
            return 1;
        }
        settle(50);
    }
    // For reference, what a frame costs here anyway: presses that change
    // only the result line (an angle off the curve stops before the walk).
    std::vector<double> floor;
    for (int i = 0; i < rounds; ++i) {
        screen.enter(i % 2 == 0 ? "1" : "2", 0, "5");
        floor.push_back(screen.pressUntilDrawn());
        settle(50);
    }

    // The diagnostic lines fill standard output; the figures go to stderr.
    const auto report = [rounds](const char* what, std::vector<double> ms) {
        const double first = ms.front();
        std::sort(ms.begin(), ms.end());
        std::fprintf(stderr,
                     "%s, %d presses: first %.1f ms, median %.1f ms, 90th percentile %.1f ms, max %.1f ms\n",
                     what, rounds, first, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
    };
    report("press -> table of 915 rows drawn", times);
    report("press -> result line only drawn (no table)", floor);
    return 0;
}
