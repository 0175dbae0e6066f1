// The input fields of a calculator screen, declared once, in its state class:
//
//     static constexpr std::array<ScreenField<XPageState>, 2> fields{{
//         {"width", &XPageState::widthController, &XPageState::width},
//         {"angle", &XPageState::angleController, &XPageState::angle},
//     }};
//
// A row names the field as its screen knows it (the page's field of that
// name, whose text reaches the state through this table), the text it holds,
// and the member its value is read into. The rows stand in the order the
// calculation reads them, so that readFields() is that calculation's reads.
#pragma once

#include "numbers.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ekhometron {

template <typename State> struct ScreenField
{
    // A text the state keeps but never reads: a drop-down's own field, whose
    // choice is what counts.
    using Unread = std::monostate;
    // Read through parseDecimal or parseWhole, as the member's type says.
    using Value = std::variant<Unread, double State::*, std::int64_t State::*>;

    std::string_view name;
    std::string State::*text;
    Value value;
};

// One read of a calculation: the field's text parsed into its member at once,
// or false with the member as it was. A text that is never read reads as true.
template <typename State> [[nodiscard]] bool readField(State& state, const ScreenField<State>& field)
{
    const std::string& text = state.*field.text;
    if (const auto decimal = std::get_if<double State::*>(&field.value))
        return readDecimal(text, state.**decimal);
    if (const auto whole = std::get_if<std::int64_t State::*>(&field.value))
        return readWhole(text, state.**whole);
    return true;
}

// The reads of a calculation, in the table's order: each value stored at
// once, and false at the first field that cannot be read, with the fields
// before it stored and the rest as they were.
template <typename State> [[nodiscard]] bool readFields(State& state)
{
    for (const ScreenField<State>& field : State::fields)
        if (!readField(state, field))
            return false;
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
