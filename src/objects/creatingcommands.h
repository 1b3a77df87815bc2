// The Objects menu commands that place a new object on the card: the object from the form's
// rules, then the selection and its panel.
#pragma once

#include "objects/objectkinds.h"

#include <QObject>

namespace vx {

class FormDocument;
class Prompts;
class PropertyPanels;
class Selection;

class CreatingCommands : public QObject
{
    Q_OBJECT
public:
    CreatingCommands(FormDocument *document, Selection *selection, PropertyPanels *panels,
                     Prompts *prompts, QObject *parent = nullptr);

    void TextObject() { create(ObjectKind::Text); }
    void RotatedText() { create(ObjectKind::RotatedText); }
    void PostNetCode() { create(ObjectKind::PostNet); }
    void BarCode() { create(ObjectKind::BarCode); }
    void GraphicsImage() { create(ObjectKind::Image); }
    void Line() { create(ObjectKind::Line); }
    void SquareOrRectangle() { create(ObjectKind::Rectangle); }
    void CircleOrOval() { create(ObjectKind::Oval); }
    void create(ObjectKind kind);

private:
    FormDocument *m_document;
    Selection *m_selection;
    PropertyPanels *m_panels;
    Prompts *m_prompts;
};

} // namespace vx
