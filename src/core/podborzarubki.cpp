#include "podborzarubki.h"

#include "notch_coefficient.h"
#include "numbers.h"
#include "screen_lines.h"

#include <cmath>
#include <cstddef>

namespace ekhometron {

std::string_view label(ShagiLabel member)
{
    switch (member) {
    case ShagiLabel::one:
        return "0.1";
    case ShagiLabel::two:
        return "0.2";
    case ShagiLabel::three:
        return "0.3";
    case ShagiLabel::four:
        return "0.4";
    case ShagiLabel::five:
        return "0.5";
    }
    return {};
}

double step(ShagiLabel member)
{
    switch (member) {
    case ShagiLabel::one:
        return 0.1;
    case ShagiLabel::two:
        return 0.2;
    case ShagiLabel::three:
        return 0.3;
    case ShagiLabel::four:
        return 0.4;
    case ShagiLabel::five:
        return 0.5;
    }
    return 0.0;
}

void PodborZarubkiPageState::calculate()
{
    // Angle, step and area are all there, or the last calculation stands.
    if (!readFields(*this))
        return;

    // Results of different calculations never mix, whatever stops this one.
    candidateHeights = {};
    candidateWidths = {};
    acceptedHeights = {};
    acceptedWidths = {};
    heights.clear();
    widths.clear();
    stepCount = 0;

    coefficient = notchCoefficient(angle);
    widthStep = step(*selectedStep);

    // A zero coefficient gives Infinity, or NaN for a zero area; both pass
    // through the rounding and stop the walk below.
    requiredNotchArea = roundFixed(equivArea / coefficient, 2);

    const double q = requiredNotchArea / widthStep;
    if (!std::isfinite(q))
        return;
    // Nearest whole number, a tie going away from zero (4.5 gives 5).
    const double k = std::round(q);
    if (k + 1 > static_cast<double>(maxCandidates))
        return;
    // A negative area (which the field never admits) leaves nothing to walk.
    stepCount = k < 0 ? 0 : static_cast<std::int64_t>(k) + 1;

    NotchEnumeration walk =
        enumerateAcceptedRun(requiredNotchArea, widthStep, stepCount, diagnosticValuesAtEachEnd);
    stepCount = 0;
    candidateHeights = std::move(walk.candidateHeights);
    candidateWidths = std::move(walk.candidateWidths);
    acceptedHeights = std::move(walk.acceptedHeights);
    acceptedWidths = std::move(walk.acceptedWidths);

    writeDiagnosticLine(*m_diagnostics, candidateHeights);
    writeDiagnosticLine(*m_diagnostics, candidateWidths);
    heights = acceptedHeights.values();
    widths = acceptedWidths.values();
    writeDiagnosticLine(*m_diagnostics, acceptedHeights);
    writeDiagnosticLine(*m_diagnostics, acceptedWidths);
}

namespace {

std::vector<std::string> formatted(const std::vector<double>& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (double value : values)
        texts.push_back(formatDouble(value));
    return texts;
}

} // namespace

std::vector<std::string> PodborZarubkiPageState::widthTexts() const
{
    return formatted(widths);
}

std::vector<std::string> PodborZarubkiPageState::heightTexts() const
{
    return formatted(heights);
}

RecordLines PodborZarubkiPageState::tableRows(std::string_view decimalSeparator) const
{
    RecordLines rows;
    rows.reserve(widths.size());
    for (std::size_t i = 0; i < widths.size() && i < heights.size(); ++i) {
        rows.push_back(withDecimalSeparator(formatDouble(widths[i]), decimalSeparator) + "\tмм\t" +
                       withDecimalSeparator(formatDouble(heights[i]), decimalSeparator) + "\tмм");
    }
    return rows;
}

namespace {

using S = PodborZarubkiPageState;

// The explanation and the column header only guide the eye on the screen:
// the record has the formula and the rows without them.
constexpr ScreenLine<S> kLines[] = {
    {.kind = LineKind::heading, .name = "resultHeading", .fixed = kResultsHeading, .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "conversionInstruction",
     .fixed = "Преобразуем эквивалентную площадь (площадь плоскодонного отверстия) в площадь \"зарубки\" с "
              "помощью коэффицента",
     .gap = LineGap::close,
     .recorded = false},
    {.kind = LineKind::formula,
     .name = "resultLine",
     .text =
         [](const S& s) {
             return "s/N = " + formatDouble(s.equivArea) + " / " + formatDouble(s.coefficient) + " = " +
                    formatDouble(s.requiredNotchArea) + " мм²";
         },
     .gap = LineGap::item},
    {.kind = LineKind::caption,
     .name = "allowedCaption",
     .fixed = "Допустимые значения:",
     .gap = LineGap::close},
    {.kind = LineKind::caption,
     .name = "columnHeader",
     .fixed = "Ширина:      Высота:  ",
     .gap = LineGap::close,
     .recorded = false},
    // Drawn by the page, which also keeps the space under it; the record
    // keeps the screen's decimal point.
    {.kind = LineKind::table, .name = "resultTable", .rows = [](const S& s) { return s.tableRows("."); }},
};

} // namespace

std::span<const ScreenLine<S>> PodborZarubkiPageState::lines()
{
    return kLines;
}

} // namespace ekhometron
