#include "app_setup.h"
#include "window_fit.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QUrl>
#include <QVariantMap>

namespace ekhometron {

void useRenderer(Renderer renderer)
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    // The hardware path is Qt's own default (OpenGL here, Direct3D on Windows).
    if (renderer == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

void setUpStyle()
{
    // Named here rather than by QQuickStyle, so that the program does not
    // load the Qt Quick Controls libraries at its start: they come with the
    // first QML file that imports them, after the menu's first frame.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    // The software scene graph can only draw text natively; the hardware one
    // does the same, so both show the very same glyphs.
    QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
}

void setUpEngine(QQmlEngine& engine)
{
    // Qt 6.5 looks here by default; 6.4 needs it to resolve `import Ekhometron`
    // from the files in the module's subfolders.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

void loadMainWindow(QQmlApplicationEngine& engine, bool inWindowKeyboard)
{
    engine.setInitialProperties({{QStringLiteral("inWindowKeyboard"), inWindowKeyboard}});
    // The window's own size where its screen has room, else what fits there,
    // frame included; once shown, again with the frame the window manager
    // gave it (X11 tells it only then).
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &engine, [](QObject* root) {
        if (auto* window = qobject_cast<QQuickWindow*>(root)) {
            const QSize wanted = window->size();
            fitToScreen(*window, wanted);
            QObject::connect(
                window, &QQuickWindow::frameSwapped, window,
                [window, wanted] {
                    fitToScreen(*window, wanted);
                    // The window icon is no part of the first frame. Read as
                    // the PNG it is: a QIcon made from the file name would
                    // try every image plugin on it.
                    QGuiApplication::setWindowIcon(
                        QIcon(QPixmap(QStringLiteral(":/icons/ekhometron.png"), "PNG")));
                },
                Qt::SingleShotConnection);
        }
    });
    // Qt 6.4 has no loadFromModule(); the module's files live under this prefix.
    const QUrl url(QString::fromLatin1(mainQmlUrl));
    // Qt's type loader reads the QML and its imports on its own thread while
    // this one builds the font database, which the menu's first text needs;
    // load() then takes the types it has read.
    const QQmlComponent ahead(&engine, url, QQmlComponent::Asynchronous);
    static_cast<void>(QFontDatabase::families());
    // The menu's background, asked for now, is decoded on Qt Quick's image
    // thread while the menu is built; kept until the first frame has it.
    QQmlComponent early(&engine, url.resolved(QUrl(QStringLiteral("first_frame/EarlyPictures.qml"))));
    QObject* const pictures = early.create();
    engine.load(url);
    if (!pictures)
        return;
    const QList<QObject*> roots = engine.rootObjects();
    auto* const window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.constFirst());
    if (!window) {
        delete pictures;
        return;
    }
    pictures->setParent(window);
    QObject::connect(window, &QQuickWindow::frameSwapped, pictures, &QObject::deleteLater,
                     Qt::SingleShotConnection);
}

} // namespace ekhometron
