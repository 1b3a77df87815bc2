// Fit options in a text's tag, and laying a fitted text out in its box.
#include "objects/objectkinds.h"
#include "objects/objectrecords.h"
#include "objects/textfit.h"
#include "objects/textlayout.h"
#include "support/testrunner.h"

#include <QTest>

using namespace vx;

// Lets TextFit values be stored in the data tables below and fetched back by type.
Q_DECLARE_METATYPE(vx::TextFit)

namespace {

// Options with fitting switched on. The drop flag keeps its default here, so a row that wants it
// sets it afterwards.
TextFit fitting(float smallest, bool wrap = false)
{
    TextFit fit;
    fit.fit = true;
    fit.smallest = smallest;
    fit.wrap = wrap;
    return fit;
}

// One long line with spaces to break at: at 12 points it is too wide for a box of 3600 twips, so
// it has to shrink, wrap or be cut.
const QString Sixty = QStringLiteral("Maximilian Alexander Bartholomew von Hohenzollern-Sigmaringen");

} // namespace

// Reading options from a tag comes first, then layouts that use such options. Sizes depend on the
// font's metrics, so the layout checks mostly test relations (inside the box, not below the
// smallest size, no larger size possible) instead of exact point sizes.
class TextLayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        // False means readTextFit gives no value. The test then returns early, so the last two
        // columns of such a row are only fillers.
        QTest::addColumn<bool>("read");
        QTest::addColumn<TextFit>("options");
        QTest::addColumn<QString>("written"); // the options written back
        TextFit drop;
        drop.drop = true;
        TextFit all = fitting(6.5, true);
        all.drop = true;
        QTest::newRow("plain text") << "text" << true << TextFit{} << "text";
        QTest::newRow("fit, smallest 6, drop") << "text:fit=6:drop" << true
                                               << [] { TextFit f = fitting(6); f.drop = true; return f; }()
                                               << "text:fit=6:drop";
        QTest::newRow("all, half a point") << "text:fit=6.5:wrap:drop" << true << all
                                           << "text:fit=6.5:wrap:drop";
        QTest::newRow("drop alone") << "text:drop" << true << drop << "text:drop";
        QTest::newRow("fit without a size takes 6") << "text:fit" << true << fitting(6)
                                                    << "text:fit=6";
        // Reading and writing back is not lossless: the unknown option is gone from the written
        // tag, just as a bare "fit" above comes back as "fit=6".
        QTest::newRow("unknown options are passed over") << "text:fit=8:glow" << true
                                                         << fitting(8) << "text:fit=8";
        QTest::newRow("wrap means nothing without fit") << "text:wrap" << true << TextFit{}
                                                        << "text";
        QTest::newRow("rotated text") << "rotate:fit=7" << true << fitting(7) << "rotate:fit=7";
        QTest::newRow("a bar code's options are not ours") << "qrcode:M" << false << TextFit{} << "";
        QTest::newRow("a bar code") << "barcode" << false << TextFit{} << "";
        QTest::newRow("capitals are another tag") << "TEXT:fit=6" << false << TextFit{} << "";
    }
    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, read);
        QFETCH(TextFit, options);
        QFETCH(QString, written);
        const std::optional<TextFit> got = readTextFit(tag);
        QCOMPARE(got.has_value(), read);
        if (!read)
            return;
        // Wrap has no comparison of its own; it is checked through the written tag, where ":wrap"
        // must come back or be missing.
        QCOMPARE(got->fit, options.fit);
        QCOMPARE(got->smallest, options.smallest);
        QCOMPARE(got->drop, options.drop);
        QCOMPARE(textFitTag(textTagKind(tag).toString(), *got), written);
        // A text with options is still a text; fitted, its handles size it.
        if (textTagKind(tag) == TagText) {
            QCOMPARE(kindFromTag(tag), std::optional(ObjectKind::Text));
            // "text" and "text:drop" still take their size from the text, while "text:fit=6" does
            // not.
            QCOMPARE(sizeFollowsText(tag), !options.fit);
        }
    }

    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<TextFit>("fit");
        QTest::addColumn<bool>("shrunk");
        QTest::addColumn<bool>("cut");
        // Lines after wrapping and cutting, not those in the source text.
        QTest::addColumn<int>("lines");
        const QString address = QStringLiteral("Ann Avery\r\n100 Elm Street\r\nSpringfield IL 62701");
        // 12 points are 240 twips, so three lines need at least 720 of the 900 twips of height.
        QTest::newRow("fits at its own size") << address << QSizeF(3600, 900) << fitting(6) << false
                                              << false << 3;
        QTest::newRow("a long name shrinks") << Sixty + "\r\n100 Elm Street" << QSizeF(3600, 900)
                                             << fitting(6) << true << false << 2;
        QTest::newRow("wrapped, it stays large") << Sixty << QSizeF(3600, 1200)
                                                 << fitting(6, true) << false << false << 3;
        QTest::newRow("too long even at the smallest: cut") << Sixty << QSizeF(1440, 300)
                                                            << fitting(10) << true << true << 1;
        // At 10 points three lines take 3 x 200 = 600 twips before any extra line spacing, so only
        // two stay in the box.
        QTest::newRow("too many lines: cut to the box")
            << "1\r\n2\r\n3\r\n4\r\n5\r\n6" << QSizeF(3600, 600) << fitting(10) << true << true << 2;
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(QSizeF, box);
        QFETCH(TextFit, fit);
        QFETCH(bool, shrunk);
        QFETCH(bool, cut);
        QFETCH(int, lines);
        // The same measure serves the layout and the width checks below, so both round alike.
        const TextMeasure measure(FitDotsPerInch);
        QFont font = objectFont("Arial", 12, false, false, false);
        const TextLayout layout = layoutText(text, font, box, fit, measure);
        QCOMPARE(layout.shrunk, shrunk);
        QCOMPARE(layout.cut, cut);
        QCOMPARE(layout.lines.size(), lines);
        // The object's own 12 points would be the floor if the smallest size were above it; the
        // rows here use 6 and 10.
        QVERIFY(layout.pointSize >= std::min(12.f, fit.smallest));
        // Half points at a time from the object's size.
        QCOMPARE(std::fmod(12 - layout.pointSize, FitStep), 0.);
        font.setPointSizeF(layout.pointSize);
        for (const QString &line : layout.lines)
            QVERIFY2(layoutLineWidth(line, font, measure) <= box.width(), qPrintable(line));
        // The width check above covered this line too, so the ellipsis itself fits in the box.
        if (cut)
            QVERIFY(layout.lines.last().endsWith(QChar(0x2026)));
        // As large as fits: half a point larger would not.
        if (shrunk && !cut) {
            // Start and smallest size are both set half a point up, for example 8.5 after a result
            // of 8. With no room left to shrink, a text that does not fit must report a cut; with
            // the old smallest size it would just shrink back.
            QFont larger = font;
            larger.setPointSizeF(layout.pointSize + FitStep);
            TextFit fixed = fit;
            fixed.smallest = layout.pointSize + FitStep;
            QVERIFY(layoutText(text, larger, box, fixed, measure).cut);
        }
    }

    // A rotated text keeps one line and shrinks along its band: at 90 degrees the band's
    // length is the box's height.
    void rotatedTextShrinksAlongItsBand()
    {
        RotatedTextObject o;
        o.Control.FontSize = 12;
        o.Control.Angle = 90;
        o.Width = 400;   // the band's thickness
        o.Height = 4320; // its length
        const TextMeasure measure(FitDotsPerInch);
        const RotatedFit fitted = fitRotatedText(o, Sixty, fitting(6), measure);
        QVERIFY(fitted.pointSize < 12 && fitted.pointSize >= 6);
        QVERIFY(!fitted.cut);
        QCOMPARE(fitted.caption, Sixty);
        // The control's font still has its own 12 points, so the fitted size must be set before
        // measuring.
        QFont font = o.Control.font();
        font.setPointSizeF(fitted.pointSize);
        QVERIFY(layoutLineWidth(Sixty, font, measure) <= o.Height);
        // Lying down, the same box is far too short: cut.
        o.Control.Angle = 0;
        // At 0 degrees the band's length is the width, 400 twips, so the size drops to the
        // smallest, 6, and the caption is still cut.
        const RotatedFit lying = fitRotatedText(o, Sixty, fitting(6), measure);
        QVERIFY(lying.cut);
        QCOMPARE(lying.pointSize, 6.f);
        QVERIFY(lying.caption.endsWith(QChar(0x2026)));
    }
};

VX_TEST(TextLayoutTest)
#include "tst_textlayout.moc"
