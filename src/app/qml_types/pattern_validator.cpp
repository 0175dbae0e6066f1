/*
 * Cuts a numeric field's text down to what a regular expression matches at its start. On each edit
 * validate() first turns the mapped Cyrillic letters into separators, then lets filtered() keep
 * the matching beginning, and writes the result back into the field. Both helpers are static and
 * hold no state, so the chosen pattern is the validator's only setting.
 */
#include "pattern_validator.h"

namespace ekhometron {

namespace {

const QRegularExpression& _expression(PatternValidator::Pattern pattern)
{
    // \d is ASCII-only here (no UseUnicodePropertiesOption), as the fields
    // admit only the digits 0 to 9.
    static const QRegularExpression unsignedDecimal(QStringLiteral(R"(^(\d+)?([.,])?\d{0,2})"));
    static const QRegularExpression signedDecimal(QStringLiteral(R"(^[+-]?(\d+)?([.,])?\d{0,2})"));
    // Admits 38 to 75 and their first digits, so the angle can be typed digit by digit: "35" is
    // cut to "3", "76" to "7", and "81" to nothing.
    static const QRegularExpression probeAngle(
        QStringLiteral(R"(^(3[89]?)|^([456][0123456789]?)|^(7[012345]?))"));
    switch (pattern) {
    case PatternValidator::Pattern::SignedDecimal:
        return signedDecimal;
    case PatternValidator::Pattern::ProbeAngle:
        return probeAngle;
    case PatternValidator::Pattern::UnsignedDecimal:
        break;
    }
    return unsignedDecimal;
}

} // namespace

PatternValidator::PatternValidator(QObject* parent)
    : QValidator(parent)
{
}

void PatternValidator::setPattern(Pattern pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    emit patternChanged();
    emit changed();
}

QString PatternValidator::filtered(Pattern pattern, const QString& text)
{
    const QRegularExpressionMatch match = _expression(pattern).match(text);
    // Every alternative is anchored, so a match always starts at 0.
    return match.hasMatch() ? match.captured(0) : QString();
}

QString PatternValidator::withSeparatorKeys(const QString& text)
{
    QString mapped = text;
    for (QChar& c : mapped) {
        if (c == QChar(0x044E) || c == QChar(0x042E)) // ю, Ю
            c = QLatin1Char('.');
        else if (c == QChar(0x0431) || c == QChar(0x0411)) // б, Б
            c = QLatin1Char(',');
    }
    return mapped;
}

QValidator::State PatternValidator::validate(QString& input, int& pos) const
{
    // The letters must be mapped before the cut: "1ю5" becomes "1.5", while filtering first would
    // leave "1".
    input = filtered(m_pattern, withSeparatorKeys(input));
    pos = std::min(pos, static_cast<int>(input.size()));
    return Acceptable;
}

} // namespace ekhometron
