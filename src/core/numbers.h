// Conversions between field texts and doubles, rounding of results and the
// text form of every displayed double. All of them ignore the process locale:
// a Russian system's decimal comma must never change a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ekhometron {

// Reads a field's text as the double nearest to the decimal number it holds.
// The first "," counts as ".". Accepted, with white space around it ignored:
// an optional sign, then digits with an optional point and further digits, or
// a point followed by digits. Anything else (empty text included) is nullopt.
// Too large a number reads as an infinity, too small a one as a zero.
[[nodiscard]] std::optional<double> parseDecimal(std::string_view text);

// Reads a field's text as a whole number: an optional sign and digits, with
// white space around them ignored and the first "," counting as "." (so "4,"
// fails). A value outside the std::int64_t range is nullopt.
[[nodiscard]] std::optional<std::int64_t> parseWhole(std::string_view text);

// Rounds the exact value of x to `digits` places after the point, an exact
// tie going away from zero, and returns the double nearest to that decimal.
// A negative x that rounds to zero gives negative zero. NaN, the infinities
// and magnitudes of 1e21 or more come back unchanged. `digits` is clamped to
// 0..20.
[[nodiscard]] double roundFixed(double x, int digits);

// The shortest text that reads back as exactly x: plain decimal notation with
// at least one digit after the point for 1e-6 <= |x| < 1e21 ("12.0", "5.04"),
// exponential notation otherwise ("1e-7", "1.234e+25"); "NaN", "Infinity",
// "-Infinity", "0.0" and "-0.0" for the special values.
[[nodiscard]] std::string formatDouble(double x);

} // namespace ekhometron
