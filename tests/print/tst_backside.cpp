// Cards with a back: each back lands behind its front once the sheet is turned, with the
// front's record and number, and a back form whose labels are not the front's is refused.
#include "formfile/formfilewriter.h"
#include "print/mergecheck.h"
#include "print/printjob.h"
#include "recordingtarget.h"
#include "support/formbuilder.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;
using vx::test::DrawnOp;

namespace {

// Prints two-sided jobs into a recording target and compares where front and back cards land on
// the paper. addCard gives both forms a label-sized square and a caption, and cardsOnPaper turns a
// recorded page into a map from caption to square, so a card is found by its text on either side.
// The front is handed to the job as an object, while the back is written to a file first because
// the controls carry only its path. The same helpers serve the data check and the refusal of a
// back with another sheet.
const QSizeF Letter(12240, 15840);
const QSizeF LetterOnItsSide(15840, 12240);
// The target is given this offset and cardsOnPaper adds it back. Both must use the same value, or
// the mirrored positions would be compared from the wrong corner.
const QPointF Printable(360, 360);

// A form with a square filling the label and one text naming the card.
void addCard(FormDocument &form, const SheetFormat &format, const QString &caption)
{
    form.setCurrentFormat(format);
    // The square has to be added before the text: cardsOnPaper gives a text the last rectangle
    // drawn before it.
    test::addShape(form, QStringLiteral("square"), 0, 0, format.LabelWidth,
                   format.LabelHeight);
    test::addText(form, caption, 100, 100);
}

// Each card's text with its square on the paper, twips from the paper's corner.
QHash<QString, QRectF> cardsOnPaper(const QList<DrawnOp> &page)
{
    // The captions on a page must differ, since a repeated one would replace the earlier card and
    // leave the map too small.
    QHash<QString, QRectF> cards;
    QRectF square;
    for (const DrawnOp &op : page) {
        // Crop marks are recorded as lines, so neither branch takes them for a card.
        if (op.kind == DrawnOp::Rect)
            square = op.rect.translated(Printable);
        else if (op.kind == DrawnOp::Text)
            cards.insert(op.text, square);
    }
    return cards;
}

} // namespace

class BackSideTests : public QObject
{
    Q_OBJECT
private slots:
    void backsLieBehindTheirFronts_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<BackFlip>("flip");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QSizeF>("paper");
        // The ampersand belongs to the name that standardFormatNamed looks up, as do the doubled
        // quotes.
        const QString cards = QStringLiteral("&Business Cards (2'' x 3\u00bd'')");
        const QString labels = QStringLiteral("&Small Labels");
        const auto row = [](const char *name, const QString &format, BackFlip flip, int start,
                            bool merged, const QSizeF &paper = Letter) {
            QTest::newRow(name) << format << flip << start << merged << paper;
        };
        row("cards, long edge", cards, BackFlip::LongEdge, 1, true);
        row("cards, short edge", cards, BackFlip::ShortEdge, 1, true);
        row("cards, long edge, from 4", cards, BackFlip::LongEdge, 4, false);
        row("cards, short edge, from 3", cards, BackFlip::ShortEdge, 3, true);
        row("labels, long edge", labels, BackFlip::LongEdge, 1, false);
        row("labels, short edge, from 5", labels, BackFlip::ShortEdge, 5, true);
        // With 30 labels on the sheet, only two cards are left on the first one: 30 - 29 + 1.
        row("labels, long edge, from 29", labels, BackFlip::LongEdge, 29, true);
        // Paper on its side turns over its long edge top to bottom.
        row("cards on their side, long edge", cards, BackFlip::LongEdge, 2, true,
            LetterOnItsSide);
        row("cards on their side, short edge", cards, BackFlip::ShortEdge, 1, false,
            LetterOnItsSide);
    }
    void backsLieBehindTheirFronts()
    {
        QFETCH(QString, format);
        QFETCH(BackFlip, flip);
        QFETCH(int, start);
        QFETCH(bool, merged);
        QFETCH(QSizeF, paper);
        SheetFormat sheet;
        standardFormatNamed(format)->applyTo(sheet);
        // The rows are changed before either form is built, so front and back carry the same sheet
        // and the count of positions below agrees with both.
        if (paper.width() > paper.height())
            sheet.Rows = 3; // what fits on paper lying on its side
        QTemporaryDir dir;
        // Either caption gives each card a text of its own: a different record, or the next serial
        // number from 1001.
        const QString caption =
            merged ? QStringLiteral("*Import*[1]") : QStringLiteral("*NUMBERING* 1001");

        FormDocument back;
        addCard(back, sheet, caption);
        const QString backPath = dir.filePath(QStringLiteral("back.frm"));
        QVERIFY(WriteFormFile(back, backPath));
        FormDocument front;
        addCard(front, sheet, caption);

        PrintControls controls;
        // This counts sheets of paper, not pages: two sheets with backs give the four pages
        // checked below.
        controls.Sheets = QStringLiteral("2");
        controls.Startlabel = QString::number(start);
        controls.BackForm = backPath;
        controls.Flip = flip;
        controls.CropMarks = true;
        if (merged) {
            controls.Filepanel = dir.filePath(QStringLiteral("people.txt"));
            // The file object ends with this block, which closes it and puts the records on disk
            // before the job reads them.
            QFile file(controls.Filepanel);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A hundred records are more than two sheets of 30 labels can take, so the data cannot
            // run out and leave positions empty.
            for (int i = 1; i <= 100; ++i)
                file.write(QStringLiteral("\"Person %1\"\r\n").arg(i).toLatin1());
        }
        test::ScriptedPrompts prompts;
        test::RecordingTarget target(paper, Printable);
        PrintJob job(front, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        // A question about labels that do not fit would be recorded here, so this also shows that
        // the sheet fits the paper.
        QCOMPARE(prompts.asked.size(), 0);
        // Over the long edge of upright paper left and right swap, else top and bottom.
        const bool acrossSwaps = (flip == BackFlip::LongEdge) == (paper.height() > paper.width());

        const int positions = sheet.Rows * sheet.Columns;
        QCOMPARE(target.pages.size(), 4); // front, back, front, back
        QStringList seen;
        for (int sheetPage : {0, 2}) {
            const QHash<QString, QRectF> fronts = cardsOnPaper(target.pages[sheetPage]);
            const QHash<QString, QRectF> backs = cardsOnPaper(target.pages[sheetPage + 1]);
            // The first sheet begins at the start label and the second is full. For 30 positions
            // from label 5 that is 30 - 5 + 1 = 26 cards, then 30.
            QCOMPARE(fronts.size(), sheetPage == 0 ? positions - start + 1 : positions);
            QCOMPARE(backs.keys().size(), fronts.size());
            for (auto f = fronts.begin(); f != fronts.end(); ++f) {
                QVERIFY2(backs.contains(f.key()), qPrintable(f.key()));
                const QRectF &b = backs[f.key()];
                // Turning the paper swaps the near and the far edge. On paper 12240 wide, a front
                // from 360 to 5400 must have its back from 12240 - 5400 = 6840 to 11880, at the
                // same height.
                const QRectF mirrored = acrossSwaps
                    ? QRectF(paper.width() - f->right(), f->top(), f->width(), f->height())
                    : QRectF(f->left(), paper.height() - f->bottom(), f->width(), f->height());
                QVERIFY2(std::abs(b.left() - mirrored.left()) <= 1 &&
                             std::abs(b.top() - mirrored.top()) <= 1 &&
                             std::abs(b.width() - mirrored.width()) <= 1 &&
                             std::abs(b.height() - mirrored.height()) <= 1,
                         qPrintable(f.key()));
                seen << f.key();
            }
            // Crop marks are the front's only.
            QVERIFY(!target.ofKind(sheetPage, DrawnOp::Line).isEmpty());
            QVERIFY(target.ofKind(sheetPage + 1, DrawnOp::Line).isEmpty());
        }
        // Every card once, in the order of a one-sided job.
        QCOMPARE(seen.size(), positions * 2 - start + 1);
        // The first record or number appears even when the job starts at a later label, so skipped
        // positions use up no data.
        QVERIFY(seen.contains(merged ? QStringLiteral("Person 1") : QStringLiteral("1001")));
    }

    // Check Data reads the back's import fields with the front's.
    void checkDataSeesTheBack()
    {
        QTemporaryDir dir;
        FormDocument back;
        // The file below has one field to a line. The front asks for field 1, which exists, and
        // the back for field 2, which does not.
        addCard(back, test::smallLabels(), QStringLiteral("*Import*[2]"));
        const QString backPath = dir.filePath(QStringLiteral("back.frm"));
        QVERIFY(WriteFormFile(back, backPath));
        FormDocument front;
        addCard(front, test::smallLabels(), QStringLiteral("*Import*[1]"));
        PrintControls controls;
        controls.Filepanel = dir.filePath(QStringLiteral("names.txt"));
        QFile file(controls.Filepanel);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"Ann\"\r\n\"Bob\"\r\n");
        // The file object stays in scope during the checks, so it must be closed here for its
        // lines to reach the disk.
        file.close();
        // The front alone has to pass first. Only then does the later report show a problem that
        // comes from the back.
        QVERIFY(checkMergeData(front, controls).clean());
        controls.BackForm = backPath;
        const MergeReport report = checkMergeData(front, controls);
        QVERIFY(!report.clean());
        QVERIFY2(report.text.contains(QStringLiteral("[2]")), qPrintable(report.text));
    }

    void aBackWithOtherLabelsIsRefused()
    {
        QTemporaryDir dir;
        FormDocument back;
        SheetFormat other = test::smallLabels();
        // A difference of 15 twips, about a hundredth of an inch, is already enough for a refusal.
        other.ColumnGap += 15;
        addCard(back, other, QStringLiteral("back"));
        const QString backPath = dir.filePath(QStringLiteral("back.frm"));
        QVERIFY(WriteFormFile(back, backPath));
        FormDocument front;
        addCard(front, test::smallLabels(), QStringLiteral("front"));
        PrintControls controls;
        controls.BackForm = backPath;
        test::ScriptedPrompts prompts;
        test::RecordingTarget target(Letter, Printable);
        PrintJob job(front, prompts);
        QCOMPARE(job.run(controls, target), PrintOutcome::Refused);
        // The refusal has to come before the target is started, so that no page is begun.
        QVERIFY(!target.begun);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(prompts.asked[0].text.startsWith(
            QStringLiteral("Cannot print: the back form's sheet is not the front's.")));

        // A label product's sheet given for both sides replaces the back's own.
        controls.BackSheet = test::smallLabels();
        // The back file still holds the other gap. The job passes because the sheet in the
        // controls is used in its place.
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        QCOMPARE(target.pages.size(), 2);
        // Without this reset the next run would still use the given sheet and never look at the
        // margins of the back form.
        controls.BackSheet.reset();

        // Margins alone may differ: the back's are the front's, turned.
        SheetFormat moved = test::smallLabels();
        moved.LeftMargin += 200;
        back.setCurrentFormat(moved);
        // The file is rewritten under the path that the controls already hold, so the next run
        // reads the new margins.
        QVERIFY(WriteFormFile(back, backPath));
        QCOMPARE(job.run(controls, target), PrintOutcome::Printed);
        // The target is the one of the run before, so a count of two also shows that its earlier
        // pages were dropped.
        QCOMPARE(target.pages.size(), 2);
    }
};

VX_TEST(BackSideTests)
#include "tst_backside.moc"
