#pragma once

#include <QRegularExpression>
#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace ekhometron {

// The input filter of a numeric field. It never rejects a change: it keeps
// the part of the new text that the allow-pattern matches at its start and
// drops the rest, so a keystroke the pattern cannot take is simply ignored
// and a paste keeps its admissible beginning.
class PatternValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Pattern pattern READ pattern WRITE setPattern NOTIFY patternChanged)

public:
    enum class Pattern
    {
        UnsignedDecimal,
        SignedDecimal,
        ProbeAngle,
    };
    Q_ENUM(Pattern)

    explicit PatternValidator(QObject* parent = nullptr);

    Pattern pattern() const { return m_pattern; }
    void setPattern(Pattern pattern);

    State validate(QString& input, int& pos) const override;

    // The text with the letters that share a key with "." and "," on the
    // English layout ("ю", "б" on the Russian one) read as those separators,
    // so that a digit typed on the wrong layout does not vanish; every other
    // character is left as it stands.
    static QString withSeparatorKeys(const QString& text);

    // The admissible beginning of text under the given pattern.
    static QString filtered(Pattern pattern, const QString& text);

signals:
    void patternChanged();

private:
    Pattern m_pattern = Pattern::UnsignedDecimal;
};

} // namespace ekhometron
