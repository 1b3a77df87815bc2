// Reading form files: the first line, captions and markers, the reading rules of the
// property lines, indexes and counters, stacking order, and refused files that leave the
// layout as it was.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfixtures.h"
#include "objects/textmeasure.h"
#include "support/testrunner.h"

#include <QDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// The twenty property lines of a text section, with some replaced.
QStringList textProperties(const QMap<int, QString> &changes = {})
{
    // Tests replace entries by line number. Among those they check, 1 and 3 bear on the font size,
    // 8 is ForeColor, 10 is Left, 12 and 13 are the box of 2880 by 480, 14 is AutoSize, 16 is
    // BackColor, 17 is Alignment, 18 is LinkItem and 20 is DragMode.
    QStringList p = {"9",   "Arial", "9",   "False", "False", "False", "",  "0", "0",    "300",
                     "100", "2880",  "480", "False", "0",     "0",     "0", "",  "text", "1"};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        p[it.key() - 1] = it.value();
    return p;
}

// Builds one section in file order: marker, index, caption lines, then the properties. The caption
// has no length of its own in the file; it runs until the next line that is a marker.
QStringList textSection(int index, const QStringList &caption, const QStringList &properties)
{
    return QStringList{"*TEXT*", QString::number(index)} + caption + QStringList{"*PROPERTIES*"} +
           properties;
}

QStringList rotatedSection(int index, const QStringList &caption)
{
    // The three flags are spelled "True", "false" and "1" on purpose, so one section covers
    // different spellings. Sixteen property lines follow the marker, fewer than a text has.
    return QStringList{"*ROTATE*", QString::number(index)} + caption +
           QStringList{"*PROPERTIES*", "12",     "Arial", "12",  "True", "false", "1",
                       "90",           "255",    "300",   "100", "285",  "1200",  "7",
                       "16777215",     "rotate", "1"};
}

// Reads the bytes as a form file into the document.
Result<void> readBytes(FormDocument &doc, const QByteArray &bytes)
{
    // The folder and the file are deleted when this returns, after the reading is done, so the
    // document cannot lean on the file later.
    QTemporaryDir dir;
    return ReadFormFile(doc, writeRaw(dir, "form.frm", bytes));
}

Result<void> readLines(FormDocument &doc, const QStringList &body)
{
    // Puts a valid header in front, so tests that use this can concentrate on the sections. Tests
    // of the header or of odd line endings call readBytes with bytes of their own.
    return readBytes(doc, crlf(formHeader() + body));
}

} // namespace

// The tests turn lines or raw bytes into a temporary file, read it into a FormDocument and look at
// the objects, the counters and the stacking order. Where the whole layout matters they compare
// formFileLines, which gives the document back as the lines a save would write. Several tests read
// twice into one document, since a read must replace what was there.
class FormFileReader : public QObject
{
    Q_OBJECT
private slots:
    void firstLine_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("capitals") << QByteArray("FORMAT2") << true;
        QTest::newRow("small letters") << QByteArray("format2") << true;
        QTest::newRow("mixed") << QByteArray("Format2") << true;
        // The literal is split because a hex escape takes in as many hex digits as follow. Joined
        // up, the F of FORMAT2 would become part of the last byte.
        QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                               "FORMAT2")
                                                 << true;
        // The case of the letters is free but blanks are not trimmed here, unlike around the
        // section markers further down.
        QTest::newRow("blank before") << QByteArray(" FORMAT2") << false;
        QTest::newRow("blank after") << QByteArray("FORMAT2 ") << false;
        QTest::newRow("older format") << QByteArray("FORMAT1") << false;
        QTest::newRow("empty") << QByteArray("") << false;
    }
    void firstLine()
    {
        QFETCH(QByteArray, first);
        QFETCH(bool, accepted);
        // mid(1) drops the header's own first line, so the one under test takes its place and the
        // rest of the file stays valid.
        const QByteArray rest =
            crlf(formHeader().mid(1) + textSection(1, {"Hi"}, textProperties()));
        FormDocument doc;
        const Result<void> status = readBytes(doc, first + "\r\n" + rest);
        QCOMPARE(status.ok(), accepted);
        // A valid text section follows in every row, so its absence shows that a refused first
        // line stops the reading before any object is made.
        QCOMPARE(doc.Textbox().contains(1), accepted);
        if (!accepted) {
            QCOMPARE(status.error().message, QString("Incompatible format."));
            // Lines are counted from 1 in the error.
            QCOMPARE(status.error().line, 1);
        }
    }

    void header()
    {
        FormDocument doc;
        // A header with no sections behind it is a complete form.
        QVERIFY(readLines(doc, {}));
        const SheetFormat &f = doc.CurrentFormat();
        QVERIFY(f.UnitInches);
        QVERIFY(!f.UnitMillimetres);
        QCOMPARE(f.LeftMargin, 360.0f);
        QCOMPARE(f.TopMargin, 720.0f);
        QCOMPARE(f.LabelWidth, 5040.0f);
        QCOMPARE(f.LabelHeight, 2880.0f);
        QCOMPARE(f.Rows, qint16(5));
        QCOMPARE(f.Columns, qint16(2));
        QCOMPARE(f.CropMarks, qint16(1));
    }

    void captions_data()
    {
        QTest::addColumn<QByteArray>("captionBytes");
        QTest::addColumn<QString>("caption");
        QTest::newRow("two lines joined by CR LF") << QByteArray("Jane\r\nDoe") << "Jane\r\nDoe";
        // Later lines are joined on with CR LF, but nothing is put before a line while the caption
        // is still empty. So an empty first line vanishes, while the empty middle line in the next
        // row leaves its CR LF behind.
        QTest::newRow("empty first line dropped") << QByteArray("\r\nDoe") << "Doe";
        QTest::newRow("empty middle line kept") << QByteArray("a\r\n\r\nb") << "a\r\n\r\nb";
        QTest::newRow("empty caption") << QByteArray("") << "";
        // In a file that has CR LF endings, a single LF is an ordinary character of the caption.
        // Compare the next row, where a single CR ends the line and so comes back as CR LF.
        QTest::newRow("LF alone stays in the line") << QByteArray("a\nb") << "a\nb";
        QTest::newRow("CR alone ends the line") << QByteArray("a\rb") << "a\r\nb";
        // Stars alone do not make a marker; the line has to be one of the known ones.
        QTest::newRow("asterisks that are no marker") << QByteArray("*IMPORT*[1]") << "*IMPORT*[1]";
        QTest::newRow("blanks kept") << QByteArray("  padded  ") << "  padded  ";
    }
    void captions()
    {
        QFETCH(QByteArray, captionBytes);
        QFETCH(QString, caption);
        // The caption bytes go in as they are, between parts built with crlf(), so their odd line
        // endings reach the reader unchanged.
        const QByteArray bytes = crlf(formHeader() + QStringList{"*TEXT*", "1"}) + captionBytes +
                                 "\r\n" + crlf(QStringList{"*PROPERTIES*"} + textProperties());
        FormDocument doc;
        QVERIFY(readBytes(doc, bytes));
        QCOMPARE(doc.Textbox().at(1)->Caption, caption);
    }

    // A form whose lines end in LF alone (a Unix editor, a version control checkout) reads
    // as its CR LF twin: every object, caption lines included.
    void lfOnlyFormReadsLikeItsTwin()
    {
        FormDocument written;
        fillEveryKind(written, "*Import*[1]"); // text 1's caption has three lines
        QTemporaryDir dir;
        const QString path = dir.filePath("form.frm");
        QVERIFY(WriteFormFile(written, path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // Without a CR LF in the bytes the replacement below would change nothing, and the test
        // would compare a file with itself.
        QVERIFY(bytes.contains("\r\n"));

        FormDocument twin;
        QVERIFY(readBytes(twin, bytes));
        FormDocument unix;
        // replace() changes bytes in place, so the twin has to be read before this line.
        QVERIFY(readBytes(unix, bytes.replace("\r\n", "\n")));
        QCOMPARE(formFileLines(unix), formFileLines(twin));
        QCOMPARE(unix.CurrentFormat(), twin.CurrentFormat());
        // Also compared with the document that was written, since the two readings could agree and
        // still both have lost a line.
        QCOMPARE(unix.Textbox().at(1)->Caption, written.Textbox().at(1)->Caption);
    }

    void captionLineThatIsAMarker()
    {
        FormDocument doc;
        QVERIFY(readLines(doc, {"*TEXT*", "1", "Hello", "  *line* ", "2", "1", "255", "3", "10",
                                "20", "30", "40"}));
        const TextLabel &text = *doc.Textbox().at(1);
        QCOMPARE(text.Caption, QString("Hello"));
        QCOMPARE(text.FontSize, doc.Textbox().Template().FontSize); // no properties came
        const LineObject &line = *doc.Linebox().at(2);
        QCOMPARE(line.BorderColor, 255u);
        QCOMPARE(line.BorderWidth, qint16(3));
        QCOMPARE(QLineF(line.X1, line.Y1, line.X2, line.Y2), QLineF(10, 20, 30, 40));
        QCOMPARE(doc.TextCount(), qint16(2)); // the line's index is covered too
    }

    void rotatedCaptionKeepsItsLastLine()
    {
        FormDocument doc;
        QVERIFY(readLines(doc, rotatedSection(1, {" First ", " Second "})));
        const RotatedTextObject &r = *doc.Rotextbox().at(1);
        // Here a further caption line replaces the one before it, where a text would join them.
        // The blanks around the words are kept.
        QCOMPARE(r.Control.Caption, QString(" Second "));
        QVERIFY(r.Control.FontBold);
        QVERIFY(!r.Control.FontUnderline);
        QVERIFY(r.Control.FontItalic); // "1" is a flag too
        QCOMPARE(r.Control.Angle, 90);
        QCOMPARE(r.Control.ForeColor, 255u);
        QCOMPARE(r.Control.Property8, 7);
        QCOMPARE(r.Height, 1200.0f);
        QCOMPARE(doc.RotatedCount(), qint16(1));
    }

    void autoSize_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true in small letters") << "true" << true;
        QTest::newRow("False keeps the file's box") << "False" << false;
        // An unusable flag falls back to the template, whose AutoSize is off, so the box from the
        // file stays as it does for False.
        QTest::newRow("not a flag keeps the template's") << "maybe" << false;
    }
    void autoSize()
    {
        QFETCH(QString, flag);
        QFETCH(bool, fitted);
        FormDocument doc;
        QVERIFY(readLines(doc, textSection(1, {"Barcode"}, textProperties({{14, flag}}))));
        const TextLabel &text = *doc.Textbox().at(1);
        QCOMPARE(text.AutoSize, fitted);
        const QSizeF expected =
            fitted ? measureCaption("Barcode", objectFont("Arial", 9, false, false, false))
                   : QSizeF(2880, 480);
        QCOMPARE(QSizeF(text.Width, text.Height), expected);
    }

    void linkItem_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("link");
        QTest::newRow("empty gives 0") << ""
                                       << "0";
        QTest::newRow("bar code") << "1"
                                  << "1";
        // The blank in front is skipped and reading stops at the first character that does not
        // belong to the number.
        QTest::newRow("leading number") << " 2 postnet"
                                        << "2";
        QTest::newRow("fraction") << "2.5"
                                  << "2.5";
        QTest::newRow("letters give 0") << "abc"
                                        << "0";
    }
    void linkItem()
    {
        QFETCH(QString, line);
        QFETCH(QString, link);
        FormDocument doc;
        QVERIFY(readLines(doc, textSection(1, {"x"}, textProperties({{18, line}}))));
        QCOMPARE(doc.Textbox().at(1)->LinkItem, link);
    }

    void propertyRules()
    {
        // S lines must be whole numbers, N lines take the leading number, F lines flags;
        // a line its rule cannot use leaves the template's value.
        FormDocument doc;
        // Line by line: "12pt" and "255 red" are not whole numbers and "yes" is no flag, so these
        // leave the template's values. "-1" is a set flag, and "1440.5 twips" and "65535 yellow"
        // give the number at their start.
        QVERIFY(readLines(doc, textSection(1, {"x"},
                                           textProperties({{1, "12pt"},
                                                           {3, "12pt"},
                                                           {4, "yes"},
                                                           {5, "-1"},
                                                           {8, "255 red"},
                                                           {10, "1440.5 twips"},
                                                           {16, "65535 yellow"},
                                                           {17, "2.5"},
                                                           {20, "0"}}))));
        const TextLabel &t = *doc.Textbox().at(1);
        const TextLabel &base = doc.Textbox().Template();
        QCOMPARE(t.FontSize, base.FontSize);
        QCOMPARE(t.FontBold, base.FontBold);
        QVERIFY(t.FontUnderline);
        QCOMPARE(t.ForeColor, base.ForeColor);
        QCOMPARE(t.Left, 1440.5f);
        QCOMPARE(t.BackColor, 65535u);
        QCOMPARE(t.Alignment, qint16(2)); // halves go to the even neighbour
        QCOMPARE(t.DragMode, DragLocked);

        // "white" cannot be used as a colour and leaves the template's. "200 " with its blank
        // still counts as 200, and "3e2" is read as 300.
        QVERIFY(readLines(doc, {"*SHAPE*", "3", "1", "1", "white", "0", "2", "100", "200 ", "3e2",
                                "400", "0", "square"}));
        const ShapeObject &s = *doc.Shapebox().at(3);
        QCOMPARE(s.FillColor, doc.Shapebox().Template().FillColor);
        QCOMPARE(QRectF(s.Left, s.Top, s.Width, s.Height), QRectF(100, 200, 300, 400));
        QCOMPARE(s.Shape, qint16(0));
    }

    // A length beyond what a card holds is read as the card's limit, 32767 twips, on either
    // side; a font size as many points as that is long; a sheet format's lengths go to
    // 100 in. A number beyond a float still leaves the field as it was.
    void lengthsBeyondTheCardAreBounded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<float>("left");  // the text's
        QTest::addColumn<float>("width"); // the shape's
        QTest::addColumn<float>("x2");    // the line's
        QTest::addColumn<float>("fontSize");
        QTest::addColumn<float>("labelWidth");
        QTest::newRow("within") << "1440" << 1440.0f << 1440.0f << 1440.0f << 1440.0f << 1440.0f;
        // A point is 20 twips, so the limit for a font size is 32767 / 20 = 1638.35. A size of
        // 1440 stays below it and is kept in the row above.
        QTest::newRow("at the limit")
            << "32767" << 32767.0f << 32767.0f << 32767.0f << 1638.35f << 32767.0f;
        // One twip too many is cut for the objects, but the label width keeps 32768, because its
        // own limit is 100 times 1440, or 144000.
        QTest::newRow("one past")
            << "32768" << 32767.0f << 32767.0f << 32767.0f << 1638.35f << 32768.0f;
        QTest::newRow("2^31")
            << "2147483648" << 32767.0f << 32767.0f << 32767.0f << 1638.35f << 144000.0f;
        QTest::newRow("a quadrillion")
            << "1e15" << 32767.0f << 32767.0f << 32767.0f << 1638.35f << 144000.0f;
        QTest::newRow("a quadrillion to the left")
            << "-1e15" << -32767.0f << -32767.0f << -32767.0f << -1638.35f << -144000.0f;
        // The templates' values, and the format the document had.
        QTest::newRow("beyond a float") << "1e39" << 0.0f << 720.0f << 720.0f << 9.0f << 0.0f;
    }
    void lengthsBeyondTheCardAreBounded()
    {
        QFETCH(QString, value);
        QStringList header = formHeader();
        header[5] = value; // the label's width
        // The value stands in both lines that bear on the font size and in the line for Left.
        const QStringList text =
            textSection(1, {"x"}, textProperties({{1, value}, {3, value}, {10, value}}));
        const QStringList shape{"*SHAPE*", "2", "1", "1", "0", "0", "1", "100", "200", value,
                                "400",     "0", "square"};
        const QStringList line{"*LINE*", "3", "1", "0", "1", "0", "0", value, "0"};
        FormDocument doc;
        // One file carries the value in all the tested places, so a row covers the text, the
        // shape, the line and the header together.
        QVERIFY(readBytes(doc, crlf(header + text + shape + line)));
        // QTEST compares with the column of that name in the current row. Floats are compared with
        // a small tolerance, which 1638.35 needs.
        QTEST(doc.Textbox().at(1)->Left, "left");
        QTEST(doc.Shapebox().at(2)->Width, "width");
        QTEST(doc.Linebox().at(3)->X2, "x2");
        QTEST(doc.Textbox().at(1)->FontSize, "fontSize");
        QTEST(doc.CurrentFormat().LabelWidth, "labelWidth");
    }

    void indexesAndCounters()
    {
        FormDocument doc;
        // The document starts with objects of its own, so the checks below also show that reading
        // drops them: RotatedCount goes back to 0.
        fillEveryKind(doc, "*Import*[1]");
        // Holes come back, and each counter stands at the last index read.
        QVERIFY(readLines(doc, textSection(1, {"a"}, textProperties()) +
                                   textSection(3, {"c"}, textProperties()) +
                                   QStringList{"*GRAPHICS*", "2", "", "0", "0", "9", "9", "", "1",
                                               "*GRAPHICS*", "5"}));
        QVERIFY(doc.Textbox().contains(1) && doc.Textbox().contains(3));
        QVERIFY(!doc.Textbox().contains(2));
        // Texts 1 and 3 were read, so the counter is 3 although there are two of them. Picture 5
        // ends right after its index and still counts.
        QCOMPARE(doc.TextCount(), qint16(3));
        QCOMPARE(doc.ImageCount(), qint16(5));
        QCOMPARE(doc.RotatedCount(), qint16(0));
        // The next index comes after the counter; the hole at 2 is not filled.
        QCOMPARE(*doc.allocateIndex(ObjectSet::Textbox), qint16(4));
    }

    void indexesOutOfOrderStayCounted()
    {
        // A hand-made file may list a higher index first, or a drawn part without its
        // proxy: the counters still cover them, so no new object meets them.
        FormDocument doc;
        // The highest index comes first for both kinds. A counter that took the last index read
        // would stand at 2 and 1, and new objects would soon run into 5 and 4.
        QVERIFY(readLines(doc, textSection(5, {"e"}, textProperties()) +
                                   textSection(2, {"b"}, textProperties()) +
                                   rotatedSection(4, {"d"}) + rotatedSection(1, {"a"})));
        QCOMPARE(doc.TextCount(), qint16(5));
        QCOMPARE(doc.RotatedCount(), qint16(4));
        QVERIFY(readLines(doc, {"*LINE*", "9", "1", "0", "1", "0", "0", "720", "0"}));
        QCOMPARE(doc.TextCount(), qint16(9));
    }

    void sectionsWithUnusableIndexAreSkipped_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-1";
        QTest::newRow("above 32767") << "32768";
        QTest::newRow("far above") << "1e9";
        QTest::newRow("letters") << "first";
        QTest::newRow("empty") << "";
    }
    void sectionsWithUnusableIndexAreSkipped()
    {
        QFETCH(QString, index);
        FormDocument doc;
        // The same bad index is tried on three kinds of section, one of them with a full set of
        // properties. None of those lines may reach an object or be taken for the start of
        // something else.
        QStringList body = {"*TEXT*", index, "skipped", "*PROPERTIES*"};
        body << textProperties() << "*GRAPHICS*" << index << "x.png"
             << "1"
             << "1"
             << "1"
             << "1"
             << "x.png"
             << "1"
             << "*SHAPE*" << index << "0";
        // A good section at the end shows that reading picks up again at the next marker.
        body << textSection(2, {"kept"}, textProperties());
        QVERIFY(readLines(doc, body));
        QCOMPARE(doc.StackingOrder(), (QList<ObjectRef>{{ObjectSet::Textbox, 2}}));
        QCOMPARE(doc.Textbox().at(2)->Caption, QString("kept"));
        QCOMPARE(doc.TextCount(), qint16(2));
        QCOMPARE(doc.ImageCount(), qint16(0));
        QVERIFY(!doc.Textbox().Template().Visible); // nothing went to the template
    }

    void highestIndex()
    {
        FormDocument doc;
        QVERIFY(readLines(doc, textSection(32767, {"last"}, textProperties())));
        QCOMPARE(doc.TextCount(), qint16(32767));
        // 32767 is the largest qint16, so there is no index after it and the request has to fail
        // instead of wrapping round to a negative one.
        QVERIFY(!doc.allocateIndex(ObjectSet::Textbox).ok());
    }

    // A file may send many sections to one auto-sized text; measuring its growing caption
    // after each took time that grew with the square of the file.
    void autoSizedTextIsMeasuredOnceWhole()
    {
        // Static, so the lambda can use the list without capturing it. It outlives the call, which
        // is why it is cleared before use.
        static QStringList measured;
        measured.clear();
        FormDocument doc;
        doc.setCaptionMeasure([](const QString &caption, const QFont &) {
            measured << caption;
            return QSizeF(100, 50);
        });
        // The two later sections have no properties at all, so AutoSize still comes from the first
        // one and the fitting has to wait until the last caption line is in.
        QVERIFY(readLines(doc, textSection(1, {"first"}, textProperties({{14, "True"}})) +
                                   QStringList{"*TEXT*", "1", "second", "*TEXT*", "1", "third"}));
        // Comparing the whole list checks both the text and the number of calls: one measurement,
        // made with the joined caption.
        QCOMPARE(measured, QStringList{"first\r\nsecond\r\nthird"});
        const TextLabel &text = *doc.Textbox().at(1);
        QVERIFY(text.AutoSize);
        QCOMPARE(QSizeF(text.Width, text.Height), QSizeF(100, 50));
    }

    void repeatedIndexAddsToTheSameObject()
    {
        FormDocument doc;
        QVERIFY(readLines(doc, textSection(1, {"first"}, textProperties()) +
                                   textSection(1, {"second"}, textProperties())));
        QCOMPARE(doc.Textbox().at(1)->Caption, QString("first\r\nsecond"));
        // The second section finds text 1 already there, so it must not enter it into the stacking
        // order again.
        QCOMPARE(doc.StackingOrder().size(), 1);
    }

    void linesBeforeTheFirstMarkerAreIgnored()
    {
        FormDocument doc;
        // A *PROPERTIES* line does not open a section by itself. With no object started, it and
        // the lines around it have nothing to apply to.
        QVERIFY(readLines(doc, QStringList{"1", "stray", "*PROPERTIES*", "12"} +
                                   textSection(1, {"x"}, textProperties())));
        QCOMPARE(doc.StackingOrder().size(), 1);
    }

    void fileOrderIsStackingOrder()
    {
        FormDocument doc;
        QVERIFY(readLines(doc, QStringList{"*GRAPHICS*", "1", "", "0", "0", "9", "9", "", "1"} +
                                   textSection(3, {"c"}, textProperties()) +
                                   textSection(1, {"a"}, textProperties()) +
                                   rotatedSection(1, {"r"})));
        // The other sections stack in file order; a picture listed before them all lies
        // in front of them all, where the printout of such a file put it.
        const QList<ObjectRef> order = doc.StackingOrder();
        // The list runs from back to front. Texts 3 and 1 and the rotated text keep their file
        // order, not the order of their indexes, and the picture that came first in the file
        // stands last.
        const QList<ObjectRef> expected = {{ObjectSet::Textbox, 3},
                                           {ObjectSet::Textbox, 1},
                                           {ObjectSet::Rotextbox, 1},
                                           {ObjectSet::Graphicsbox, 1}};
        QCOMPARE(order, expected);
    }

    void refusedFileLeavesTheLayout_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no such file
        QTest::addColumn<int>("kind");
        QTest::newRow("first line") << crlf({" FORMAT2", "True"}) << int(Error::Kind::Format);
        // The first line is good here, but twelve lines are not a whole header. That too is a
        // format error, not a form with default values.
        QTest::newRow("header cut short")
            << crlf(formHeader().mid(0, 12)) << int(Error::Kind::Format);
        // QByteArray("") is empty but not null, so this row writes a file of no bytes. The null
        // array in the next row means that no file is written.
        QTest::newRow("empty file") << QByteArray("") << int(Error::Kind::Format);
        QTest::newRow("missing file") << QByteArray() << int(Error::Kind::Open);
    }
    void refusedFileLeavesTheLayout()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QTemporaryDir dir;
        FormDocument doc;
        fillEveryKind(doc, "*Import*[1]");
        doc.setDirty(1);
        const QStringList before = formFileLines(doc);
        int changes = 0;
        // Connected after the document is filled and marked dirty, so the count covers just what
        // the refused read does.
        connect(&doc, &FormDocument::changed, this, [&] { ++changes; });

        const QString path =
            bytes.isNull() ? dir.filePath("missing.frm") : writeRaw(dir, "refused.frm", bytes);
        const Result<void> status = ReadFormFile(doc, path);
        QVERIFY(!status.ok());
        QCOMPARE(int(status.error().kind), kind);
        QCOMPARE(status.error().message,
                 bytes.isNull() ? QStringLiteral("Cannot open the form \"%1\": No such file or "
                                                 "directory.")
                                      .arg(QDir::toNativeSeparators(path))
                                : QStringLiteral("Incompatible format."));
        QCOMPARE(changes, 0);
        QCOMPARE(formFileLines(doc), before);
        // fillEveryKind left the counter at 7. It is checked apart from the lines, since a reset
        // counter need not show in them.
        QCOMPARE(doc.TextCount(), qint16(7));
        QCOMPARE(doc.Dirty(), qint16(1));
    }

    void folderIsRefused()
    {
        QTemporaryDir dir;
        FormDocument doc;
        // The path exists, so the message names the real reason instead of a missing file.
        QCOMPARE(ReadFormFile(doc, dir.path()).error().message,
                 QStringLiteral("Cannot open the form \"%1\": it is a directory.")
                     .arg(QDir::toNativeSeparators(dir.path())));
    }
};

VX_TEST(FormFileReader)
#include "tst_formfilereader.moc"
