// Reading and splitting the records of a text import file.
#include "merge/importrecords.h"

namespace vx {

std::optional<QString> ReadImportRecord(LineReader &reader)
{
    if (reader.atEnd())
        return std::nullopt;
    QString record;
    while (const std::optional<QString> line = reader.readLine()) {
        // A record that runs on without end keeps its start; its lines are still read.
        if (record.size() < MaxImportRecordLength)
            record += *line;
        // A line ending in a quote closes the record's last quoted field; any other line
        // belongs to a field that runs on into the next line.
        if (line->isEmpty() || line->endsWith(u'"') || reader.atEnd())
            break;
        record += QLatin1String("\r\n");
    }
    return record;
}

ImportFields SplitImportRecord(const QString &record, int *count)
{
    ImportFields fields;
    QStringView rest(record);
    int number = 0;
    while (!rest.isEmpty()) {
        if (++number > MaxImportField)
            break;
        QStringView field;
        if (rest.front() == u'"') {
            rest = rest.mid(1);
            // There is no escape for a quote: the first quote-comma closes the field.
            const qsizetype end = rest.indexOf(QLatin1String("\","));
            if (end < 0) {
                // The last field: its closing quote, or whatever stands in its place, goes.
                field = rest.chopped(rest.isEmpty() ? 0 : 1);
                rest = {};
            } else {
                field = rest.left(end);
                rest = rest.mid(end + 2);
            }
        } else {
            const qsizetype end = rest.indexOf(u',');
            if (end < 0) {
                field = rest;
                rest = {};
            } else {
                field = rest.left(end);
                rest = rest.mid(end + 1);
            }
        }
        fields[number] = field.toString();
    }
    if (count)
        *count = std::min(number, MaxImportField);
    return fields;
}

} // namespace vx
