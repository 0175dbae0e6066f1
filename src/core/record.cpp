/*
 * Builds the pieces of a calculation's record as plain strings: labelled inputs, trimmed result
 * texts, the joined whole, and numbers with another decimal separator. The functions share no
 * state, so they can be called in any order.
 */
#include "record.h"

namespace ekhometron {

std::string recordInput(std::string_view nameAndUnit, std::string_view value)
{
    std::string line(nameAndUnit);
    line += ": ";
    line += value;
    return line;
}

std::string recordLine(std::string_view shown)
{
    // Only spaces are trimmed, and only at the ends; a text that is empty or all spaces gives an
    // empty line.
    const auto first = shown.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = shown.find_last_not_of(' ');
    return std::string(shown.substr(first, last - first + 1));
}

std::string joinRecord(const RecordLines& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // The test is on the text so far, so there is no line break before the first text or after
        // the last line.
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

std::string withDecimalSeparator(std::string_view number, std::string_view separator)
{
    std::string text;
    for (char c : number) {
        if (c == '.')
            text += separator;
        else
            text += c;
    }
    return text;
}

} // namespace ekhometron
