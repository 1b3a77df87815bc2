// Grid lines, ruler numbers and scroll ranges of the design surface.
#include "format/gridgeometry.h"
#include "format/scrollrange.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {
// Keeps the drawing order, so comparing the list also checks the order of the lines. Exact
// comparison works because both ends of an upright line share one x value.
QList<double> verticalLines(const GridDrawing &g)
{
    QList<double> xs;
    for (const QLineF &l : g.lines)
        if (l.x1() == l.x2())
            xs.append(l.x1());
    return xs;
}
QList<double> horizontalLines(const GridDrawing &g)
{
    QList<double> ys;
    for (const QLineF &l : g.lines)
        if (l.y1() == l.y2())
            ys.append(l.y1());
    return ys;
}
// The end value is included when a step lands on it. Whole-number steps add up without rounding
// error, so results can be compared exactly. The step must be above zero or the loop never ends.
QList<double> steps(double from, double to, double by)
{
    QList<double> out;
    for (double v = from; v <= to; v += by)
        out.append(v);
    return out;
}
} // namespace

// Checks computed lines, numbers and ranges as plain data, without painting anything. Sizes are in
// twips, with 1440 to the inch and 576 to the centimetre, so an inch counts as 2.5 cm.
class GridGeometry : public QObject
{
    Q_OBJECT
private slots:
    void businessCardsAtQuarterInch()
    {
        const GridDrawing g = computeGrid(5040, 2880, 360);
        // The first line lies one step in, at 360, and the last on the card's edge: 14 upright
        // lines, then 8 level ones.
        QCOMPARE(verticalLines(g), steps(360, 5040, 360));
        QCOMPARE(horizontalLines(g), steps(360, 2880, 360));
        // Lines span the whole card.
        QCOMPARE(g.lines.first(), QLineF(360, 0, 360, 2880));
        QCOMPARE(g.lines.last(), QLineF(0, 2880, 5040, 2880));
        // A number's corner lies 180 twips before its mark: 1440 - 180 = 1260 for the first inch.
        // The top ruler comes first, then the left one.
        const QList<RulerNumber> expected = {{{1260, 0}, " 1"}, {{2700, 0}, " 2"}, {{4140, 0}, " 3"},
                                             {{0, 1260}, " 1"}, {{0, 2700}, " 2"}};
        QCOMPARE(g.numbers, expected);
    }

    void rulersByGridSize_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("rulerStep"); // 0: no numbers
        QTest::newRow("1/2 inch") << 720 << 1440;
        QTest::newRow("1/8 inch") << 180 << 1440;
        QTest::newRow("1/16 inch has no numbers") << 90 << 0;
        QTest::newRow("1 cm") << 576 << 576;
        QTest::newRow("1/2 cm") << 288 << 576;
        QTest::newRow("1/8 cm") << 72 << 576;
        QTest::newRow("customised size") << 500 << 0;
    }
    void rulersByGridSize()
    {
        QFETCH(int, grid);
        QFETCH(int, rulerStep);
        const GridDrawing g = computeGrid(5760, 2880, grid);
        // Whole-number division drops a partial step: a grid of 500 gives 11 lines on 5760.
        QCOMPARE(verticalLines(g).size(), 5760 / grid);
        QList<double> tops;
        // A y of 0 picks out the top ruler's numbers, and adding 180 turns each corner back into
        // its mark.
        for (const RulerNumber &n : g.numbers)
            if (n.topLeft.y() == 0)
                tops.append(n.topLeft.x() + 180);
        // The test for 0 also keeps steps() from being called with a step that never advances.
        QCOMPARE(tops, rulerStep ? steps(rulerStep, 5760, rulerStep) : QList<double>{});
        if (rulerStep)
            QCOMPARE(g.numbers.first().text, QStringLiteral(" 1"));
    }

    // The numbers count in the form's own measure: an inch product on a centimetre grid
    // shows inches, and a grid without numbers stays without them.
    void rulersFollowTheFormsMeasure_data()
    {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("measure");
        QTest::addColumn<int>("rulerStep"); // 0: no numbers
        QTest::newRow("inch form, 1/2 cm grid") << 288 << int(RulerKind::Inches) << 1440;
        QTest::newRow("inch form, 1 cm grid") << 576 << int(RulerKind::Inches) << 1440;
        // The marks need not fall on grid lines: 576 is no multiple of 360.
        QTest::newRow("mm form, 1/4 inch grid") << 360 << int(RulerKind::Centimetres) << 576;
        QTest::newRow("inch form, 1/16 inch grid") << 90 << int(RulerKind::Inches) << 0;
        QTest::newRow("no measure: the grid's") << 288 << int(RulerKind::None) << 576;
    }
    void rulersFollowTheFormsMeasure()
    {
        QFETCH(int, grid);
        QFETCH(int, measure);
        QFETCH(int, rulerStep);
        // The measure travels through the table as an int and is cast back here.
        const GridDrawing g = computeGrid(5760, 2880, grid, RulerKind(measure));
        QList<double> tops;
        QList<double> lefts;
        for (const RulerNumber &n : g.numbers)
            (n.topLeft.y() == 0 ? tops : lefts).append((n.topLeft.y() == 0 ? n.topLeft.x()
                                                                           : n.topLeft.y()) +
                                                       180);
        // As far as the grid's lines reach.
        const double right = double(5760 / grid * grid);
        const double bottom = double(2880 / grid * grid);
        QCOMPARE(tops, rulerStep ? steps(rulerStep, right, rulerStep) : QList<double>{});
        QCOMPARE(lefts, rulerStep ? steps(rulerStep, bottom, rulerStep) : QList<double>{});
    }

    void disabledDrawsOnlyTheEdges()
    {
        // These sizes must be caught before any division by the grid. A grid of 72 still draws, as
        // the 1/8 cm row above shows, while 71 does not.
        for (int grid : {12, 71, 0, -5}) {
            const GridDrawing g = computeGrid(5040, 2880, grid);
            // The bottom edge comes before the right one here, whereas a full grid lists upright
            // lines first.
            QCOMPARE(g.lines, (QList<QLineF>{QLineF(0, 2880, 5040, 2880), QLineF(5040, 0, 5040, 2880)}));
            QVERIFY(g.numbers.isEmpty());
        }
    }

    void widthNotAMultipleOfTheGrid()
    {
        const GridDrawing g = computeGrid(1000.4, 700, 360);
        QCOMPARE(verticalLines(g), (QList<double>{360, 720}));
        for (const QLineF &l : g.lines)
            if (l.y1() == l.y2())
                QCOMPARE(l.x2(), 1000.4); // horizontal lines reach the full width
        // The width is rounded before it is divided: 1079.5 rounds to 1080, three lines.
        QCOMPARE(verticalLines(computeGrid(1079.5, 700, 360)).size(), 3);
    }

    void customSizes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("expected"); // -1: keeps the old size
        QTest::newRow("half inch") << "0.5" << 1440.0 << 720;
        QTest::newRow("rounded") << "0.3" << 576.0 << 173;
        QTest::newRow("empty") << "" << 1440.0 << -1;
        QTest::newRow("not a number") << "abc" << 1440.0 << -1;
        QTest::newRow("number with letters") << "2cm" << 576.0 << -1;
        // 23 x 1440 = 33120, which is above 32767, the largest signed 16-bit value.
        QTest::newRow("too big for 16 bits") << "23" << 1440.0 << -1;
        // A negative size is accepted as it stands, and computeGrid then draws only the edges for
        // it.
        QTest::newRow("negative gives a disabled grid") << "-1" << 576.0 << -576;
    }
    void customSizes()
    {
        QFETCH(QString, entry);
        QFETCH(double, factor);
        QFETCH(int, expected);
        const auto size = customGridSize(entry, factor);
        // The -1 stands for an empty result, so a row must not expect -1 as a real size.
        QCOMPARE(size ? int(*size) : -1, expected);
    }

    void scrollRanges_data()
    {
        QTest::addColumn<double>("card");
        QTest::addColumn<double>("surface");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("smallStep");
        // The maximum is the whole card size, not the part that overhangs the surface, and the
        // small step is a tenth of it.
        QTest::newRow("Letter height") << 15120.0 << 13815.0 << true << 15120 << 1512;
        QTest::newRow("small card") << 2880.0 << 13815.0 << false << 0 << 0;
        QTest::newRow("equal is not larger") << 13815.0 << 13815.0 << false << 0 << 0;
        QTest::newRow("step rounded") << 16387.0 << 13815.0 << true << 16387 << 1639;
        // The step is taken after the clamp: 32767 / 10 rounds to 3277, where 40000 would have
        // given 4000.
        QTest::newRow("clamped to 16 bits") << 40000.0 << 13815.0 << true << 32767 << 3277;
    }
    void scrollRanges()
    {
        QFETCH(double, card);
        QFETCH(double, surface);
        QFETCH(bool, visible);
        QFETCH(int, maximum);
        QFETCH(int, smallStep);
        QCOMPARE(scrollBarFor(card, surface), (ScrollBarSetup{visible, maximum, smallStep}));
    }
};
VX_TEST(GridGeometry)

#include "tst_gridgeometry.moc"
