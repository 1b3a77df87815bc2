// Printer calibration: shifts kept per printer, and the calibration sheet's outlines and
// cross where the job and the paper's edges put them.
#include "support/formbuilder.h"
#include "print/printercalibration.h"
#include "recordingtarget.h"
#include "support/testrunner.h"

#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::DrawnOp;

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
