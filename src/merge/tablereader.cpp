// The rows of a sheet or table as import records.
#include "merge/tablereader.h"

namespace vx {

namespace {

constexpr int SampleRows = 50; // as many as a delimited file's header is judged by

} // namespace

Result<void> TableReader::open(const QString &path, const QString &table, HeaderLine header)
{
    Result<std::unique_ptr<TableSource>> source = openTable(path, table);
    if (!source)
        return source.error();
    return open(std::move(*source), header);
}

Result<void> TableReader::open(std::unique_ptr<TableSource> source, HeaderLine header)
{
    m_source = std::move(source);
    m_ahead.clear();
    m_next = 0;
    m_rowLine = 0;
    m_names.clear();
    m_unsureFirstRow.clear();
    m_format = DelimitedFormat{};
    const QStringList columns = m_source->columnNames();
    if (!columns.isEmpty()) {
        // A database's columns have names of their own; every row is a record.
        m_names = columns;
        m_format.header = true;
        m_header = false;
        return {};
    }
    if (header == HeaderLine::Detect) {
        QList<QStringList> sample;
        // Rows read for the guess stay in m_ahead, from where pull() hands them out as if newly
        // read. A table shorter than 50 rows is judged by what it has.
        while (qsizetype(m_ahead.size()) < SampleRows) {
            std::optional<QStringList> row = m_source->readRow();
            if (!row)
                break;
            // The row is copied here and moved into the sample below. Its number is kept beside
            // it, since rowNumber() tells only of the last row read.
            m_ahead.push_back({*row, m_source->rowNumber()});
            sample.append(std::move(*row));
        }
        // A header's merged range repeats its name over the columns it spans; the header
        // is judged with each name once.
        QList<QStringList> judged = sample;
        if (!judged.isEmpty()) {
            QStringList names;
            // Only neighbours are compared: Name, Name, City is judged as Name, City, while A, B,
            // A stays three names.
            for (const QString &cell : std::as_const(judged.first()))
                if (names.isEmpty() || names.last() != cell)
                    names.append(cell);
            judged.first() = names;
        }
        m_format = guessHeader(judged, m_expected, m_format);
        if (m_format.headerUnsure)
            for (const QString &cell : sample.first())
                m_unsureFirstRow.append(cell.trimmed());
    } else {
        m_format.header = header == HeaderLine::Present;
    }
    // readRow() gives nothing both at the end and on a failure, so a sample cut short by an error
    // is told apart here.
    if (!m_source->failure().isEmpty())
        return Error{Error::Kind::Format, m_source->failure(), 0};
    m_header = m_format.header;
    // The header is taken through pull(), so it counts as position 0 and the first record is at
    // position 1.
    if (m_header)
        if (const std::optional<Row> names = pull())
            for (const QString &name : names->cells)
                m_names.append(name.trimmed());
    return {};
}

std::optional<TableReader::Row> TableReader::pull()
{
    if (!m_source)
        return std::nullopt;
    // Rows read ahead go out first, in their order. m_next counts rows handed out, not rows read
    // from the source.
    if (!m_ahead.empty()) {
        Row row = std::move(m_ahead.front());
        m_ahead.pop_front();
        ++m_next;
        return row;
    }
    std::optional<QStringList> cells = m_source->readRow();
    if (!cells)
        return std::nullopt;
    ++m_next;
    return Row{std::move(*cells), m_source->rowNumber()};
}

// Holds one row ready without counting it, so atEnd() and nextLine() leave position() as it was.
bool TableReader::fillAhead()
{
    if (!m_ahead.empty())
        return true;
    if (!m_source)
        return false;
    std::optional<QStringList> cells = m_source->readRow();
    if (!cells)
        return false;
    m_ahead.push_back({std::move(*cells), m_source->rowNumber()});
    return true;
}

bool TableReader::atEnd()
{
    return !fillAhead();
}

int TableReader::nextLine()
{
    return fillAhead() ? m_ahead.front().line : m_rowLine + 1;
}

std::optional<QStringList> TableReader::readRow()
{
    std::optional<Row> row = pull();
    if (!row)
        return std::nullopt;
    m_rowLine = row->line;
    return std::move(row->cells);
}

bool TableReader::seek(qint64 position)
{
    if (!m_source || position < 0)
        return false;
    // The source can only start over: at m_next 10, seek(3) rewinds and pulls three rows. The rows
    // held ahead must go, or they would come out before the first one.
    if (position < m_next) {
        if (!m_source->rewind())
            return false;
        m_ahead.clear();
        m_next = 0;
    }
    while (m_next < position)
        if (!pull())
            return false;
    return true;
}

} // namespace vx
