// Sources of rows made of cells rather than lines of text, a workbook's sheet or a database's
// table, and how a file is told to be one: the reader of each, opened by the file's content.
#pragma once

#include "common/errors.h"

#include <QStringList>
#include <memory>
#include <optional>

class QIODevice;
class QThread;

namespace vx {

// The most rows a sheet has, and the most cells of a row that are kept: more than a record
// uses (60 fields).
inline constexpr int MaxSheetRows = 1048576;
inline constexpr int MaxRowCells = 64;
// The most characters of one cell that are kept: more than a label prints.
inline constexpr qsizetype MaxCellChars = 400000;

class TableSource
{
public:
    virtual ~TableSource() = default;
    // The next row that holds anything, its cells as the sheet shows them (empty cells as
    // empty texts, the empty ones at its end dropped); nothing at the end, or when the
    // reading failed (failure() says why).
    virtual std::optional<QStringList> readRow() = 0;
    // The sheet's own number of the row last read, from 1.
    virtual int rowNumber() const = 0;
    // Why the reading stopped before the end; empty while it did not.
    virtual QString failure() const = 0;
    // Reads again from the first row.
    virtual Result<void> rewind() = 0;
    // The names of the columns where the source has them apart from its rows (a database's
    // table); empty for a sheet, whose first row may name them.
    virtual QStringList columnNames() const { return {}; }
    // The thread the source's devices belong to, as ImportSource::moveToThread says; a source
    // that opens what it reads on the thread that reads (a database's) has none to move.
    virtual void moveToThread(QThread * /*thread*/) {}
    // Reading costs about as much as printing what is read (a workbook's zipped XML), so it
    // pays to read ahead beside the printing.
    virtual bool slowToRead() const { return false; }
};

// What a file is by its first bytes.
enum class TableFormat { Xlsx, Ods, Sqlite };

// The kind of table the file holds, or why it holds none ("it is a web page ...", "it is
// protected by a password ..."), in words that follow its name. The device is open and can
// seek; it is read from its start.
Result<TableFormat> tableFormatOf(QIODevice &device);

// The workbook's sheets or the database's tables and views, in their order.
Result<QStringList> tableNames(const QString &path);
// The table: a sheet or table by its name, else by its number from 1, else (a database's) a
// single SELECT statement; empty: the first.
Result<std::unique_ptr<TableSource>> openTable(const QString &path, const QString &table);

// The same for a workbook's bytes in a device that is open and can seek (not owned; it
// must outlive the source).
Result<QStringList> workbookSheets(QIODevice &device);
Result<std::unique_ptr<TableSource>> openWorkbook(QIODevice &device, const QString &sheet);

// Whether a table's text is a query (a database's SELECT) rather than a name or number.
bool isQuery(const QString &table);

// Which of the names the text chooses: the name itself (letter case aside), else its number
// from 1; empty chooses the first. Nothing when it chooses none.
std::optional<qsizetype> chooseTable(const QStringList &names, const QString &table);

} // namespace vx
