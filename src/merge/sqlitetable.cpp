// Reading an SQLite database's table or query.
#include "merge/sqlitetable.h"

#include "merge/cellformat.h"
#include "merge/sheetcells.h"

#include <QAtomicInteger>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace vx {

namespace {

// One connection of Qt's driver: named for itself, opened read-only, and used only by the
// thread that opened it (the driver's rule), so the table opens another one where another
// thread reads on.
} // namespace

// Reads a table or a single SELECT from an SQLite file through Qt's SQL driver and gives each row
// as texts. open() turns the choice into one statement, and start() runs it on a fresh connection,
// passing over the m_row rows already read. readRow() calls start() again when it finds itself on
// another thread, which is how the reading goes on there. The statement, m_row and m_failure
// belong to the reader and outlast a connection.
struct SqliteTable::Connection
{
    QString name;
    QThread *thread = nullptr;
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> query;

    ~Connection()
    {
        // The query goes before the connection it uses; Qt wants no query or handle left when a
        // connection is removed.
        query.reset();
        // Without a name nothing was registered with Qt, so there is nothing to remove.
        if (name.isEmpty())
            return;
        db.close();
        db = QSqlDatabase(); // no copy may outlive the connection's removal
        QSqlDatabase::removeDatabase(name);
    }
};

namespace {

using Link = SqliteTable::Connection;

Result<std::unique_ptr<Link>> connect(const QString &path)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        return Error{Error::Kind::Open,
                     QStringLiteral("the SQLite driver of Qt is not installed (libqt6sql6-sqlite)"), 0};
    // Qt keeps connections by name for the whole process, and adding a name again replaces the
    // earlier one. The atomic counter gives each connection its own name, also when two threads
    // connect at once.
    static QAtomicInteger<quint64> serial;
    auto link = std::make_unique<Link>();
    link->name = QStringLiteral("vellumix-data-%1").arg(serial.fetchAndAddRelaxed(1));
    link->thread = QThread::currentThread();
    link->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), link->name);
    link->db.setDatabaseName(path);
    // Printing only reads: the file is never written, not even its journal.
    link->db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The error text is taken while the link still lives; on return its destructor removes the
    // connection.
    if (!link->db.open())
        return Error{Error::Kind::Open, link->db.lastError().text(), 0};
    return link;
}

QString quotedName(const QString &name)
{
    QString quoted = name;
    // Inside a quoted name a quote is written twice: a"b becomes "a""b".
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

Result<QStringList> listTables(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The underscore is a wildcard in LIKE, so it is escaped: sqlite_sequence is left out, while a
    // table named sqlitedata stays.
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")))
        return Error{Error::Kind::Format, query.lastError().databaseText(), 0};
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

// Strips comments and the blanks around, so that what is left can be judged.
QString withoutComments(const QString &sql)
{
    QString out;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // Quoted parts are copied whole, so comment marks inside them stay as text. A quote
            // that is never closed takes the rest of the statement.
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype end = sql.indexOf(close, i + 1);
            if (end < 0)
                end = sql.size() - 1;
            out += sql.mid(i, end - i + 1);
            i = end;
        } else if (sql.mid(i, 2) == u"--") {
            const qsizetype end = sql.indexOf(u'\n', i);
            i = end < 0 ? sql.size() : end;
            out += u' ';
        } else if (sql.mid(i, 2) == u"/*") {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 1;
            out += u' ';
        } else {
            out += c;
        }
    }
    return out.trimmed();
}

QString textOf(const QVariant &value)
{
    // Comes before the type is looked at, so that a null in a column of numbers gives an empty
    // text and not 0.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
        return generalNumber(value.toDouble());
    case QMetaType::QByteArray:
        return {}; // a picture or other bytes: no text for a label
    default:
        return cellText(value.toString());
    }
}

} // namespace

// Defined here, below Connection, because deleting a connection needs its full type.
SqliteTable::~SqliteTable() = default;

// Gives the reason why a query is refused, or nothing when it may run. The text is judged without
// its comments, so a SELECT after a leading comment is accepted.
std::optional<QString> SqliteTable::queryProblem(const QString &query)
{
    QString sql = withoutComments(query);
    // Trims after each cut, so that "SELECT 1 ; ;" ends as "SELECT 1".
    while (sql.endsWith(u';'))
        sql = sql.chopped(1).trimmed();
    // A semicolon outside quotes would start a second statement.
    if (withoutComments(sql).contains(u';')) {
        QString bare;
        bool inQuote = false;
        QChar quote;
        // Collects what stands outside the quotes: in SELECT ';' AS a the semicolon falls away and
        // the query passes. A doubled quote closes and opens again at once, which changes nothing.
        for (const QChar c : sql) {
            if (inQuote) {
                if (c == quote)
                    inQuote = false;
                continue;
            }
            if (c == u'\'' || c == u'"' || c == u'`') {
                inQuote = true;
                quote = c;
                continue;
            }
            bare += c;
        }
        if (bare.contains(u';'))
            return QStringLiteral("the query holds more than one statement; only a single "
                                  "SELECT is read");
    }
    // The character after the word is tested too: "SELECT*" passes, "selected" does not. The size
    // is tested first, as a bare "select" has no such character.
    if (!sql.startsWith(QLatin1String("select"), Qt::CaseInsensitive) ||
        (sql.size() > 6 && !sql[6].isSpace() && sql[6] != u'*' && sql[6] != u'('))
        return QStringLiteral("the query is not a SELECT; only a single SELECT is read");
    return std::nullopt;
}

Result<QStringList> SqliteTable::tableNames(const QString &path)
{
    Result<std::unique_ptr<Link>> link = connect(path);
    if (!link)
        return link.error();
    return listTables((*link)->db);
}

Result<std::unique_ptr<TableSource>> SqliteTable::open(const QString &path, const QString &table)
{
    auto reader = std::unique_ptr<SqliteTable>(new SqliteTable);
    reader->m_path = path;
    if (isQuery(table)) {
        if (const std::optional<QString> problem = queryProblem(table))
            return Error{Error::Kind::Format, *problem, 0};
        // start() puts this text in parentheses. A comment left at its end would swallow the
        // closing one, and a semicolon would end the statement too early.
        QString sql = withoutComments(table);
        while (sql.endsWith(u';'))
            sql = sql.chopped(1).trimmed();
        reader->m_statement = sql;
    } else {
        Result<QStringList> names = tableNames(path);
        if (!names)
            return names.error();
        if (names->isEmpty())
            return Error{Error::Kind::Format, QStringLiteral("the database has no table"), 0};
        const std::optional<qsizetype> chosen = chooseTable(*names, table);
        if (!chosen)
            return Error{Error::Kind::Format,
                         QStringLiteral("the database has no table \"%1\"; its tables are %2")
                             .arg(table, names->join(QStringLiteral(", "))),
                         0};
        reader->m_statement = QStringLiteral("SELECT * FROM ") + quotedName(names->at(*chosen));
    }
    if (Result<void> started = reader->start(); !started)
        return started.error();
    return std::unique_ptr<TableSource>(std::move(reader));
}

Result<void> SqliteTable::start()
{
    // Dropped first and set again only after the statement has run, so a failed start leaves no
    // half-ready connection behind.
    m_connection.reset();
    Result<std::unique_ptr<Link>> link = connect(m_path);
    if (!link)
        return link.error();
    std::unique_ptr<Connection> connection = std::move(*link);
    connection->query = std::make_unique<QSqlQuery>(connection->db);
    connection->query->setForwardOnly(true);
    // The statement as a sub-query, so that the reading can go on from any row.
    const QString sql = QStringLiteral("SELECT * FROM (%1) LIMIT -1 OFFSET %2").arg(m_statement).arg(m_row);
    if (!connection->query->exec(sql))
        return Error{Error::Kind::Format, connection->query->lastError().databaseText(), 0};
    const QSqlRecord record = connection->query->record();
    m_columns.clear();
    // Cut at the same limit as the cells in readRow(), so that names and values stay in step.
    for (int i = 0; i < record.count() && i < MaxRowCells; ++i)
        m_columns.append(record.fieldName(i));
    m_connection = std::move(connection);
    return {};
}

Result<void> SqliteTable::rewind()
{
    // Set before start(), which would otherwise pass over the rows already read.
    m_row = 0;
    m_failure.clear();
    return start();
}

std::optional<QStringList> SqliteTable::readRow()
{
    // A failure lasts until rewind() clears it; further calls do not try the database again.
    if (!m_failure.isEmpty())
        return std::nullopt;
    if (!m_connection || m_connection->thread != QThread::currentThread()) {
        if (Result<void> started = start(); !started) {
            m_failure = started.error().message;
            return std::nullopt;
        }
    }
    QSqlQuery &query = *m_connection->query;
    for (;;) {
        // next() is false both at the end and on an error; only the error leaves a text in
        // m_failure.
        if (!query.next()) {
            if (query.lastError().isValid())
                m_failure = query.lastError().databaseText();
            return std::nullopt;
        }
        // Counted before the row is tested for emptiness, because start() passes over rows of the
        // statement, not rows given out. If the second of three rows is empty, m_row is 3 after
        // two results.
        ++m_row;
        QStringList cells;
        const int count = std::min(query.record().count(), MaxRowCells);
        for (int i = 0; i < count; ++i)
            cells.append(textOf(query.value(i)));
        // A row of nulls is as empty as a sheet's empty row; the columns keep their places.
        QStringList trimmed = cells;
        // Only the copy is trimmed: an empty cell, x and an empty cell are returned as three
        // cells, while a row without any text is passed over.
        if (trimRow(trimmed))
            return cells;
    }
}

} // namespace vx
