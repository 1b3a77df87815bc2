// The printer page target: paper coordinates with the printable origin a quarter inch in,
// whatever border the printer has, and that border reported for the job's warning.
#include "print/pdfpagetarget.h"
#include "print/printerpagetarget.h"
#include "support/testrunner.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

class PrinterTarget : public QObject
{
    Q_OBJECT
private slots:
    void originIsAQuarterInchInWhateverTheBorder_data()
    {
        QTest::addColumn<QMarginsF>("border"); // points, the printer's least margins
        QTest::addColumn<QPointF>("shift");    // twips
        QTest::newRow("no border") << QMarginsF() << QPointF();
        QTest::newRow("18 pt") << QMarginsF(18, 18, 18, 18) << QPointF();
        QTest::newRow("30 pt left, 50 pt top") << QMarginsF(30, 50, 0, 0) << QPointF();
        QTest::newRow("calibrated") << QMarginsF(30, 50, 0, 0) << QPointF(100, -50);
    }
    void originIsAQuarterInchInWhateverTheBorder()
    {
        QFETCH(QMarginsF, border);
        QFETCH(QPointF, shift);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("sheet.pdf"));
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          border, QPageLayout::Point, border));
        PrinterPageTarget target(&printer);
        target.setShift(shift);
        QCOMPARE(target.pageSize(), QSizeF(12240, 15840));
        QCOMPARE(target.printableOffset(), QPointF(360, 360));
        QCOMPARE(target.unprintableBorder(), border * 20);
        QVERIFY(printer.fullPage());

        QVERIFY(target.begin());
        // The device's (0, 0) is the paper's corner: the painter's origin lies 360 twips
        // (and the shift) inside it, in the printer's dots.
        const double dots = target.dotsPerInch() / 1440.0;
        const QPointF origin = target.painter()->transform().map(QPointF(0, 0));
        QCOMPARE(origin, (QPointF(360, 360) + shift) * dots);
        QVERIFY(target.newPage());
        QCOMPARE(target.painter()->transform().map(QPointF(1440, 0)),
                 (QPointF(1800, 360) + shift) * dots);
        QVERIFY(target.end());
    }

    // The PDF target moves its sheet the same way.
    void pdfShiftsLikeAPrinter()
    {
        QTemporaryDir dir;
        PdfPageTarget target(dir.filePath("sheet.pdf"), QPageSize(QPageSize::Letter));
        target.setShift({100, -50});
        QVERIFY(target.begin());
        QCOMPARE(target.painter()->transform().map(QPointF(1440, 0)),
                 QPointF(1800 + 100, 360 - 50) * (target.dotsPerInch() / 1440.0));
        QVERIFY(target.end());
    }
};

VX_TEST(PrinterTarget)
#include "tst_printerpagetarget.moc"
