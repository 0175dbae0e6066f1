#pragma once

#include "curve_point.h"
#include "notch_enumeration.h"
#include "record.h"
#include "screen_fields.h"
#include "screen_lines.h"
#include "screen_texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ekhometron {

// The width steps offered by the drop-down, in the order of its entries.
enum class ShagiLabel
{
    one,
    two,
    three,
    four,
    five
};

inline constexpr std::array<ShagiLabel, 5> shagiLabels{ShagiLabel::one, ShagiLabel::two, ShagiLabel::three,
                                                       ShagiLabel::four, ShagiLabel::five};

// The text of the member's drop-down entry.
std::string_view label(ShagiLabel member);
// The member's width step in millimetres.
double step(ShagiLabel member);

// The notch size selection: the notch area S = S_eq / N, then every width
// t × n for n from k + 1 down to 1 (k the whole number nearest to S / t) with
// the height that gives S, offered when 0.5 <= h / w <= 4.
class PodborZarubkiPageState : public ScreenStateBase
{
public:
    static constexpr std::string_view title =
        "Подбор размеров \"зарубки\" для изготовления настроечного образца по известной эквивалентной "
        "площади и углу ввода ПЭП. (Коэффициенты по ГОСТ Р 55724-2013) ";

    // Above this many candidates the calculation stops with an empty table:
    // the area field takes any number of digits, and the screen must answer
    // at once whatever was typed.
    static constexpr std::int64_t maxCandidates = 100'000;
    // A diagnostic line of more than twice this many values shows this many
    // at each end and "<N values left out>" between them, so that a long
    // walk costs no more than a short one. The rows are never shortened.
    static constexpr std::size_t diagnosticValuesAtEachEnd = 500;

    // What the drop-down's field holds before anything is typed or chosen.
    static constexpr std::string_view initialStepText = " ";

    // The four diagnostic lines of each completed walk go to `diagnostics`.
    explicit PodborZarubkiPageState(std::ostream& diagnostics)
        : m_diagnostics(&diagnostics)
    {
    }

    // The texts of the fields, as the operator left them.
    std::string equivAreaController;
    std::string stepController{initialStepText};
    std::string angleController;

    std::optional<ShagiLabel> selectedStep;

    // The inputs of the last calculation and its results.
    double equivArea = 0.0;
    double widthStep = 0.0;
    double angle = 0.0;
    double coefficient = 0.0;
    double requiredNotchArea = 0.0;
    std::int64_t stepCount = 0;
    // Past twice diagnosticValuesAtEachEnd candidates the two candidate
    // tables hold only what the diagnostic lines show; the accepted tables
    // are always complete.
    CandidateTable candidateHeights;
    CandidateTable candidateWidths;
    CandidateTable acceptedHeights;
    CandidateTable acceptedWidths;
    std::vector<double> heights;
    std::vector<double> widths;

    // The drop-down's field stands between the area and the angle; its
    // choice, not its text, is what the calculation reads, and the record
    // shows the step that choice gave.
    using S = PodborZarubkiPageState;
    // Whether the drop-down holds a choice. (A function of the class, not a
    // lambda in the table: Clang does not let a lambda there see the members
    // of a class still being defined.)
    static bool stepChosen(const S& s) { return s.selectedStep.has_value(); }
    static constexpr std::array<ScreenField<S>, 3> fields{{
        {"area", &S::equivAreaController, &S::equivArea,
         "Введите эквивалентную площадь (площадь плоскодонного отверстия) в мм²",
         "Эквивалентная площадь, мм²"},
        {"step",
         &S::stepController,
         ScreenField<S>::Chosen{&S::widthStep, &S::stepChosen},
         {},
         "Шаг по ширине, мм"},
        {"angle", &S::angleController, &S::angle, kProbeAngleInstruction, kProbeAngleRecordLabel,
         FieldPattern::probeAngle},
    }};
    // The angle first, as the coefficient over it is worked out first.
    static constexpr std::array<std::string_view, 3> readOrder{"angle", "step", "area"};

    // A choice in the drop-down (none: no choice); it calculates nothing.
    void selectStep(std::optional<ShagiLabel> member) { selectedStep = member; }

    // Reads angle, step and area, all or none (none changes nothing); a
    // walk too long or without end then stops the calculation with an
    // emptied table.
    void calculate();

    // The last calculation's angle and N on the coefficient curve.
    [[nodiscard]] CurvePoint curvePoint() const { return ekhometron::curvePoint(angle, coefficient); }
    // The table's columns of numbers as the screen shows them, widest first.
    [[nodiscard]] std::vector<std::string> widthTexts() const;
    [[nodiscard]] std::vector<std::string> heightTexts() const;
    // The table's rows, a tab between the cells, the numbers written with
    // this decimal separator (the record keeps the screen's ".").
    [[nodiscard]] RecordLines tableRows(std::string_view decimalSeparator) const;

    // What the screen shows under its fields, down to the table, which the
    // page draws itself after them.
    static std::span<const ScreenLine<S>> lines();

private:
    std::ostream* m_diagnostics;
};

} // namespace ekhometron
