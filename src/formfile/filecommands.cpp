// The Form Editor's file commands.
#include "formfile/filecommands.h"

#include "app/formeditor.h"
#include "common/filenames.h"
#include "common/prompts.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "objects/formdocument.h"
#include "objects/selection.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>

namespace vx {

namespace {

// The captions after opening and after saving differ in their trailing blanks.
QString openedCaption(const QString &path)
{
    return QStringLiteral("Form Editor (") + path + u')' + QString(31, u' ');
}

QString savedCaption(const QString &path)
{
    return QStringLiteral("Form Editor (") + path + QStringLiteral(") ");
}

// A name Save can write to without asking: not empty, not starting with a full stop and
// without a wildcard (as the dialog's "*.frm" has).
bool usableName(const QString &name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(u'.') && !trimmed.contains(u'*');
}

} // namespace

FileCommands::FileCommands(FormEditor *editor) : QObject(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("FileCommands"));
    connect(editor->menuAction("filenew"), &QAction::triggered, this, &FileCommands::NewClear);
    connect(editor->menuAction("fileopen"), &QAction::triggered, this, &FileCommands::Open);
    connect(editor->menuAction("filesave"), &QAction::triggered, this, &FileCommands::Save);
    connect(editor->menuAction("filesaveas"), &QAction::triggered, this, &FileCommands::SaveAs);
}

bool FileCommands::discardAllowed()
{
    if (m_editor->document()->Dirty() != 1)
        return true;
    return m_editor->prompts()->message(
               QStringLiteral("The changes have not been saved.  OK to discard?"),
               QStringLiteral("New Form"), Prompts::Buttons::OkCancel,
               Prompts::Icon::Question) == Prompts::Answer::Ok;
}

void FileCommands::NewClear()
{
    if (!discardAllowed())
        return;
    // The format and FormFileName stay: a Save now writes the new form to the last file.
    m_editor->document()->setDirty(0);
    m_editor->clearForm();
    m_editor->setWindowTitle(QStringLiteral("Form Editor"));
    m_editor->verticalBar()->setValue(0);
}

void FileCommands::Open()
{
    if (!discardAllowed())
        return;
    m_editor->basePanel()->hide();
    const auto path = m_editor->prompts()->openFile(
        {QStringLiteral("Open"), formFilter(), m_editor->settings().AppFolder, m_formFileName});
    if (path) {
        openForm(*path);
        return;
    }
    // Cancelled: the form keeps its objects and its unsaved changes stay guarded.
    afterOpen();
}

bool FileCommands::openForm(const QString &path)
{
    m_editor->basePanel()->hide();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Status refused = ReadFormFile(*m_editor->document(), path);
    QGuiApplication::restoreOverrideCursor();
    if (refused) {
        // The reader checks the file before it clears the form, so nothing was lost.
        m_editor->prompts()->message(refused->message, {}, Prompts::Buttons::Ok,
                                     Prompts::Icon::Warning);
    } else {
        m_formFileName = path;
        m_editor->document()->setDirty(0);
        m_editor->selection()->clear();
        m_editor->hidePropertyPanels();
        m_editor->showCurrentFormat(true);
        m_editor->setWindowTitle(openedCaption(path));
        m_editor->setFocus();
    }
    afterOpen();
    return !refused;
}

void FileCommands::afterOpen()
{
    m_editor->selection()->hideHandles();
    m_editor->selection()->hideMarkers();
    emit m_editor->closeFormatControlRequested();
    m_editor->verticalBar()->setValue(0);
}

void FileCommands::Save()
{
    if (!usableName(m_formFileName)) {
        SaveAs();
        return;
    }
    saveUnder(m_formFileName.trimmed(), false);
}

void FileCommands::SaveAs()
{
    const QString start = m_formFileName.isEmpty() ? QStringLiteral("*.frm") : m_formFileName;
    const auto chosen = m_editor->prompts()->saveFile(
        {QStringLiteral("Save As"), formFilter(), m_editor->settings().AppFolder, start});
    if (!chosen)
        return;
    saveUnder(*chosen, true);
}

void FileCommands::saveUnder(const QString &chosen, bool askOverwrite)
{
    const QString name = withFormExtension(chosen);
    Prompts *prompts = m_editor->prompts();
    if (askOverwrite && QFile(name).open(QIODevice::ReadOnly) &&
        prompts->message(QStringLiteral("File already exists.  OK to overwrite?"), {},
                         Prompts::Buttons::OkCancel,
                         Prompts::Icon::Question) != Prompts::Answer::Ok)
        return;
    m_formFileName = name;
    m_editor->setWindowTitle(savedCaption(name));
    // Dirty is cleared only once the file is safely written, so a failed write still
    // guards the changes.
    if (const Status failed = WriteFormFile(*m_editor->document(), name)) {
        prompts->message(QStringLiteral("%1\n%2").arg(name, failed->message), {},
                         Prompts::Buttons::Ok, Prompts::Icon::None);
        return;
    }
    m_editor->document()->setDirty(0);
}

} // namespace vx
