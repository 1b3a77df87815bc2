// Slices of whole sheets from a planned job, and the command line each slice prints with.
#include "print/jobslices.h"

#include "print/printjob.h"

#include <QFileInfo>
#include <algorithm>

namespace vx {

std::optional<JobSpan> plannedSpan(JobPlan &plan, const PrintControls &planned)
{
    const SheetFormat &format = plan.start.Format;
    if (format.Roll.kind == RollFeed::Continuous)
        return std::nullopt;
    // Copies of a record take labels of their own: records are no longer positions, and
    // sheets cannot be counted from them without reading every copies field.
    if (planned.Copies != 1 || !planned.CopiesField.isEmpty())
        return std::nullopt;
    JobSpan span;
    span.positions = std::max(1, int(format.Rows) * int(format.Columns));
    span.startLabel = std::clamp(startingLabel(planned.Startlabel), 1, span.positions);
    const qint64 sheets = wholeSheets(planned.Sheets);
    const qint64 room = sheets * span.positions - (span.startLabel - 1);
    span.records = plan.importSwitch;
    span.first = plan.firstRecord;
    if (!plan.importSwitch) {
        span.last = plan.labelLimit > 0 ? plan.lastRecord : room;
        return span;
    }
    // Count the records of the range, then read on from where the plan left the file. Only
    // a file can be read again, by this process and by each slice (not a pipe).
    if (!QFileInfo(planned.Filepanel).isFile() || plan.source.kind() == ImportFileKind::Table)
        return std::nullopt;
    ImportSource &source = plan.source;
    source.atEnd();
    const ImportSource::Place place = source.place();
    qint64 count = 0;
    while ((plan.lastRecord == 0 || plan.firstRecord + count <= plan.lastRecord) && source.next())
        ++count;
    if (!source.seek(place))
        return std::nullopt;
    const qint64 printed = std::min(count, room);
    span.last = span.first + printed - 1;
    if (plan.untilFileEnds && count > room)
        span.beyond = RecordRange{span.first + room, span.first + count - 1};
    return span;
}

std::vector<JobSlice> sliceSpan(const JobSpan &span, int parts)
{
    std::vector<JobSlice> slices;
    const qint64 sheets = span.sheets();
    parts = int(std::clamp<qint64>(parts, 1, std::max<qint64>(1, sheets)));
    const qint64 lead = span.startLabel - 1; // empty positions before the first label
    qint64 begin = 0;
    for (int k = 0; k < parts; ++k) {
        const qint64 end = sheets * (k + 1) / parts;
        if (end <= begin)
            continue;
        JobSlice slice;
        const qint64 from = std::max<qint64>(0, begin * span.positions - lead);
        const qint64 to = std::min(span.count(), end * span.positions - lead);
        slice.first = span.first + from;
        slice.last = span.first + to - 1;
        slice.startLabel = k == 0 ? span.startLabel : 1;
        slice.sheets = int(end - begin);
        slices.push_back(slice);
        begin = end;
    }
    return slices;
}

namespace {

// The options a slice sets itself, each with its value.
bool sliceOption(const QString &name)
{
    static const QStringList names{"-o", "--output", "--records", "-f", "--start-label",
                                   "-s", "--sheets", "--jobs", "--plan", "--run-slice"};
    return names.contains(name);
}

} // namespace

QStringList sliceArguments(const QStringList &arguments, const JobSpan &span,
                           const JobSlice &slice, const QString &output)
{
    // Without a data file a range names labels of the whole run: the sheets must reach it.
    const int sheets = span.records ? slice.sheets : PrintJob::MostSheets;
    QStringList kept{QStringLiteral("--records"),
                     QStringLiteral("%1-%2").arg(slice.first).arg(slice.last),
                     QStringLiteral("--start-label"), QString::number(slice.startLabel),
                     QStringLiteral("--sheets"), QString::number(sheets),
                     QStringLiteral("--jobs"), QStringLiteral("1"),
                     QStringLiteral("--output"), output};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == u"--") {
            kept << arguments.mid(i);
            break;
        }
        const QString name = a.startsWith(u"--") ? a.left(a.indexOf(u'=')) : a;
        if (!sliceOption(name)) {
            kept << a;
            continue;
        }
        if (!a.contains(u'=') || !a.startsWith(u"--"))
            ++i; // its value follows
    }
    return kept;
}

} // namespace vx
