#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_states.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using ekhometron::ScreenField;

// A screen of three fields, one of each kind, for the reads themselves.
struct Fixture : ekhometron::ScreenStateBase
{
    std::string aController;
    std::string choiceController;
    std::string bController;
    double a = 0;
    std::int64_t b = 0;

    static constexpr std::array<ScreenField<Fixture>, 3> fields{{
        {"a", &Fixture::aController, &Fixture::a},
        {"choice", &Fixture::choiceController, ScreenField<Fixture>::Chosen{}},
        {"b", &Fixture::bController, &Fixture::b},
    }};
};

TEST(ScreenFields, ReadsEveryFieldOrNone)
{
    struct Case
    {
        const char* a;
        const char* choice;
        const char* b;
        bool complete;
        double storedA;
        std::int64_t storedB;
    };
    // Each starts from a = 1.5 and b = 7; a text that is never read never stops.
    const Case cases[] = {
        // Read to the end, whatever the unread text holds.
        {"2,5", "x", "45", true, 2.5, 45},
        {"2,5", "", "45", true, 2.5, 45},
        // The first field stops it: nothing is stored.
        {"", "", "45", false, 1.5, 7},
        {".", "", "45", false, 1.5, 7},
        // The last one: nothing either, though the first could be read.
        {"3", "", "", false, 1.5, 7},
        {"3", "", "4,5", false, 1.5, 7},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.a = 1.5;
        fixture.b = 7;
        fixture.aController = c.a;
        fixture.choiceController = c.choice;
        fixture.bController = c.b;
        SCOPED_TRACE(std::string(c.a) + " / " + c.choice + " / " + c.b);
        const ScreenField<Fixture>* unreadable = ekhometron::firstUnreadableField(fixture);
        EXPECT_EQ(ekhometron::readFields(fixture), c.complete);
        EXPECT_EQ(unreadable == nullptr, c.complete);
        EXPECT_EQ(fixture.calculated, c.complete);
        EXPECT_EQ(fixture.a, c.storedA);
        EXPECT_EQ(fixture.b, c.storedB);
        EXPECT_EQ(fixture.aController, c.a) << "the texts stay as typed";
    }
}

TEST(ScreenFields, TheScreenWritesEachFieldByItsName)
{
    Fixture fixture;
    const auto texts = ekhometron::fieldTexts(fixture);
    ASSERT_EQ(texts.size(), 3u);
    for (const ekhometron::FieldTextRef& field : texts)
        *field.text = std::string(field.name) + " typed";
    EXPECT_EQ(fixture.aController, "a typed");
    EXPECT_EQ(fixture.choiceController, "choice typed");
    EXPECT_EQ(fixture.bController, "b typed");
}

// Every row of a screen's table is a field of its own: a row copied from the
// one above it and half edited would write two fields into one text, or read
// two texts into one member. The same for its lines, by their names on the
// screen; and each line says something, a text or a special piece.
template <typename State> void expectRowsOfTheirOwn()
{
    SCOPED_TRACE(State::title);
    const auto& fields = State::fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_FALSE(fields[i].name.empty());
        EXPECT_FALSE(fields[i].recordLabel.empty()) << fields[i].name << " is named in the record";
        for (std::size_t j = 0; j < i; ++j) {
            // (Members are told apart by ==: pointers to members have no order.)
            EXPECT_NE(fields[i].name, fields[j].name) << "two fields of one name";
            EXPECT_TRUE(fields[i].text != fields[j].text) << fields[i].name << " shares its text";
            if (!std::holds_alternative<typename ScreenField<State>::Chosen>(fields[i].value)) {
                EXPECT_TRUE(fields[i].value != fields[j].value) << fields[i].name << " shares its member";
            }
        }
    }
    const auto lines = State::lines();
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        EXPECT_FALSE(line.name.empty());
        const int says = int(!line.fixed.empty()) + int(line.text != nullptr) +
                         int(line.coefficient != nullptr) + int(line.decibels != nullptr) +
                         int(line.rows != nullptr);
        EXPECT_EQ(says, 1) << line.name << ": one text or one special piece";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(line.name, lines[j].name) << "two lines of one name";
    }
    EXPECT_LT(ekhometron::firstResultLine<State>(), lines.size()) << "a result to bring into view";
}

TEST(ScreenFields, EveryRowOfEveryScreenIsARowOfItsOwn)
{
    // (By type: not every state can be made without arguments.)
    []<typename... States>(std::type_identity<std::tuple<States...>>) {
        (expectRowsOfTheirOwn<States>(), ...);
    }(std::type_identity<ekhometron::ScreenStates>{});
}

// What a screen shows and copies: every line's text and whether it stands,
// and the record.
template <typename State> std::vector<std::string> whatItSays(const State& state)
{
    std::vector<std::string> said = ekhometron::recordOf(state);
    for (const auto& line : State::lines())
        said.push_back(std::string(line.name) + (line.isShown(state) ? " shown: " : " hidden: ") +
                       line.textOf(state));
    return said;
}

template <typename State> void typeInEveryField(State& state, const std::string& text)
{
    for (const ScreenField<State>& field : State::fields)
        state.*field.text = text;
    if constexpr (requires { state.selectStep(ekhometron::ShagiLabel::one); })
        state.selectStep(ekhometron::ShagiLabel::one);
}

// On every screen a calculation that cannot read one of its fields, whichever
// it is, changes nothing the screen shows or copies: not on a fresh screen,
// which stays uncalculated, nor after a calculation that completed.
template <typename State> void expectAllOrNothing()
{
    SCOPED_TRACE(State::title);
    std::ostringstream diagnostics;
    const auto make = [&diagnostics] {
        if constexpr (std::is_constructible_v<State, std::ostream&>)
            return State(diagnostics);
        else
            return State();
    };
    for (const ScreenField<State>& field : State::fields) {
        if (std::holds_alternative<typename ScreenField<State>::Chosen>(field.value))
            continue;
        SCOPED_TRACE(field.name);
        State state = make();
        const std::vector<std::string> fresh = whatItSays(state);
        typeInEveryField(state, "3");
        state.*field.text = "";
        EXPECT_EQ(ekhometron::firstUnreadableField(state), &field) << "the field the operator is sent to";
        state.calculate();
        EXPECT_FALSE(state.calculated);
        EXPECT_EQ(whatItSays(state), fresh);

        typeInEveryField(state, "2");
        state.calculate();
        ASSERT_TRUE(state.calculated);
        const std::vector<std::string> calculated = whatItSays(state);
        EXPECT_NE(calculated, fresh);
        typeInEveryField(state, "3");
        state.*field.text = ",";
        state.calculate();
        EXPECT_TRUE(state.calculated);
        EXPECT_EQ(whatItSays(state), calculated);
    }
}

TEST(ScreenFields, ACalculationThatCannotReadAFieldChangesNothingOnEveryScreen)
{
    []<typename... States>(std::type_identity<std::tuple<States...>>) {
        (expectAllOrNothing<States>(), ...);
    }(std::type_identity<ekhometron::ScreenStates>{});
}

} // namespace
