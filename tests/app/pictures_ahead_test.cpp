// The menu's pictures are read on another thread while Qt starts; a screen
// that shows one gets that very picture, and every other URL is left alone.
#include "app_setup.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

class PicturesAhead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ekhometron::readPicturesAhead({"/assets/images/fon.jpeg"}); }

    void screensGetThePictureReadAhead()
    {
        if (scaled())
            QSKIP("a scaled screen reads nothing ahead");
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        const auto intercepted = [&engine](const char* url) {
            return engine.interceptUrl(QUrl(QString::fromLatin1(url)), QQmlAbstractUrlInterceptor::UrlString);
        };
        QCOMPARE(intercepted("qrc:/assets/images/fon.jpeg"),
                 QUrl(QStringLiteral("image://ekhometron/read/assets/images/fon.jpeg")));
        // Not read ahead, or no picture: untouched.
        QCOMPARE(intercepted("qrc:/assets/images/logo.png"), QUrl(QStringLiteral("qrc:/assets/images/logo.png")));
        QCOMPARE(engine.interceptUrl(QUrl(QStringLiteral("qrc:/assets/images/fon.jpeg")),
                                     QQmlAbstractUrlInterceptor::QmlFile),
                 QUrl(QStringLiteral("qrc:/assets/images/fon.jpeg")));

        // An image shows it as it would show the file.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: 'qrc:/assets/images/fon.jpeg' }\n",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        QScopedPointer<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(1280, 720));

        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("ekhometron")));
        QVERIFY(provider);
        const QImage expected(QStringLiteral(":/assets/images/fon.jpeg"));
        QVERIFY(!expected.isNull());
        for (int request = 0; request < 2; ++request) {
            // The first is the one read ahead, the second read anew.
            QSize size;
            const QImage delivered = provider->requestImage(QStringLiteral("read/assets/images/fon.jpeg"), &size, {});
            QCOMPARE(size, expected.size());
            QCOMPARE(delivered, expected);
        }
    }

    // Read by the format its name gives, a PNG comes out as Qt reads it.
    void aPngIsReadAsItself()
    {
        if (scaled())
            QSKIP("a scaled screen reads nothing ahead");
        ekhometron::readPicturesAhead({"/assets/images/logo.png"});
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        auto* provider = static_cast<QQuickImageProvider*>(engine.imageProvider(QStringLiteral("ekhometron")));
        QVERIFY(provider);
        const QImage expected(QStringLiteral(":/assets/images/logo.png"));
        QVERIFY(!expected.isNull());
        QSize size;
        QCOMPARE(provider->requestImage(QStringLiteral("read/assets/images/logo.png"), &size, {}), expected);
        QCOMPARE(size, expected.size());
    }

    // On a scaled screen the screens show the "@2x" pictures, as Qt Quick
    // finds them, and not the plain ones read ahead.
    void aScaledScreenGetsItsSharpPictures()
    {
        if (!scaled())
            QSKIP("run with QT_SCALE_FACTOR=2");
        ekhometron::readPicturesAhead({"/assets/images/logo.png"});
        QQmlEngine engine;
        ekhometron::setUpEngine(engine);
        QCOMPARE(engine.interceptUrl(QUrl(QStringLiteral("qrc:/assets/images/logo.png")),
                                     QQmlAbstractUrlInterceptor::UrlString),
                 QUrl(QStringLiteral("qrc:/assets/images/logo.png")));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nImage { source: 'qrc:/assets/images/logo.png' }\n",
                          QUrl(QStringLiteral("qrc:/test.qml")));
        QScopedPointer<QObject> image(component.create());
        QVERIFY2(image, qPrintable(component.errorString()));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(image->property("sourceSize").toSize(), QSize(600, 400));
    }

private:
    static bool scaled() { return QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0; }
};

QTEST_MAIN(PicturesAhead)

#include "pictures_ahead_test.moc"
