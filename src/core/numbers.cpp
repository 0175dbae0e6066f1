#include "numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

// Only std::to_chars and std::from_chars touch digits here: unlike strtod,
// printf or streams they never consult the locale.

namespace ekhometron {

namespace {

// White space that may surround a number: the ASCII controls and blank, and
// the other Unicode White_Space characters plus U+FEFF, as UTF-8 bytes
// (spelled out so that no compiler's source or execution charset matters).
constexpr std::array<std::string_view, 20> kWideSpaces = {
    "\xC2\x85",     // U+0085 next line
    "\xC2\xA0",     // U+00A0 no-break space
    "\xE1\x9A\x80", // U+1680 ogham space mark
    "\xE2\x80\x80", // U+2000 .. U+200A, the typographic spaces
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", // U+2028 line separator
    "\xE2\x80\xA9", // U+2029 paragraph separator
    "\xE2\x80\xAF", // U+202F narrow no-break space
    "\xE2\x81\x9F", // U+205F medium mathematical space
    "\xE3\x80\x80", // U+3000 ideographic space
    "\xEF\xBB\xBF", // U+FEFF byte order mark, often left by a paste
};

bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of the white-space character that `text` starts with, 0 if none.
std::size_t leadingSpace(std::string_view text)
{
    if (!text.empty() && isAsciiSpace(text.front()))
        return 1;
    for (std::string_view space : kWideSpaces)
        if (text.starts_with(space))
            return space.size();
    return 0;
}

// Length of the white-space character that `text` ends with, 0 if none.
// A UTF-8 lead byte never doubles as a continuation byte, so a matching
// suffix is always a whole character.
std::size_t trailingSpace(std::string_view text)
{
    if (!text.empty() && isAsciiSpace(text.back()))
        return 1;
    for (std::string_view space : kWideSpaces)
        if (text.ends_with(space))
            return space.size();
    return 0;
}

std::string_view trimmed(std::string_view text)
{
    while (std::size_t n = leadingSpace(text))
        text.remove_prefix(n);
    while (std::size_t n = trailingSpace(text))
        text.remove_suffix(n);
    return text;
}

// The sign and the unsigned rest of a trimmed field text.
struct Signed
{
    bool negative;
    std::string_view body;
};

// The field filters keep at most one separator and users type a comma on a
// Russian keyboard, so only the first "," is taken for the point; a second
// one then fails the grammar as any stray character would.
std::string withPoint(std::string_view text)
{
    std::string s(text);
    if (std::size_t comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';
    return s;
}

Signed splitSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return {text.front() == '-', text.substr(1)};
    return {false, text};
}

std::size_t countDigits(std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size() && isDigit(text[n]))
        ++n;
    return n;
}

} // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    const std::string s = withPoint(text);
    const auto [negative, body] = splitSign(trimmed(s));

    const std::size_t whole = countDigits(body);
    std::size_t end = whole;
    std::size_t fraction = 0;
    if (end < body.size() && body[end] == '.') {
        fraction = countDigits(body.substr(end + 1));
        end += 1 + fraction;
    }
    if (end != body.size() || (whole == 0 && fraction == 0))
        return std::nullopt;

    // The body is now in the subject form that from_chars takes, and without
    // an exponent it may be any number of digits long.
    double value = 0.0;
    const char* first = body.data();
    const char* last = first + body.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves `value` untouched here. Only a number below 1 can
        // underflow, and it rounds to zero; anything else overflowed.
        const bool belowOne = body.substr(0, whole).find_first_not_of('0') == std::string_view::npos;
        value = belowOne ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc() || ptr != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int64_t> parseWhole(std::string_view text)
{
    const std::string s = withPoint(text);
    const auto [negative, body] = splitSign(trimmed(s));
    if (body.empty() || countDigits(body) != body.size())
        return std::nullopt;

    // Accumulate the magnitude unsigned so that the most negative value, whose
    // magnitude has no positive int64 counterpart, still fits.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t magnitude = 0;
    for (char c : body) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    // Unsigned negation then conversion is exact modulo 2^64 in C++20.
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

double roundFixed(double x, int digits)
{
    const int n = digits < 0 ? 0 : (digits > 20 ? 20 : digits);
    // Zero of either sign is already as round as it gets; negative zero
    // stays negative, as any other negative value rounding to zero does.
    if (!std::isfinite(x) || std::fabs(x) >= 1e21 || x == 0.0)
        return x;

    // x is m * 2^e exactly. Its decimal expansion ends -e places after the
    // point once m's trailing zero bits are shifted into e.
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fractionBits = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fractionBits : fractionBits | (std::uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075 + std::countr_zero(m);
    const int exactPlaces = e < 0 ? -e : 0;
    if (exactPlaces <= n)
        return x; // x written with n places is x itself

    // The exact expansion: to_chars with enough precision rounds nothing.
    // Below 1e21 there are at most 21 whole digits; at most 1074 places.
    std::array<char, 1 + 21 + 1 + 1074> buf;
    const auto written =
        std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, exactPlaces);
    if (written.ec != std::errc())
        return x; // cannot happen with this buffer; never fail

    // Keep n places. The fixed-precision to_chars would round a tie to even,
    // so round the magnitude here: a first dropped digit of 5 or more goes up,
    // which is exactly "half away from zero" on the exact value.
    char* const point = std::find(buf.data(), written.ptr, '.');
    char* const keptEnd = n == 0 ? point : point + 1 + n;
    const bool up = *(point + 1 + n) >= '5';
    char* const firstDigit = buf.data() + (x < 0 ? 1 : 0);

    // One spare place in front for a carry that adds a digit (9.99 -> 10.00).
    std::array<char, 1 + 1 + 21 + 1 + 20> out;
    char* o = out.data();
    if (x < 0)
        *o++ = '-';
    *o++ = '0';
    o = std::copy(firstDigit, keptEnd, o);
    if (up) {
        char* p = o;
        while (true) {
            --p;
            if (*p == '.')
                continue;
            if (*p != '9') {
                ++*p;
                break;
            }
            *p = '0';
        }
    }
    // The spare '0' stays a harmless leading zero unless the carry reached it.

    double result = 0.0;
    const auto read = std::from_chars(out.data(), o, result, std::chars_format::fixed);
    if (read.ec != std::errc())
        return x; // cannot happen: the text is at most 22 whole digits
    return result;
}

std::string formatDouble(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";
    if (x == 0.0)
        return std::signbit(x) ? "-0.0" : "0.0";

    // The shortest round-trip digits, nearest to x among equally short ones,
    // come from to_chars; its scientific form shows them as d.ddde±XX.
    std::array<char, 32> buf;
    const auto written =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::scientific);
    const std::string_view sci(buf.data(), static_cast<std::size_t>(written.ptr - buf.data()));
    const std::size_t ePos = sci.find('e');

    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.')
            digits += c;
    const bool exponentNegative = sci[ePos + 1] == '-';
    const std::string_view exponentDigits = sci.substr(ePos + 2);
    int exponent = 0;
    std::from_chars(exponentDigits.data(), exponentDigits.data() + exponentDigits.size(), exponent);
    if (exponentNegative)
        exponent = -exponent;

    std::string text = x < 0 ? "-" : "";
    const double magnitude = std::fabs(x);
    if (magnitude >= 1e-6 && magnitude < 1e21) {
        const auto count = static_cast<int>(digits.size());
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else if (count <= exponent + 1) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
            text += ".0";
        } else {
            const auto wholeDigits = static_cast<std::size_t>(exponent + 1);
            text += digits.substr(0, wholeDigits);
            text += '.';
            text += digits.substr(wholeDigits);
        }
    } else {
        text += digits.front();
        if (digits.size() > 1) {
            text += '.';
            text += digits.substr(1);
        }
        // to_chars pads the exponent to two digits; it is never 0 here.
        text += exponentNegative ? "e-" : "e+";
        text += exponentDigits.substr(exponentDigits.find_first_not_of('0'));
    }
    return text;
}

} // namespace ekhometron
