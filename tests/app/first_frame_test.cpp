// The menu's first frame needs nothing of Qt Quick Controls: the program
// draws it before their libraries are loaded, and loads them right after it,
// with the menu's scroll bar, so that the first calculator opens at once;
// the buttons below the fold come right after it too. The window is loaded
// as the program loads it, so this is its start-up.
#include "app_setup.h"
#include "screens.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <link.h>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

namespace {

// Whether a shared library of this name is loaded into the process.
bool loaded(const char* name)
{
    const auto visit = [](dl_phdr_info* info, std::size_t, void* wanted) -> int {
        return info->dlpi_name && std::strstr(info->dlpi_name, static_cast<const char*>(wanted)) ? 1 : 0;
    };
    return dl_iterate_phdr(visit, const_cast<char*>(name)) != 0;
}

constexpr const char* controls = "libQt6QuickTemplates2";

// The menu's buttons under the item, however deep.
int menuButtons(const QQuickItem* item)
{
    int count = item->objectName().startsWith(QLatin1String("menuButton")) ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += menuButtons(child);
    return count;
}

} // namespace

class FirstFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        ekhometron::useRenderer(ekhometron::Renderer::Software);
        ekhometron::setUpStyle();
        QVERIFY(loaded("libQt6Quick."));
        QVERIFY2(!loaded(controls), "nothing of Qt Quick Controls before the menu");
    }

    void theMenuComesBeforeQtQuickControls()
    {
        QQmlApplicationEngine engine;
        ekhometron::setUpEngine(engine);
        std::atomic<int> frames = 0;
        std::atomic<bool> controlsAtFirstFrame = true;
        std::atomic<bool> iconAtFirstFrame = true;
        std::atomic<int> buttonsAtFirstFrame = 0;
        // Read as the first frame is drawn, before it is shown: once shown,
        // the menu's own hook starts loading Controls on the loader's thread,
        // which may win against any later look.
        QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, this, [&](QObject* root) {
            auto* window = qobject_cast<QQuickWindow*>(root);
            QVERIFY(window);
            QObject::connect(
                window, &QQuickWindow::afterRendering, this,
                [&, window] {
                    if (frames++ == 0) {
                        controlsAtFirstFrame = loaded(controls);
                        iconAtFirstFrame = !QGuiApplication::windowIcon().isNull();
                        buttonsAtFirstFrame = menuButtons(window->contentItem());
                    }
                },
                Qt::DirectConnection);
        });
        ekhometron::loadMainWindow(engine, false);
        QCOMPARE(engine.rootObjects().size(), 1);
        QTRY_VERIFY(frames > 0);
        QVERIFY2(!controlsAtFirstFrame, "the first frame waited for Qt Quick Controls");
        QVERIFY2(!iconAtFirstFrame, "the first frame waited for the window icon");
        QTRY_VERIFY2(!QGuiApplication::windowIcon().isNull(),
                     "the window icon, once the first frame is shown");

        QObject* menu = engine.rootObjects().first()->findChild<QObject*>(QStringLiteral("MenuPage"));
        QVERIFY(menu);
        QObject* scrollBar = menu->findChild<QObject*>(QStringLiteral("scrollBarLoader"));
        QVERIFY(scrollBar);
        QTRY_COMPARE(scrollBar->property("status").toInt(), 1); // Loader.Ready
        QVERIFY(loaded(controls));
        auto* bar = scrollBar->property("item").value<QQuickItem*>();
        QVERIFY(bar);
        QCOMPARE(bar->parentItem()->objectName(), QStringLiteral("scrollView"));

        // The window's own size shows the six and the footer: the further
        // calculations' buttons, below it, are made after the first frame.
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QCOMPARE(buttonsAtFirstFrame.load(), ekhometron::Screens::inSection(QStringLiteral("main")).size());
        QTRY_COMPARE(menuButtons(window->contentItem()), ekhometron::Screens::all().size());
    }
};

QTEST_MAIN(FirstFrame)

#include "first_frame_test.moc"
