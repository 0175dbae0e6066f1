#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace ekhometron {

// A table of texts in columns of given widths and rows of one height, under
// an optional header row. Its QML children draw it; for a screen reader it
// is a table, through Qt's accessible table interface: the numbers of rows
// and columns, the cell at a row and column with its place on the screen,
// and the columns' headers. The cells are made only when a screen reader
// asks for them, so that a table of hundreds of rows costs nothing until
// then; the texts drawn should say Accessible.ignored, or the reader meets
// them twice.
//
// The item must also say Accessible.role: Accessible.Table, so that Qt Quick
// counts it among the accessible items; a screen reader reads `name`.
//
// A table wider than its place may keep its first columns in place while the
// others scroll sideways under them: the item then stands still, as wide as
// the part shown, and its children draw the columns that scroll `scrolledBy`
// to the left, and clip them where the columns kept in place begin. A cell
// is where it is drawn, and hidden where nothing of it is.
class TextTable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // One entry a column: a list of texts, one a row, or a single text that
    // every row holds (a unit). The rows are as many as the longest list.
    Q_PROPERTY(QVariantList columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY columnsChanged)
    Q_PROPERTY(int columnCount READ columnCount NOTIFY columnsChanged)
    // A column's header for a screen reader; an empty or missing one is none.
    Q_PROPERTY(
        QStringList columnHeaders READ columnHeaders WRITE setColumnHeaders NOTIFY columnHeadersChanged)
    // The columns' left edges and, last, the table's right edge.
    Q_PROPERTY(QList<int> columnEdges READ columnEdges WRITE setColumnEdges NOTIFY geometryChanged)
    Q_PROPERTY(int rowHeight READ rowHeight WRITE setRowHeight NOTIFY geometryChanged)
    // The header row drawn at the table's top, over the rows; with none (0)
    // the headers are written outside, in a row's height just above it.
    Q_PROPERTY(int headerHeight READ headerHeight WRITE setHeaderHeight NOTIFY geometryChanged)
    // What a screen reader calls the table.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    // How many of the first columns stand in place.
    Q_PROPERTY(int frozenColumns READ frozenColumns WRITE setFrozenColumns NOTIFY frozenColumnsChanged)
    // How far the other columns are drawn to the left of their edges.
    Q_PROPERTY(int scrolledBy READ scrolledBy WRITE setScrolledBy NOTIFY scrolledByChanged)

public:
    explicit TextTable(QQuickItem* parent = nullptr);

    QVariantList columns() const;
    void setColumns(const QVariantList& columns);
    QStringList columnHeaders() const { return m_headers; }
    void setColumnHeaders(const QStringList& headers);
    QList<int> columnEdges() const { return m_edges; }
    void setColumnEdges(const QList<int>& edges);
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height);
    int headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(int height);
    QString name() const { return m_name; }
    void setName(const QString& name);
    int frozenColumns() const { return m_frozenColumns; }
    void setFrozenColumns(int columns);
    int scrolledBy() const { return m_scrolledBy; }
    void setScrolledBy(int offset);

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return static_cast<int>(m_lists.size()); }
    // Empty outside the table.
    QString cellText(int row, int column) const;
    QString header(int column) const { return m_headers.value(column); }
    // In the item's coordinates, where drawn, though some of it may be
    // hidden; empty outside the table.
    QRectF cellRect(int row, int column) const;
    QRectF headerRect(int column) const;
    // Whether any of the column is drawn: none of a column that has scrolled
    // wholly under the ones in place, or, the item clipping, out of it.
    bool columnShown(int column) const;
    // The column drawn at x, in the item's coordinates; -1 for none.
    int columnAt(qreal x) const;

signals:
    void columnsChanged();
    void columnHeadersChanged();
    void geometryChanged();
    void nameChanged();
    void frozenColumnsChanged();
    void scrolledByChanged();

private:
    // Tells a screen reader that listens that every row and cell may have changed.
    void announceNewCells();
    // The column's left edge as drawn.
    qreal drawnLeft(int column) const;
    // The part of the column that is drawn, from its left to its right; an
    // empty one when none is.
    std::pair<qreal, qreal> drawnSpan(int column) const;

    // Per column: its texts, or one text for every row.
    QList<QStringList> m_lists;
    QList<bool> m_constant;
    int m_rowCount = 0;
    QStringList m_headers;
    QList<int> m_edges;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    QString m_name;
    int m_frozenColumns = 0;
    int m_scrolledBy = 0;
};

} // namespace ekhometron
