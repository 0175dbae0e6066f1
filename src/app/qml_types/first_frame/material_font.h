#pragma once

#include <QFont>
#include <QFontInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The font of Material's buttons, for a button built without Qt Quick
// Controls (the menu's, drawn before Controls have loaded). The rule is the
// Material theme's own (qquickmaterialtheme.cpp, Qt 6.4.2): Roboto where it
// is installed, else Noto, else the system's family; 14 pixels (13 in the
// dense variant), medium weight. Only the capitals Material adds are left
// out: our labels stand as written.
class MaterialFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont button READ button CONSTANT)

public:
    using QObject::QObject;

    QFont button() const { return m_button; }

private:
    // Worked out once, with the singleton: every menu button asks for it.
    static QFont buttonFont()
    {
        QFont font;
        if (const QString family = installedFamily(); !family.isEmpty())
            font.setFamilies({family});
        const bool dense = qEnvironmentVariable("QT_QUICK_CONTROLS_MATERIAL_VARIANT")
                               .compare(QLatin1String("Dense"), Qt::CaseInsensitive) == 0;
        font.setPixelSize(dense ? 13 : 14);
        font.setWeight(QFont::Medium);
        font.setCapitalization(QFont::MixedCase);
        return font;
    }

    static QString installedFamily()
    {
        for (const char* wanted : {"Roboto", "Noto"}) {
            QFont font;
            font.setFamilies({QString::fromLatin1(wanted)});
            if (const QString family = QFontInfo(font).family(); family == QLatin1String(wanted))
                return family;
        }
        return {};
    }

    const QFont m_button = buttonFont();
};

} // namespace ekhometron
