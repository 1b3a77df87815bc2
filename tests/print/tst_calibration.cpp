// Printer calibration: shifts kept per printer, and the calibration sheet's outlines and
// cross where the job and the paper's edges put them.
#include "format/papers.h"
#include "print/imagepagetarget.h"
#include "print/printercalibration.h"
#include "recordingtarget.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::DrawnOp;

namespace {

// The longest run of dark pixels along one row or column of a page.
struct Run
{
    int length = 0;
    int line = 0;  // the row or column
    int start = 0; // where along it the run begins
};

Run longestRun(const QImage &page, bool across)
{
    Run best;
    const int lines = across ? page.height() : page.width();
    const int length = across ? page.width() : page.height();
    for (int line = 0; line < lines; ++line) {
        int run = 0;
        for (int at = 0; at < length; ++at) {
            const QRgb pixel = across ? page.pixel(at, line) : page.pixel(line, at);
            run = qGray(pixel) < 128 ? run + 1 : 0;
            if (run > best.length)
                best = {run, line, at - run + 1};
        }
    }
    return best;
}

} // namespace

class Calibration : public QObject
{
    Q_OBJECT
private slots:
    void shiftsKeptPerPrinter()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("settings/printers.ini");
        {
            PrinterCalibrations calibrations(file);
            QCOMPARE(calibrations.shift("office"), QPointF());
            QVERIFY(calibrations.setShift("office", QPointF(57.6, -120)));
            QVERIFY(calibrations.setShift("Label Printer/2", QPointF(-14.4, 0)));
        }
        PrinterCalibrations later(file); // another run of the program
        QCOMPARE(later.shift("office"), QPointF(57.6, -120));
        QCOMPARE(later.shift("Label Printer/2"), QPointF(-14.4, 0));
        QCOMPARE(later.shift("label printer/2"), QPointF()); // names are exact
        QVERIFY(later.setShift("office", QPointF()));
        QCOMPARE(PrinterCalibrations(file).shift("office"), QPointF());
        QCOMPARE(PrinterCalibrations(file).shift("Label Printer/2"), QPointF(-14.4, 0));
    }

    void backShiftKeptBesideTheFront()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("printers.ini");
        PrinterCalibrations calibrations(file);
        QCOMPARE(calibrations.backShift("duplex"), QPointF());
        QVERIFY(calibrations.setShift("duplex", QPointF(57.6, -28.8)));
        QVERIFY(calibrations.setScale("duplex", QPointF(1.01, 1)));
        QVERIFY(calibrations.setBackShift("duplex", QPointF(-86.4, 144)));
        QVERIFY(calibrations.setBackShift("Duplex Printer/2", QPointF(0, -14.4)));

        PrinterCalibrations later(file); // another run of the program
        QCOMPARE(later.backShift("duplex"), QPointF(-86.4, 144));
        QCOMPARE(later.backShift("Duplex Printer/2"), QPointF(0, -14.4));
        // The front's calibration is its own.
        QCOMPARE(later.shift("duplex"), QPointF(57.6, -28.8));
        QCOMPARE(later.scale("duplex"), QPointF(1.01, 1));
        QCOMPARE(later.shift("Duplex Printer/2"), QPointF());
        QVERIFY(later.setShift("duplex", QPointF()));
        QCOMPARE(PrinterCalibrations(file).backShift("duplex"), QPointF(-86.4, 144));
        QVERIFY(later.setBackShift("duplex", QPointF()));
        QCOMPARE(PrinterCalibrations(file).backShift("duplex"), QPointF());

        PrinterCalibrations none{QString()};
        QVERIFY(!none.setBackShift("duplex", QPointF(10, 10)));
        QCOMPARE(none.backShift("duplex"), QPointF());
    }

    void noSettingsFileKeepsNothing()
    {
        PrinterCalibrations none{QString()};
        QVERIFY(!none.setShift("office", QPointF(10, 10)));
        QCOMPARE(none.shift("office"), QPointF());
    }

    void sheetShowsTheLabelsAndTheCross_data()
    {
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QPointF>("cross"); // twips from the printable origin
        QTest::newRow("inches") << false << QPointF(2880 - 360, 2880 - 360);
        QTest::newRow("millimetres") << true << QPointF(2880 - 360, 2880 - 360);
    }
    void sheetShowsTheLabelsAndTheCross()
    {
        QFETCH(bool, millimetres);
        QFETCH(QPointF, cross);
        SheetFormat format = test::smallLabels();
        format.UnitMillimetres = millimetres;
        test::RecordingPainter r;
        drawCalibrationSheet(r.painter(), format, {12240, 15840}, {});
        const QList<DrawnOp> ops = r.finish();
        QList<QRectF> outlines;
        QList<QLineF> lines;
        for (const DrawnOp &op : ops) {
            if (op.kind == DrawnOp::Rect && op.brush.style() == Qt::NoBrush)
                outlines << op.rect;
            if (op.kind == DrawnOp::Line)
                lines << op.line;
        }
        // Every label where the job prints it: margins lowered by the quarter inch.
        QCOMPARE(outlines.size(), 30);
        QCOMPARE(outlines.first(), QRectF(0, 360, 3780, 1440));
        QCOMPARE(outlines.last(), QRectF(8040, 13320, 3780, 1440));
        // The cross's two strokes meet at its place; 50 mm is 2880 twips at 57.6 a mm.
        QVERIFY(lines.contains(QLineF(cross - QPointF(720, 0), cross + QPointF(720, 0))));
        QVERIFY(lines.contains(QLineF(cross - QPointF(0, 720), cross + QPointF(0, 720))));
        // The rulers start at the paper's edges, a quarter inch outside the origin.
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QLineF &l) {
            return l.p1().y() == -360 && l.p1().x() > -360 && l.p1().x() < 0;
        }));
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QLineF &l) {
            return l.p1().x() == -360 && l.p1().y() > -360 && l.p1().y() < 0;
        }));
        // The two measuring rulers, 100 mm or 4 in from one corner below the cross.
        const double length = calibrationRulerLength(millimetres);
        const QPointF corner = cross + QPointF(0, 2160);
        QVERIFY(lines.contains(QLineF(corner, corner + QPointF(length, 0))));
        QVERIFY(lines.contains(QLineF(corner, corner + QPointF(0, length))));
    }

    void backCrossLiesBehindTheFront_data()
    {
        QTest::addColumn<QPageSize>("paper");
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<bool>("shortEdge");
        QTest::addColumn<QPointF>("cross"); // twips from the back's left and top edges
        // Letter is 12240 by 15840 twips; the front's cross is 2880 twips in from its left
        // and top edges (2 in, or 50 mm at 57.6 twips a millimetre).
        QTest::newRow("Letter, long edge: mirrored across")
            << QPageSize(QPageSize::Letter) << false << false << QPointF(12240 - 2880, 2880);
        QTest::newRow("Letter, short edge: mirrored down")
            << QPageSize(QPageSize::Letter) << false << true << QPointF(2880, 15840 - 2880);
        // A4 is 210 by 297 mm: 1440 / 25.4 twips a true millimetre.
        const double a4Width = 210 * 1440 / 25.4;
        const double a4Height = 297 * 1440 / 25.4;
        QTest::newRow("A4, long edge: mirrored across")
            << QPageSize(QPageSize::A4) << true << false << QPointF(a4Width - 2880, 2880);
        QTest::newRow("A4, short edge: mirrored down")
            << QPageSize(QPageSize::A4) << true << true << QPointF(2880, a4Height - 2880);
    }
    void backCrossLiesBehindTheFront()
    {
        QFETCH(QPageSize, paper);
        QFETCH(bool, millimetres);
        QFETCH(bool, shortEdge);
        QFETCH(QPointF, cross);
        SheetFormat format = test::smallLabels();
        format.UnitMillimetres = millimetres;
        const QSizeF twips = paperTwips(paper);
        const double dpi = 200;
        ImagePageTarget target(twips, dpi);
        QVERIFY(target.begin());
        // The offsets in use only show in the note: the page target moves the sheet.
        drawBackCalibrationSheet(*target.painter(), format, twips, QPointF(57.6, -28.8), shortEdge);
        QVERIFY(target.end());

        // The cross's strokes are the page's only inch-long lines; they meet at its centre.
        const QImage &page = target.pages().first();
        const Run across = longestRun(page, true);
        const Run down = longestRun(page, false);
        const double inch = dpi;
        QVERIFY2(across.length >= 0.95 * inch && down.length >= 0.95 * inch,
                 qPrintable(QStringLiteral("strokes %1 and %2 pixels long")
                                .arg(across.length)
                                .arg(down.length)));
        const QPointF found(across.start + across.length / 2.0, down.start + down.length / 2.0);
        const QPointF expected = cross * dpi / 1440;
        QVERIFY2(std::abs(found.x() - expected.x()) <= 2 &&
                     std::abs(found.y() - expected.y()) <= 2 &&
                     std::abs(down.line - expected.x()) <= 2 &&
                     std::abs(across.line - expected.y()) <= 2,
                 qPrintable(QStringLiteral("cross at %1, %2 pixels; %3, %4 expected")
                                .arg(found.x())
                                .arg(found.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    void scaleKeptPerPrinterFromTheMeasuredRulers()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("printers.ini");
        PrinterCalibrations calibrations(file);
        QCOMPARE(calibrations.scale("office"), QPointF(1, 1));
        QVERIFY(calibrations.setShift("office", QPointF(57.6, 0)));
        QVERIFY(calibrations.setScale("office", QPointF(100 / 99.2, 1.004)));
        QCOMPARE(PrinterCalibrations(file).scale("office"), QPointF(100 / 99.2, 1.004));
        QCOMPARE(PrinterCalibrations(file).shift("office"), QPointF(57.6, 0)); // beside it
        QVERIFY(calibrations.setScale("office", QPointF(1, 1)));
        QCOMPARE(PrinterCalibrations(file).scale("office"), QPointF(1, 1));
        QVERIFY(!PrinterCalibrations({}).setScale("office", QPointF(1.01, 1)));

        // A ruler measured short is drawn longer; a measure that cannot be one changes nothing.
        const double mm = TwipsPerMillimetre;
        QCOMPARE(scaleForMeasure(99.2 * mm, true), 100 / 99.2);
        QCOMPARE(scaleForMeasure(4.02 * TwipsPerInch, false), 4 / 4.02);
        QCOMPARE(scaleForMeasure(100 * mm, true), 1.0);
        QCOMPARE(scaleForMeasure(50 * mm, true), 1.0);
        QCOMPARE(scaleForMeasure(0, false), 1.0);
    }

    // Values no printer needs come from a broken or hostile file: each is ignored and named,
    // the sheet stays where it is; those within bounds still apply.
    void storedValuesOutOfBoundsAreIgnored()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("printers.ini");
        QVERIFY(test::writeRawTo(file, "[Calibration]\nfar=\"1e15,0\"\nnear=\"144,-72\"\n"
                                       "[Scale]\nfar=\"1e308,1\"\n[BackShift]\nfar=\"0,-14401\"\n"));
        const PrinterCalibrations calibrations(file);
        test::RecordingTarget target({12240, 15840}, {360, 360});
        const QStringList ignored = calibrations.applyTo(target, QStringLiteral("far"));
        QCOMPARE(target.shift(), QPointF());
        QCOMPARE(target.scale(), QPointF(1, 1));
        QCOMPARE(target.backShift(), QPointF());
        QCOMPARE(ignored,
                 (QStringList{"The offset \"1e15,0\" stored for the printer far in printers.ini "
                              "is ignored: an offset is at most 10 inches.",
                              "The scale \"1e308,1\" stored for the printer far in printers.ini "
                              "is ignored: a scale lies between 80 and 125 percent.",
                              "The back offset \"0,-14401\" stored for the printer far in "
                              "printers.ini is ignored: an offset is at most 10 inches."}));
        QVERIFY(calibrations.applyTo(target, QStringLiteral("near")).isEmpty());
        QCOMPARE(target.shift(), QPointF(144, -72));
        // A kernel file as the settings file is not read at all.
        QCOMPARE(PrinterCalibrations(QStringLiteral("/proc/self/pagemap")).shift("far"),
                 QPointF());
    }

    void targetsDrawScaledAndShifted()
    {
        // The job's drawing, recorded in twips, grows from the device's origin.
        test::RecordingTarget target({12240, 15840}, {360, 360});
        target.setShift({144, -72});
        target.setScale({1.1, 0.9});
        QVERIFY(target.begin());
        target.painter()->drawRect(QRectF(1000, 2000, 1440, 1440));
        QVERIFY(target.end());
        const QRectF drawn = target.ofKind(0, DrawnOp::Rect).first().rect;
        QCOMPARE(drawn.topLeft(), QPointF(1.1 * 1144, 0.9 * 1928));
        QCOMPARE(drawn.size(), QSizeF(1.1 * 1440, 0.9 * 1440));
    }
};

VX_TEST(Calibration)
#include "tst_calibration.moc"
