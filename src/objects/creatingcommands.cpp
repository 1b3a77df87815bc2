// The commands that place a new text-like object on the card.
#include "objects/creatingcommands.h"

#include "app/formeditor.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/panelcontroller.h"
#include "panels/rotatepanel.h"
#include "panels/textpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vx {

namespace {
constexpr float StartLeft = 300;
constexpr float StartTop = 100;
const quint32 Green = 0x008000; // RGB (0, 128, 0)
const quint32 Yellow = 0x00FFFF; // RGB (255, 255, 0)

void clearImportList(QListWidget *list)
{
    list->clearSelection();
    list->setCurrentRow(-1);
}
} // namespace

CreatingCommands::CreatingCommands(FormEditor *editor) : QObject(editor), m_editor(editor) {}

void CreatingCommands::TextObject()
{
    FormEditor *e = m_editor;
    FormDocument *doc = e->document();
    Selection *sel = e->selection();
    PanelController *panels = e->panelController();
    TextPanel *tp = e->textPanel();

    auto index = doc->allocateIndex(ObjectSet::Textbox);
    if (!index) {
        e->prompts()->message(index.error().message);
        return;
    }
    const ObjectRef ref{ObjectSet::Textbox, *index};
    doc->createElement(ref);
    sel->CurrentObject = ref;
    panels->fontPreset = {QStringLiteral("Arial"), 12, false, false, false, false, panels->fontPreset.color};
    clearImportList(tp->Importlist);
    editText(*doc, ref.index, [](TextLabel &r) {
        r.FontName = QStringLiteral("Arial");
        r.FontSize = 12;
        r.Top = StartTop;
        r.Left = StartLeft;
        r.Visible = true;
    });
    sel->AspectRatio = sel->aspectOf(ref);
    e->showPanel(tp);
    tp->Alignmentpanel->setEnabled(true);
    for (int i = 0; i < 3; ++i) {
        tp->Fontprop[i]->setEnabled(true);
        tp->Fontprop[i]->setChecked(false);
        tp->Aligncheck[i]->setEnabled(true);
    }
    tp->Fontbutton->setEnabled(true);
    tp->Ansibutton->setEnabled(true);
    tp->Colorbutton->setEnabled(true);
    e->findChild<QMenu *>(QStringLiteral("mnuEdit"))->setEnabled(true);
    panels->selectAlignment(0);
    tp->Numberingbutton->setEnabled(true);
    e->rotatePanel()->Rotatelist->setCurrentIndex(0);
    editText(*doc, ref.index, [](TextLabel &r) {
        r.Tag = TagText;
        r.BackStyle = 0;
        r.AutoSize = true;
        r.Caption = placeholderCaption(TagText);
    });
    panels->setTextField(0, QString());
    doc->bringToFront(ref);
    sel->hideHandles();
    sel->hideMarkers();
    sel->SyncOutline();
    sel->PlaceHandles(ref);
    editText(*doc, ref.index, [](TextLabel &r) { r.DragMode = DragAutomatic; });
    tp->Field->setFocus();
}

void CreatingCommands::RotatedText()
{
    FormEditor *e = m_editor;
    FormDocument *doc = e->document();
    Selection *sel = e->selection();
    PanelController *panels = e->panelController();
    RotatePanel *rp = e->rotatePanel();

    auto index = doc->allocateIndex(ObjectSet::Rotextbox);
    if (!index)
        return; // this command fails silently
    const ObjectRef ref{ObjectSet::Rotextbox, *index};
    doc->createElement(ref);
    sel->CurrentObject = ref;
    editRotated(*doc, ref.index, [](RotatedTextObject &r) { r.Control.Caption = placeholderCaption(TagRotate); });
    panels->fontPreset = {QStringLiteral("Arial"), 12, false, false, false, false, panels->fontPreset.color};
    clearImportList(rp->Importlist3);
    editRotated(*doc, ref.index, [](RotatedTextObject &r) {
        r.Control.FontName = QStringLiteral("Arial");
        r.Control.FontSize = 12;
        r.Control.FontBold = false;
        r.Control.FontUnderline = false;
        r.Top = StartTop;
        r.Left = StartLeft;
        r.Visible = true;
    });
    e->showPanel(rp);
    e->findChild<QMenu *>(QStringLiteral("mnuEdit"))->setEnabled(true);
    panels->selectAlignment(0);
    if (rp->Rotatelist->currentIndex() == 1) {
        // The list does not react when it already shows "Down": turn the object here.
        editRotated(*doc, ref.index, [](RotatedTextObject &r) { r.Control.Angle = 270; });
        panels->fitRotatedBox();
    } else {
        rp->Rotatelist->setCurrentIndex(1);
    }
    for (QCheckBox *box : rp->Fontprop2)
        box->setChecked(false);
    editRotated(*doc, ref.index, [](RotatedTextObject &r) {
        r.Tag = TagRotate;
        r.Control.BackStyle = 0;
    });
    panels->setTextField(1, QString());
    doc->bringToFront(ref);
    sel->hideHandles();
    sel->hideMarkers();
    sel->SyncOutline();
    sel->PlaceHandles(ref);
    editRotated(*doc, ref.index, [](RotatedTextObject &r) { r.DragMode = DragAutomatic; });
    rp->Field->setFocus();
}

void CreatingCommands::PostNetCode() { codeObject(true); }
void CreatingCommands::BarCode() { codeObject(false); }

void CreatingCommands::codeObject(bool postnet)
{
    FormEditor *e = m_editor;
    FormDocument *doc = e->document();
    Selection *sel = e->selection();
    PanelController *panels = e->panelController();
    TextPanel *tp = e->textPanel();

    auto index = doc->allocateIndex(ObjectSet::Textbox);
    if (!index) {
        e->prompts()->message(index.error().message);
        return;
    }
    const ObjectRef ref{ObjectSet::Textbox, *index};
    doc->createElement(ref);
    sel->CurrentObject = ref;
    editText(*doc, ref.index, [postnet](TextLabel &r) {
        r.Top = StartTop;
        r.Left = StartLeft;
        r.Visible = true;
        r.Tag = postnet ? TagPostNet : TagBarCode;
        r.AutoSize = false;
        r.Height = postnet ? 240 : 480;
        r.Width = 2880;
        r.BackColor = postnet ? Green : Yellow;
        r.BackStyle = 1;
        r.LinkItem = postnet ? QStringLiteral("2") : QStringLiteral("1");
    });
    sel->AspectRatio = sel->aspectOf(ref);
    e->showPanel(tp);
    tp->Importlist->clearSelection();
    tp->Importlist->setCurrentRow(0);
    tp->Alignmentpanel->setEnabled(false);
    for (int i = 0; i < 3; ++i) {
        tp->Fontprop[i]->setEnabled(false);
        tp->Fontprop[i]->setChecked(false);
        tp->Aligncheck[i]->setEnabled(false);
    }
    panels->selectAlignment(0);
    tp->Fontbutton->setEnabled(false);
    tp->Ansibutton->setEnabled(false);
    tp->Colorbutton->setEnabled(false);
    tp->Numberingbutton->setEnabled(!postnet);
    e->findChild<QMenu *>(QStringLiteral("mnuEdit"))->setEnabled(true);
    editText(*doc, ref.index, [](TextLabel &r) { r.Caption = placeholderCaption(r.Tag); });
    panels->setTextField(0, QString());
    doc->bringToFront(ref);
    sel->hideHandles();
    for (int i = 0; i < 8; ++i)
        sel->Handle(i)->setEnabled(false);
    sel->hideMarkers();
    sel->SyncOutline();
    sel->PlaceHandles(ref);
    editText(*doc, ref.index, [](TextLabel &r) { r.DragMode = DragAutomatic; });
    tp->Field->setFocus();
}

} // namespace vx
