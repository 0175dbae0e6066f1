#include "app_setup.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QString>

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

} // namespace ekhometron
