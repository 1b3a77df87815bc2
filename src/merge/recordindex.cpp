// Where each record of an import file begins.
#include "merge/recordindex.h"

#include <QFileInfo>

namespace vx {

// Notes the place of each record in one pass over a file and later jumps back to it, so that a
// record is read without those before it. build() fills m_places and keeps its ImportSource;
// record() moves that same source about without a lock, so calls to it must not overlap. The
// file's size and time, taken before the pass, let current() tell whether the places still hold.
RecordIndex::RecordIndex() = default;
RecordIndex::RecordIndex(RecordIndex &&) noexcept = default;
RecordIndex &RecordIndex::operator=(RecordIndex &&) noexcept = default;
RecordIndex::~RecordIndex() = default;

Result<RecordIndex> RecordIndex::build(const QString &path, ImportFileKind kind,
                                       HeaderLine header, const std::atomic_bool *stop,
                                       const QString &table)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return Error{Error::Kind::Open, QStringLiteral("it is not there any more"), 0};
    RecordIndex index;
    index.m_path = path;
    index.m_size = info.size();
    index.m_modified = info.lastModified();
    index.m_reader = std::make_unique<ImportSource>();
    if (Result<void> opened = index.m_reader->open(path, kind, header, {}, table); !opened)
        return opened.error();
    ImportSource &source = *index.m_reader;
    while (!source.atEnd()) {
        if (stop && stop->load())
            return Error{Error::Kind::Format, QStringLiteral("the reading was stopped"), 0};
        // Taken before next() moves the source on, so that the entry at n - 1 is where record n
        // begins.
        index.m_places.push_back(source.place());
        if (!source.next())
            break;
    }
    if (const QString failure = source.failure(); !failure.isEmpty())
        return Error{Error::Kind::Format, failure, 0};
    return index;
}

QStringList RecordIndex::fieldNames() const
{
    return m_reader ? m_reader->fieldNames() : QStringList();
}

bool RecordIndex::current() const
{
    const QFileInfo info(m_path);
    return info.isFile() && info.size() == m_size && info.lastModified() == m_modified;
}

Result<ImportRecord> RecordIndex::record(qint64 n)
{
    // An index made by the default constructor has a count of 0 and no reader, so every n ends
    // here.
    if (n < 1 || n > count() || !m_reader)
        return Error{Error::Kind::Format, QStringLiteral("there is no record %1").arg(n), 0};
    // current() is false for a missing file too; this earlier test gives that case its own
    // message.
    if (!QFileInfo(m_path).isFile())
        return Error{Error::Kind::Open, QStringLiteral("it is not there any more"), 0};
    if (!current())
        return Error{Error::Kind::Format, QStringLiteral("it has changed since it was read"), 0};
    if (!m_reader->seek(m_places[size_t(n - 1)]))
        return Error{Error::Kind::Read, QStringLiteral("it cannot be read again"), 0};
    std::optional<ImportRecord> record = m_reader->next();
    if (!record)
        return Error{Error::Kind::Read, QStringLiteral("it cannot be read again"), 0};
    return std::move(*record);
}

} // namespace vx
