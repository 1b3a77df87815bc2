// What the renderers draw at a label position: crop marks, aligned lines, the bottom
// guard, field texts, bars, the fitted rotated text box, shapes and line widths.
#include "barcodes/barpainter.h"
#include "barcodes/code39.h"
#include "print/labelpositions.h"
#include "print/pagetarget.h"
#include "barcodes/postnet.h"
#include "print/printjobstate.h"
#include "print/shaperenderers.h"
#include "print/textrenderers.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QFontMetricsF>
#include <QTest>

using namespace vx;
using vx::test::DrawnOp;
using vx::test::RecordingPainter;

namespace {

// Small Labels as the job prints them: margins (0, 360), pitches 4020 and 1440, Letter,
// the recording device's dot one twip.
PrintJobState smallLabelsJob()
{
    // The state carries the pitches separately from the format, so they are read from the finished
    // job format here. A test that later changes s.Format must set ColumnPitch and RowPitch again
    // if they are to follow.
    PrintJobState s;
    s.Format = jobFormat(test::smallLabels(), {360, 360});
    s.ColumnPitch = s.Format.ColumnPitch();
    s.RowPitch = s.Format.RowPitch();
    s.PageHeight = 15840;
    // With one twip to the dot, a width given in dots reads as the same number of twips, so
    // recorded pens and boxes can be compared with plain numbers.
    s.TwipsPerDot = 1;
    s.TwipsPerPixel = 15;
    s.LabelCounter = 1;
    return s;
}

// Alignment is 0 for left, 1 for right and 2 for centred. The tag decides how PrintTextObject
// prints the caption: "text" as lines of text, "barcode" and "postnet" as bars.
TextLabel textObject(const QString &caption, float left, float top, qint16 alignment = 0,
                     const QString &tag = QStringLiteral("text"))
{
    TextLabel t;
    t.Caption = caption;
    t.Left = left;
    t.Top = top;
    t.Alignment = alignment;
    t.Tag = tag;
    t.ForeColor = 0;
    return t;
}

// The order of drawing is kept, so callers may take index 0 as the first line of text or the first
// bar printed.
QList<DrawnOp> ofKind(const QList<DrawnOp> &ops, DrawnOp::Kind kind)
{
    QList<DrawnOp> result;
    for (const DrawnOp &op : ops)
        if (op.kind == kind)
            result << op;
    return result;
}

// The bars' filled boxes (their outlines are drawn over them without a brush).
QList<QRectF> filledBoxes(const QList<DrawnOp> &ops)
{
    QList<QRectF> boxes;
    for (const DrawnOp &op : ofKind(ops, DrawnOp::Rect))
        if (op.brush.style() == Qt::SolidPattern)
            boxes << op.rect;
    return boxes;
}

// A page at 96 dots per inch, so one dot is 15 twips, with the printable area at its corner.
struct RasterPage
{
    // The image is declared before the painter because members are destroyed in reverse order: the
    // painter must go while the image it draws on still exists. The page holds 400 x 300 dots,
    // which is 6000 x 4500 twips.
    QImage image{400, 300, QImage::Format_RGB32};
    QPainter painter;
    RasterPage()
    {
        // 3780 dots per metre is 96 per inch (3780 x 0.0254 = 96.01). It has to agree with the 96
        // given to setTwipsTransform, or fonts sized in points and shapes placed in twips would
        // come out at different scales.
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(Qt::white);
        painter.begin(&image);
        setTwipsTransform(painter, 96);
    }
    // The box of the pixels that are not white.
    QRect inked()
    {
        // Painting is ended before the pixels are read, so a page gives its answer once:
        // everything must be drawn before this call. Afterwards page.image may still be read
        // directly.
        if (painter.isActive())
            painter.end();
        // The box starts as a null rectangle, which adds nothing to a union, so the first inked
        // pixel sets it. A blank page returns it still null. A faint pixel from a smoothed edge
        // counts as ink too.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};

// With both margins at zero, label 1 starts at the image's corner and an object's twips divided by
// 15 give its pixel. TwipsPerDot matches the 96 dots per inch of RasterPage; the pitches stay 4020
// and 1440.
PrintJobState rasterJob()
{
    PrintJobState s = smallLabelsJob();
    s.Format.LeftMargin = 0;
    s.Format.TopMargin = 0;
    s.TwipsPerDot = 15;
    return s;
}

} // namespace

// The tests look at the output in two ways. RecordingPainter lists the drawing calls with their
// exact twips, for positions, pens and texts; RasterPage paints real pixels, for what only the ink
// shows, such as clipping, letter height and line thickness. Label 5 is used where the label's own
// offset matters: it lies one pitch across and one down, at 4020 and 360 + 1440 = 1800.
class Renderers : public QObject
{
    Q_OBJECT
private slots:
    void cropMarksTenStrokes()
    {
        PrintJobState state = smallLabelsJob();
        // A colour other than black shows that the marks are drawn in the state's DrawColor and
        // not in a fixed one.
        state.DrawColor = Qt::red; // the text colour printed last
        RecordingPainter r;
        DrawCropMarks(r.painter(), 5, state);
        const QList<DrawnOp> ops = r.finish();
        QList<QLineF> lines;
        for (const DrawnOp &op : ops) {
            QCOMPARE(op.kind, DrawnOp::Line);
            QCOMPARE(op.pen.color(), QColor(Qt::red));
            QCOMPARE(op.pen.widthF(), 1.0);
            lines << op.line.translated(-4020, -1800);
        }
        // Measured from the label's corner, the card is 3780 x 1440. Each corner has two strokes
        // of 120 twips running inwards along its edges; the last two strokes stand at the middle,
        // 3780 / 2 = 1890, and reach 12 twips outside the card. The comparison covers the order
        // and the direction of the strokes as well.
        const QList<QLineF> expected{{0, 0, 120, 0},           {0, 0, 0, 120},
                                     {3660, 0, 3780, 0},       {3780, 0, 3780, 120},
                                     {0, 1440, 120, 1440},     {0, 1440, 0, 1320},
                                     {3660, 1440, 3780, 1440}, {3780, 1440, 3780, 1320},
                                     {1890, 0, 1890, -12},     {1890, 1440, 1890, 1452}};
        QCOMPARE(lines, expected);
    }

    void alignedLines_data()
    {
        QTest::addColumn<qint16>("alignment");
        // The longest line fixes the width of the block, and a shorter line is shifted by this
        // share of the difference: none for left, all of it for right, half for centred.
        QTest::addColumn<double>("share"); // of the width difference before 'ab'
        QTest::newRow("left") << qint16(0) << 0.0;
        QTest::newRow("right") << qint16(1) << 1.0;
        QTest::newRow("centre") << qint16(2) << 0.5;
    }
    void alignedLines()
    {
        QFETCH(qint16, alignment);
        QFETCH(double, share);
        PrintJobState state = smallLabelsJob();
        RecordingPainter r;
        PrintTextObject(r.painter(), textObject("ab\r\nabcdef", 300, 200, alignment), 1, state);
        const QFontMetricsF metrics(r.painter().font(), r.painter().device());
        const QList<DrawnOp> texts = ofKind(r.finish(), DrawnOp::Text);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0].text, QStringLiteral("ab"));
        const QFontMetricsF printed(texts[0].font, r.painter().device());
        const double difference =
            printed.horizontalAdvance("abcdef") - printed.horizontalAdvance("ab");
        // Were the two lines nearly equal in width, the three alignments would put 'ab' at almost
        // the same place and the check on its position would prove nothing.
        QVERIFY(difference > 300); // Arial 9: some 400 twips
        // The longest line stays at the object's Left under each alignment; label 1 has no left
        // margin to add.
        QCOMPARE(texts[1].at.x(), 300.0);
        QVERIFY(qAbs(texts[0].at.x() - (300 + share * difference)) < 0.5);
        QVERIFY(qAbs(texts[1].at.y() - texts[0].at.y() - printed.lineSpacing()) < 0.5);
        // The first baseline lies one ascent below the object's top edge.
        QVERIFY(qAbs(texts[0].at.y() - (560 + printed.ascent())) < 0.5);
    }

    void textPrintsAtItsPointSize()
    {
        RasterPage page;
        PrintJobState state = rasterJob();
        TextLabel t = textObject("HHHH", 150, 150);
        t.FontSize = 36; // a capital H stands some 26 points: 520 twips, 35 dots
        PrintTextObject(page.painter, t, 1, state);
        // A capital H stands on the baseline and has no descender, so the height of the ink is the
        // height of the capitals alone. The two dots of slack allow for the font and for rounding.
        const QRect ink = page.inked();
        QVERIFY2(qAbs(ink.height() - 35) <= 2, qPrintable(QString::number(ink.height())));
    }

    void bottomGuard_data()
    {
        // The top margin counts towards the guard: 14760 + 360 = 15120 = 15840 - 720 is still
        // printed, and one twip more is not.
        QTest::addColumn<float>("top");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("printed");
        // Letter: nothing whose top lies more than 15840 - 720 below the printable top.
        QTest::newRow("text on the guard") << 14760.f << "text" << true;
        QTest::newRow("text below the guard") << 14761.f << "text" << false;
        QTest::newRow("bar code below the guard") << 14761.f << "barcode" << false;
        QTest::newRow("PostNET below the guard") << 14800.f << "postnet" << false;
        QTest::newRow("rotated text below the guard") << 14800.f << "rotate" << true;
    }
    void bottomGuard()
    {
        QFETCH(float, top);
        QFETCH(QString, tag);
        QFETCH(bool, printed);
        PrintJobState state = smallLabelsJob();
        RecordingPainter r;
        // Rotated text has its own print function, and the guard does not hold there: a top of
        // 14800 prints. The caption is five digits throughout because text, bar code and PostNET
        // can all carry them, so a missing print comes from the position and not from the content.
        if (tag == u"rotate") {
            RotatedTextObject o;
            o.Control.Caption = QStringLiteral("12345");
            o.Top = top;
            o.Width = 1000;
            o.Height = 300;
            PrintRotatedTextObject(r.painter(), o, 1, state);
        } else {
            PrintTextObject(r.painter(), textObject("12345", 0, top, 0, tag), 1, state);
        }
        QCOMPARE(!r.finish().isEmpty(), printed);
    }

    void fieldsLeaveNoEmptyLines()
    {
        PrintJobState state = smallLabelsJob();
        // Field 3 is left unset, so the caption's middle line comes out empty. It must be dropped
        // altogether, which puts field 2 one line spacing below field 1 instead of two. The second
        // object shows that "*IMPORT*" in capitals is printed as it stands.
        state.ImportFields[1] = QStringLiteral("Jane Doe");
        state.ImportFields[2] = QStringLiteral("12 Main St");
        RecordingPainter r;
        PrintTextObject(r.painter(), textObject("*Import*[1]\r\n[3]\r\n[2]", 0, 0), 1, state);
        PrintTextObject(r.painter(), textObject("*IMPORT*", 0, 1000), 1, state);
        const QList<DrawnOp> texts = ofKind(r.finish(), DrawnOp::Text);
        QStringList printed;
        for (const DrawnOp &op : texts)
            printed << op.text;
        QCOMPARE(printed, (QStringList{"Jane Doe", "12 Main St", "*IMPORT*"}));
        const QFontMetricsF metrics(texts[0].font, r.painter().device());
        QVERIFY(qAbs(texts[1].at.y() - texts[0].at.y() - metrics.lineSpacing()) < 0.5);
    }

    // Capitals are made letter by letter in the 8-bit code page: ß keeps its one letter, so
    // the code ends there (a code of 100 or more) rather than carry "SS" the caption lacks.
    void barCodeInCapitalsAtTheObjectsCorner_data()
    {
        // 'ab-12' gives start, five characters and stop: 7 x 5 = 35 bars. 'Straße' ends after
        // start, S, T, R and A, 5 x 5 = 25, without a stop character. 'été' fails at its first
        // letter and leaves the 5 bars of the start.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("encoded");
        QTest::addColumn<int>("bars"); // five to a character, the start character included
        QTest::newRow("small letters") << "ab-12" << "AB-12" << 35;
        QTest::newRow("sharp s ends after STRA")
            << QString::fromUtf8("Straße") << QString::fromUtf8("STRAßE") << 25;
        QTest::newRow("accented capital")
            << QString::fromUtf8("été") << QString::fromUtf8("ÉTÉ") << 5;
    }
    void barCodeInCapitalsAtTheObjectsCorner()
    {
        QFETCH(QString, field);
        QFETCH(QString, encoded);
        PrintJobState state = smallLabelsJob();
        state.ImportFields[1] = field;
        RecordingPainter r;
        PrintTextObject(r.painter(), textObject("*Import*[1]", 500, 100, 0, "barcode"), 5, state);
        // The expected bars come from the same encoder, given the text already in capitals. The
        // test therefore checks the capitals, the number of bars and their place, while the
        // pattern of each character is not checked here.
        const Code39Bars code = code39Bars(encoded, Code39Table::forRun(state.BarcodeSize));
        QTEST(int(code.bars.size()), "bars");
        QList<QRectF> expected;
        // Label 5 at (4020, 1800) plus the object's 500 and 100 gives (4520, 1900).
        for (const QRectF &bar : code.bars)
            expected << bar.translated(4520, 1900);
        QCOMPARE(filledBoxes(r.finish()), expected);
    }

    void postnetAtTheObjectsCorner()
    {
        PrintJobState state = smallLabelsJob();
        RecordingPainter r;
        PrintTextObject(r.painter(), textObject("13579", 500, 100, 0, "postnet"), 1, state);
        const QList<QRectF> boxes = filledBoxes(r.finish());
        // Five digits and the check digit make 6 x 5 = 30 bars, and a frame bar at each end brings
        // them to 32. The first is a tall one at y = 360 + 100. With bars 24 wide and a step of
        // 66, the last ends at 31 x 66 + 24 = 2070.
        QCOMPARE(boxes.size(), 32);
        QCOMPARE(boxes.first(), QRectF(500, 460, 24, 180));
        QCOMPARE(boxes.last().right(), 500 + 2070.0);
    }

    void rotatedBoxFittedToItsField_data()
    {
        QTest::addColumn<float>("left");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("cut"); // the box is cut at the pitch, shorter than the text
        QTest::newRow("cut at the pitch") << 3000.f << "A long field of several words" << true;
        QTest::newRow("fitted to a short field") << 600.f << "Ann" << false;
    }
    void rotatedBoxFittedToItsField()
    {
        QFETCH(float, left);
        QFETCH(QString, field);
        QFETCH(bool, cut);
        PrintJobState state = smallLabelsJob();
        state.ImportFields[1] = field;
        RotatedTextObject o;
        o.Control.Caption = QStringLiteral("*Import*[1]");
        o.Left = left;
        o.Top = 200;
        // The box's width follows from the field and not from these 300 twips: the measured text
        // plus 60, but no more than what is left of the column pitch after Left and another 60.
        o.Width = 300;
        o.Height = 300;
        RecordingPainter r;
        PrintRotatedTextObject(r.painter(), o, 5, state);
        const QList<DrawnOp> texts = ofKind(r.finish(), DrawnOp::Text);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, field);
        const QFontMetricsF metrics(texts[0].font, r.painter().device());
        if (cut) {
            // Too long for its box (4020 - 3000 - 60 = 960 wide): it starts at the box's
            // left edge, and the box clips the rest.
            QVERIFY2(qAbs(texts[0].at.x() - (4020 + left)) < 20,
                     qPrintable(QString::number(texts[0].at.x())));
        } else {
            // A text that fits is centred in its box, so the middle of the text is compared with
            // the middle of the box, whose width is the measured text plus 60.
            const double width = measureCaptionWidth(o, field) + 60;
            const double centre = texts[0].at.x() + metrics.horizontalAdvance(field) / 2;
            QVERIFY2(qAbs(centre - (4020 + left + width / 2)) < 2,
                     qPrintable(QString::number(centre)));
        }
    }

    // A long field is cut at the box as it was fitted to the label's pitch: nothing runs
    // onto the next label, and its beginning is what shows.
    void rotatedTextClippedToItsBox_data()
    {
        QTest::addColumn<qint32>("angle");
        // The direction of the text decides which pitch limits the box: the column pitch for 0 and
        // 180 degrees, the row pitch for 90 and 270.
        QTest::addColumn<QRectF>("box"); // twips: the object's Left and Top, the cut box
        // Across: 4020 - 3000 - 60 = 960 wide. Upwards: 1440 - 1000 - 60 = 380 high.
        QTest::newRow("across") << 0 << QRectF(3000, 200, 960, 300);
        QTest::newRow("upside down") << 180 << QRectF(3000, 200, 960, 300);
        QTest::newRow("upwards") << 90 << QRectF(300, 1000, 300, 380);
        QTest::newRow("downwards") << 270 << QRectF(300, 1000, 300, 380);
    }
    void rotatedTextClippedToItsBox()
    {
        QFETCH(qint32, angle);
        QFETCH(QRectF, box);
        PrintJobState state = rasterJob();
        state.ImportFields[1] = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        RotatedTextObject o;
        o.Control.Caption = QStringLiteral("*Import*[1]");
        o.Control.Angle = angle;
        o.Control.FontSize = 12;
        o.Left = float(box.left());
        o.Top = float(box.top());
        o.Width = float(box.width());
        o.Height = float(box.height());
        RasterPage page;
        PrintRotatedTextObject(page.painter, o, 1, state);
        const QRect inked = page.inked();
        // Twips become dots at 15 to one: the box across starts at dot 200 and is 64 wide. That
        // leaves 136 dots of image to its right, where text escaping the clip would show as ink.
        const QRectF pixels(box.topLeft() / 15, box.size() / 15);
        // One dot of slack on each side allows for box edges that fall between dots, such as 200 /
        // 15 = 13.3.
        QVERIFY2(pixels.adjusted(-1, -1, 1, 1).contains(inked),
                 qPrintable(QStringLiteral("inked %1,%2 %3x%4")
                                .arg(inked.x())
                                .arg(inked.y())
                                .arg(inked.width())
                                .arg(inked.height())));
        // The text fills the box along its direction: it was longer than the box.
        const bool upright = angle == 90 || angle == 270;
        // Staying inside the box is not enough, since a text shrunk or dropped would do so too;
        // the ink must also reach along the box to within three dots.
        QVERIFY((upright ? inked.height() : inked.width())
                >= (upright ? pixels.height() : pixels.width()) - 3);
    }

    void blankRotatedTextPrintsNothing_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::newRow("empty field") << "*Import*[1]"
                                     << "";
        QTest::newRow("blank field") << "*Import*[1]"
                                     << "   ";
        QTest::newRow("blank caption") << "  "
                                       << "";
    }
    void blankRotatedTextPrintsNothing()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        PrintJobState state = smallLabelsJob();
        state.ImportFields[1] = field;
        RotatedTextObject o;
        o.Control.Caption = caption;
        o.Width = 1000;
        o.Height = 300;
        RecordingPainter r;
        PrintRotatedTextObject(r.painter(), o, 1, state);
        // Blankness is judged on the text after the fields are filled in, and spaces alone count
        // as blank. No drawing of any kind may be recorded, not even an empty box.
        QVERIFY(r.finish().isEmpty());
    }

    void ellipseTouchesItsBox()
    {
        RasterPage page;
        ShapeObject oval;
        oval.Tag = QStringLiteral("circle");
        oval.Left = 150; // 10 dots
        oval.Top = 150;
        oval.Width = 1440; // 96 dots
        oval.Height = 720; // 48 dots
        PrintShape(page.painter, oval, 1, rasterJob());
        const QRect ink = page.inked();
        // QRect's right and bottom name the last pixel inside: 10 + 96 - 1 = 105 and 10 + 48 - 1 =
        // 57.
        QVERIFY2(qAbs(ink.left() - 10) <= 1 && qAbs(ink.right() - 105) <= 1,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
        QVERIFY2(qAbs(ink.top() - 10) <= 1 && qAbs(ink.bottom() - 57) <= 1,
                 qPrintable(QStringLiteral("%1..%2").arg(ink.top()).arg(ink.bottom())));
        QCOMPARE(page.image.pixel(13, 13), qRgb(255, 255, 255)); // the box's corner stays empty
        QCOMPARE(page.image.pixel(58, 34), qRgb(255, 255, 255)); // transparent inside
    }

    void lineWidthInPrinterDots_data()
    {
        QTest::addColumn<qint16>("borderWidth");
        QTest::addColumn<int>("twipsPerPixel");
        // This is the size of a screen pixel, 1440 / 96 = 15 or 1440 / 120 = 12 twips; the page
        // keeps its 15 twips to the dot in all rows. The width in dots is not simply BorderWidth:
        // 3 gives 4 and 5 gives 6, and the same 2 that gives 2 dots at 15 gives 3 at 12.
        QTest::addColumn<int>("dots");
        QTest::newRow("1 at 96 dpi") << qint16(1) << 15 << 1;
        QTest::newRow("2 at 96 dpi") << qint16(2) << 15 << 2;
        QTest::newRow("3 at 96 dpi") << qint16(3) << 15 << 4;
        QTest::newRow("5 at 96 dpi") << qint16(5) << 15 << 6;
        QTest::newRow("2 at 120 dpi") << qint16(2) << 12 << 3;
        QTest::newRow("5 at 120 dpi") << qint16(5) << 12 << 8;
    }
    void lineWidthInPrinterDots()
    {
        QFETCH(qint16, borderWidth);
        QFETCH(int, twipsPerPixel);
        RasterPage page;
        PrintJobState state = rasterJob();
        state.TwipsPerPixel = twipsPerPixel;
        LineObject line;
        line.X1 = 150;
        line.Y1 = 1500; // dot 100
        line.X2 = 3000;
        line.Y2 = 1500;
        line.BorderWidth = borderWidth;
        line.BorderColor = 0;
        PrintLine(page.painter, line, 1, state);
        const QRect ink = page.inked();
        QTEST(ink.height(), "dots");
        // The ends stay at 150 / 15 = 10 and 3000 / 15 - 1 = 199 for each width, so the stroke
        // must end flat: a cap growing with the width would lengthen the thicker lines.
        QCOMPARE(ink.left(), 10);
        QCOMPARE(ink.right(), 199);
    }

    void lineEndsAreCardCoordinates()
    {
        RecordingPainter r;
        LineObject line;
        line.X1 = 0;
        line.Y1 = 0;
        line.X2 = 3780;
        line.Y2 = 0;
        PrintLine(r.painter(), line, 5, smallLabelsJob());
        const QList<DrawnOp> ops = r.finish();
        QCOMPARE(ops.size(), 1);
        // Only the label's offset is added to the line's ends: 0 + 4020 and 3780 + 4020 = 7800,
        // both at y = 1800.
        QCOMPARE(ops[0].line, QLineF(4020, 1800, 7800, 1800));
    }

    void borderStyles_data()
    {
        QTest::addColumn<qint16>("borderStyle");
        QTest::addColumn<Qt::PenStyle>("penStyle");
        QTest::addColumn<QRectF>("box");
        // BorderWidth 3 is 4 dots, 4 twips on the recording device.
        QTest::newRow("none: the fill only") << qint16(0) << Qt::NoPen << QRectF(0, 0, 1440, 720);
        QTest::newRow("solid, on the edge")
            << qint16(1) << Qt::SolidLine << QRectF(0, 0, 1440, 720);
        QTest::newRow("dash") << qint16(2) << Qt::DashLine << QRectF(0, 0, 1440, 720);
        // Here the outline is kept within the shape: the box moves in by half the pen's 4 twips on
        // each side, so 1440 - 4 = 1436 and 720 - 4 = 716. The other styles centre the pen on the
        // edge.
        QTest::newRow("inside solid") << qint16(6) << Qt::SolidLine << QRectF(2, 2, 1436, 716);
    }
    void borderStyles()
    {
        QFETCH(qint16, borderStyle);
        ShapeObject box;
        box.Tag = QStringLiteral("square");
        box.Width = 1440;
        box.Height = 720;
        box.BorderWidth = 3;
        box.BorderStyle = borderStyle;
        box.FillStyle = 0;
        // The lowest byte holds the red, the reverse of Qt's own 0xRRGGBB order.
        box.FillColor = 0x0000FF; // red
        RecordingPainter r;
        PrintShape(r.painter(), box, 1, smallLabelsJob());
        const QList<DrawnOp> ops = r.finish();
        // Fill and outline come from one rectangle call, so its single record carries both the pen
        // and the brush.
        QCOMPARE(ops.size(), 1);
        QTEST(ops[0].pen.style(), "penStyle");
        // Label 1 lies at (0, 360); taking the top margin off leaves the box as the object gives
        // it.
        QTEST(ops[0].rect.translated(0, -360), "box");
        QCOMPARE(ops[0].brush.color(), QColor(Qt::red));
        if (borderStyle != 0)
            QCOMPARE(ops[0].pen.widthF(), 4.0);
    }

private:
    static double measureCaptionWidth(const RotatedTextObject &o, const QString &text)
    {
        // The caption is changed on a copy, so the object under test keeps its "*Import*[1]" while
        // the field's text is measured with the same font settings.
        RotatedTextComponent c = o.Control;
        c.Caption = text;
        return c.captionSize().width();
    }
};

VX_TEST(Renderers)
#include "tst_renderers.moc"
