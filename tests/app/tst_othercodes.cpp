// The other bar codes in the Form Editor: the Objects menu's "Other Codes" and the QR tool
// button create them as steps of the history; the Text Panel shows each kind's options and
// writes them into the tag; Contact... makes a vCard; 2D codes stay square when resized.
#include "app/formeditor.h"
#include "barcodes/symbology.h"
#include "merge/vcard.h"
#include "editing/editmenu.h"
#include "objects/designsurface.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "objects/toolbar.h"
#include "panels/textpanel.h"
#include "support/editorfixture.h"
#include "support/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vx;

namespace {

// Shortcuts for driving the Form Editor the way a user does: a menu entry or a drag goes in, and
// the results are read back from the selection, the document, the Text Panel and the Edit menu.
// Nothing is cached, so each call sees the state of that moment. The lookups are dereferenced
// without a check, so the panel must exist and an object must be selected first.
struct Editor : vx::test::EditorFixture
{
    Selection &sel() { return *editor->selection(); }
    TextPanel &tp() { return *child<TextPanel>("Textpanel"); }
    // Bar codes are kept as text labels, so the selection's index is looked up in Textbox. The
    // kind of the selected object is not checked: call this only while a text or a code is
    // selected.
    const TextLabel &current()
    {
        return *document.Textbox().at(sel().CurrentObject()->index);
    }
    // The focus goes to the card first, because in a text field the Edit menu offers the field's
    // own undo. The text is only current after refreshItems(). The focus stays on the card
    // afterwards.
    QString undoText()
    {
        editor->utility()->setFocus();
        editor->editMenu()->refreshItems();
        return editor->editMenu()->undo()->text();
    }
    // Positions are in twips on the scene and are mapped to viewport pixels for each event. The
    // stop halfway gives the surface a move before the last one.
    void drag(QPointF from, QPointF to)
    {
        QWidget *viewport = editor->surface()->viewport();
        const auto at = [this](QPointF twips) { return editor->surface()->mapFromScene(twips); };
        QTest::mousePress(viewport, Qt::LeftButton, {}, at(from));
        QTest::mouseMove(viewport, at((from + to) / 2));
        QTest::mouseMove(viewport, at(to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at(to));
    }
};

} // namespace

class OtherCodes : public QObject
{
    Q_OBJECT
private slots:
    void menuCreatesEveryKind()
    {
        // One editor serves the whole loop, so the codes pile up and can be counted at the end.
        Editor e;
        QMenu *menu = e.child<QMenu>("mnuOtherCodes");
        QCOMPARE(menu->actions().size(), otherCodes().size());
        for (const Symbology *kind : otherCodes()) {
            QAction *entry = e.child<QAction>(QStringLiteral("mnuCode_") + kind->tag);
            QCOMPARE(entry->text(), QString(kind->menu));
            entry->trigger();
            const TextLabel &code = e.current();
            // This compares pointers: the tag has to lead back to the very entry of otherCodes(),
            // not just to an equal one.
            QCOMPARE(readSymbolTag(code.Tag)->kind, kind);
            QCOMPARE(code.Caption, QString(kind->startCaption));
            QCOMPARE(code.LinkItem, QString());
            QCOMPARE(e.undoText(), QStringLiteral("&Undo Create ") + kind->name);
            // The panel shows the sample data, no style controls, and the kind's options.
            QCOMPARE(e.tp().Field->toPlainText(), QString(kind->startCaption));
            QVERIFY(!e.tp().Fontbutton->isEnabled());
            QCOMPARE(e.tp().Numberingbutton->isEnabled(), kind->numbering);
            // isVisibleTo() tells whether the control would show if the panel did, so the answer
            // does not hang on the window being on screen.
            QCOMPARE(e.tp().Readablecheck->isVisibleTo(&e.tp()), kind->readableLine);
            QCOMPARE(e.tp().Correctioncombo->isVisibleTo(&e.tp()), kind->id == SymbolId::QrCode);
            QCOMPARE(e.tp().Gs1check->isVisibleTo(&e.tp()), kind->id == SymbolId::DataMatrix);
            // Linear codes start with their readable line.
            QCOMPARE(e.tp().Readablecheck->isChecked(), kind->readableLine);
        }
        // Indexes start at 1 and nothing was removed, so the count is also the index of the last
        // code created.
        const qint16 created = e.document.TextCount();
        QCOMPARE(created, qint16(otherCodes().size()));
        // The last undoText() left the focus on the card, so this takes back the creation and not
        // something in the text field.
        e.editor->editMenu()->undo()->trigger();
        QVERIFY(!e.document.Textbox().at(created));
    }

    void qrOptionsAndContactCard()
    {
        Editor e;
        ToolButton *qr = e.editor->toolBar()->button(ToolKind::QrCode);
        QCOMPARE(qr->objectName(), QStringLiteral("Qrcode_button"));
        QTest::mousePress(qr, Qt::LeftButton);
        QTest::mouseRelease(qr, Qt::LeftButton);
        QCOMPARE(e.current().Tag, QStringLiteral("qrcode:M"));
        QCOMPARE(e.tp().Correctioncombo->currentText(), QStringLiteral("M (15%)"));

        e.tp().Correctioncombo->setCurrentIndex(3);
        // QComboBox emits activated() only for a choice made by the user, not for
        // setCurrentIndex(), so the signal is sent by hand.
        emit e.tp().Correctioncombo->activated(3);
        QCOMPARE(e.current().Tag, QStringLiteral("qrcode:H"));
        QCOMPARE(e.undoText(), QStringLiteral("&Undo Code Options QR Code"));

        ContactParts parts;
        parts.firstName = QStringLiteral("[First]");
        parts.lastName = QStringLiteral("[Last]");
        parts.email = QStringLiteral("ann@example.com");
        // The answer has to be in place before the click that asks for it.
        e.prompts.answerContact(parts);
        e.tp().Contactbutton->click();
        // contactsShown keeps what each dialog started with: the first one had no card to read, so
        // its parts are empty.
        QCOMPARE(e.prompts.contactsShown, QList<ContactParts>{ContactParts{}});
        QCOMPARE(e.current().Caption, contactCaption(parts));
        QVERIFY(e.current().Caption.startsWith(QStringLiteral("*Import*BEGIN:VCARD")));
        // Asked again, the dialog starts from the card.
        e.prompts.answerContact(std::nullopt);
        e.tp().Contactbutton->click();
        // The nullopt answer leaves the caption alone, but the dialog was still filled from the
        // parts entered before.
        QCOMPARE(e.prompts.contactsShown.last(), parts);
        QCOMPARE(e.current().Caption, contactCaption(parts));
    }

    void readableLineAndGs1Options()
    {
        Editor e;
        e.child<QAction>("mnuCode_code128")->trigger();
        QCOMPARE(e.current().Tag, QStringLiteral("code128:text"));
        e.tp().Readablecheck->click();
        // With the box cleared the tag is the bare kind, without a colon.
        QCOMPARE(e.current().Tag, QStringLiteral("code128"));
        e.child<QAction>("mnuCode_datamatrix")->trigger();
        e.tp().Gs1check->click();
        QCOMPARE(e.current().Tag, QStringLiteral("datamatrix:gs1"));
    }

    // A 2D code stays square whichever handle moves; a linear code takes the new box.
    void resizingByHandles_data()
    {
        QTest::addColumn<QString>("tag");
        // Handle 2 is the right edge, 3 the bottom-right corner and 4 the bottom edge.
        QTest::addColumn<int>("handle");
        QTest::addColumn<bool>("square");
        QTest::newRow("QR, right edge") << "qrcode" << 2 << true;
        QTest::newRow("QR, bottom edge") << "qrcode" << 4 << true;
        QTest::newRow("Data Matrix, corner") << "datamatrix" << 3 << true;
        QTest::newRow("Code 128, right edge") << "code128" << 2 << false;
    }
    void resizingByHandles()
    {
        QFETCH(QString, tag);
        QFETCH(int, handle);
        QFETCH(bool, square);
        Editor e;
        e.child<QAction>(QStringLiteral("mnuCode_") + tag)->trigger();
        const QRectF before = objectBox(e.document, *e.sel().CurrentObject());
        QVERIFY(e.sel().handlesVisible());
        const QPointF grip = e.sel().Handle(handle)->sceneBoundingRect().center();
        // The pull goes equally far right and down even for an edge handle, so a square result
        // cannot be put down to the path of the mouse alone.
        e.drag(grip, grip + QPointF(600, 600));
        const QRectF after = objectBox(e.document, *e.sel().CurrentObject());
        QVERIFY(after != before);
        // The comparison is exact, and it works both ways: the linear code fails if its box comes
        // out square.
        QCOMPARE(after.width() == after.height(), square);
        QCOMPARE(e.undoText().startsWith(QStringLiteral("&Undo Resize")), true);
    }
};

VX_TEST(OtherCodes)
#include "tst_othercodes.moc"
