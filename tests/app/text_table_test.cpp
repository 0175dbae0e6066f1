// The table item tells a screen reader where each cell is drawn: a column
// kept in place where it stands, the others where they have scrolled to, a
// cell hidden where nothing of it is drawn, and at a point the cell drawn
// there.
#include "text_table.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>
#include <utility>

using ekhometron::TextTable;

namespace {

// Three columns, 100, 50 and 100 wide, under a header row 20 high; two rows
// of 10.
constexpr int headerHeight = 20;
constexpr int rowHeight = 10;

struct Layout
{
    int frozen;
    int scrolledBy;
    bool clip;
    qreal width;
};

void setUp(TextTable& table, const Layout& layout)
{
    table.setColumns(
        {QStringList{"Алюминий", "Бериллий"}, QStringList{"6360", "12800"}, QStringList{"3130", "8600"}});
    table.setColumnHeaders({"Материал", "Скорость продольной волны, м/с", "Скорость поперечной волны, м/с"});
    table.setColumnEdges({0, 100, 150, 250});
    table.setHeaderHeight(headerHeight);
    table.setRowHeight(rowHeight);
    table.setFrozenColumns(layout.frozen);
    table.setScrolledBy(layout.scrolledBy);
    table.setClip(layout.clip);
    table.setSize(QSizeF(layout.width, headerHeight + 2 * rowHeight));
}

} // namespace

Q_DECLARE_METATYPE(Layout)

using ColumnsAt = QList<std::pair<int, int>>;

class TextTableTest : public QObject
{
    Q_OBJECT

private:
    static void addLayouts()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QList<qreal>>("lefts");
        QTest::addColumn<QList<bool>>("shown");
        // An x, and the column drawn there: -1 for none.
        QTest::addColumn<QList<std::pair<int, int>>>("columnsAt");

        QTest::newRow("nothing in place, not scrolled")
            << Layout{0, 0, false, 250} << QList<qreal>{0, 100, 150} << QList<bool>{true, true, true}
            << QList<std::pair<int, int>>{{-1, -1}, {0, 0}, {100, 1}, {200, 2}, {249, 2}, {250, -1}};
        QTest::newRow("nothing in place, scrolled within a clip")
            << Layout{0, 120, true, 130} << QList<qreal>{-120, -20, 30} << QList<bool>{false, true, true}
            << QList<std::pair<int, int>>{{-1, -1}, {0, 1}, {29, 1}, {30, 2}, {129, 2}, {130, -1}};
        QTest::newRow("the first in place, the second partly under it")
            << Layout{1, 30, true, 180} << QList<qreal>{0, 70, 120} << QList<bool>{true, true, true}
            << QList<std::pair<int, int>>{{0, 0},   {80, 0},  {99, 0},  {100, 1},
                                          {119, 1}, {120, 2}, {179, 2}, {180, -1}};
        QTest::newRow("the first in place, the second wholly under it")
            << Layout{1, 60, true, 180} << QList<qreal>{0, 40, 90} << QList<bool>{true, false, true}
            << QList<std::pair<int, int>>{{50, 0}, {95, 0}, {100, 2}, {179, 2}, {180, -1}};
        QTest::newRow("the first in place, the last beyond a clip")
            << Layout{1, 0, true, 140} << QList<qreal>{0, 100, 150} << QList<bool>{true, true, false}
            << QList<std::pair<int, int>>{{99, 0}, {100, 1}, {139, 1}, {140, -1}, {200, -1}};
        QTest::newRow("the first in place, no clip")
            << Layout{1, 60, false, 180} << QList<qreal>{0, 40, 90} << QList<bool>{true, false, true}
            << QList<std::pair<int, int>>{{95, 0}, {185, 2}, {189, 2}, {190, -1}};
        QTest::newRow("more in place than there are columns")
            << Layout{5, 60, false, 250} << QList<qreal>{0, 100, 150} << QList<bool>{true, true, true}
            << QList<std::pair<int, int>>{{50, 0}, {120, 1}, {200, 2}, {250, -1}};
    }

private slots:
    void drawnPlaces_data() { addLayouts(); }

    // A cell, its header and its column are where the column is drawn.
    void drawnPlaces()
    {
        QFETCH(Layout, layout);
        QFETCH(QList<qreal>, lefts);
        QFETCH(QList<bool>, shown);
        QFETCH(ColumnsAt, columnsAt);
        TextTable table;
        setUp(table, layout);
        const QList<qreal> widths = {100, 50, 100};
        for (int column = 0; column < 3; ++column) {
            const QByteArray which = "column " + QByteArray::number(column);
            QCOMPARE(table.headerRect(column), QRectF(lefts[column], 0, widths[column], headerHeight));
            QCOMPARE(table.cellRect(1, column),
                     QRectF(lefts[column], headerHeight + rowHeight, widths[column], rowHeight));
            QVERIFY2(table.columnShown(column) == shown[column], which);
        }
        for (const auto& [x, column] : columnsAt)
            QVERIFY2(table.columnAt(x) == column,
                     qPrintable(QStringLiteral("at %1: %2").arg(x).arg(table.columnAt(x))));
        QCOMPARE(table.cellRect(2, 0), QRectF());
        QCOMPARE(table.headerRect(3), QRectF());
        QVERIFY(!table.columnShown(3));
    }

    void screenReader_data() { addLayouts(); }

    // What a screen reader is told: a hidden cell is invisible, and at the
    // middle of each row and column shown is the cell drawn there.
    void screenReader()
    {
        QFETCH(Layout, layout);
        QFETCH(QList<bool>, shown);
        QFETCH(ColumnsAt, columnsAt);
        QQuickWindow window;
        window.resize(400, 100);
        auto table = std::make_unique<TextTable>(window.contentItem());
        table->setPosition(QPointF(30, 10));
        setUp(*table, layout);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table.get());
        QVERIFY(iface);
        QAccessibleTableInterface* cells = iface->tableInterface();
        QVERIFY(cells);
        for (int column = 0; column < 3; ++column) {
            const QByteArray which = "column " + QByteArray::number(column);
            for (int row = 0; row < 2; ++row)
                QVERIFY2(bool(cells->cellAt(row, column)->state().invisible) == !shown[column], which);
            QAccessibleInterface* header = iface->child(column);
            QCOMPARE(header->role(), QAccessible::ColumnHeader);
            QVERIFY2(bool(header->state().invisible) == !shown[column], which);
        }
        for (const auto& [x, column] : columnsAt) {
            const QByteArray which = "at " + QByteArray::number(x);
            const QPoint cellPoint = table->mapToGlobal(QPointF(x, headerHeight + 1.5 * rowHeight)).toPoint();
            const QPoint headerPoint = table->mapToGlobal(QPointF(x, headerHeight / 2.0)).toPoint();
            QAccessibleInterface* cell = iface->childAt(cellPoint.x(), cellPoint.y());
            QAccessibleInterface* header = iface->childAt(headerPoint.x(), headerPoint.y());
            if (column < 0) {
                QVERIFY2(!cell, which);
                QVERIFY2(!header, which);
                continue;
            }
            QVERIFY2(cell == cells->cellAt(1, column), which);
            QVERIFY2(header == iface->child(column), which);
        }
    }
};

QTEST_MAIN(TextTableTest)
#include "text_table_test.moc"
