// The Rotated Text panel's behaviour: what its controls do to the current rotated text
// object, and how it is prepared and filled when one is created or selected.
#pragma once

#include "panels/panelcontext.h"

#include <QObject>

class QWidget;

namespace vx {

class RotatePanel;
struct RotatedTextObject;

class RotatePanelController : public QObject
{
    Q_OBJECT
public:
    RotatePanelController(const PanelContext &context, QWidget *parentWindow);

    QWidget *widget() const;

    // Prepares the panel for a new rotated text: the import list cleared, the rotation list
    // on "Down", the style boxes cleared and an empty text field.
    void prepareForNew();
    // Fills the panel from the object: text without its padding, styles, rotation.
    void fill(const RotatedTextObject &object);
    // The rotation list back on "None" (a text object was created).
    void resetRotation();
    // The object's box from its caption, by the angle the rotation list shows.
    void fitBox();
    void focusField();
    // Puts the text into the field in place of its selection and gives it the focus.
    void insertIntoField(const QString &text);

signals:
    void asciiRequested();

private:
    void onField();
    void onStyle(int n, bool checked);
    void onRotation(int index);
    void onFontButton();
    void onColour();
    void onImport();
    void onNumbering();
    void setField(const QString &text);
    void onFitOption();
    void showFitOptions(const QString &tag);

    PanelContext m_context;
    RotatePanel *m_panel;
};

} // namespace vx
