// Both kinds of raised button as the window draws them, read off its pixels:
// the shadow beneath, the ink within the rounded shape, the keyboard's
// focus ring, and one press for a held key. Run once per scene graph and
// scale (QT_SCALE_FACTOR; EKHOMETRON_TEST_RENDERER=software|gpu).
#include "app_setup.h"
#include "material_look/box_shadow.h"
#include "shadow_reference.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

namespace {

int luminance(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

} // namespace

class ButtonFaces : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void shadowBelowTheButton();
    void inkStaysInTheShape_data();
    void inkStaysInTheShape();
    void focusRingIsNotTheHover_data();
    void focusRingIsNotTheHover();
    void heldKeyPressesOnce_data();
    void heldKeyPressesOnce();

private:
    QQuickItem* button(const char* name) const;
    // The window's pixels as drawn now.
    QImage grab();
    // The device pixel that covers the logical point (x, y) of the item.
    QRgb pixel(const QImage& image, QQuickItem* item, qreal x, qreal y) const;
    void restAll();

    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
};

void ButtonFaces::initTestCase()
{
    ekhometron::setUpEngine(m_engine);
    m_engine.load(QUrl::fromLocalFile(QStringLiteral(FIXTURE)));
    QVERIFY(!m_engine.rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().constFirst());
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    qInfo("scale %.2f, %s scene graph", m_window->effectiveDevicePixelRatio(),
          m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                         : "hardware");
}

void ButtonFaces::init()
{
    restAll();
}

QQuickItem* ButtonFaces::button(const char* name) const
{
    return m_window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

QImage ButtonFaces::grab()
{
    QCoreApplication::processEvents();
    return m_window->grabWindow();
}

QRgb ButtonFaces::pixel(const QImage& image, QQuickItem* item, qreal x, qreal y) const
{
    const QPointF at = item->mapToScene(QPointF(x, y)) * m_window->effectiveDevicePixelRatio();
    return image.pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

// Nothing pressed, hovered or focused, and every ink faded.
void ButtonFaces::restAll()
{
    QTest::mouseMove(m_window, QPoint(5, 5));
    button("elsewhere")->forceActiveFocus(Qt::OtherFocusReason);
    QTest::qWait(800);
}

// Just below the button its shadow darkens the window's colour, which shows
// unchanged well beside it, as Material's shadow of its elevation does: at
// every scale, not only at 100 %.
void ButtonFaces::shadowBelowTheButton()
{
    const qreal scale = m_window->effectiveDevicePixelRatio();
    for (const char* name : {"coloured", "menu"}) {
        QQuickItem* item = button(name);
        const QQuickItem* shadow = item->findChild<QQuickItem*>(QStringLiteral("shadow"));
        QVERIFY(shadow);
        const ekhometron::Shadow layers = ekhometron::materialShadow(shadow->property("elevation").toReal());
        const qreal radius = shadow->property("radius").toReal();
        const QImage image = grab();
        // Along the middle half of the bottom edge, one logical pixel below it.
        int below = 0;
        int beside = 0;
        double expected = 0;
        const int samples = 20;
        for (int i = 0; i < samples; ++i) {
            const qreal x = item->width() * (0.25 + 0.5 * i / samples);
            const QRgb drawn = pixel(image, item, x, item->height() + 1);
            below += luminance(drawn);
            const int background = luminance(pixel(image, item, item->width() + 60 + i, item->height() + 1));
            beside += background;
            // The shadow's coverage at the centre of the device pixel drawn.
            const QPointF at = item->mapToScene(QPointF(x, item->height() + 1)) * scale;
            const QPointF centre =
                item->mapFromScene(QPointF(std::floor(at.x()) + 0.5, std::floor(at.y()) + 0.5) / scale);
            expected +=
                background * (1 - ekhometron::reference::shadowCoverage(item->width(), item->height(), radius,
                                                                        layers, centre.x(), centre.y()));
        }
        below /= samples;
        beside /= samples;
        expected /= samples;
        qInfo("%s: luminance %d just below the button (Material's shadow: %.0f), %d beside it", name, below,
              expected, beside);
        QVERIFY2(below <= beside - 8,
                 qPrintable(QStringLiteral("%1: no shadow below it").arg(QLatin1String(name))));
        // The picture is made for the box's size in whole device pixels: at
        // 125 % the 50-pixel button is 62.5 device pixels high, drawn as 63,
        // which moves this steepest part of the shadow by half a pixel (8).
        QVERIFY2(std::abs(below - expected) <= 10,
                 qPrintable(QStringLiteral("%1: not Material's shadow below it").arg(QLatin1String(name))));
    }
}

void ButtonFaces::inkStaysInTheShape_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("pressed") << QStringLiteral("pressed");
    QTest::newRow("hovered") << QStringLiteral("hovered");
    QTest::newRow("focused") << QStringLiteral("focused");
}

// A menu button's ink, its wave grown over the whole face, changes no
// pixel just outside its rounded corner: the same there with the ink shown
// and hidden (the elevation, and so the shadow there, stays). Inside the
// shape it does show.
void ButtonFaces::inkStaysInTheShape()
{
    QFETCH(QString, state);
    QQuickItem* item = button("menu");
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (state == QLatin1String("pressed"))
        QTest::mousePress(m_window, Qt::LeftButton, {}, centre);
    else if (state == QLatin1String("hovered"))
        QTest::mouseMove(m_window, centre);
    else
        item->forceActiveFocus(Qt::TabFocusReason);
    // The wave's delay and growth, and the elevation's change.
    QTest::qWait(1200);
    const QImage shown = grab();
    QList<QQuickItem*> inks;
    for (QQuickItem* child : item->findChildren<QQuickItem*>()) {
        if (child->objectName() == QLatin1String("ripple") ||
            child->objectName() == QLatin1String("focusRing")) {
            child->setVisible(false);
            inks.append(child);
        }
    }
    QVERIFY(!inks.isEmpty());
    const QImage hidden = grab();
    for (QQuickItem* ink : inks)
        ink->setVisible(true);
    if (state == QLatin1String("pressed"))
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(5, 5));

    const qreal r = item->width() - 2;
    const qreal b = item->height() - 2;
    const QPointF corners[] = {{2, 2}, {r, 2}, {2, b}, {r, b}};
    for (const QPointF& corner : corners) {
        const QRgb with = pixel(shown, item, corner.x(), corner.y());
        const QRgb without = pixel(hidden, item, corner.x(), corner.y());
        QVERIFY2(std::abs(luminance(with) - luminance(without)) <= 1,
                 qPrintable(QStringLiteral("outside the corner at (%1, %2): %3 with the ink, %4 without")
                                .arg(corner.x())
                                .arg(corner.y())
                                .arg(luminance(with))
                                .arg(luminance(without))));
    }
    if (state != QLatin1String("focused")) {
        const qreal middle = item->height() / 2;
        QVERIFY2(luminance(pixel(shown, item, 12, middle)) < luminance(pixel(hidden, item, 12, middle)),
                 "the ink shows inside the shape");
    }
}

void ButtonFaces::focusRingIsNotTheHover_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("menu button") << QStringLiteral("menu");
    QTest::newRow("calculator's button") << QStringLiteral("coloured");
}

// Focused from the keyboard, a button has a ring of its label's blue just
// inside its edge; under the pointer it has its tint there instead.
void ButtonFaces::focusRingIsNotTheHover()
{
    QFETCH(QString, name);
    QQuickItem* item = button(name.toLatin1().constData());
    const qreal middle = item->height() / 2;
    const auto blueness = [](QRgb c) { return qBlue(c) - qRed(c); };

    item->forceActiveFocus(Qt::TabFocusReason);
    QTest::qWait(500);
    const QRgb focused = pixel(grab(), item, 1, middle);
    restAll();
    QTest::mouseMove(m_window, item->mapToScene(QPointF(item->width() / 2, middle)).toPoint());
    QTest::qWait(500);
    const QImage hoveredImage = grab();
    const QRgb hovered = pixel(hoveredImage, item, 1, middle);
    const QRgb hoveredInside = pixel(hoveredImage, item, 8, middle);
    qInfo("edge: focused #%06x, hovered #%06x", focused & 0xFFFFFF, hovered & 0xFFFFFF);
    QVERIFY2(blueness(focused) >= 120, "a blue ring marks the focus");
    QVERIFY2(blueness(hovered) < 40, "no ring under the pointer");
    // The tint: the hovered face is darker than the light blue at rest.
    QVERIFY(luminance(hoveredInside) < luminance(QColor(0xE9, 0xF7, 0xFD).rgb()));
}

void ButtonFaces::heldKeyPressesOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("marked");
    for (const bool marked : {true, false}) {
        const char* repeats = marked ? "repeats marked" : "presses alone";
        QTest::addRow("menu button, Space, %s", repeats)
            << QStringLiteral("menu") << int(Qt::Key_Space) << marked;
        QTest::addRow("menu button, Return, %s", repeats)
            << QStringLiteral("menu") << int(Qt::Key_Return) << marked;
        QTest::addRow("calculator's button, Space, %s", repeats)
            << QStringLiteral("coloured") << int(Qt::Key_Space) << marked;
        QTest::addRow("calculator's button, Return, %s", repeats)
            << QStringLiteral("coloured") << int(Qt::Key_Return) << marked;
        QTest::addRow("calculator's button, Enter, %s", repeats)
            << QStringLiteral("coloured") << int(Qt::Key_Enter) << marked;
    }
}

// A key held down repeats as the system does: one press, on the release.
// X11 and Windows send a release and a press for each repeat, both marked as
// repeats; where X11 has not marked them, the button sees a press while it
// is held (the release of a key still down was no lifting), unmarked.
void ButtonFaces::heldKeyPressesOnce()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(bool, marked);
    QQuickItem* item = button(name.toLatin1().constData());
    item->forceActiveFocus(Qt::TabFocusReason);
    QSignalSpy clicks(item, SIGNAL(clicked()));
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    const auto send = [&](QEvent::Type type, bool repeat) {
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QGuiApplication::sendEvent(m_window, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 10; ++i) {
        if (marked)
            send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, marked);
    }
    QCOMPARE(clicks.count(), 0);
    QVERIFY2(item->property("down").toBool(), "held down, it shows pressed");
    send(QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 1);
}

int main(int argc, char* argv[])
{
    ekhometron::useRenderer(qgetenv("EKHOMETRON_TEST_RENDERER") == "gpu" ? ekhometron::Renderer::Gpu
                                                                         : ekhometron::Renderer::Software);
    ekhometron::setUpStyle();
    QGuiApplication app(argc, argv);
    ButtonFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "button_faces_test.moc"
