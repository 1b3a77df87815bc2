// Application-wide values settled once at start-up: captions, the program's folder, where
// shipped and user files live, the settings and help paths, and the bar code size from the
// settings file.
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
    QString HelpFile;     // the manual's first page
    QString ManualFolder; // the manual's pages
    qint16 BarcodeSize = 100;
    // Per-printer calibration shifts, in the user's settings folder; empty keeps none.
    QString CalibrationFile;
    // The folders the file dialogs start in, in the user's settings folder; empty keeps
    // them for the run only.
    QString FoldersFile;
    // The label products chosen last, in the user's settings folder; empty keeps none.
    QString RecentProductsFile;
    // The data file last chosen for each form, in the user's settings folder; empty keeps
    // them for the run only.
    QString DataFilesFile;
    // The print history (JSON lines) in the user's data folder; empty keeps none.
    QString HistoryFile;
    // An installed program reads what it ships from DataFolder, keeps the user's settings
    // and own DEFAULT.fmt in UserFolder and private templates in TemplateFolder; its file
    // dialogs start in DocumentFolder.
    // Empty, as in a build run from its own folder, each of them is AppFolder.
    QString DataFolder;
    QString UserFolder;
    QString DocumentFolder;
    QString TemplateFolder; // the user's private templates

    QString dataFolder() const { return DataFolder.isEmpty() ? AppFolder : DataFolder; }
    QString userFolder() const { return UserFolder.isEmpty() ? AppFolder : UserFolder; }
    // Where a file dialog starts when no file was chosen before: DocumentFolder, else the
    // user's documents folder (the home folder where there is none).
    QString dialogFolder() const;
    QString templateFolder() const { return TemplateFolder.isEmpty() ? AppFolder : TemplateFolder; }
    // The template the Form Editor starts with: the user's DEFAULT.fmt, else the shipped one.
    QString startupTemplate() const;

    // Values for a program whose executable is at executablePath; reads the settings file.
    static AppSettings forExecutable(const QString &executablePath);
    // Values for a program installed with its shipped files in dataFolder: the user's
    // files go to the configuration folder, dialogs start in the documents folder.
    static AppSettings forInstalled(const QString &executablePath, const QString &dataFolder);
};

// BarcodeSize from the settings file: only the first four characters of the stored value
// count; its leading number, rounded halves to even; 100 without the file or the key.
qint16 readBarcodeSize(const QString &iniPath);

} // namespace vx
