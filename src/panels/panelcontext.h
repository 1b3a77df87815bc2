// What every property panel's controller is given: the form, the selection, the dialogs,
// the focus sink that takes the focus after a command, and what the dialogs remember.
#pragma once

#include "common/dialogfolders.h"
#include "common/prompts.h"
#include "objects/objectkinds.h"

#include <QStringList>
#include <optional>

class QWidget;

namespace vx {

class EditHistory;
class EditStep;
class FormDataFile;
class FormDocument;
class Selection;
class ViewState;

// What the dialogs start from: the font and colour of the Text and Rotated Text panels, the
// folders of the file dialogs.
struct DialogMemory
{
    explicit DialogMemory(const AppSettings &settings) : folders(settings) {}

    // What the font dialog shows first for a new text object.
    Prompts::FontChoice fontPreset{QStringLiteral("Arial"), 12};
    // The colour the colour dialog starts from: the last one chosen.
    quint32 lastColour = 0;
    // Where the picture dialog starts: the folder of the last picture chosen.
    DialogFolders folders;
};

struct PanelContext
{
    FormDocument *document = nullptr;
    Selection *selection = nullptr;
    Prompts *prompts = nullptr;
    QWidget *focusSink = nullptr;
    DialogMemory *dialogs = nullptr;
    const ViewState *view = nullptr; // the editor's GridSize
    EditHistory *history = nullptr;
    // The form's data file, whose header names the Import lists' fields; may be null.
    FormDataFile *data = nullptr;

    // The data file's header names; empty without one.
    QStringList fieldNames() const;
    // The index of the current object when it is an element of the set.
    std::optional<qint16> currentIn(ObjectSet set) const;
    // A step of the history named by the verb and the current object's kind ("Bold Text");
    // steps with the same merge key in a row become one.
    EditStep step(const QString &verb, const QString &mergeKey = {}) const;
    // After a panel command the keys go to the object again.
    void focusObject() const;
    // The font dialog preset with the current text or rotated text object's font; nothing
    // when the dialog is cancelled or there is no such object.
    std::optional<Prompts::FontChoice> askObjectFont() const;
    // The colour dialog from the last colour chosen; remembers the answer.
    std::optional<quint32> askColour() const;
    // The current object's outline and handles follow its box again.
    void placeCurrentHandles() const;
    // Snap-to-Grid for the current object: a line's ends, anything else its corner (a
    // shape its size too); then its handles or markers are placed again.
    void snapCurrent() const;
};

} // namespace vx
