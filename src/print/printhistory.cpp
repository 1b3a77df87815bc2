// Writing and reading the print history's JSON lines, rotated at their bound.
#include "print/printhistory.h"

#include "print/runmanifest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QStandardPaths>
#include <algorithm>
#include <pwd.h>
#include <unistd.h>

namespace vx {

// Keeps the print history: a record becomes one compact JSON line, lines collect in a file with
// one rotated predecessor, and a reading merges both into a list, newest first. startPrintRecord
// fills in what is known before printing, the caller adds the outcome, and appendPrintRecord
// writes the line. toJson and fromJson must agree on every key, since a key that is missing on
// reading silently becomes a default. The functions share no state but the files themselves.
QByteArray PrintRecord::toJson() const
{
    // The time is stored in UTC, so records compare alike whatever the time zone. An invalid time
    // would become an empty string, and fromJson would then reject the whole line.
    QJsonObject o{{"time", time.toUTC().toString(Qt::ISODateWithMs)},
                  {"user", user},
                  {"via", via},
                  {"form", form},
                  {"formSha256", formSha256},
                  {"first", first},
                  {"last", last},
                  {"startLabel", startLabel},
                  {"sheets", sheets},
                  {"output", output},
                  {"pages", pages},
                  {"labels", labels},
                  {"result", result},
                  {"message", message},
                  {"lastSent", lastSent}};
    // Both keys are left out without a data file; fromJson reads absent keys as empty strings, so
    // the record comes back the same.
    if (!data.isEmpty()) {
        o.insert("data", data);
        o.insert("dataSha256", dataSha256);
    }
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<PrintRecord> PrintRecord::fromJson(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    PrintRecord r;
    r.time = QDateTime::fromString(o.value("time").toString(), Qt::ISODate);
    // Only a readable time is required, as the sort by time rests on it. Other missing keys take
    // defaults.
    if (!r.time.isValid())
        return std::nullopt;
    r.user = o.value("user").toString();
    r.via = o.value("via").toString();
    r.form = o.value("form").toString();
    r.formSha256 = o.value("formSha256").toString();
    r.data = o.value("data").toString();
    r.dataSha256 = o.value("dataSha256").toString();
    // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53. A missing
    // first counts as 1, the struct's own default.
    r.first = qint64(o.value("first").toDouble(1));
    r.last = qint64(o.value("last").toDouble());
    r.startLabel = o.value("startLabel").toInt(1);
    r.sheets = o.value("sheets").toString();
    r.output = o.value("output").toString();
    r.pages = o.value("pages").toInt();
    r.labels = o.value("labels").toInt();
    r.result = o.value("result").toString();
    r.message = o.value("message").toString();
    r.lastSent = qint64(o.value("lastSent").toDouble());
    return r;
}

std::optional<QPair<qint64, qint64>> PrintRecord::rest() const
{
    // A refused job has no rest, just like a finished one.
    if (result == u"printed" || result == u"refused")
        return std::nullopt;
    // With first 1, last 100 and lastSent 40 the rest is 41 to 100; with lastSent 0 it starts at
    // first again.
    const qint64 from = lastSent > 0 ? lastSent + 1 : first;
    // When last is 0 the range is open, so this test is skipped. With lastSent and last both 100,
    // from is 101 and nothing is left.
    if (last > 0 && from > last)
        return std::nullopt;
    return QPair<qint64, qint64>{from, last};
}

bool appendPrintRecord(const QString &file, PrintRecord record)
{
    if (file.isEmpty())
        return false;
    if (!record.time.isValid())
        record.time = QDateTime::currentDateTimeUtc();
    const QByteArray line = record.toJson() + '\n';
    QDir().mkpath(QFileInfo(file).absolutePath());
    // The test comes before the write and counts the new line, so the file passes the limit only
    // if a single line does. A file that does not exist yet has size 0.
    if (QFileInfo(file).size() + line.size() > HistoryLimitBytes) {
        // QFile::rename does not replace an existing file, so the older rotated part has to go
        // first; its records are lost.
        QFile::remove(file + QStringLiteral(".1"));
        QFile::rename(file, file + QStringLiteral(".1"));
    }
    // One write of one line in append mode: jobs side by side never mix their lines.
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Append) && out.write(line) == line.size();
}

QList<PrintRecord> readPrintHistory(const QString &file, const QString &form)
{
    QList<PrintRecord> records;
    // The rotated part is read first, so the list runs from the oldest line to the latest. A part
    // that cannot be opened is skipped.
    for (const QString &path : {file + QStringLiteral(".1"), file}) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            continue;
        // A line that fromJson rejects is passed over, so a damaged line does not hide the others.
        while (!in.atEnd())
            if (const auto r = PrintRecord::fromJson(in.readLine(1 << 20));
                r && (form.isEmpty() || QFileInfo(r->form).absoluteFilePath() == QFileInfo(form).absoluteFilePath()))
                records << *r;
    }
    std::reverse(records.begin(), records.end()); // of two at the same time, the later line first
    // The sort must be stable, or records with equal times would lose the order the reversal gave
    // them.
    std::stable_sort(records.begin(), records.end(),
                     [](const PrintRecord &a, const PrintRecord &b) { return a.time > b.time; });
    return records;
}

QString printHistoryText(const QList<PrintRecord> &records)
{
    QString text;
    for (const PrintRecord &r : records) {
        // "incomplete" has 10 letters, so padding to 10 lines up the forms behind the result.
        QStringList words{r.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                          r.result.leftJustified(10), r.form};
        if (!r.data.isEmpty())
            words << QStringLiteral("-i ") + r.data;
        // An open range shows no end: first 5 and last 0 give "--records 5-".
        words << QStringLiteral("--records %1-%2")
                     .arg(r.first)
                     .arg(r.last > 0 ? QString::number(r.last) : QString());
        words << QStringLiteral("%1 pages").arg(r.pages) << r.output;
        if (r.lastSent > 0 && r.result != u"printed")
            words << QStringLiteral("last sent %1").arg(r.lastSent);
        if (!r.message.isEmpty())
            words << QStringLiteral("(") + r.message + u')';
        text += words.join(QStringLiteral("  ")) + u'\n';
    }
    return text;
}

// Leaves time unset, so appendPrintRecord stamps the moment of writing unless the caller sets it.
PrintRecord startPrintRecord(const QString &via, const QString &form, const QString &data,
                             qint64 first, qint64 last, int startLabel, const QString &sheets,
                             const QString &output)
{
    PrintRecord r;
    r.user = qEnvironmentVariable("USER");
    // The account's name is the fallback when USER is unset or empty. It is copied at once,
    // because getpwuid returns storage that a later call may overwrite.
    if (const passwd *account = getpwuid(getuid()); r.user.isEmpty() && account)
        r.user = QString::fromLocal8Bit(account->pw_name);
    r.via = via;
    // Absolute paths let the record be found and reprinted from another working directory.
    r.form = QFileInfo(form).absoluteFilePath();
    r.formSha256 = fileSha256(form);
    if (!data.isEmpty()) {
        r.data = QFileInfo(data).absoluteFilePath();
        r.dataSha256 = fileSha256(data);
    }
    r.first = first;
    r.last = last;
    r.startLabel = startLabel;
    r.sheets = sheets;
    r.output = output;
    return r;
}

} // namespace vx
