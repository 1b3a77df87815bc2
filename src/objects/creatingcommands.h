// The Objects menu commands that place a new text, rotated text, PostNET or bar code
// object on the card.
#pragma once

#include <QObject>

namespace vx {

class FormEditor;

class CreatingCommands : public QObject
{
    Q_OBJECT
public:
    explicit CreatingCommands(FormEditor *editor);

    void TextObject();
    void RotatedText();
    void PostNetCode();
    void BarCode();

private:
    void codeObject(bool postnet);
    FormEditor *m_editor;
};

} // namespace vx
