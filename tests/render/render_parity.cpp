// Every screen drawn by the software scene graph (the default) and by the
// hardware one must be the same picture: the screenshot tool shoots all of
// them under each, and the pairs are compared pixel by pixel.
//
// What may differ is antialiasing, and only that:
// - a smooth area (fills, shadows, the background picture) within 8 of 255
//   per channel of the other picture's 3x3 neighbourhood. The two scale the
//   background and round the shadows' alpha a little differently (seen: 2);
//   a missing or misplaced shadow differs by 20 and more.
// - an edge in both pictures (a 3x3 luminance range of 16 or more: glyphs,
//   outlines, the rims of rounded boxes, even of a white menu over its own
//   shadow, which the hardware path rims a little darker; a shadow or the
//   background changes by 8 at most over 3x3) within 8 of the other's 5x5
//   neighbourhood, or with the same ink: 3x3 means within 48. The hardware
//   path places glyphs and one-pixel lines at fractional positions where the
//   software one rounds to whole pixels, which moves an edge by up to a
//   pixel or splits a stem over two pixels with the same ink. A missing
//   outline is no edge in one of the pictures, so it falls under the 8.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int smoothTolerance = 8;
constexpr int edgeContrast = 16;
constexpr int inkTolerance = 48;

int luminance(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// Per channel: how far the pixel (x, y) of `a` lies outside the range of
// `b`'s pixels within `reach` of it.
int outsideNeighbourhood(const QImage& a, const QImage& b, int x, int y, int reach)
{
    const QRgb value = a.pixel(x, y);
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int j = std::max(0, y - reach); j <= std::min(b.height() - 1, y + reach); ++j) {
        for (int i = std::max(0, x - reach); i <= std::min(b.width() - 1, x + reach); ++i) {
            const QRgb c = b.pixel(i, j);
            const int channels[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int k = 0; k < 3; ++k) {
                low[k] = std::min(low[k], channels[k]);
                high[k] = std::max(high[k], channels[k]);
            }
        }
    }
    const int channels[3] = {qRed(value), qGreen(value), qBlue(value)};
    int worst = 0;
    for (int k = 0; k < 3; ++k)
        worst = std::max({worst, low[k] - channels[k], channels[k] - high[k]});
    return worst;
}

int outside(const QImage& a, const QImage& b, int x, int y, int reach)
{
    return std::max(outsideNeighbourhood(a, b, x, y, reach), outsideNeighbourhood(b, a, x, y, reach));
}

bool isEdge(const QImage& image, int x, int y)
{
    int low = 255;
    int high = 0;
    for (int j = std::max(0, y - 1); j <= std::min(image.height() - 1, y + 1); ++j) {
        for (int i = std::max(0, x - 1); i <= std::min(image.width() - 1, x + 1); ++i) {
            const int l = luminance(image.pixel(i, j));
            low = std::min(low, l);
            high = std::max(high, l);
        }
    }
    return high - low >= edgeContrast;
}

int inkDifference(const QImage& a, const QImage& b, int x, int y)
{
    int sums[2][3] = {};
    int n = 0;
    for (int j = std::max(0, y - 1); j <= std::min(a.height() - 1, y + 1); ++j) {
        for (int i = std::max(0, x - 1); i <= std::min(a.width() - 1, x + 1); ++i) {
            const QRgb ca = a.pixel(i, j);
            const QRgb cb = b.pixel(i, j);
            sums[0][0] += qRed(ca), sums[0][1] += qGreen(ca), sums[0][2] += qBlue(ca);
            sums[1][0] += qRed(cb), sums[1][1] += qGreen(cb), sums[1][2] += qBlue(cb);
            ++n;
        }
    }
    int worst = 0;
    for (int k = 0; k < 3; ++k)
        worst = std::max(worst, std::abs(sums[0][k] - sums[1][k]) / n);
    return worst;
}

struct Mismatch
{
    int pixels = 0;
    QPoint first;
};

Mismatch compareWithinAntialiasing(const QImage& a, const QImage& b, QImage* marks)
{
    Mismatch mismatch;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (outside(a, b, x, y, 1) <= smoothTolerance)
                continue;
            if (isEdge(a, x, y) && isEdge(b, x, y) &&
                (outside(a, b, x, y, 2) <= smoothTolerance || inkDifference(a, b, x, y) <= inkTolerance))
                continue;
            if (mismatch.pixels++ == 0)
                mismatch.first = QPoint(x, y);
            if (marks)
                marks->setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return mismatch;
}

bool isFace(QRgb c)
{
    // Theme.lightBlue, #E9F7FD, the face of every raised button.
    return std::abs(qRed(c) - 0xE9) <= 2 && std::abs(qGreen(c) - 0xF7) <= 2 && std::abs(qBlue(c) - 0xFD) <= 2;
}

// The first button face met going down the column x: its top and bottom row.
std::pair<int, int> firstFace(const QImage& image, int x)
{
    int top = -1;
    for (int y = 0; y < image.height(); ++y) {
        if (isFace(image.pixel(x, y))) {
            if (top < 0)
                top = y;
        } else if (top >= 0) {
            if (y - top >= 40)
                return {top, y - 1};
            top = -1;
        }
    }
    return {-1, -1};
}

} // namespace

class RenderParity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const char* renderer : {"software", "gpu"}) {
            QDir(m_dir.path()).mkpath(QString::fromLatin1(renderer));
            QProcess shots;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The choice under test is the tool's option, not the caller's.
            environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
            shots.setProcessEnvironment(environment);
            shots.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // What it prints (the files it writes) is of no use here.
            shots.setStandardOutputFile(QProcess::nullDevice());
            shots.start(QStringLiteral(SHOTS_TOOL),
                        {QStringLiteral("--renderer=") + QString::fromLatin1(renderer),
                         m_dir.filePath(QString::fromLatin1(renderer))});
            QVERIFY(shots.waitForFinished(300000));
            QCOMPARE(shots.exitStatus(), QProcess::NormalExit);
            QCOMPARE(shots.exitCode(), 0);
        }
    }

    void screensMatch_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(m_dir.filePath(QStringLiteral("software")))
                                      .entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        // The menu in two widths and every calculator screen.
        QVERIFY(files.size() >= 7);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void screensMatch()
    {
        QFETCH(QString, file);
        const QImage software(m_dir.filePath(QStringLiteral("software/") + file));
        const QImage gpu(m_dir.filePath(QStringLiteral("gpu/") + file));
        QVERIFY(!software.isNull());
        QVERIFY(!gpu.isNull());
        QCOMPARE(gpu.size(), software.size());
        QImage marks = software.convertToFormat(QImage::Format_RGB32);
        const Mismatch mismatch =
            compareWithinAntialiasing(software.convertToFormat(QImage::Format_RGB32),
                                      gpu.convertToFormat(QImage::Format_RGB32), &marks);
        if (mismatch.pixels > 0) {
            const QString kept = QDir::current().filePath(QStringLiteral("render-mismatch-") + file);
            marks.save(kept);
            qWarning("%d pixels differ beyond antialiasing, the first at (%d, %d); marked in %s",
                     mismatch.pixels, mismatch.first.x(), mismatch.first.y(), qPrintable(kept));
        }
        QCOMPARE(mismatch.pixels, 0);
    }

    // The shadows are drawn under both: just under a raised button it is
    // clearly darker than the background far beside it.
    void shadowsDrawn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("darker");
        // Every calculator screen, fresh in the menu's width.
        const QStringList screens =
            QDir(m_dir.filePath(QStringLiteral("software")))
                .entryList({QStringLiteral("*-fresh-560.png")}, QDir::Files, QDir::Name);
        QVERIFY(!screens.isEmpty());
        for (const char* renderer : {"software", "gpu"}) {
            const QString dir = QString::fromLatin1(renderer) + QLatin1Char('/');
            // A menu button (elevation 5) and "Назад в меню" (Material's 2).
            QTest::addRow("%s menu button", renderer) << dir + QStringLiteral("menu.png") << 520 << 3 << 25;
            for (const QString& screen : screens)
                QTest::addRow("%s back button, %s", renderer, qPrintable(screen))
                    << dir + screen << 170 << 2 << 20;
        }
    }

    void shadowsDrawn()
    {
        QFETCH(QString, file);
        QFETCH(int, column);
        QFETCH(int, below);
        QFETCH(int, darker);
        const QImage image(m_dir.filePath(file));
        QVERIFY(!image.isNull());
        const auto [top, bottom] = firstFace(image, column);
        QVERIFY2(top >= 0, "no button face found");
        const int shadow = luminance(image.pixel(column, bottom + below));
        const int background = luminance(image.pixel(4, (top + bottom) / 2));
        QVERIFY2(background - shadow >= darker,
                 qPrintable(QStringLiteral("under the button %1, beside it %2").arg(shadow).arg(background)));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(RenderParity)

#include "render_parity.moc"
