// Objects > "&Remove  Object": asks, naming the current object's kind, then removes it
// with its drawn part and hides its handles, markers and panel.
#pragma once

#include <QObject>

namespace vx {

class FormDocument;
class Prompts;
class PropertyPanels;
class Selection;

class RemovingCommand : public QObject
{
    Q_OBJECT
public:
    RemovingCommand(FormDocument *document, Selection *selection, PropertyPanels *panels,
                    Prompts *prompts, QObject *parent = nullptr);

    void RemoveObject();

signals:
    // The object went, or an image's removal was cancelled: nothing is shown selected.
    void selectionDropped();

private:
    FormDocument *m_document;
    Selection *m_selection;
    PropertyPanels *m_panels;
    Prompts *m_prompts;
};

} // namespace vx
