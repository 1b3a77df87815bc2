// What the editing parts of the Form Editor share: the form, its history, the selection,
// the prompts, the view state, and what commands ask of the property panels.
#pragma once

#include "objects/objectkinds.h"

#include <QRectF>
#include <functional>

namespace vx {

class EditHistory;
class FormDocument;
class Prompts;
class Selection;
class ViewState;

// The property panels as the commands see them.
class ObjectPanels
{
public:
    virtual ~ObjectPanels() = default;
    // Asks for the picture of a new image; false when none was chosen.
    virtual bool chooseImageFile(qint16 index) = 0;
    // Shows and prepares the panel of an object just created.
    virtual void prepareForNew(ObjectKind kind) = 0;
    // The kind's text field takes the focus.
    virtual void focusField(ObjectKind kind) = 0;
    // Selects the object, shows its panel and fills it.
    virtual void ShowObjectPanel(ObjectRef object) = 0;
    virtual void hideAll() = 0;
};

struct EditorContext
{
    FormDocument *document = nullptr;
    EditHistory *history = nullptr;
    Selection *selection = nullptr;
    Prompts *prompts = nullptr;
    ViewState *view = nullptr;
    ObjectPanels *panels = nullptr;
    // The part of the card the view shows, twips; unset: the whole card.
    std::function<QRectF()> visibleCard;
};

} // namespace vx
