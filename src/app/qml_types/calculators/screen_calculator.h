#pragma once

#include "readings.h"
#include "record.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "utf8.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ekhometron {

class ScreenLinesModel;

// What every calculator screen's C++ side is: the page owns one, made with
// the screen's core state, which it keeps for exactly the life of the page.
// Its fields write their texts into it by name (the names of the state's
// table of fields) and take their instructions and filters from that table;
// "Рассчитать" calls calculate(); the lines under the fields (`lines`, the
// state's table of lines) and the record are read from the state again
// after each calculation, which changed() announces.
//
// A screen's own calculator is this, made with its state:
//
//     class XCalculator : public ekhometron::ScreenCalculator
//     {
//         Q_OBJECT
//         QML_ELEMENT
//     public:
//         explicit XCalculator(QObject* parent = nullptr)
//             : ScreenCalculator(std::in_place_type<XPageState>, parent) {}
//     };
//
// with typed properties of its own only for what the lines do not show (a
// curve, a table). It names this base with its namespace: Qt 6.4's type
// registrar looks a base class up by the name as written, and without the
// namespace QML would not see calculate() and changed().
class ScreenCalculator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the calculators, each made inside its page")
    // The screen's title, at the top of the page and of the record.
    Q_PROPERTY(QString title READ title CONSTANT)
    // "Исходные данные:", over the fields of the screens that have it.
    Q_PROPERTY(QString inputsHeading READ inputsHeading CONSTANT)
    // The screen's fields, in the order they stand on it.
    Q_PROPERTY(QStringList fieldNames READ fieldNames CONSTANT)
    // What the screen shows under its fields, line by line (ScreenLines.qml).
    Q_PROPERTY(QAbstractListModel* lines READ lines CONSTANT)
    // The first of them made from the calculation's values (-1: none).
    Q_PROPERTY(int firstResultLine READ firstResultLine CONSTANT)
    // Whether a calculation has completed on the screen: until one has,
    // there is no record to copy.
    Q_PROPERTY(bool calculated READ calculated NOTIFY changed)
    // The last calculation as plain text, for "Копировать расчёт".
    Q_PROPERTY(QString record READ record NOTIFY changed)

public:
    // How a line is drawn, and the space under it: the core's LineKind and
    // LineGap, in their order.
    enum class LineKind
    {
        Heading,
        Caption,
        Formula,
        Result,
        Coefficient,
        Decibels,
        Table,
    };
    Q_ENUM(LineKind)
    enum class LineGap
    {
        NoGap,
        CloseGap,
        ItemGap,
    };
    Q_ENUM(LineGap)

    template <typename State, typename... Arguments>
    explicit ScreenCalculator(std::in_place_type_t<State>, QObject* parent, Arguments&&... arguments);
    ~ScreenCalculator() override;

    QString title() const;
    static QString inputsHeading() { return toQString(kInputsHeading); }
    QStringList fieldNames() const;
    QAbstractListModel* lines() const;
    int firstResultLine() const;

    // The operator's text in the screen's field `name`; a name the screen
    // does not have is a fault of the page, and said so.
    Q_INVOKABLE void setFieldText(const QString& name, const QString& text);
    // The instruction above the field `name`, which a screen reader reads as
    // its name, and its filter (a PatternValidator.Pattern).
    Q_INVOKABLE QString instructionOf(const QString& name) const;
    Q_INVOKABLE int patternOf(const QString& name) const;

    // Runs the screen's core calculation, then tells the page to read again;
    // where a field cannot be read, nothing changes and stopped() names it.
    Q_INVOKABLE void calculate();

    bool calculated() const;
    // The record of the last calculation: its inputs as stored, not as the
    // fields hold them now, and the screen's own result lines.
    QString record() const;

signals:
    void changed();
    // A calculation did not start: the field `name` cannot be read.
    void stopped(const QString& name);

protected:
    // The screen's state, for what a calculator shows beside the lines.
    template <typename State> const State& state() const;
    template <typename State> State& state();

private:
    // The state behind one interface, whatever its type.
    struct Field
    {
        std::string_view name;
        std::string_view instruction;
        FieldPattern pattern;
    };
    struct Line
    {
        LineKind kind;
        std::string_view name;
        LineGap gap;
        bool recorded;
    };
    class Screen
    {
    public:
        virtual ~Screen() = default;
        virtual std::string_view title() const = 0;
        virtual std::vector<FieldTextRef> fieldTexts() = 0;
        // The field that stopped it, or an empty name for a calculation
        // that completed.
        virtual std::string_view calculate() = 0;
        virtual bool calculated() const = 0;
        virtual RecordLines record() const = 0;
        virtual bool shown(std::size_t line) const = 0;
        virtual std::string text(std::size_t line) const = 0;
        virtual QVariant reading(std::size_t line) const = 0;

        std::vector<Field> fields;
        std::vector<Line> lines;
        int firstResultLine = -1;
    };
    template <typename State> class ScreenOf;

    friend class ScreenLinesModel;

    const Field* field(const QString& name) const;

    std::unique_ptr<Screen> m_screen;
    ScreenLinesModel* m_lines;
};

// The lines of a screen as a list model: one row a line, its kind, name, gap
// and whether the record copies it fixed, its text, whether it is shown and a special piece's reading
// read anew after each calculation.
class ScreenLinesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role
    {
        KindRole = Qt::UserRole,
        NameRole,
        GapRole,
        TextRole,
        ShownRole,
        ReadingRole,
        RecordedRole,
    };

    explicit ScreenLinesModel(ScreenCalculator* calculator);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The texts, the shown lines and the readings after a calculation.
    void recalculated();

private:
    ScreenCalculator* m_calculator;
};

template <typename State> class ScreenCalculator::ScreenOf final : public ScreenCalculator::Screen
{
public:
    template <typename... Arguments>
    explicit ScreenOf(Arguments&&... arguments)
        : state(std::forward<Arguments>(arguments)...)
    {
        static_assert(readsEveryFieldOnce<State>(), "readOrder must name every field once");
        for (const ScreenField<State>& row : State::fields)
            fields.push_back({row.name, row.instruction, row.pattern});
        for (const ScreenLine<State>& row : State::lines())
            lines.push_back(
                {static_cast<LineKind>(row.kind), row.name, static_cast<LineGap>(row.gap), row.recorded});
        if (const std::size_t first = ekhometron::firstResultLine<State>(); first < lines.size())
            firstResultLine = static_cast<int>(first);
    }

    std::string_view title() const override { return State::title; }
    std::vector<FieldTextRef> fieldTexts() override { return ekhometron::fieldTexts(state); }
    std::string_view calculate() override
    {
        state.calculate();
        return state.unreadField;
    }
    bool calculated() const override { return state.calculated; }
    RecordLines record() const override { return recordOf(state); }
    bool shown(std::size_t line) const override { return State::lines()[line].isShown(state); }
    std::string text(std::size_t line) const override { return State::lines()[line].textOf(state); }
    QVariant reading(std::size_t line) const override
    {
        const ScreenLine<State>& row = State::lines()[line];
        if (row.coefficient)
            return QVariant::fromValue(CoefficientReading(row.coefficient(state)));
        if (row.decibels)
            return QVariant::fromValue(DecibelReading(row.decibels(state)));
        return {};
    }

    State state;
};

template <typename State, typename... Arguments>
ScreenCalculator::ScreenCalculator(std::in_place_type_t<State>, QObject* parent, Arguments&&... arguments)
    : QObject(parent)
    , m_screen(std::make_unique<ScreenOf<State>>(std::forward<Arguments>(arguments)...))
    , m_lines(new ScreenLinesModel(this))
{
}

template <typename State> const State& ScreenCalculator::state() const
{
    return static_cast<const ScreenOf<State>&>(*m_screen).state;
}

template <typename State> State& ScreenCalculator::state()
{
    return static_cast<ScreenOf<State>&>(*m_screen).state;
}

} // namespace ekhometron
