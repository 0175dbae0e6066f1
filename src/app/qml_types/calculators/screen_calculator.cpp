/*
 * Connects a QML page to its screen's state through the Screen interface. The page stores texts by
 * field name, calculate() checks the fields and computes, and only a completed calculation
 * announces the model's rows and then the page's properties as changed. The line model keeps no
 * copy of the rows: its reads go through the calculator to the screen.
 */
#include "screen_calculator.h"

#include "pattern_validator.h"
#include "utf8.h"

#include <QtQml/qqmlinfo.h>

namespace ekhometron {

ScreenCalculator::~ScreenCalculator() = default;

QString ScreenCalculator::title() const
{
    return toQString(m_screen->title());
}

QStringList ScreenCalculator::fieldNames() const
{
    QStringList names;
    for (const FieldTextRef& field : m_screen->fieldTexts())
        names.append(toQString(field.name));
    return names;
}

QAbstractListModel* ScreenCalculator::lines() const
{
    return m_lines;
}

int ScreenCalculator::firstResultLine() const
{
    return m_screen->firstResultLine;
}

void ScreenCalculator::setFieldText(const QString& name, const QString& text)
{
    // Only the stored text changes and no signal is emitted, so the page is not told to read again
    // until calculate() completes.
    const std::string key = toStdString(name);
    for (const FieldTextRef& field : m_screen->fieldTexts()) {
        if (field.name == key) {
            *field.text = toStdString(text);
            return;
        }
    }
    qmlWarning(this) << "no field named " << name;
}

const ScreenCalculator::Field* ScreenCalculator::field(const QString& name) const
{
    const std::string key = toStdString(name);
    for (const Field& field : m_screen->fields)
        if (field.name == key)
            return &field;
    // A found pointer aims into the screen's vector, which is filled once at construction; callers
    // must handle null for an unknown name.
    return nullptr;
}

QString ScreenCalculator::instructionOf(const QString& name) const
{
    const Field* found = field(name);
    return found ? toQString(found->instruction) : QString();
}

int ScreenCalculator::patternOf(const QString& name) const
{
    // The core's patterns stand in the order of the filter's.
    const Field* found = field(name);
    // An unknown name gets the unsigned-decimal filter without the warning that setFieldText()
    // gives.
    return static_cast<int>(found ? static_cast<PatternValidator::Pattern>(found->pattern)
                                  : PatternValidator::Pattern::UnsignedDecimal);
}

void ScreenCalculator::calculate()
{
    if (const std::string_view unreadable = m_screen->calculate(); !unreadable.empty()) {
        emit stopped(toQString(unreadable));
        return;
    }
    // The rows are refreshed first, so a handler of changed() finds the model already up to date.
    m_lines->recalculated();
    emit changed();
}

bool ScreenCalculator::calculated() const
{
    return m_screen->calculated();
}

QString ScreenCalculator::record() const
{
    return toQString(joinRecord(m_screen->record()));
}

// As the calculator's child, the model is deleted by QObject's destructor, after m_screen is gone,
// so its own destruction must not touch the screen.
ScreenLinesModel::ScreenLinesModel(ScreenCalculator* calculator)
    : QAbstractListModel(calculator)
    , m_calculator(calculator)
{
}

int ScreenLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_calculator->m_screen->lines.size());
}

QVariant ScreenLinesModel::data(const QModelIndex& index, int role) const
{
    // Rejects invalid, foreign and out-of-range indexes before the row is used as an unchecked
    // subscript.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const ScreenCalculator::Screen& screen = *m_calculator->m_screen;
    const ScreenCalculator::Line& line = screen.lines[row];
    switch (role) {
    case KindRole:
        return static_cast<int>(line.kind);
    case NameRole:
        return toQString(line.name);
    case GapRole:
        return static_cast<int>(line.gap);
    case TextRole:
        return toQString(screen.text(row));
    case ShownRole:
        return screen.shown(row);
    case ReadingRole:
        return screen.reading(row);
    case RecordedRole:
        return line.recorded;
    default:
        return {};
    }
}

QHash<int, QByteArray> ScreenLinesModel::roleNames() const
{
    return {
        {KindRole, "kind"},   {NameRole, "name"},       {GapRole, "gap"},           {TextRole, "text"},
        {ShownRole, "shown"}, {ReadingRole, "reading"}, {RecordedRole, "recorded"},
    };
}

void ScreenLinesModel::recalculated()
{
    // With five lines this announces rows 0 to 4; with none, the last row would be -1. The roles
    // left out are fixed at construction.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {TextRole, ShownRole, ReadingRole});
}

} // namespace ekhometron
