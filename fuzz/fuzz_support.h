// What the fuzz targets share: a fault report that libFuzzer records as a
// crash with its input, bitwise comparison of doubles, and a readable script
// format for the calculator targets so that seed inputs can be written by hand.
#pragma once

#include "screen_lines.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

[[noreturn]] inline void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, detail.c_str());
    std::abort();
}

inline void check(bool holds, const char* what, const std::string& detail = {})
{
    if (!holds)
        fail(what, detail);
}

// 0.0 and -0.0 differ, a NaN equals itself.
inline bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every text the screen shows is handed to Qt as UTF-8: a cut sequence would
// show as a replacement character.
inline bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
                return false;
        i += n;
    }
    return true;
}

// Every line a screen shows, and its record, are UTF-8.
template <typename State> void checkShownTexts(const State& state)
{
    for (const auto& line : State::lines()) {
        const std::string text = line.textOf(state);
        check(validUtf8(text), "a shown text is UTF-8", text);
    }
    for (const std::string& line : ekhometron::recordOf(state))
        check(validUtf8(line), "a recorded line is UTF-8", line);
}

// A calculator script: one step a line. A line starting with a digit d sets
// field d (modulo the screen's field count) to the rest of the line; "=" and
// any other line press "Рассчитать". Screens with more inputs give further
// letters a meaning of their own. The script always ends with a calculation.
struct Step
{
    enum Kind
    {
        SetField,
        Calculate,
        Other
    } kind;
    std::size_t field;
    char letter;
    std::string_view text;
};

inline std::vector<Step> readScript(const std::uint8_t* data, std::size_t size, std::size_t fieldCount)
{
    std::vector<Step> steps;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        const char first = line.front();
        if (first >= '0' && first <= '9')
            steps.push_back(
                {Step::SetField, static_cast<std::size_t>(first - '0') % fieldCount, first, line.substr(1)});
        else if (first >= 'a' && first <= 'z')
            steps.push_back({Step::Other, 0, first, line.substr(1)});
        else
            steps.push_back({Step::Calculate, 0, first, {}});
    }
    steps.push_back({Step::Calculate, 0, '=', {}});
    return steps;
}

} // namespace fuzzing

#include "numbers.h"
#include "screen_fields.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <variant>

namespace fuzzing {

// The frame every calculator shares: fields read in a fixed order, all of
// them or none; a field that cannot be read ends the calculation with every
// value and result as it was, and the screen no more calculated than it was
// before. A target makes it from the screen's state,
// whose table of fields numbers the fields in its script and gives the reads
// in that order, unless the state's readOrder gives another; it lists its
// results, then plays the script.
class Frame
{
public:
    template <typename State>
    explicit Frame(State& state)
        : m_calculated(&state.calculated)
    {
        // A text the calculation never reads takes no part in the frame.
        for (const ekhometron::ScreenField<State>& field : State::fields) {
            std::string& text = state.*field.text;
            if (const auto decimal = std::get_if<double State::*>(&field.value))
                m_reads.push_back({field.name, Reader::Decimal, &text, &(state.**decimal), nullptr});
            else if (const auto whole = std::get_if<std::int64_t State::*>(&field.value))
                m_reads.push_back({field.name, Reader::Whole, &text, nullptr, &(state.**whole)});
        }
        if constexpr (requires { State::readOrder; }) {
            for (std::string_view name : State::readOrder)
                for (std::size_t i = 0; i < m_reads.size(); ++i)
                    if (m_reads[i].name == name)
                        m_order.push_back(i);
        } else {
            for (std::size_t i = 0; i < m_reads.size(); ++i)
                m_order.push_back(i);
        }
    }

    void results(std::initializer_list<const double*> members) { m_results.insert(m_results.end(), members); }

    // Plays a script on `screen`: a field step sets that field's text; any
    // other step calculates, checks the frame and then calls `afterwards`
    // with whether every field was read, so that the results are those of
    // the fields now shown.
    template <typename Screen, typename Afterwards>
    void play(const std::uint8_t* data, std::size_t size, Screen& screen, Afterwards afterwards)
    {
        for (const Step& step : readScript(data, size, m_reads.size())) {
            if (step.kind == Step::SetField) {
                *m_reads[step.field].text = std::string(step.text);
                continue;
            }
            const Snapshot before = take();
            screen.calculate();
            afterwards(check(before));
        }
    }

private:
    enum class Reader
    {
        Decimal,
        Whole
    };

    struct Read
    {
        std::string_view name;
        Reader reader;
        std::string* text;
        const double* decimal;
        const std::int64_t* whole;

        std::uint64_t member() const
        {
            return reader == Reader::Decimal ? std::bit_cast<std::uint64_t>(*decimal)
                                             : static_cast<std::uint64_t>(*whole);
        }
    };

    struct Snapshot
    {
        std::vector<std::string> texts;
        std::vector<std::uint64_t> members;
        std::vector<std::uint64_t> results;
        bool calculated = false;
    };

    Snapshot take() const
    {
        Snapshot s;
        for (const Read& r : m_reads) {
            s.texts.push_back(*r.text);
            s.members.push_back(r.member());
        }
        for (const double* r : m_results)
            s.results.push_back(std::bit_cast<std::uint64_t>(*r));
        s.calculated = *m_calculated;
        return s;
    }

    bool check(const Snapshot& before) const
    {
        const Snapshot after = take();
        fuzzing::check(after.texts == before.texts, "calculating never changes a field's text");
        std::vector<std::optional<std::uint64_t>> parsed(m_reads.size());
        bool complete = true;
        for (const std::size_t i : m_order) {
            if (m_reads[i].reader == Reader::Decimal) {
                if (const auto v = ekhometron::parseDecimal(before.texts[i]))
                    parsed[i] = std::bit_cast<std::uint64_t>(*v);
            } else if (const auto v = ekhometron::parseWhole(before.texts[i])) {
                parsed[i] = static_cast<std::uint64_t>(*v);
            }
            complete = complete && parsed[i];
        }
        if (complete) {
            for (std::size_t i = 0; i < m_reads.size(); ++i)
                fuzzing::check(after.members[i] == *parsed[i], "every field is read",
                               std::string(m_reads[i].name));
            fuzzing::check(after.calculated, "a calculation that read every field has completed");
        } else {
            fuzzing::check(after.members == before.members, "a field that cannot be read stores nothing");
            fuzzing::check(after.results == before.results, "nor changes a result");
            fuzzing::check(after.calculated == before.calculated, "nor completes a calculation");
        }
        return complete;
    }

    const bool* m_calculated;
    std::vector<Read> m_reads;
    // The indices of m_reads in the order the calculation reads them.
    std::vector<std::size_t> m_order;
    std::vector<const double*> m_results;
};

// A value the screen stored through roundFixed(·, digits) is its own rounding.
inline void checkRounded(double x, int digits, const char* what)
{
    check(same(ekhometron::roundFixed(x, digits), x), what);
}

// The decibels of a sensitivity screen and the amount its sentence names.
inline void checkMagnitude(double dbDiff, double dbDiffAbs)
{
    check(std::isnan(dbDiff) ? std::isnan(dbDiffAbs) : same(dbDiffAbs, std::fabs(dbDiff)),
          "the magnitude is the decibels without their sign");
}

} // namespace fuzzing
