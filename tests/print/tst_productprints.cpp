// Printing on a label product's sheet (--product): every label's top-left corner lands on
// the paper where the product's published layout puts it, within a tenth of a millimetre,
// narrow margins included. The job prints a square at each label's corner onto a target
// that records its geometry in twips, as the PDF would hold it.
#include "format/productcatalogue.h"
#include "formfile/formfilewriter.h"
#include "print/batchprint.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// A recording printer that hands its pages over when the job lets it go.
struct Printout
{
    QList<QList<DrawnOp>> pages;
    QSizeF paper;
    QPointF printableOffset; // where the recorded (0, 0) lies on the paper
};

class KeptTarget : public RecordingTarget
{
public:
    KeptTarget(const QSizeF &paper, Printout &keep) : RecordingTarget(paper), m_keep(keep) {}
    ~KeptTarget() override
    {
        m_keep.pages = pages;
        m_keep.paper = pageSize();
        m_keep.printableOffset = printableOffset();
    }

private:
    Printout &m_keep;
};

constexpr double TwipsPerMm = 1440.0 / 25.4;
constexpr double Tolerance = 0.1 * TwipsPerMm;

} // namespace

class ProductPrints : public QObject
{
    Q_OBJECT
private slots:
    void labelCornersOnThePaper_data()
    {
        // The product's own figures as its maker publishes them, in its unit: columns,
        // rows, the first label's left and top edge, the steps across and down.
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QList<double>>("layout"); // columns, rows, x0, y0, dx, dy
        QTest::addColumn<QSizeF>("paper");         // twips
        const QSizeF letter(12240, 15840);
        const QSizeF a4(210 * TwipsPerMm, 297 * TwipsPerMm);
        // Avery's template data sheets: 5160 has a 0.19 in (3/16) side margin, nearer
        // than the format's quarter inch; the sheet moves to put it back.
        QTest::newRow("Avery 5160 address, narrow margin")
            << "Avery 5160"
            << "in" << QList<double>{3, 10, 0.1875, 0.5, 2.75, 1} << letter;
        QTest::newRow("Avery 5163 shipping")
            << "Avery 5163"
            << "in" << QList<double>{2, 5, 0.15625, 0.5, 4.1875, 2} << letter;
        QTest::newRow("Avery 5395 name badges")
            << "Avery 5395"
            << "in" << QList<double>{2, 4, 0.6875, 0.583333, 3.75, 2.5} << letter;
        QTest::newRow("Avery 8293 round 1.5 in")
            << "Avery 8293"
            << "in" << QList<double>{4, 5, 0.5, 0.75, 2, 2} << letter;
        QTest::newRow("Avery 5824 CD") << "Avery 5824"
                                       << "in" << QList<double>{1, 2, 2, 0.5, 0, 5.5} << letter;
        // Avery UK's template data sheets, millimetres on A4.
        QTest::newRow("Avery L7160 address, A4")
            << "Avery L7160"
            << "mm" << QList<double>{3, 7, 7.25, 15.15, 66, 38.1} << a4;
        QTest::newRow("Avery L7651 mini labels")
            << "Avery L7651"
            << "mm" << QList<double>{5, 13, 4.75, 10.7, 40.6, 21.2} << a4;
        // Avery Zweckform's data sheets.
        QTest::newRow("Zweckform C32011 business cards")
            << "Zweckform C32011"
            << "mm" << QList<double>{2, 5, 15, 13.5, 95, 54} << a4;
        QTest::newRow("Zweckform 3474 address, edge to edge")
            << "Zweckform 3474"
            << "mm" << QList<double>{3, 8, 0, 0.5, 70, 37} << a4;
        // Herma's data sheets.
        QTest::newRow("Herma 4093 CD") << "Herma 4093"
                                       << "mm" << QList<double>{1, 2, 47, 16.5, 0, 148} << a4;
        QTest::newRow("Herma 4606 return address")
            << "Herma 4606"
            << "mm" << QList<double>{5, 13, 9.5, 10.5, 38, 21.2} << a4;
        // The generic oval sheet: 3.25 x 2 in ovals, 8 a sheet.
        QTest::newRow("Generic US-8OV ovals")
            << "Generic US-8OV"
            << "in" << QList<double>{2, 4, 0.75, 1.125, 3.75, 2.25} << letter;
    }
    void labelCornersOnThePaper()
    {
        QFETCH(QString, product);
        QFETCH(QString, unit);
        QFETCH(QList<double>, layout);
        QFETCH(QSizeF, paper);

        QTemporaryDir dir;
        FormDocument form;
        form.setCurrentFormat(smallLabels());
        addShape(form, QStringLiteral("square"), 0, 0, 100, 100);
        const QString formPath = dir.filePath(QStringLiteral("corner.frm"));
        QVERIFY(WriteFormFile(form, formPath));

        Printout printout;
        const PrinterOpener printer = [&](const QString &, const QPageSize &page, QString *) {
            return std::unique_ptr<PageTarget>(new KeptTarget(paperTwips(page), printout));
        };
        const ProductFolders shipped{
            {QDir::cleanPath(QStringLiteral(VX_TEST_DATA "/../../data/products"))}, {}, {}};
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status = runBatchPrint(
            parseBatchArguments({"--print", formPath, "--product", product, "--printer", "x"}),
            AppSettings{}, outStream, errStream, false, printer, &shipped);
        errStream.flush();
        QVERIFY2(status == BatchWritten, qPrintable(err));
        // The sheet fits its paper once it is moved where the product puts it.
        QVERIFY2(!err.contains(QStringLiteral("may not fit")), qPrintable(err));
        QVERIFY(std::abs(printout.paper.width() - paper.width()) < 1);
        QVERIFY(std::abs(printout.paper.height() - paper.height()) < 1);

        const double perUnit = unit == u"in" ? 1440.0 : TwipsPerMm;
        const int columns = int(layout[0]), rows = int(layout[1]);
        QList<QPointF> expected;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column)
                expected << QPointF(layout[2] + column * layout[4], layout[3] + row * layout[5]) *
                                perUnit;
        QCOMPARE(printout.pages.size(), 1);
        const QList<DrawnOp> squares = [&] {
            QList<DrawnOp> found;
            for (const DrawnOp &op : printout.pages.first())
                if (op.kind == DrawnOp::Rect)
                    found << op;
            return found;
        }();
        QCOMPARE(squares.size(), expected.size());
        for (qsizetype i = 0; i < squares.size(); ++i) {
            const QPointF corner = squares[i].rect.topLeft() + printout.printableOffset;
            QVERIFY2(QLineF(corner, expected[i]).length() <= Tolerance,
                     qPrintable(QStringLiteral("label %1 at %2, %3 twips, not %4, %5")
                                    .arg(i + 1)
                                    .arg(corner.x())
                                    .arg(corner.y())
                                    .arg(expected[i].x())
                                    .arg(expected[i].y())));
        }
    }

    // --list-products and a --product the catalogue does not hold.
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("list by part number")
            << QStringList{"--list-products", "5160"} << int(BatchWritten)
            << "Avery 5160                   2.625 x 1 in         3 x 10       Letter       "
               "Address Labels"
            << "";
        QTest::newRow("list by words and size")
            << QStringList{"--list-products", "zweckform", "85", "x", "54"} << int(BatchWritten)
            << "Zweckform C32011             85 x 54 mm           2 x 5        A4           "
               "Business Cards"
            << "";
        QTest::newRow("nothing found")
            << QStringList{"--list-products", "no-such-label"} << int(BatchRefused) << ""
            << "";
        QTest::newRow("unknown product")
            << QStringList{"--print", "FORM", "--product", "Nobody 1"} << int(BatchUsage) << ""
            << "vellumix: there is no label product 'Nobody 1' (--list-products lists them)";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        FormDocument form;
        form.setCurrentFormat(smallLabels());
        const QString formPath = dir.filePath(QStringLiteral("card.frm"));
        QVERIFY(WriteFormFile(form, formPath));
        arguments.replaceInStrings(QStringLiteral("FORM"), formPath);
        const ProductFolders shipped{
            {QDir::cleanPath(QStringLiteral(VX_TEST_DATA "/../../data/products"))}, {}, {}};
        QString outText, errText;
        QTextStream outStream(&outText), errStream(&errText);
        QCOMPARE(runBatchPrint(parseBatchArguments(arguments), AppSettings{}, outStream, errStream,
                               false, {}, &shipped),
                 status);
        outStream.flush();
        errStream.flush();
        QVERIFY2(outText.split(u'\n').contains(out) || out.isEmpty(), qPrintable(outText));
        if (out.isEmpty() && status != BatchWritten)
            QVERIFY(outText.isEmpty());
        QCOMPARE(errText.trimmed(), err);
    }
};

VX_TEST(ProductPrints)

#include "tst_productprints.moc"
