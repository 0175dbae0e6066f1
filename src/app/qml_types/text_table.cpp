#include "text_table.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QHash>
#include <QPointer>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace ekhometron {

namespace {

// An item's rectangle on the screen, as Qt Quick reports its own items'.
QRect screenRect(const QQuickItem& item, const QRectF& local)
{
    const QQuickWindow* window = item.window();
    // Without a window there is no place on the screen. The local rectangle is empty when
    // cellRect() or headerRect() was asked for a place outside the table.
    if (!window || local.isEmpty())
        return {};
    const QRectF scene = item.mapRectToScene(local);
    return {window->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QAccessible::State itemState(const QQuickItem* item)
{
    QAccessible::State state;
    state.invisible = !item || !item->window() || !item->isVisible() || item->opacity() <= 0;
    return state;
}

// One cell of the table, or, with no row, the header of a column. It holds
// no texts of its own: it reads them from the table each time, so that it
// never tells an old one.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    static constexpr int headerRow = -1;

    CellAccessible(TextTable* table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    {
    }

    bool isValid() const override
    {
        if (!m_table || m_column < 0 || m_column >= m_table->columnCount())
            return false;
        return isHeader() ? !m_table->header(m_column).isEmpty() : m_row >= 0 && m_row < m_table->rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table ? m_table->window() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_table.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override
    {
        return isHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    // Hidden, too, where nothing of its column is drawn.
    QAccessible::State state() const override
    {
        QAccessible::State state = itemState(m_table.data());
        if (isValid() && !m_table->columnShown(m_column))
            state.invisible = true;
        return state;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text which) const override
    {
        if (which != QAccessible::Name || !isValid())
            return {};
        return isHeader() ? m_table->header(m_column) : m_table->cellText(m_row, m_column);
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        return screenRect(*m_table,
                          isHeader() ? m_table->headerRect(m_column) : m_table->cellRect(m_row, m_column));
    }

    TextTable* tableItem() const { return m_table.data(); }
    int row() const { return m_row; }
    int column() const { return m_column; }

    // As a cell of the table.
    bool isSelected() const override { return false; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QAccessibleInterface* table() const override { return parent(); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // A header does not offer the cell interface, because its row of -1 is no row of the
        // table.
        if (type == QAccessible::TableCellInterface && !isHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

private:
    bool isHeader() const { return m_row == headerRow; }

    // Becomes null when the table is destroyed, which the methods test before they use it.
    QPointer<TextTable> m_table;
    int m_row;
    int m_column;
};

// The table itself: its children are the columns' headers, then the cells
// row by row.
class TableAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    explicit TableAccessible(TextTable* table)
        : QAccessibleObject(table)
    {
    }
    // The cells belong to Qt's registry, not to this object, so they have to be removed there
    // explicitly.
    ~TableAccessible() override { forgetCells(); }

    TextTable* table() const { return static_cast<TextTable*>(object()); }

    QWindow* window() const override { return table()->window(); }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return itemState(table()); }
    QRect rect() const override
    {
        return screenRect(*table(), QRectF(0, 0, table()->width(), table()->height()));
    }

    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name ? table()->name() : QString();
    }

    // The nearest item above that lists this table among its accessible
    // children, or the window past the top.
    QAccessibleInterface* parent() const override
    {
        QQuickWindow* window = table()->window();
        QQuickItem* top = window ? window->contentItem() : nullptr;
        for (QQuickItem* item = table()->parentItem(); item; item = item->parentItem()) {
            if (item == top)
                return QAccessible::queryAccessibleInterface(window);
            QAccessibleInterface* candidate = QAccessible::queryAccessibleInterface(item);
            // An item may have an accessible interface and still not list this table as its child;
            // taking it would make the ways up and down the tree disagree.
            if (candidate && candidate->indexOfChild(this) >= 0)
                return candidate;
        }
        return nullptr;
    }

    int childCount() const override
    {
        // Only columns with a header text add a header child, so the first cell's index depends on
        // how many there are.
        return static_cast<int>(headerColumns().size()) + rowCount() * columnCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        const QList<int> headers = headerColumns();
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < static_cast<int>(headers.size()))
            return cell(CellAccessible::headerRow, headers.at(index));
        // With 3 columns, 2 of them with headers, index 7 becomes 5, which is row 1, column 2;
        // indexOfChild() goes back by 2 + 1 * 3 + 2 = 7. The division cannot be by zero: an index
        // past the headers but below childCount() means that there are cells.
        index -= static_cast<int>(headers.size());
        return cell(index / columnCount(), index % columnCount());
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The caller may pass any interface, so one of another class, of another table or no
        // longer valid gets -1.
        const auto* asked = dynamic_cast<const CellAccessible*>(child);
        if (!asked || asked->tableItem() != table() || !asked->isValid())
            return -1;
        const QList<int> headers = headerColumns();
        // The place among the headers shown, not the column number: if column 0 has no header
        // text, the header of column 1 is child 0.
        if (asked->row() == CellAccessible::headerRow)
            return static_cast<int>(headers.indexOf(asked->column()));
        return static_cast<int>(headers.size()) + asked->row() * columnCount() + asked->column();
    }

    // What is drawn there: where a column in place covers one that has
    // scrolled under it, the one in place.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPointF point = table()->mapFromGlobal(QPointF(x, y));
        const int column = table()->columnAt(point.x());
        if (column < 0)
            return nullptr;
        if (!table()->header(column).isEmpty() && table()->headerRect(column).contains(point))
            return cell(CellAccessible::headerRow, column);
        const double rowsTop = point.y() - table()->headerHeight();
        if (table()->rowHeight() <= 0 || rowsTop < 0)
            return nullptr;
        const int row = static_cast<int>(std::floor(rowsTop / table()->rowHeight()));
        if (table()->cellRect(row, column).contains(point))
            return cell(row, column);
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return nullptr;
    }

    // As a table.
    int rowCount() const override { return table()->rowCount(); }
    int columnCount() const override { return table()->columnCount(); }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(row, column);
    }
    QString columnDescription(int column) const override { return table()->header(column); }
    QString rowDescription(int) const override { return {}; }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // The table only shows: nothing in it is selected.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // New rows: the cells made for the old ones go.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

    QAccessibleInterface* cell(int row, int column) const
    {
        // Row in the upper 32 bits, column in the lower: row 2, column 1 gives 2 * 4294967296 + 1
        // = 8589934593. The headers' row of -1 keeps their keys apart from those of the cells.
        const qint64 key = (static_cast<qint64>(row) << 32) | static_cast<quint32>(column);
        // The same cell must be the same object at each request while it lives. If Qt no longer
        // knows the id, a new cell is made and its id replaces the old one.
        if (const auto found = m_cells.constFind(key); found != m_cells.cend())
            if (QAccessibleInterface* known = QAccessible::accessibleInterface(found.value()))
                return known;
        auto* made = new CellAccessible(table(), row, column);
        // Registering hands the cell over to Qt, so callers must not delete it; it lives until its
        // id is deleted, as in forgetCells().
        m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

private:
    QList<int> headerColumns() const
    {
        QList<int> columns;
        for (int column = 0; column < columnCount(); ++column)
            if (!table()->header(column).isEmpty())
                columns.append(column);
        return columns;
    }

    void forgetCells()
    {
        // The ids are copied and the hash emptied before anything is deleted, so that cell()
        // cannot find an entry for a cell that is being removed.
        const QList<QAccessible::Id> ids = m_cells.values();
        m_cells.clear();
        for (QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    mutable QHash<qint64, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const
{
    if (!isValid() || m_table->header(m_column).isEmpty())
        return {};
    // The cast relies on tableFactory(), which makes a TableAccessible for a TextTable.
    auto* owner = static_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(m_table.data()));
    return {owner->cell(headerRow, m_column)};
}

// Qt asks with the object's own class name and then with those of its base classes, so a type
// derived from TextTable is served too. Null leaves the object to other factories.
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextTable::staticMetaObject.className()))
        if (auto* table = qobject_cast<TextTable*>(object))
            return new TableAccessible(table);
    return nullptr;
}

} // namespace

TextTable::TextTable(QQuickItem* parent)
    : QQuickItem(parent)
{
    // A static local runs its initializer once, so the first table installs the factory and later
    // ones do not add it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&tableFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
}

QVariantList TextTable::columns() const
{
    QVariantList columns;
    // Gives back the form that setColumns() took: a single string for a constant column, a list
    // for the others.
    for (qsizetype column = 0; column < m_lists.size(); ++column)
        columns.append(m_constant.at(column) ? QVariant(m_lists.at(column).value(0))
                                             : QVariant(m_lists.at(column)));
    return columns;
}

// A column given as one string repeats it in every row; a list has one text for each row. The
// longest list sets the row count: "mm", ["1", "2", "3"] and ["4"] make 3 rows, with "mm" in each
// and the last column blank after its first row. Constant columns alone make no rows.
void TextTable::setColumns(const QVariantList& columns)
{
    // m_lists and m_constant hold one entry per column in the same order, so they are cleared and
    // filled together.
    m_lists.clear();
    m_constant.clear();
    m_rowCount = 0;
    for (const QVariant& column : columns) {
        const bool constant = column.typeId() == QMetaType::QString;
        m_constant.append(constant);
        m_lists.append(constant ? QStringList{column.toString()} : column.toStringList());
        if (!constant)
            m_rowCount = std::max(m_rowCount, static_cast<int>(m_lists.last().size()));
    }
    emit columnsChanged();
    announceNewCells();
}

void TextTable::setColumnHeaders(const QStringList& headers)
{
    if (m_headers == headers)
        return;
    m_headers = headers;
    emit columnHeadersChanged();
    // A header text that appears or vanishes shifts the child indexes of the cells behind it, so
    // the cells are announced anew as for new rows.
    announceNewCells();
}

void TextTable::setColumnEdges(const QList<int>& edges)
{
    if (m_edges == edges)
        return;
    m_edges = edges;
    emit geometryChanged();
}

void TextTable::setRowHeight(int height)
{
    if (m_rowHeight == height)
        return;
    m_rowHeight = height;
    emit geometryChanged();
}

void TextTable::setHeaderHeight(int height)
{
    if (m_headerHeight == height)
        return;
    m_headerHeight = height;
    emit geometryChanged();
}

void TextTable::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
    if (QAccessible::isActive() && isComponentComplete()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TextTable::setFrozenColumns(int columns)
{
    if (m_frozenColumns == columns)
        return;
    m_frozenColumns = columns;
    emit frozenColumnsChanged();
}

void TextTable::setScrolledBy(int offset)
{
    if (m_scrolledBy == offset)
        return;
    m_scrolledBy = offset;
    emit scrolledByChanged();
}

QString TextTable::cellText(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
        return {};
    // value() gives an empty string past the end of a list, which is how a column shorter than the
    // table shows blanks.
    return m_constant.at(column) ? m_lists.at(column).value(0) : m_lists.at(column).value(row);
}

QRectF TextTable::cellRect(int row, int column) const
{
    if (row < 0 || row >= m_rowCount || column < 0 || column + 1 >= m_edges.size() || column >= columnCount())
        return {};
    const int width = m_edges.at(column + 1) - m_edges.at(column);
    return QRectF(drawnLeft(column), m_headerHeight + row * m_rowHeight, width, m_rowHeight);
}

QRectF TextTable::headerRect(int column) const
{
    if (column < 0 || column + 1 >= m_edges.size() || column >= columnCount())
        return {};
    const qreal left = drawnLeft(column);
    const int width = m_edges.at(column + 1) - m_edges.at(column);
    if (m_headerHeight > 0)
        return QRectF(left, 0, width, m_headerHeight);
    // Where the screen writes the columns' names.
    return QRectF(left, -m_rowHeight, width, m_rowHeight);
}

qreal TextTable::drawnLeft(int column) const
{
    return m_edges.at(column) - (column < m_frozenColumns ? 0 : m_scrolledBy);
}

std::pair<qreal, qreal> TextTable::drawnSpan(int column) const
{
    if (column < 0 || column + 1 >= m_edges.size() || column >= columnCount())
        return {0, 0};
    const qreal left = drawnLeft(column);
    qreal from = left;
    qreal to = left + m_edges.at(column + 1) - m_edges.at(column);
    // The columns in place cover what scrolls under them.
    const int frozen = std::min(m_frozenColumns, static_cast<int>(m_edges.size()) - 1);
    if (column >= frozen && frozen > 0)
        from = std::max(from, static_cast<qreal>(m_edges.at(frozen)));
    if (clip()) {
        from = std::max<qreal>(from, 0);
        to = std::min(to, width());
    }
    return {from, std::max(from, to)};
}

bool TextTable::columnShown(int column) const
{
    const auto [from, to] = drawnSpan(column);
    return to > from;
}

int TextTable::columnAt(qreal x) const
{
    for (int column = 0; column < columnCount(); ++column) {
        const auto [from, to] = drawnSpan(column);
        if (x >= from && x < to)
            return column;
    }
    return -1;
}

void TextTable::announceNewCells()
{
    // While QML is still creating the item, its properties are set one after another; cells read
    // the table at each request, so nothing is lost by staying silent until then.
    if (!QAccessible::isActive() || !isComponentComplete())
        return;
    // Qt passes this event to TableAccessible::modelChange(), which deletes the cells, so a cell
    // pointer obtained earlier must not be used after this call.
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&event);
}

} // namespace ekhometron
