// Application-wide values settled once at start-up: captions, the program's folder, the
// settings and help file paths, and the bar code size from the settings file.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vx {

struct AppSettings
{
    QString ProductCaption = QStringLiteral("Vellumix 4.3");
    QString BuildDate = QStringLiteral(" (13-Nov-97)");
    QString AppFolder; // always ends in the folder separator
    QString IniPath;
    QString HelpFile;
    qint16 BarcodeSize = 100;
    // Per-printer calibration shifts, in the user's settings folder; empty keeps none.
    QString CalibrationFile;

    // Values for a program whose executable is at executablePath; reads the settings file.
    static AppSettings forExecutable(const QString &executablePath);
};

// BarcodeSize from the settings file: only the first four characters of the stored value
// count; its leading number, rounded halves to even; 100 without the file or the key.
qint16 readBarcodeSize(const QString &iniPath);

} // namespace vx
