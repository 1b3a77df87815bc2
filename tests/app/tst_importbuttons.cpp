// The Import and Numbering buttons of the Text, Rotated Text and Graphics panels.
#include "app/formeditor.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "objects/selection.h"
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace vx;

namespace {
void choose(QListWidget *list, std::initializer_list<int> rows)
{
    for (int row : rows)
        list->item(row)->setSelected(true);
}
} // namespace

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
        choose(tp.Importlist, {3, 1});
        tp.Importbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Import*[1]\r\n[3]"));
        QCOMPARE(tp.Importbutton->text(), QStringLiteral("&Import"));
        QVERIFY(!tp.Importlist->isVisible());
        QCOMPARE(e.editor->focusWidget(), e.editor->utility());
        // Again: the choice starts empty; the empty entry cancels.
        tp.Importbutton->click();
        QVERIFY(tp.Importlist->selectedItems().isEmpty());
        QTest::mouseClick(tp.Importlist->viewport(), Qt::LeftButton, {},
                          tp.Importlist->visualItemRect(tp.Importlist->item(0)).center());
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("Text Placeholder"));
        QVERIFY(!tp.Importlist->isVisible());
    }

    void codesTakeOneField()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->BarCode();
        auto &tp = *e.child<TextPanel>("Textpanel");
        tp.Importbutton->click();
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
        const qint16 i = *e.document.allocateIndex(ObjectSet::Graphicsbox);
        e.document.createElement({ObjectSet::Graphicsbox, i});
        e.editor->selection()->select({ObjectSet::Graphicsbox, i});
        auto &gp = *e.child<GraphicsPanel>("Graphicspanel");
        gp.Importbutton2->click();
        choose(gp.Importlist2, {3});
        gp.Importbutton2->click();
        QCOMPARE(gp.Picturefile->text(), QStringLiteral("*Import*[3]"));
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
        e.prompts.answerText(QStringLiteral("   "));
        tp.Numberingbutton->click();
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("*Numbering* AA0001XX"));
    }
};
VX_TEST(ImportButtons)

#include "tst_importbuttons.moc"
