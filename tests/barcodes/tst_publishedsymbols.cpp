// Symbols compared with the examples their standards publish.
#include "barcodes/symbology.h"
#include "barcodes/zintencoder.h"
#include "support/testrunner.h"

#include <QMap>
#include <QTest>
#include <zint.h>

using namespace vx;

namespace {

// The four bar states of a four-state code from the bars' ends: F full, A ascender,
// D descender, T tracker. A bar may come in parts, one above the other.
QString fourStates(const SymbolDrawing &d)
{
    QMap<qreal, QRectF> bars; // by left edge
    qreal top = 1e9, bottom = -1e9;
    for (const QRectF &r : d.bars) {
        const qreal x = std::round(r.left() * 1000) / 1000;
        bars[x] = bars.contains(x) ? bars[x].united(r) : r;
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    const qreal slack = (bottom - top) / 20;
    QString states;
    for (const QRectF &r : std::as_const(bars)) {
        const bool up = r.top() < top + slack;
        const bool down = r.bottom() > bottom - slack;
        states += up && down ? u'F' : up ? u'A' : down ? u'D' : u'T';
    }
    return states;
}

} // namespace

class PublishedSymbols : public QObject
{
    Q_OBJECT
private slots:
    void intelligentMail_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("states");
        // USPS-B-3200 (Intelligent Mail Barcode 4-State, Rev. H), Figure 5: tracking code
        // 01234567094987654321 with routing code 01234567891.
        QTest::newRow("USPS-B-3200 Figure 5, dash between")
            << "01234567094987654321-01234567891"
            << "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA";
        // The same codes as people type them: blanks, or nothing, between.
        QTest::newRow("USPS-B-3200 Figure 5, blank between")
            << "01234567094987654321 01234567891"
            << "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA";
        QTest::newRow("USPS-B-3200 Figure 5, run together")
            << "0123456709498765432101234567891"
            << "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA";
    }
    void intelligentMail()
    {
        QFETCH(QString, data);
        QFETCH(QString, states);
        const SymbolDrawing d = encodeSymbol(*readSymbolTag(u"imb"), data, QSizeF(4320, 240));
        QVERIFY2(d.ok(), qPrintable(d.error));
        QCOMPARE(fourStates(d), states);
        for (const QRectF &r : d.bars)
            QVERIFY(r.left() > 0 && r.right() < 4320 && r.top() >= 0 && r.bottom() <= 240);
    }

    // ISO/IEC 15438:2015 Figure 1: "PDF417 Symbology Standard" at error correction level 1
    // in 2 data columns is 10 rows of 103 modules (start, left row indicator, two data
    // columns, right row indicator, stop).
    void pdf417Figure()
    {
        ZintSettings settings;
        settings.symbology = BARCODE_PDF417;
        settings.option1 = 1;
        settings.option2 = 2;
        settings.inputMode = UNICODE_MODE;
        const ZintSymbol z = zintEncode(settings, "PDF417 Symbology Standard");
        QVERIFY(z.drawing.ok());
        QCOMPARE(z.rows, 10);
        QCOMPARE(z.columns, 103);
    }

    // The registry's PDF417 keeps its rows' proportions in any box: modules as wide as the
    // rows are high divided by three at least, as ISO/IEC 15438 asks (row height >= 3X).
    void pdf417InABox()
    {
        const SymbolDrawing d = encodeSymbol(*readSymbolTag(u"pdf417"),
                                             QStringLiteral("PDF417 Symbology Standard"),
                                             QSizeF(2880, 720));
        QVERIFY(d.ok());
        qreal narrowest = 1e9, lowest = 1e9;
        for (const QRectF &r : d.bars) {
            narrowest = std::min(narrowest, r.width());
            lowest = std::min(lowest, r.height());
        }
        QVERIFY(lowest >= 3 * narrowest - 1e-3);
    }
};

VX_TEST(PublishedSymbols)
#include "tst_publishedsymbols.moc"
