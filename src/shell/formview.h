// What the file and format commands ask of the window that shows the form: its caption,
// showing the card again, clearing the form, coming forward. The Form Editor is that window;
// tests can give the commands another.
#pragma once

#include <QString>

namespace vx {

class FormView
{
public:
    virtual ~FormView() = default;

    virtual void setCaption(const QString &caption) = 0;
    // Shows the card of CurrentFormat; with returnToOrigin the view goes back to its
    // top-left corner first.
    virtual void showCurrentFormat(bool returnToOrigin) = 0;
    // Empties the form and resets the panels, handles and markers.
    virtual void clearForm() = 0;
    // Another form was read: no selection, no panels, the card shown from its corner, the
    // window focused.
    virtual void formReplaced() = 0;
    // The instructions panel goes for good once a file is chosen.
    virtual void hideInstructions() = 0;
    // The vertical scroll bar back at the top.
    virtual void scrollToTop() = 0;
    // Format Control, if open, is closed.
    virtual void closeFormatControl() = 0;
    // The window comes forward (Format Control's OK).
    virtual void bringForward() = 0;
};

} // namespace vx
