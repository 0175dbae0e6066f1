// The screens' texts take the system's default family, in regular and bold.
// That family must be a real font that draws Latin digits and Cyrillic
// alike: where it is only a name (a Windows whose "MS Shell Dlg" has no face
// behind it), Qt measures with one family, lines of digits come out of
// another and Cyrillic out of a third, and every screen loses its places.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>
#include <QtTest>

class SystemFont : public QObject
{
    Q_OBJECT

private:
    // The families the glyphs of one line of TEXT come from.
    static QStringList drawnFrom(const QString& text, const QFont& font)
    {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            if (const QString family = run.rawFont().familyName(); !families.contains(family))
                families << family;
        }
        return families;
    }

private slots:
    void drawsDigitsAndCyrillicInOneFamily_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // The texts, headings and results; instructions and results are bold.
        QTest::newRow("text") << 14 << false;
        QTest::newRow("bold text") << 14 << true;
        QTest::newRow("result") << 20 << true;
        QTest::newRow("field") << 16 << false;
    }

    void drawsDigitsAndCyrillicInOneFamily()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFont font = QGuiApplication::font();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        const QString family = QFontInfo(font).family();
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic),
                 qPrintable(family + QStringLiteral(" has no Cyrillic")));
        for (const QString& text :
             {QStringLiteral("6360 3.08"), QStringLiteral("α₂ = arcsin(v₂ * sin α₁ / v₁)"),
              QStringLiteral("Алюминий"), QStringLiteral("s/N = 2.0 / 0.65 = 3.08 мм²")}) {
            QCOMPARE(drawnFrom(text, font), QStringList{family});
        }
    }
};

QTEST_MAIN(SystemFont)
#include "system_font_test.moc"
