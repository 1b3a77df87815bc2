// What the Text panel does to the current object.
#include "panels/textpanelcontroller.h"

#include "barcodes/symbology.h"
#include "merge/vcard.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/textmeasure.h"
#include "panels/importfields.h"
#include "panels/textpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace vx {

namespace {
// The field shows line breaks as LF; captions hold CR LF.
QString toCaption(QString text)
{
    // Expects bare LF, as the text field delivers it: "a\nb" becomes "a\r\nb", but a text that
    // already held CR LF would end up with a doubled CR. The parameter is a copy, so the caller's
    // string is unchanged.
    return text.replace(u'\n', QLatin1String("\r\n"));
}
// The reverse of toCaption. Only whole CR LF pairs are replaced; a lone CR stays in the text.
QString toField(QString caption)
{
    return caption.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
} // namespace

// Two sorts of signal are connected. textChanged and toggled also fire when code sets a control,
// and setField, selectAlignment and the style boxes rely on that to reach the object. clicked,
// activated and itemClicked come from the user alone, so showing an object's options does not
// write them back.
TextPanelController::TextPanelController(const PanelContext &context, QWidget *parentWindow)
    : QObject(parentWindow), m_context(context), m_panel(new TextPanel(parentWindow))
{
    TextPanel *tp = m_panel;
    connect(tp->Field, &QPlainTextEdit::textChanged, this, &TextPanelController::onField);
    for (int n = 0; n < 3; ++n) {
        connect(tp->Fontprop[n], &QCheckBox::toggled, this, [this, n](bool on) { onStyle(n, on); });
        connect(tp->Aligncheck[n], &QRadioButton::toggled, this,
                [this, n](bool on) { onAlignment(n, on); });
    }
    connect(tp->Fontbutton, &QPushButton::clicked, this, &TextPanelController::onFontButton);
    connect(tp->Colorbutton, &QPushButton::clicked, this, &TextPanelController::onColour);
    connect(tp->Ansibutton, &QPushButton::clicked, this, &TextPanelController::asciiRequested);
    connect(tp->Importbutton, &QPushButton::clicked, this, &TextPanelController::onImport);
    connect(tp->Importlist, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // The empty first entry cancels.
        if (m_panel->Importlist->row(item) != 0)
            return;
        m_panel->Importlist->clearSelection();
        importfields::finish(m_panel->Importbutton, m_panel->Importlist);
        // Runs onField, which makes this text the caption of the current object.
        setField(QStringLiteral("Text Placeholder"));
    });
    connect(tp->Numberingbutton, &QPushButton::clicked, this, &TextPanelController::onNumbering);
    connect(tp->Snapbutton4, &QPushButton::clicked, this, [this] { m_context.snapCurrent(); });
    // activated, unlike currentIndexChanged, stays silent when showCodeOptions sets the index.
    connect(tp->Correctioncombo, &QComboBox::activated, this, &TextPanelController::onCodeOption);
    connect(tp->Readablecheck, &QCheckBox::clicked, this, &TextPanelController::onCodeOption);
    connect(tp->Gs1check, &QCheckBox::clicked, this, &TextPanelController::onCodeOption);
    connect(tp->Contactbutton, &QPushButton::clicked, this, &TextPanelController::onContact);
    connect(tp->Fitcheck, &QCheckBox::clicked, this, &TextPanelController::onFitOption);
    connect(tp->Wrapcheck, &QCheckBox::clicked, this, &TextPanelController::onFitOption);
    connect(tp->Dropcheck, &QCheckBox::clicked, this, &TextPanelController::onFitOption);
    connect(tp->Smallestspin, &QDoubleSpinBox::editingFinished, this,
            &TextPanelController::onFitOption);
}

QWidget *TextPanelController::widget() const
{
    return m_panel;
}

// Works from the general to the particular: the controls are reset for any kind, then a code of
// the other kinds gets its own numbering rule and its caption in the field. The options are shown
// last, from the tag of the current label, or from an empty tag if there is none.
void TextPanelController::prepareForNew(ObjectKind kind)
{
    TextPanel *tp = m_panel;
    const bool text = kind == ObjectKind::Text;
    if (text) {
        // Only a text resets the preset for the font dialog; the last colour is read from the old
        // preset and kept.
        m_context.dialogs->fontPreset = {QStringLiteral("Arial"),
                                         12,
                                         false,
                                         false,
                                         false,
                                         false,
                                         m_context.dialogs->fontPreset.color};
        tp->Importlist->clearSelection();
        tp->Importlist->setCurrentRow(-1);
    } else {
        tp->Importlist->clearSelection();
        tp->Importlist->setCurrentRow(0);
    }
    enableStyleControls(text);
    // Disabled boxes still emit toggled when they change, so clearing a ticked box runs onStyle
    // whatever the kind.
    for (QCheckBox *box : tp->Fontprop)
        box->setChecked(false);
    selectAlignment(0);
    enableNumbering(kind != ObjectKind::PostNet);
    setField(QString());
    // A new code of the other kinds shows its sample data and its options.
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    // Looked up after the field was emptied, because that can run onField and change the caption.
    const TextLabel *label = index ? m_context.document->Textbox().at(*index) : nullptr;
    if (kind == ObjectKind::OtherCode && label) {
        if (const auto code = readSymbolTag(label->Tag))
            enableNumbering(code->kind->numbering);
        setField(label->Caption);
    }
    showCodeOptions(label ? label->Tag : QString());
    showFitOptions(label ? label->Tag : QString());
}

// Plain texts alone have these options. For the tag of another kind the group is hidden and its
// controls keep their old values, which nobody sees.
void TextPanelController::showFitOptions(const QString &tag)
{
    TextPanel *tp = m_panel;
    const std::optional<TextFit> fit = kindFromTag(tag) == ObjectKind::Text ? readTextFit(tag)
                                                                          : std::nullopt;
    tp->Fitpanel->setVisible(fit.has_value());
    if (!fit)
        return;
    const QSignalBlocker blockFit(tp->Fitcheck), blockWrap(tp->Wrapcheck),
        blockDrop(tp->Dropcheck), blockSize(tp->Smallestspin);
    tp->Fitcheck->setChecked(fit->fit);
    tp->Smallestspin->setValue(fit->smallest);
    tp->Wrapcheck->setChecked(fit->wrap);
    // Smallest size and wrapping depend on fitting, so they are greyed out without it; dropping
    // empty lines stays available on its own.
    tp->Smallestspin->setEnabled(fit->fit);
    tp->Wrapcheck->setEnabled(fit->fit);
    tp->Dropcheck->setChecked(fit->drop);
}

// Collects the four controls into one TextFit and stores it only if it differs from the tag's, so
// no step is opened for an unchanged value.
void TextPanelController::onFitOption()
{
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!index)
        return;
    TextPanel *tp = m_panel;
    TextFit options;
    options.fit = tp->Fitcheck->isChecked();
    options.smallest = float(tp->Smallestspin->value());
    options.wrap = tp->Wrapcheck->isChecked();
    options.drop = tp->Dropcheck->isChecked();
    const QString tag = m_context.document->Textbox().at(*index)->Tag;
    if (readTextFit(tag) == options)
        return; // the spin box's editing ended without a change
    {
        // The block ends the step's lifetime before the panel and handles are refreshed.
        const EditStep step = m_context.step(QStringLiteral("Fit Text"));
        setTextFit(*m_context.document, {ObjectSet::Textbox, *index}, options);
    }
    // Reads the new tag, so that the size and wrap controls are enabled or greyed to match the
    // fitting just chosen.
    showFitOptions(m_context.document->Textbox().at(*index)->Tag);
    m_context.placeCurrentHandles();
    m_context.focusObject();
}

// Each control is shown only if the code's kind supports it, and the group only if at least one of
// them is. A tag that names no code hides everything and leaves the values alone.
void TextPanelController::showCodeOptions(const QString &tag)
{
    TextPanel *tp = m_panel;
    const auto code = readSymbolTag(tag);
    const bool correction = code && code->kind->choosesCorrection();
    const bool contact = code && code->kind->contactCard;
    const bool gs1 = code && code->kind->gs1Mode;
    const bool readable = code && code->kind->readableLine;
    tp->Codepanel->setVisible(correction || contact || gs1 || readable);
    tp->Correctioncombo->setVisible(correction);
    tp->Contactbutton->setVisible(contact);
    tp->Readablecheck->setVisible(readable);
    tp->Gs1check->setVisible(gs1);
    if (!code)
        return;
    // The position of the letter is the list index: 'M' gives 1, 'H' gives 3. A letter not found
    // gives -1, which leaves the list without a current entry; onCodeOption then reads empty data
    // and keeps the stored level.
    tp->Correctioncombo->setCurrentIndex(
        int(QByteArrayView("LMQH").indexOf(code->options.errorCorrection)));
    tp->Readablecheck->setChecked(code->options.readableLine);
    tp->Gs1check->setChecked(code->options.gs1);
}

void TextPanelController::onCodeOption()
{
    const EditStep step = m_context.step(QStringLiteral("Code Options"));
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!index)
        return;
    TextPanel *tp = m_panel;
    // Rewrites the tag from its parsed form and leaves the caption alone; a label whose tag names
    // no code is not changed.
    editText(*m_context.document, *index, [tp](TextLabel &r) {
        std::optional<SymbolTag> code = readSymbolTag(r.Tag);
        if (!code)
            return;
        const QString level = tp->Correctioncombo->currentData().toString();
        // The list may be hidden and still show a level from an earlier code, so the letter is
        // taken only if this kind offers it.
        if (level.size() == 1 && code->kind->correctionLevels.contains(level.at(0)))
            code->options.errorCorrection = char(level.at(0).unicode());
        code->options.readableLine = tp->Readablecheck->isChecked();
        code->options.gs1 = tp->Gs1check->isChecked();
        r.Tag = code->text();
    });
    m_context.focusObject();
}

// A caption that already is a contact card opens with its parts filled in, any other with blank
// parts. The result goes through setField, so onField stores it; without a result the caption
// stays.
void TextPanelController::onContact()
{
    const EditStep step = m_context.step(QStringLiteral("Contact"));
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!index)
        return;
    const QString caption = m_context.document->Textbox().at(*index)->Caption;
    const auto parts =
        m_context.prompts->editContact(contactParts(caption).value_or(ContactParts{}));
    if (parts)
        setField(contactCaption(*parts));
    m_context.focusObject();
}

// Loads the panel from a label. Controls that change run their handlers on the current object, so
// the label passed in must be the current one.
void TextPanelController::fill(const TextLabel &r)
{
    FillingPanel = 1;
    // A placeholder shows as an empty field, and onField turns an empty field back into the
    // placeholder, so the round trip keeps the caption.
    setField(isPlaceholderCaption(r.Caption) ? QString() : r.Caption);
    m_panel->Fontprop[0]->setChecked(r.FontBold);
    m_panel->Fontprop[1]->setChecked(r.FontUnderline);
    m_panel->Fontprop[2]->setChecked(r.FontItalic);
    // There are just three buttons; for a value outside 0 to 2 the choice stays as it was, and the
    // array is not read past its end.
    if (r.Alignment >= 0 && r.Alignment <= 2)
        selectAlignment(r.Alignment);
    // Cleared here as well, because onStyle clears it only if a style box changed. Left at 1, it
    // would swallow the user's next click on a style.
    FillingPanel = 0;
    showFitOptions(r.Tag);
}

// Switches what prepareForNew allows only for plain text. Numbering has its own switch, and the
// field, import and snap controls are not touched.
void TextPanelController::enableStyleControls(bool on)
{
    TextPanel *tp = m_panel;
    tp->Alignmentpanel->setEnabled(on);
    for (int i = 0; i < 3; ++i) {
        tp->Fontprop[i]->setEnabled(on);
        tp->Aligncheck[i]->setEnabled(on);
    }
    tp->Fontbutton->setEnabled(on);
    tp->Ansibutton->setEnabled(on);
    tp->Colorbutton->setEnabled(on);
}

void TextPanelController::enableNumbering(bool on)
{
    m_panel->Numberingbutton->setEnabled(on);
}

// n must be 0 to 2. A button that was off emits toggled and so runs onAlignment; one that is
// already on changes nothing.
void TextPanelController::selectAlignment(int n)
{
    m_panel->Aligncheck[n]->setChecked(true);
}

void TextPanelController::setField(const QString &caption)
{
    // The field lays out no more than a label shows: the start of a longer caption, which
    // the form keeps whole until the field is edited.
    qsizetype shownLength = std::min(caption.size(), MaxLabelText);
    // True when the caption is longer than the field may show; onField must then not take the
    // shown part for the whole.
    const bool cut = shownLength < caption.size();
    // With a limit of 5, "abcd\r\nef" would be cut to "abcd\r". toField replaces only whole pairs,
    // so the stray CR would stay in the field; one character less gives "abcd".
    if (cut && caption.at(shownLength - 1) == u'\r')
        --shownLength; // not half a line break
    const QString shown = toField(caption.left(shownLength));
    QPlainTextEdit *f = m_panel->Field;
    // Setting the same text again would throw away the cursor position and the undo history, and
    // run onField for nothing.
    if (f->toPlainText() == shown)
        return;
    // Raised just for the call below, since textChanged runs onField inside setPlainText. Once it
    // is lowered, the user's own typing is stored as usual.
    m_showingCut = cut;
    f->setPlainText(shown);
    m_showingCut = false;
}

void TextPanelController::focusField()
{
    m_panel->Field->setFocus();
}

// Replaces the field's selection; onField stores the result before the focus moves.
void TextPanelController::insertIntoField(const QString &text)
{
    m_panel->Field->insertPlainText(text);
    m_panel->Field->setFocus();
}

void TextPanelController::onField()
{
    if (m_showingCut)
        return; // the caption is longer than the field shows, and stays so
    const EditStep step = m_context.step(QStringLiteral("Edit"), QStringLiteral("typing"));
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!index)
        return;
    FormDocument &doc = *m_context.document;
    Selection *sel = m_context.selection;
    const QString typed = m_panel->Field->toPlainText();
    // The trimmed text serves only for this test. Text with something in it keeps its outer
    // blanks, while blanks alone give the placeholder that belongs to the label's tag.
    if (typed.trimmed().isEmpty()) {
        editText(doc, *index, [](TextLabel &r) { r.Caption = placeholderCaption(r.Tag); });
    } else {
        editText(doc, *index, [&](TextLabel &r) { r.Caption = toCaption(typed); });
    }
    sel->follow();
}

void TextPanelController::onStyle(int n, bool checked)
{
    const EditStep step = m_context.step(QStringLiteral("Set Style"));
    // Set by fill: the first style signal that finds the flag clears it and returns, without an
    // edit and without moving the focus.
    if (FillingPanel == 1) {
        FillingPanel = 0;
        return;
    }
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!index)
        return;
    editText(*m_context.document, *index, [n, checked](TextLabel &r) {
        (n == 0 ? r.FontBold : n == 1 ? r.FontUnderline : r.FontItalic) = checked;
    });
    m_context.focusObject();
}

// The button going off reports too, with checked false; only the one going on writes its index, so
// a change of alignment is one edit.
void TextPanelController::onAlignment(int n, bool checked)
{
    const EditStep step = m_context.step(QStringLiteral("Align"));
    const auto index = m_context.currentIn(ObjectSet::Textbox);
    if (!checked || !index)
        return;
    editText(*m_context.document, *index, [n](TextLabel &r) { r.Alignment = qint16(n); });
    m_context.focusObject();
}

void TextPanelController::onFontButton()
{
    const EditStep step = m_context.step(QStringLiteral("Set Font"));
    // No result means no font was chosen: boxes and object stay as they are, and only the handles
    // and the focus are renewed below.
    if (const auto chosen = m_context.askObjectFont()) {
        // The style boxes react as if clicked; that is how the styles reach the object.
        m_panel->Fontprop[0]->setChecked(chosen->bold);
        m_panel->Fontprop[1]->setChecked(chosen->underline);
        m_panel->Fontprop[2]->setChecked(chosen->italic);
        if (const auto index = m_context.currentIn(ObjectSet::Textbox)) {
            // A text object sizes itself from its own caption.
            editText(*m_context.document, *index, [&](TextLabel &r) {
                // The font is written whole, styles included, since a box that already had the
                // right state sent no signal.
                r.ForeColor = chosen->color;
                r.FontName = chosen->family;
                r.FontSize = float(chosen->pointSize);
                r.FontBold = chosen->bold;
                r.FontUnderline = chosen->underline;
                r.FontItalic = chosen->italic;
            });
        }
    }
    m_context.placeCurrentHandles();
    m_context.focusObject();
}

// The first press opens the list and returns; a later press takes the choice. Each early return
// after that leaves the list open, so the user can correct the selection and press again.
void TextPanelController::onImport()
{
    const EditStep step = m_context.step(QStringLiteral("Import Field"));
    TextPanel *tp = m_panel;
    if (!importfields::waiting(tp->Importbutton)) {
        importfields::startChoosing(tp->Importbutton, tp->Importlist, true);
        return;
    }
    // A bar code or PostNET code encodes one text: one field.
    if (const auto index = m_context.currentIn(ObjectSet::Textbox)) {
        const QString tag = m_context.document->Textbox().at(*index)->Tag;
        // Checked before the references are fetched, so a code's caption is never replaced by
        // several fields.
        if (readSymbolTag(tag) &&
            importfields::chosenCount(tp->Importlist) > 1) {
            m_context.prompts->message(QStringLiteral("Select only one field."));
            return;
        }
    }
    const auto references =
        importfields::chosenReferences(tp->Importlist, m_context.fieldNames(), tp->window());
    if (!references)
        return; // still choosing
    // No field chosen: the list closes and the text stays, rather than a bare marker that
    // would print as it stands.
    if (!references->isEmpty()) {
        // A new text filled with fields leaves out the lines its empty fields would leave.
        if (const auto index = m_context.currentIn(ObjectSet::Textbox)) {
            const TextLabel &r = *m_context.document->Textbox().at(*index);
            const std::optional<TextFit> fit = readTextFit(r.Tag);
            // Applies only while the caption is still the placeholder, so it must come before
            // setField overwrites it. A text the user has already filled keeps its own choice
            // about empty lines.
            if (fit && isPlaceholderCaption(r.Caption) && kindFromTag(r.Tag) == ObjectKind::Text) {
                // Works on a copy of the stored options, so fitting, smallest size and wrapping
                // stay as they were.
                TextFit dropping = *fit;
                dropping.drop = true;
                setTextFit(*m_context.document, {ObjectSet::Textbox, *index}, dropping);
                showFitOptions(m_context.document->Textbox().at(*index)->Tag);
            }
        }
        // The marker goes in front of the references, and onField stores the whole as the caption.
        setField(QStringLiteral("*Import*") + *references);
    }
    importfields::finish(tp->Importbutton, tp->Importlist);
    m_context.placeCurrentHandles();
    m_context.focusObject();
}

// The caption asked for replaces the field's text and is stored by onField; without one the text
// stays. The focus returns to the object either way.
void TextPanelController::onNumbering()
{
    const EditStep step = m_context.step(QStringLiteral("Numbering"));
    if (const auto caption = askNumberingCaption(*m_context.prompts))
        setField(*caption);
    m_context.focusObject();
}

void TextPanelController::onColour()
{
    const EditStep step = m_context.step(QStringLiteral("Set Colour"));
    // Done before the dialog opens, so the focus is already back on the object when no colour is
    // chosen.
    m_context.focusObject();
    const auto colour = m_context.askColour();
    if (!colour)
        return;
    // The current label is looked up only after the dialog has closed, so the colour goes to
    // whatever is current then.
    if (const auto index = m_context.currentIn(ObjectSet::Textbox))
        editText(*m_context.document, *index, [&](TextLabel &r) { r.ForeColor = *colour; });
}

} // namespace vx
