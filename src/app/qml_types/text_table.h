#pragma once

#include <QList>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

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

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return static_cast<int>(m_lists.size()); }
    // Empty outside the table.
    QString cellText(int row, int column) const;
    QString header(int column) const { return m_headers.value(column); }
    // In the item's coordinates; empty outside the table.
    QRectF cellRect(int row, int column) const;
    QRectF headerRect(int column) const;

signals:
    void columnsChanged();
    void columnHeadersChanged();
    void geometryChanged();
    void nameChanged();

private:
    // Tells a screen reader that listens that every row and cell may have changed.
    void announceNewCells();

    // Per column: its texts, or one text for every row.
    QList<QStringList> m_lists;
    QList<bool> m_constant;
    int m_rowCount = 0;
    QStringList m_headers;
    QList<int> m_edges;
    int m_rowHeight = 0;
    int m_headerHeight = 0;
    QString m_name;
};

} // namespace ekhometron
