// The print history: one line of JSON for every job printed (window, command line, slices),
// in the user's data folder, bounded, holding hashes and ranges, never the data itself.
#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QList>
#include <QString>
#include <optional>

namespace vx {

struct PrintRecord
{
    QDateTime time;
    QString user;
    QString via; // "window", "command line", "slices", "slice"
    QString form, formSha256;
    QString data, dataSha256; // empty without a data file
    qint64 first = 1;         // the records (or labels) asked for
    qint64 last = 0;          // 0: to the end
    int startLabel = 1;
    QString sheets;           // as asked: a number, or "..." until the data ends
    QString output;           // the PDF's path, or "printer NAME"
    int pages = 0;
    int labels = 0;
    QString result;           // "printed", "stopped", "incomplete", "failed", "refused"
    QString message;
    qint64 lastSent = 0;      // the last record (or label) sent; 0 when none was

    QByteArray toJson() const;
    static std::optional<PrintRecord> fromJson(const QByteArray &line);
    // The range still to print after a stop or a failure; nothing when all printed.
    std::optional<QPair<qint64, qint64>> rest() const;
};

// The history rotates to FILE.1 when it would grow past this.
constexpr qint64 HistoryLimitBytes = 10 * 1024 * 1024;

// Appends the record (the time and user filled in when empty); false when it could not.
bool appendPrintRecord(const QString &file, PrintRecord record);
// The records of the file and its rotated part, newest first; only the form's when one
// is given (by its absolute path).
QList<PrintRecord> readPrintHistory(const QString &file, const QString &form = {});
// The records as the command line lists them, a line each.
QString printHistoryText(const QList<PrintRecord> &records);

// The record of a job about to start: who, what form and data (hashed), which range.
PrintRecord startPrintRecord(const QString &via, const QString &form, const QString &data,
                             qint64 first, qint64 last, int startLabel, const QString &sheets,
                             const QString &output);

} // namespace vx

Q_DECLARE_METATYPE(vx::PrintRecord)
