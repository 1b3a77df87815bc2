// What acts on the selection as a whole: Edit > "Select &All", Escape, Objects > "A&lign"
// (edges, centres, even spacing, the card's centre), "&Group" and "&Ungroup". Each change
// is one step of the history; the selection stays on the objects.
#pragma once

#include "editing/editorcontext.h"
#include "objects/arrangement.h"

#include <QObject>

namespace vx {

class SelectionCommands : public QObject
{
    Q_OBJECT
public:
    explicit SelectionCommands(const EditorContext &context, QObject *parent = nullptr);

    // Every object of the form, the one in front current; its panel shows.
    void selectAll();
    // Nothing selected, no panel.
    void clearSelection();

    bool hasSelection() const;
    // Lines the selection up on the edge or centre line of the current object's unit, or of
    // the card when the selection is one unit.
    void align(Alignment alignment);
    bool canDistribute() const;
    void distribute(Spacing spacing);
    void centreOnCard();
    // Two or more objects that are not one group already.
    bool canGroup() const;
    bool canUngroup() const;
    void group();
    void ungroup();

    // The step names of the alignments: "Align Left", ...
    static QString alignmentName(Alignment alignment);

private:
    QList<ObjectRef> selected() const;
    // After a step: handles on the objects where they are now.
    void follow();

    EditorContext m_context;
};

} // namespace vx
