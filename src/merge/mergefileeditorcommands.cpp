// The Merge File Editor's file commands: New, Open, Save As, Print and Exit.
#include "merge/mergefileeditor.h"

#include "common/dialogfolders.h"
#include "common/filenames.h"
#include "common/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace vx {

namespace {

// Runs the window's file actions and stops each at the first refusal or failure. Replacing the
// grid or leaving goes through confirmDiscard first, which asks only while m_changed is set.
// Opening reads the file before touching the grid, so a cancelled dialog, a failed read or a
// refused warning leaves the rows and m_fileName as they were. Saving clears m_changed and takes
// the new name only after the write has succeeded. m_fileName ties the actions together: it gives
// both dialogs their folder and Save As its suggested name.
constexpr int RowsAfterOpen = 5; // empty rows below the records to type on

QString textFilter()
{
    return QStringLiteral("Text Files (*.txt)|*.txt");
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool MergeFileEditor::confirmDiscard()
{
    // An unchanged grid passes without a question; with changes, any answer other than Yes keeps
    // them.
    return !m_changed || m_prompts->message(discardQuestion(), {}, Prompts::Buttons::YesNo,
                                            Prompts::Icon::Question) == Prompts::Answer::Yes;
}

QString MergeFileEditor::dialogFolder() const
{
    // The folder of the file in hand, so that saving it again starts beside it.
    return m_fileName.isEmpty() ? DialogFolders(m_settings).start(FileKind::Import)
                                : QFileInfo(m_fileName).absolutePath();
}

void MergeFileEditor::newFile()
{
    if (!confirmDiscard())
        return;
    setRows(QList<MergeRow>(NewRows));
    goTo(0, 0);
    m_entry->setFocus();
}

void MergeFileEditor::openFile()
{
    if (!confirmDiscard())
        return;
    const std::optional<QString> path =
        m_prompts->openFile({QStringLiteral("Open"), textFilter(), dialogFolder(), {}});
    if (!path)
        return;
    // Remembered before the reading, so the folder counts even when the file turns out to be
    // unreadable.
    DialogFolders(m_settings).remember(FileKind::Import, *path);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Result<MergeFileContents> read = readMergeFile(*path);
    // Restored before any message, so the questions below do not appear under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (!read) {
        m_prompts->message(
            QStringLiteral("%1 could not be read.\n%2").arg(shownPath(*path), read.error().message),
            {}, Prompts::Buttons::Ok, Prompts::Icon::Critical);
        return;
    }
    if (read->longRecordRow > 0 &&
        m_prompts->message(
            QStringLiteral("Row %1 of this file holds %2 fields, and there may be more such "
                           "rows. Fields after the ninth are not shown, and saving the file "
                           "under the same name would lose them.\n\nOpen it anyway?")
                .arg(read->longRecordRow)
                .arg(read->longRecordFields),
            {}, Prompts::Buttons::YesNo, Prompts::Icon::Warning) != Prompts::Answer::Yes)
        return;
    QList<MergeRow> rows = std::move(read->rows);
    // The added rows are default-made: a file of 12 records gives 17 rows.
    rows.resize(rows.size() + RowsAfterOpen);
    setRows(rows);
    m_fileName = *path;
    goTo(0, 0);
    m_entry->setFocus();
}

void MergeFileEditor::saveAs()
{
    // One copy is checked and then written, so what the user was asked about is what reaches the
    // file.
    const QList<MergeRow> grid = rows();
    if (const std::optional<UnkeptField> unkept = firstUnkeptField(grid)) {
        // row and field count from 1 and goTo from 0, so row 3, field 2 goes to (2, 1).
        goTo(unkept->row - 1, unkept->field - 1); // let the user see it
        if (m_prompts->message(unkeptFieldQuestion(*unkept), QStringLiteral("Save As"),
                               Prompts::Buttons::YesNo,
                               Prompts::Icon::Warning) != Prompts::Answer::Yes)
            return;
    }
    const std::optional<QString> chosen =
        m_prompts->saveFile({QStringLiteral("Save As"), textFilter(), dialogFolder(),
                             QFileInfo(m_fileName).fileName()});
    if (!chosen)
        return;
    // Completed before the exists check, so the overwrite question is about the path that is
    // written.
    const QString path = withExtensionIfNoDot(*chosen, QStringLiteral(".txt"));
    DialogFolders(m_settings).remember(FileKind::Import, path);
    if (QFileInfo::exists(path) &&
        m_prompts->message(QStringLiteral("File already exists.  OK to overwrite?"),
                           QStringLiteral("Save As"), Prompts::Buttons::YesNo,
                           Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    if (const Result<void> written = writeMergeFile(path, grid); !written) {
        m_prompts->message(QStringLiteral("%1 could not be saved.\n%2")
                               .arg(shownPath(path), written.error().message),
                           QStringLiteral("Save As"), Prompts::Buttons::Ok,
                           Prompts::Icon::Critical);
        // m_changed is left as it was, so unsaved edits still bring the question at New, Open or
        // Exit.
        return;
    }
    m_changed = false;
    m_fileName = path;
}

void MergeFileEditor::print()
{
    if (m_printCommand)
        m_printCommand(rows(), m_fileName);
}

void MergeFileEditor::exitWindow()
{
    if (!confirmDiscard())
        return;
    m_leaving = true; // the close that follows asks no more
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
    // If the window is still there after the close, the next one asks as usual.
    m_leaving = false;
}

} // namespace vx
