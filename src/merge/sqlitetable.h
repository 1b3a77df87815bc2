// A table, view or SELECT query of an SQLite database as rows of text: opened read-only
// through Qt's SQLite driver, its columns' names as the fields' names.
#pragma once

#include "merge/tablesource.h"

#include <QString>
#include <memory>

class QThread;

namespace vx {

class SqliteTable : public TableSource
{
public:
    struct Connection; // of the thread that reads
    ~SqliteTable() override;
    // The database's tables and views, in the order they were made.
    static Result<QStringList> tableNames(const QString &path);
    // A table or view by its name or number, or a single SELECT statement; empty: the first.
    static Result<std::unique_ptr<TableSource>> open(const QString &path, const QString &table);

    std::optional<QStringList> readRow() override;
    int rowNumber() const override { return int(m_row); }
    QString failure() const override { return m_failure; }
    Result<void> rewind() override;
    QStringList columnNames() const override { return m_columns; }

    // Why a query is refused: anything but one SELECT statement; nothing when it is one.
    static std::optional<QString> queryProblem(const QString &query);

private:
    SqliteTable() = default;
    // Runs the statement from row m_row on, on a connection of the calling thread's own.
    Result<void> start();

    QString m_path;
    QString m_statement;
    QStringList m_columns;
    std::unique_ptr<Connection> m_connection;
    qint64 m_row = 0;
    QString m_failure;
};

} // namespace vx
