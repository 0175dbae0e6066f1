#include "app_setup.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#include <QSGRendererInterface>
#include <QString>
#include <QWindow>

#include <algorithm>
#include <future>

namespace ekhometron {

namespace {

// The pictures read ahead, by qrc path, while a PicturesAhead lives. Each is
// taken out as it is handed over; the owner waits for the rest as it ends.
struct PicturesRead
{
    QMutex mutex;
    QHash<QString, std::shared_future<QImage>> pictures;
};

PicturesRead& picturesRead()
{
    static PicturesRead read;
    return read;
}

// The scale Qt Quick picks pictures for: that of the screen the program's
// window is on; without a window, the highest of all screens, as Qt Quick
// takes it for an item outside any window.
qreal windowScale()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    const auto quickWindow = std::find_if(windows.cbegin(), windows.cend(),
                                          [](const QWindow* window) { return qobject_cast<const QQuickWindow*>(window); });
    return quickWindow != windows.cend() ? (*quickWindow)->devicePixelRatio() : qApp->devicePixelRatio();
}

// Read as Qt Quick reads a picture file itself, with the format its name
// gives: without it, Qt tries every image plugin on the file's contents
// (loading Qt SVG among them) before its own PNG reader.
QImage readPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    QImage image;
    reader.read(&image);
    return image;
}

// Sends a screen's request for one of those pictures to the provider, which
// hands over what the other thread read. In a window on a scaled screen the
// picture is left to Qt Quick, which takes the "@2x" file, and dropped.
class PicturesAheadInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType type) override
    {
        // The loader thread asks too, for QML files; strings come from the
        // main thread, where the windows may be looked at.
        if (type != UrlString || url.scheme() != QLatin1String("qrc"))
            return url;
        PicturesRead& read = picturesRead();
        std::shared_future<QImage> unused;
        const QMutexLocker lock(&read.mutex);
        if (!read.pictures.contains(url.path()))
            return url;
        if (windowScale() > 1.0) {
            // Waited for after the lock is let go.
            unused = read.pictures.take(url.path());
            return url;
        }
        return QUrl(QStringLiteral("image://ekhometron/read") + url.path());
    }
};

class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        QImage image;
        if (id.startsWith(QStringLiteral("read/")))
            image = readAhead(id.mid(4));
        if (size)
            *size = image.size();
        return image;
    }

private:
    // "image://ekhometron/read/assets/images/fon.jpeg": the picture read
    // ahead, taken out as it is handed over; read anew when it is gone (a
    // second screen asked for it first, or Qt's cache dropped it).
    static QImage readAhead(const QString& path)
    {
        std::shared_future<QImage> picture;
        {
            PicturesRead& read = picturesRead();
            const QMutexLocker lock(&read.mutex);
            picture = read.pictures.take(path);
        }
        return picture.valid() ? picture.get() : readPicture(QLatin1Char(':') + path);
    }
};

} // namespace

void useRenderer(Renderer renderer)
{
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        return;
    // The hardware path is Qt's own default (OpenGL here, Direct3D on Windows).
    if (renderer == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

PicturesAhead::PicturesAhead(std::initializer_list<const char*> paths)
{
    // The window is not there yet: it opens on the primary screen.
    if (QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->devicePixelRatio() > 1.0)
        return;
    PicturesRead& read = picturesRead();
    const QMutexLocker lock(&read.mutex);
    for (const char* path : paths) {
        const QString resource = QString::fromUtf8(path);
        read.pictures.insert(resource, std::async(std::launch::async, readPicture, QLatin1Char(':') + resource).share());
    }
}

PicturesAhead::~PicturesAhead()
{
    QHash<QString, std::shared_future<QImage>> left;
    {
        PicturesRead& read = picturesRead();
        const QMutexLocker lock(&read.mutex);
        left.swap(read.pictures);
    }
    // The last future of a thread std::async started waits for it.
    left.clear();
}

std::future<void> readFontsAhead()
{
    // Qt's font database is shared by every thread and guards itself. Built
    // here, it is ready (or nearly) when the menu lays out its first text.
    return std::async(std::launch::async, [] { static_cast<void>(QFontDatabase::families()); });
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
    engine.addImageProvider(QStringLiteral("ekhometron"), new PictureProvider);
    static PicturesAheadInterceptor interceptor;
    engine.addUrlInterceptor(&interceptor);
}

} // namespace ekhometron
