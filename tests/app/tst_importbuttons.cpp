// The Import and Numbering buttons of the Text, Rotated Text and Graphics panels.
#include "app/formeditor.h"
#include "formfile/filecommands.h"
#include "editing/creatingcommands.h"
#include "merge/formdatafile.h"
#include "panels/insertfieldsdialog.h"
#include "support/filebytes.h"
#include "objects/formdocument.h"
#include "objects/selection.h"
#include "editing/editmenu.h"
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vx;

namespace {
// Adds the rows to whatever is selected already; nothing is cleared first, so a test that needs an
// exact choice relies on the list starting empty. Selecting by code emits no click, so handling
// tied to a click on an entry does not run. The rows must exist, since item() gives null past the
// end.
void choose(QListWidget *list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list->item(row)->setSelected(true);
}

// Row order is kept and the blank first entry is included, so a comparison also proves that row n
// stands for field n.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Answers the next modal dialog of the type once it shows.
template <typename Dialog, typename F> void whenShown(F &&answer)
{
    // Must be called before the click that opens the dialog. The zero timer fires once events are
    // processed, which happens inside the dialog's own modal loop while that click is still
    // waiting to return.
    QTimer::singleShot(0, [answer = std::forward<F>(answer)] {
        // The cast gives null when no modal widget is up or it is of another type, and the check
        // then ends the lambda before the pointer is used.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        answer(*dialog);
    });
}

// A header line and two records, so the list has three named fields: 1 Name, 2 Street, 3 City.
const QByteArray Addresses = "Name,Street,City\r\nAnn Lee,1 Elm St,Austin\r\nBo Ray,2 Oak Rd,Dallas\r\n";
} // namespace

// The tests share one pattern: a first click on an Import button opens the field list and turns
// the button into "&OK Import", rows are selected, and a second click writes the fields into the
// object. Editors are built inside the tests, so objects count from index 1 and nothing carries
// over between tests. Answers to prompts are queued before the action that asks for them.
class ImportButtons : public QObject
{
    Q_OBJECT
private slots:
    void textImportInListOrder()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->TextObject();
        auto &tp = *e.child<TextPanel>("Textpanel");
        tp.Importbutton->click();
        QCOMPARE(tp.Importbutton->text(), QStringLiteral("&OK Import"));
        QVERIFY(tp.Importlist->isVisible());
        // Row 3 is selected before row 1, yet the caption lists [1] and then [3] on a second line:
        // the position in the list decides, not the order of choosing.
        choose(tp.Importlist, {3, 1});
        tp.Importbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[1]\r\n[3]"));
        QCOMPARE(tp.Importbutton->text(), QStringLiteral("&Import"));
        QVERIFY(!tp.Importlist->isVisible());
        QCOMPARE(e.editor->focusWidget(), e.editor->utility());
        // Again: the choice starts empty; the empty entry cancels.
        tp.Importbutton->click();
        QVERIFY(tp.Importlist->selectedItems().isEmpty());
        // A real mouse click is needed here, because selecting the item by code would not send
        // one. The blank entry acts at once, without a second press of the button, and takes the
        // earlier import out again: the caption returns to the placeholder.
        QTest::mouseClick(tp.Importlist->viewport(), Qt::LeftButton, {},
                          tp.Importlist->visualItemRect(tp.Importlist->item(0)).center());
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Text Placeholder"));
        QVERIFY(!tp.Importlist->isVisible());
    }

    // A new text filled with fields drops its empty lines; Fit to box keeps its box and lets
    // the handles size it; one step each, undone as one.
    void fitOptionsOnTheTextPanel()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->TextObject();
        auto &tp = *e.child<TextPanel>("Textpanel");
        QVERIFY(tp.Fitpanel->isVisible());
        QVERIFY(!tp.Dropcheck->isChecked());
        tp.Importbutton->click();
        choose(tp.Importlist, {1, 2});
        tp.Importbutton->click();
        // The reference stays in use through the following panel changes, so the checks below read
        // the live object and not a copy.
        const TextLabel &t = *e.document.Textbox().at(1);
        QCOMPARE(t.Tag, QStringLiteral("text:drop"));
        QVERIFY(tp.Dropcheck->isChecked());
        QVERIFY(!tp.Smallestspin->isEnabled());
        // Taken before fitting is switched on, to show that the switch turns AutoSize off without
        // altering the size the text had reached.
        const QSizeF box(t.Width, t.Height);

        // The fit part goes between the kind and the drop option: "text:drop" becomes
        // "text:fit=6:drop", with 6 as the starting smallest size.
        tp.Fitcheck->click();
        QCOMPARE(t.Tag, QStringLiteral("text:fit=6:drop"));
        QVERIFY(!t.AutoSize);
        QCOMPARE(QSizeF(t.Width, t.Height), box);
        QVERIFY(!sizeFollowsText(t.Tag));
        QVERIFY(tp.Wrapcheck->isEnabled() && tp.Smallestspin->isEnabled());
        tp.Smallestspin->setValue(7.5);
        // setValue() does not emit editingFinished, which otherwise comes from Enter or loss of
        // focus, so the test emits it to have the new value applied.
        emit tp.Smallestspin->editingFinished();
        tp.Wrapcheck->click();
        QCOMPARE(t.Tag, QStringLiteral("text:fit=7.5:wrap:drop"));

        // Three undos match the three changes: wrap, the smallest size 7.5, and fit itself. The
        // import came earlier, so its drop option remains.
        e.editor->editMenu()->undo()->trigger();
        e.editor->editMenu()->undo()->trigger();
        e.editor->editMenu()->undo()->trigger();
        // Looked up again instead of read through t, so the check does not depend on undo leaving
        // the same object in place.
        QCOMPARE(e.document.Textbox().at(1)->Tag, QStringLiteral("text:drop"));
        QVERIFY(e.document.Textbox().at(1)->AutoSize);

        // A text of the user's own, given fields later, keeps its lines; codes have no fit.
        e.editor->commands()->TextObject();
        // Typing a text before the import is what makes the difference: the tag stays plain
        // "text", where the untouched placeholder above gained ":drop".
        tp.Field->setPlainText(QStringLiteral("Jane"));
        tp.Importbutton->click();
        choose(tp.Importlist, {1});
        tp.Importbutton->click();
        QCOMPARE(e.document.Textbox().at(2)->Tag, QStringLiteral("text"));
        e.editor->commands()->create(ObjectKind::BarCode);
        QVERIFY(!tp.Fitpanel->isVisible());
    }

    // "OK Import" with no field chosen closes the list and leaves the text as it was, on
    // both panels: a bare "*Import*" would print as it stands.
    void confirmingNoFieldKeepsTheText()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->TextObject();
        auto &tp = *e.child<TextPanel>("Textpanel");
        tp.Field->setPlainText(QStringLiteral("Jane"));
        tp.Importbutton->click();
        tp.Importbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Jane"));
        QCOMPARE(tp.Importbutton->text(), QStringLiteral("&Import"));
        QVERIFY(!tp.Importlist->isVisible());

        e.editor->commands()->RotatedText();
        auto &rp = *e.child<RotatePanel>("Rotatepanel");
        rp.Field->setText(QStringLiteral("Up"));
        // Read back from the document instead of spelled out, as a rotated caption can differ from
        // the typed text; an import on this panel, for one, ends up with a space at both ends.
        const QString caption = e.document.Rotextbox().at(1)->Control.Caption;
        rp.Importbutton3->click();
        rp.Importbutton3->click();
        QCOMPARE(e.document.Rotextbox().at(1)->Control.Caption, caption);
        QCOMPARE(rp.Importbutton3->text(), QStringLiteral("&Import"));
        QVERIFY(!rp.Importlist3->isVisible());
    }

    void fieldsByTheirNames()
    {
        // Declared outside the inner block so that the data file and the saved form outlive the
        // first editor and can be opened by the second.
        QTemporaryDir dir;
        const QString data = test::writeRaw(dir, "addresses.csv", Addresses);
        const QString form = dir.filePath("card.frm");
        {
            vx::test::EditorFixture e;
            auto &tp = *e.child<TextPanel>("Textpanel");
            QCOMPARE(tp.Importlist->item(3)->text(), QStringLiteral("3"));
            e.editor->dataFile()->choose(data);
            // Choosing a file does not promise that its fields are there on return. This keeps
            // events running until the file is ready, and the entries are compared only after
            // that.
            QTRY_VERIFY(e.editor->dataFile()->ready());
            QCOMPARE(entries(tp.Importlist),
                     (QStringList{"", "1 Name", "2 Street", "3 City"}));

            // Two fields together: the user puts City first, with a comma between.
            e.editor->commands()->TextObject();
            tp.Importbutton->click();
            choose(tp.Importlist, {1, 3});
            // The dialog starts with the fields in list order, joined by a space. City is in row
            // 1; moving it by -1 puts it before Name, and the comma separator then gives "[City],
            // [Name]".
            whenShown<InsertFieldsDialog>([](InsertFieldsDialog &d) {
                QCOMPARE(d.joined(), QStringLiteral("[Name] [City]"));
                d.fields()->setCurrentRow(1);
                d.move(-1);
                d.separator()->setCurrentIndex(int(FieldSeparator::Comma));
                d.accept();
            });
            tp.Importbutton->click();
            QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[City], [Name]"));
            // One field alone needs no arranging.
            tp.Importbutton->click();
            // No answer is prepared for a dialog here, so the import has to complete without
            // opening one.
            choose(tp.Importlist, {2});
            tp.Importbutton->click();
            QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[Street]"));
            // Cancelled, the choice stays open.
            tp.Importbutton->click();
            choose(tp.Importlist, {1, 2});
            whenShown<InsertFieldsDialog>([](InsertFieldsDialog &d) { d.reject(); });
            tp.Importbutton->click();
            QCOMPARE(tp.Importbutton->text(), QStringLiteral("&OK Import"));
            QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[Street]"));
            // Saved, the form keeps the data file chosen while it had no name.
            e.prompts.answerFile(form);
            QVERIFY(e.editor->fileCommands()->SaveAs());
        }
        // The form opened again finds its data file, and so does Print Control.
        vx::test::EditorFixture again;
        QWidget *printControl = nullptr;
        // Connected before Print Control is opened, since the window is handed over only through
        // this signal. The test keeps the pointer and deletes the window itself.
        QObject::connect(again.editor.get(), &FormEditor::childWindowRequested,
                         [&printControl](QWidget *w) { printControl = w; });
        QVERIFY(again.editor->fileCommands()->openForm(form));
        QCOMPARE(again.editor->dataFile()->dataPath(), data);
        QTRY_VERIFY(again.editor->dataFile()->ready());
        QCOMPARE(again.child<TextPanel>("Textpanel")->Importlist->item(1)->text(),
                 QStringLiteral("1 Name"));
        again.editor->openPrintControl();
        QVERIFY(printControl);
        QCOMPARE(printControl->findChild<QLabel *>("Filepanel")->text(), data);
        QCOMPARE(printControl->findChild<QLineEdit *>("Field(11)")->text(), QStringLiteral("..."));
        delete printControl;
        // Another form has none.
        QVERIFY(QFile::copy(form, dir.filePath("other.frm")));
        QVERIFY(again.editor->fileCommands()->openForm(dir.filePath("other.frm")));
        QCOMPARE(again.editor->dataFile()->dataPath(), QString());
        QCOMPARE(again.child<TextPanel>("Textpanel")->Importlist->item(1)->text(),
                 QStringLiteral("1"));
    }

    // A new form's data file is its own: chosen before the form has a name, it is not
    // remembered against the form opened before, which keeps its own in Print Control.
    void aNewFormsDataFileStaysWithIt()
    {
        QTemporaryDir dir;
        const QString addresses = test::writeRaw(dir, "addresses.csv", Addresses);
        const QString tickets = test::writeRaw(dir, "tickets.csv", "Number\r\n1\r\n2\r\n");
        const QString job = dir.filePath("job1.frm");
        vx::test::EditorFixture e;
        QWidget *printControl = nullptr;
        QObject::connect(e.editor.get(), &FormEditor::childWindowRequested,
                         [&printControl](QWidget *w) { printControl = w; });
        e.editor->commands()->TextObject();
        e.editor->dataFile()->choose(addresses);
        e.prompts.answerFile(job);
        QVERIFY(e.editor->fileCommands()->SaveAs());
        e.editor->openPrintControl();
        QVERIFY(printControl);
        // Finds the label anew at each call, so one open Print Control window can be followed
        // through the changes of form below.
        const auto filepanel = [&] { return printControl->findChild<QLabel *>("Filepanel")->text(); };
        QCOMPARE(filepanel(), addresses);

        // The window stays open while the form is cleared, and its file label must empty with it.
        e.editor->fileCommands()->NewClear();
        QCOMPARE(filepanel(), QString());
        e.prompts.answerFile(tickets);
        // The form has no name at this point, so tickets.csv must not be recorded against
        // job1.frm. Opening that form again below has to bring back addresses.csv. Only paths are
        // compared, so there is no wait for the data to be read.
        printControl->findChild<QPushButton *>("Browsebutton")->click();
        QCOMPARE(filepanel(), tickets);

        QVERIFY(e.editor->fileCommands()->openForm(job));
        QCOMPARE(e.editor->dataFile()->dataPath(), addresses);
        QCOMPARE(filepanel(), addresses);
        delete printControl;
    }

    void codesTakeOneField()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->BarCode();
        auto &tp = *e.child<TextPanel>("Textpanel");
        tp.Importbutton->click();
        // Two fields are refused with a message: the caption stays as it was and the list stays
        // open with its selection. Deselecting row 4 is then enough for the next press to import
        // field 2.
        choose(tp.Importlist, {2, 4});
        e.prompts.answer(Prompts::Answer::Ok);
        tp.Importbutton->click();
        QCOMPARE(e.prompts.asked.last().text, QStringLiteral("Select only one field."));
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Barcode"));
        QCOMPARE(tp.Importbutton->text(), QStringLiteral("&OK Import"));
        tp.Importlist->item(4)->setSelected(false);
        tp.Importbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[2]"));
    }

    void rotatedAndImageImports()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->RotatedText();
        auto &rp = *e.child<RotatePanel>("Rotatepanel");
        rp.Importbutton3->click();
        choose(rp.Importlist3, {5});
        rp.Importbutton3->click();
        QCOMPARE(e.document.Rotextbox().at(1)->Control.Caption, QStringLiteral(" *Import*[5] "));

        // An image whose picture will come from each record.
        qint16 i = 0;
        {
            // The braces end this object's life before the image is selected, so the selection and
            // the panel work outside the setting up.
            const vx::test::SettingUp settingUp; // as the user left it
            i = *e.document.allocateIndex(ObjectSet::Graphicsbox);
            e.document.createElement({ObjectSet::Graphicsbox, i});
        }
        e.editor->selection()->select({ObjectSet::Graphicsbox, i});
        auto &gp = *e.child<GraphicsPanel>("Graphicspanel");
        gp.Importbutton2->click();
        choose(gp.Importlist2, {3});
        gp.Importbutton2->click();
        QCOMPARE(gp.Picturefile->text(), QStringLiteral("*Import*[3]"));
        // The same import text must reach the panel's label, the object's tag and the control's
        // file name.
        QCOMPARE(e.document.Graphicsbox().at(i)->Tag, QStringLiteral("*Import*[3]"));
        QCOMPARE(e.document.Graphicsbox().at(i)->Control.fileName(), QStringLiteral("*Import*[3]"));
    }

    void numbering()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->BarCode();
        auto &tp = *e.child<TextPanel>("Textpanel");
        e.prompts.answerText(QStringLiteral("AA0001XX"));
        tp.Numberingbutton->click();
        // Refers to the latest question, so it is read before the next one is asked.
        const auto &asked = e.prompts.asked.last();
        QCOMPARE(asked.title, QStringLiteral("Automatic Numbering"));
        QCOMPARE(asked.text,
                 QStringLiteral("Enter the starting number.  The incrementing serial number may be "
                                "a prefix, a suffix or it may be embedded.  Leading zeros are "
                                "retained as digit placeholders.\r\nExamples: 123, AA123, 123XX, "
                                "AA123XX, AA0001XX."));
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Numbering* AA0001XX"));
        // Cancel or a blank answer changes nothing.
        e.prompts.answerText(std::nullopt);
        tp.Numberingbutton->click();
        // Only spaces counts as blank. Both this and the cancelled prompt leave the earlier
        // numbering in place.
        e.prompts.answerText(QStringLiteral("   "));
        tp.Numberingbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Numbering* AA0001XX"));
    }
};
VX_TEST(ImportButtons)

#include "tst_importbuttons.moc"
