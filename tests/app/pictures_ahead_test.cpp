// The menu's pictures are read on other threads while Qt starts; a screen
// that shows one gets that very picture, once, and every other URL is left
// alone. Run on two screens, the primary one plain and the other scaled, and
// on one scaled screen.
#include "app_setup.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>
#include <optional>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

namespace {

const char* const fon = "qrc:/assets/images/fon.jpeg";
const char* const logo = "qrc:/assets/images/logo.png";

QUrl intercepted(QQmlEngine& engine, const char* url)
{
    return engine.interceptUrl(QUrl(QString::fromLatin1(url)), QQmlAbstractUrlInterceptor::UrlString);
}

QUrl handedOver(const char* path)
{
    return QUrl(QStringLiteral("image://ekhometron/read") + QString::fromLatin1(path));
}

QQuickImageProvider* provider(QQmlEngine& engine)
{
    return static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("ekhometron")));
}

// The size an Image takes SOURCE in.
QSize shownSize(QQmlEngine& engine, const char* source)
{
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nImage { source: '") + source + "' }\n",
                      QUrl(QStringLiteral("qrc:/test.qml")));
    const std::unique_ptr<QObject> image(component.create());
    if (!image || !QTest::qWaitFor([&image] { return image->property("status").toInt() == 1; })) // Image.Ready
        return {};
    return image->property("sourceSize").toSize();
}

} // namespace

class PicturesAhead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (scaledPrimary() != (qgetenv("EKHOMETRON_SCREENS") == "scaled"))
            QFAIL("the screens are not the ones the run names");
    }

    // Handed over once, into a window on the plain primary screen: the first
    // request gets what was read, and the URL is then Qt's again.
    void aScreenGetsThePictureReadAhead()
    {
        if (scaledPrimary())
            QSKIP("a scaled primary screen reads nothing ahead");
        const ekhometron::PicturesAhead pictures({"/assets/images/fon.jpeg"});
        QQuickWindow window;
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        QCOMPARE(intercepted(engine, fon), handedOver("/assets/images/fon.jpeg"));
        // Not read ahead, or no picture: untouched.
        QCOMPARE(intercepted(engine, logo), QUrl(QString::fromLatin1(logo)));
        QCOMPARE(engine.interceptUrl(QUrl(QString::fromLatin1(fon)), QQmlAbstractUrlInterceptor::QmlFile),
                 QUrl(QString::fromLatin1(fon)));

        // An image shows it as it would show the file.
        QCOMPARE(shownSize(engine, fon), QSize(1280, 720));
        QCOMPARE(intercepted(engine, fon), QUrl(QString::fromLatin1(fon)));

        // A request after the hand-over reads the file anew.
        const QImage expected(QStringLiteral(":/assets/images/fon.jpeg"));
        QVERIFY(!expected.isNull());
        QSize size;
        QCOMPARE(provider(engine)->requestImage(QStringLiteral("read/assets/images/fon.jpeg"), &size, {}), expected);
        QCOMPARE(size, expected.size());
    }

    // Read by the format its name gives, a PNG comes out as Qt reads it.
    void aPngIsReadAsItself()
    {
        if (scaledPrimary())
            QSKIP("a scaled primary screen reads nothing ahead");
        const ekhometron::PicturesAhead pictures({"/assets/images/logo.png"});
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        const QImage expected(QStringLiteral(":/assets/images/logo.png"));
        QVERIFY(!expected.isNull());
        QSize size;
        QCOMPARE(provider(engine)->requestImage(QStringLiteral("read/assets/images/logo.png"), &size, {}), expected);
        QCOMPARE(size, expected.size());
    }

    // A window on a scaled screen shows the "@2x" picture, as Qt Quick finds
    // it, and not the plain one read ahead: whether the primary screen is
    // scaled (nothing was read) or only the window's is.
    void aWindowOnAScaledScreenGetsTheSharpPicture()
    {
        const QList<QScreen*> screens = QGuiApplication::screens();
        const auto scaled = std::find_if(screens.cbegin(), screens.cend(),
                                         [](const QScreen* screen) { return screen->devicePixelRatio() > 1.0; });
        QVERIFY(scaled != screens.cend());
        const ekhometron::PicturesAhead pictures({"/assets/images/logo.png"});
        QQuickWindow window;
        window.setScreen(*scaled);
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        QCOMPARE(intercepted(engine, logo), QUrl(QString::fromLatin1(logo)));
        QCOMPARE(shownSize(engine, logo), QSize(600, 400));
    }

    // Once its owner has ended, nothing is handed over.
    void theOwnerTakesItsPicturesAlong()
    {
        if (scaledPrimary())
            QSKIP("a scaled primary screen reads nothing ahead");
        std::optional<ekhometron::PicturesAhead> pictures(std::in_place, std::initializer_list<const char*>{"/assets/images/fon.jpeg"});
        QQuickWindow window;
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        QCOMPARE(intercepted(engine, fon), handedOver("/assets/images/fon.jpeg"));
        pictures.reset();
        QCOMPARE(intercepted(engine, fon), QUrl(QString::fromLatin1(fon)));
    }

private:
    static bool scaledPrimary() { return QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0; }
};

QTEST_MAIN(PicturesAhead)

#include "pictures_ahead_test.moc"
