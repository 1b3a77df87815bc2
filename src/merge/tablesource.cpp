// Telling a workbook or a database from its bytes, and opening its table.
#include "merge/tablesource.h"

#include "common/inputfile.h"
#include "merge/odssheet.h"
#include "merge/sqlitetable.h"
#include "merge/xlsxsheet.h"
#include "merge/zipparts.h"

#include <QFile>

namespace vx {

namespace {

// A sheet that reads from a file of its own.
class FileSheet : public TableSource
{
public:
    FileSheet(std::unique_ptr<QFile> file, std::unique_ptr<TableSource> sheet)
        : m_file(std::move(file)), m_sheet(std::move(sheet))
    {
    }
    ~FileSheet() override
    {
        m_sheet.reset(); // before the file it reads
    }
    std::optional<QStringList> readRow() override { return m_sheet->readRow(); }
    int rowNumber() const override { return m_sheet->rowNumber(); }
    QString failure() const override { return m_sheet->failure(); }
    Result<void> rewind() override { return m_sheet->rewind(); }
    void moveToThread(QThread *thread) override
    {
        m_file->moveToThread(thread);
        m_sheet->moveToThread(thread);
    }
    bool slowToRead() const override { return m_sheet->slowToRead(); }

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<TableSource> m_sheet;
};

Error formatError(const QString &why)
{
    return Error{Error::Kind::Format, why, 0};
}

// Text holds no zero byte and less than one control character in a hundred bytes, tabs and line
// ends aside: 9 in 1000 bytes pass (900 < 1000), 10 do not. Bytes from 0x80 up are not counted, so
// accented letters in UTF-8 or an 8-bit encoding do no harm.
bool looksLikeText(const QByteArray &start)
{
    if (start.isEmpty())
        return false;
    qsizetype control = 0;
    for (const char c : start) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control
        // character.
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return false;
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n')
            ++control;
    }
    return control * 100 < start.size();
}

} // namespace

// The three kinds are told by signatures and a zip's parts; the tests after those only find the
// best words for the refusal, the narrower ones first.
Result<TableFormat> tableFormatOf(QIODevice &device)
{
    if (!device.seek(0))
        return formatError(QStringLiteral("it cannot be read from its start"));
    // peek() leaves the device at its start, where the reads below expect it.
    const QByteArray start = device.peek(64 * 1024);
    if (start.startsWith("SQLite format 3"))
        return TableFormat::Sqlite;
    // An archive without entries begins with its end record, the second signature.
    if (start.startsWith("PK\x03\x04") || start.startsWith("PK\x05\x06")) {
        ZipArchive zip;
        if (!zip.open(&device))
            return formatError(QStringLiteral("it is a damaged zip archive, no workbook"));
        if (zip.contains(QStringLiteral("content.xml")) || zip.contains(QStringLiteral("mimetype"))) {
            Result<QByteArray> type = zip.read(QStringLiteral("mimetype"), 1024);
            // A mimetype that cannot be read is let through here; one that names another kind of
            // document needs content.xml beside it, or the Excel test below decides.
            if (!type || type->trimmed() == "application/vnd.oasis.opendocument.spreadsheet" ||
                zip.contains(QStringLiteral("content.xml")))
                return TableFormat::Ods;
        }
        // Other Office packages hold this part too; whether there are sheets is found out by
        // XlsxSheet when it loads the workbook.
        if (zip.contains(QStringLiteral("[Content_Types].xml")))
            return TableFormat::Xlsx;
        return formatError(QStringLiteral("it is a zip archive but no workbook"));
    }
    if (start.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        // A compound file: a workbook protected by a password is one, and so is an old one.
        static const QByteArray encrypted = QByteArray::fromRawData(
            "E\0n\0c\0r\0y\0p\0t\0i\0o\0n\0I\0n\0f\0o\0", 28);
        // The name searched for is in UTF-16, two bytes a letter, thus 28 bytes with zeros among
        // them and an explicit length. It can lie well past the 64 KB peeked at, so up to 16 MB
        // are read.
        QByteArray bytes = device.read(16 << 20);
        device.seek(0);
        if (bytes.contains(encrypted))
            return formatError(passwordMessage());
        return formatError(QStringLiteral(
            "it is an Excel 97-2003 workbook (.xls), which the program does not read; save it "
            "as .xlsx or .ods"));
    }
    QByteArray lower = start.left(4096).toLower();
    // The mark goes first, as trimmed() does not take it for white space and the tests for '<'
    // would miss.
    if (lower.startsWith("\xef\xbb\xbf"))
        lower.remove(0, 3);
    if (lower.trimmed().startsWith('<') &&
        (lower.contains("<html") || lower.contains("<table") || lower.contains("<!doctype html")))
        return formatError(QStringLiteral(
            "it is a web page (HTML) saved under a workbook's name, as some web exports are; "
            "open it in a spreadsheet program and save it as .xlsx, .ods or CSV"));
    // Asked after the HTML test, so a web page that opens with an XML declaration is still called
    // a web page.
    if (lower.trimmed().startsWith("<?xml"))
        return formatError(QStringLiteral(
            "it is an XML file, not a workbook (an Excel 2003 XML sheet, perhaps); save it as "
            ".xlsx, .ods or CSV"));
    if (looksLikeText(start))
        return formatError(QStringLiteral(
            "it is text, not a workbook (CSV, as some web exports are); choose \"Spreadsheet "
            "CSV\" as its kind, or rename it to .csv"));
    if (start.isEmpty())
        return formatError(QStringLiteral("it is empty"));
    return formatError(QStringLiteral("it is neither a workbook nor a database"));
}

bool isQuery(const QString &table)
{
    // The character after the word decides: "select * from t" and "SELECT(1)" are queries,
    // "Selection" is a name. The size test comes before t[6] is read, so "select" alone is a name
    // too.
    const QString t = table.trimmed();
    return t.startsWith(QLatin1String("select"), Qt::CaseInsensitive) && t.size() > 6 &&
           (t[6].isSpace() || t[6] == u'*' || t[6] == u'(');
}

std::optional<qsizetype> chooseTable(const QStringList &names, const QString &table)
{
    if (names.isEmpty())
        return std::nullopt;
    const QString t = table.trimmed();
    if (t.isEmpty())
        return 0;
    // An exact match wins, so of two names Data and data either can be chosen.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i] == table)
            return i;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names[i].trimmed().compare(t, Qt::CaseInsensitive) == 0)
            return i;
    bool ok = false;
    // Names went first: among "2", "2024" and "Data", the text "2" chooses the table of that name
    // at index 0, "3" gives index 2 and "4" nothing.
    const qint64 n = t.toLongLong(&ok);
    if (ok && n >= 1 && n <= names.size())
        return qsizetype(n - 1);
    return std::nullopt;
}

Result<QStringList> workbookSheets(QIODevice &device)
{
    Result<TableFormat> format = tableFormatOf(device);
    if (!format)
        return format.error();
    // Telling the format may have moved the device, which the sheet's reader is to get at its
    // start.
    device.seek(0);
    switch (*format) {
    case TableFormat::Xlsx: return XlsxSheet::sheetNames(device);
    case TableFormat::Ods: return OdsSheet::sheetNames(device);
    case TableFormat::Sqlite: break;
    }
    return formatError(QStringLiteral("it is a database, no workbook"));
}

Result<std::unique_ptr<TableSource>> openWorkbook(QIODevice &device, const QString &sheet)
{
    Result<TableFormat> format = tableFormatOf(device);
    if (!format)
        return format.error();
    device.seek(0);
    switch (*format) {
    case TableFormat::Xlsx: return XlsxSheet::open(device, sheet);
    case TableFormat::Ods: return OdsSheet::open(device, sheet);
    case TableFormat::Sqlite: break;
    }
    return formatError(QStringLiteral("it is a database, no workbook"));
}

namespace {

Result<std::unique_ptr<QFile>> openFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (Result<void> opened = openInput(*file); !opened)
        return opened.error();
    return file;
}

} // namespace

Result<QStringList> tableNames(const QString &path)
{
    Result<std::unique_ptr<QFile>> file = openFile(path);
    if (!file)
        return file.error();
    Result<TableFormat> format = tableFormatOf(**file);
    if (!format)
        return format.error();
    if (*format == TableFormat::Sqlite) {
        // The file is closed before the database is opened by its path; its bytes were needed only
        // to tell the format.
        file->reset();
        return SqliteTable::tableNames(path);
    }
    return workbookSheets(**file);
}

Result<std::unique_ptr<TableSource>> openTable(const QString &path, const QString &table)
{
    Result<std::unique_ptr<QFile>> file = openFile(path);
    if (!file)
        return file.error();
    Result<TableFormat> format = tableFormatOf(**file);
    if (!format)
        return format.error();
    if (*format == TableFormat::Sqlite) {
        file->reset();
        return SqliteTable::open(path, table);
    }
    if (isQuery(table))
        return formatError(QStringLiteral("a query is for a database, and this is a workbook"));
    Result<std::unique_ptr<TableSource>> sheet = openWorkbook(**file, table);
    if (!sheet)
        return sheet.error();
    // The sheet reads from the QFile itself, which stays where it is on the heap when its pointer
    // is moved, so the sheet's hold on it lasts.
    return std::unique_ptr<TableSource>(std::make_unique<FileSheet>(std::move(*file), std::move(*sheet)));
}

} // namespace vx
