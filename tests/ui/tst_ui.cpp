#include "app_setup.h"

#include <QByteArray>
#include <QFile>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

// What a long screen test needs to know about its own process: the resident
// memory (Linux; -1 elsewhere) and the settings given to it by environment.
class TestProcess : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE double residentBytes() const
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        // Read whole: a /proc file has no size, so atEnd() holds at once.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024; // given in kB
        return -1;
    }

    Q_INVOKABLE QString environment(const QString& name) const
    {
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    }
};

// The screens are tested with the engine set up exactly as the application's,
// under its default scene graph (QT_QUICK_BACKEND=opengl tries the other).
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        ekhometron::useRenderer(ekhometron::Renderer::Software);
        ekhometron::setUpStyle();
    }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        ekhometron::setUpEngine(*engine);
        qmlRegisterSingletonInstance("Ekhometron.Testing", 1, 0, "TestProcess", &m_process);
    }

private:
    TestProcess m_process;
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
