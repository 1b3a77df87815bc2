// What the Text and Rotated Text panels do to the selected object.
#include "panels/panelcontroller.h"

#include "app/formeditor.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/rotatepanel.h"
#include "panels/shapepanels.h"
#include "panels/textpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace vx {

namespace {
// The text panel's field shows line breaks as LF; captions hold CR LF.
QString toCaption(QString text) { return text.replace(u'\n', QLatin1String("\r\n")); }
// The reverse of toCaption(): "a", CR LF, "b" becomes "a", LF, "b", the form in which the field
// returns its own text.
QString toField(QString caption)
{
    return caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
} // namespace

// Connects the panels' widgets to the handlers below. textChanged, toggled and currentIndexChanged
// also fire when code changes a widget, so filling a panel runs the same handlers as the user's
// own input. They write to CurrentObject, which must therefore be the object being shown.
PanelController::PanelController(FormEditor *editor) : QObject(editor), m_editor(editor)
{
    fontPreset.family = QStringLiteral("Arial");
    fontPreset.pointSize = 12;
    TextPanel *tp = editor->textPanel();
    RotatePanel *rp = editor->rotatePanel();
    connect(tp->Field, &QPlainTextEdit::textChanged, this, &PanelController::onTextField);
    connect(rp->Field, &QLineEdit::textChanged, this, &PanelController::onRotatedField);
    // For the check boxes 0 is bold, 1 underline and 2 italic; for the radio buttons n is the
    // Alignment value itself. Each lambda keeps its own copy of n.
    for (int n = 0; n < 3; ++n) {
        connect(tp->Fontprop[n], &QCheckBox::toggled, this, [this, n](bool on) { onStyle(n, on); });
        connect(rp->Fontprop2[n], &QCheckBox::toggled, this,
                [this, n](bool on) { onRotatedStyle(n, on); });
        connect(tp->Aligncheck[n], &QRadioButton::toggled, this,
                [this, n](bool on) { onAlignment(n, on); });
    }
    connect(tp->Fontbutton, &QPushButton::clicked, this, [this] {
        ChooseObjectFont();
        // A new font can change the size of the text, so the outline and handles are placed again.
        // The test is needed because ChooseObjectFont() also returns quietly when nothing is
        // current.
        m_editor->selection()->SyncOutline();
        if (m_editor->selection()->CurrentObject)
            m_editor->selection()->PlaceHandles(*m_editor->selection()->CurrentObject);
        focusUtility();
    });
    connect(rp->Fontbutton2, &QPushButton::clicked, this, [this] {
        ChooseObjectFont();
        m_editor->selection()->hideHandles();
        m_editor->document()->setDirty(1);
        focusUtility();
    });
    connect(tp->Colorbutton, &QPushButton::clicked, this, &PanelController::onColour);
    connect(rp->Command2, &QPushButton::clicked, this, &PanelController::onColour);
    connect(rp->Rotatelist, &QComboBox::currentIndexChanged, this, &PanelController::onRotation);
}

// True only when an object is current, belongs to the set and is held by the document. Handlers
// call this before they dereference CurrentObject or look up its index.
bool PanelController::current(ObjectSet set) const
{
    const auto &cur = m_editor->selection()->CurrentObject;
    return cur && cur->set == set && m_editor->document()->contains(*cur);
}

// Takes the focus away from the panel after a command. The two typing handlers leave it out, since
// the user would lose the field after one character.
void PanelController::focusUtility() { m_editor->utility()->setFocus(); }

void PanelController::setTextField(int field, const QString &text)
{
    if (field == 0) {
        QPlainTextEdit *f = m_editor->textPanel()->Field;
        // setPlainText() replaces the whole text and signals even if it is the same, so equal text
        // is skipped. Both sides are compared with LF breaks; a caption with CR LF would otherwise
        // always seem different.
        if (f->toPlainText() != toField(text))
            f->setPlainText(toField(text));
    } else {
        m_editor->rotatePanel()->Field->setText(text); // emits only on a change
    }
}

void PanelController::selectAlignment(int n) { m_editor->textPanel()->Aligncheck[n]->setChecked(true); }

// Stores each change of the Text field in the current text object, with line breaks turned into
// the caption's form.
void PanelController::onTextField()
{
    if (!current(ObjectSet::Textbox))
        return;
    Selection *sel = m_editor->selection();
    FormDocument *doc = m_editor->document();
    const qint16 index = sel->CurrentObject->index;
    const QString typed = m_editor->textPanel()->Field->toPlainText();
    // Blanks alone count as empty. The object then gets the placeholder for its tag, which
    // FillTextPanels() shows as an empty field again.
    if (typed.trimmed().isEmpty()) {
        editText(*doc, index, [](TextLabel &r) { r.Caption = placeholderCaption(r.Tag); });
        sel->SyncOutline();
    } else {
        editText(*doc, index, [&](TextLabel &r) { r.Caption = toCaption(typed); });
    }
    // The box can change with the caption, so the handles are placed after the edit.
    sel->PlaceHandles(*sel->CurrentObject);
}

// Stores the typed text in the current rotated text object and, under the condition below,
// stretches its box along the text.
void PanelController::onRotatedField()
{
    if (!current(ObjectSet::Rotextbox))
        return;
    Selection *sel = m_editor->selection();
    FormDocument *doc = m_editor->document();
    const qint16 index = sel->CurrentObject->index;
    const QString typed = m_editor->rotatePanel()->Field->text();
    if (typed.trimmed().isEmpty()) {
        editRotated(*doc, index, [](RotatedTextObject &r) { r.Control.Caption = placeholderCaption(TagRotate); });
        sel->SyncOutline();
    } else {
        const int rotation = m_editor->rotatePanel()->Rotatelist->currentIndex();
        // The box follows when the panel is visible, or when the editor itself is not on screen.
        // With the editor visible and the panel hidden, only the caption changes.
        const bool panelShown = m_editor->rotatePanel()->isVisible() || !m_editor->isVisible();
        editRotated(*doc, index, [&](RotatedTextObject &r) {
            // "Total" is stored as " Total ". This has to come before captionSize(), so that the
            // new text with its blanks is measured.
            r.Control.Caption = u' ' + typed + u' ';
            if (!panelShown)
                return;
            // Only the length of the text band follows the typing.
            const double length = r.Control.captionSize().width();
            // In rows 1 and 2 the text runs along the height, in the others along the width. The
            // other side of the box keeps its size, unlike in fitRotatedBox().
            if (rotation == 1 || rotation == 2)
                r.Height = float(length);
            else
                r.Width = float(length);
        });
    }
    sel->PlaceHandles(*sel->CurrentObject);
}

// Sets both sides of the box from the measured caption, so text, font and style must be stored in
// the object before this is called.
void PanelController::fitRotatedBox()
{
    if (!current(ObjectSet::Rotextbox))
        return;
    const int angle = rotationAngle(m_editor->rotatePanel()->Rotatelist->currentIndex());
    editRotated(*m_editor->document(), m_editor->selection()->CurrentObject->index,
                [angle](RotatedTextObject &r) {
                    const QSizeF size = r.Control.captionSize();
                    // A caption measuring 80 by 20 gives Width 80 and Height 20 at 0 or 180
                    // degrees, but Width 20 and Height 80 at 90 or 270.
                    const bool turned = angle == 90 || angle == 270;
                    r.Width = float(turned ? size.height() : size.width());
                    r.Height = float(turned ? size.width() : size.height());
                });
}

void PanelController::onStyle(int n, bool checked)
{
    // The first toggle that arrives while the flag is up clears it and is dropped. A further
    // toggle from the same filling goes on and writes the value the object already has.
    if (FillingPanel == 1) {
        FillingPanel = 0;
        return;
    }
    if (!current(ObjectSet::Textbox))
        return;
    editText(*m_editor->document(), m_editor->selection()->CurrentObject->index,
             [n, checked](TextLabel &r) {
                 (n == 0 ? r.FontBold : n == 1 ? r.FontUnderline : r.FontItalic) = checked;
             });
    focusUtility();
}

void PanelController::onRotatedStyle(int n, bool checked)
{
    if (!current(ObjectSet::Rotextbox))
        return;
    editRotated(*m_editor->document(), m_editor->selection()->CurrentObject->index,
                [n, checked](RotatedTextObject &r) {
                    auto &c = r.Control;
                    (n == 0 ? c.FontBold : n == 1 ? c.FontUnderline : c.FontItalic) = checked;
                });
    // Bold and italic can change the measured size, so the box is fitted once the new style is
    // stored.
    fitRotatedBox();
}

void PanelController::onAlignment(int n, bool checked)
{
    // A change of alignment toggles two buttons. Going from 0 to 2, the "off" of button 0 is
    // ignored here and the "on" of button 2 stores Alignment 2.
    if (!checked || !current(ObjectSet::Textbox))
        return;
    editText(*m_editor->document(), m_editor->selection()->CurrentObject->index,
             [n](TextLabel &r) { r.Alignment = qint16(n); });
    focusUtility();
}

// Serves the colour buttons of both panels; the set of the current object, not the button, decides
// which record gets the colour.
void PanelController::onColour()
{
    focusUtility();
    const auto colour = m_editor->prompts()->chooseColor(lastColour);
    if (!colour)
        return;
    // Remembered before the object is looked at, so the next dialog starts from this colour even
    // if nothing is current.
    lastColour = *colour;
    FormDocument *doc = m_editor->document();
    const auto &cur = m_editor->selection()->CurrentObject;
    if (!cur)
        return;
    if (cur->set == ObjectSet::Textbox)
        editText(*doc, cur->index, [&](TextLabel &r) { r.ForeColor = *colour; });
    else if (cur->set == ObjectSet::Rotextbox)
        editRotated(*doc, cur->index, [&](RotatedTextObject &r) { r.Control.ForeColor = *colour; });
}

// Stores the angle, then fits the box to it, then places the handles on the fitted box; each step
// uses the result of the one before.
void PanelController::onRotation(int index)
{
    if (!current(ObjectSet::Rotextbox))
        return;
    editRotated(*m_editor->document(), m_editor->selection()->CurrentObject->index,
                [index](RotatedTextObject &r) { r.Control.Angle = rotationAngle(index); });
    // The list already shows the new row here, so fitRotatedBox() reads the new angle from it.
    fitRotatedBox();
    m_editor->selection()->PlaceHandles(*m_editor->selection()->CurrentObject);
}

// Opens the font dialog on the current object's own font and writes the answer to the style boxes
// and the object. Cancelling changes neither.
void PanelController::ChooseObjectFont()
{
    const auto &cur = m_editor->selection()->CurrentObject;
    FormDocument *doc = m_editor->document();
    if (!cur || !doc->contains(*cur))
        return;
    Prompts::FontChoice initial;
    if (cur->set == ObjectSet::Textbox) {
        const TextLabel &r = *doc->Textbox().at(cur->index);
        initial = {r.FontName, r.FontSize, r.FontBold, r.FontItalic, r.FontUnderline, false, r.ForeColor};
    } else if (cur->set == ObjectSet::Rotextbox) {
        const RotatedTextComponent &c = doc->Rotextbox().at(cur->index)->Control;
        initial = {c.FontName, c.FontSize, c.FontBold, c.FontItalic, c.FontUnderline, false, c.ForeColor};
    } else {
        return;
    }
    const auto chosen = m_editor->prompts()->chooseFont(initial);
    if (!chosen)
        return;
    // The style boxes react as if clicked; that is how italic reaches the object.
    if (m_editor->textPanel()->isVisibleTo(m_editor)) {
        // A box that changes runs onStyle(), which writes that style by itself; a box that stays
        // as it is sends nothing, so the edit further down sets all three again.
        m_editor->textPanel()->Fontprop[0]->setChecked(chosen->bold);
        m_editor->textPanel()->Fontprop[1]->setChecked(chosen->underline);
        m_editor->textPanel()->Fontprop[2]->setChecked(chosen->italic);
    } else if (m_editor->rotatePanel()->isVisibleTo(m_editor)) {
        m_editor->rotatePanel()->Fontprop2[0]->setChecked(chosen->bold);
        m_editor->rotatePanel()->Fontprop2[1]->setChecked(chosen->underline);
        m_editor->rotatePanel()->Fontprop2[2]->setChecked(chosen->italic);
    }
    if (cur->set == ObjectSet::Textbox) {
        // A text object sizes itself from its own caption.
        editText(*doc, cur->index, [&](TextLabel &r) {
            r.ForeColor = chosen->color;
            r.FontName = chosen->family;
            r.FontSize = float(chosen->pointSize);
            r.FontBold = chosen->bold;
            r.FontUnderline = chosen->underline;
            r.FontItalic = chosen->italic;
        });
    } else {
        editRotated(*doc, cur->index, [&](RotatedTextObject &r) {
            r.Control.ForeColor = chosen->color;
            r.Control.FontName = chosen->family;
            r.Control.FontSize = float(chosen->pointSize);
            r.Control.FontBold = chosen->bold;
            r.Control.FontUnderline = chosen->underline;
            r.Control.FontItalic = chosen->italic;
        });
        // The font has to be stored first, because the caption is measured with it. The text
        // branch needs no such call.
        fitRotatedBox();
    }
}

// Chooses the panel by the set and, within Textbox, by the tag: squares, circles and lines are
// entries there too and keep their border data in Shapebox or Linebox under the same index.
void PanelController::ShowObjectPanel(ObjectRef object)
{
    FormEditor *e = m_editor;
    FormDocument *doc = e->document();
    Selection *sel = e->selection();
    TextPanel *tp = e->textPanel();
    QWidget *panels[] = {e->textPanel(), e->rotatePanel(), e->graphicsPanel(), e->shapePanel(),
                         e->linePanel()};
    // Leaves at most one of the five panels visible. FillTextPanels() depends on that, since it
    // picks the panel to fill by its visibility.
    const auto showOnly = [&](QWidget *keep) {
        for (QWidget *p : panels)
            p->setVisible(p == keep);
    };
    const auto enableTextStyle = [tp](bool on) {
        tp->Alignmentpanel->setEnabled(on);
        for (int i = 0; i < 3; ++i) {
            tp->Fontprop[i]->setEnabled(on);
            tp->Aligncheck[i]->setEnabled(on);
        }
        tp->Fontbutton->setEnabled(on);
        tp->Ansibutton->setEnabled(on);
        tp->Colorbutton->setEnabled(on);
    };
    QMenu *editMenu = e->findChild<QMenu *>(QStringLiteral("mnuEdit"));

    if (object.set == ObjectSet::Textbox) {
        // An index without an object returns before the selection or a panel has changed.
        const TextLabel *r = doc->Textbox().at(object.index);
        if (!r)
            return;
        // Must come before the lists and fields are set: their signals write to CurrentObject, and
        // the object selected before would get this one's values.
        sel->CurrentObject = object;
        sel->AspectRatio = sel->aspectOf(object);
        const QString tag = r->Tag;
        if (tag == TagSquare || tag == TagCircle) {
            showOnly(e->shapePanel());
            editMenu->setEnabled(false);
            if (const ShapeObject *s = doc->Shapebox().at(object.index)) {
                ShapePanel *sp = e->shapePanel();
                // The row is found by the entry's number, so the list may leave out widths.
                // Without a match the row stays where it was.
                for (int i = 0; i < sp->Thicknesslist->count(); ++i)
                    if (sp->Thicknesslist->item(i)->text().toInt() == s->BorderWidth) {
                        sp->Thicknesslist->setCurrentRow(i);
                        break;
                    }
                // Styles 1 to 5 use rows 0 to 4, so style 3 selects row 2. Style 0 has row 5 and
                // style 6 row 6; other values leave the row alone.
                if (s->BorderStyle == 0)
                    sp->Borderstylelist->setCurrentRow(5);
                else if (s->BorderStyle >= 1 && s->BorderStyle <= 5)
                    sp->Borderstylelist->setCurrentRow(s->BorderStyle - 1);
                else if (s->BorderStyle == 6)
                    sp->Borderstylelist->setCurrentRow(6);
                sp->Fillstylelist->setCurrentRow(s->FillStyle);
            }
            enableTextStyle(false);
        } else if (tag == TagLine) {
            showOnly(e->linePanel());
            editMenu->setEnabled(false);
            if (const LineObject *l = doc->Linebox().at(object.index)) {
                e->linePanel()->Linewidthlist->setCurrentRow(l->BorderWidth - 1);
                e->linePanel()->Linestylelist->setCurrentRow(l->BorderStyle - 1);
            }
            enableTextStyle(false);
        } else {
            editMenu->setEnabled(true);
            // Comes before the filling, because FillTextPanels() skips a panel that is hidden.
            showOnly(e->textPanel());
            FillingPanel = 1;
            FillTextPanels();
            // If no box changed, no toggle has used up the flag, and the user's next click on a
            // style box would be dropped.
            FillingPanel = 0;
            // Both code kinds get BackStyle 1 and lose the font, alignment and colour controls.
            // Numbering stays available for TagBarCode and is off only for TagPostNet.
            const bool code = tag == TagBarCode || tag == TagPostNet;
            editText(*doc, object.index, [code](TextLabel &t) { t.BackStyle = code ? 1 : 0; });
            enableTextStyle(!code);
            tp->Numberingbutton->setEnabled(tag != TagPostNet);
        }
    } else if (object.set == ObjectSet::Rotextbox) {
        editMenu->setEnabled(true);
        showOnly(e->rotatePanel());
        FillingPanel = 1;
        FillTextPanels();
        FillingPanel = 0;
    } else if (object.set == ObjectSet::Graphicsbox) {
        const ImageObject *r = doc->Graphicsbox().at(object.index);
        if (!r)
            return;
        sel->CurrentObject = object;
        sel->AspectRatio = sel->aspectOf(object);
        // For a picture, the Tag holds the text shown as its file.
        e->graphicsPanel()->Picturefile->setText(r->Tag);
        showOnly(e->graphicsPanel());
        editMenu->setEnabled(false);
    }
}

void PanelController::FillTextPanels()
{
    FormEditor *e = m_editor;
    const auto &cur = e->selection()->CurrentObject;
    if (!cur)
        return;
    FormDocument *doc = e->document();
    // isVisibleTo() asks whether the panel would show if the editor did, so filling also works
    // before the window is on screen.
    if (e->textPanel()->isVisibleTo(e) && cur->set == ObjectSet::Textbox) {
        // A copy, because setting the field and boxes runs handlers that edit this same object;
        // the later lines still see the values from before.
        const TextLabel r = *doc->Textbox().at(cur->index);
        setTextField(0, isPlaceholderCaption(r.Caption) ? QString() : r.Caption);
        TextPanel *tp = e->textPanel();
        tp->Fontprop[0]->setChecked(r.FontBold);
        tp->Fontprop[1]->setChecked(r.FontUnderline);
        tp->Fontprop[2]->setChecked(r.FontItalic);
        // Guards the array of three buttons; for any other value the choice stays as it was.
        if (r.Alignment >= 0 && r.Alignment <= 2)
            selectAlignment(r.Alignment);
    } else if (e->rotatePanel()->isVisibleTo(e) && cur->set == ObjectSet::Rotextbox) {
        const RotatedTextComponent c = doc->Rotextbox().at(cur->index)->Control;
        // The field shows the caption without the blank on each side.
        if (c.Caption == placeholderCaption(TagRotate))
            setTextField(1, QString());
        else
            setTextField(1, c.Caption.mid(1, c.Caption.size() - 2));
        RotatePanel *rp = e->rotatePanel();
        rp->Fontprop2[0]->setChecked(c.FontBold);
        rp->Fontprop2[1]->setChecked(c.FontUnderline);
        rp->Fontprop2[2]->setChecked(c.FontItalic);
        // A negative result from rotationIndex() selects row 0 instead of clearing the list.
        rp->Rotatelist->setCurrentIndex(qMax(0, rotationIndex(c.Angle)));
    }
}

} // namespace vx
