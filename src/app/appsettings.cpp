// Application-wide values settled once at start-up.
#include "app/appsettings.h"

#include "common/inifile.h"
#include "common/numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vx {

// Derives the settings and help paths from the executable's folder and base name, then reads the
// bar code size through the settings path, which must therefore be set first.
AppSettings AppSettings::forExecutable(const QString &executablePath)
{
    AppSettings s;
    const QFileInfo info(executablePath);
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    // A root folder already ends in the separator; adding another would double it.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    s.AppFolder = folder;
    // Only the last suffix is dropped: app.v2.exe gives app.v2.ini.
    s.IniPath = folder + info.completeBaseName() + QStringLiteral(".ini");
    s.HelpFile = folder + info.completeBaseName() + QStringLiteral(".hlp");
    s.BarcodeSize = readBarcodeSize(s.IniPath);
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!config.isEmpty())
        s.CalibrationFile = config + QStringLiteral("/printers.ini");
    return s;
}

qint16 readBarcodeSize(const QString &iniPath)
{
    // The room of 5 leaves four characters, so a stored 12345 counts as 1234.
    const QString stored =
        readProfileString(iniPath, QStringLiteral("Settings"), QStringLiteral("BarcodeSize"),
                          QStringLiteral("100"), 5);
    // Four characters hold at most 9999, so the value always fits.
    return toInt16(leadingNumber(stored)).value_or(0);
}

} // namespace vx
