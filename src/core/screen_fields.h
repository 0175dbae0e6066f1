// The input fields of a calculator screen, declared once, in its state class,
// in the order they stand on the screen:
//
//     static constexpr std::array<ScreenField<XPageState>, 2> fields{{
//         {"angle", &XPageState::angleController, &XPageState::angle,
//          "Введите угол ввода ПЭП в градусах", "Угол ввода ПЭП, °", FieldPattern::probeAngle},
//         {"width", &XPageState::widthController, &XPageState::width,
//          "Введите ширину b в мм", "Ширина b, мм"},
//     }};
//
// A row names the field as its screen knows it (the page's field of that
// name, whose text reaches the state through this table), the text it holds,
// the member its value is read into, the instruction above it, the name its
// value has in the record, and the pattern that filters what is typed.
//
// The calculation reads the fields in the table's order, unless the state
// lists another one, by name, in `readOrder`, and it reads all of them or
// none: a field that cannot be read stores nothing, so that the screen and
// its record stay as the last completed calculation left them.
#pragma once

#include "numbers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ekhometron {

// What a field lets through as it is typed (the app's filters, in this order).
enum class FieldPattern
{
    unsignedDecimal,
    signedDecimal,
    probeAngle,
};

// What every screen's state has beside its own values: whether a calculation
// has completed on it, and the field that stopped the last one. Until one has
// completed, the screen gives no advice and has no record to copy.
struct ScreenStateBase
{
    bool calculated = false;
    // The field the last calculation could not read; empty after one that
    // completed.
    std::string_view unreadField;
};

template <typename State> struct ScreenField
{
    // A text the state keeps but never reads: a drop-down's own field, whose
    // choice is what counts. Its record shows the member the choice set; the
    // calculation cannot go on while `made` says no choice was made.
    struct Chosen
    {
        double State::*value = nullptr;
        bool (*made)(const State&) = nullptr;

        bool operator==(const Chosen&) const = default;
    };
    // Read through parseDecimal or parseWhole, as the member's type says.
    using Value = std::variant<Chosen, double State::*, std::int64_t State::*>;

    std::string_view name;
    std::string State::*text;
    Value value;
    std::string_view instruction{};
    // "Угол ввода ПЭП, °": the name and unit of the value in the record.
    std::string_view recordLabel{};
    FieldPattern pattern = FieldPattern::unsignedDecimal;
};

// A field's text as its member's type reads it, parsed once: nothing for a
// drop-down, whose choice is read instead.
using FieldValue = std::variant<std::monostate, double, std::int64_t>;

// Parses a field's text into `into`; false where it cannot be read, or, for a
// drop-down, where no choice was made.
template <typename State>
[[nodiscard]] bool parseField(const State& state, const ScreenField<State>& field, FieldValue& into)
{
    const std::string& text = state.*field.text;
    const auto keep = [&into](const auto& parsed) {
        if (parsed)
            into = *parsed;
        return parsed.has_value();
    };
    if (std::holds_alternative<double State::*>(field.value))
        return keep(parseDecimal(text));
    if (std::holds_alternative<std::int64_t State::*>(field.value))
        return keep(parseWhole(text));
    const auto chosen = std::get<typename ScreenField<State>::Chosen>(field.value);
    return !chosen.made || chosen.made(state);
}

// The row of the field called `name`; nullptr where the screen has none.
template <typename State> [[nodiscard]] constexpr const ScreenField<State>* fieldNamed(std::string_view name)
{
    const auto& fields = State::fields;
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [name](const ScreenField<State>& field) { return field.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

// Calls `visit` with each field's row in the order the calculation reads them.
template <typename State, typename Visit> void forEachRead(Visit&& visit)
{
    if constexpr (requires { State::readOrder; }) {
        for (std::string_view name : State::readOrder)
            visit(*fieldNamed<State>(name));
    } else {
        for (const ScreenField<State>& field : State::fields)
            visit(field);
    }
}

// The first field, in the order of the reads, that cannot be read: where a
// calculation would stop and the operator has to type. nullptr when every
// field can be read. Each text is parsed into `values`, by the field's place
// in the table, until the first that cannot be.
template <typename State>
[[nodiscard]] const ScreenField<State>*
firstUnreadableField(const State& state, std::array<FieldValue, State::fields.size()>& values)
{
    const ScreenField<State>* first = nullptr;
    forEachRead<State>([&](const ScreenField<State>& field) {
        if (!first &&
            !parseField(state, field, values[static_cast<std::size_t>(&field - State::fields.data())]))
            first = &field;
    });
    return first;
}

template <typename State> [[nodiscard]] const ScreenField<State>* firstUnreadableField(const State& state)
{
    std::array<FieldValue, State::fields.size()> values{};
    return firstUnreadableField(state, values);
}

// The reads of a calculation, each text parsed once: when every field can be
// read, each value is stored in its member and the state is marked
// calculated, and the answer is true; otherwise nothing is stored, the field
// that stopped it is named in `unreadField`, and the answer is false.
template <typename State> [[nodiscard]] bool readFields(State& state)
{
    std::array<FieldValue, State::fields.size()> values{};
    if (const ScreenField<State>* unreadable = firstUnreadableField(state, values)) {
        state.unreadField = unreadable->name;
        return false;
    }
    for (std::size_t i = 0; i < State::fields.size(); ++i) {
        const ScreenField<State>& field = State::fields[i];
        if (const auto decimal = std::get_if<double State::*>(&field.value))
            state.** decimal = std::get<double>(values[i]);
        else if (const auto whole = std::get_if<std::int64_t State::*>(&field.value))
            state.** whole = std::get<std::int64_t>(values[i]);
    }
    state.unreadField = {};
    state.calculated = true;
    return true;
}

// Whether a state's `readOrder` names each of its fields once: checked where
// the state is declared, so that a field left out is a build error.
template <typename State> [[nodiscard]] constexpr bool readsEveryFieldOnce()
{
    if constexpr (requires { State::readOrder; }) {
        if (State::readOrder.size() != State::fields.size())
            return false;
        for (const ScreenField<State>& field : State::fields)
            if (std::count(State::readOrder.begin(), State::readOrder.end(), field.name) != 1)
                return false;
    }
    return true;
}

// A field's name and its text, apart from the type of its state: what the
// screen writes as the operator types.
struct FieldTextRef
{
    std::string_view name;
    std::string* text;
};

// The state's fields, in the table's order.
template <typename State> [[nodiscard]] std::vector<FieldTextRef> fieldTexts(State& state)
{
    std::vector<FieldTextRef> texts;
    texts.reserve(State::fields.size());
    for (const ScreenField<State>& field : State::fields)
        texts.push_back({field.name, &(state.*field.text)});
    return texts;
}

} // namespace ekhometron
