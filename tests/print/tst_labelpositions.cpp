// Label positions on the page, the fit tests against the paper and the job's margins.
#include "print/labelpositions.h"
#include "support/formbuilder.h"
#include "print/pagetarget.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

class LabelPositions : public QObject
{
    Q_OBJECT
private slots:
    // Every label and card format is a Letter sheet; the single sheets name their paper.
    void paperOfEachFormat_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSizeF>("twips");
        const QSizeF letter(12240, 15840);
        const QList<QSizeF> papers{letter, letter, letter, letter, letter, letter, letter,
                                   QSizeF(11906, 16838), letter, QSizeF(12240, 20160),
                                   QSizeF(10440, 15120)};
        for (int i = 0; i < papers.size(); ++i)
            QTest::newRow(qPrintable(standardFormats()[i].menuText())) << i << papers[i];
    }
    void paperOfEachFormat()
    {
        QFETCH(int, format);
        QFETCH(QSizeF, twips);
        SheetFormat f = test::smallLabels();
        f.ColumnGap = 55; // the single sheets keep the gaps they find
        standardFormats()[format].applyTo(f);
        const QSizeF paper = paperTwips(formatPaper(f));
        QCOMPARE(QSizeF(qRound(paper.width()), qRound(paper.height())), twips);
        // The sheet fits its paper.
        QVERIFY(labelsFitVertically(f, twips.height()));
        QVERIFY(labelsFitHorizontally(f, twips.width()));
    }
    void privateFormatHasNoPaper()
    {
        SheetFormat f = test::smallLabels();
        f.LeftMargin = 400;
        QVERIFY(!formatPaper(f).isValid());
        f.LeftMargin = 360;
        QVERIFY(formatPaper(f).isValid());
    }

    // A changed format keeps the paper of its measure, unless the sheet outgrows it.
    void paperOfTheMeasure_data()
    {
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<float>("labelWidth"); // twips, three columns
        QTest::addColumn<QPageSize>("paper");
        QTest::newRow("inches") << false << 3780.0f << QPageSize(QPageSize::Letter);
        QTest::newRow("millimetres") << true << 3600.0f << QPageSize(QPageSize::A4);
        QTest::newRow("wider than Letter") << false << 4400.0f << QPageSize(QPageSize::Tabloid);
        QTest::newRow("wider than A4") << true << 3760.0f << QPageSize(QPageSize::Letter);
        QTest::newRow("wider than any") << false << 20000.0f << QPageSize(QPageSize::Letter);
    }
    void paperOfTheMeasure()
    {
        QFETCH(bool, millimetres);
        QFETCH(float, labelWidth);
        QFETCH(QPageSize, paper);
        SheetFormat f = test::smallLabels();
        f.LeftMargin = 273.6f; // 0.19 in: no standard format's any more
        f.UnitInches = !millimetres;
        f.UnitMillimetres = millimetres;
        f.LabelWidth = labelWidth;
        QVERIFY(measuredPaper(f).isEquivalentTo(paper));
    }

    void positions_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("x0");
        QTest::addColumn<float>("y0");
        // Small Labels with the job's margins (0, 360): pitches 4020 and 1440.
        QTest::newRow("first") << 1 << 1 << 0 << 0.f << 360.f;
        QTest::newRow("end of top row") << 3 << 3 << 0 << 8040.f << 360.f;
        QTest::newRow("worked example") << 5 << 2 << 1 << 4020.f << 1800.f;
        QTest::newRow("start of second row") << 4 << 1 << 1 << 0.f << 1800.f;
        QTest::newRow("last") << 30 << 3 << 9 << 8040.f << 13320.f;
    }
    void positions()
    {
        QFETCH(int, p);
        const SheetFormat format = jobFormat(test::smallLabels(), {360, 360});
        QCOMPARE(format.LeftMargin, 0.f);
        QCOMPARE(format.TopMargin, 360.f);
        const LabelPosition at = labelPosition(p, format, format.ColumnPitch(), format.RowPitch());
        QTEST(at.column, "column");
        QTEST(at.row, "row");
        QTEST(at.x0, "x0");
        QTEST(at.y0, "y0");
    }

    void fit_data()
    {
        QTest::addColumn<float>("topMargin");
        QTest::addColumn<float>("leftMargin");
        QTest::addColumn<qint16>("rows");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("horizontal");
        // Letter: 12240 x 15840. Small Labels end at 15120 and 12180.
        QTest::newRow("small labels") << 720.f << 360.f << qint16(10) << true << true;
        QTest::newRow("bottom on the edge") << 1440.f << 360.f << qint16(10) << true << true;
        QTest::newRow("bottom past the edge") << 1441.f << 360.f << qint16(10) << false << true;
        QTest::newRow("an eleventh row") << 720.f << 360.f << qint16(11) << false << true;
        QTest::newRow("right on the edge") << 720.f << 420.f << qint16(10) << true << true;
        QTest::newRow("right past the edge") << 720.f << 421.f << qint16(10) << true << false;
    }
    void fit()
    {
        QFETCH(float, topMargin);
        QFETCH(float, leftMargin);
        QFETCH(qint16, rows);
        SheetFormat f = test::smallLabels();
        f.TopMargin = topMargin;
        f.LeftMargin = leftMargin;
        f.Rows = rows;
        QTEST(labelsFitVertically(f, 15840), "vertical");
        QTEST(labelsFitHorizontally(f, 12240), "horizontal");
    }

    void gapsBetweenRowsCountOnlyBetween()
    {
        // The last row's gap lies below the sheet's last label, so it does not count.
        SheetFormat f = test::smallLabels();
        f.RowGap = 100;
        f.TopMargin = 15840 - 10 * 1440 - 9 * 100;
        QVERIFY(labelsFitVertically(f, 15840));
        f.TopMargin += 1;
        QVERIFY(!labelsFitVertically(f, 15840));
    }

    void jobMarginsFromThePrintableCorner()
    {
        // A margin narrower than the printable area's offset lies left of its corner, so
        // the label still lands where the format says on the paper.
        SheetFormat f = test::smallLabels();
        f.LeftMargin = 200;
        f.Rows = 0;
        f.Columns = 0;
        const SheetFormat job = jobFormat(f, {360, 360});
        QCOMPARE(job.LeftMargin, -160.f);
        QCOMPARE(job.TopMargin, 360.f);
        QCOMPARE(job.Rows, qint16(1));
        QCOMPARE(job.Columns, qint16(1));
        // A printer whose printable area starts nearer the edge lowers them less.
        QCOMPARE(jobFormat(test::smallLabels(), {240, 180}).TopMargin, 540.f);
    }
};

VX_TEST(LabelPositions)
#include "tst_labelpositions.moc"
