// What the property panels do to the selected object, and how they are shown and filled
// when an object is selected.
#pragma once

#include "common/prompts.h"
#include "objects/objectkinds.h"

#include <QObject>

namespace vx {

class FormEditor;

class PanelController : public QObject
{
    Q_OBJECT
public:
    explicit PanelController(FormEditor *editor);

    // Shows the panel for the object's kind and fills it from the object.
    void ShowObjectPanel(ObjectRef object);
    // Fills the Text or Rotated Text panel, whichever is visible, from CurrentObject.
    void FillTextPanels();
    // The font dialog for CurrentObject; applies the chosen font.
    void ChooseObjectFont();

    // Sets a text field from code; its reaction runs only when the text really changes.
    void setTextField(int field, const QString &text);
    // Selects an alignment option (its reaction runs when the choice changes).
    void selectAlignment(int n);
    // The rotated text's box from its caption, by the angle the rotation list shows.
    void fitRotatedBox();

    // 1 while FillTextPanels sets the Text panel's check boxes.
    qint16 FillingPanel = 0;
    // The colour the colour dialog starts from: the last one chosen.
    quint32 lastColour = 0;
    // What the font dialog shows first for a new text object.
    Prompts::FontChoice fontPreset;

private:
    void onTextField();
    void onRotatedField();
    void onStyle(int n, bool checked);
    void onRotatedStyle(int n, bool checked);
    void onAlignment(int n, bool checked);
    void onColour();
    void onRotation(int index);
    void focusUtility();
    bool current(ObjectSet set) const;

    FormEditor *m_editor;
};

} // namespace vx
