// The Text panel's behaviour: what its controls do to the current text, PostNET or bar code
// object, and how it is prepared and filled when such an object is created or selected.
#pragma once

#include "objects/objectkinds.h"
#include "panels/panelcontext.h"

#include <QObject>

class QWidget;

namespace vx {

class TextPanel;
struct TextLabel;

class TextPanelController : public QObject
{
    Q_OBJECT
public:
    TextPanelController(const PanelContext &context, QWidget *parentWindow);

    QWidget *widget() const;

    // Prepares the panel for a new object of the kind: style controls enabled and cleared
    // for text, disabled for the codes, numbering for all but PostNET, the import list
    // cleared, alignment "Left", and an empty text field.
    void prepareForNew(ObjectKind kind);
    // Fills the panel from the object without its reactions changing the object.
    void fill(const TextLabel &label);
    // The font, colour, alignment and style controls, on or off together.
    void enableStyleControls(bool on);
    void enableNumbering(bool on);
    // Shows the options of the code the tag names, set from it; hides them for any other.
    void showCodeOptions(const QString &tag);
    // Shows the fit options for a text, set from its tag; hides them for any other kind.
    void showFitOptions(const QString &tag);
    void selectAlignment(int n);
    // Sets the text field from code; its reaction runs only when the text really changes.
    // Of a caption longer than MaxLabelText the field shows the start, and the caption is
    // left as it is.
    void setField(const QString &caption);
    void focusField();
    // Puts the text into the field in place of its selection and gives it the focus.
    void insertIntoField(const QString &text);

signals:
    void asciiRequested();

private:
    void onField();
    void onStyle(int n, bool checked);
    void onAlignment(int n, bool checked);
    void onFontButton();
    void onColour();
    void onImport();
    void onNumbering();
    void onCodeOption();
    void onFitOption();
    void onContact();

    PanelContext m_context;
    TextPanel *m_panel;
    // 1 while fill() sets the check boxes: the first reaction is swallowed.
    qint16 FillingPanel = 0;
    // True while the field is given the start of a longer caption.
    bool m_showingCut = false;
};

} // namespace vx
