// parseDecimal and parseWhole on arbitrary bytes: never a crash, and every
// text they accept is read to the same number as the C library reads it.
#include "fuzz_support.h"

#include "numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

using fuzzing::check;
using fuzzing::same;

namespace {

bool asciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// ASCII only, with at most surrounding white space and the characters of a
// number: the texts on which strtod (in the C locale) and the field grammar
// agree on what is a number, since such a text holds no exponent, hex
// prefix, infinity or NaN.
bool plainNumberAlphabet(const std::string& s)
{
    for (char c : s)
        if (!(asciiSpace(c) || (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-'))
            return false;
    return true;
}

// What strtod makes of the whole text: nullopt unless it reads a number and
// only white space follows.
std::optional<double> strtodWhole(const std::string& s)
{
    const char* begin = s.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(begin, &end);
    if (end == begin)
        return std::nullopt;
    for (const char* p = end; *p; ++p)
        if (!asciiSpace(*p))
            return std::nullopt;
    return value;
}

std::string withPoint(std::string s)
{
    if (const auto comma = s.find(','); comma != std::string::npos)
        s[comma] = '.';
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> decimal = ekhometron::parseDecimal(text);
    const std::optional<std::int64_t> whole = ekhometron::parseWhole(text);

    // White space around a text changes nothing.
    check(same(ekhometron::parseDecimal(" \t" + text + "\xC2\xA0").value_or(1.5), decimal.value_or(1.5)),
          "parseDecimal ignores white space around", text);
    check(ekhometron::parseWhole("\n" + text + " ") == whole, "parseWhole ignores white space around", text);

    // A whole number is a decimal one too, read to the nearest double.
    if (whole) {
        check(decimal.has_value(), "parseWhole accepts only what parseDecimal accepts", text);
        check(*decimal == static_cast<double>(*whole), "parseWhole agrees with parseDecimal", text);
    }

    // The C library knows only ASCII white space and stops at a NUL byte.
    const std::string pointed = withPoint(text);
    for (char c : pointed)
        if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
            return 0;

    if (decimal) {
        // No text that parseDecimal accepts reads differently in the C library.
        const std::optional<double> reference = strtodWhole(pointed);
        check(reference.has_value(), "strtod reads what parseDecimal accepts", text);
        check(same(*reference, *decimal), "parseDecimal gives the nearest double", text);
    } else if (plainNumberAlphabet(pointed)) {
        check(!strtodWhole(pointed).has_value(), "parseDecimal accepts every plain number", text);
    }

    if (whole) {
        char* end = nullptr;
        errno = 0;
        const long long reference = std::strtoll(pointed.c_str(), &end, 10);
        check(errno == 0 && reference == *whole, "parseWhole agrees with strtoll", text);
    }
    return 0;
}
