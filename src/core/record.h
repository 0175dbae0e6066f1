#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ekhometron {

// The record of one calculation, copied into an inspection record: the
// screen's title, the inputs as the calculation stored them, each named
// briefly with its unit, then the screen's own result lines, in screen order.
// recordOf() (screen_lines.h) makes it from a screen's tables of fields and
// lines.
using RecordLines = std::vector<std::string>;

// "Угол ввода ПЭП, °: 50".
[[nodiscard]] std::string recordInput(std::string_view nameAndUnit, std::string_view value);
// A shown text as a record line: without the blanks that pad it on screen.
[[nodiscard]] std::string recordLine(std::string_view shown);
// The lines, one under the other.
[[nodiscard]] std::string joinRecord(const RecordLines& lines);

// The headings the records share with the screens.
inline constexpr std::string_view kInputsHeading = "Исходные данные:";
inline constexpr std::string_view kResultsHeading = "Результат:";

// A number text of the screen for a spreadsheet of the given decimal
// separator: "2.4" becomes "2,4" under a Russian locale, which a spreadsheet
// there would read as a date or as text otherwise.
[[nodiscard]] std::string withDecimalSeparator(std::string_view number, std::string_view separator);

} // namespace ekhometron
