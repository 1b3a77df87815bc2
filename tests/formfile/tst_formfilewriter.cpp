// Writing form files: the exact text of every section, round trips with holes, the
// number text under a comma locale, text beyond Windows-1252, and reported failures.
#include "common/textcodec.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfixtures.h"
#include "objects/textmeasure.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>
#include <clocale>

using namespace vx;
using namespace vx::test;

// Builds forms in memory, writes each one to a temporary folder and checks either the bytes on
// disk or the form that ReadFormFile makes from them. The exact layout is pinned first; later
// tests rely on reading and writing again to show that objects, gaps in the numbering, number text
// and encoding survive. The last test goes the other way and expects WriteFormFile to report an
// error. Every test makes its own documents and folder, so none depends on another having run; the
// locale is the one process-wide state touched, and it is put back.
class FormFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void exactText()
    {
        FormDocument doc;
        fillEveryKind(doc, "*Import*[3]");
        TextLabel text = *doc.Textbox().at(1);
        text.AutoSize = false; // a fixed size keeps font metrics out of the expected text
        text.Width = 1500;
        text.Height = 690;
        doc.setText(1, text);

        // The folder and everything written into it are removed when this object goes out of
        // scope, also when a failed check returns early.
        QTemporaryDir dir;
        const QString path = dir.filePath("form.frm");
        QVERIFY(WriteFormFile(doc, path));
        // Thirteen format lines come first, the last of them empty, then the sections grouped as
        // images, shapes, lines, texts and rotated texts. The line after a section's marker is the
        // object's own index, written in rising order with gaps left open: the texts run 1, 2, 4,
        // 5, 6, 7. A caption takes as many lines as it has, three for text 1 and one empty line
        // for text 2, so the marker after it shows where it ends. Outer spaces, as in the rotated
        // caption, are kept.
        const QStringList expected = {
            "FORMAT2",
            "False",
            "True",
            "360.5",
            "720",
            "5040",
            "2880.25",
            "5",
            "2",
            "144",
            "0.5",
            "1",
            "",
            "*GRAPHICS*",
            "2",
            "*Import*[3]",
            "100",
            "100",
            "600",
            "450",
            "*Import*[3]",
            "0",
            "*SHAPE*",
            "2",
            "6",
            "2",
            "12632256",
            "0",
            "3",
            "300",
            "1000",
            "1440",
            "720",
            "0",
            "square",
            "*SHAPE*",
            "7",
            "1",
            "1",
            "16777215",
            "0",
            "1",
            "3000",
            "100",
            "720",
            "720",
            "2",
            "circle",
            "*LINE*",
            "4",
            "1",
            "32768",
            "4",
            "200",
            "1900",
            "1280.75",
            "1900",
            "*TEXT*",
            "1",
            "Jane Doe",
            "",
            QStringLiteral("12 Main St \u00e9"),
            "*PROPERTIES*",
            "12",
            "Arial",
            "12",
            "True",
            "False",
            "True",
            "",
            "255",
            "0",
            "300",
            "100",
            "1500",
            "690",
            "False",
            "0",
            "0",
            "2",
            "",
            "text",
            "1",
            "*TEXT*",
            "2",
            "",
            "*PROPERTIES*",
            "9",
            "Arial",
            "9",
            "False",
            "False",
            "False",
            "",
            "-2147483640",
            "0",
            "300",
            "1000",
            "1440",
            "720",
            "False",
            "0",
            "0",
            "0",
            "",
            "square",
            "1",
            "*TEXT*",
            "4",
            "",
            "*PROPERTIES*",
            "9",
            "Arial",
            "9",
            "False",
            "False",
            "False",
            "",
            "-2147483640",
            "0",
            "200",
            "1800",
            "1080",
            "200",
            "False",
            "0",
            "0",
            "0",
            "",
            "line",
            "1",
            "*TEXT*",
            "5",
            "*NUMBERING*0001",
            "*PROPERTIES*",
            "9",
            "Arial",
            "9",
            "False",
            "False",
            "False",
            "",
            "-2147483640",
            "0",
            "0",
            "0",
            "2880",
            "480",
            "False",
            "1",
            "65535",
            "0",
            "1",
            "barcode",
            "1",
            "*TEXT*",
            "6",
            "Postnet",
            "*PROPERTIES*",
            "9",
            "Arial",
            "9",
            "False",
            "False",
            "False",
            "",
            "-2147483640",
            "0",
            "0",
            "0",
            "2880",
            "240",
            "False",
            "1",
            "32768",
            "0",
            "2",
            "postnet",
            "1",
            "*TEXT*",
            "7",
            "",
            "*PROPERTIES*",
            "9",
            "Arial",
            "9",
            "False",
            "False",
            "False",
            "",
            "-2147483640",
            "0",
            "3000",
            "100",
            "720",
            "720",
            "False",
            "0",
            "0",
            "0",
            "",
            "circle",
            "1",
            "*ROTATE*",
            "2",
            " Down the side ",
            "*PROPERTIES*",
            "10.5",
            "Arial",
            "10.5",
            "False",
            "True",
            "False",
            "270",
            "16711680",
            "4500",
            "100",
            "285",
            "1815",
            "42",
            "16777215",
            "rotate",
            "1",
        };
        const QByteArray bytes = readRaw(path);
        // Two empty strings are added because the file ends in two line breaks: splitting
        // "1\r\n\r\n" gives "1", "" and "". Comparing lists first makes a failure name the line
        // that differs.
        QCOMPARE(decodeFileText(bytes).split("\r\n"), expected + QStringList({"", ""}));
        // The raw comparison also covers what decoding hides, such as the byte used for the
        // accented letter.
        QCOMPARE(bytes, crlf(expected) + "\r\n");
    }

    void roundTripKeepsEveryKindAndHole()
    {
        QTemporaryDir dir;
        // The round trip needs a picture that can really be loaded, unlike the name used for the
        // exact text; its width of 64 pixels is looked for again after reading.
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        const QString picturePath = dir.filePath("logo.png");
        QVERIFY(picture.save(picturePath));

        FormDocument doc;
        fillEveryKind(doc, picturePath);
        const QString first = dir.filePath("first.frm");
        QVERIFY(WriteFormFile(doc, first));

        // Three generations follow: first comes from the form built in memory, second from reading
        // first, third from reading second. Second and third have to be identical byte for byte.
        FormDocument back;
        back.setDirty(1);
        QVERIFY(ReadFormFile(back, first));
        const QString second = dir.filePath("second.frm");
        QVERIFY(WriteFormFile(back, second));
        // An empty LinkItem comes back as "0", so the text settles after one reading.
        FormDocument again;
        QVERIFY(ReadFormFile(again, second));
        const QString third = dir.filePath("third.frm");
        QVERIFY(WriteFormFile(again, third));
        QCOMPARE(readRaw(third), readRaw(second));
        // Texts 1, 2, 4 and 7 have no link while 5 and 6 have one, so four empty lines each grow
        // by the single character "0". Any other change in length would break the sum.
        QCOMPARE(readRaw(second).size(), readRaw(first).size() + 4); // four empty links

        QCOMPARE(back.Dirty(), qint16(1)); // reading does not mark the form
        QCOMPARE(back.CurrentFormat(), doc.CurrentFormat());
        // The counts are the highest index in use, not the number of objects: six texts give 7
        // because index 3 is free, and a single image at index 2 gives 2. Closing the gaps on
        // reading would renumber objects and fail here.
        QCOMPARE(back.TextCount(), qint16(7));
        QCOMPARE(back.ImageCount(), qint16(2));
        QCOMPARE(back.RotatedCount(), qint16(2));
        QVERIFY(!back.Graphicsbox().contains(1));
        QVERIFY(!back.Textbox().contains(3));
        QVERIFY(!back.Rotextbox().contains(1));
        for (qint16 i = 1; i <= 7; ++i) {
            // Index 3 is a gap in both forms, so there is nothing to compare.
            if (i == 3)
                continue;
            // A copy, so that putting "0" in for an empty link leaves the source form as it was.
            TextLabel expected = *doc.Textbox().at(i);
            if (expected.LinkItem.isEmpty())
                expected.LinkItem = "0";
            QCOMPARE(*back.Textbox().at(i), expected);
        }
        QCOMPARE(*back.Shapebox().at(2), *doc.Shapebox().at(2));
        QCOMPARE(*back.Shapebox().at(7), *doc.Shapebox().at(7));
        QCOMPARE(*back.Linebox().at(4), *doc.Linebox().at(4));
        QCOMPARE(*back.Rotextbox().at(2), *doc.Rotextbox().at(2));
        QCOMPARE(back.drawnElement(2), (ObjectRef{ObjectSet::Shapebox, 2}));
        QCOMPARE(back.drawnElement(4), (ObjectRef{ObjectSet::Linebox, 4}));

        const ImageObject &image = *back.Graphicsbox().at(2);
        QCOMPARE(image.Control.fileName(), picturePath);
        QCOMPARE(image.Control.pixelWidth(), 64);
        // Zero together with the right pixel width shows that the picture was loaded from the
        // file, not just its name remembered.
        QCOMPARE(image.Control.ErrCode(), 0);
        QVERIFY(image.Control.Property5);
        QCOMPARE(image.Control.Property42, qint16(2));
        QCOMPARE(image.Control.Property29, qint16(100));
        QCOMPARE(image.DragMode, DragLocked);
        QVERIFY(image.Visible);

        // The auto-sizing text came back at the size of its caption.
        const TextLabel &text = *back.Textbox().at(1);
        // The expected size is measured here from the caption and font that were read back, so the
        // check does not depend on the fonts of one machine.
        const QSizeF size = measureCaption(
            text.Caption, objectFont(text.FontName, text.FontSize, true, true, false));
        QCOMPARE(QSizeF(text.Width, text.Height), size);
    }

    void emptyForm()
    {
        FormDocument doc;
        SheetFormat format;
        format.LabelWidth = 3000;
        format.LabelHeight = 1500;
        doc.setCurrentFormat(format);
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.frm");
        QVERIFY(WriteFormFile(doc, path));
        // With no objects the file is just the thirteen format lines and the closing empty line.
        // The label's width and height are the sixth and seventh lines.
        QCOMPARE(readRaw(path), QByteArray("FORMAT2\r\nFalse\r\nFalse\r\n0\r\n0\r\n3000\r\n1500\r\n"
                                           "0\r\n0\r\n0\r\n0\r\n0\r\n\r\n\r\n"));
        FormDocument back;
        // The form read into is filled beforehand, so objects or counts left over from before the
        // reading would show in the checks below.
        fillEveryKind(back, "*Import*[1]");
        QVERIFY(ReadFormFile(back, path));
        QVERIFY(back.StackingOrder().isEmpty());
        QCOMPARE(back.TextCount(), qint16(0));
        QCOMPARE(back.ImageCount(), qint16(0));
        QCOMPARE(back.RotatedCount(), qint16(0));
        QCOMPARE(back.CurrentFormat(), format);
    }

    void commaLocaleStillWritesAFullStop()
    {
        const QLocale before;
        // Copied into a string because the pointer returned by setlocale may be overwritten by the
        // next call to it.
        const std::string cBefore = std::setlocale(LC_ALL, nullptr);
        // Qt's default locale and the C library's are separate settings, and number formatting may
        // follow either, so both are switched. If the machine lacks the German C locale, setlocale
        // changes nothing and only the Qt half is exercised.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        std::setlocale(LC_ALL, "de_DE.UTF-8"); // when the machine has it

        FormDocument doc;
        SheetFormat format;
        format.LeftMargin = 1080.5f;
        doc.setCurrentFormat(format);
        QTemporaryDir dir;
        const QString path = dir.filePath("comma.frm");
        // The results are kept and checked after the locales are restored. QVERIFY returns from
        // the function when it fails, which at this point would leave later tests running under
        // the German locale.
        const Result<void> written = WriteFormFile(doc, path);
        FormDocument back;
        const Result<void> read = ReadFormFile(back, path);

        QLocale::setDefault(before);
        std::setlocale(LC_ALL, cBefore.c_str());
        QVERIFY(written && read);
        // The left margin is the fourth line, index 3. A comma here would give "1080,5".
        QCOMPARE(decodeFileText(readRaw(path)).split("\r\n").at(3), QString("1080.5"));
        // 1080.5 has an exact float value, so plain equality is enough.
        QCOMPARE(back.CurrentFormat().LeftMargin, 1080.5f);
    }

    void textBeyondWindows1252()
    {
        FormDocument doc;
        doc.createElement({ObjectSet::Textbox, 1});
        doc.setCounter(ObjectSet::Textbox, 1);
        TextLabel label;
        // The euro sign exists in Windows-1252 but the Greek capital omega does not, so that one
        // letter is what makes the file need UTF-8.
        label.Caption = QStringLiteral("\u03a9 \u20ac");
        label.Tag = "text";
        doc.setText(1, label);
        QTemporaryDir dir;
        const QString path = dir.filePath("greek.frm");
        QVERIFY(WriteFormFile(doc, path));
        // The byte order mark tells the two encodings apart in the file; the reading below has to
        // recover the caption from it.
        QVERIFY(readRaw(path).startsWith(Utf8Bom));
        FormDocument back;
        QVERIFY(ReadFormFile(back, path));
        QCOMPARE(back.Textbox().at(1)->Caption, label.Caption);
    }

    void failedWriteIsReported_data()
    {
        // Each row runs the test below once: one target lies in a folder that does not exist, the
        // other is itself an existing folder.
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "no/such/folder/form.frm";
        QTest::newRow("a folder") << "taken";
    }
    void failedWriteIsReported()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        // Made for both rows, since the last check looks for it in either case.
        QVERIFY(QDir(dir.path()).mkdir("taken"));
        FormDocument doc;
        const Result<void> status = WriteFormFile(doc, dir.filePath(target));
        QVERIFY(!status.ok());
        QVERIFY(!status.error().message.isEmpty());
        // A failed write must not remove or replace what already stood at the target path.
        QVERIFY(QFileInfo(dir.filePath("taken")).isDir());
    }
};

VX_TEST(FormFileWriter)
#include "tst_formfilewriter.moc"
