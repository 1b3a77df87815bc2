// The Form Editor's file commands: New/Clear, Open, Save and Save As, with the form's file
// name and the guard of unsaved changes.
#pragma once

#include "common/appsettings.h"

#include <QObject>
#include <QString>

namespace vx {

class EditHistory;
class FormDocument;
class FormView;
class Prompts;
class Selection;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(FormDocument *document, EditHistory *history, Selection *selection,
                 Prompts *prompts, const AppSettings &settings, FormView *view,
                 QObject *parent = nullptr);

    // The path Save writes to; empty until a form is opened or saved.
    const QString &FormFileName() const;

    void NewClear();
    void Open();
    // Both return whether the form was written.
    bool Save();
    bool SaveAs();

    // Asks what becomes of unsaved changes before they would be lost (title: "New Form" or
    // "Exit"): Save (the default) saves them, Discard lets them go. True when the command
    // may go on; a cancelled or failed save keeps the changes and says no.
    bool settleUnsavedChanges(const QString &title);

    // Opens a form file without asking anything (the command line's form, or the file chosen
    // by Open). A refused file is reported and leaves the form, Dirty and FormFileName as
    // they were. In every case the handles are hidden, Format Control is closed and the view
    // is back at the top. Returns whether the file was read.
    bool openForm(const QString &path);

    // The file dialogs' file type.
    static QString formFilter() { return QStringLiteral("Forms (*.frm)|*.frm"); }

signals:
    // Another form is edited now: one read from path, or a new one (path empty).
    void formOpened(const QString &path);
    // The form was written to path.
    void formSaved(const QString &path);

private:
    bool saveUnder(const QString &chosen, bool askOverwrite);
    void afterOpen();

    FormDocument *m_document;
    EditHistory *m_history;
    Selection *m_selection;
    Prompts *m_prompts;
    AppSettings m_settings;
    FormView *m_view;
};

} // namespace vx
