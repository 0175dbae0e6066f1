#include "typing.h"
#include "zatukhanie.h"

#include "screen_lines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using ekhometron::lineShown;
using ekhometron::lineText;
using ekhometron::RecordLines;
using ekhometron::recordOf;
using ekhometron::ZatukhaniePageState;

// What the screen shows under "Результат:", in one value.
struct Shown
{
    std::string distanceLine;
    std::string attenuationLine;
    std::string result;

    bool operator==(const Shown&) const = default;
};

Shown shown(const ZatukhaniePageState& state)
{
    return {lineText(state, "distanceFormulaText"), lineText(state, "attenuationFormulaText"),
            lineText(state, "attenuationResult")};
}

void PrintTo(const Shown& s, std::ostream* os)
{
    *os << "{\"" << s.distanceLine << "\", \"" << s.attenuationLine << "\", \"" << s.result << "\"}";
}

// The fields in screen order, which is the order they are read in.
struct Typed
{
    const char* thickness;
    const char* firstEcho;
    const char* secondEcho;
    const char* gainFirst;
    const char* gainSecond;
};

std::ostream& operator<<(std::ostream& os, const Typed& t)
{
    return os << "T \"" << t.thickness << "\", n \"" << t.firstEcho << "\", m \"" << t.secondEcho
              << "\", Vn \"" << t.gainFirst << "\", Vm \"" << t.gainSecond << "\"";
}

void enter(ZatukhaniePageState& state, const Typed& typed)
{
    ekhometron_tests::type(state.thicknessController, typed.thickness);
    ekhometron_tests::type(state.firstEchoController, typed.firstEcho);
    ekhometron_tests::type(state.secondEchoController, typed.secondEcho);
    ekhometron_tests::type(state.gainFirstController, typed.gainFirst);
    ekhometron_tests::type(state.gainSecondController, typed.gainSecond);
    state.calculate();
}

const std::string formula = "δ = ((Vm - Vn) - 20*lg(m/n)) / (2*T*(m - n)) * 1000 = ";

TEST(Zatukhanie, FreshScreen)
{
    const ZatukhaniePageState state;
    EXPECT_EQ(shown(state),
              (Shown{"20*lg(m/n) = 20*lg(0.0/0.0) = 0.0 дБ",
                     formula + "((0.0 - 0.0) - (0.0)) / (2*0.0*(0.0 - 0.0)) * 1000 =", " 0.0 дБ/м "}));
    // The note is no result of a calculation: it stands from the start.
    EXPECT_TRUE(lineShown(state, "farFieldNote"));
}

TEST(Zatukhanie, CalculatedScreens)
{
    struct Case
    {
        Typed typed;
        Shown expected;
    };
    const Case cases[] = {
        // The first and the second echo of a 50 mm part.
        {{"50", "1", "2", "30", "37"},
         {"20*lg(m/n) = 20*lg(2.0/1.0) = 6.02 дБ",
          formula + "((37.0 - 30.0) - (6.02)) / (2*50.0*(2.0 - 1.0)) * 1000 =", " 9.8 дБ/м "}},
        {{"25", "2", "4", "34", "42,5"},
         {"20*lg(m/n) = 20*lg(4.0/2.0) = 6.02 дБ",
          formula + "((42.5 - 34.0) - (6.02)) / (2*25.0*(4.0 - 2.0)) * 1000 =", " 24.8 дБ/м "}},
        // The echoes the other way round: the same attenuation, every term
        // in its brackets.
        {{"50", "2", "1", "37", "30"},
         {"20*lg(m/n) = 20*lg(1.0/2.0) = -6.02 дБ",
          formula + "((30.0 - 37.0) - (-6.02)) / (2*50.0*(1.0 - 2.0)) * 1000 =", " 9.8 дБ/м "}},
        // Less gain than the distance explains: a negative attenuation, shown
        // as it comes (a reading to take again).
        {{"50", "1", "2", "30", "35"},
         {"20*lg(m/n) = 20*lg(2.0/1.0) = 6.02 дБ",
          formula + "((35.0 - 30.0) - (6.02)) / (2*50.0*(2.0 - 1.0)) * 1000 =", " -10.2 дБ/м "}},
        // The distance term as shown makes the result: 0.46 / 40 gives 11.5,
        // the unrounded 9.5424 would give 11.44.
        {{"10", "1", "3", "20", "30"},
         {"20*lg(m/n) = 20*lg(3.0/1.0) = 9.54 дБ",
          formula + "((30.0 - 20.0) - (9.54)) / (2*10.0*(3.0 - 1.0)) * 1000 =", " 11.5 дБ/м "}},
        // One echo counted twice: no path, 0/0.
        {{"40", "1", "1", "30", "30"},
         {"20*lg(m/n) = 20*lg(1.0/1.0) = 0.0 дБ",
          formula + "((30.0 - 30.0) - (0.0)) / (2*40.0*(1.0 - 1.0)) * 1000 =", " NaN дБ/м "}},
        // The same echo at two gains: no path to lose 1 dB over.
        {{"40", "1", "1", "30", "31"},
         {"20*lg(m/n) = 20*lg(1.0/1.0) = 0.0 дБ",
          formula + "((31.0 - 30.0) - (0.0)) / (2*40.0*(1.0 - 1.0)) * 1000 =", " Infinity дБ/м "}},
        // No thickness.
        {{"0", "1", "2", "30", "37"},
         {"20*lg(m/n) = 20*lg(2.0/1.0) = 6.02 дБ",
          formula + "((37.0 - 30.0) - (6.02)) / (2*0.0*(2.0 - 1.0)) * 1000 =", " Infinity дБ/м "}},
        // An echo numbered 0 (the initial pulse, no back-wall echo).
        {{"50", "0", "2", "30", "37"},
         {"20*lg(m/n) = 20*lg(2.0/0.0) = Infinity дБ",
          formula + "((37.0 - 30.0) - (Infinity)) / (2*50.0*(2.0 - 0.0)) * 1000 =", " -Infinity дБ/м "}},
    };
    for (const Case& c : cases) {
        ZatukhaniePageState state;
        enter(state, c.typed);
        EXPECT_TRUE(state.calculated) << c.typed;
        EXPECT_EQ(shown(state), c.expected) << c.typed;
    }
}

TEST(Zatukhanie, AFieldThatCannotBeReadChangesNothing)
{
    // After the first worked example, the second typed with one field in
    // turn empty or a lone separator: the screen still shows the first.
    const Typed second{"25", "2", "4", "34", "42,5"};
    ZatukhaniePageState first;
    enter(first, {"50", "1", "2", "30", "37"});
    for (std::size_t i = 0; i < ZatukhaniePageState::fields.size(); ++i) {
        for (const char* unreadable : {"", ","}) {
            ZatukhaniePageState state;
            enter(state, {"50", "1", "2", "30", "37"});
            Typed typed = second;
            const char** texts[] = {&typed.thickness, &typed.firstEcho, &typed.secondEcho, &typed.gainFirst,
                                    &typed.gainSecond};
            *texts[i] = unreadable;
            enter(state, typed);
            EXPECT_EQ(shown(state), shown(first)) << typed;
            EXPECT_EQ(recordOf(state), recordOf(first)) << typed;
        }
    }
}

TEST(Zatukhanie, TheRecordIsTheLastCalculation)
{
    ZatukhaniePageState state;
    enter(state, {"50", "1", "2", "30", "37"});
    // Typed after the calculation: not in the record.
    ekhometron_tests::type(state.gainSecondController, "40");
    const RecordLines expected{
        "Коэффициент затухания ультразвука по серии донных сигналов",
        "Исходные данные:",
        "Толщина изделия T, мм: 50.0",
        "Номер первого донного сигнала n: 1.0",
        "Номер второго донного сигнала m: 2.0",
        "Усиление для n-го донного сигнала Vn, дБ: 30.0",
        "Усиление для m-го донного сигнала Vm, дБ: 37.0",
        "Результат:",
        "20*lg(m/n) = 20*lg(2.0/1.0) = 6.02 дБ",
        formula + "((37.0 - 30.0) - (6.02)) / (2*50.0*(2.0 - 1.0)) * 1000 =",
        "Коэффициент затухания δ:",
        // The far-field note is for the eye, not for the record.
        "9.8 дБ/м",
    };
    EXPECT_EQ(recordOf(state), expected);
}

} // namespace
