// The Form Editor window: start-up format, standard formats, grid menu, scroll bars, exit.
#include "app/formeditor.h"
#include "app/mainframe.h"
#include "common/textfile.h"
#include "objects/designsurface.h"
#include "formatcontrol/formatcommands.h"
#include "format/gridmenu.h"
#include "format/standardformats.h"
#include "merge/mergefileeditor.h"
#include "objects/formdocument.h"
#include "editing/creatingcommands.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vx;
using vx::test::ScriptedPrompts;

namespace {

// Checks the Form Editor window as a whole: its layout, the format and grid it starts with, what a
// chosen format resets, and what it asks on leaving. An editor is built from the measurement
// system and an optional default template, then driven through its menus and bars, and compared
// with sizes in twips, 1440 to the inch. Answers are queued before the action that asks. The last
// test builds the main frame instead, because exit there passes through several windows in turn.
struct Editor : vx::test::EditorFixture
{
    explicit Editor(bool us = true, const QByteArray &defaultFmt = {})
        : EditorFixture(us, defaultFmt, false)
    {
    }
    const SheetFormat &format() const { return document.CurrentFormat(); }
    void choose(const QString &menuText)
    {
        // The text must match to the ampersand. A text that matches no format changes nothing, so
        // a slip shows only in the checks that follow.
        for (const StandardFormat &f : standardFormats())
            if (f.menuText() == menuText)
                editor->applyStandardFormat(f);
    }
};

} // namespace

class FormEditorWindow : public QObject
{
    Q_OBJECT
private slots:
    void layoutFollowsTheScreen()
    {
        Editor e;
        // 1280 x 1024 pixels at 15 twips per pixel; the window is 105 twips less high.
        QCOMPARE(e.editor->size(), QSize(1280, 1017));
        QCOMPARE(e.editor->surface()->geometry(), QRect(0, 0, 1040, 921));
        QCOMPARE(e.editor->verticalBar()->geometry().left(), 1040);
        QCOMPARE(e.editor->horizontalBar()->geometry().top(), 921);
        QCOMPARE(e.editor->caption(), QStringLiteral("Form Editor"));
        QCOMPARE(e.editor->objectName(), QStringLiteral("Bizcard"));
    }

    void measurementSystemChoosesGridAndUnits()
    {
        Editor us(true);
        // 360 twips are a quarter inch. The metric grid below is 288, half a centimetre at the 576
        // twips the grid menu counts for one.
        QCOMPARE(us.editor->GridSize(), qint16(360));
        QVERIFY(us.format().UnitInches && !us.format().UnitMillimetres);
        QCOMPARE(us.editor->gridMenu()->checkedEntry(), 2);
        Editor metric(false);
        QCOMPARE(metric.editor->GridSize(), qint16(288));
        QVERIFY(metric.format().UnitMillimetres && !metric.format().UnitInches);
        QCOMPARE(metric.editor->gridMenu()->checkedEntry(), 7);
    }

    void startupFormat()
    {
        // Without DEFAULT.fmt the card is the visible surface less 120 twips each way.
        Editor none;
        // 1040 pixels are 15600 twips, less 120 is 15480; the height is 13815 - 120 = 13695.
        QCOMPARE(none.format().LabelWidth, 1040 * 15 - 120.0f);
        QCOMPARE(none.format().LabelHeight, 921 * 15 - 120.0f);
        QCOMPARE(none.format().LeftMargin, 720.0f);
        QCOMPARE(none.format().Rows, qint16(1));
        QVERIFY(none.editor->verticalBar()->isHidden());
        QVERIFY(none.editor->horizontalBar()->isHidden());

        // A template beside the program sets the format, its units included.
        Editor withFile(true, "False\r\nTrue\r\n360\r\n360\r\n5040\r\n2880\r\n4\r\n2\r\n");
        // The template wins over the measurement system: the editor was built for inches, yet the
        // second line of the file turns millimetres on. The fifth and sixth lines are width and
        // height.
        QCOMPARE(withFile.format().LabelWidth, 5040.0f);
        QVERIFY(withFile.format().UnitMillimetres);
        QCOMPARE(withFile.editor->surface()->cardSize(), QSizeF(5040, 2880));
        QVERIFY(!withFile.editor->surface()->grid().lines.isEmpty());
        // Loading the start-up template is no change to the form, unlike choosing a format from
        // the menu.
        QCOMPARE(withFile.document.Dirty(), qint16(0));
    }

    void standardFormatResetsTheView()
    {
        Editor e;
        e.choose(QStringLiteral("Le&tter (11\" x 8½\")"));
        QScrollBar *v = e.editor->verticalBar();
        // The sheet is 11 inches or 15840 twips high and the surface shows 13815, so it needs the
        // vertical bar; 12240 across fits into 15600.
        QVERIFY(!v->isHidden());
        QCOMPARE(v->maximum(), 15120);
        QCOMPARE(v->singleStep(), 1512);
        QCOMPARE(v->pageStep(), 1);
        QVERIFY(e.editor->horizontalBar()->isHidden());
        // The bar counts in twips, so its value is the origin of the view with no conversion.
        v->setValue(3000);
        QCOMPARE(e.editor->surface()->origin(), QPointF(0, 3000));

        e.editor->formatCommands()->Customize(); // a format chosen from the menu closes it
        QVERIFY(e.editor->formatCommands()->formatControl());
        e.choose(QStringLiteral("&Large Labels (2'' x 4'')"));
        // The offset of 3000 belonged to the taller sheet; kept, it would start the view below the
        // end of a card 2880 high.
        QCOMPARE(v->value(), 0);
        QCOMPARE(e.editor->surface()->origin(), QPointF(0, 0));
        QVERIFY(v->isHidden());
        // The 31 trailing spaces belong to the caption and are compared with it.
        QCOMPARE(e.editor->caption(),
                 QStringLiteral("Form Editor (Large Labels 2'' x 4'',  2 c, 5 r) ") +
                     QString(31, ' '));
        QVERIFY(!e.editor->formatCommands()->formatControl());
        // The format is part of the form file: a new one is work that leaving asks about.
        QCOMPARE(e.document.Dirty(), qint16(1));
        QCOMPARE(e.editor->surface()->cardSize(), QSizeF(5760, 2880));
    }

    void gridMenu_data()
    {
        QTest::addColumn<int>("entry");
        // No value means the prompt is cancelled, an empty string that it is confirmed with
        // nothing typed. An empty prompt column means no question is expected.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("gridSize");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("1/2 inch") << 1 << std::optional<QString>() << 720 << QString();
        QTest::newRow("1/8 cm") << 9 << std::optional<QString>() << 72 << QString();
        // Disabled is not zero but a grid of 12 twips.
        QTest::newRow("disabled") << 14 << std::optional<QString>() << 12 << QString();
        // Inches count 1440 twips each: 0.75 x 1440 = 1080.
        QTest::newRow("customize inches")
            << 11 << std::optional<QString>("0.75") << 1080 << "Enter grid size in inches.";
        // The unit comes from the entry and not from the measurement system: the editor is set to
        // inches, yet 2 counts as centimetres, 2 x 576 = 1152.
        QTest::newRow("customize cm")
            << 12 << std::optional<QString>("2") << 1152 << "Enter grid size in centimeters.";
        QTest::newRow("cancel keeps the size")
            << 11 << std::optional<QString>() << 360 << "Enter grid size in inches.";
        QTest::newRow("empty keeps the size")
            << 12 << std::optional<QString>("") << 360 << "Enter grid size in centimeters.";
        QTest::newRow("text keeps the size")
            << 11 << std::optional<QString>("big") << 360 << "Enter grid size in inches.";
    }
    void gridMenu()
    {
        QFETCH(int, entry);
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, gridSize);
        QFETCH(QString, prompt);
        Editor e;
        if (!prompt.isEmpty())
            e.prompts.answerText(answer);
        e.editor->gridMenu()->entry(entry)->trigger();
        QCOMPARE(int(e.editor->GridSize()), gridSize);
        // The chosen entry is ticked even if its answer was refused and the size stayed at 360.
        QCOMPARE(e.editor->gridMenu()->checkedEntry(), entry);
        QCOMPARE(e.editor->surface()->gridSize(), qint16(gridSize));
        if (!prompt.isEmpty()) {
            QCOMPARE(e.prompts.asked.size(), 1);
            QCOMPARE(e.prompts.asked[0].text, prompt);
            QCOMPARE(e.prompts.asked[0].title, QStringLiteral("Grid Size"));
        } else {
            QVERIFY(e.prompts.asked.isEmpty());
        }
    }

    void exitAsksOnlyWithUnsavedChanges()
    {
        Editor e;
        QVERIFY(e.editor->confirmLeave());
        QVERIFY(e.prompts.asked.isEmpty());

        e.document.setDirty(1);
        e.prompts.answer(Prompts::Answer::Cancel);
        QVERIFY(!e.editor->confirmLeave());
        QCOMPARE(e.document.Dirty(), qint16(1));
        // This refers into the list of questions, so it is read before the next one is added.
        const auto &q = e.prompts.asked.last();
        QCOMPARE(q.text, QStringLiteral("The changes have not been saved.  OK to discard?"));
        QCOMPARE(q.title, QStringLiteral("Exit"));
        QCOMPARE(q.buttons, Prompts::Buttons::SaveDiscardCancel);
        QCOMPARE(q.icon, Prompts::Icon::Question);

        // Discarding lets the program go; the work is not taken for saved meanwhile.
        e.prompts.answer(Prompts::Answer::Discard);
        QVERIFY(e.editor->confirmLeave());
        QCOMPARE(e.document.Dirty(), qint16(1));

        // Save keeps the work first; a cancelled save keeps the program open.
        e.prompts.answer(Prompts::Answer::Save);
        // Save leads on to the file dialog, so its answer is queued second; no value cancels it,
        // and nothing is saved.
        e.prompts.answerFile(std::nullopt);
        QVERIFY(!e.editor->confirmLeave());
        e.prompts.answer(Prompts::Answer::Save);
        e.prompts.answerFile(e.path(QStringLiteral("kept.frm")));
        QVERIFY(e.editor->confirmLeave());
        QCOMPARE(e.document.Dirty(), qint16(0));
        QVERIFY(QFile::exists(e.path(QStringLiteral("kept.frm"))));
    }

    // Exit asks about the form only once every other window agreed to close; a window that
    // stays open keeps the program open with the form's work still unsaved.
    void exitRefusedByAnotherWindowKeepsTheWorkUnsaved()
    {
        // Folder, prompts and settings come before the frame, so they are destroyed after it; the
        // frame is given a pointer to the prompts.
        QTemporaryDir folder;
        test::ScriptedPrompts prompts;
        AppSettings settings;
        settings.AppFolder = folder.path() + u'/';
        MainFrame frame(settings, &prompts, ScreenEnvironment{QSize(1280, 1024), 96, true});
        frame.show();
        FormEditor *editor = frame.formEditor();
        editor->commands()->TextObject();
        FormDocument *document = editor->document();
        QCOMPARE(document->Dirty(), qint16(1));
        editor->menuAction("filemerge")->trigger();
        auto *merge = frame.findChild<MergeFileEditor *>();
        QTest::keyClicks(merge->entry(), "Jane");
        prompts.answer(Prompts::Answer::No); // the merge data stays
        editor->menuAction("fileexit")->trigger();
        QVERIFY(frame.isVisible());
        QCOMPARE(prompts.asked.size(), 1); // the form was not asked about
        QCOMPARE(document->Dirty(), qint16(1));

        // Answers are used up in the order of the questions: the merge window first, then the
        // form.
        prompts.answer(Prompts::Answer::Yes);    // the merge data goes
        prompts.answer(Prompts::Answer::Cancel); // the form stays
        editor->menuAction("fileexit")->trigger();
        QVERIFY(frame.isVisible());
        QCOMPARE(prompts.asked.last().title, QStringLiteral("Exit"));
        QCOMPARE(document->Dirty(), qint16(1));
        // One answer is enough now, as the merge data was given up in the round before.
        prompts.answer(Prompts::Answer::Discard);
        QVERIFY(frame.close());
    }
};
VX_TEST(FormEditorWindow)

#include "tst_formeditor.moc"
