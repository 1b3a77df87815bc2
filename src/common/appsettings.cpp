// Application-wide values settled once at start-up.
#include "common/appsettings.h"

#include "common/inifile.h"
#include "common/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VX_DATA_FROM_BIN
// The path is relative to the executable's folder and must be a string literal, because
// forExecutable wraps it in QStringLiteral; a build may define its own.
#define VX_DATA_FROM_BIN "../share/vellumix"
#endif

namespace vx {

namespace {

// Callers append file names directly to the result, so it must end in exactly one separator.
// cleanPath drops a trailing slash except at the root, which is why the ending is tested:
// "/opt/a/../b/" gives "/opt/b/", while "/" stays "/".
QString withSeparator(const QString &folder)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(folder));
    if (!native.endsWith(QDir::separator()))
        native += QDir::separator();
    return native;
}

} // namespace

// Only the user's file is checked for existence; the shipped path is returned untested, so a
// caller must cope with a missing file. When both folders fall back to AppFolder, the two paths
// are the same.
QString AppSettings::startupTemplate() const
{
    const QString own = userFolder() + QStringLiteral("DEFAULT.fmt");
    if (QFileInfo::exists(own))
        return own;
    return dataFolder() + QStringLiteral("DEFAULT.fmt");
}

namespace {

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that was never created, so the path must also be an
    // existing directory.
    if (documents.isEmpty() || !QFileInfo(documents).isDir())
        return withSeparator(QDir::homePath());
    return withSeparator(documents);
}

} // namespace

QString AppSettings::dialogFolder() const
{
    return DocumentFolder.isEmpty() ? documentsFolder() : DocumentFolder;
}

// The shipped manual's first page is the marker of an installation: for /usr/bin/app the default
// looks for /usr/bin/../share/vellumix/manual/index.html.
AppSettings AppSettings::forExecutable(const QString &executablePath)
{
    const QFileInfo info(executablePath);
    // Installed, the program's files stand in the data folder of its prefix; a build run
    // from its own folder has none there and keeps everything beside itself.
    const QString shipped = QDir(info.absolutePath()).filePath(QStringLiteral(VX_DATA_FROM_BIN));
    if (QFileInfo::exists(QDir(shipped).filePath(QStringLiteral("manual/index.html"))))
        return forInstalled(executablePath, shipped);

    AppSettings s;
    const QString folder = withSeparator(info.absolutePath());
    s.AppFolder = folder;
    // completeBaseName drops only the last suffix: "app.exe" gives "app.ini", but "app-4.3" gives
    // "app-4.ini".
    s.IniPath = folder + info.completeBaseName() + QStringLiteral(".ini");
    s.ManualFolder = folder + QStringLiteral("manual") + QDir::separator();
    s.HelpFile = s.ManualFolder + QStringLiteral("index.html");
    s.BarcodeSize = readBarcodeSize(s.IniPath);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Without this test an empty location would yield paths such as "/printers.ini" at the root;
    // left empty, the fields switch their stores off.
    if (!config.isEmpty()) {
        s.CalibrationFile = config + QStringLiteral("/printers.ini");
        s.FoldersFile = config + QStringLiteral("/folders.ini");
        s.RecentProductsFile = config + QStringLiteral("/recent.products");
        s.DataFilesFile = config + QStringLiteral("/datafiles.ini");
    }
    if (const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        !data.isEmpty())
        s.HistoryFile = data + QStringLiteral("/print-history.jsonl");
    return s;
}

AppSettings AppSettings::forInstalled(const QString &executablePath, const QString &dataFolder)
{
    AppSettings s;
    const QFileInfo info(executablePath);
    s.AppFolder = withSeparator(info.absolutePath());
    // This also resolves the ".." that forExecutable's path carries; ManualFolder and HelpFile
    // build on the result.
    s.DataFolder = withSeparator(dataFolder);
    s.ManualFolder = s.DataFolder + QStringLiteral("manual") + QDir::separator();
    s.HelpFile = s.ManualFolder + QStringLiteral("index.html");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    s.UserFolder = withSeparator(config);
    s.IniPath = s.UserFolder + info.completeBaseName() + QStringLiteral(".ini");
    s.CalibrationFile = s.UserFolder + QStringLiteral("printers.ini");
    s.FoldersFile = s.UserFolder + QStringLiteral("folders.ini");
    s.RecentProductsFile = s.UserFolder + QStringLiteral("recent.products");
    s.DataFilesFile = s.UserFolder + QStringLiteral("datafiles.ini");
    s.DocumentFolder = documentsFolder();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    s.TemplateFolder = withSeparator(data + QStringLiteral("/templates"));
    s.HistoryFile = data + QStringLiteral("/print-history.jsonl");
    // Missing parents are created as well, among them the folder that holds HistoryFile.
    QDir().mkpath(s.TemplateFolder); // the template dialogs start there
    // IniPath must be set by now, since the size is read from it.
    s.BarcodeSize = readBarcodeSize(s.IniPath);
    return s;
}

// A stored "12345" is cut to "1234"; text with no leading number gives 0, not the default of 100.
qint16 readBarcodeSize(const QString &iniPath)
{
    const QString stored =
        readProfileString(iniPath, QStringLiteral("Settings"), QStringLiteral("BarcodeSize"),
                          QStringLiteral("100"), 5);
    // Four characters hold at most 9999, so the value always fits.
    return toInt16(leadingNumber(stored)).value_or(0);
}

} // namespace vx
