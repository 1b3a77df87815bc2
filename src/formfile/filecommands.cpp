// The Form Editor's file commands.
#include "formfile/filecommands.h"

#include "common/dialogfolders.h"
#include "common/filenames.h"
#include "shell/formview.h"
#include "common/outputfile.h"
#include "common/prompts.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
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

FileCommands::FileCommands(FormDocument *document, Selection *selection, Prompts *prompts,
                           const AppSettings &settings, FormView *view, QObject *parent)
    : QObject(parent), m_document(document), m_selection(selection), m_prompts(prompts),
      m_settings(settings), m_view(view)
{
    setObjectName(QStringLiteral("FileCommands"));
}

const QString &FileCommands::FormFileName() const
{
    return m_document->fileName();
}

bool FileCommands::discardAllowed()
{
    if (m_document->Dirty() != 1)
        return true;
    return m_prompts->message(QStringLiteral("The changes have not been saved.  OK to discard?"),
                              QStringLiteral("New Form"), Prompts::Buttons::OkCancel,
                              Prompts::Icon::Question) == Prompts::Answer::Ok;
}

void FileCommands::NewClear()
{
    if (!discardAllowed())
        return;
    // The format and FormFileName stay: a Save now writes the new form to the last file.
    m_document->setDirty(0);
    m_view->clearForm();
    m_view->setCaption(QStringLiteral("Form Editor"));
    m_view->scrollToTop();
}

void FileCommands::Open()
{
    if (!discardAllowed())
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
    const Result<void> read = ReadFormFile(*m_document, path);
    QGuiApplication::restoreOverrideCursor();
    if (!read) {
        // The reader checks the file before it clears the form, so nothing was lost.
        m_prompts->message(read.error().message, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
    } else {
        m_document->setFileName(path);
        m_document->setDirty(0);
        m_selection->clear();
        m_view->formReplaced();
        m_view->setCaption(openedCaption(path));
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

void FileCommands::Save()
{
    if (!usableName(FormFileName())) {
        SaveAs();
        return;
    }
    saveUnder(FormFileName().trimmed(), false);
}

void FileCommands::SaveAs()
{
    const QString start = FormFileName().isEmpty() ? QStringLiteral("*.frm") : FormFileName();
    const DialogFolders folders(m_settings);
    const auto chosen = m_prompts->saveFile(
        {QStringLiteral("Save As"), formFilter(), folders.start(FileKind::Form), start});
    if (!chosen)
        return;
    folders.remember(FileKind::Form, *chosen);
    saveUnder(*chosen, true);
}

void FileCommands::saveUnder(const QString &chosen, bool askOverwrite)
{
    const QString name = withFormExtension(chosen);
    Prompts *prompts = m_prompts;
    // A picture of the form, or a device, would be replaced by the form's text.
    if (const QString why = outputRefusalMessage(name, m_document->pictureFiles());
        !why.isEmpty()) {
        prompts->message(why, {}, Prompts::Buttons::Ok, Prompts::Icon::Warning);
        return;
    }
    if (askOverwrite && QFile(name).open(QIODevice::ReadOnly) &&
        prompts->message(QStringLiteral("File already exists.  OK to overwrite?"), {},
                         Prompts::Buttons::OkCancel,
                         Prompts::Icon::Question) != Prompts::Answer::Ok)
        return;
    m_document->setFileName(name);
    m_view->setCaption(savedCaption(name));
    // Dirty is cleared only once the file is safely written, so a failed write still
    // guards the changes.
    if (const Result<void> written = WriteFormFile(*m_document, name); !written) {
        prompts->message(QStringLiteral("%1\n%2").arg(name, written.error().message), {},
                         Prompts::Buttons::Ok, Prompts::Icon::None);
        return;
    }
    m_document->setDirty(0);
}

} // namespace vx
