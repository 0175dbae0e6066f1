// Feeds the number functions from stdin for tools/check_numbers.py, which
// compares the answers with Python's own float, repr and decimal.
//
// One request a line, one answer a line:
//   D <hex bytes>      parseDecimal of those bytes -> hex bits of the double, or "none"
//   W <hex bytes>      parseWhole of those bytes   -> decimal value, or "none"
//   R <hex bits> <n>   roundFixed                  -> hex bits of the result
//   F <hex bits>       formatDouble                -> the text
// Field texts travel as hex so that any byte, a line feed included, gets through.
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>

#include "numbers.h"

namespace {

std::string fromHex(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        unsigned value = 0;
        std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::uint64_t bitsFromHex(std::string_view hex)
{
    std::uint64_t bits = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
    return bits;
}

std::string hexBits(double x)
{
    char buf[17];
    auto end = std::to_chars(buf, buf + sizeof buf, std::bit_cast<std::uint64_t>(x), 16).ptr;
    return std::string(buf, end);
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    std::string line;
    std::string out;
    while (std::getline(std::cin, line)) {
        const std::string_view request(line);
        const char kind = request.empty() ? '?' : request[0];
        const std::string_view rest = request.size() > 2 ? request.substr(2) : std::string_view();
        if (kind == 'D') {
            const auto value = ekhometron::parseDecimal(fromHex(rest));
            out += value ? hexBits(*value) : "none";
        } else if (kind == 'W') {
            const auto value = ekhometron::parseWhole(fromHex(rest));
            out += value ? std::to_string(*value) : "none";
        } else if (kind == 'R') {
            const std::size_t blank = rest.find(' ');
            int digits = 0;
            std::from_chars(rest.data() + blank + 1, rest.data() + rest.size(), digits);
            const auto x = std::bit_cast<double>(bitsFromHex(rest.substr(0, blank)));
            out += hexBits(ekhometron::roundFixed(x, digits));
        } else if (kind == 'F') {
            out += ekhometron::formatDouble(std::bit_cast<double>(bitsFromHex(rest)));
        } else {
            out += "?";
        }
        out += '\n';
        if (out.size() > (1 << 16)) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out;
}
