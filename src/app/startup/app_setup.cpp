#include "app_setup.h"

#include "box_shadow.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <algorithm>

namespace ekhometron {

namespace {

// "image://ekhometron/shadow?h=67&r=25&m=64&e=5": the shadow of a box h high,
// wider than its corners and blur, with corner radius r and a margin m around
// it, of Material elevation e or, with l=o,b,s,o,b,s,o,b,s, of the three
// layers given (offset, blur, spread each). See box_shadow.h for the
// picture's layout; w=N gives the box's width where it matters.
class PictureProvider : public QQuickImageProvider
{
public:
    PictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize&) override
    {
        QImage image;
        if (id.startsWith(QStringLiteral("shadow?")))
            image = shadow(QUrlQuery(id.mid(7)));
        if (size)
            *size = image.size();
        return image;
    }

private:
    // Wide enough for every straight side to be compressed.
    static constexpr int wideBox = 8192;

    static QImage shadow(const QUrlQuery& query)
    {
        const auto number = [&query](const char* key, int low, int high) {
            return std::clamp(query.queryItemValue(QString::fromLatin1(key)).toInt(), low, high);
        };
        Shadow layers = materialShadow(number("e", 0, 24));
        const QStringList given = query.queryItemValue(QStringLiteral("l")).split(QLatin1Char(','));
        if (given.size() == 9) {
            std::array<std::array<double, 3>, 3> geometry{};
            for (int i = 0; i < 9; ++i)
                geometry[static_cast<std::size_t>(i / 3)][static_cast<std::size_t>(i % 3)] =
                    std::clamp(given[i].toDouble(), -100.0, 100.0);
            layers = shadowOf(geometry);
        }
        const ShadowPicture picture =
            drawShadow(query.hasQueryItem(QStringLiteral("w")) ? number("w", 0, 8192) : wideBox, number("h", 0, 8192), number("r", 0, 1000), layers, number("m", 0, 256));
        QImage image(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        // Black: premultiplied, only the alpha byte is set.
        for (int y = 0; y < picture.height; ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            const std::uint8_t* alpha = picture.alpha.data() + static_cast<std::size_t>(y) * picture.width;
            for (int x = 0; x < picture.width; ++x)
                line[x] = quint32(alpha[x]) << 24;
        }
        return image;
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
}

} // namespace ekhometron
