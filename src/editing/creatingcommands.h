// The Objects menu commands that place a new object on the card: the object from the form's
// rules, as one step of the history, then the selection and its panel.
#pragma once

#include "editing/editorcontext.h"

#include <QObject>

namespace vx {

class CreatingCommands : public QObject
{
    Q_OBJECT
public:
    explicit CreatingCommands(const EditorContext &context, QObject *parent = nullptr);

    void TextObject() { create(ObjectKind::Text); }
    void RotatedText() { create(ObjectKind::RotatedText); }
    void PostNetCode() { create(ObjectKind::PostNet); }
    void BarCode() { create(ObjectKind::BarCode); }
    void GraphicsImage() { create(ObjectKind::Image); }
    void Line() { create(ObjectKind::Line); }
    void SquareOrRectangle() { create(ObjectKind::Rectangle); }
    void CircleOrOval() { create(ObjectKind::Oval); }
    // codeTag names the kind of an OtherCode object.
    void create(ObjectKind kind, const QString &codeTag = QString());

private:
    EditorContext m_context;
};

} // namespace vx
