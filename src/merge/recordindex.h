// Where each record of an import file begins, found in one reading, so that any record is
// read at once by going to it: for stepping through the records of a large file.
#pragma once

#include "common/errors.h"
#include "merge/importsource.h"

#include <QDateTime>
#include <atomic>
#include <memory>
#include <vector>

namespace vx {

class RecordIndex
{
public:
    // Reads the whole file as the given kind (a workbook's or database's table as chosen),
    // noting where each record begins. stop, when set from another thread, ends the
    // reading early with an error.
    static Result<RecordIndex> build(const QString &path, ImportFileKind kind = ImportFileKind::Automatic,
                                     HeaderLine header = HeaderLine::Detect,
                                     const std::atomic_bool *stop = nullptr,
                                     const QString &table = {});

    RecordIndex();
    RecordIndex(RecordIndex &&) noexcept;
    RecordIndex &operator=(RecordIndex &&) noexcept;
    ~RecordIndex();

    const QString &path() const { return m_path; }
    qint64 count() const { return qint64(m_places.size()); }
    // The header's names; empty without a header line.
    QStringList fieldNames() const;
    // Record n (1-based), read from its place in the file. An error when n is out of
    // range, or the file is gone or has changed since it was indexed.
    Result<ImportRecord> record(qint64 n);
    // True while the file has the size and time it had when it was indexed.
    bool current() const;

private:
    QString m_path;
    qint64 m_size = 0;
    QDateTime m_modified;
    std::vector<ImportSource::Place> m_places;
    std::unique_ptr<ImportSource> m_reader;
};

} // namespace vx
