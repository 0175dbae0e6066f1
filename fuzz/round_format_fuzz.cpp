// roundFixed and formatDouble on arbitrary doubles and digit counts. Input:
// 8 bytes of a double (native order), then one signed byte for the digit
// count (2 when it is missing).
#include "fuzz_support.h"

#include "numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using fuzzing::check;
using fuzzing::same;

namespace {

std::string hex(double x)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::hex).ptr;
    return std::string(buf, end);
}

std::string describe(double x, int digits)
{
    return hex(x) + " digits " + std::to_string(digits);
}

void checkFormat(double x)
{
    const std::string text = ekhometron::formatDouble(x);
    check(fuzzing::validUtf8(text) && !text.empty(), "formatDouble gives a text", hex(x));
    if (std::isnan(x)) {
        check(text == "NaN", "NaN is shown as NaN", hex(x));
        return;
    }
    // The text reads back to the very same double.
    double back = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
    check(read.ec == std::errc() && read.ptr == text.data() + text.size(), "formatDouble text is a number",
          hex(x) + " " + text);
    check(same(back, x), "formatDouble text reads back to the same double", hex(x) + " " + text);

    const double magnitude = std::fabs(x);
    const bool plain = magnitude >= 1e-6 && magnitude < 1e21;
    if (std::isfinite(x) && x != 0.0) {
        check(plain == (text.find('e') == std::string::npos), "plain notation exactly from 1e-6 to 1e21",
              hex(x) + " " + text);
        if (plain) {
            check(text.find('.') != std::string::npos && text.back() != '.', "a digit after the point", text);
            // The field's own reader takes a plain text back too.
            const auto parsed = ekhometron::parseDecimal(text);
            check(parsed && same(*parsed, x), "parseDecimal reads formatDouble back", hex(x) + " " + text);
        }
    }
}

void checkRound(double x, int digits)
{
    const double r = ekhometron::roundFixed(x, digits);
    const std::string what = describe(x, digits);
    if (!std::isfinite(x) || std::fabs(x) >= 1e21) {
        check(same(r, x), "NaN, infinities and 1e21 or more come back unchanged", what);
        return;
    }
    const int n = digits < 0 ? 0 : (digits > 20 ? 20 : digits);

    check(std::signbit(r) == std::signbit(x), "the sign is kept", what);
    check(same(ekhometron::roundFixed(r, digits), r), "roundFixed is idempotent", what);
    check(same(ekhometron::roundFixed(-x, digits), -r), "ties go away from zero on both sides", what);

    // Never further than half a unit of the last kept digit, plus the half
    // ulp of reading that decimal back. Long double holds the difference of
    // two nearby doubles exactly.
    const long double unit = std::pow(10.0L, -n);
    const long double ulp = std::fabs(static_cast<long double>(std::nextafter(r, 2 * r + 1)) - r);
    const long double moved = std::fabs(static_cast<long double>(r) - static_cast<long double>(x));
    check(moved <= unit / 2 * (1 + 1e-15L) + ulp / 2, "moved by at most half a unit of the last digit", what);

    // Rounding never reverses the order of two values.
    const double above = std::nextafter(x, std::numeric_limits<double>::infinity());
    if (std::fabs(above) < 1e21)
        check(ekhometron::roundFixed(above, digits) >= r, "roundFixed keeps the order", what);

    // A result with up to 15 significant digits is shown with at most n
    // places: 5.04 stays "5.04", never "5.0400000000000001".
    if (std::fabs(x) * std::pow(10.0, n) < 1e14 && r != 0) {
        const std::string text = ekhometron::formatDouble(r);
        const auto point = text.find('.');
        if (text.find('e') == std::string::npos && point != std::string::npos) {
            const std::size_t places = text.size() - point - 1;
            check(places <= static_cast<std::size_t>(n < 1 ? 1 : n), "a rounded result shows its places only",
                  what + " " + text);
        }
    }
    checkFormat(r);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    const int digits = size > sizeof x ? static_cast<int>(static_cast<std::int8_t>(data[sizeof x])) : 2;
    checkFormat(x);
    checkRound(x, digits);
    // The screens round to 2, 4 and 6 places.
    for (int n : {2, 4, 6})
        checkRound(x, n);
    return 0;
}
