// The form previewed with its data file's records, driven through the real Form Editor.
#include "app/formeditor.h"
#include "editing/datapreview.h"
#include "format/standardformats.h"
#include "merge/formdatafile.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/recordedit.h"
#include "objects/surfaceitems.h"
#include "objects/textmeasure.h"
#include "print/printjobstate.h"
#include "print/textrenderers.h"
#include "../print/recordingtarget.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/formbuilder.h"
#include "support/testrunner.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace vx;
using vx::test::DrawnOp;
using vx::test::RecordingPainter;

namespace {

// 50 addresses; the name of record 37 is far too long for a business card.
QByteArray addresses()
{
    // The header row gives the names that *Import*[Name] and *Import*[City] refer to. Counting
    // from 1 makes record i hold Town i, so a test can read the record number off the text.
    QByteArray csv = "Name,City\r\n";
    for (int i = 1; i <= 50; ++i)
        csv += (i == 37 ? QByteArray("Maximiliana Konstantinopoulou-Wolfeschlegelsteinhausen")
                        : "Person " + QByteArray::number(i))
               + ",Town " + QByteArray::number(i) + "\r\n";
    return csv;
}

QList<DrawnOp> ofKind(const QList<DrawnOp> &ops, DrawnOp::Kind kind)
{
    QList<DrawnOp> found;
    for (const DrawnOp &op : ops)
        if (op.kind == kind)
            found.append(op);
    return found;
}

// A business card form with one imported and one numbered text, its data file already chosen. The
// preview starts switched off, so a test calls toggle() first and then waits for the records.
struct Previewing : vx::test::EditorFixture
{
    QTemporaryDir dir;
    QString data;
    qint16 name = 0, serial = 0;

    Previewing()
    {
        const vx::test::SettingUp settingUp;
        data = test::writeRaw(dir, "addresses.csv", addresses());
        editor->applyStandardFormat(*standardFormatNamed(u"&Business Cards"));
        name = test::addText(document, QStringLiteral("*Import*[Name]"), 300, 300);
        // Family and size are fixed because the tests need "Person 36" to fit the card and the
        // name of record 37 to run past it.
        editText(document, name, [](TextLabel &t) {
            t.FontName = QStringLiteral("Arial");
            t.FontSize = 12;
        });
        serial = test::addText(document, QStringLiteral("*Numbering* A100"), 300, 1200);
        editor->dataFile()->choose(data);
    }
    DataPreview &preview() { return *editor->dataPreview(); }
    // Null when no record's text stands in for the object, as after the preview is switched off.
    // Ask again after each step instead of keeping the pointer.
    const QString *shown(qint16 i) { return editor->objectLayer()->previewText({ObjectSet::Textbox, i}); }
    void toggle() { editor->findChild<QAction *>(QStringLiteral("mnuPreviewData"))->trigger(); }
};

} // namespace

class DataPreviewing : public QObject
{
    Q_OBJECT
private slots:
    void recordsFilledInAndStepped()
    {
        Previewing e;
        e.toggle();
        QVERIFY(e.preview().isActive());
        // The QTRY macros keep events running until the condition holds, since the first record
        // may arrive after toggle() has returned. The null check must come before the pointer is
        // read.
        QTRY_COMPARE(e.preview().record(), qint64(1));
        QTRY_VERIFY(e.shown(e.name));
        QCOMPARE(*e.shown(e.name), QStringLiteral("Person 1"));
        QCOMPARE(*e.shown(e.serial), QStringLiteral("A100"));
        QVERIFY(e.preview().bar()->isVisible());
        QCOMPARE(e.preview().bar()->findChild<QLabel *>("Previewcount")->text(),
                 QStringLiteral("of 50"));

        e.preview().bar()->findChild<QSpinBox *>("Previewrecord")->setValue(36);
        QCOMPARE(*e.shown(e.name), QStringLiteral("Person 36"));
        // Record 1 shows A100, so record n shows 99 + n, and 36 gives 135.
        QCOMPARE(*e.shown(e.serial), QStringLiteral("A135")); // numbered as at label 36
        QVERIFY(!e.editor->objectLayer()->isMarked({ObjectSet::Textbox, e.name}));

        // The next problem: the name that runs past the card, marked and told.
        e.preview().bar()->findChild<QToolButton *>("Previewproblem")->click();
        QCOMPARE(e.preview().record(), qint64(37));
        QVERIFY(e.editor->objectLayer()->isMarked({ObjectSet::Textbox, e.name}));
        QVERIFY2(e.editor->commentBox()->text().contains(QStringLiteral("wider than their label")),
                 qPrintable(e.editor->commentBox()->text()));
        // No record after 37 has a problem, so the search returns false and leaves the preview
        // where it is.
        QVERIFY(!e.preview().nextProblem());
        QCOMPARE(e.preview().record(), qint64(37));

        e.preview().last();
        QCOMPARE(*e.shown(e.name), QStringLiteral("Person 50"));
        e.preview().first();
        QCOMPARE(e.preview().record(), qint64(1));
        // Stepping back from the first record stays at 1 and does not wrap to 50.
        e.preview().previous();
        QCOMPARE(e.preview().record(), qint64(1));

        // Editing goes on; the form keeps its fields.
        {
            const vx::test::SettingUp settingUp; // as typed
            editText(e.document, e.name,
                     [](TextLabel &t) { t.Caption = QStringLiteral("*Import*[City]"); });
        }
        // The new field is filled in from the record already showing, while the document still
        // holds the field code: the preview never writes record text into Caption.
        QTRY_COMPARE(*e.shown(e.name), QStringLiteral("Town 1"));
        QCOMPARE(e.document.Textbox().at(e.name)->Caption, QStringLiteral("*Import*[City]"));

        e.toggle();
        QVERIFY(!e.shown(e.name));
        QVERIFY(!e.preview().bar()->isVisible());
    }

    // A record's text takes the room it takes in print, not the room of the design's
    // caption: "Springfield, IL 62701" is not cut at the width of "*Import*[City]".
    void aRecordIsLaidOutAsItPrints()
    {
        Previewing e;
        e.toggle();
        QTRY_VERIFY(e.shown(e.name));
        ObjectItem *item = e.editor->objectLayer()->item({ObjectSet::Textbox, e.name});
        const TextLabel &label = *e.document.Textbox().at(e.name);
        const QFont font = objectFont(label.FontName, label.FontSize, label.FontBold,
                                      label.FontItalic, label.FontUnderline);
        e.preview().showRecord(37);
        const QSizeF wide = measureCaption(*e.shown(e.name), font);
        // Guards the premise: if the name fitted the design's width, the box check below could not
        // tell a full layout from a cut one.
        QVERIFY(wide.width() > label.Width);
        QCOMPARE(item->boundingRect(), QRectF(QPointF(label.Left, label.Top), wide));
        e.preview().showRecord(2);
        QCOMPARE(item->boundingRect().size(), measureCaption(QStringLiteral("Person 2"), font));
        // Without the preview the design's own box is back.
        e.toggle();
        QCOMPARE(item->boundingRect(), QRectF(label.Left, label.Top, label.Width, label.Height));
    }

    // A text fitted to its box shows each record as it prints: the surface's lines and size
    // are the printout's, the hint line says the size, and Next Problem stops only where the
    // text had to be cut.
    void aFittedTextIsTheSameOnSurfaceAndPaper()
    {
        Previewing e;
        const ObjectRef ref{ObjectSet::Textbox, e.name};
        {
            const vx::test::SettingUp settingUp;
            editText(e.document, e.name, [](TextLabel &t) {
                t.Caption = QStringLiteral("*Import*[Name]\r\n[City]");
                t.Tag = QStringLiteral("text:fit=6:wrap");
                t.AutoSize = false;
                t.Width = 2800;
                t.Height = 900;
            });
        }
        e.toggle();
        QTRY_VERIFY(e.shown(e.name));
        e.preview().showRecord(37);
        const float size = e.preview().view().fittedSizes.value(ref);
        QVERIFY2(size >= 6 && size < 12, qPrintable(QString::number(size)));
        QVERIFY2(e.editor->commentBox()->text().contains(
                     QStringLiteral("Text shrunk to fit: %1 pt (from 12 pt)").arg(size)),
                 qPrintable(e.editor->commentBox()->text()));

        // The surface's item and the renderer, each on a recording painter.
        RecordingPainter surface;
        e.editor->objectLayer()->item(ref)->paint(&surface.painter(), nullptr, nullptr);
        const QList<DrawnOp> shown = ofKind(surface.finish(), DrawnOp::Text);
        const Result<ImportRecord> record = e.editor->dataFile()->record(37);
        QVERIFY(record);
        PrintJobState state;
        state.ImportFields = record->fields;
        state.ImportFieldNames = e.editor->dataFile()->fieldNames();
        RecordingPainter paper;
        PrintTextObject(paper.painter(), *e.document.Textbox().at(e.name), 1, state);
        const QList<DrawnOp> printed = ofKind(paper.finish(), DrawnOp::Text);
        QVERIFY(printed.size() >= 3); // the long name wrapped
        QCOMPARE(shown.size(), printed.size());
        // The font's size in points on either: the surface's in twips, the paper's at 1440 dpi.
        const auto points = [](const QFont &f) {
            return f.pixelSize() > 0 ? f.pixelSize() / 20.0 : f.pointSizeF();
        };
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].text, printed[i].text);
            QVERIFY(std::abs(points(shown[i].font) - points(printed[i].font)) <= 0.5);
            QVERIFY(std::abs(points(printed[i].font) - size) <= 0.5);
            // The same place in the box, line after line.
            const QPointF a = shown[i].at - shown[0].at, b = printed[i].at - printed[0].at;
            QVERIFY(std::abs(a.x() - b.x()) < 1 && std::abs(a.y() - b.y()) < 1);
        }

        // It fits, so the record is no problem; in a box too small it is cut, and found.
        e.preview().first();
        QVERIFY(!e.preview().nextProblem());
        {
            const vx::test::SettingUp settingUp;
            editText(e.document, e.name, [](TextLabel &t) { t.Width = 1200; });
        }
        e.preview().first();
        QVERIFY(e.preview().nextProblem());
        QCOMPARE(e.preview().record(), qint64(37));
        QVERIFY2(e.editor->commentBox()->text().contains(QStringLiteral("cut to fit")),
                 qPrintable(e.editor->commentBox()->text()));
    }

    void aFileThatWentAwayIsSaid()
    {
        Previewing e;
        // The file must be read before it is removed, so that the test meets one that vanished
        // after it was chosen.
        QTRY_VERIFY(e.editor->dataFile()->ready());
        QFile::remove(e.data);
        e.toggle();
        QVERIFY(!e.shown(e.name));
        QTRY_VERIFY(e.editor->commentBox()->text().contains(QStringLiteral("addresses.csv")));

        // A form without a data file says where to choose one.
        e.editor->dataFile()->choose({});
        QTRY_VERIFY(e.editor->commentBox()->text().contains(QStringLiteral("Print Control")));
    }
};
VX_TEST(DataPreviewing)

#include "tst_datapreview.moc"
