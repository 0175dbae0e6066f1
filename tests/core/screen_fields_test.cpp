#include "blizhnyayazona.h"
#include "ekvivalentarea.h"
#include "podborzarubki.h"
#include "screen_fields.h"
#include "sdefekta.h"
#include "snellius.h"
#include "uchetglubiny.h"
#include "zamenasop1.h"
#include "zamenasop2.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

using ekhometron::ScreenField;

// A screen of three fields, one of each kind, for the reads themselves.
struct Fixture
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

TEST(ScreenFields, ReadsInTheTablesOrderAndStopsAtTheFirstFieldThatCannotBeRead)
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
        // The last one: the first is stored, the last keeps its value.
        {"3", "", "", false, 3, 7},
        {"3", "", "4,5", false, 3, 7},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        fixture.a = 1.5;
        fixture.b = 7;
        fixture.aController = c.a;
        fixture.choiceController = c.choice;
        fixture.bController = c.b;
        SCOPED_TRACE(std::string(c.a) + " / " + c.choice + " / " + c.b);
        EXPECT_EQ(ekhometron::readFields(fixture), c.complete);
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
// two texts into one member.
template <typename State> void expectFieldsOfTheirOwn(const char* screen)
{
    SCOPED_TRACE(screen);
    const auto& fields = State::fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_FALSE(fields[i].name.empty());
        for (std::size_t j = 0; j < i; ++j) {
            // (Members are told apart by ==: pointers to members have no order.)
            EXPECT_NE(fields[i].name, fields[j].name) << "two fields of one name";
            EXPECT_TRUE(fields[i].text != fields[j].text) << fields[i].name << " shares its text";
            if (!std::holds_alternative<typename ScreenField<State>::Chosen>(fields[i].value)) {
                EXPECT_TRUE(fields[i].value != fields[j].value) << fields[i].name << " shares its member";
            }
        }
    }
}

TEST(ScreenFields, EveryFieldOfEveryScreenIsAFieldOfItsOwn)
{
    expectFieldsOfTheirOwn<ekhometron::EkvivalentareaPageState>("ekvivalentarea");
    expectFieldsOfTheirOwn<ekhometron::PodborZarubkiPageState>("podborzarubki");
    expectFieldsOfTheirOwn<ekhometron::SdefektaPageState>("sdefekta");
    expectFieldsOfTheirOwn<ekhometron::Zamenasop1PageState>("zamenasop1");
    expectFieldsOfTheirOwn<ekhometron::Zamenasop2PageState>("zamenasop2");
    expectFieldsOfTheirOwn<ekhometron::SnelliusPageState>("snellius");
    expectFieldsOfTheirOwn<ekhometron::UchetGlubinyPageState>("uchetglubiny");
    expectFieldsOfTheirOwn<ekhometron::BlizhnyayaZonaPageState>("blizhnyayazona");
}

} // namespace
