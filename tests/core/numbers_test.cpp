#include "numbers.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ekhometron {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kMinNormal = std::numeric_limits<double>::min();
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

std::uint64_t bitsOf(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

std::string hexOf(double x)
{
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::hex).ptr;
    return std::string(buf, end);
}

// Bitwise equality: 0.0 and -0.0 differ, NaN equals NaN. Printed in hex so
// that a last-bit difference is visible.
testing::AssertionResult sameDouble(double actual, double expected)
{
    if (bitsOf(actual) == bitsOf(expected) || (std::isnan(actual) && std::isnan(expected)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << hexOf(actual) << ", expected " << hexOf(expected);
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text.substr(0, 80)) + (text.size() > 80 ? "...\"" : "\"");
}

// Decimal digit strings multiplied by a small factor, to build exact
// expansions of powers of two without trusting any conversion under test.
std::string times(std::string digits, int factor, int count)
{
    for (int i = 0; i < count; ++i) {
        int carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const int d = (*it - '0') * factor + carry;
            *it = static_cast<char>('0' + d % 10);
            carry = d / 10;
        }
        while (carry > 0) {
            digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
            carry /= 10;
        }
    }
    return digits;
}

// 2^-k written out exactly: 5^k / 10^k.
std::string exactInversePowerOfTwo(int k)
{
    const std::string fiveToK = times("1", 5, k);
    return "0." + std::string(static_cast<std::size_t>(k) - fiveToK.size(), '0') + fiveToK;
}

struct DecimalCase
{
    std::string_view text;
    double expected;
};

constexpr DecimalCase kDecimalCases[] = {
    {"12", 12.0},
    {"12.", 12.0},
    {"12,", 12.0},
    {".5", 0.5},
    {",5", 0.5},
    {"12,5", 12.5},
    {"0,05", 0.05},
    {"-3", -3.0},
    {"+3", 3.0},
    {"-.5", -0.5},
    {"-,5", -0.5},
    {"+.25", 0.25},
    {"-0", -0.0},
    {"-0.000", -0.0},
    {"0", 0.0},
    {"+0", 0.0},
    {"007.50", 7.5},
    {"0.1", 0.1},
    {"0,3", 0.3},
    {"5.04", 5.04},
    {"2.675", 2.675},
    {"123456789012345678", 123456789012345678.0},
    {"  12,5\t", 12.5},
    // Halfway between two doubles: the tie goes to the even one.
    {"9007199254740993", 9007199254740992.0},
    {"9007199254740995", 9007199254740996.0},
    {"9007199254740993.0000000000000000000001", 9007199254740994.0},
    {"1.00000000000000011102230246251565404236316680908203125", 1.0},
    {"1.00000000000000011102230246251565404236316680908203126", 0x1.0000000000001p0},
    {"1.00000000000000011102230246251565404236316680908203124", 1.0},
};

TEST(ParseDecimal, ReadsTheNearestDouble)
{
    for (const auto& [text, expected] : kDecimalCases) {
        const auto value = parseDecimal(text);
        ASSERT_TRUE(value.has_value()) << quoted(text);
        EXPECT_TRUE(sameDouble(*value, expected)) << quoted(text);
    }
}

constexpr std::string_view kRejectedDecimals[] = {
    "",
    ".",
    ",",
    "+",
    "-",
    "+.",
    "-,",
    "+,",
    "-.",
    " ",
    "\t\n",
    // The first comma is a point, so any second separator is one too many.
    "1,5.5",
    "1.5,5",
    "1,,5",
    "1..5",
    "..5",
    ".5.",
    "1.2.3",
    // Other number syntaxes that general-purpose readers take.
    "1e5",
    "1E5",
    "1e+5",
    "inf",
    "Infinity",
    "nan",
    "NaN",
    "0x10",
    "0x1p3",
    "1_000",
    "1'000",
    // Signs: one, and only in front.
    "--5",
    "+-5",
    "-+5",
    "5-",
    "5+",
    "- 5",
    "\xE2\x88\x92"
    "5", // U+2212 minus sign
    // Blanks inside, letters, other scripts' digits.
    "1 2",
    "1. 5",
    "1 .5",
    "12a",
    "a12",
    "1\xC2\xA0"
    "000",
    "\xD9\xA3",
    "\xEF\xBC\x91",
    // Invisible characters that are not white space.
    "\xE2\x80\x8B"
    "5",
    "5\xE2\x80\x8B",
    "\xE1\xA0\x8E"
    "5",
    "\x1C"
    "5",
    // Broken UTF-8 around the number.
    "\xC2"
    "5",
    "5\xC2",
    "\xE2\x80"
    "5",
    "5\xE2\x80",
    "\xFF"
    "5",
    // A NUL byte is not the end of a string_view.
    std::string_view("5\0", 2),
    std::string_view("\0"
                     "5",
                     2),
};

TEST(ParseDecimal, RejectsAnyOtherText)
{
    for (std::string_view text : kRejectedDecimals)
        EXPECT_FALSE(parseDecimal(text).has_value()) << quoted(text);
}

// Every character that counts as white space around a number, and a few
// lookalikes that do not.
constexpr std::string_view kSpaces[] = {
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",
    "\xC2\xA0",
    "\xE1\x9A\x80",
    "\xE2\x80\x80",
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8",
    "\xE2\x80\xA9",
    "\xE2\x80\xAF",
    "\xE2\x81\x9F",
    "\xE3\x80\x80",
    "\xEF\xBB\xBF",
};
constexpr std::string_view kNotSpaces[] = {
    "\xE2\x80\x8B", // U+200B zero width space
    "\xE1\xA0\x8E", // U+180E, no longer white space
    "\xE2\x81\xA0", // U+2060 word joiner
    "\x1C",         "\x1F", "\x08", "\x7F",
};

TEST(ParseNumbers, IgnoreWhiteSpaceAroundOnly)
{
    for (std::string_view space : kSpaces) {
        const std::string s(space);
        const std::pair<std::string, std::string> wraps[] = {{s, ""}, {"", s}, {s + s, s + " " + s}};
        for (const auto& [before, after] : wraps) {
            const std::string decimal = before + "-2,5" + after;
            const std::string whole = before + "-25" + after;
            EXPECT_TRUE(sameDouble(parseDecimal(decimal).value_or(kNaN), -2.5)) << quoted(decimal);
            EXPECT_EQ(parseWhole(whole), -25) << quoted(whole);
        }
        for (const std::string& text : {"-" + s + "25", "2" + s + "5", "2." + s + "5", s}) {
            EXPECT_FALSE(parseDecimal(text).has_value()) << quoted(text);
            EXPECT_FALSE(parseWhole(text).has_value()) << quoted(text);
        }
    }
    for (std::string_view lookalike : kNotSpaces) {
        const std::string s(lookalike);
        for (const std::string& text : {s + "25", "25" + s, " " + s + "25"}) {
            EXPECT_FALSE(parseDecimal(text).has_value()) << quoted(text);
            EXPECT_FALSE(parseWhole(text).has_value()) << quoted(text);
        }
    }
}

TEST(ParseDecimal, ReadsLongTextsExactly)
{
    const std::string zeros(5000, '0');
    // Just above 2^-1075, the halfway point between zero and the smallest
    // subnormal, rounds up; the exact halfway point goes to even, zero.
    const std::string halfSubnormal = exactInversePowerOfTwo(1075);
    // The overflow threshold is halfway between the largest double and
    // 2^1024; a tie there rounds to the even neighbour, which is infinity.
    const std::string overflowAt = times(std::to_string((std::uint64_t{1} << 54) - 1), 2, 970);
    std::string belowOverflow = overflowAt;
    ASSERT_NE(belowOverflow.back(), '0');
    --belowOverflow.back();

    struct LongCase
    {
        std::string text;
        double expected;
    };
    const LongCase cases[] = {
        {zeros + "1.5", 1.5},
        {"1." + zeros, 1.0},
        {"1." + zeros + "1", 1.0},
        {"0.1" + zeros + "1", 0.1},
        {"0." + zeros, 0.0},
        {"-0." + zeros, -0.0},
        {std::string(5000, '9'), kInf},
        {"-" + std::string(5000, '9'), -kInf},
        {"1" + std::string(309, '0'), kInf},
        {"1" + std::string(308, '0'), 1e308},
        {"17976931348623157" + std::string(292, '0'), kMax},
        {"17976931348623157" + std::string(292, '0') + "." + zeros, kMax},
        {overflowAt, kInf},
        {"-" + overflowAt, -kInf},
        {belowOverflow, kMax},
        {belowOverflow + "." + std::string(3000, '9'), kMax},
        {"0." + zeros + "1", 0.0},
        {"-0." + zeros + "1", -0.0},
        {halfSubnormal, 0.0},
        {"-" + halfSubnormal, -0.0},
        {halfSubnormal + "1", kMinSubnormal},
        {"-" + halfSubnormal + zeros + "1", -kMinSubnormal},
        {exactInversePowerOfTwo(1074), kMinSubnormal},
        {exactInversePowerOfTwo(1022), kMinNormal},
        {"0." + std::string(323, '0') + "49406564584124654", kMinSubnormal},
        {"0." + std::string(323, '0') + "1", 0.0},
        {"0." + std::string(319, '0') + "1", 0x0.00000000007e8p-1022},
        // The value just below 1 + 2^-53, with 3000 more digits after it.
        {"1.00000000000000011102230246251565404236316680908203124" + std::string(3000, '9'), 1.0},
        {"1.00000000000000011102230246251565404236316680908203125" + zeros + "1", 0x1.0000000000001p0},
    };
    for (const auto& [text, expected] : cases) {
        const auto value = parseDecimal(text);
        ASSERT_TRUE(value.has_value()) << quoted(text);
        EXPECT_TRUE(sameDouble(*value, expected)) << quoted(text);
    }
}

struct WholeCase
{
    std::string_view text;
    std::int64_t expected;
};

constexpr WholeCase kWholeCases[] = {
    {"45", 45},
    {"3", 3},
    {"0", 0},
    {"-0", 0},
    {"+7", 7},
    {"-7", -7},
    {"007", 7},
    {" 45 ", 45},
    {"\xC2\xA0"
     "45\xEF\xBB\xBF",
     45},
    {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
    {"+0000000000000000000000009223372036854775807", std::numeric_limits<std::int64_t>::max()},
    {"-0000000000000000000000009223372036854775808", std::numeric_limits<std::int64_t>::min()},
    {"1000000000000000000", 1000000000000000000},
};

TEST(ParseWhole, ReadsSignedDigits)
{
    for (const auto& [text, expected] : kWholeCases)
        EXPECT_EQ(parseWhole(text), expected) << quoted(text);
}

constexpr std::string_view kRejectedWholes[] = {
    "",
    " ",
    "+",
    "-",
    ".",
    ",",
    "4.",
    "4,",
    "4.0",
    "4,5",
    ".5",
    "-,5",
    "1,000",
    "1e3",
    "0x10",
    "4 5",
    "--1",
    "+-1",
    "1-",
    "12a",
    "\xD9\xA4",
    // Out of range must fail, never wrap around.
    "9223372036854775808",
    "-9223372036854775809",
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "36893488147419103232",
    "99999999999999999999",
    "-99999999999999999999",
    "100000000000000000000000000000",
};

TEST(ParseWhole, RejectsAnythingElse)
{
    for (std::string_view text : kRejectedWholes)
        EXPECT_FALSE(parseWhole(text).has_value()) << quoted(text);
    // What is no decimal number is no whole number either.
    for (std::string_view text : kRejectedDecimals)
        EXPECT_FALSE(parseWhole(text).has_value()) << quoted(text);
}

struct RoundCase
{
    double x;
    int digits;
    double expected;
};

constexpr RoundCase kRoundCases[] = {
    // Exact ties go away from zero (ties-to-even would give 0.12, 2, 0 ...).
    {0.125, 2, 0.13},
    {-0.125, 2, -0.13},
    {0.375, 2, 0.38},
    {2.5, 0, 3.0},
    {-2.5, 0, -3.0},
    {0.5, 0, 1.0},
    {-0.5, 0, -1.0},
    {1.5, 0, 2.0},
    {1.25, 1, 1.3},
    {0.0625, 0, 0.0},
    {0.0625, 1, 0.1},
    {0.0625, 2, 0.06},
    {0.0625, 3, 0.063},
    {-0.03125, 4, -0.0313},
    {0x1p-20, 20, 0.00000095367431640625},
    {0x1p-21, 20, 0.00000047683715820313},
    {2251799813685248.5, 0, 2251799813685249.0},
    {-2251799813685248.5, 0, -2251799813685249.0},
    // The double lies below the decimal that was typed.
    {1.005, 2, 1.0},
    {2.675, 2, 2.67},
    {9.995, 2, 9.99},
    {1.45, 1, 1.4},
    {0.045, 2, 0.04},
    {4.35, 1, 4.3},
    // ... or above it.
    {1.35, 1, 1.4},
    {8.345, 2, 8.35},
    // Carries through every digit.
    {9.9951, 2, 10.0},
    {-99.96, 1, -100.0},
    {0.9999999, 0, 1.0},
    {4503599627370495.5, 0, 4503599627370496.0},
    {9999999999999.5, 0, 1e13},
    {999999999999999.9, 0, 1e15},
    // A negative value whose digits are all zeros keeps its sign.
    {-0.001, 2, -0.0},
    {-0.4, 0, -0.0},
    {-kMinSubnormal, 20, -0.0},
    {0.001, 2, 0.0},
    {0.4, 0, 0.0},
    {kMinSubnormal, 20, 0.0},
    // Rounding the exact value, then reading back the nearest double.
    {5.04, 2, 5.04},
    {0.1, 20, 0.1},
    {0.1 + 0.2, 2, 0.3},
    {0.1 + 0.2, 16, 0.3},
    {0.1 + 0.2, 17, 0.30000000000000004},
    {0x1.0000000000001p0, 15, 1.0},
    {0x1.0000000000001p0, 16, 0x1.0000000000001p0},
    {1.0 / 3.0, 6, 0.333333},
    {-2.0 / 3.0, 4, -0.6667},
    {123.456789, 4, 123.4568},
    // Whole doubles, however large, are already round.
    {123456789012345678.5, 0, 123456789012345678.5},
    {123456789012345678.5, 2, 123456789012345678.5},
    {0x1p69 + 0x1p17, 20, 0x1p69 + 0x1p17},
    {0x1.b1ae4d6e2ef4fp69, 0, 0x1.b1ae4d6e2ef4fp69}, // the double just below 1e21
    {-0x1.b1ae4d6e2ef4fp69, 20, -0x1.b1ae4d6e2ef4fp69},
    // From 1e21 on, x comes back unchanged.
    {1e21, 2, 1e21},
    {-1e21, 0, -1e21},
    {1.5e300, 20, 1.5e300},
    {kMax, 0, kMax},
    // Zero keeps its sign, like any value that rounds to zero.
    {0.0, 2, 0.0},
    {-0.0, 2, -0.0},
    {kInf, 2, kInf},
    {-kInf, 0, -kInf},
    {kNaN, 4, kNaN},
    // Digit counts outside 0..20 are clamped.
    {2.5, -1, 3.0},
    {2.5, std::numeric_limits<int>::min(), 3.0},
    {0x1p-21, 21, 0.00000047683715820313},
    {0x1p-21, std::numeric_limits<int>::max(), 0.00000047683715820313},
};

TEST(RoundFixed, RoundsTheExactValueHalfAwayFromZero)
{
    for (const auto& [x, digits, expected] : kRoundCases)
        EXPECT_TRUE(sameDouble(roundFixed(x, digits), expected)) << hexOf(x) << " to " << digits;
}

TEST(RoundFixed, NeighboursOfATieRoundToTheNearerSide)
{
    struct Tie
    {
        double x;
        int digits;
        double below;
        double above;
    };
    constexpr Tie ties[] = {
        {0.125, 2, 0.12, 0.13},
        {2.5, 0, 2.0, 3.0},
        {0.0625, 3, 0.062, 0.063},
        {2251799813685248.5, 0, 2251799813685248.0, 2251799813685249.0},
        {0x1p-21, 20, 0.00000047683715820312, 0.00000047683715820313},
    };
    for (const auto& [x, digits, below, above] : ties) {
        EXPECT_TRUE(sameDouble(roundFixed(std::nextafter(x, 0.0), digits), below)) << hexOf(x);
        EXPECT_TRUE(sameDouble(roundFixed(std::nextafter(x, kInf), digits), above)) << hexOf(x);
        EXPECT_TRUE(sameDouble(roundFixed(-std::nextafter(x, 0.0), digits), -below)) << hexOf(x);
        EXPECT_TRUE(sameDouble(roundFixed(-std::nextafter(x, kInf), digits), -above)) << hexOf(x);
    }
}

// Doubles from a fixed seed: raw bit patterns reach every exponent, scaled
// ones the magnitudes that actually get rounded.
std::vector<double> sampleDoubles()
{
    std::mt19937_64 generator(20240611);
    std::vector<double> sample;
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t raw = generator();
        sample.push_back(std::bit_cast<double>(raw));
        const int exponent = static_cast<int>(generator() % 160) - 140;
        const double scaled = std::ldexp(static_cast<double>(raw >> 11), exponent);
        sample.push_back(raw & 1 ? -scaled : scaled);
    }
    return sample;
}

TEST(RoundFixed, IsIdempotentAndSymmetric)
{
    std::mt19937_64 generator(7);
    for (double x : sampleDoubles()) {
        const int digits = static_cast<int>(generator() % 21);
        const double once = roundFixed(x, digits);
        ASSERT_TRUE(sameDouble(roundFixed(once, digits), once)) << hexOf(x) << " to " << digits;
        ASSERT_TRUE(sameDouble(roundFixed(-x, digits), -once)) << hexOf(x) << " to " << digits;
        if (std::isfinite(x) && std::fabs(x) < 1e21) {
            const double halfStep = 0.5 * std::pow(10.0, -digits) * (1 + 1e-9);
            const double bound = halfStep + std::fabs(x) * 0x1p-52;
            ASSERT_LE(std::fabs(once - x), bound) << hexOf(x) << " to " << digits;
        }
    }
}

struct FormatCase
{
    double x;
    std::string_view text;
};

constexpr FormatCase kFormatCases[] = {
    {12.0, "12.0"},
    {123.0, "123.0"},
    {100.0, "100.0"},
    {5.04, "5.04"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.30000000000000004"},
    {-0.5, "-0.5"},
    {1.0 / 3.0, "0.3333333333333333"},
    {4.35, "4.35"},
    {123456789.125, "123456789.125"},
    {0x1p53, "9007199254740992.0"},
    {1e16, "10000000000000000.0"},
    {123456789012345678.0, "123456789012345680.0"},
    {1.2345678901234567e20, "123456789012345670000.0"},
    // The plain range ends at 1e-6 and just before 1e21.
    {1e-5, "0.00001"},
    {0.000001, "0.000001"},
    {-0.000001, "-0.000001"},
    {0x1.0c6f7a0b5ed8ep-20, "0.0000010000000000000002"}, // next above 1e-6
    {0x1.0c6f7a0b5ed8cp-20, "9.999999999999997e-7"},     // next below 1e-6
    {1e20, "100000000000000000000.0"},
    {0x1.b1ae4d6e2ef4fp69, "999999999999999900000.0"}, // next below 1e21
    {-0x1.b1ae4d6e2ef4fp69, "-999999999999999900000.0"},
    // Beyond it: exponential, one digit before the point, no padded exponent.
    {0.0000001, "1e-7"},
    {-0.0000001, "-1e-7"},
    {0.00000015, "1.5e-7"},
    {0x1p-20, "9.5367431640625e-7"},
    {1e21, "1e+21"},
    {-1e21, "-1e+21"},
    {1.234e25, "1.234e+25"},
    {1e23, "1e+23"},
    {1e100, "1e+100"},
    {kMax, "1.7976931348623157e+308"},
    {-kMax, "-1.7976931348623157e+308"},
    {kMinNormal, "2.2250738585072014e-308"},
    {kMinNormal - kMinSubnormal, "2.225073858507201e-308"},
    {kMinSubnormal, "5e-324"},
    {3 * kMinSubnormal, "1.5e-323"},
    {-kMinSubnormal, "-5e-324"},
    // Special values.
    {0.0, "0.0"},
    {-0.0, "-0.0"},
    {kInf, "Infinity"},
    {-kInf, "-Infinity"},
    {kNaN, "NaN"},
    {-kNaN, "NaN"},
};

TEST(FormatDouble, WritesTheShortestDigits)
{
    for (const auto& [x, text] : kFormatCases)
        EXPECT_EQ(formatDouble(x), text) << hexOf(x);
}

TEST(FormatDouble, ReadsBackExactlyWithTheShortestDigits)
{
    for (double x : sampleDoubles()) {
        if (!std::isfinite(x))
            continue;
        const std::string text = formatDouble(x);
        double back = 0.0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
        ASSERT_TRUE(sameDouble(back, x)) << text;

        const std::size_t e = text.find('e');
        const bool plain = std::fabs(x) >= 1e-6 && std::fabs(x) < 1e21;
        ASSERT_EQ(e == std::string::npos, plain) << text;
        if (plain) {
            // The plain texts are field texts too.
            ASSERT_TRUE(sameDouble(parseDecimal(text).value_or(kNaN), x)) << text;
            ASSERT_NE(text.back(), '.') << text;
        } else {
            ASSERT_TRUE(text[e + 1] == '+' || text[e + 1] == '-') << text;
            ASSERT_NE(text[e + 2], '0') << text;
        }

        // One significant digit fewer, rounded to nearest, must not read back
        // as x (at a power of two the nearest shorter candidate may lie on the
        // narrow side, so those are left out).
        std::string significant;
        for (char c : text.substr(0, e))
            if (c >= '0' && c <= '9')
                significant += c;
        const std::size_t count = significant.find_last_not_of('0') - significant.find_first_not_of('0') + 1;
        if (count < 2 || (bitsOf(x) & ((std::uint64_t{1} << 52) - 1)) == 0)
            continue;
        char shorter[64];
        const auto end = std::to_chars(shorter, shorter + sizeof shorter, x, std::chars_format::scientific,
                                       static_cast<int>(count) - 2)
                             .ptr;
        double shorterBack = 0.0;
        std::from_chars(shorter, end, shorterBack);
        ASSERT_FALSE(sameDouble(shorterBack, x)) << text << " is not the shortest";
    }
}

// Restores the C and C++ locales that the test process had.
class LocaleGuard
{
public:
    LocaleGuard()
        : cName_(std::setlocale(LC_ALL, nullptr))
    {
    }
    ~LocaleGuard()
    {
        std::locale::global(global_);
        std::setlocale(LC_ALL, cName_.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    std::string cName_;
    std::locale global_;
};

TEST(NumbersLocale, RussianDecimalCommaChangesNothing)
{
    const LocaleGuard guard;
    // glibc's name, then Windows' own two: Windows knows no "ru_RU.UTF-8".
    const char* name = nullptr;
    for (const char* candidate : {"ru_RU.UTF-8", "ru-RU", "Russian_Russia.1251"}) {
        if (std::setlocale(LC_ALL, candidate) != nullptr) {
            name = candidate;
            break;
        }
    }
    if (name == nullptr)
        GTEST_SKIP() << "no Russian locale is installed";
    try {
        std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
        // The C library knows the locale even if the C++ one does not load it.
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << name;

    for (const auto& [text, expected] : kDecimalCases)
        EXPECT_TRUE(sameDouble(parseDecimal(text).value_or(kNaN), expected)) << quoted(text);
    for (std::string_view text : kRejectedDecimals)
        EXPECT_FALSE(parseDecimal(text).has_value()) << quoted(text);
    for (const auto& [text, expected] : kWholeCases)
        EXPECT_EQ(parseWhole(text), expected) << quoted(text);
    for (const auto& [x, digits, expected] : kRoundCases)
        EXPECT_TRUE(sameDouble(roundFixed(x, digits), expected)) << hexOf(x) << " to " << digits;
    for (const auto& [x, text] : kFormatCases)
        EXPECT_EQ(formatDouble(x), text) << hexOf(x);
}

} // namespace
} // namespace ekhometron
