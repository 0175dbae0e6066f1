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
// lists another one, by name, in `readOrder`.
#pragma once

#include "numbers.h"

#include <algorithm>
#include <cstdint>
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

template <typename State> struct ScreenField
{
    // A text the state keeps but never reads: a drop-down's own field, whose
    // choice is what counts. Its record shows the member the choice set.
    struct Chosen
    {
        double State::*value = nullptr;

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

// The row of the field called `name`; nullptr where the screen has none.
template <typename State> [[nodiscard]] constexpr const ScreenField<State>* fieldNamed(std::string_view name)
{
    const auto& fields = State::fields;
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [name](const ScreenField<State>& field) { return field.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

// The reads of a calculation, in their order: each value stored at once, and
// false at the first field that cannot be read, with the fields before it
// stored and the rest as they were.
template <typename State> [[nodiscard]] bool readFields(State& state)
{
    if constexpr (requires { State::readOrder; }) {
        for (std::string_view name : State::readOrder)
            if (!readField(state, *fieldNamed<State>(name)))
                return false;
    } else {
        for (const ScreenField<State>& field : State::fields)
            if (!readField(state, field))
                return false;
    }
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
