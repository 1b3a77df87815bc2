// The Form Editor's file commands.
#include "formfile/filecommands.h"

#include "common/dialogfolders.h"
#include "common/filenames.h"
#include "shell/formview.h"
#include "common/outputfile.h"
#include "common/prompts.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/selection.h"

#include <QFile>
#include <QGuiApplication>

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

FileCommands::FileCommands(FormDocument *document, EditHistory *history, Selection *selection,
                           Prompts *prompts, const AppSettings &settings, FormView *view,
                           QObject *parent)
    : QObject(parent), m_document(document), m_history(history), m_selection(selection),
      m_prompts(prompts), m_settings(settings), m_view(view)
{
    setObjectName(QStringLiteral("FileCommands"));
}

const QString &FileCommands::FormFileName() const
{
    return m_document->fileName();
}

bool FileCommands::settleUnsavedChanges(const QString &title)
{
    if (m_document->Dirty() != 1)
        return true;
    switch (m_prompts->message(QStringLiteral("The changes have not been saved.  OK to discard?"),
                               title, Prompts::Buttons::SaveDiscardCancel,
                               Prompts::Icon::Question)) {
    case Prompts::Answer::Save:
        return Save();
    case Prompts::Answer::Discard:
        return true;
    default:
        return false;
    }
}

void FileCommands::NewClear()
{
    if (!settleUnsavedChanges(QStringLiteral("New Form")))
        return;
    // A new form has no file yet: its first Save asks for a name instead of replacing the
    // file the last form came from. The format stays.
    m_document->setFileName({});
    m_view->clearForm();
    m_view->setCaption(QStringLiteral("Form Editor"));
    m_view->scrollToTop();
    emit formOpened({});
}

void FileCommands::Open()
{
    if (!settleUnsavedChanges(QStringLiteral("New Form")))
        return;
    m_view->hideInstructions();
    const DialogFolders folders(m_settings);
    const auto path = m_prompts->openFile(
        {QStringLiteral("Open"), formFilter(), folders.start(FileKind::Form), FormFileName()});
    if (path) {
        folders.remember(FileKind::Form, *path);
        openForm(*path);
        return;
    }
    // Cancelled: the form keeps its objects and its unsaved changes stay guarded.
    afterOpen();
}

bool FileCommands::openForm(const QString &path)
{
    m_view->hideInstructions();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Result<void> read;
    {
        // A step of its own, forgotten at once (formReplaced): the form opened is where the
        // history starts.
        EditStep step(m_history, QStringLiteral("Open Form"));
        read = ReadFormFile(*m_document, path);
    }
    QGuiApplication::restoreOverrideCursor();
    if (!read) {
        // The reader checks the file before it clears the form, so nothing was lost.
        m_prompts->message(read.error().message, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    } else {
        m_document->setFileName(path);
        m_selection->clear();
        m_view->formReplaced(); // no history: the form is as saved
        m_view->setCaption(openedCaption(path));
        emit formOpened(path);
    }
    afterOpen();
    return read.ok();
}

void FileCommands::afterOpen()
{
    m_selection->hideHandles();
    m_selection->hideMarkers();
    m_view->closeFormatControl();
    m_view->scrollToTop();
}

bool FileCommands::Save()
{
    if (!usableName(FormFileName()))
        return SaveAs();
    return saveUnder(FormFileName().trimmed(), false);
}

bool FileCommands::SaveAs()
{
    const QString start = FormFileName().isEmpty() ? QStringLiteral("*.frm") : FormFileName();
    const DialogFolders folders(m_settings);
    const auto chosen = m_prompts->saveFile(
        {QStringLiteral("Save As"), formFilter(), folders.start(FileKind::Form), start});
    if (!chosen)
        return false;
    folders.remember(FileKind::Form, *chosen);
    return saveUnder(*chosen, true);
}

bool FileCommands::saveUnder(const QString &chosen, bool askOverwrite)
{
    const QString name = withFormExtension(chosen);
    Prompts *prompts = m_prompts;
    // A picture of the form, or a device, would be replaced by the form's text.
    if (const QString why = outputRefusalMessage(name, m_document->pictureFiles());
        !why.isEmpty()) {
        prompts->message(why, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return false;
    }
    if (askOverwrite && QFile(name).open(QIODevice::ReadOnly) &&
        prompts->message(QStringLiteral("File already exists.  OK to overwrite?"), {},
                         Prompts::Buttons::OkCancel,
                         Prompts::Icon::Question) != Prompts::Answer::Ok)
        return false;
    // The name, the caption and the saved state change only once the file is safely
    // written: a failed write leaves them pointing where they did and still guards the work.
    if (const Result<void> written = WriteFormFile(*m_document, name); !written) {
        prompts->message(QStringLiteral("%1\n%2").arg(name, written.error().message), {},
                         Prompts::Buttons::Ok, Prompts::Icon::None);
        return false;
    }
    m_document->setFileName(name);
    m_view->setCaption(savedCaption(name));
    m_history->markSaved();
    emit formSaved(name);
    return true;
}

} // namespace vx
