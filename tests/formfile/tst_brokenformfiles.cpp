// Broken form files: every file in the folder is read without a crash or a hang. Files
// named "refused-..." must be refused and leave the layout as it was; files named
// "accepted-..." are read as far as they make sense and, once written, read back to the
// same text.
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfixtures.h"
#include "support/testrunner.h"

#include <QDir>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

const QString BrokenFolder = QStringLiteral(VX_TEST_DATA "/formfile/broken");

// No element may stand above the counter of its set.
bool countersCoverTheSets(const FormDocument &doc)
{
    const auto text = std::max({doc.Textbox().highestIndex(), doc.Linebox().highestIndex(),
                                doc.Shapebox().highestIndex()});
    return text <= doc.TextCount() && doc.Graphicsbox().highestIndex() <= doc.ImageCount() &&
           doc.Rotextbox().highestIndex() <= doc.RotatedCount();
}

} // namespace

class BrokenFormFiles : public QObject
{
    Q_OBJECT
private slots:
    void everyFile_data()
    {
        QTest::addColumn<QString>("path");
        const QFileInfoList files = QDir(BrokenFolder).entryInfoList({"*.frm"}, QDir::Files);
        QVERIFY(files.size() >= 10);
        for (const QFileInfo &file : files)
            QTest::newRow(qPrintable(file.fileName())) << file.absoluteFilePath();
    }
    void everyFile()
    {
        QFETCH(QString, path);
        const bool refused = QFileInfo(path).fileName().startsWith("refused-");
        FormDocument doc;
        fillEveryKind(doc, "*Import*[1]");
        const QStringList before = formFileLines(doc);

        const Result<void> status = ReadFormFile(doc, path);
        QCOMPARE(!status.ok(), refused);
        if (refused) {
            QCOMPARE(status.error().message, QString("Incompatible format."));
            QCOMPARE(formFileLines(doc), before);
            return;
        }
        QVERIFY(countersCoverTheSets(doc));
        // Once written, the form reads back to the same text (an empty LinkItem settles
        // as "0" on the first reading, so the comparison starts from a written file).
        QTemporaryDir dir;
        QByteArray previous;
        FormDocument *current = &doc;
        FormDocument generations[2];
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QString("gen%1.frm").arg(i));
            QVERIFY(WriteFormFile(*current, path));
            if (i == 2)
                QCOMPARE(readRaw(path), previous);
            else
                QVERIFY(ReadFormFile(generations[i], path));
            previous = readRaw(path);
            current = &generations[std::min(i, 1)];
        }
    }

    void hugeNumbersLeaveTheirFields()
    {
        // Numbers beyond a field's range leave the field as it was; a flag takes any
        // non-zero number, even an infinite one, as true.
        FormDocument doc;
        QVERIFY(ReadFormFile(doc, BrokenFolder + "/accepted-huge-numbers.frm"));
        const SheetFormat &f = doc.CurrentFormat();
        QVERIFY(f.UnitInches && f.UnitMillimetres);
        QCOMPARE(f.LeftMargin, 0.0f);
        QCOMPARE(f.LabelHeight, 0.0f);
        QCOMPARE(f.Rows, qint16(0));
        QCOMPARE(f.Columns, qint16(0));
        QCOMPARE(f.CropMarks, qint16(0));

        const TextLabel &t = *doc.Textbox().at(1);
        const TextLabel &base = doc.Textbox().Template();
        QCOMPARE(t.Caption, QString("Big"));
        QCOMPARE(t.FontSize, base.FontSize);
        QVERIFY(t.FontBold && t.FontUnderline && t.FontItalic && t.AutoSize);
        QCOMPARE(t.ForeColor, base.ForeColor);
        QCOMPARE(t.BorderStyle, base.BorderStyle);
        QCOMPARE(t.Left, base.Left);
        QCOMPARE(t.BackStyle, base.BackStyle);
        QCOMPARE(t.BackColor, base.BackColor);
        QCOMPARE(t.Alignment, base.Alignment);
        QCOMPARE(t.LinkItem, base.LinkItem);
        QCOMPARE(t.DragMode, base.DragMode);

        const RotatedTextObject &r = *doc.Rotextbox().at(2);
        const RotatedTextObject &rbase = doc.Rotextbox().Template();
        QCOMPARE(r.Control.FontSize, 12.0f);
        QCOMPARE(r.Control.Angle, rbase.Control.Angle);
        QCOMPARE(r.Control.ForeColor, rbase.Control.ForeColor);
        QCOMPARE(r.Control.Property8, rbase.Control.Property8);
        QCOMPARE(r.Control.BackColor, rbase.Control.BackColor);
        QCOMPARE(r.DragMode, rbase.DragMode);

        const ShapeObject &s = *doc.Shapebox().at(3);
        QCOMPARE(s.FillStyle, doc.Shapebox().Template().FillStyle);
        QCOMPARE(s.BorderWidth, doc.Shapebox().Template().BorderWidth);
        QCOMPARE(s.Width, doc.Shapebox().Template().Width);

        QCOMPARE(doc.Graphicsbox().at(1)->Control.ErrCode(), int(ImageComponent::FileNotFound));
        QCOMPARE(doc.ImageCount(), qint16(1));
        QCOMPARE(doc.TextCount(), qint16(4)); // the line at 4 is covered
    }
};

VX_TEST(BrokenFormFiles)
#include "tst_brokenformfiles.moc"
