// The rows of a workbook's sheet or a database's table as an import file's rows: the header
// found as in delimited text (a database's columns always name the fields), and places to
// go back to, so that any record can be read again.
#pragma once

#include "merge/delimitedtext.h"
#include "merge/tablesource.h"

#include <deque>
#include <memory>

namespace vx {

class TableReader
{
public:
    // The names the form's fields use, for finding the header; given before open().
    void expectNames(const QStringList &names) { m_expected = names; }
    // The file's table (as chooseTable says; empty: the first).
    Result<void> open(const QString &path, const QString &table, HeaderLine header);
    // A source already open (from memory, say).
    Result<void> open(std::unique_ptr<TableSource> source, HeaderLine header);

    const DelimitedFormat &format() const { return m_format; }
    const QStringList &names() const { return m_names; }
    const QStringList &unsureFirstRow() const { return m_unsureFirstRow; }

    bool atEnd();
    std::optional<QStringList> readRow();
    // The sheet's row number of the last row read.
    int rowLine() const { return m_rowLine; }
    // The number of the next row among the source's rows (from 0, a header row counted),
    // and its row number in the sheet.
    qint64 position() const { return m_next; }
    int nextLine();
    // Goes on reading at a row an earlier position() gave; backwards it reads again from
    // the start.
    bool seek(qint64 position);
    bool slowToRead() const { return m_source && m_source->slowToRead(); }
    // The thread the open table's devices belong to (nullptr lets go of them).
    void moveToThread(QThread *thread)
    {
        if (m_source)
            m_source->moveToThread(thread);
    }
    // Why the reading stopped before the table's end; empty while it did not.
    QString failure() const { return m_source ? m_source->failure() : QString(); }

private:
    struct Row
    {
        QStringList cells;
        int line = 0;
    };
    std::optional<Row> pull();
    bool fillAhead();

    std::unique_ptr<TableSource> m_source;
    std::deque<Row> m_ahead;
    qint64 m_next = 0; // rows pulled so far
    int m_rowLine = 0;
    bool m_header = false;
    DelimitedFormat m_format;
    QStringList m_names;
    QStringList m_expected;
    QStringList m_unsureFirstRow;
};

} // namespace vx
