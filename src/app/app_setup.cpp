#include "app_setup.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QString>

namespace ekhometron {

void setUpStyle()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void setUpEngine(QQmlEngine& engine)
{
    // Qt 6.5 looks here by default; 6.4 needs it to resolve `import Ekhometron`
    // from the files in the module's subfolders.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

} // namespace ekhometron
