#include "app_setup.h"

#include <QAccessible>
#include <QByteArray>
#include <QFile>
#include <QMetaEnum>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#ifdef Q_OS_WIN
// windows.h first: psapi.h builds on its types.
#include <windows.h>

#include <psapi.h>
#endif

Q_IMPORT_QML_PLUGIN(EkhometronPlugin)

// What a long screen test needs to know about its own process: the resident
// memory (Linux and Windows; -1 elsewhere) and the settings given to it by
// environment.
class TestProcess : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE double residentBytes() const
    {
#ifdef Q_OS_WIN
        // The working set: what Windows keeps of the process in memory.
        PROCESS_MEMORY_COUNTERS counters{};
        if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
            return -1;
        return static_cast<double>(counters.WorkingSetSize);
#else
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        // Read whole: a /proc file has no size, so atEnd() holds at once.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024; // given in kB
        return -1;
#endif
    }

    Q_INVOKABLE QString environment(const QString& name) const
    {
        return qEnvironmentVariable(name.toLocal8Bit().constData());
    }
};

// What a screen reader gets from Qt for an item: its role, name,
// description, actions, state and place, its accessible children, the press
// action, and a table's rows, columns, cells and headers.
class AccessibilityProbe : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QVariantMap describe(QObject* object) const
    {
        return describe(QAccessible::queryAccessibleInterface(object));
    }

    // The accessible children in the order a screen reader walks them.
    Q_INVOKABLE QVariantList children(QObject* object) const
    {
        QVariantList list;
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object))
            for (int i = 0; i < iface->childCount(); ++i)
                list.append(describe(iface->child(i)));
        return list;
    }

    // A table as a screen reader reads it: its numbers of rows and columns
    // and each column's headers, as the first row's cells name them.
    Q_INVOKABLE QVariantMap table(QObject* object) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
        if (!table)
            return {};
        QVariantList headers;
        for (int column = 0; column < table->columnCount(); ++column)
            headers.append(QVariant(headerNames(table->cellAt(0, column))));
        return {
            {QStringLiteral("rowCount"), table->rowCount()},
            {QStringLiteral("columnCount"), table->columnCount()},
            {QStringLiteral("childCount"), iface->childCount()},
            {QStringLiteral("headers"), headers},
        };
    }

    // The cell at ROW and COLUMN, as the table gives it, with where the cell
    // says it is, its parent and its index among the table's children.
    Q_INVOKABLE QVariantMap cellAt(QObject* object, int row, int column) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
        QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
        if (!cell)
            return {};
        QVariantMap described = describe(cell);
        if (QAccessibleTableCellInterface* place = cell->tableCellInterface()) {
            described.insert(QStringLiteral("row"), place->rowIndex());
            described.insert(QStringLiteral("column"), place->columnIndex());
            described.insert(QStringLiteral("headers"), headerNames(cell));
        }
        described.insert(QStringLiteral("parentIsTable"), cell->parent() == iface);
        described.insert(QStringLiteral("index"), iface->indexOfChild(cell));
        QAccessibleInterface* atPlace = iface->childAt(cell->rect().center().x(), cell->rect().center().y());
        described.insert(QStringLiteral("foundAtItsPlace"), atPlace == cell);
        return described;
    }

    // The accessible objects under the window of OBJECT, depth first, as a
    // screen reader walking the window meets them.
    Q_INVOKABLE QVariantList windowTree(QObject* object) const
    {
        QVariantList list;
        if (auto* item = qobject_cast<QQuickItem*>(object); item && item->window())
            walk(QAccessible::queryAccessibleInterface(item->window()), &list);
        return list;
    }

    // As if a screen reader started or stopped listening.
    Q_INVOKABLE void setListening(bool listening) const { QAccessible::setActive(listening); }

    // Runs the press action as AT-SPI "Press" or UI Automation Invoke does.
    Q_INVOKABLE bool press(QObject* object) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            return false;
        actions->doAction(QAccessibleActionInterface::pressAction());
        return true;
    }

private:
    static QVariantList headerNames(QAccessibleInterface* cell)
    {
        QVariantList names;
        if (QAccessibleTableCellInterface* place = cell ? cell->tableCellInterface() : nullptr)
            for (QAccessibleInterface* header : place->columnHeaderCells())
                names.append(header->text(QAccessible::Name));
        return names;
    }

    static void walk(QAccessibleInterface* iface, QVariantList* list)
    {
        for (int i = 0; iface && i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            list->append(describe(child));
            walk(child, list);
        }
    }

    static QVariantMap describe(QAccessibleInterface* iface)
    {
        if (!iface)
            return {};
        QStringList actions;
        if (QAccessibleActionInterface* a = iface->actionInterface())
            actions = a->actionNames();
        // The place in the window's own coordinates, as a test clicks.
        QRect rect = iface->rect();
        if (QWindow* window = iface->window())
            rect.translate(-window->mapToGlobal(QPoint(0, 0)));
        return {
            {QStringLiteral("rect"), QRectF(rect)},
            {QStringLiteral("invisible"), bool(iface->state().invisible)},
            {QStringLiteral("role"),
             QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()))},
            {QStringLiteral("name"), iface->text(QAccessible::Name)},
            {QStringLiteral("description"), iface->text(QAccessible::Description)},
            {QStringLiteral("value"), iface->text(QAccessible::Value)},
            {QStringLiteral("childCount"), iface->childCount()},
            {QStringLiteral("actions"), actions},
        };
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
        qmlRegisterSingletonInstance("Ekhometron.Testing", 1, 0, "Accessibility", &m_accessibility);
    }

private:
    TestProcess m_process;
    AccessibilityProbe m_accessibility;
};

QUICK_TEST_MAIN_WITH_SETUP(ui, Setup)

#include "tst_ui.moc"
