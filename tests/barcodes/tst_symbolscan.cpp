// Symbols painted as the printout paints them, read back by real decoders.
#include "barcodes/symbology.h"
#include "merge/vcard.h"
#include "barcodes/symbolpainter.h"
#include "support/testrunner.h"
#include "symbolreading.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// The symbol at 300 dots per inch on white, as a printer would put it on paper.
QImage painted(const SymbolDrawing &drawing, QSizeF box)
{
    // A twip is 1/1440 inch, so a box of 1440 twips becomes 300 pixels, and 340 with the margin
    // added below.
    const qreal dotsPerTwip = 300.0 / 1440.0;
    // The 40 extra pixels are shared out as 20 on each side by the translation below; change both
    // together or the symbol moves off centre.
    QImage image((box * dotsPerTwip).toSize() + QSize(40, 40), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    // The shift comes before the scaling so that 20 counts pixels. In the other order it would
    // count twips and leave only about 4 pixels.
    p.translate(20, 20);
    p.scale(dotsPerTwip, dotsPerTwip);
    paintSymbol(p, drawing, QPointF(0, 0), Qt::black);
    return image;
}

} // namespace

// Each row is encoded, painted into an image, saved as a PNG and handed to an outside decoder
// program. The text that comes back is compared with the row, so encoding, fitting and painting
// are tested together.
class SymbolScan : public QObject
{
    Q_OBJECT
private slots:
    // The read column is kept apart from the data because a decoder may report more or other
    // characters than were typed, such as an added check digit.
    void read_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("decoder");
        QTest::addColumn<QString>("read");
        const QSizeF inch(1440, 1440);
        const QSizeF linear(4320, 1200);
        ContactParts ada;
        ada.firstName = QStringLiteral("Ada");
        ada.lastName = QStringLiteral("Lovelace");
        ada.organisation = QStringLiteral("Analytical, Ltd.");
        ada.workPhone = QStringLiteral("+44 20 7946 0000");
        ada.email = QStringLiteral("ada@example.com");
        // The same text is used as data and as expected reading, so its line breaks, commas and
        // plus sign must all survive the round trip.
        const QString card = contactCaption(ada);
        QTest::newRow("QR level M, a web address")
            << "qrcode:M" << "https://example.com/vx?id=4711" << inch << "zbarimg"
            << "https://example.com/vx?id=4711";
        QTest::newRow("QR level H, a contact card") << "qrcode:H" << card << inch << "zbarimg"
                                                    << card;
        QTest::newRow("QR level L, accented letters")
            << "qrcode:L" << "Crème brûlée, 4 €" << inch << "zbarimg" << "Crème brûlée, 4 €";
        QTest::newRow("Code 128, subsets switched")
            << "code128" << "VX-4711/abc 0123456789" << linear << "zbarimg"
            << "VX-4711/abc 0123456789";
        QTest::newRow("Code 128 with its readable line")
            << "code128:text" << "SHIP-0042" << linear << "zbarimg" << "SHIP-0042";
        // The brackets mark the identifiers for people and are not encoded, so the reading runs
        // 01, the GTIN, 17 and the date together.
        QTest::newRow("GS1-128, GTIN and expiry date")
            << "gs1-128" << "(01)09501101530003(17)260101" << linear << "zbarimg"
            << "010950110153000317260101";
        // The digits given add up to 90 with weights 1 and 3, so a 0 is appended and read back.
        QTest::newRow("EAN-13, check digit computed")
            << "ean13:text" << "501234567890" << linear << "zbarimg" << "5012345678900";
        QTest::newRow("EAN-13, check digit given")
            << "ean13" << "4006381333931" << linear << "zbarimg" << "4006381333931";
        QTest::newRow("EAN-8, check digit computed")
            << "ean8:text" << "9638507" << QSizeF(2160, 1200) << "zbarimg" << "96385074";
        QTest::newRow("EAN-8, check digit given")
            << "ean8" << "96385074" << QSizeF(2160, 1200) << "zbarimg" << "96385074";
        // zbarimg reports a UPC-A as the EAN-13 it is part of: a 0 in front.
        QTest::newRow("UPC-A, check digit computed")
            << "upca:text" << "01234567890" << linear << "zbarimg" << "0012345678905";
        QTest::newRow("Data Matrix, text")
            << "datamatrix" << "Vellumix DM 4711" << inch << "dmtxread" << "Vellumix DM 4711";
        QTest::newRow("Data Matrix, in a wide box")
            << "datamatrix" << "LOT 20261214" << QSizeF(2880, 900) << "dmtxread" << "LOT 20261214";
    }
    void read()
    {
        QFETCH(QString, tag);
        QFETCH(QString, data);
        QFETCH(QSizeF, box);
        QFETCH(QString, decoder);
        QFETCH(QString, read);
        // Asked before any encoding, so a machine without the decoder skips the row and does not
        // fail it.
        if (decoderProgram(decoder).isEmpty())
            QSKIP(qPrintable(decoder + QStringLiteral(" is not installed")));
        const SymbolDrawing drawing = encodeSymbol(*readSymbolTag(tag), data, box);
        QVERIFY2(drawing.ok(), qPrintable(drawing.error));
        // The directory and the picture in it are removed when this object goes out of scope, so
        // it must outlive the decoder's run.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("symbol.png"));
        QVERIFY(painted(drawing, box).save(png));
        const QStringList texts =
            decoder == u"zbarimg" ? zbarTexts({png}) : dmtxTexts({png}, 1);
        // Comparing whole lists also fails when nothing is found or when a second symbol is
        // reported.
        QCOMPARE(texts, QStringList{read});
    }
};

VX_TEST(SymbolScan)
#include "tst_symbolscan.moc"
