// The character picker and the hint line, driven through the real Form Editor.
#include "app/formeditor.h"
#include "objects/designsurface.h"
#include "editing/creatingcommands.h"
#include "objects/formdocument.h"
#include "panels/asciipicker.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vx;

// Checks the picker twice, first as plain arithmetic from a position to a code, then with real
// clicks that must change the caption of a text. The clicks are in pixels and the arithmetic in
// twips, 15 to the pixel. The hint line is checked by sending Enter events to controls and then
// moving the pointer onto the surface.
class PickerAndHints : public QObject
{
    Q_OBJECT
private slots:
    void pickedCodes_data()
    {
        QTest::addColumn<QPointF>("twips");
        QTest::addColumn<int>("code");
        // The expected codes fit cells of 300 twips after a left margin of 120, ten to a row,
        // starting at 161. For (1400, 2800) that is row 9, column 4: 161 + 90 + 4 = 255.
        QTest::newRow("first cell") << QPointF(200, 100) << 161;
        QTest::newRow("left of the margin: first column") << QPointF(30, 100) << 161;
        QTest::newRow("fifth column of the last row") << QPointF(1400, 2800) << 255;
        // One past the last character code, 255, stands for no character.
        QTest::newRow("(none)") << QPointF(1800, 2800) << 256;
        QTest::newRow("right of the tenth column: next row") << QPointF(3150, 100) << 171;
    }
    void pickedCodes()
    {
        QFETCH(QPointF, twips);
        QFETCH(int, code);
        QCOMPARE(AsciiPicker::codeAt(twips), code);
    }

    void pickingPutsTheCharacterIntoTheText()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->TextObject();
        auto *field = e.child<QPlainTextEdit>("Field(0)");
        QTest::keyClicks(field, "5 C");
        // Puts the cursor between the space and the C, so the picked character must land there and
        // not at the end.
        field->moveCursor(QTextCursor::PreviousCharacter);
        AsciiPicker *picker = e.editor->asciiPicker();
        e.child<QPushButton>("Ansibutton")->click();
        QVERIFY(picker->isVisible());
        // Code 176, the degree sign: row 1, column 5.
        QTest::mouseClick(picker, Qt::LeftButton, {},
                          QPoint((120 + 5 * 300 + 150) / 15, (300 + 150) / 15));
        QVERIFY(!picker->isVisible());
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("5 \u00b0C"));
        // Opening twice closes it again; a click on "(none)" inserts nothing.
        e.child<QPushButton>("Ansibutton")->click();
        // The second click closes the picker, so the third one below opens it again.
        e.child<QPushButton>("Ansibutton")->click();
        QVERIFY(!picker->isVisible());
        e.child<QPushButton>("Ansibutton")->click();
        // Integer division gives pixel (120, 186), still inside the cell that codeAt() reads as
        // 256.
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(1800 / 15, 2800 / 15));
        QCOMPARE(e.document.Textbox().at(1)->Caption, QStringLiteral("5 \u00b0C"));
    }

    void hintLineFollowsThePointer()
    {
        vx::test::EditorFixture e;
        e.editor->commands()->SquareOrRectangle();
        QLabel *hint = e.editor->commentBox();
        // sendEvent() delivers at once and does not take ownership, so one event on the stack
        // serves both controls.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(e.child<QWidget>("Fillstylelist"), &enter);
        QCOMPARE(hint->text(),
                 QStringLiteral("Select the fill pattern.  Choose 'Solid' for plain color."));
        QCoreApplication::sendEvent(e.child<QWidget>("Colorbutton4"), &enter);
        QCOMPARE(hint->text(),
                 QStringLiteral("Select a FILLER color.  Set the Fill Pattern to Solid."));
        // Onto the surface, with the instructions gone: the line empties.
        QTest::mouseMove(e.editor->surface()->viewport(), QPoint(50, 50));
        QCOMPARE(hint->text(), QString());
    }
};
VX_TEST(PickerAndHints)

#include "tst_pickerandhints.moc"
