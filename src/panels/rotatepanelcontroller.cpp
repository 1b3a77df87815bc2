// What the Rotated Text panel does to the current object.
#include "panels/rotatepanelcontroller.h"

#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "panels/importfields.h"
#include "panels/rotatepanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace vx {

// Carries what the user does in the rotated text panel to the current rotated text object, and
// loads the panel from such an object. The handlers look up the current index in Rotextbox and do
// nothing without one; changes go through editRotated or setTextFit under a named step. Text,
// style and rotation handlers hang on change signals, so they also run when code sets those
// controls: setField, fill and resetRotation reach the object that way. Where a change alters the
// text's measure, fitBox sizes the box again, using the angle the rotation list shows.
RotatePanelController::RotatePanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new RotatePanel(parentWindow))
{
    RotatePanel *rp = m_panel;
    connect(rp->Field, &QLineEdit::textChanged, this, &RotatePanelController::onField);
    // Each lambda copies n, so onStyle learns which box changed: 0 bold, 1 underline, 2 italic.
    for (int n = 0; n < 3; ++n)
        connect(rp->Fontprop2[n], &QCheckBox::toggled, this,
                [this, n](bool on) { onStyle(n, on); });
    connect(rp->Fontbutton2, &QPushButton::clicked, this, &RotatePanelController::onFontButton);
    connect(rp->Command2, &QPushButton::clicked, this, &RotatePanelController::onColour);
    connect(rp->Command3, &QPushButton::clicked, this, [this] { m_context.snapCurrent(); });
    connect(rp->Ansibutton2, &QPushButton::clicked, this, &RotatePanelController::asciiRequested);
    connect(rp->Importbutton3, &QPushButton::clicked, this, &RotatePanelController::onImport);
    // A click on row 0 ends the choosing and puts the placeholder text in the field; a click on
    // another row only selects, and the choice is taken by the next press of Importbutton3.
    connect(rp->Importlist3, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        if (m_panel->Importlist3->row(item) != 0)
            return;
        m_panel->Importlist3->clearSelection();
        importfields::finish(m_panel->Importbutton3, m_panel->Importlist3);
        setField(QStringLiteral("Text Placeholder"));
    });
    connect(rp->Numberingbutton2, &QPushButton::clicked, this, &RotatePanelController::onNumbering);
    connect(rp->Rotatelist, &QComboBox::currentIndexChanged, this,
            &RotatePanelController::onRotation);
    // clicked comes only from the user, while editingFinished also comes when the spin box merely
    // loses focus; onFitOption therefore compares before it edits.
    connect(rp->Fitcheck2, &QCheckBox::clicked, this, &RotatePanelController::onFitOption);
    connect(rp->Smallestspin2, &QDoubleSpinBox::editingFinished, this,
            &RotatePanelController::onFitOption);
}

// Shows the options held in the tag, or the TextFit defaults when the tag yields none. The
// smallest size can be edited only while fitting is on.
void RotatePanelController::showFitOptions(const QString &tag)
{
    RotatePanel *rp = m_panel;
    const TextFit fit = readTextFit(tag).value_or(TextFit{});
    const QSignalBlocker blockFit(rp->Fitcheck2), blockSize(rp->Smallestspin2);
    rp->Fitcheck2->setChecked(fit.fit);
    rp->Smallestspin2->setValue(fit.smallest);
    rp->Smallestspin2->setEnabled(fit.fit);
}

void RotatePanelController::onFitOption()
{
    const auto index = m_context.currentIn(ObjectSet::Rotextbox);
    if (!index)
        return;
    RotatePanel *rp = m_panel;
    const QString tag = m_context.document->Rotextbox().at(*index)->Tag;
    // Starts from the stored options, so settings this panel has no control for, such as wrap and
    // drop, survive the edit.
    TextFit options = readTextFit(tag).value_or(TextFit{});
    options.fit = rp->Fitcheck2->isChecked();
    options.smallest = float(rp->Smallestspin2->value());
    if (readTextFit(tag) == options)
        return;
    {
        // The inner block ends the step's lifetime before the panel and the handles are refreshed.
        const EditStep step = m_context.step(QStringLiteral("Fit Text"));
        setTextFit(*m_context.document, {ObjectSet::Rotextbox, *index}, options);
    }
    // The tag is fetched again, since the local copy still holds the options from before the edit.
    showFitOptions(m_context.document->Rotextbox().at(*index)->Tag);
    m_context.placeCurrentHandles();
    m_context.focusObject();
}

QWidget *RotatePanelController::widget() const
{
    return m_panel;
}

void RotatePanelController::prepareForNew()
{
    RotatePanel *rp = m_panel;
    // Resets the preset for the font dialog but carries the last colour over; it is read from the
    // old preset before the assignment replaces it.
    m_context.dialogs->fontPreset = {QStringLiteral("Arial"),
                                     12,
                                     false,
                                     false,
                                     false,
                                     false,
                                     m_context.dialogs->fontPreset.color};
    rp->Importlist3->clearSelection();
    rp->Importlist3->setCurrentRow(-1);
    // The object starts turned "Down"; the list follows without touching it again.
    const QSignalBlocker quiet(rp->Rotatelist);
    rp->Rotatelist->setCurrentIndex(1);
    // Only Rotatelist is blocked. A box that was ticked still emits toggled here and runs onStyle,
    // and emptying a filled field runs onField.
    for (QCheckBox *box : rp->Fontprop2)
        box->setChecked(false);
    setField(QString());
    showFitOptions(QString());
}

// Controls whose value changes run onField, onStyle and onRotation, which write to the current
// object, so the object passed in must be the current one or its values land on another. A caption
// " Hello " has 7 characters; mid(1, 5) shows "Hello", and onField puts the blanks back.
void RotatePanelController::fill(const RotatedTextObject &object)
{
    const RotatedTextComponent &c = object.Control;
    // The field shows the caption without the blank on each side.
    if (c.Caption == placeholderCaption(TagRotate))
        setField(QString());
    else
        setField(c.Caption.mid(1, c.Caption.size() - 2));
    m_panel->Fontprop2[0]->setChecked(c.FontBold);
    m_panel->Fontprop2[1]->setChecked(c.FontUnderline);
    m_panel->Fontprop2[2]->setChecked(c.FontItalic);
    // A negative index, for an angle without an entry, becomes 0, so the list shows "None" rather
    // than no entry.
    m_panel->Rotatelist->setCurrentIndex(qMax(0, rotationIndex(c.Angle)));
    showFitOptions(object.Tag);
}

void RotatePanelController::resetRotation()
{
    m_panel->Rotatelist->setCurrentIndex(0);
}

// Touches only the field; the caption is written by onField, which textChanged calls before
// setText returns.
void RotatePanelController::setField(const QString &text)
{
    m_panel->Field->setText(text); // emits only on a change
}

void RotatePanelController::focusField()
{
    m_panel->Field->setFocus();
}

void RotatePanelController::insertIntoField(const QString &text)
{
    m_panel->Field->insert(text);
    m_panel->Field->setFocus();
}

// Measures the caption and swaps the sides when the text stands upright: a caption of 80 by 14
// gives a box 80 wide and 14 high at 0 or 180, but 14 wide and 80 high at 90 or 270.
void RotatePanelController::fitBox()
{
    const auto index = m_context.currentIn(ObjectSet::Rotextbox);
    if (!index)
        return;
    // The angle comes from the list, not from the object's Angle, so the two must agree when this
    // is called.
    const int angle = rotationAngle(m_panel->Rotatelist->currentIndex());
    editRotated(*m_context.document, *index, [angle](RotatedTextObject &r) {
        const QSizeF size = r.Control.captionSize();
        const bool turned = angle == 90 || angle == 270;
        r.Width = float(turned ? size.height() : size.width());
        r.Height = float(turned ? size.width() : size.height());
    });
}

void RotatePanelController::onField()
{
    const EditStep step = m_context.step(QStringLiteral("Edit"), QStringLiteral("typing"));
    const auto index = m_context.currentIn(ObjectSet::Rotextbox);
    if (!index)
        return;
    FormDocument &doc = *m_context.document;
    Selection *sel = m_context.selection;
    const QString typed = m_panel->Field->text();
    // A blank field stores the placeholder caption, which fill shows as an empty field again. The
    // box keeps its size.
    if (typed.trimmed().isEmpty()) {
        editRotated(doc, *index, [](RotatedTextObject &r) {
            r.Control.Caption = placeholderCaption(TagRotate);
        });
        sel->SyncOutline();
    } else {
        const int rotation = m_panel->Rotatelist->currentIndex();
        // A child of a hidden window never counts as visible, so while the window is hidden the
        // panel is taken as shown. Only a panel hidden inside a visible window changes the caption
        // without the box.
        const bool panelShown = m_panel->isVisible() || !m_panel->window()->isVisible();
        editRotated(doc, *index, [&](RotatedTextObject &r) {
            r.Control.Caption = u' ' + typed + u' ';
            // A text fitted to its box keeps the box it was given.
            if (!panelShown || readTextFit(r.Tag).value_or(TextFit{}).fit)
                return;
            // Only the length of the text band follows the typing.
            const double length = r.Control.captionSize().width();
            // Entries 1 and 2, "Down" and "Up", run vertically, so the length becomes the height;
            // the other side is left as it is.
            if (rotation == 1 || rotation == 2)
                r.Height = float(length);
            else
                r.Width = float(length);
        });
    }
    sel->follow();
}

void RotatePanelController::onStyle(int n, bool checked)
{
    const EditStep step = m_context.step(QStringLiteral("Set Style"));
    const auto index = m_context.currentIn(ObjectSet::Rotextbox);
    if (!index)
        return;
    // The conditional yields the member itself, so one assignment serves all three styles.
    editRotated(*m_context.document, *index, [n, checked](RotatedTextObject &r) {
        auto &c = r.Control;
        (n == 0 ? c.FontBold : n == 1 ? c.FontUnderline : c.FontItalic) = checked;
    });
    // Must follow the edit, because the new style changes the measured caption.
    fitBox();
}

void RotatePanelController::onRotation(int listIndex)
{
    const EditStep step = m_context.step(QStringLiteral("Rotate"));
    const auto index = m_context.currentIn(ObjectSet::Rotextbox);
    if (!index)
        return;
    // The angle is stored first; the list already stands on the new entry when this signal
    // arrives, so fitBox measures for the same angle.
    editRotated(*m_context.document, *index,
                [listIndex](RotatedTextObject &r) { r.Control.Angle = rotationAngle(listIndex); });
    fitBox();
    m_context.selection->follow();
}

// Ticking the boxes runs onStyle for those that change; the edit below then writes the whole font,
// styles included. The box is fitted last, when family and size are known.
void RotatePanelController::onFontButton()
{
    const EditStep step = m_context.step(QStringLiteral("Set Font"));
    if (const auto chosen = m_context.askObjectFont()) {
        m_panel->Fontprop2[0]->setChecked(chosen->bold);
        m_panel->Fontprop2[1]->setChecked(chosen->underline);
        m_panel->Fontprop2[2]->setChecked(chosen->italic);
        if (const auto index = m_context.currentIn(ObjectSet::Rotextbox)) {
            editRotated(*m_context.document, *index, [&](RotatedTextObject &r) {
                r.Control.ForeColor = chosen->color;
                r.Control.FontName = chosen->family;
                r.Control.FontSize = float(chosen->pointSize);
                r.Control.FontBold = chosen->bold;
                r.Control.FontUnderline = chosen->underline;
                r.Control.FontItalic = chosen->italic;
            });
            fitBox();
        }
    }
    m_context.selection->hideHandles();
    m_context.focusObject();
}

// Works in two presses: the first opens the list, the second takes the chosen fields. No result
// keeps the list open, while an empty one closes it.
void RotatePanelController::onImport()
{
    const EditStep step = m_context.step(QStringLiteral("Import Field"));
    RotatePanel *rp = m_panel;
    if (!importfields::waiting(rp->Importbutton3)) {
        importfields::startChoosing(rp->Importbutton3, rp->Importlist3, true);
        return;
    }
    const auto references =
        importfields::chosenReferences(rp->Importlist3, m_context.fieldNames(), rp->window());
    if (!references)
        return; // still choosing
    // No field chosen: the list closes and the text stays, rather than a bare marker that
    // would print as it stands.
    if (!references->isEmpty())
        setField(QStringLiteral("*Import*") + *references);
    importfields::finish(rp->Importbutton3, rp->Importlist3);
    m_context.placeCurrentHandles();
    m_context.focusObject();
}

void RotatePanelController::onNumbering()
{
    const EditStep step = m_context.step(QStringLiteral("Numbering"));
    if (const auto caption = askNumberingCaption(*m_context.prompts))
        setField(*caption);
    m_context.focusObject();
}

void RotatePanelController::onColour()
{
    const EditStep step = m_context.step(QStringLiteral("Set Colour"));
    // Focus goes back before the dialog, so the early return needs no focus call of its own.
    m_context.focusObject();
    const auto colour = m_context.askColour();
    if (!colour)
        return;
    if (const auto index = m_context.currentIn(ObjectSet::Rotextbox))
        editRotated(*m_context.document, *index,
                    [&](RotatedTextObject &r) { r.Control.ForeColor = *colour; });
}

} // namespace vx
