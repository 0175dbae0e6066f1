#include "app_setup.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

// The screens are tested with the engine set up exactly as the application's.
class Setup : public QObject
{
    Q_OBJECT

public:
    Setup() { ekhometron::setUpStyle(); }

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { ekhometron::setUpEngine(*engine); }
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
