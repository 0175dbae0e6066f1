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
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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
    void noSeamBetweenDevicePixels_data();
    void noSeamBetweenDevicePixels();
    void cornersMeetTheirSides_data();
    void cornersMeetTheirSides();
    void leavesNoTrace_data();
    void leavesNoTrace();
    void roundedBoxIsRectangleOnWholePixels_data();
    void roundedBoxIsRectangleOnWholePixels();
    void sharedPicturesKeepEachItemsLook_data();
    void sharedPicturesKeepEachItemsLook();

private:
    QQuickItem* button(const char* name) const;
    // The window's pixels as drawn now.
    QImage grab();
    // The device pixel that covers the logical point (x, y) of the item.
    QRgb pixel(const QImage& image, QQuickItem* item, qreal x, qreal y) const;
    void restAll();
    // The item's box in the window's device pixels.
    QRectF deviceBox(QQuickItem* item) const;
    void placeAt(QQuickItem* item, QPointF at);
    // The window with the item made of `qml` (under the module's imports)
    // shown in it for a moment; null where it cannot be made.
    QImage drawnAlone(const QString& qml);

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

QRectF ButtonFaces::deviceBox(QQuickItem* item) const
{
    const qreal scale = m_window->effectiveDevicePixelRatio();
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return {box.topLeft() * scale, box.size() * scale};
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

void ButtonFaces::noSeamBetweenDevicePixels_data()
{
    QTest::addColumn<QString>("name");
    // How far the button's corner lies past the window's device pixels,
    // right and down, in device pixels.
    QTest::addColumn<qreal>("shift");
    const std::pair<const char*, qreal> shifts[] = {
        {"on the pixels", 0}, {"a quarter off", 0.25}, {"half off", 0.5}, {"three quarters off", 0.75}};
    for (const auto& [tag, shift] : shifts) {
        QTest::addRow("menu button, %s", tag) << QStringLiteral("menu") << shift;
        QTest::addRow("calculator's button, %s", tag) << QStringLiteral("coloured") << shift;
    }
}

namespace {

constexpr int (*channels[])(QRgb) = {qRed, qGreen, qBlue};

// Per channel, how far the pixel leaves the straight line through its two
// neighbours `step` away on either side: a smooth gradient bends little, a
// seam a pixel wide a lot.
int bend(const QImage& image, QPoint at, QPoint step)
{
    const QRgb before = image.pixel(at - step);
    const QRgb here = image.pixel(at);
    const QRgb after = image.pixel(at + step);
    int worst = 0;
    for (const auto channel : channels)
        worst = std::max(worst, std::abs(channel(before) + channel(after) - 2 * channel(here)));
    return worst;
}

int difference(QRgb a, QRgb b)
{
    int worst = 0;
    for (const auto channel : channels)
        worst = std::max(worst, std::abs(channel(a) - channel(b)));
    return worst;
}

QString describe(QPoint at, QRgb c)
{
    return QStringLiteral("(%1, %2) #%3").arg(at.x()).arg(at.y()).arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QRect pixelsWithin(qreal left, qreal top, qreal right, qreal bottom)
{
    return {QPoint(static_cast<int>(std::ceil(left)), static_cast<int>(std::ceil(top))),
            QPoint(static_cast<int>(std::ceil(right)) - 1, static_cast<int>(std::ceil(bottom)) - 1)};
}

// What the seams of the shadow and the face look like in the picture of a
// button whose box, in device pixels, is `box`: empty where there is none.
//
// Lines along the box's sides, through the shadow and a little of the plain
// window beyond, none of them crossing the face: a gradient there bends at
// most by a few levels from one pixel to the next. Bands just inside the
// edge, clear of the rounded corners and of the label: the face's own colour
// throughout.
QString seams(const QImage& image, const QRectF& box, qreal radius, qreal scale)
{
    const int reach = qRound(30 * scale);
    const int left = static_cast<int>(std::floor(box.left()));
    const int top = static_cast<int>(std::floor(box.top()));
    const int right = static_cast<int>(std::ceil(box.right()));
    const int bottom = static_cast<int>(std::ceil(box.bottom()));
    const QRect inside(1, 1, image.width() - 2, image.height() - 2);
    struct Lines
    {
        const char* where;
        QRect area;
        QPoint step;
    };
    const Lines shadowLines[] = {
        {"below", QRect(QPoint(left - reach, bottom + 1), QPoint(right + reach, bottom + reach)), {1, 0}},
        {"above", QRect(QPoint(left - reach, top - reach), QPoint(right + reach, top - 2)), {1, 0}},
        {"left of", QRect(QPoint(left - reach, top - reach), QPoint(left - 2, bottom + reach)), {0, 1}},
        {"right of", QRect(QPoint(right + 1, top - reach), QPoint(right + reach, bottom + reach)), {0, 1}},
    };
    constexpr int smoothBend = 6;
    for (const Lines& lines : shadowLines) {
        const QRect area = lines.area & inside;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint at(x, y);
                const int b = bend(image, at, lines.step);
                if (b > smoothBend)
                    return QStringLiteral("the shadow %1 the button bends by %2 at %3, between %4 and %5")
                        .arg(QLatin1String(lines.where))
                        .arg(b)
                        .arg(describe(at, image.pixel(at)))
                        .arg(describe(at - lines.step, image.pixel(at - lines.step)))
                        .arg(describe(at + lines.step, image.pixel(at + lines.step)));
            }
        }
    }

    const QRgb face = QColor(0xE9, 0xF7, 0xFD).rgb();
    const qreal clear = std::max(radius - 3, 3.0) * scale;
    const qreal near = 3 * scale;
    const qreal far = 10 * scale;
    const std::pair<const char*, QRect> faceBands[] = {
        {"left", pixelsWithin(box.left() + near, box.top() + clear, box.left() + far, box.bottom() - clear)},
        {"right",
         pixelsWithin(box.right() - far, box.top() + clear, box.right() - near, box.bottom() - clear)},
        {"top", pixelsWithin(box.left() + clear, box.top() + near, box.right() - clear, box.top() + far)},
        {"bottom",
         pixelsWithin(box.left() + clear, box.bottom() - far, box.right() - clear, box.bottom() - near)},
    };
    for (const auto& [where, area] : faceBands) {
        if (area.isEmpty())
            return QStringLiteral("no band inside the %1 edge").arg(QLatin1String(where));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb drawn = image.pixel(x, y);
                if (difference(drawn, face) > 2)
                    return QStringLiteral("inside the face's %1 edge, %2 is not the face's colour")
                        .arg(QLatin1String(where))
                        .arg(describe({x, y}, drawn));
            }
        }
    }
    return {};
}

// Where each rounded corner of the face in `image` (drawn on black, so that
// how much of a pixel the face covers is its brightness) runs into the
// straight sides beside it with a step: empty where none does. Near its end
// an arc of a circle is nearly straight (over its last 0.3 of the radius it
// rises by less than 0.32 of a pixel per pixel), so from one column (row)
// to the next the face covers at most half a pixel more or less of the few
// pixels across the side there.
QString steps(const QImage& image, const QRectF& box, qreal radius)
{
    const auto covered = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::clamp((qRed(c) + qGreen(c) + qBlue(c)) / double(0xE9 + 0xF7 + 0xFD), 0.0, 1.0);
    };
    const int depth = static_cast<int>(std::ceil(0.05 * radius)) + 3;
    for (const bool atLeft : {true, false}) {
        for (const bool atTop : {true, false}) {
            for (const bool acrossColumns : {true, false}) {
                // Along the top or bottom side, column by column, or along
                // the left or right side, row by row.
                const qreal side =
                    acrossColumns ? (atTop ? box.top() : box.bottom()) : (atLeft ? box.left() : box.right());
                const qreal junction = acrossColumns ? (atLeft ? box.left() + radius : box.right() - radius)
                                                     : (atTop ? box.top() + radius : box.bottom() - radius);
                const bool cornerBefore = acrossColumns ? atLeft : atTop;
                // The columns (rows) wholly within that part of the arc, and
                // the first few of the straight side beside it.
                const int first = static_cast<int>(std::ceil(junction - (cornerBefore ? 0.3 * radius : 5)));
                const int last =
                    static_cast<int>(std::floor(junction + (cornerBefore ? 5 : 0.3 * radius))) - 1;
                const int edge = static_cast<int>(std::floor(side));
                double before = 0;
                for (int p = first; p <= last; ++p) {
                    double reach = 0;
                    for (int q = edge - depth; q <= edge + depth; ++q)
                        reach += acrossColumns ? covered(p, q) : covered(q, p);
                    if (p > first && std::abs(reach - before) > 0.5)
                        return QStringLiteral(
                                   "%1-%2 corner: the rim steps by %3 of a pixel between %4 %5 and %6")
                            .arg(QLatin1String(atTop ? "top" : "bottom"))
                            .arg(QLatin1String(atLeft ? "left" : "right"))
                            .arg(reach - before, 0, 'f', 2)
                            .arg(QLatin1String(acrossColumns ? "columns" : "rows"))
                            .arg(p - 1)
                            .arg(p);
                    before = reach;
                }
            }
        }
    }
    return {};
}

} // namespace

// Moves the button, through its holder, so that its top-left corner lies at
// `at` in the window's device pixels, fractions included.
void ButtonFaces::placeAt(QQuickItem* item, QPointF at)
{
    QQuickItem* holder = item->parentItem();
    const QPointF now = deviceBox(item).topLeft();
    holder->setPosition(holder->position() + (at - now) / m_window->effectiveDevicePixelRatio());
}

// Around a button its shadow is a smooth gradient, and within its edge its
// face is one colour, wherever the button lies on the device pixels: the
// nine pieces of the shadow's picture meet without a line of lighter or
// darker pixels between them, and the face's pieces meet without letting
// the shadow show through. A few places a whole pixel apart, each with the
// same fraction of a pixel: where two pieces meet on a pixel's centre, which
// of them takes it turns on the last bit of a sum.
void ButtonFaces::noSeamBetweenDevicePixels()
{
    QFETCH(QString, name);
    QFETCH(qreal, shift);
    const qreal scale = m_window->effectiveDevicePixelRatio();
    QQuickItem* item = button(name.toLatin1().constData());
    QQuickItem* holder = item->parentItem();
    const QPointF placed = holder->position();
    const auto back = qScopeGuard([&] { holder->setPosition(placed); });
    const qreal radius = item->property("background").value<QQuickItem*>()->property("radius").toReal();
    const QPointF corner(std::floor(deviceBox(item).left()), std::floor(deviceBox(item).top()));
    for (int whole = 0; whole < 4; ++whole) {
        placeAt(item, corner + QPointF(whole + shift, whole + shift));
        const QRectF box = deviceBox(item);
        const QString seam = seams(grab(), box, radius, scale);
        QVERIFY2(seam.isEmpty(),
                 qPrintable(QStringLiteral("at (%1, %2): %3").arg(box.left()).arg(box.top()).arg(seam)));
    }
}

void ButtonFaces::cornersMeetTheirSides_data()
{
    noSeamBetweenDevicePixels_data();
}

// Each rounded corner of the face runs into the straight sides beside it
// without a step, wherever the button lies on the device pixels. Read on
// black without the shadow.
void ButtonFaces::cornersMeetTheirSides()
{
    QFETCH(QString, name);
    QFETCH(qreal, shift);
    const qreal scale = m_window->effectiveDevicePixelRatio();
    QQuickItem* item = button(name.toLatin1().constData());
    QQuickItem* holder = item->parentItem();
    QQuickItem* shadow = item->findChild<QQuickItem*>(QStringLiteral("shadow"));
    QVERIFY(shadow);
    const QPointF placed = holder->position();
    const QColor windowColor = m_window->color();
    const auto back = qScopeGuard([&] {
        holder->setPosition(placed);
        shadow->setVisible(true);
        m_window->setColor(windowColor);
    });
    shadow->setVisible(false);
    m_window->setColor(Qt::black);
    const qreal radius =
        item->property("background").value<QQuickItem*>()->property("radius").toReal() * scale;
    const QPointF corner(std::floor(deviceBox(item).left()), std::floor(deviceBox(item).top()));
    for (int whole = 0; whole < 4; ++whole) {
        placeAt(item, corner + QPointF(whole + shift, whole + shift));
        const QRectF box = deviceBox(item);
        const QString step = steps(grab(), box, radius);
        QVERIFY2(step.isEmpty(),
                 qPrintable(QStringLiteral("at (%1, %2): %3").arg(box.left()).arg(box.top()).arg(step)));
    }
}

namespace {

// Where two pictures of the window differ: empty where they do not.
QString firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("the window changed its size");
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = {x, y};
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first %2 against %3")
        .arg(count)
        .arg(describe(first, a.pixel(first)))
        .arg(describe(first, b.pixel(first)));
}

} // namespace

void ButtonFaces::leavesNoTrace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("change");
    for (const char* change : {"pressed", "moved", "scaled"}) {
        QTest::addRow("menu button, %s", change) << QStringLiteral("menu") << QString::fromLatin1(change);
        QTest::addRow("calculator's button, %s", change)
            << QStringLiteral("coloured") << QString::fromLatin1(change);
    }
}

// A button pressed and let go (its shadow made again for each elevation),
// or its holder moved by a fraction of a pixel or scaled as a popup grows in,
// and then put back, leaves the window as it was: the shadow and the face
// follow every move of the items they lie in, and no piece of them is left
// behind or drawn elsewhere.
void ButtonFaces::leavesNoTrace()
{
    QFETCH(QString, name);
    QFETCH(QString, change);
    QQuickItem* item = button(name.toLatin1().constData());
    QQuickItem* holder = item->parentItem();
    const QPointF placed = holder->position();
    const QImage before = grab();
    if (change == QLatin1String("pressed")) {
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(m_window, Qt::LeftButton, {}, centre);
        QTest::qWait(600);
        grab();
        QTest::mouseRelease(m_window, Qt::LeftButton, {}, centre);
        restAll();
    } else if (change == QLatin1String("moved")) {
        holder->setPosition(placed + QPointF(0.4, 0.3));
        grab();
        holder->setPosition(placed);
    } else {
        // Moved while scaled, the button is drawn anew at that scale; the
        // scale's return alone must draw it anew at its own.
        const qreal width = holder->width();
        holder->setScale(0.9);
        grab();
        holder->setWidth(width + 2);
        grab();
        holder->setWidth(width);
        grab();
        holder->setScale(1);
    }
    const QString difference = firstDifference(before, grab());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QImage ButtonFaces::drawnAlone(const QString& qml)
{
    QQmlComponent component(&m_engine);
    component.setData(QStringLiteral("import QtQuick\nimport Ekhometron\n%1").arg(qml).toUtf8(), QUrl());
    const std::unique_ptr<QObject> made(component.create());
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return {};
    }
    item->setParentItem(m_window->contentItem());
    const QImage image = grab();
    item->setParentItem(nullptr);
    return image;
}

void ButtonFaces::roundedBoxIsRectangleOnWholePixels_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<QString>("border");
    QTest::addRow("menu button's face") << QStringLiteral("radius: 25; color: \"#E9F7FD\"") << QString();
    QTest::addRow("calculator's button's face")
        << QStringLiteral("radius: 2; color: \"#E9F7FD\"") << QString();
    QTest::addRow("popup's face") << QStringLiteral("radius: 3; color: \"white\"") << QString();
    QTest::addRow("tint, half faded")
        << QStringLiteral("radius: 25; color: \"#10000000\"; opacity: 0.5") << QString();
    QTest::addRow("menu button's focus ring")
        << QStringLiteral("radius: 25; color: \"transparent\"") << QStringLiteral("2; \"#0562CC\"");
    QTest::addRow("calculator's button's focus ring")
        << QStringLiteral("radius: 2; color: \"transparent\"") << QStringLiteral("2; \"#0562CC\"");
    QTest::addRow("a border wider than the radius")
        << QStringLiteral("radius: 2; color: \"#E9F7FD\"") << QStringLiteral("3; \"#0562CC\"");
}

// On whole pixels at 100 % a RoundedBox is the software scene graph's
// Rectangle, pixel for pixel: what the faces looked like before they were
// laid on the device pixels, they look like at 100 % still.
void ButtonFaces::roundedBoxIsRectangleOnWholePixels()
{
    QFETCH(QString, properties);
    QFETCH(QString, border);
    if (m_window->effectiveDevicePixelRatio() != 1 ||
        m_window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        QSKIP("Rectangle is the yardstick on whole pixels and under the software scene graph only");
    const QString place = QStringLiteral("x: 580; y: 100; width: 200; height: 80; ");
    const QStringList widthAndColour = border.split(QStringLiteral("; "));
    const QString rectangleBorder = border.isEmpty() ? QString()
                                                     : QStringLiteral("; border.width: %1; border.color: %2")
                                                           .arg(widthAndColour[0], widthAndColour[1]);
    const QString boxBorder =
        border.isEmpty()
            ? QString()
            : QStringLiteral("; borderWidth: %1; borderColor: %2").arg(widthAndColour[0], widthAndColour[1]);
    const QImage rectangle =
        drawnAlone(QStringLiteral("Rectangle { %1%2%3 }").arg(place, properties, rectangleBorder));
    QVERIFY(!rectangle.isNull());
    const QImage box = drawnAlone(QStringLiteral("RoundedBox { %1%2%3 }").arg(place, properties, boxBorder));
    QVERIFY(!box.isNull());
    const QString difference = firstDifference(rectangle, box);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ButtonFaces::sharedPicturesKeepEachItemsLook_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addRow("faces of one size") << QStringList{
        QStringLiteral("RoundedBox { radius: 20; color: \"#E9F7FD\" }"),
        QStringLiteral("RoundedBox { radius: 20; color: \"#0562CC\" }"),
        QStringLiteral(
            "RoundedBox { radius: 20; color: \"transparent\"; borderWidth: 2; borderColor: \"#0562CC\" }"),
    };
    QTest::addRow("shadows of one size") << QStringList{
        QStringLiteral("ElevationShadow { radius: 20; elevation: 2 }"),
        QStringLiteral("ElevationShadow { radius: 20; elevation: 8 }"),
        QStringLiteral("ElevationShadow { radius: 4; elevation: 2 }"),
    };
}

// Items of one size share a picture where they are drawn alike; a few of
// one size that differ in colour, border, radius or elevation, drawn in the
// window together, each keep their own look: no two of them look the same.
void ButtonFaces::sharedPicturesKeepEachItemsLook()
{
    QFETCH(QStringList, items);
    QStringList placed;
    for (int i = 0; i < items.size(); ++i) {
        placed << QStringLiteral("Item { x: 580; y: %1; width: 200; height: 40; %2 }")
                      .arg(20 + 100 * i)
                      .arg(QString(items[i]).replace(QLatin1String("{ "),
                                                     QLatin1String("{ anchors.fill: parent; ")));
    }
    const QImage together = drawnAlone(QStringLiteral("Item { %1 }").arg(placed.join(QLatin1Char(' '))));
    QVERIFY(!together.isNull());
    // Each box and a band around it, short of where the next one's shadow
    // reaches.
    const qreal scale = m_window->effectiveDevicePixelRatio();
    const auto band = [&](int i) {
        return together.copy(
            QRectF(QPointF(574, 14 + 100 * i) * scale, QSizeF(212, 60) * scale).toAlignedRect());
    };
    for (int i = 0; i < items.size(); ++i) {
        for (int j = i + 1; j < items.size(); ++j)
            QVERIFY2(band(i) != band(j), qPrintable(items[i] + QLatin1String(" looks as ") + items[j]));
    }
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
