/*
 * Stores one absolute file path per kind of file under the key keyOf gives, and derives a dialog's
 * starting folder from it. The path lives in the settings file when m_store names one, otherwise
 * in a hash held by the process; lastFile and remember choose between the two by the same test.
 * start builds on lastFile, so what remember stores takes effect the next time that kind is asked
 * for. A settings file that settingsFileUsable turns down reads as empty and is not written.
 */
#include "common/dialogfolders.h"

#include "common/inputfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

namespace vx {

namespace {

QString keyOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Form: return QStringLiteral("Folders/Forms");
    case FileKind::Picture: return QStringLiteral("Folders/Pictures");
    case FileKind::Import: return QStringLiteral("Folders/ImportFiles");
    case FileKind::Pdf: return QStringLiteral("Folders/PdfFiles");
    }
    return {};
}

// The run's own memory where the settings name no file.
QHash<QString, QString> &runMemory()
{
    // Static, so all objects without a settings file share one memory, and the const remember can
    // write to it.
    static QHash<QString, QString> memory;
    return memory;
}

} // namespace

DialogFolders::DialogFolders(const AppSettings &settings)
    : m_store(settings.FoldersFile),
      m_fallback(settings.dialogFolder())
{
}

QString DialogFolders::lastFile(FileKind kind) const
{
    const QString file = m_store.isEmpty() ? runMemory().value(keyOf(kind))
                         : settingsFileUsable(m_store)
                             ? QSettings(m_store, QSettings::IniFormat).value(keyOf(kind)).toString()
                             : QString();
    // Only the folder has to exist; the file itself may have been deleted since.
    if (file.isEmpty() || !QFileInfo(file).absoluteDir().exists())
        return {};
    return file;
}

QString DialogFolders::start(FileKind kind) const
{
    const QString last = lastFile(kind);
    return last.isEmpty() ? m_fallback : QFileInfo(last).absolutePath();
}

void DialogFolders::remember(FileKind kind, const QString &chosenFile) const
{
    if (chosenFile.isEmpty())
        return;
    // Made absolute so that the entry still names the same place after the current directory
    // changes.
    const QString file = QFileInfo(chosenFile).absoluteFilePath();
    if (m_store.isEmpty())
        runMemory().insert(keyOf(kind), file);
    else if (settingsFileUsable(m_store))
        QSettings(m_store, QSettings::IniFormat).setValue(keyOf(kind), file);
}

} // namespace vx
