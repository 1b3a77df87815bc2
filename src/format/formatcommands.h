// The Form Editor's private format commands: Formats > Customize opens the Format Control
// window, Formats > Private Formats applies a form template at once.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace vx {

class FormEditor;
class FormatControl;

// A form template chosen in the open dialog, and its lines.
struct ChosenTemplate
{
    QString path;
    QStringList lines;
};

// Asks for a form template with the open dialog and reads it; nothing when the dialog is
// cancelled or the template is refused (the refusal has been shown).
std::optional<ChosenTemplate> chooseTemplate(FormEditor *editor);

class FormatCommands : public QObject
{
    Q_OBJECT
public:
    // Wires the Formats menu of the editor; the object lives as long as the editor.
    explicit FormatCommands(FormEditor *editor);

    FormEditor *editor() const { return m_editor; }

    // The crop marks flag that templates and Format Control's OK set and from which the
    // window presets its box; the print job overwrites it from Print Control when it starts.
    qint16 PrintCropMarks() const { return m_printCropMarks; }
    void setPrintCropMarks(qint16 value) { m_printCropMarks = value; }

    // The open Format Control window, or null (also while a closed one awaits deletion).
    FormatControl *formatControl() const;

    // Formats > "&Customize": opens the window (or brings it forward when it is open).
    void Customize();
    // Formats > "&Private Formats": reads a template into CurrentFormat and PrintCropMarks.
    void PrivateFormats();
    // Closes the Format Control window if it is open.
    void closeFormatControl();

private:
    void placeWindow();

    FormEditor *m_editor;
    qint16 m_printCropMarks = 0;
    QPointer<FormatControl> m_control;
};

} // namespace vx
