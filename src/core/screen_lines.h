// What a calculator screen shows under its fields, declared once, in its
// state class, as it stands on the screen from top to bottom:
//
//     static constexpr std::string_view title = "Координаты отражателя";
//     static std::span<const ScreenLine<XPageState>> lines();
//
// and in its .cpp file:
//
//     constexpr ScreenLine<XPageState> kLines[] = {
//         {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap =
//         LineGap::close},
//         {.kind = LineKind::caption, .name = "depthCaption", .fixed = "Глубина H:"},
//         {.kind = LineKind::result, .name = "depthResult",
//          .text = [](const XPageState& s) { return " " + formatDouble(s.depth) + " мм "; },
//          .gap = LineGap::close},
//     };
//
// The page draws these lines (ScreenLines.qml), each under its name, and the
// record of a calculation is made from the same rows (recordOf), so that what
// is copied is what the screen says.
#pragma once

#include "coefficient_block.h"
#include "decibels.h"
#include "numbers.h"
#include "record.h"
#include "screen_fields.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ekhometron {

// How a line is drawn.
enum class LineKind
{
    // "Результат:": bold, size 20. The record has its own.
    heading,
    // A caption or a sentence: bold, centred line by line.
    caption,
    // A formula, or a line of substituted values: regular, as it wraps.
    formula,
    // A result in its light-blue box.
    result,
    // The probe angle and its coefficient (CoefficientBlock): two record lines.
    coefficient,
    // The decibels in their box and the sentence under them (DecibelResult).
    decibels,
    // A table the page draws itself, after the lines; the record has its rows.
    table,
};

// The space under a line.
enum class LineGap
{
    none,
    // 10
    close,
    // 20
    item,
};

template <typename State> struct ScreenLine
{
    LineKind kind;
    // The name of its item on the screen, by which tests and tools find it.
    std::string_view name;
    // A text that never changes: a heading or a caption.
    std::string_view fixed{};
    // A text made from the stored values, where the line has no fixed one.
    std::string (*text)(const State&) = nullptr;
    LineGap gap = LineGap::none;
    // Drawn, gap and all, and recorded only while this holds; always where
    // it is not given.
    bool (*shown)(const State&) = nullptr;
    // Whether the record has the line. An explanation that only helps the
    // eye on the screen has not.
    bool recorded = true;
    // The special pieces' own readings.
    CoefficientBlock (*coefficient)(const State&) = nullptr;
    SensitivityChange (*decibels)(const State&) = nullptr;
    RecordLines (*rows)(const State&) = nullptr;

    [[nodiscard]] bool isShown(const State& state) const { return !shown || shown(state); }
    // The text of a heading, caption, formula or result as the screen shows it;
    // a special piece draws itself from its reading, and has none ("").
    [[nodiscard]] std::string textOf(const State& state) const
    {
        if (text)
            return text(state);
        return std::string(fixed);
    }
};

// The value of a field as the record shows it: as it was stored, whole
// numbers without a point.
template <typename State>
[[nodiscard]] std::string recordedValue(const State& state, const ScreenField<State>& field)
{
    if (const auto decimal = std::get_if<double State::*>(&field.value))
        return formatDouble(state.**decimal);
    if (const auto whole = std::get_if<std::int64_t State::*>(&field.value))
        return std::to_string(state.**whole);
    const auto chosen = std::get<typename ScreenField<State>::Chosen>(field.value);
    return chosen.value ? formatDouble(state.*chosen.value) : std::string();
}

// A line's lines in the record, while it is shown; none for a heading, the
// record has its own.
template <typename State>
void appendRecorded(RecordLines& lines, const State& state, const ScreenLine<State>& line)
{
    if (!line.recorded || !line.isShown(state))
        return;
    switch (line.kind) {
    case LineKind::heading:
        return;
    case LineKind::coefficient: {
        // Off the curve the screen shows an empty line in its place.
        const CoefficientBlock block = line.coefficient(state);
        if (block.shown())
            for (std::string& recorded : block.recordLines())
                lines.push_back(std::move(recorded));
        return;
    }
    case LineKind::decibels: {
        const SensitivityChange change = line.decibels(state);
        lines.push_back(recordLine(change.resultText()));
        if (change.sentenceShown())
            lines.push_back(recordLine(change.sentence()));
        return;
    }
    case LineKind::table:
        for (std::string& row : line.rows(state))
            lines.push_back(std::move(row));
        return;
    case LineKind::caption:
    case LineKind::formula:
    case LineKind::result:
        lines.push_back(recordLine(line.textOf(state)));
        return;
    }
}

// The record of the last calculation: the screen's title, the inputs as the
// calculation stored them (a field changed since never reaches it), each by
// its record label in the order the screen shows them, then the lines.
template <typename State> [[nodiscard]] RecordLines recordOf(const State& state)
{
    RecordLines lines{recordLine(State::title), std::string(kInputsHeading)};
    for (const ScreenField<State>& field : State::fields)
        if (!field.recordLabel.empty())
            lines.push_back(recordInput(field.recordLabel, recordedValue(state, field)));
    lines.emplace_back(kResultsHeading);
    for (const ScreenLine<State>& line : State::lines())
        appendRecorded(lines, state, line);
    return lines;
}

// The first line made from the calculation's values, which the screen
// brings into view after a calculation from the keyboard: its index, or the
// number of lines where there is none.
template <typename State> [[nodiscard]] std::size_t firstResultLine()
{
    const auto lines = State::lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ScreenLine<State>& line = lines[i];
        const bool drawnText =
            line.kind == LineKind::caption || line.kind == LineKind::formula || line.kind == LineKind::result;
        if (drawnText && line.text)
            return i;
    }
    return lines.size();
}

// The line called `name`; nullptr where the screen has none.
template <typename State> [[nodiscard]] const ScreenLine<State>* lineNamed(std::string_view name)
{
    for (const ScreenLine<State>& line : State::lines())
        if (line.name == name)
            return &line;
    return nullptr;
}

// The text of the line called `name` as the screen shows it, and whether it
// is shown now: what tests and tools read a screen by. A name the screen
// does not have gives a text that says so.
template <typename State> [[nodiscard]] std::string lineText(const State& state, std::string_view name)
{
    const ScreenLine<State>* line = lineNamed<State>(name);
    return line ? line->textOf(state) : "<no line " + std::string(name) + ">";
}

template <typename State> [[nodiscard]] bool lineShown(const State& state, std::string_view name)
{
    const ScreenLine<State>* line = lineNamed<State>(name);
    return line && line->isShown(state);
}

} // namespace ekhometron
