// The Form Editor's file commands: New/Clear, Open, Save and Save As, with the form's file
// name and the guard of unsaved changes.
#pragma once

#include <QObject>
#include <QString>

namespace vx {

class FormEditor;

class FileCommands : public QObject
{
    Q_OBJECT
public:
    // Wires the File menu of the editor; the object lives as long as the editor and is
    // found there with editor->findChild<vx::FileCommands *>().
    explicit FileCommands(FormEditor *editor);

    // The path Save writes to; empty until a form is opened or saved.
    const QString &FormFileName() const { return m_formFileName; }

    void NewClear();
    void Open();
    void Save();
    void SaveAs();

    // Opens a form file without asking anything (the command line's form, or the file chosen
    // by Open). A refused file is reported and leaves the form, Dirty and FormFileName as
    // they were. In every case the handles are hidden, Format Control is closed and the view
    // is back at the top. Returns whether the file was read.
    bool openForm(const QString &path);

    // The file dialogs' file type.
    static QString formFilter() { return QStringLiteral("Forms (*.frm)|*.frm"); }

private:
    bool discardAllowed();
    void saveUnder(const QString &chosen, bool askOverwrite);
    void afterOpen();

    FormEditor *m_editor;
    QString m_formFileName;
};

} // namespace vx
