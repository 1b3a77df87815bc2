// The bar code registry: tags read and written, data rules with their reasons, and how a
// symbol is fitted into its box.
#include "barcodes/symbology.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

namespace {

// Bounds of the bars alone, in the box's coordinates; the texts of a readable line do not count. A
// drawing without bars gives a null rectangle, with all its edges at 0.
QRectF extent(const SymbolDrawing &d)
{
    QRectF all;
    for (const QRectF &r : d.bars)
        all = all.isNull() ? r : all.united(r);
    return all;
}

} // namespace

// Qt Test runs each `..._data()` slot first and then its partner once per row, so a column's name
// and type must match the QFETCH that reads it. A check that fails leaves the function at once,
// and the lines after it may rely on what it checked.
class SymbolRegistry : public QObject
{
    Q_OBJECT
private slots:
    // What each kind lets the text panel offer, and the options its tag then accepts: a
    // level only where levels are chosen, ":gs1" only in GS1 mode, ":text" only with a
    // readable line.
    void capabilities_data()
    {
        // Cells are matched to columns by order. Qt Test notices a cell of the wrong type, but not
        // two of the three bools swapped.
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("levels");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<bool>("contact");
        QTest::addColumn<DataRule>("rule");
        QTest::newRow("Code 39") << "barcode"
                                 << "" << false << false << false << DataRule::Code39Characters;
        QTest::newRow("PostNET") << "postnet"
                                 << "" << false << false << false << DataRule::PostNetDigits;
        // The levels are compared as one string, so their order counts as well as their letters.
        QTest::newRow("QR Code") << "qrcode"
                                 << "LMQH" << false << false << true << DataRule::Encoder;
        QTest::newRow("Data Matrix") << "datamatrix"
                                     << "" << true << false << false << DataRule::Encoder;
        QTest::newRow("Code 128") << "code128"
                                  << "" << false << true << false << DataRule::Encoder;
        // False in the gs1 column means that there is no such mode to choose: "gs1-128:gs1" has to
        // be refused, although the data is always GS1.
        QTest::newRow("GS1-128: GS1 always, no option") << "gs1-128"
                                                        << "" << false << true << false << DataRule::Encoder;
        QTest::newRow("EAN-13") << "ean13"
                                << "" << false << true << false << DataRule::Encoder;
        QTest::newRow("EAN-8") << "ean8"
                               << "" << false << true << false << DataRule::Encoder;
        QTest::newRow("UPC-A") << "upca"
                               << "" << false << true << false << DataRule::Encoder;
        QTest::newRow("PDF417") << "pdf417"
                                << "" << false << false << false << DataRule::Encoder;
        QTest::newRow("Intelligent Mail") << "imb"
                                          << "" << false << false << false << DataRule::Encoder;
    }
    void capabilities()
    {
        QFETCH(QString, tag);
        QFETCH(QString, levels);
        QFETCH(bool, gs1);
        QFETCH(bool, readable);
        QFETCH(bool, contact);
        QFETCH(DataRule, rule);
        const std::optional<SymbolTag> code = readSymbolTag(tag);
        // The dereference below needs a tag that was read; a null optional ends the row here.
        QVERIFY(code);
        const Symbology &kind = *code->kind;
        QCOMPARE(QString(kind.correctionLevels), levels);
        QCOMPARE(kind.choosesCorrection(), !levels.isEmpty());
        QCOMPARE(kind.gs1Mode, gs1);
        QCOMPARE(kind.readableLine, readable);
        QCOMPARE(kind.contactCard, contact);
        QCOMPARE(kind.dataRule, rule);
        // The options follow the answers: each level is taken where levels are chosen.
        for (QChar level : QStringLiteral("LMQH")) {
            // With no levels in the row, contains() is false for all four letters, so "ean13:L"
            // must be refused; for qrcode all four must be read and written back unchanged.
            const auto withLevel = readSymbolTag(tag + u':' + level);
            QCOMPARE(bool(withLevel), levels.contains(level));
            if (withLevel)
                QCOMPARE(withLevel->text(), tag + u':' + level);
        }
        // The two options are tried one at a time, each directly after the kind.
        QCOMPARE(bool(readSymbolTag(tag + QStringLiteral(":gs1"))), gs1);
        QCOMPARE(bool(readSymbolTag(tag + QStringLiteral(":text"))), readable);
    }

    // An unknown kind or option leaves the object a plain text; a known one is written back
    // in one spelling.
    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("written"); // empty: no code
        // The default level is spelled out on writing, so "qrcode" and "qrcode:M" end as the same
        // text.
        QTest::newRow("QR without option: M") << "qrcode" << "qrcode:M";
        QTest::newRow("QR level H") << "qrcode:H" << "qrcode:H";
        // Options match by exact spelling, and a bad one rejects the whole tag instead of falling
        // back to the default level.
        QTest::newRow("QR level unknown") << "qrcode:X" << "";
        QTest::newRow("QR level in small letters") << "qrcode:h" << "";
        QTest::newRow("QR level twice") << "qrcode:M,M" << "";
        QTest::newRow("colon without option") << "qrcode:" << "";
        QTest::newRow("kind in capitals") << "QRCODE" << "";
        QTest::newRow("unknown kind") << "aztec" << "";
        QTest::newRow("Data Matrix GS1") << "datamatrix:gs1" << "datamatrix:gs1";
        QTest::newRow("readable line on a 1D code") << "ean13:text" << "ean13:text";
        QTest::newRow("readable line on a 2D code") << "pdf417:text" << "";
        QTest::newRow("GS1 option on EAN") << "ean13:gs1" << "";
        QTest::newRow("GS1-128 plain") << "gs1-128" << "gs1-128";
        QTest::newRow("Intelligent Mail") << "imb" << "imb";
        QTest::newRow("Code 39 as the form has it") << "barcode" << "barcode";
        QTest::newRow("Code 39 takes no options") << "barcode:text" << "";
        QTest::newRow("PostNET") << "postnet" << "postnet";
        QTest::newRow("plain text") << "text" << "";
    }
    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, written);
        const auto read = readSymbolTag(tag);
        // A refused tag becomes a null QString, which compares equal to the row's empty cell, so
        // one comparison serves both outcomes.
        QCOMPARE(read ? read->text() : QString(), written);
    }

    void rules_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason"); // a part of it; empty: the data encodes
        // With weights 1 and 3 in turn, the twelve digits give 30 + 3 x 20 = 90, a multiple of
        // ten, so the check digit is 0. The next two rows add it rightly and wrongly.
        QTest::newRow("EAN-13 without check digit") << "ean13" << "501234567890" << "";
        QTest::newRow("EAN-13 right check digit") << "ean13" << "5012345678900" << "";
        QTest::newRow("EAN-13 wrong check digit") << "ean13" << "5012345678901"
                                                  << "check digit '1', expecting '0'";
        QTest::newRow("EAN-13 eleven digits") << "ean13" << "50123456789"
                                              << "EAN-13 takes 12 digits (13 with its check digit), not 11";
        QTest::newRow("EAN-13 fourteen digits") << "ean13" << "50123456789000"
                                                << "not 14";
        QTest::newRow("EAN-13 letter") << "ean13" << "50123A567890" << "EAN-13 takes digits only";
        // EAN-8 starts with weight 3: 3 x (9 + 3 + 5 + 7) + (6 + 8 + 0) = 86, and 4 more make 90,
        // hence the 4 in the next row.
        QTest::newRow("EAN-8 seven digits") << "ean8" << "9638507" << "";
        QTest::newRow("EAN-8 right check digit") << "ean8" << "96385074" << "";
        QTest::newRow("EAN-8 wrong check digit") << "ean8" << "96385075" << "check digit";
        // UPC-A also starts with weight 3: 3 x 20 + 25 = 85, so the check digit is 5.
        QTest::newRow("UPC-A eleven digits") << "upca" << "01234567890" << "";
        QTest::newRow("UPC-A right check digit") << "upca" << "012345678905" << "";
        QTest::newRow("UPC-A wrong check digit") << "upca" << "012345678901" << "check digit";
        QTest::newRow("UPC-A thirteen digits") << "upca" << "0123456789050" << "not 13";
        QTest::newRow("GS1-128 two identifiers")
            << "gs1-128" << "(01)09501101530003(17)260101" << "";
        // The GTIN's first thirteen digits weigh 3 x 11 + 14 = 47, which asks for a 3; the 4 here
        // is wrong by one.
        QTest::newRow("GS1-128 wrong GTIN check digit")
            << "gs1-128" << "(01)09501101530004" << "checksum";
        QTest::newRow("GS1-128 without brackets") << "gs1-128" << "0109501101530003"
                                                   << "Data does not start with an AI";
        QTest::newRow("GS1-128 unknown identifier") << "gs1-128" << "(09)1234" << "AI (09)";
        QTest::newRow("Data Matrix GS1") << "datamatrix:gs1" << "(01)09501101530003" << "";
        // Without ":gs1" brackets are ordinary characters, so what would be a malformed identifier
        // in GS1 mode encodes as it stands.
        QTest::newRow("Data Matrix plain text with brackets") << "datamatrix" << "(01)x" << "";
        QTest::newRow("Code 128 Latin letters") << "code128" << "Größe 128" << "";
        QTest::newRow("Code 128 outside Latin-1") << "code128" << "\u65e5\u672c" << "8859-1";
        QTest::newRow("nothing to encode") << "code128" << "" << "There is no data to encode";
        // Small letters keep the data out of QR's denser alphanumeric mode, which has capitals
        // only, so each letter costs one byte. The rows come in pairs, the last length that fits
        // and the first that does not; level H leaves less room because more of the symbol goes to
        // correction.
        QTest::newRow("QR 2,953 bytes at L (version 40's room)")
            << "qrcode:L" << QString(2953, u'a') << "";
        QTest::newRow("QR 2,954 bytes at L") << "qrcode:L" << QString(2954, u'a') << "too long";
        QTest::newRow("QR 1,273 bytes at H") << "qrcode:H" << QString(1273, u'a') << "";
        QTest::newRow("QR 1,274 bytes at H") << "qrcode:H" << QString(1274, u'a') << "too long";
        QTest::newRow("IMb tracking code alone")
            << "imb" << "01234567094987654321" << "";
        QTest::newRow("IMb with 11-digit routing code")
            << "imb" << "01234567094987654321-01234567891" << "";
        // The message counts digits, not characters: 20 + 4 = 24, with the dash left out.
        QTest::newRow("IMb routing code of 4 digits")
            << "imb" << "01234567094987654321-0123" << "not 24 digits in all";
        QTest::newRow("IMb tracking code of 19 digits")
            << "imb" << "0123456709498765432" << "not 19 digits in all";
        // 5 is the lowest second digit that is refused, so this row sits right at the limit.
        QTest::newRow("IMb second digit above 4")
            << "imb" << "05234567094987654321" << "second digit";
        QTest::newRow("IMb letter") << "imb" << "0123456709498765432A" << "digits only";
        QTest::newRow("Code 39 tilde") << "barcode" << "AB~" << "Code 39 cannot encode \"~\"";
        QTest::newRow("Code 39 small letters are capitals") << "barcode" << "abc" << "";
        QTest::newRow("PostNET four digits") << "postnet" << "1234" << "5, 9 or 11 digits";
    }
    void rules()
    {
        QFETCH(QString, tag);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        // No box is given here, so only the data is judged. The box used for printing below is
        // 4000 twips square, which leaves even a version 40 QR code 4000 / 185 = 21.6 twips a
        // module; a refusal there comes from the data too.
        const QString found = validateSymbol(*readSymbolTag(tag), text);
        // The empty reason needs a branch of its own: contains() is true of an empty string, so
        // any error message would pass for a row that should encode.
        if (reason.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(reason), qPrintable(found));
        // Printing refuses exactly what the check refuses.
        if (tag != u"barcode" && tag != u"postnet")
            QCOMPARE(encodeSymbol(*readSymbolTag(tag), text, QSizeF(4000, 4000)).ok(),
                     reason.isEmpty());
    }

    // 2D codes: square modules, centred in any box, the quiet zone inside it.
    void squareModules_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<int>("quietModules");
        QTest::newRow("QR in a square") << "qrcode:M" << QSizeF(1440, 1440) << 4;
        // Centring leaves (3000 - 1000) / 2 = 1000 twips on each side, exactly one short side and
        // therefore a whole number of modules. The tall box does the same with 800. The check of
        // whole positions relies on this: 2000 x 1000 would leave half a short side, and a QR code
        // with its quiet zone is an odd number of modules across.
        QTest::newRow("QR in a wide box") << "qrcode:Q" << QSizeF(3000, 1000) << 4;
        QTest::newRow("QR in a tall box") << "qrcode:L" << QSizeF(800, 2400) << 4;
        QTest::newRow("Data Matrix") << "datamatrix" << QSizeF(1080, 1080) << 1;
    }
    void squareModules()
    {
        QFETCH(QString, tag);
        QFETCH(QSizeF, box);
        QFETCH(int, quietModules);
        const SymbolDrawing d = encodeSymbol(*readSymbolTag(tag), QStringLiteral("VX-123"), box);
        QVERIFY(d.ok());
        // Every patch of modules is whole modules wide and high.
        qreal module = 1e9;
        // The shortest side of any patch is taken as one module, which holds as long as some patch
        // is a single module wide or high.
        for (const QRectF &r : d.bars)
            module = std::min({module, r.width(), r.height()});
        // Tells whether a length is a multiple of the module, within a millionth of one: at a
        // module of 48, 144 gives 3 and passes, while 150 gives 3.125 and fails.
        const auto whole = [module](qreal length) {
            return qAbs(length / module - std::round(length / module)) < 1e-6;
        };
        for (const QRectF &r : d.bars)
            QVERIFY(whole(r.width()) && whole(r.height()) && whole(r.left()) && whole(r.top()));
        // The finder patterns reach all four sides of the symbol, so the bounds of the bars are
        // its full size without the quiet zone.
        const QRectF symbol = extent(d);
        QCOMPARE(symbol.width(), symbol.height());
        const qreal quiet = quietModules * module;
        QVERIFY(symbol.left() >= quiet - 1e-6 && symbol.top() >= quiet - 1e-6);
        QVERIFY(symbol.right() <= box.width() - quiet + 1e-6);
        QVERIFY(symbol.bottom() <= box.height() - quiet + 1e-6);
        // Centred, and as large as the box's short side allows.
        QCOMPARE(symbol.center(), QPointF(box.width() / 2, box.height() / 2));
        // Equality, not just a limit: symbol and quiet zone together use up the short side. A QR
        // code of 21 modules in the 1440 box would have 1440 / 29 = 49.7 twips a module.
        QCOMPARE(symbol.width() + 2 * quiet, std::min(box.width(), box.height()));
    }

    // Linear codes fill the box's width and height, their quiet zones inside; a readable
    // line stands under the bars, inside the box too.
    void linearFit_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("data");
        // Only the left side is measured, since the two may differ: EAN-13 asks for 11 modules
        // before the bars but 7 after them.
        QTest::addColumn<int>("quietModules"); // on the left
        QTest::newRow("Code 128") << "code128" << "VX-4711" << 10;
        QTest::newRow("GS1-128") << "gs1-128" << "(01)09501101530003" << 10;
        QTest::newRow("EAN-13") << "ean13" << "501234567890" << 11;
        QTest::newRow("UPC-A") << "upca" << "01234567890" << 9;
    }
    void linearFit()
    {
        QFETCH(QString, tag);
        QFETCH(QString, data);
        QFETCH(int, quietModules);
        const QSizeF box(2880, 1000);
        const SymbolDrawing bare = encodeSymbol(*readSymbolTag(tag), data, box);
        QVERIFY(bare.ok());
        QVERIFY(bare.texts.isEmpty());
        const QRectF bars = extent(bare);
        QCOMPARE(bars.top(), 0.0);
        QCOMPARE(bars.bottom(), box.height());
        // Each of these codes has bars one module wide, so the narrowest bar gives the module. A
        // drawing without bars has failed at the height check above, so there is an element to
        // point to.
        const qreal module = std::min_element(bare.bars.cbegin(), bare.bars.cend(), [](auto &a, auto &b) {
                                 return a.width() < b.width();
                             })->width();
        QVERIFY(qAbs(bars.left() - quietModules * module) < 1e-3);

        const SymbolDrawing readable =
            encodeSymbol(*readSymbolTag(tag + QStringLiteral(":text")), data, box);
        QVERIFY(readable.ok());
        QVERIFY(!readable.texts.isEmpty());
        for (const SymbolText &t : readable.texts) {
            // y grows downwards. The baseline is held against the top of the bars and not their
            // bottom, because the guard bars of EAN and UPC may reach down beside the digits.
            QVERIFY(t.baseline.y() > extent(readable).top());
            QVERIFY(t.baseline.y() <= box.height() + 1e-3);
            QVERIFY(t.height > 0);
        }
        QVERIFY(extent(readable).bottom() <= box.height() + 1e-3);
        QVERIFY(extent(readable).right() <= box.width() + 1e-3);
    }

    // A symbol whose modules would be narrower than a 300 dpi printer's dot is refused with
    // the size it would have; in a larger box the same data prints.
    void boxTooSmall_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QString>("reason");
        // QR version 40 at L: 177 modules and 8 of quiet zone, 185 x 4.8 twips = 888 twips.
        QTest::newRow("QR version 40 in 880 twips")
            << "qrcode:L" << QString(2953, u'a') << QSizeF(880, 880)
            << "The data is too long for the box: its modules would be 0.084 mm wide, below the "
               "0.085 mm a printer prints; make the box larger or the data shorter";
        // 890 / 185 = 4.81 twips a module, just above the 1440 / 300 = 4.8 of a printer's dot; the
        // 880 of the row before gives 4.76 twips, or 0.084 mm.
        QTest::newRow("QR version 40 in 890 twips") << "qrcode:L" << QString(2953, u'a')
                                                   << QSizeF(890, 890) << "";
        // Start, 60 characters and check take 11 modules each and the stop 13, 695 in all, or 715
        // with the quiet zones. An inch leaves 2.0 twips for each, five inches 10.1.
        QTest::newRow("Code 128 of 60 characters in an inch")
            << "code128" << QString(60, u'x') << QSizeF(1440, 600) << "too long for the box";
        QTest::newRow("Code 128 of 60 characters in 5 inches")
            << "code128" << QString(60, u'x') << QSizeF(7200, 600) << "";
    }
    void boxTooSmall()
    {
        QFETCH(QString, tag);
        QFETCH(QString, data);
        QFETCH(QSizeF, box);
        QFETCH(QString, reason);
        const SymbolTag code = *readSymbolTag(tag);
        // Passing the box adds the check of the module's width to that of the data.
        const QString found = validateSymbol(code, data, box);
        QVERIFY2(reason.isEmpty() ? found.isEmpty() : found.contains(reason), qPrintable(found));
        // Checking and printing must give the same words, and both nothing when the symbol fits.
        QCOMPARE(encodeSymbol(code, data, box).error, found);
        QCOMPARE(validateSymbol(code, data), QString()); // the data itself encodes
    }

    // Code 39 and PostNET keep their own sizes whatever the box.
    void fixedCodesIgnoreTheBox()
    {
        // This box is lower than the bars, which are 180 twips high, so any scaling or clipping to
        // the box would show as a difference from the large one.
        const SymbolDrawing small =
            encodeSymbol(*readSymbolTag(u"postnet"), QStringLiteral("12345"), QSizeF(100, 100));
        const SymbolDrawing large =
            encodeSymbol(*readSymbolTag(u"postnet"), QStringLiteral("12345"), QSizeF(9000, 900));
        QCOMPARE(small.bars, large.bars);
        // PostNET opens with a full-height frame bar, so the first bar shows the full height: 180
        // twips, an eighth of an inch.
        QCOMPARE(small.bars.first().height(), 180.0);
    }
};

// A Q_OBJECT class defined in a .cpp file needs the .moc include that follows; without it the
// class's meta-object is not defined and the test does not link.
VX_TEST(SymbolRegistry)
#include "tst_symbology.moc"
