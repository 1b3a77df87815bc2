// Rolls of labels for label printers: the rolls of the catalogue against their published
// sizes, how a roll is kept in the form file's spare header line, the page a roll's label
// prints on as the printer feeds it, and the media a printer's driver offers for it.
#include "format/labelproduct.h"
#include "format/productcatalogue.h"
#include "format/rollfeed.h"
#include "support/testrunner.h"

#include <QDir>
#include <QPageSize>
#include <QTest>

using namespace vx;

namespace {

constexpr double Mm = 1440.0 / 25.4;
constexpr double In = 1440.0;

const ProductCatalogue &shipped()
{
    static const ProductCatalogue catalogue = ProductCatalogue::load(
        {{QDir::cleanPath(QStringLiteral(VX_TEST_DATA "/../../data/products"))}, {}, {}});
    return catalogue;
}

const LabelProduct *product(const QString &name)
{
    for (const LabelProduct &p : shipped().products())
        if (p.name() == name)
            return &p;
    return nullptr;
}

SheetFormat rollFormat(RollFeed::Kind kind, double width, double labelWidth, double labelHeight,
                       int columns = 1)
{
    SheetFormat f;
    f.Roll.kind = kind;
    f.Roll.Width = float(width);
    f.LabelWidth = float(labelWidth);
    f.LabelHeight = float(labelHeight);
    f.Rows = 1;
    f.Columns = qint16(columns);
    if (kind == RollFeed::Continuous) {
        f.Roll.MinLength = float(12.7 * Mm);
        f.Roll.MaxLength = float(1000 * Mm);
    }
    return f;
}

} // namespace

class Rolls : public QObject
{
    Q_OBJECT
private slots:
    // Each roll as its maker publishes it, across the print head by along the feed (the
    // LabelWriter and QL drivers' PPDs list the same sizes), and how its card lies: an
    // address label, twice as long as it is wide or more, lies down; a shipping label stands.
    void catalogueRollsHaveTheirPublishedSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("across"); // twips
        QTest::addColumn<double>("along");
        QTest::addColumn<bool>("lyingDown"); // the card is designed turned onto the roll
        const int die = RollFeed::DieCut, tape = RollFeed::Continuous;
        QTest::newRow("Dymo 30252, 1-1/8 x 3-1/2 in") << "Dymo 30252" << die << 1.125 * In
                                                      << 3.5 * In << true;
        QTest::newRow("Dymo 30256, 2-5/16 x 4 in") << "Dymo 30256" << die << 2.3125 * In
                                                   << 4 * In << false;
        QTest::newRow("Dymo 30321, 1.4 x 3.5 in") << "Dymo 30321" << die << 1.4 * In
                                                  << 3.5 * In << true;
        QTest::newRow("Dymo 30323, 2-1/8 x 4 in") << "Dymo 30323" << die << 2.125 * In << 4 * In
                                                  << false;
        QTest::newRow("Dymo 30334, 2-1/4 x 1-1/4 in, fed wide")
            << "Dymo 30334" << die << 2.25 * In << 1.25 * In << false;
        QTest::newRow("Dymo 30336, 1 x 2-1/8 in") << "Dymo 30336" << die << 1 * In << 2.125 * In
                                                  << true;
        QTest::newRow("Dymo 99010, 28 x 89 mm") << "Dymo 99010" << die << 28 * Mm << 89 * Mm
                                                << true;
        QTest::newRow("Dymo 99012, 36 x 89 mm") << "Dymo 99012" << die << 36 * Mm << 89 * Mm
                                                << true;
        QTest::newRow("Dymo 99014, 54 x 101 mm") << "Dymo 99014" << die << 54 * Mm << 101 * Mm
                                                 << false;
        QTest::newRow("Dymo 11354, 57 x 32 mm") << "Dymo 11354" << die << 57 * Mm << 32 * Mm
                                                << false;
        QTest::newRow("Brother DK-11201, 29 x 90 mm")
            << "Brother DK-11201" << die << 29 * Mm << 90 * Mm << true;
        QTest::newRow("Brother DK-11202, 62 x 100 mm")
            << "Brother DK-11202" << die << 62 * Mm << 100 * Mm << false;
        QTest::newRow("Brother DK-11204, 17 x 54 mm")
            << "Brother DK-11204" << die << 17 * Mm << 54 * Mm << true;
        QTest::newRow("Brother DK-11208, 38 x 90 mm")
            << "Brother DK-11208" << die << 38 * Mm << 90 * Mm << true;
        QTest::newRow("Brother DK-11209, 62 x 29 mm")
            << "Brother DK-11209" << die << 62 * Mm << 29 * Mm << false;
        QTest::newRow("Brother DK-22205, 62 mm tape")
            << "Brother DK-22205" << tape << 62 * Mm << 100 * Mm << false;
        QTest::newRow("Brother DK-22210, 29 mm tape")
            << "Brother DK-22210" << tape << 29 * Mm << 90 * Mm << true;
        QTest::newRow("thermal 4 x 6 in") << "Thermal 4x6" << die << 4 * In << 6 * In << false;
        QTest::newRow("thermal 4 x 3 in") << "Thermal 4x3" << die << 4 * In << 3 * In << false;
        QTest::newRow("thermal 2-1/4 x 1-1/4 in")
            << "Thermal 2.25x1.25" << die << 2.25 * In << 1.25 * In << false;
        QTest::newRow("thermal 2 x 1 in") << "Thermal 2x1" << die << 2 * In << 1 * In << false;
    }
    void catalogueRollsHaveTheirPublishedSizes()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(double, across);
        QFETCH(double, along);
        QFETCH(bool, lyingDown);
        const LabelProduct *p = product(name);
        QVERIFY2(p, qPrintable(name));
        QCOMPARE(int(p->roll.kind), kind);
        QVERIFY(std::abs(p->roll.Width - across) < 1);
        QVERIFY(std::abs(p->label.width() - across) < 1);
        QVERIFY(std::abs(p->label.height() - along) < 1);

        const SheetFormat f = productSheet(*p).format;
        QCOMPARE(f.Rows, qint16(1));
        QCOMPARE(f.Columns, qint16(1));
        QCOMPARE(int(f.Roll.kind), kind);
        // The card as it is read; the page as the printer feeds it, the card turned onto it
        // where it lies down.
        QCOMPARE(f.LabelWidth > f.LabelHeight + 1, lyingDown || across > along + 1);
        const RollPage page = rollPage(f);
        QCOMPARE(page.turned, lyingDown);
        QVERIFY(std::abs(page.size.width() - across) < 1);
        QVERIFY(std::abs(page.size.height() - along) < 1);
        // A PDF of the roll shows each label as the card lies.
        const QSizeF pdf = pointsToTwips(productPaper(*p).size(QPageSize::Point));
        QVERIFY(std::abs(pdf.width() - f.LabelWidth) < 2);
        QVERIFY(std::abs(pdf.height() - f.LabelHeight) < 2);
    }

    // The roll rides in the header line that every reader ignores; anything else there is a
    // sheet, as it always was.
    void rollLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        const int none = RollFeed::None, die = RollFeed::DieCut, tape = RollFeed::Continuous;
        QTest::newRow("empty, as every sheet writes it") << "" << none << 0.0 << 0.0 << 0.0;
        QTest::newRow("die-cut") << "roll 1620" << die << 1620.0 << 0.0 << 0.0;
        QTest::newRow("tape") << "roll 3515 continuous 720 56693" << tape << 3515.0 << 720.0
                              << 56693.0;
        QTest::newRow("any case and blanks") << "  ROLL   1620 " << die << 1620.0 << 0.0 << 0.0;
        QTest::newRow("text of some other program") << "rolled by hand" << none << 0.0 << 0.0
                                                    << 0.0;
        QTest::newRow("no width") << "roll" << none << 0.0 << 0.0 << 0.0;
        QTest::newRow("no width above 0") << "roll 0" << none << 0.0 << 0.0 << 0.0;
        QTest::newRow("wider than 100 in") << "roll 144001" << none << 0.0 << 0.0 << 0.0;
        QTest::newRow("tape without its lengths") << "roll 3515 continuous" << none << 0.0
                                                  << 0.0 << 0.0;
        QTest::newRow("tape longest below shortest")
            << "roll 3515 continuous 900 800" << none << 0.0 << 0.0 << 0.0;
        QTest::newRow("not a number") << "roll 1e999" << none << 0.0 << 0.0 << 0.0;
    }
    void rollLines()
    {
        QFETCH(QString, line);
        QFETCH(int, kind);
        QFETCH(double, width);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        const RollFeed roll = readRollText(line);
        QCOMPARE(int(roll.kind), kind);
        QCOMPARE(double(roll.Width), width);
        QCOMPARE(double(roll.MinLength), shortest);
        QCOMPARE(double(roll.MaxLength), longest);
        if (roll.isRoll())
            QCOMPARE(readRollText(rollText(roll)), roll);
        QCOMPARE(rollText(RollFeed{}), QString());
    }

    // How each kind of roll is fed: a single label lying down is turned, labels across a
    // roll and labels fed as they lie are not.
    void pagesAsFed_data()
    {
        QTest::addColumn<SheetFormat>("format");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<bool>("turned");
        QTest::newRow("address label lying down")
            << rollFormat(RollFeed::DieCut, 1620, 5040, 1620) << QSizeF(1620, 5040) << true;
        QTest::newRow("label fed as it lies") << rollFormat(RollFeed::DieCut, 5760, 5760, 4320)
                                              << QSizeF(5760, 4320) << false;
        QTest::newRow("label standing") << rollFormat(RollFeed::DieCut, 1620, 1620, 5040)
                                        << QSizeF(1620, 5040) << false;
        QTest::newRow("two across, as fed")
            << rollFormat(RollFeed::DieCut, 3400, 1620, 5040, 2) << QSizeF(3400, 5040) << false;
        QTest::newRow("tape lying down")
            << rollFormat(RollFeed::Continuous, 3515, 5669, 3515) << QSizeF(3515, 5669) << true;
    }
    void pagesAsFed()
    {
        QFETCH(SheetFormat, format);
        QFETCH(QSizeF, page);
        QFETCH(bool, turned);
        const RollPage fed = rollPage(format);
        QCOMPARE(fed.size, page);
        QCOMPARE(fed.turned, turned);
        QCOMPARE(rollDesignPage(format), turned ? page.transposed() : page);
    }

    // A printer's media for the roll, as its driver lists them (sizes from the LabelWriter
    // 450's PPD): the nearest within a millimetre each way, as fed, never turned.
    void mediaOfTheDriver()
    {
        const QList<QPageSize> offered{
            QPageSize(QSizeF(167, 288), QPageSize::Point, QStringLiteral("30256 Shipping")),
            QPageSize(QSizeF(79, 252), QPageSize::Point, QStringLiteral("30252 Address")),
            QPageSize(QSizeF(102, 252), QPageSize::Point, QStringLiteral("30321 Large Address")),
        };
        const SheetFormat address = rollFormat(RollFeed::DieCut, 1620, 5040, 1620);
        const std::optional<QPageSize> media = rollMedia(offered, address);
        QVERIFY(media);
        QCOMPARE(media->name(), QStringLiteral("30252 Address"));
        // 1.4 in across is 101 points: the large address labels'.
        QCOMPARE(rollMedia(offered, rollFormat(RollFeed::DieCut, 2016, 5040, 2016))->name(),
                 QStringLiteral("30321 Large Address"));
        // No media of 2 x 1 in, nor turned.
        QVERIFY(!rollMedia(offered, rollFormat(RollFeed::DieCut, 2880, 2880, 1440)));
        QVERIFY(!rollMedia(offered, rollFormat(RollFeed::DieCut, 5040, 5040, 1620)));
        // Tape takes the media of its width, whatever its length: it is cut to each label.
        QCOMPARE(rollMedia(offered, rollFormat(RollFeed::Continuous, 1620, 9000, 1620))->name(),
                 QStringLiteral("30252 Address"));
    }

    // Tape is cut to its content, within the roll's shortest and longest.
    void continuousLengths()
    {
        const SheetFormat tape = rollFormat(RollFeed::Continuous, 3515, 5669, 3515);
        QCOMPARE(continuousLength(tape.Roll, 3000), 3000.0);
        QCOMPARE(continuousLength(tape.Roll, 100), double(tape.Roll.MinLength));
        QCOMPARE(continuousLength(tape.Roll, 1e9), double(tape.Roll.MaxLength));
    }
};

VX_TEST(Rolls)
#include "tst_rolls.moc"
