// Inputs that once made the batch hang, eat memory, print nothing with success, or overwrite
// a file, with what the command line must answer to each. The tests check the answers; a
// benchmark runs the same cases through the program and records time and memory.
#pragma once

#include "print/batchprint.h"
#include "support/hostileworkbooks.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QStringList>
#include <sys/stat.h>

namespace vx::test {

struct HostileCase
{
    QString name;
    QStringList arguments; // after "--print"; "-o OUTPUT" is added
    int status = 0;
    QString err; // standard error, whole
};

namespace hostile {

inline QByteArray formHeader(int width = 2880, int height = 1440)
{
    return "FORMAT2\r\nTrue\r\nFalse\r\n360\r\n720\r\n" + QByteArray::number(width) + "\r\n" +
           QByteArray::number(height) + "\r\n1\r\n1\r\n0\r\n0\r\n0\r\n\r\n";
}

// The properties of a text, AutoSize (the 14th) as given.
inline QByteArray textProperties(bool autoSize)
{
    return "*PROPERTIES*\r\n9\r\nArial\r\n9\r\nFalse\r\nFalse\r\nFalse\r\n\r\n0\r\n0\r\n60\r\n"
           "60\r\n2000\r\n300\r\n" +
           QByteArray(autoSize ? "True" : "False") + "\r\n0\r\n16777215\r\n0\r\n\r\n\r\n\r\n";
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace hostile

// Writes the inputs too large to keep in the repository into the folder.
inline bool writeGeneratedHostileInputs(const QString &folder)
{
    using namespace hostile;
    const QDir dir(folder);
    // 4,000 sections sending lines to the same auto-sized text: its caption grows to half
    // a megabyte, and each section once measured all of it again.
    QByteArray sections = formHeader() + "*TEXT*\r\n1\r\nfirst\r\n" + textProperties(true);
    const QByteArray line(120, 'w');
    for (int i = 0; i < 4000; ++i)
        sections += "*TEXT*\r\n1\r\n" + line + "\r\n";
    // 800,000 "[" before one "]": the "]" was looked for again from every "[".
    const QByteArray brackets = formHeader() + "*TEXT*\r\n1\r\n*Import*" + QByteArray(800000, '[') +
                                "]\r\n" + textProperties(false);
    // A 10,000-character field 1,000 times over: ten million characters on one label.
    QByteArray repeat = formHeader() + "*TEXT*\r\n1\r\n*Import*";
    for (int i = 0; i < 1000; ++i)
        repeat += "[1]";
    repeat += "\r\n" + textProperties(false);
    QByteArray longFields;
    for (int i = 0; i < 3; ++i)
        longFields += '"' + QByteArray(10000, char('a' + i)) + "\"\r\n";
    // A caption of 1.6 million characters of the form's own, on every label.
    const QByteArray longCaption = formHeader() + "*TEXT*\r\n1\r\n" + QByteArray(1600000, 'w') +
                                   "\r\n" + textProperties(false);
    // A spreadsheet's file saved as UTF-16, with its byte-order mark, and without one.
    const QString names = QStringLiteral("Name,Town\r\nJos\u00e9,Z\u00fcrich\r\n");
    const QByteArray utf16(reinterpret_cast<const char *>(names.utf16()), names.size() * 2);
    // A picture the form uses, as the output of the job.
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString photoPath = dir.filePath("photo.png");
    const QByteArray picture = formHeader() + "*GRAPHICS*\r\n1\r\n" + QFile::encodeName(photoPath) +
                               "\r\n60\r\n60\r\n720\r\n720\r\n\r\n0\r\n";
    // Lengths no card holds: a quadrillion twips across, to the left, and as a font size;
    // a square 1e20 twips wide and a line to 3e38 (such numbers once reached the PDF as
    // garbage); a shape at 2^31 twips that is -5 wide.
    const QByteArray far =
        formHeader() + "*TEXT*\r\n1\r\nFar\r\n" +
        textProperties(false).replace("\r\n60\r\n60\r\n2000\r\n", "\r\n1e15\r\n60\r\n1e15\r\n") +
        "*TEXT*\r\n2\r\nLarge\r\n" +
        textProperties(false).replace("*PROPERTIES*\r\n9\r\nArial\r\n9\r\n",
                                      "*PROPERTIES*\r\n1e15\r\nArial\r\n1e15\r\n") +
        "*LINE*\r\n3\r\n1\r\n0\r\n1\r\n-1e15\r\n60\r\n1e15\r\n60\r\n"
        "*SHAPE*\r\n4\r\n0\r\n1\r\n0\r\n0\r\n1\r\n60\r\n60\r\n1e20\r\n720\r\n0\r\nsquare\r\n"
        "*LINE*\r\n5\r\n1\r\n0\r\n1\r\n60\r\n60\r\n3e38\r\n60\r\n";
    const QByteArray wrapped = formHeader() +
                               "*SHAPE*\r\n1\r\n0\r\n1\r\n0\r\n0\r\n1\r\n2147483648\r\n60\r\n"
                               "-5\r\n720\r\n0\r\nsquare\r\n";
    // A back for picture.frm, with a picture of its own.
    const QString backPhotoPath = dir.filePath("back-photo.png");
    const QByteArray back = formHeader() + "*GRAPHICS*\r\n1\r\n" +
                            QFile::encodeName(backPhotoPath) + "\r\n60\r\n60\r\n720\r\n720\r\n\r\n0\r\n";
    // A picture named by a kernel file that claims no size and never ends.
    const QByteArray endless = formHeader() + "*GRAPHICS*\r\n1\r\n/proc/self/pagemap\r\n60\r\n"
                                              "60\r\n720\r\n720\r\n\r\n0\r\n";
    // A pipe where a form is expected: nobody ever writes to it.
    QFile::remove(dir.filePath("pipe.frm"));
    if (::mkfifo(QFile::encodeName(dir.filePath("pipe.frm")).constData(), 0600) != 0)
        return false;
    return write(dir.filePath("endless-picture.frm"), endless) &&
           write(dir.filePath("sections.frm"), sections) &&
           write(dir.filePath("brackets.frm"), brackets) &&
           write(dir.filePath("repeat.frm"), repeat) &&
           write(dir.filePath("long-caption.frm"), longCaption) &&
           write(dir.filePath("utf16.csv"), "\xff\xfe" + utf16) &&
           write(dir.filePath("utf16-no-mark.txt"), utf16) &&
           write(dir.filePath("long.txt"), longFields) && photo.save(photoPath) &&
           write(dir.filePath("picture.frm"), picture) && photo.save(backPhotoPath) &&
           write(dir.filePath("back.frm"), back) && write(dir.filePath("far.frm"), far) &&
           write(dir.filePath("wrapped.frm"), wrapped) && workbooks::write(folder);
}

// The cases; data is the folder of the small committed inputs, work the folder the
// generated ones are in.
inline QList<HostileCase> hostileCases(const QString &data, const QString &work)
{
    const QDir d(data);
    const QDir w(work);
    const QString oneRecord = d.filePath("one-record.txt");
    const QString utf16 = "it is UTF-16 text, which the program does not read; save it as "
                          "UTF-8 (a spreadsheet's \"CSV UTF-8\") and choose it again";
    const auto unreadable = [](const QString &path, const QString &why) {
        return "Cannot read the import file \"" + QDir::toNativeSeparators(path) + "\": " + why +
               ".\n";
    };
    const QString password = "it is protected by a password; open it in its spreadsheet program "
                             "and save it without one";
    // Said once for the whole job.
    const QString cut = "A label's text is longer than 100000 characters; it was cut there.\n";
    // Such a text runs past its label; said once for each object, with its records.
    const auto wide = [](const QString &caption, const QString &records) {
        return "The text \"" + caption + QStringLiteral("\u2026\" is wider than its label on ")
               + records + ": it runs into the next label. Check Data lists every such record.\n";
    };
    return {
        {"a sheet of a billion labels",
         {d.filePath("huge-grid.frm")},
         1,
         "Cannot print: the sheet format has 32767 rows and 32767 columns, 1073676289 labels "
         "on a sheet.  A sheet holds at most 10000 labels.\n"},
        {"labels of no width",
         {d.filePath("zero-width.frm")},
         1,
         "Cannot print: the sheet format's labels are 0 in wide and 0.5 in high.  A label "
         "needs a width and a height above 0.\n"},
        {"negative rows until the import file ends",
         {d.filePath("negative-rows.frm"), "-i", oneRecord, "-s", "all"},
         0,
         ""},
        {"an empty import file",
         {d.filePath("negative-rows.frm"), "-i", d.filePath("empty.txt")},
         1,
         "Nothing was printed: the import file holds no record to print.\n"},
        {"a form that is a device",
         {"/dev/zero"},
         1,
         "Cannot open the form \"/dev/zero\": it is not a regular file.\n"},
        {"an import file that is a device",
         {d.filePath("negative-rows.frm"), "-i", "/dev/zero"},
         1,
         "Cannot read the import file \"/dev/zero\": it is not a regular file.\n"},
        {"an import file that is a directory",
         {d.filePath("negative-rows.frm"), "-i", QDir::toNativeSeparators(work)},
         1,
         "Cannot read the import file \"" + QDir::toNativeSeparators(work) +
             "\": it is a directory.\n"},
        {"a picture that is a device",
         {d.filePath("device-picture.frm")},
         0,
         "The picture /dev/zero cannot be read (it is not a regular file): its place on the "
         "labels stays empty.\n"},
        {"the lowest angle", {d.filePath("lowest-angle.frm"), "-i", oneRecord}, 0, ""},
        {"many sections for one auto-sized text", {w.filePath("sections.frm")}, 0, cut},
        {"a caption of brackets",
         {w.filePath("brackets.frm"), "-i", oneRecord},
         0,
         cut + wide("*Import*" + QString(31, u'['), "record 1")},
        {"a caption of 1.6 million characters", {w.filePath("long-caption.frm")}, 0, cut},
        {"a UTF-16 spreadsheet file",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("utf16.csv")},
         1,
         "Cannot read the import file \"" + QDir::toNativeSeparators(w.filePath("utf16.csv")) +
             "\": " + utf16 + ".\n"},
        {"a UTF-16 file without its mark",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("utf16-no-mark.txt")},
         1,
         "Cannot read the import file \"" +
             QDir::toNativeSeparators(w.filePath("utf16-no-mark.txt")) + "\": " + utf16 + ".\n"},
        {"a long field repeated on every label",
         {w.filePath("repeat.frm"), "-i", w.filePath("long.txt")},
         0,
         cut + wide("*Import*" + QStringLiteral("[1]").repeated(10) + u'[', "records 1, 2, 3")},
        // Kernel files say they are regular and empty, and some never end.
        {"a picture from /proc",
         {w.filePath("endless-picture.frm")},
         0,
         "The picture /proc/self/pagemap cannot be read (it is not a regular file): its place "
         "on the labels stays empty.\n"},
        {"a form from /proc",
         {"/proc/self/pagemap"},
         1,
         "Cannot open the form \"/proc/self/pagemap\": it is not a regular file.\n"},
        {"an import file from /proc",
         {d.filePath("negative-rows.frm"), "-i", "/proc/self/pagemap"},
         1,
         "Cannot read the import file \"/proc/self/pagemap\": it is not a regular file.\n"},
        // Read as the card's limit, such lengths print within the page's numbers.
        {"lengths of a quadrillion twips and more", {w.filePath("far.frm")}, 0, ""},
        {"a shape at 2^31 twips, -5 wide", {w.filePath("wrapped.frm")}, 0, ""},
        // A range is refused whatever its numbers when it ends before it begins.
        {"a range that ends at 0",
         {d.filePath("negative-rows.frm"), "-i", oneRecord, "--records", "5-0"},
         2,
         "vellumix: --records takes FIRST-LAST, FIRST- or one record number, not '5-0'\n\n" +
             batchUsage()},
        {"a range from 1 to 0",
         {d.filePath("negative-rows.frm"), "-i", oneRecord, "--records", "1-0"},
         2,
         "vellumix: --records takes FIRST-LAST, FIRST- or one record number, not '1-0'\n\n" +
             batchUsage()},
        // The record after the last is past the end like any later one.
        {"a range from one past the last record",
         {d.filePath("negative-rows.frm"), "-i", oneRecord, "--records", "2-"},
         2,
         "The import file holds 1 records: record 2 is past its end.\n\n" + batchUsage()},
        {"a range from two past the last record",
         {d.filePath("negative-rows.frm"), "-i", oneRecord, "--records", "3-"},
         2,
         "The import file holds 1 records: record 3 is past its end.\n\n" + batchUsage()},
        // Workbooks: each refused at once with its reason, or read within its limits.
        {"a zip bomb of shared strings",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("bomb.xlsx")},
         1,
         unreadable(w.filePath("bomb.xlsx"), "its part xl/sharedStrings.xml unpacks to 1 GB, "
                                             "more than the 256 MB the program reads")},
        {"a sheet of a gigabyte",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("huge-sheet.xlsx")},
         1,
         unreadable(w.filePath("huge-sheet.xlsx"), "its part xl/worksheets/sheet1.xml unpacks "
                                                   "to 1 GB, more than the 256 MB the program reads")},
        {"ten million shared strings",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("many-strings.xlsx")},
         1,
         unreadable(w.filePath("many-strings.xlsx"), "its table of shared strings holds more "
                                                     "than 2,000,000 texts or 64 MB, more than "
                                                     "the program reads")},
        {"a cell of 100 MB",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("long-cell.xlsx")},
         1,
         unreadable(w.filePath("long-cell.xlsx"), "a cell or a name in its part "
                                                  "xl/sharedStrings.xml holds more than 8 MB of "
                                                  "text, more than a label can print")},
        {"a web page under a workbook's name",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("web-export.xlsx")},
         1,
         unreadable(w.filePath("web-export.xlsx"),
                    "it is a web page (HTML) saved under a workbook's name, as some web exports "
                    "are; open it in a spreadsheet program and save it as .xlsx, .ods or CSV")},
        {"a CSV file under a workbook's name",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("csv-export.xlsx")},
         1,
         unreadable(w.filePath("csv-export.xlsx"),
                    "it is text, not a workbook (CSV, as some web exports are); choose "
                    "\"Spreadsheet CSV\" as its kind, or rename it to .csv")},
        {"a workbook with a password",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("password.xlsx")},
         1,
         unreadable(w.filePath("password.xlsx"), password)},
        {"a spreadsheet with a password",
         {d.filePath("negative-rows.frm"), "-i", d.filePath("protected.ods")},
         1,
         unreadable(d.filePath("protected.ods"), password)},
        // A million copies of a row are read through to the last few.
        {"a row repeated a million times",
         {d.filePath("negative-rows.frm"), "-i", w.filePath("repeated-rows.ods"), "--records",
          "1048571-"},
         0,
         ""},
        {"a form that is a pipe",
         {w.filePath("pipe.frm")},
         1,
         "Cannot open the form \"" + QDir::toNativeSeparators(w.filePath("pipe.frm")) +
             "\": it is not a regular file.\n"},
    };
}

} // namespace vx::test
