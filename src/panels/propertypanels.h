// The five property panels at the right of the Form Editor: which one is shown for the
// current object, and filling it from the object.
#pragma once

#include "editing/editorcontext.h"
#include "objects/objectkinds.h"
#include "panels/panelcontext.h"

#include <QObject>
#include <QRect>

class QWidget;

namespace vx {

class GraphicsPanelController;
class LinePanelController;
class RotatePanelController;
class ShapePanelController;
class TextPanelController;

class PropertyPanels : public QObject, public ObjectPanels
{
    Q_OBJECT
public:
    // Builds the panels as children of parentWindow, all hidden, in the same place as the
    // instructions panel, which a new object's panel hides.
    PropertyPanels(const PanelContext &context, QWidget *parentWindow, const QRect &geometry,
                   QWidget *instructions);

    TextPanelController *text() const { return m_text; }
    RotatePanelController *rotated() const { return m_rotated; }
    GraphicsPanelController *graphics() const { return m_graphics; }
    ShapePanelController *shape() const { return m_shape; }
    LinePanelController *line() const { return m_line; }

    // Shows the panel that edits objects of the kind and hides the other four.
    void showFor(ObjectKind kind);
    void hideAll() override;
    // Selects the object, shows its panel and fills it from the object.
    void ShowObjectPanel(ObjectRef object) override;
    // Fills the Text or Rotated Text panel, whichever is shown, from CurrentObject.
    void FillTextPanels();
    // The Import lists show the fields of the form's data file.
    void showFieldNames();
    // Prepares the panels for an object of the kind that was just created and shows its
    // panel.
    void prepareForNew(ObjectKind kind) override;
    // The picked character goes into the text field of the Text or Rotated Text panel,
    // whichever is shown; with neither shown nothing happens.
    void insertPicked(QChar character);
    // The text field of the kind's panel, if it has one, takes the focus.
    void focusField(ObjectKind kind) override;
    bool chooseImageFile(qint16 index) override;

private:
    QList<QWidget *> widgets() const;

    PanelContext m_context;
    QWidget *m_instructions;
    TextPanelController *m_text;
    RotatePanelController *m_rotated;
    GraphicsPanelController *m_graphics;
    ShapePanelController *m_shape;
    LinePanelController *m_line;
};

} // namespace vx
