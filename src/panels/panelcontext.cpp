// What the property panels' controllers share.
#include "panels/panelcontext.h"

#include "merge/formdatafile.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/selection.h"
#include "objects/textmeasure.h"
#include "objects/viewstate.h"

#include <QWidget>

namespace vx {

// Gives the panel controllers shared access to the current object, named history steps, the font
// and colour dialogs and the grid. The context holds plain pointers it does not own, so copies of
// it work on the same form, selection and dialog memory. Only data is tested for null here; the
// other pointers a function uses must be set first. The two dialog functions return the choice and
// leave the document alone, while snapCurrent() edits it.
QStringList PanelContext::fieldNames() const
{
    return data ? data->fieldNames() : QStringList();
}

std::optional<qint16> PanelContext::currentIn(ObjectSet set) const
{
    const auto &cur = selection->CurrentObject();
    // The last test turns away a reference the document does not hold, so callers can use the
    // returned index for a lookup.
    if (!cur || cur->set != set || !document->contains(*cur))
        return std::nullopt;
    return cur->index;
}

EditStep PanelContext::step(const QString &verb, const QString &mergeKey) const
{
    const auto &cur = selection->CurrentObject();
    // With nothing current there is no kind to name and no object to merge for, so the merge key
    // is dropped.
    if (!cur)
        return EditStep(history, verb);
    // Typing merges per object: another object's text is another step.
    const QString key = mergeKey.isEmpty()
                            ? QString()
                            : mergeKey + QStringLiteral(" %1 %2").arg(int(cur->set)).arg(cur->index);
    // A merge key "caption" for index 4 of a set numbered 0 becomes "caption 0 4".
    return EditStep(history, stepName(verb, *document, *cur), key);
}

void PanelContext::focusObject() const
{
    focusSink->setFocus();
}

std::optional<Prompts::FontChoice> PanelContext::askObjectFont() const
{
    Prompts::FontChoice initial;
    if (const auto i = currentIn(ObjectSet::Textbox)) {
        const TextLabel &r = *document->Textbox().at(*i);
        initial = {r.FontName,      r.FontSize, r.FontBold, r.FontItalic,
                   r.FontUnderline, false,      r.ForeColor};
    } else if (const auto i = currentIn(ObjectSet::Rotextbox)) {
        const RotatedTextComponent &c = document->Rotextbox().at(*i)->Control;
        initial = {c.FontName,      c.FontSize, c.FontBold, c.FontItalic,
                   c.FontUnderline, false,      c.ForeColor};
    } else {
        return std::nullopt;
    }
    // The dialog opens on the face the system really draws; a family left as shown keeps the
    // object's own name, so that "Arial" stays "Arial" in the form file.
    Prompts::FontChoice shown = initial;
    shown.family = drawnFamily(initial.family);
    auto chosen = prompts->chooseFont(shown);
    // If "Arial" is drawn with another face, the dialog opens on that face; getting the same face
    // back returns "Arial", and a different family is returned as chosen.
    if (chosen && chosen->family == shown.family)
        chosen->family = initial.family;
    return chosen;
}

void PanelContext::placeCurrentHandles() const
{
    selection->follow();
}

void PanelContext::snapCurrent() const
{
    focusObject();
    // A copy, so the edits below cannot change which object is being snapped.
    const auto cur = selection->CurrentObject();
    if (!cur || !document->contains(*cur))
        return;
    const EditStep edit = step(QStringLiteral("Snap"));
    // Lines share the Textbox set with other kinds, so only the tag tells that both ends need
    // snapping.
    if (cur->set == ObjectSet::Textbox && tagOf(*document, *cur) == TagLine)
        snapLine(*document, cur->index, view->gridSize());
    else
        snapObject(*document, *cur, view->gridSize());
    selection->follow();
}

std::optional<quint32> PanelContext::askColour() const
{
    const auto colour = prompts->chooseColor(dialogs->lastColour);
    if (colour)
        dialogs->lastColour = *colour;
    return colour;
}

} // namespace vx
