// The Format Control window inside the frame, and Formats > Private Formats: fields and
// options, keys, focus and marker bar, unit conversion, OK and its checks, crop marks,
// activation, and the form templates of both windows.
#include "app/formeditor.h"
#include "app/mainframe.h"
#include "common/textfile.h"
#include "objects/designsurface.h"
#include "formatcontrol/formatcommands.h"
#include "formatcontrol/formatcontrol.h"
#include "formatcontrol/formatpicture.h"
#include "format/standardformats.h"
#include "formfile/filecommands.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/edithistory.h"
#include "support/filebytes.h"
#include "support/scriptedprompts.h"
#include "support/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vx;
using vx::test::readRaw;
using vx::test::ScriptedPrompts;
using vx::test::writeRaw;

namespace {

// VX_TEST_DATA has to be a string literal, because it is joined to "/format/" when the code is
// compiled.
QString fixture(const char *name)
{
    return QStringLiteral(VX_TEST_DATA "/format/") + name;
}

// A main frame with scripted prompts and a temporary program folder, open on one standard format.
// The order of the members matters: frame keeps a pointer to prompts and is declared last, so it
// is destroyed before the prompts and the folder it uses.
struct Frame
{
    QTemporaryDir folder;
    ScriptedPrompts prompts;
    std::unique_ptr<MainFrame> frame;

    explicit Frame(const char *format = "&Business")
    {
        AppSettings settings;
        settings.AppFolder = QDir::toNativeSeparators(folder.path()) + QDir::separator();
        frame = std::make_unique<MainFrame>(settings, &prompts,
                                            ScreenEnvironment{QSize(1280, 1024), 96, true});
        frame->show();
        frame->activateWindow();
        // Much of what follows depends on keyboard focus, which needs an active window. A failure
        // here only warns, so later focus checks may fail with this message as the clue.
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("the frame did not become active");
        choose(format);
        // The window starts on that format, as with a start-up template: nothing to save.
        editor()->history()->markSaved();
    }
    FormEditor *editor() const { return frame->formEditor(); }
    FormDocument &doc() const { return *editor()->document(); }
    // Tests that compare with an earlier state copy this into a SheetFormat of their own before
    // they change anything.
    const SheetFormat &format() const { return doc().CurrentFormat(); }
    FormatCommands &formats() const { return *editor()->findChild<FormatCommands *>(); }
    // Applies each standard format whose menu text starts with the prefix, and the ampersand is
    // part of that text. The prefix should fit exactly one format: with two matches the later one
    // wins, and with none the format stays as it was without a message.
    void choose(const char *prefix)
    {
        for (const StandardFormat &f : standardFormats())
            if (f.menuText().startsWith(QString::fromUtf8(prefix)))
                editor()->applyStandardFormat(f);
    }
    // Opens the window by its menu entry, as a user would, and returns what FormatCommands then
    // holds. Called while the window is open, it gives back the same one.
    FormatControl *customize()
    {
        editor()->menuAction("mnuCustomize")->trigger();
        return formats().formatControl();
    }
    QMdiSubWindow *activeWindow() const { return frame->mdiArea()->activeSubWindow(); }
    // QMdiArea puts a widget into a QMdiSubWindow that becomes its parent, and activation is asked
    // of that outer window. The cast gives null for a widget placed elsewhere.
    QMdiSubWindow *windowOf(QWidget *w) const
    {
        return qobject_cast<QMdiSubWindow *>(w->parentWidget());
    }
    // Windows closed with a deferred delete live on until the event loop runs. Sending those
    // events now lets a test check straight away that the window is gone.
    void closePending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

FormatFieldTexts shown(const FormatControl *c)
{
    return c->fieldTexts();
}

// Builds the eight texts in field order: left margin, top margin, width, height, rows, columns,
// column gap, row gap. The list must not hold more than FormatFieldCount values, as the index is
// not checked.
FormatFieldTexts texts(std::initializer_list<const char *> values)
{
    FormatFieldTexts fields;
    int i = 0;
    for (const char *v : values)
        fields[i++] = QString::fromUtf8(v);
    return fields;
}

// Sets the text directly, without key events, so the filter tested in keysInAField does not see
// it. That lets a test enter "1,000.50", whose comma would be dropped if typed.
void type(FormatControl *c, int field, const QString &text)
{
    c->Field(field)->setText(text);
}

void fill(FormatControl *c, const FormatFieldTexts &values)
{
    for (int i = 0; i < FormatFieldCount; ++i)
        type(c, i, values[i]);
}

} // namespace

// Lets QTest store the field texts in a table column and fetch them again. The macro has to stand
// outside any namespace, hence the full name of the type.
Q_DECLARE_METATYPE(vx::FormatFieldTexts)

class FormatControlTest : public QObject
{
    Q_OBJECT
private slots:
    void opensShowingTheFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<FormatFieldTexts>("fields");
        QTest::addColumn<bool>("inches");
        QTest::newRow("business cards")
            << "&Business" << texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"})
            << true;
        // Lengths are kept in twips, 1440 to the inch, and an inch counts as 25 mm, so a
        // millimetre is 57.6 twips. The A4 width of 197.50 mm is therefore 11376 twips, the value
        // that templateOpenedInTheWindow expects.
        QTest::newRow("A4") << "A&4"
                            << texts({"6.25", "6.25", "197.50", "284.50", "1", "1", "0.00", "0.00"})
                            << false;
    }
    void opensShowingTheFormat()
    {
        QFETCH(QString, format);
        QFETCH(FormatFieldTexts, fields);
        QFETCH(bool, inches);
        // The UTF-8 bytes are a temporary that lives until the end of this statement, which is
        // long enough because the constructor uses the pointer only while it runs.
        Frame f(format.toUtf8().constData());
        FormatControl *c = f.customize();
        QVERIFY(c);
        QCOMPARE(c->objectName(), QStringLiteral("Formats"));
        QCOMPARE(c->windowTitle(), QStringLiteral("Format Control"));
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor"));
        QCOMPARE(f.activeWindow(), f.windowOf(c));
        QCOMPARE(shown(c), fields);
        QCOMPARE(c->Measurebox(0)->isChecked(), inches);
        QCOMPARE(c->Measurebox(1)->isChecked(), !inches);
        QVERIFY(!c->Markerbox()->isChecked());
        QVERIFY(!c->Dimensionpanel()->markerVisible());
        // Its own menus are shown in the frame while it is active.
        QCOMPARE(c->menuAction("fmtSaveAs")->text(), QStringLiteral("Save &As"));
        QCOMPARE(c->menuAction("fmtSaveAs")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
        // Customize again brings the same window forward.
        f.editor()->menuAction("mnuCustomize")->trigger();
        // The same pointer and a count of two, the editor and this window, show that no second
        // window was made.
        QCOMPARE(f.formats().formatControl(), c);
        QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 2);
    }

    void unitOptionsConvert()
    {
        Frame f;
        FormatControl *c = f.customize();
        QTest::mouseClick(c->Measurebox(1), Qt::LeftButton);
        // Each length is multiplied by 25: 0.75 becomes 18.75 and 3.50 becomes 87.50. Rows and
        // columns are counts and stay 5 and 2.
        QCOMPARE(shown(c), texts({"18.75", "12.50", "87.50", "50.00", "5", "2", "0.00", "0.00"}));
        QTest::mouseClick(c->Measurebox(0), Qt::LeftButton);
        QCOMPARE(shown(c), texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"}));
        // 10 x 8 millimetres look like inches: "Inches" leaves them as they are.
        QTest::mouseClick(c->Measurebox(1), Qt::LeftButton);
        type(c, 2, QStringLiteral("10.00"));
        type(c, 3, QStringLiteral("8.00"));
        const FormatFieldTexts before = shown(c);
        QTest::mouseClick(c->Measurebox(0), Qt::LeftButton);
        // All eight fields are compared, so the margins of 18.75 and 12.50 are left alone as well;
        // the option itself still changes to inches.
        QCOMPARE(shown(c), before);
        QVERIFY(c->Measurebox(0)->isChecked());
        // Nothing is applied by converting.
        QCOMPARE(f.format().LabelWidth, 5040.0f);
    }

    void keysInAField()
    {
        Frame f;
        FormatControl *c = f.customize();
        QLineEdit *left = c->Field(0);
        left->clear();
        // The letters, the minus and the comma are dropped, while digits and the point pass.
        // Backspace has to pass too, and it may leave "12.", since the filter judges keys and not
        // the finished number.
        QTest::keyClicks(left, QStringLiteral("a-1,2.5x"));
        QCOMPARE(left->text(), QStringLiteral("12.5"));
        QTest::keyClick(left, Qt::Key_Backspace);
        QCOMPARE(left->text(), QStringLiteral("12."));
        QApplication::clipboard()->setText(QStringLiteral("99"));
        // The caret is at the end, so a paste that got through would make the text "12.99".
        QTest::keyClick(left, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(left->text(), QStringLiteral("12."));
        // Rows and columns take two characters.
        c->Field(4)->clear();
        QTest::keyClicks(c->Field(4), QStringLiteral("123"));
        QCOMPARE(c->Field(4)->text(), QStringLiteral("12"));
        // Enter moves on as Tab does.
        left->setFocus();
        QVERIFY(left->hasFocus());
        // Arriving by Enter also selects the whole text of the next field, so that typing replaces
        // it.
        QTest::keyClick(left, Qt::Key_Return);
        QVERIFY(c->Field(1)->hasFocus());
        QCOMPARE(c->Field(1)->selectedText(), QStringLiteral("0.50"));
    }

    void clickIntoAFieldSelectsAllOfIt_data()
    {
        QTest::addColumn<int>("field");
        for (int i = 0; i < FormatFieldCount; ++i)
            QTest::newRow(qPrintable(QString::number(i))) << i;
    }
    void clickIntoAFieldSelectsAllOfIt()
    {
        QFETCH(int, field);
        Frame f;
        FormatControl *c = f.customize();
        QLineEdit *edit = c->Field(field);
        // The text has to reach under the middle of the field for the click to land inside it.
        // Rows and columns take two characters, so they get a shorter one.
        type(c, field,
             field == RowsField || field == ColumnsField ? QStringLiteral("10")
                                                         : QStringLiteral("350.00"));
        const QString before = edit->text();
        // Opening the window may already have put the focus into the field under test. Moving it
        // away makes the next click the one that brings the focus in.
        c->Markerbox()->setFocus();
        // A click in the middle of the text: the caret would land between two digits.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), before);
        // Typing straight after the click replaces the selected text; had the click only placed
        // the caret, the 4 would be added to the old digits.
        QTest::keyClicks(edit, QStringLiteral("4"));
        QCOMPARE(edit->text(), QStringLiteral("4"));
        // A second click into the focused field places the caret as usual.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());
    }

    void focusShowsTheMarkerBar_data()
    {
        QTest::addColumn<int>("field");
        // The bars fit together as on a drawing: the width runs from 540 to 1215, where the column
        // gap begins, and the height from 600 to 960, where the row gap begins. Rows and columns
        // are counts without a length to show, so they hide the bar.
        QTest::addColumn<QRect>("bar"); // twips inside the panel; empty: hidden
        QTest::newRow("left margin") << 0 << QRect(240, 780, 315, 48);
        QTest::newRow("top margin") << 1 << QRect(810, 294, 48, 315);
        QTest::newRow("width") << 2 << QRect(540, 744, 675, 48);
        QTest::newRow("height") << 3 << QRect(840, 600, 48, 360);
        QTest::newRow("rows") << 4 << QRect();
        QTest::newRow("columns") << 5 << QRect();
        QTest::newRow("column gap") << 6 << QRect(1215, 780, 60, 48);
        QTest::newRow("row gap") << 7 << QRect(840, 960, 48, 75);
    }
    void focusShowsTheMarkerBar()
    {
        QFETCH(int, field);
        QFETCH(QRect, bar);
        Frame f;
        FormatControl *c = f.customize();
        // Starting from a visible bar means that the rows and columns cases prove it is taken
        // away, not merely that it never appeared.
        c->Field(2)->setFocus(); // a bar is up before
        c->Field(field)->setFocus();
        QVERIFY(c->Field(field)->hasFocus());
        QCOMPARE(c->Field(field)->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(c->Field(field)->selectedText(), c->Field(field)->text());
        QCOMPARE(c->Dimensionpanel()->markerVisible(), !bar.isEmpty());
        if (!bar.isEmpty())
            QCOMPARE(c->Dimensionpanel()->markerTwips(), bar);
        // Focus moves to the check box without ticking it. Leaving a field must undo both signs of
        // focus: the white background and the bar.
        c->Markerbox()->setFocus();
        QCOMPARE(c->Field(field)->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(!c->Dimensionpanel()->markerVisible());
    }

    void okWithAnEmptyFieldSaysMissingData()
    {
        Frame f;
        FormatControl *c = f.customize();
        const SheetFormat before = f.format();
        // A valid edit beside the empty field. It must neither reach the format nor be lost from
        // the window, so the fields have to be checked as a whole before any of them is applied.
        type(c, 2, QStringLiteral("4.00"));
        c->Field(7)->clear();
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        QCOMPARE(f.prompts.asked.size(), 1);
        const auto &asked = f.prompts.asked.first();
        QCOMPARE(asked.text, QStringLiteral("Missing data"));
        QCOMPARE(asked.title, QStringLiteral("Vellumix"));
        QCOMPARE(asked.buttons, Prompts::Buttons::Ok);
        QCOMPARE(asked.icon, Prompts::Icon::None);
        QVERIFY(c->Field(7)->hasFocus());
        QCOMPARE(f.format(), before);
        QCOMPARE(f.activeWindow(), f.windowOf(c));
        QCOMPARE(c->Field(2)->text(), QStringLiteral("4.00")); // nothing refilled
    }

    void fieldThatIsNotANumberIsRefused_data()
    {
        // These texts consist of digits and points, which the key filter accepts one at a time.
        // They can be caught only when the whole text is read as a number.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("OK, left margin") << 0 << QStringLiteral("12.1.55") << false;
        QTest::newRow("OK, rows") << 4 << QStringLiteral(".") << false; // two characters at most
        QTest::newRow("OK, column gap") << 6 << QStringLiteral("1..5") << false;
        QTest::newRow("Save As, top margin") << 1 << QStringLiteral("0.5.") << true;
    }
    void fieldThatIsNotANumberIsRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(bool, saveAs);
        Frame f;
        FormatControl *c = f.customize();
        const SheetFormat before = f.format();
        type(c, 2, QStringLiteral("4.00"));
        type(c, field, text);
        const QString path = f.folder.filePath(QStringLiteral("odd.fmt"));
        if (saveAs) {
            // The answer is queued before the action is triggered, because the file is asked for
            // while trigger() is still running.
            f.prompts.answerFile(path);
            c->menuAction("fmtSaveAs")->trigger();
        } else {
            QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("OKButton")),
                              Qt::LeftButton);
        }
        QVERIFY(!f.prompts.asked.isEmpty());
        // Looking at the first prompt matters for Save As, where the message comes before the
        // question for a file name.
        QCOMPARE(f.prompts.asked.first().text, QStringLiteral("Missing data"));
        QVERIFY(c->Field(field)->hasFocus());
        QCOMPARE(f.format(), before); // the margin did not quietly become 0, nor the width 4
        QCOMPARE(f.activeWindow(), f.windowOf(c));
        // One comparison covers both ways: OK must not create the file, and Save As must.
        QCOMPARE(QFile::exists(path), saveAs); // the template is still written, as when empty
    }

    void okAppliesAndBringsTheEditorForward()
    {
        Frame f;
        f.editor()->commands()->TextObject();
        // Adding the text object is a change of its own. Resetting the flag makes sure that the
        // Dirty value checked at the end comes from OK.
        f.doc().setDirty(0);
        FormatControl *c = f.customize();
        f.editor()->setWindowTitle(QStringLiteral("Form Editor (mine)"));
        QTest::mouseClick(c->Measurebox(1), Qt::LeftButton);
        // Millimetres, as the option was switched just before. At 57.6 twips each, 6.25 gives 360,
        // 10 gives 576, 1000.5 gives 57628.8 and 3 gives 172.8; the comma in "1,000.50" is read as
        // a thousands separator.
        fill(c, texts({"6.25", "10", "1,000.50", "50", "2.5", "1", "3", "0"}));
        c->Markerbox()->setChecked(true);
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        // Only the note that a card of a metre is shown in part.
        QCOMPARE(f.prompts.asked.size(), 1);
        // The limit in the message is the surface's 32767 twips in millimetres: 32767 / 57.6 is
        // 568.9. The format is still applied in full.
        QCOMPARE(f.prompts.asked[0].text,
                 QStringLiteral("The card is 1000.5 mm wide and 50 mm high: the design surface "
                                "shows no more than 568.9 mm of either side."));
        const SheetFormat &format = f.format();
        QCOMPARE(format.LeftMargin, 360.0f);
        QCOMPARE(format.TopMargin, 576.0f);
        QCOMPARE(format.LabelWidth, 57628.8f);
        QCOMPARE(format.LabelHeight, 2880.0f);
        QCOMPARE(format.Rows, qint16(2)); // halves to even
        QCOMPARE(format.Columns, qint16(1));
        QCOMPARE(format.ColumnGap, 172.8f);
        QCOMPARE(format.RowGap, 0.0f);
        QVERIFY(format.UnitMillimetres && !format.UnitInches);
        QCOMPARE(format.CropMarks, qint16(1));
        // OK copies the crop marks setting to the print commands as well; cropMarksBox shows that
        // closing the window without OK does not.
        QCOMPARE(f.formats().PrintCropMarks(), qint16(1));
        // The surface shows as much of the card as it can scroll over; the format keeps it all.
        QCOMPARE(f.editor()->surface()->cardSize(), QSizeF(32767, 2880));
        QCOMPARE(f.editor()->horizontalBar()->value(), 0);
        // Caption and objects stay; the editor comes forward, this window stays open. The
        // format is a step of the history, kept in the form's file: the form is modified.
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor (mine)"));
        QCOMPARE(f.doc().Dirty(), qint16(1));
        QCOMPARE(f.editor()->history()->undoText(), QStringLiteral("Customize Format"));
        QCOMPARE(f.doc().TextCount(), qint16(1));
        QCOMPARE(f.activeWindow(), f.windowOf(f.editor()));
        QCOMPARE(f.formats().formatControl(), c);
    }

    void activationRefillsTheFields()
    {
        Frame f;
        FormatControl *c = f.customize();
        type(c, 0, QStringLiteral("9.99"));
        c->Field(3)->clear();
        // Edits not applied give way to the format when the window is activated again.
        f.frame->mdiArea()->setActiveSubWindow(f.windowOf(f.editor()));
        // Going to the editor and back is what triggers the refill. The format was never changed,
        // so the fields return to the business card values, the emptied height included.
        f.frame->mdiArea()->setActiveSubWindow(f.windowOf(c));
        QCOMPARE(shown(c), texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"}));
        // Restore does the same for the fields and options, and leaves the crop marks box.
        QTest::mouseClick(c->Measurebox(1), Qt::LeftButton);
        c->Markerbox()->setChecked(true);
        type(c, 0, QStringLiteral("1"));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("Restorebutton")),
                          Qt::LeftButton);
        // The unit is part of the format, so Restore also goes back from millimetres to inches.
        QCOMPARE(shown(c), texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"}));
        QVERIFY(c->Measurebox(0)->isChecked());
        QVERIFY(c->Markerbox()->isChecked());
    }

    void cropMarksBox()
    {
        Frame f;
        FormatControl *c = f.customize();
        // Every change reaches CropMarks at once; closing without OK keeps it.
        c->Markerbox()->setChecked(true);
        QCOMPARE(f.doc().CropMarks(), qint16(1));
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("Closebutton")),
                          Qt::LeftButton);
        // The close button leaves the window to be deleted later; without this call
        // formatControl() could still return it.
        f.closePending();
        QVERIFY(!f.formats().formatControl());
        QCOMPARE(f.doc().CropMarks(), qint16(1));
        // The box writes to the document at once, but the value used for printing waits for OK.
        QCOMPARE(f.formats().PrintCropMarks(), qint16(0));

        // PrintCropMarks 1 and CropMarks 0: the box is ticked at load and stays ticked.
        Frame g;
        g.formats().setPrintCropMarks(1);
        QCOMPARE(g.doc().CropMarks(), qint16(0));
        FormatControl *d = g.customize();
        QVERIFY(d->Markerbox()->isChecked());
        // Ticking the box while the window loads counts as a change like a click, so it carries
        // the 1 over to the document's CropMarks.
        QCOMPARE(g.doc().CropMarks(), qint16(1));
    }

    void clearAndNew()
    {
        Frame f;
        FormatControl *c = f.customize();
        c->Markerbox()->setChecked(true);
        QTest::mouseClick(c->findChild<QPushButton *>(QStringLiteral("Clearbutton")),
                          Qt::LeftButton);
        // Clear empties the fields and leaves the crop marks and the caption alone. New, tested
        // below, also unticks the box and resets the caption.
        QCOMPARE(shown(c), FormatFieldTexts{});
        QVERIFY(c->Markerbox()->isChecked());
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor"));
        fill(c, texts({"1", "1", "1", "1", "1", "1", "1", "1"}));
        c->menuAction("fmtNew")->trigger();
        QCOMPARE(shown(c), FormatFieldTexts{});
        QVERIFY(!c->Markerbox()->isChecked());
        QCOMPARE(f.doc().CropMarks(), qint16(0));
        // The trailing blank belongs to the caption: it is the prefix that a template's path is
        // added to, here with no path.
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor "));
    }

    void closedByFormatsOpenAndExit_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("standard format") << "standard";
        QTest::newRow("opening a form") << "open";
        QTest::newRow("Exit") << "exit";
    }
    void closedByFormatsOpenAndExit()
    {
        QFETCH(QString, how);
        Frame f;
        FormatControl *c = f.customize();
        // An edit that was not applied. It must be dropped when the window closes, whichever way
        // that happens.
        type(c, 0, QStringLiteral("5"));
        if (how == u"standard") {
            f.choose("&Post");
        } else if (how == u"open") {
            // The file dialog is cancelled, and the window must be closed all the same: it does
            // not depend on a form being opened.
            f.prompts.answerFile(std::nullopt);
            f.editor()->menuAction("fileopen")->trigger();
        } else {
            c->menuAction("fmtExit")->trigger();
        }
        f.closePending();
        QVERIFY(!f.formats().formatControl());
        QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 1);
        // The margin comes from the chosen standard format or remains the business card's 0.75
        // inch, which is 1080 twips. The 5 typed above would give 7200.
        QCOMPARE(f.format().LeftMargin, how == u"standard" ? 1800.0f : 1080.0f); // nothing applied
    }

    void templateOpenedInTheWindow()
    {
        // Starting in millimetres with the crop marks on makes both visible when the template, in
        // inches and without marks, replaces them.
        Frame f("A&4");
        FormatControl *c = f.customize();
        c->Markerbox()->setChecked(true);
        const QString path = fixture("businesscards.fmt");
        f.prompts.answerFile(path);
        c->menuAction("fmtOpen")->trigger();
        const Prompts::FileRequest request = f.prompts.asked.first().file;
        QCOMPARE(request.filter, QStringLiteral("Form Templates (*.fmt)|*.fmt"));
        QCOMPARE(request.folder, f.editor()->settings().AppFolder);
        QCOMPARE(shown(c), texts({"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"}));
        QVERIFY(c->Measurebox(0)->isChecked() && !c->Measurebox(1)->isChecked());
        QVERIFY(!c->Markerbox()->isChecked());
        // Opening reaches the document's crop marks at once, through the box, while the sizes stay
        // in the fields until OK: the width checked below is still A4's 11376.
        QCOMPARE(f.doc().CropMarks(), qint16(0));
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor ") + path);
        QCOMPARE(f.format().LabelWidth, 11376.0f); // applied only by OK

        // A short template is refused and changes nothing.
        type(c, 0, QStringLiteral("7"));
        f.prompts.answerFile(fixture("short.fmt"));
        c->menuAction("fmtOpen")->trigger();
        QCOMPARE(f.prompts.asked.last().icon, Prompts::Icon::Warning);
        QVERIFY(f.prompts.asked.last().text.contains(QStringLiteral("eleven lines")));
        // The typed 7 is still there, so the template must be read and found complete before any
        // field is touched.
        QCOMPARE(c->Field(0)->text(), QStringLiteral("7"));
        QVERIFY(c->Measurebox(0)->isChecked());
    }

    void templateSavedFromTheWindow()
    {
        Frame f;
        FormatControl *c = f.customize();
        QTest::mouseClick(c->Measurebox(1), Qt::LeftButton);
        type(c, 0, QStringLiteral("6.25"));
        const QString path = f.folder.filePath(QStringLiteral("metric.fmt"));
        // The name is given without an extension, and the file is expected as "metric.fmt".
        f.prompts.answerFile(f.folder.filePath(QStringLiteral("metric")));
        c->menuAction("fmtSaveAs")->trigger();
        // Two unit flags come first, inches and then millimetres, followed by the eight fields in
        // their order and an eleventh value. Lengths are in twips whatever the unit: the top
        // margin of 12.50 mm is written as 720. The closing empty line is not one of the eleven.
        QCOMPARE(readRaw(path), QByteArray("False\r\nTrue\r\n360\r\n720\r\n5040\r\n2880\r\n"
                                           "5\r\n2\r\n0\r\n0\r\n0\r\n\r\n"));
        // Saving puts the path in brackets, while opening a template in this window appends it
        // bare.
        QCOMPARE(f.editor()->caption(), QStringLiteral("Form Editor (") + path + u')');
        QCOMPARE(f.format().LeftMargin, 360.0f); // applied first
        // Opened again in millimetres, the margin reads 6.25.
        f.prompts.answerFile(path);
        c->menuAction("fmtOpen")->trigger();
        QCOMPARE(c->Field(0)->text(), QStringLiteral("6.25"));
        QVERIFY(c->Measurebox(1)->isChecked());

        // The file exists: Yes/No under "Save As"; No writes nothing.
        type(c, 0, QStringLiteral("1"));
        f.prompts.answerFile(path);
        f.prompts.answer(Prompts::Answer::No);
        c->menuAction("fmtSaveAs")->trigger();
        const auto &asked = f.prompts.asked.last();
        QCOMPARE(asked.text, QStringLiteral("File already exists.  OK to overwrite?"));
        QCOMPARE(asked.title, QStringLiteral("Save As"));
        QCOMPARE(asked.buttons, Prompts::Buttons::YesNo);
        QCOMPARE(asked.icon, Prompts::Icon::Question);
        // The margin was changed to 1 mm before this attempt, which would be 57.6 twips. Finding
        // 360 still in the file shows that No left it untouched.
        QVERIFY(readRaw(path).startsWith("False\r\nTrue\r\n360\r\n"));
    }

    void templateNameInADottedFolder()
    {
        Frame f;
        FormatControl *c = f.customize();
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("my.templates")));
        const QString path = f.folder.filePath(QStringLiteral("my.templates/card"));
        // The dot in the folder's name is enough for the rule that adds an extension only to a
        // path without a dot, so the file is written as plain "card".
        f.prompts.answerFile(path);
        c->menuAction("fmtSaveAs")->trigger();
        // Nothing was edited, so saving the business card format must reproduce the fixture byte
        // for byte.
        QCOMPARE(readRaw(path), readRaw(fixture("businesscards.fmt")));
        QVERIFY(!QFile::exists(path + QStringLiteral(".fmt")));
    }

    void saveAsWithAnEmptyFieldStillWrites()
    {
        Frame f;
        FormatControl *c = f.customize();
        c->Field(6)->clear();
        const QString path = f.folder.filePath(QStringLiteral("gap.fmt"));
        f.prompts.answerFile(path);
        c->menuAction("fmtSaveAs")->trigger();
        QCOMPARE(f.prompts.asked.first().text, QStringLiteral("Missing data"));
        // The message does not end the command: the question for a file comes after it. Since the
        // fields were refused, what is written is the unchanged format and not the empty gap.
        QCOMPARE(f.prompts.asked.last().kind, QStringLiteral("save"));
        QCOMPARE(readRaw(path), readRaw(fixture("businesscards.fmt")));
    }

    void privateFormats()
    {
        Frame f;
        f.editor()->commands()->TextObject();
        const QString form = f.folder.filePath(QStringLiteral("card.frm"));
        f.prompts.answerFile(form);
        f.editor()->menuAction("filesaveas")->trigger();
        // The second object is added after the save, so the form has unsaved changes and differs
        // from its file when the template is opened.
        f.editor()->commands()->TextObject();
        SheetFormat before = f.format();
        before.CropMarks = 1;
        {
            // The braces end the life of settingUp before the menu is used, so that it covers the
            // preparation and not the command under test.
            const vx::test::SettingUp settingUp; // as the user left it
            f.doc().setCurrentFormat(before);
        }

        const QString path = fixture("rules.fmt");
        f.prompts.answerFile(path);
        f.editor()->menuAction("mnuPrivateFormats")->trigger();
        QCOMPARE(f.prompts.asked.last().file.filter,
                 QStringLiteral("Form Templates (*.fmt)|*.fmt"));
        QCOMPARE(f.format().LeftMargin, 360.0f);
        QCOMPARE(f.format().LabelWidth, 5000.0f);
        QCOMPARE(f.format().LabelHeight, 2880.0f); // "2880 twips" is not a number as a whole
        QVERIFY(f.format().UnitMillimetres && !f.format().UnitInches);
        // Private Formats applies the template directly, with no OK in between, so the print
        // setting and the surface follow at once.
        QCOMPARE(f.formats().PrintCropMarks(), qint16(1));
        QCOMPARE(f.format().CropMarks, qint16(1));
        QCOMPARE(f.editor()->surface()->cardSize(), QSizeF(5000, 2880));
        // The 31 blanks after the bracket are part of the caption and have to match exactly.
        QCOMPARE(f.editor()->caption(),
                 QStringLiteral("Form Editor (") + path + u')' + QString(31, u' '));
        // The form is untouched: objects, Dirty, and the file a Save writes to.
        QCOMPARE(f.doc().TextCount(), qint16(2));
        QCOMPARE(f.doc().Dirty(), qint16(1));
        // Save must go to the form's own file. If opening the template had replaced the remembered
        // name, the template would be overwritten with a form.
        f.editor()->menuAction("filesave")->trigger();
        QVERIFY(readRaw(form).startsWith("FORMAT2\r\n"));
        QCOMPARE(f.editor()->findChild<FileCommands *>()->FormFileName(), form);

        // Refused and cancelled templates change nothing.
        const SheetFormat applied = f.format();
        const QString caption = f.editor()->caption();
        f.prompts.answerFile(fixture("short.fmt"));
        f.editor()->menuAction("mnuPrivateFormats")->trigger();
        QCOMPARE(f.prompts.asked.last().kind, QStringLiteral("message"));
        f.prompts.answerFile(std::nullopt);
        f.editor()->menuAction("mnuPrivateFormats")->trigger();
        // Both attempts are checked together: the short template is turned down with a message,
        // the cancelled dialog ends the command, and neither may leave a partly applied format
        // behind.
        QCOMPARE(f.format(), applied);
        QCOMPARE(f.editor()->caption(), caption);
        QCOMPARE(f.formats().PrintCropMarks(), qint16(1));
    }
};

VX_TEST(FormatControlTest)

#include "tst_formatcontrol.moc"
