// The Fonts dialog of the text panels: it opens on the face the system draws the object
// with, and OK without a change leaves the object, and its form file, as they were.
#include "formfile/filecommands.h"
#include "editing/creatingcommands.h"
#include "objects/textmeasure.h"
#include "panels/rotatepanel.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>

using namespace vx;
using vx::test::readRaw;

namespace {

// An editor whose dialogs are answered from a queue. Each Editor holds the one object that
// create() makes, which is why the readers below take index 1.
struct Editor : vx::test::EditorFixture
{
    CreatingCommands &cmd() { return *editor->commands(); }
    // Creates a text or rotated text object and gives it its font through the dialog.
    QPushButton *create(bool rotated, const Prompts::FontChoice &font)
    {
        if (rotated)
            cmd().RotatedText();
        else
            cmd().TextObject();
        // The button is returned so that a test can open the dialog again on the same object.
        QPushButton *button = rotated ? child<RotatePanel>("Rotatepanel")->Fontbutton2
                                      : child<TextPanel>("Textpanel")->Fontbutton;
        // Queued before the click, because the dialog is asked for and answered while click()
        // runs.
        prompts.answerFont(font);
        button->click();
        return button;
    }
    // Brings both kinds of object into one form for comparing: a rotated text keeps its font in
    // its Control, a plain text in the label itself.
    Prompts::FontChoice objectFont(bool rotated)
    {
        if (rotated) {
            const RotatedTextComponent &c = document.Rotextbox().at(1)->Control;
            return {c.FontName, c.FontSize, c.FontBold, c.FontItalic, c.FontUnderline};
        }
        const TextLabel &r = *document.Textbox().at(1);
        return {r.FontName, r.FontSize, r.FontBold, r.FontItalic, r.FontUnderline};
    }
    QSizeF box(bool rotated)
    {
        if (rotated)
            return {document.Rotextbox().at(1)->Width, document.Rotextbox().at(1)->Height};
        return {document.Textbox().at(1)->Width, document.Textbox().at(1)->Height};
    }
    // Saves through the Save As command and gives the raw bytes, so that even a changed line
    // ending would show. A name of its own for each save keeps the earlier file.
    QByteArray saved(const QString &name)
    {
        prompts.answerFile(path(name));
        editor->fileCommands()->SaveAs();
        return readRaw(path(name));
    }
};

// Sizes are compared exactly. That holds for 14.25, which binary floating point stores without
// rounding.
bool sameFont(const Prompts::FontChoice &a, const Prompts::FontChoice &b)
{
    return a.family == b.family && a.pointSize == b.pointSize && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline;
}

} // namespace

class FontDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void windowsFamiliesResolveToTheirMetricTwins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
    }
    void windowsFamiliesResolveToTheirMetricTwins()
    {
        QFETCH(QString, name);
        QFETCH(QString, drawn);
        // With the real family present the system would draw with it, and no substitute could be
        // seen.
        if (QFontDatabase::families().contains(name))
            QSKIP("the family itself is installed here");
        QCOMPARE(drawnFamily(name), drawn);
        // Asks the font objects are drawn with as well, here in bold, so that the name from
        // drawnFamily and the actual drawing cannot drift apart.
        QCOMPARE(QFontInfo(vx::objectFont(name, 10, true, false, false)).family(), drawn);
    }

    void okWithoutAChangeKeepsTheObjectsFont_data()
    {
        QTest::addColumn<bool>("rotated");
        QTest::newRow("text") << false;
        QTest::newRow("rotated text") << true;
    }
    void okWithoutAChangeKeepsTheObjectsFont()
    {
        QFETCH(bool, rotated);
        Editor e;
        // The fractional size and the three styles all differ from plain defaults, so a size
        // rounded to 14 or a lost style is noticed.
        const Prompts::FontChoice own{QStringLiteral("Arial"), 14.25, true, true, true};
        QPushButton *button = e.create(rotated, own);
        QVERIFY(sameFont(e.objectFont(rotated), own));
        // Taken after the first dialog has set the font, so that only the second one can change
        // the box or the file.
        const QSizeF box = e.box(rotated);
        const QByteArray before = e.saved(QStringLiteral("before.frm"));

        // Answers with the very font the dialog was opened on, as a user does who presses OK at
        // once.
        e.prompts.answerFontAsShown();
        button->click();
        // The preset is the face actually drawn, with the object's size and styles.
        const Prompts::FontChoice shown = e.prompts.fontsShown.last();
        QCOMPARE(shown.family, drawnFamily(QStringLiteral("Arial")));
        // The dialog can only select a family that is in the system's list, which "Arial" need not
        // be.
        QVERIFY(QFontDatabase::families().contains(shown.family));
        QCOMPARE(shown.pointSize, 14.25);
        QVERIFY(shown.bold && shown.italic && shown.underline);
        // OK leaves name, size and styles, the box and the file's bytes as they were.
        QVERIFY(sameFont(e.objectFont(rotated), own));
        QCOMPARE(e.box(rotated), box);
        // Storing the drawn family in place of "Arial" would look the same on screen but change
        // these bytes.
        QCOMPARE(e.saved(QStringLiteral("after.frm")), before);

        // A change of style alone keeps the name; a family the user picked replaces it.
        Prompts::FontChoice plain = shown;
        // The answer still carries the drawn family, say Liberation Sans. As it equals the family
        // shown, the object must keep "Arial" and take over only the style.
        plain.bold = false;
        e.prompts.answerFont(plain);
        button->click();
        QCOMPARE(e.objectFont(rotated).family, QStringLiteral("Arial"));
        QVERIFY(!e.objectFont(rotated).bold && e.objectFont(rotated).italic);
        Prompts::FontChoice serif = shown;
        // Now the family differs from the one shown, which marks it as the user's own choice.
        serif.family = QStringLiteral("DejaVu Serif");
        e.prompts.answerFont(serif);
        button->click();
        QCOMPARE(e.objectFont(rotated).family, QStringLiteral("DejaVu Serif"));
        // An answer left in the queue would mean that a click did not open the dialog.
        QVERIFY(e.prompts.drained());
    }
};

VX_TEST(FontDialogTest)

#include "tst_fontdialog.moc"
