// The Form Editor's private format commands: Formats > Customize opens the Format Control
// window, Formats > Private Formats applies a form template at once.
#pragma once

#include "common/appsettings.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <optional>

namespace vx {

class EditHistory;
class FormDocument;
class FormView;
class FormatControl;
class Prompts;

// A form template chosen in the open dialog, and its lines.
struct ChosenTemplate
{
    QString path;
    QStringList lines;
};

// Asks for a form template with the open dialog and reads it; nothing when the dialog is
// cancelled or the template is refused (the refusal has been shown).
std::optional<ChosenTemplate> chooseTemplate(Prompts *prompts, const QString &folder);

class FormatCommands : public QObject
{
    Q_OBJECT
public:
    FormatCommands(FormDocument *document, EditHistory *history, Prompts *prompts,
                   const AppSettings &settings, FormView *view, double twipsPerPixel,
                   QObject *parent = nullptr);

    FormDocument *document() const { return m_document; }
    // Every change to the form's format is a named step of it.
    EditHistory *history() const { return m_history; }
    Prompts *prompts() const { return m_prompts; }
    const AppSettings &settings() const { return m_settings; }
    FormView *view() const { return m_view; }
    double twipsPerPixel() const { return m_twipsPerPixel; }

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

signals:
    // Format Control is to be shown in the frame, or brought forward there.
    void windowRequested(QWidget *window);

private:
    void placeWindow();

    FormDocument *m_document;
    EditHistory *m_history;
    Prompts *m_prompts;
    AppSettings m_settings;
    FormView *m_view;
    double m_twipsPerPixel;
    qint16 m_printCropMarks = 0;
    QPointer<FormatControl> m_control;
};

} // namespace vx
