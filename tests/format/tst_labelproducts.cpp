// Label products: the readers of the shipped catalogue and of the peer's XML templates,
// the sheet format a product maps to, the search, the recent list, and the catalogue as
// shipped (and with the peer's templates, where they are installed).
#include "format/formtemplate.h"
#include "format/labelproduct.h"
#include "format/productcatalogue.h"
#include "format/productfile.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Builds the full path of a test file under format/products. The two literals join at compile
// time, so VX_TEST_DATA has to be a string literal itself.
QString fixture(const QString &name)
{
    return QStringLiteral(VX_TEST_DATA "/format/products/") + name;
}

// Climbs two levels from the test data to the catalogue that ships. cleanPath folds the ".." parts
// as text, without looking at the disk.
QString shippedFolder()
{
    return QDir::cleanPath(QStringLiteral(VX_TEST_DATA "/../../data/products"));
}

const QString PeerSystemFolder = QStringLiteral("/usr/share/libglabels-3.0/templates");

// One file read on its own, aliases resolved as the catalogue does.
ProductCatalogue catalogueOf(const QString &path)
{
    ProductCatalogue catalogue;
    PaperSizes papers = basicPaperSizes();
    // Both reads share one `papers`. The peer's paper sizes go first, so that the file under test
    // can name them by id. A problem in this first file would also land in the log, where
    // brokenFiles counts the lines exactly.
    catalogue.add(readProductFile(fixture(QStringLiteral("peer/paper-sizes.xml")), papers));
    catalogue.add(readProductFile(path, papers));
    // Has to follow the last add, since an alias may name a product that stands further on. The
    // complaint about an alias without its target is therefore the last one that brokenFiles
    // expects for the broken templates.
    catalogue.finish();
    return catalogue;
}

// Turns positions in products() into names and keeps their order, which recentProductsComeFirst
// relies on. Each index must be a valid position, as the lookup does not check it.
QStringList namesOf(const ProductCatalogue &catalogue, const QList<qsizetype> &indices)
{
    QStringList names;
    for (qsizetype i : indices)
        names << catalogue.products()[i].name();
    return names;
}

// Names in catalogue order. brokenFiles compares the whole list, so a product too many, one
// missing or two swapped all fail there.
QStringList allNames(const ProductCatalogue &catalogue)
{
    QStringList names;
    for (const LabelProduct &p : catalogue.products())
        names << p.name();
    return names;
}

// Twips in a millimetre, about 56.69: an inch is 1440 twips or 25.4 mm. Lengths below are in twips
// unless a unit is written beside them.
constexpr double Mm = 1440.0 / 25.4;

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data first fills the table whose
// rows the slot of the same name then goes through. The tests share no members: each loads the
// catalogue it needs or writes its files into a temporary folder, so they can run alone or in any
// order. Small fixtures pin exact numbers and messages, while the shipped and the installed
// catalogues are held to lower bounds and to samples by name.
class LabelProducts : public QObject
{
    Q_OBJECT
private slots:
    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("twips");
        QTest::newRow("inches") << "1in" << true << 1440.0;
        QTest::newRow("points") << "72pt" << true << 1440.0;
        // The unit comes from the u"pt" that lengths() passes as the default, not from the text.
        QTest::newRow("no unit is points") << "72" << true << 1440.0;
        QTest::newRow("millimetres, true ones") << "25.4mm" << true << 1440.0;
        QTest::newRow("centimetres") << "2.54cm" << true << 1440.0;
        // A pica is 12 points, so 6 of them make 72 points, which is one inch or 1440 twips.
        QTest::newRow("picas") << "6pc" << true << 1440.0;
        QTest::newRow("blank before the unit") << " 1 in " << true << 1440.0;
        // A negative length still reads as a number, -2 x 1440 = -2880. Refusing it is left to the
        // size checks, such as the one behind "label's size is not above 0" in brokenFiles.
        QTest::newRow("negative, for the bounds to refuse") << "-2in" << true << -2880.0;
        QTest::newRow("unknown unit") << "1furlong" << false << 0.0;
        QTest::newRow("unit alone") << "in" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        // A double ends near 1.8e308, so 1e400 has no finite value. It must come back as no
        // length, or infinity would pass into the sheet arithmetic.
        QTest::newRow("overflows to infinity") << "1e400in" << false << 0.0;
    }
    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, twips);
        const std::optional<double> length = productLength(text, u"pt");
        QCOMPARE(length.has_value(), valid);
        // On the refused rows there is no value to read, and their 0.0 is a mere filler. QCOMPARE
        // allows doubles a tiny relative difference, so the rounding in 25.4 mm or 2.54 cm does no
        // harm.
        if (valid)
            QCOMPARE(*length, twips);
    }

    // Every shape and unit of the peer's format, its paper sizes and aliases, and the
    // sheet format each product maps to.
    void sheetFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<double>>("expected"); // left, top, width, height, gaps x, y
        QTest::addColumn<QList<int>>("grid");        // columns, rows
        // How many notes productSheet hands back about what the sheet format cannot carry over
        // from the product, such as a round outline or a second layout.
        QTest::addColumn<int>("notes");
        QTest::addColumn<bool>("metric");
        // 2.625 x 1 in (72 pt), first label 0.1875 in from the left: the margin says so,
        // however near the edge.
        QTest::newRow("rectangle, inches and points")
            << "Testa R1" << QList<double>{270, 720, 3780, 1440, 180, 0} << QList<int>{3, 10}
            << 0 << false;
        // The same six numbers and grid as the row above, as the alias brings no sizes of its own.
        // The name is looked up in lower case.
        QTest::newRow("alias takes the sheet it names")
            << "testa r1-alias" << QList<double>{270, 720, 3780, 1440, 180, 0} << QList<int>{3, 10}
            << 0 << false;
        // Radius 2 cm, from 1.75 cm and 1.6 cm, steps 4.5 cm.
        QTest::newRow("round, centimetres")
            << "Testa C2" << QList<double>{17.5 * Mm, 16 * Mm, 40 * Mm, 40 * Mm, 5 * Mm, 5 * Mm}
            << QList<int>{4, 6} << 1 << true;
        // 18 x 12 pica ovals on a paper of its own id.
        QTest::newRow("ellipse, picas")
            << "Testa E3" << QList<double>{2160, 720, 4320, 2880, 0, 3960 - 2880}
            << QList<int>{1, 3} << 1 << false;
        // Two layouts: the first is printed, and the note says so; the CD's outline too.
        QTest::newRow("CD, two layouts")
            << "Testa CD4" << QList<double>{46.5 * Mm, 21.4 * Mm, 117 * Mm, 117 * Mm, 0, 20 * Mm}
            << QList<int>{1, 2} << 2 << true;
        // A point is 20 twips: the margins are 36 points, the label 144 x 72, the gaps 36 and 18.
        QTest::newRow("bare numbers are points")
            << "Testa P5" << QList<double>{720, 720, 2880, 1440, 720, 360} << QList<int>{2, 2}
            << 0 << false;
    }
    void sheetFormats()
    {
        QFETCH(QString, name);
        QFETCH(QList<double>, expected);
        QFETCH(QList<int>, grid);
        QFETCH(int, notes);
        QFETCH(bool, metric);
        // The three parts are the folders of shipped products, the folders of the peer's templates
        // and the folder of the user's private formats. Here just the second is filled.
        const ProductCatalogue catalogue =
            ProductCatalogue::load({{}, {fixture(QStringLiteral("peer"))}, {}});
        QVERIFY2(catalogue.log().isEmpty(), qPrintable(catalogue.log().join(u'\n')));
        const qsizetype index = catalogue.indexOf(name);
        // A name that is not found gives a negative index, which must not reach the lookup below.
        QVERIFY(index >= 0);
        SheetFormat start;
        // A value no product sets. Finding it again at the end shows that productSheet fills in
        // the format it is given and does not begin with a fresh one.
        start.CropMarks = 1;
        const ProductSheet sheet = productSheet(catalogue.products()[index], start);
        const SheetFormat &f = sheet.format;
        const QList<double> got{f.LeftMargin,  f.TopMargin, f.LabelWidth,
                                f.LabelHeight, f.ColumnGap, f.RowGap};
        // The fields are floats and the expected values doubles, so millimetre sizes differ in the
        // last digits. A hundredth of a twip covers that. Each row must give six expected values,
        // in the order of `got`.
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(
                std::abs(got[i] - expected[i]) < 0.01,
                qPrintable(
                    QStringLiteral("value %1: %2, not %3").arg(i).arg(got[i]).arg(expected[i])));
        QCOMPARE(QList<int>({f.Columns, f.Rows}), grid);
        QCOMPARE(sheet.notes.size(), notes);
        QCOMPARE(f.UnitMillimetres, metric);
        // The two unit flags exclude each other, so a metric product must also clear the inches.
        QCOMPARE(f.UnitInches, !metric);
        QCOMPARE(f.CropMarks, qint16(1)); // the format's own, kept
    }

    // Broken and hostile files: what is broken is skipped with one line each, the rest loads.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("problems"); // one text each problem line holds
        QTest::newRow("broken templates")
            << "broken/badproducts-templates.xml" << QStringList{"Bad GOOD"}
            << QStringList{"'2furlong' is no length",
                           "label's size is not above 0",
                           "label's size is not above 0",
                           "10000 x 2 labels",
                           "paper 'Nowhere' is unknown",
                           "no layout",
                           "Bad ALIAS is the same as MISSING, which is not there"};
        // Entities nested in one another can swell a small file to gigabytes once expanded. The
        // reader drops the whole file as soon as it declares some, so no product of it loads.
        QTest::newRow("billion laughs")
            << "broken/laughs-templates.xml" << QStringList{}
            << QStringList{"laughs-templates.xml: it declares entities; skipped"};
        // Products read in full before the break are kept; the one under way and what follows are
        // lost, with a single line for all of it.
        QTest::newRow("cut off") << "broken/truncated-templates.xml" << QStringList{"Cut FIRST"}
                                 << QStringList{"the rest of the file is skipped"};
        QTest::newRow("shipped format, broken lines")
            << "broken/mixed.products" << QStringList{"Mixed GOOD", "Mixed GOOD-TOO"}
            << QStringList{"line 3: no brand",
                           "line 5: 'also' follows no product",
                           "'triangle' is no label shape",
                           "needs part, description",
                           "'1furlong' is no length",
                           "10000 x 2 labels",
                           "'parsec' is no unit",
                           "label's size is not above 0",
                           "needs its hole",
                           "line 15: its labels do not lie on its paper",
                           "line 16: its labels do not lie on its paper"};
    }
    void brokenFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, problems);
        // Reads this one file through catalogueOf. Loading the folder would mix in the other
        // broken files and their messages.
        const ProductCatalogue catalogue = catalogueOf(fixture(file));
        QCOMPARE(allNames(catalogue), loaded);
        // The count is settled first, as the loop below indexes the log by the positions of
        // `problems`. On a mismatch the whole log is printed.
        QVERIFY2(catalogue.log().size() == problems.size(),
                 qPrintable(catalogue.log().join(u'\n')));
        for (qsizetype i = 0; i < problems.size(); ++i)
            QVERIFY2(catalogue.log()[i].contains(problems[i]), qPrintable(catalogue.log()[i]));
    }

    // Aliases and products beyond any real catalogue are cut with one line each, so a
    // file of millions of part numbers loads at once.
    void aFileIsCutAtItsBounds()
    {
        // A complete product in the shipped format: a brand, a unit, then part, description,
        // paper, shape and grid. The "also" lines that follow belong to this product P.
        QByteArray many = "brand Many\nunit in\nP | d | letter | rect 1 x 1 | 1 x 1 at 1 1\n";
        for (int line = 0; line < 100; ++line) {
            many += "also";
            // line * 1000 + i gives the names A0 to A99999, all different, so the cut comes from
            // the bound and not from dropped duplicates.
            for (int i = 0; i < 1000; ++i)
                many += " A" + QByteArray::number(line * 1000 + i);
            many += '\n';
        }
        const ProductReading aliases = readProductText(many, QStringLiteral("many.products"));
        // Aliases count as products of their own, so P itself comes on top of the bound.
        QCOMPARE(aliases.products.size(), 1 + MaxAliasesPerProduct);
        QCOMPARE(aliases.problems.size(), 1);
        QVERIFY2(aliases.problems[0].contains(QStringLiteral("Many P has more than 100 other")),
                 qPrintable(aliases.problems[0]));

        QByteArray products = "brand Lots\nunit in\n";
        for (qsizetype i = 0; i <= MaxProductsPerFile; ++i)
            products += "P" + QByteArray::number(i) + " | d | letter | rect 1 x 1 | 1 x 1 at 1 1\n";
        const ProductReading cut = readProductText(products, QStringLiteral("lots.products"));
        QCOMPARE(cut.products.size(), MaxProductsPerFile);
        QCOMPARE(cut.problems,
                 QStringList{QStringLiteral("lots.products: line 20003: more than 20000 "
                                            "products; the rest of the file is skipped")});
    }

    // A product file that is a kernel file is skipped at once, not read for ever.
    void aKernelFileIsSkipped()
    {
        QTemporaryDir dir;
        // Linux reports a size of 0 for files under /proc, however much they yield when read, so a
        // size limit alone would let this one through. The link gives it an .xml name inside the
        // folder that is loaded.
        QVERIFY(QFile::link(QStringLiteral("/proc/self/pagemap"), dir.filePath("evil.xml")));
        const ProductCatalogue catalogue = ProductCatalogue::load({{}, {dir.path()}, {}});
        QCOMPARE(catalogue.log(),
                 QStringList{QStringLiteral("evil.xml: it is not a regular file; skipped")});
        QVERIFY(catalogue.products().isEmpty());
    }

    void hugeFileIsSkippedUnread()
    {
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("huge-templates.xml")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(MaxProductFileBytes + 1)); // sparse: nothing is written
        big.close();
        // Two good files beside the huge one show that skipping it does not stop the folder. The
        // paper sizes come along because the templates name papers from them.
        for (const QString &name :
             {QStringLiteral("paper-sizes.xml"), QStringLiteral("shapes-templates.xml")})
            QVERIFY(QFile::copy(fixture(QStringLiteral("peer/") + name), dir.filePath(name)));
        const ProductCatalogue catalogue = ProductCatalogue::load({{}, {dir.path()}, {}});
        QVERIFY2(catalogue.log().size() == 1, qPrintable(catalogue.log().join(u'\n')));
        QVERIFY2(catalogue.log().first().startsWith(
                     QStringLiteral("huge-templates.xml: it is larger than")),
                 qPrintable(catalogue.log().first()));
        // The five products that sheetFormats names, and the alias of the first.
        QCOMPARE(catalogue.products().size(), 6);
    }

    // Private formats are products of "My Formats", their sheet exactly as saved; an
    // earlier source hides a later product of the same name.
    void privateFormatsAndPrecedence()
    {
        QTemporaryDir dir;
        TemplateValues v;
        v.UnitMillimetres = true;
        v.LeftMargin = 200; // below the quarter inch, kept as the user saved it
        v.TopMargin = 300;
        v.LabelWidth = 4000;
        v.LabelHeight = 2000;
        v.Rows = 3;
        v.Columns = 2;
        v.ColumnGap = 100;
        v.RowGap = 50;
        // The file's name without its ending becomes the product's name, looked up below as "My
        // Formats Party".
        QVERIFY(writeFormTemplate(dir.filePath(QStringLiteral("Party.fmt")), v));
        QFile short_(dir.filePath(QStringLiteral("Short.fmt")));
        QVERIFY(short_.open(QIODevice::WriteOnly));
        // One line where a template has a line for each value. The catalogue must report such a
        // file and leave it out, so it adds one line to the log and no product.
        short_.write("True\r\n");
        short_.close();
        // The peer folder is given twice, so each product of the second pass meets one of the same
        // name. Those are hidden without a message: the log holds nothing but the line on
        // Short.fmt.
        const ProductCatalogue catalogue = ProductCatalogue::load(
            {{}, {fixture(QStringLiteral("peer")), fixture(QStringLiteral("peer"))}, dir.path()});
        QCOMPARE(catalogue.products().size(), 7); // six from the first folder, and Party
        QCOMPARE(catalogue.log().size(), 1);      // Short.fmt
        QVERIFY(catalogue.log().first().startsWith(QStringLiteral("Short.fmt:")));
        const qsizetype party = catalogue.indexOf(QStringLiteral("My Formats Party"));
        QVERIFY(party >= 0);
        const SheetFormat f = productSheet(catalogue.products()[party]).format;
        QCOMPARE(QList<float>({f.LeftMargin, f.TopMargin, f.LabelWidth, f.LabelHeight, f.ColumnGap,
                               f.RowGap}),
                 QList<float>({200, 300, 4000, 2000, 100, 50}));
        // Columns come first here, while the values above were set rows first: 2 columns and 3
        // rows.
        QCOMPARE(QList<int>({f.Columns, f.Rows}), QList<int>({2, 3}));
        QVERIFY(f.UnitMillimetres);
    }

    // The catalogue as shipped: every line reads, every label lies on its paper.
    void shippedCatalogue()
    {
        const ProductCatalogue catalogue = ProductCatalogue::load({{shippedFolder()}, {}, {}});
        QVERIFY2(catalogue.log().isEmpty(), qPrintable(catalogue.log().join(u'\n')));
        // A floor and not an exact count, so products can be added without touching the test. It
        // also keeps an empty catalogue from passing, since the loop below would then check
        // nothing.
        QVERIFY2(catalogue.products().size() >= 150,
                 qPrintable(QString::number(catalogue.products().size())));
        for (const LabelProduct &p : catalogue.products()) {
            // The paper grown by a millimetre on each side, to allow for sizes published in
            // rounded figures. A label may overhang by that much and no more.
            const QRectF paper = QRectF(QPointF(0, 0), p.paper).adjusted(-Mm, -Mm, Mm, Mm);
            for (const QRectF &label : productLabelRects(p))
                QVERIFY2(paper.contains(label),
                         qPrintable(p.name() + QStringLiteral(" leaves its paper")));
        }
    }

    // Both lists are samples: a search may find more than `found` names, but nothing from
    // `notFound`.
    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QStringList>("notFound");
        QTest::newRow("part number and its equivalents")
            << "5160" << QStringList{"Avery 5160", "Avery 8160", "Avery 5960"}
            << QStringList{"Avery 5163"};
        // All words must match. Avery 5163 has the brand but is no address label, and Zweckform
        // 3474 lacks the brand.
        QTest::newRow("brand and words")
            << "avery address" << QStringList{"Avery 5160", "Avery L7160"}
            << QStringList{"Zweckform 3474", "Avery 5163"};
        QTest::newRow("size in inches, either way round")
            << "2x4 in" << QStringList{"Avery 5163", "Generic US-10"}
            << QStringList{"Avery 5160", "Avery 5161"};
        // No unit is typed here, nor in "4x6" further down, yet this pair is met in millimetres
        // and that one in inches.
        QTest::newRow("size in millimetres, within a millimetre")
            << "85 x 55" << QStringList{"Generic A4-10BC", "Zweckform C32011"}
            << QStringList{"Avery 5371"};
        QTest::newRow("size and brand") << "zweckform 85x54mm" << QStringList{"Zweckform C32011"}
                                        << QStringList{"Generic A4-10BC", "Avery L7415"};
        QTest::newRow("shape") << "round" << QStringList{"Avery 8293", "Generic US-12R2"}
                               << QStringList{"Avery 5160"};
        QTest::newRow("a roll's part number") << "30252" << QStringList{"Dymo 30252"}
                                              << QStringList{"Avery 5160"};
        QTest::newRow("a tape's part number") << "DK-11201" << QStringList{"Brother DK-11201"}
                                              << QStringList{"Brother DK-11202"};
        QTest::newRow("a thermal roll by its size")
            << "4x6" << QStringList{"Thermal 4x6", "Dymo 1744907"} << QStringList{"Thermal 4x3"};
        // The word "roll" is no part of the name Dymo 99010; it matches the kind of product.
        QTest::newRow("rolls by the word") << "roll dymo" << QStringList{"Dymo 99010"}
                                           << QStringList{"Avery 5160"};
        QTest::newRow("nothing matches")
            << "no such label" << QStringList{} << QStringList{"Avery 5160"};
    }
    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        QFETCH(QStringList, notFound);
        // Static, so the shipped folder is read once and not again for each row. It is const, so
        // no row can change what the next one finds.
        static const ProductCatalogue catalogue =
            ProductCatalogue::load({{shippedFolder()}, {}, {}});
        const QStringList names = namesOf(catalogue, catalogue.search(search));
        for (const QString &name : found)
            QVERIFY2(names.contains(name), qPrintable(name));
        for (const QString &name : notFound)
            QVERIFY2(!names.contains(name), qPrintable(name));
    }

    void recentProductsComeFirst()
    {
        QTemporaryDir dir;
        // The config folder does not exist yet in the fresh temporary folder, so the first call
        // has to create it.
        const QString path = dir.filePath(QStringLiteral("config/recent.products"));
        for (int i = 1; i <= 12; ++i)
            QVERIFY(rememberRecentProduct(path, QStringLiteral("Avery %1").arg(5150 + i)));
        // Names are compared without regard to case: this one replaces "Avery 5160" and moves to
        // the front in its new spelling. The list then starts 5160, 5162, 5161, and no thirteenth
        // name is added.
        QVERIFY(rememberRecentProduct(path, QStringLiteral("avery 5160"))); // again, other case
        const QStringList recent = readRecentProducts(path);
        QCOMPARE(recent.size(), RecentProductCount);
        QCOMPARE(recent.mid(0, 3), QStringList({"avery 5160", "Avery 5162", "Avery 5161"}));
        QVERIFY(!recent.contains(QStringLiteral("Avery 5152"))); // the oldest went

        const ProductCatalogue catalogue = ProductCatalogue::load({{shippedFolder()}, {}, {}});
        // Of the three recent names, Avery 5163 does not match "address" and drops out. The other
        // two lead the result in recent order, spelled as the catalogue spells them.
        const QStringList names =
            namesOf(catalogue, catalogue.search(QStringLiteral("address"),
                                                {"Herma 4464", "Avery 5163", "avery 5160"}));
        // Shipping labels are no address labels: the recent list does not bypass the search.
        QCOMPARE(names.mid(0, 2), QStringList({"Herma 4464", "Avery 5160"}));
        // A recent product moves to the front; it must not show up a second time at its usual
        // place.
        QCOMPARE(names.count(QStringLiteral("Avery 5160")), 1);
    }

    // With the peer's templates installed (Debian's glabels-data), the catalogue holds
    // them too, the shipped products before them.
    void peerCatalogue()
    {
        // The templates are a separate package, so a machine without them skips the test and does
        // not fail it.
        if (!QFileInfo(PeerSystemFolder).isDir())
            QSKIP("the peer's templates (glabels-data) are not installed");
        const ProductCatalogue catalogue =
            ProductCatalogue::load({{shippedFolder()}, {PeerSystemFolder}, {}});
        QVERIFY2(catalogue.products().size() > 1500,
                 qPrintable(QString::number(catalogue.products().size())));
        const QStringList names = namesOf(catalogue, catalogue.search(QStringLiteral("5160")));
        for (const char *name : {"Avery 5160", "Avery 8160", "Avery 5260", "Avery 5960"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
        // The shipped product wins over the peer's of the same name.
        const LabelProduct &avery =
            catalogue.products()[catalogue.indexOf(QStringLiteral("Avery 5160"))];
        QVERIFY(avery.origin.endsWith(QStringLiteral("avery-us.products")));
        // The installed templates are not under the project's control, so a few complaints are
        // accepted. A flood of them would mean that the reader misses a part of the format.
        QVERIFY2(catalogue.log().size() < 20, qPrintable(catalogue.log().join(u'\n')));
    }
};

// The .moc file included below holds the class's meta-object, through which Qt Test finds the
// slots. It is needed here because the Q_OBJECT class is declared in a .cpp file.
VX_TEST(LabelProducts)

#include "tst_labelproducts.moc"
