// Reading an OpenDocument spreadsheet's sheet.
#include "merge/odssheet.h"

#include "merge/cellformat.h"

#include <QLocale>
#include <algorithm>

namespace vx {

namespace {

// Streams a zipped OpenDocument file's content part through one XML reader and gives its rows as
// cell texts. open() lists the sheets, then makes a reader whose rewind() goes to the chosen
// table; from there readRow() moves on row by row, and readCellText() takes each cell up to its
// end tag. They share the position of m_xml, so each must leave it where the next expects it.
// m_row counts the sheet rows passed, empty ones too, because merged ranges are placed by row
// number.
const QString Content = QStringLiteral("content.xml");

Result<void> openArchive(ZipArchive &zip, QIODevice &device)
{
    if (Result<void> opened = zip.open(&device); !opened)
        return opened;
    // An encrypted document keeps its parts scrambled and says so in its manifest.
    if (zip.contains(QStringLiteral("META-INF/manifest.xml"))) {
        Result<QByteArray> manifest = zip.read(QStringLiteral("META-INF/manifest.xml"),
                                               SmallPartLimits.bytes);
        if (!manifest)
            return manifest.error();
        // A plain search of the bytes is enough here; the manifest is not parsed. It comes before
        // the test for the content part, so that an encrypted document gets the password message.
        if (manifest->contains("encryption-data"))
            return Error{Error::Kind::Format,
                         passwordMessage(), 0};
    }
    if (!zip.contains(Content))
        return Error{Error::Kind::Format,
                     QStringLiteral("it is a zip archive but no OpenDocument spreadsheet"), 0};
    return {};
}

int repeatOf(const QXmlStreamAttributes &a, QStringView name)
{
    // A missing or unreadable attribute reads as 0 and is raised to 1, so every caller can take
    // the result as a count of at least one.
    const qint64 n = attributeValue(a, name).toLongLong();
    return int(std::clamp<qint64>(n, 1, MaxSheetRows));
}

bool isTable(const QXmlStreamReader &xml)
{
    return xml.name() == u"table" && xml.namespaceUri().contains(u":table:");
}

} // namespace

Result<QStringList> OdsSheet::sheetNames(QIODevice &device)
{
    ZipArchive zip;
    if (Result<void> opened = openArchive(zip, device); !opened)
        return opened.error();
    Result<std::unique_ptr<ZipPartDevice>> part = zip.stream(Content, SheetPartLimits);
    if (!part)
        return part.error();
    QXmlStreamReader xml(part->get());
    QStringList names;
    while (!xml.atEnd()) {
        xml.readNext();
        // A document type declaration can define entities and stands before the root element, so
        // stopping here means that none is ever expanded.
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return Error{Error::Kind::Format,
                         QStringLiteral("its content holds a document type declaration"), 0};
        if (xml.isStartElement() && isTable(xml)) {
            names.append(attributeValue(xml.attributes(), u"name").toString());
            // Skipping the whole table keeps a table nested in a cell out of the list. findTable()
            // counts in the same way, so a name's place here is the table's index there.
            xml.skipCurrentElement();
        }
    }
    // Tested before the empty list, so that damaged XML is reported as such and not as a
    // spreadsheet without sheets.
    if (xml.hasError())
        return Error{Error::Kind::Format, xmlProblem(xml, part->get(), Content), 0};
    if (names.isEmpty())
        return Error{Error::Kind::Format, QStringLiteral("the spreadsheet has no sheet"), 0};
    return names;
}

Result<std::unique_ptr<TableSource>> OdsSheet::open(QIODevice &device, const QString &sheet)
{
    Result<QStringList> names = sheetNames(device);
    if (!names)
        return names.error();
    const std::optional<qsizetype> chosen = chooseTable(*names, sheet);
    if (!chosen)
        return Error{Error::Kind::Format,
                     QStringLiteral("the workbook has no sheet \"%1\"; its sheets are %2")
                         .arg(sheet, names->join(QStringLiteral(", "))),
                     0};
    auto reader = std::unique_ptr<OdsSheet>(new OdsSheet);
    // The archive used for the names was local to sheetNames(); the reader opens its own on the
    // same device and keeps it for later rewinds.
    if (Result<void> opened = openArchive(reader->m_zip, device); !opened)
        return opened.error();
    reader->m_table = int(*chosen);
    if (Result<void> started = reader->rewind(); !started)
        return started.error();
    return std::unique_ptr<TableSource>(std::move(reader));
}

Result<void> OdsSheet::rewind()
{
    // The XML reader lets go of its device before the part is destroyed, as it holds only a bare
    // pointer to it.
    m_xml.clear();
    m_part.reset();
    Result<std::unique_ptr<ZipPartDevice>> part = m_zip.stream(Content, SheetPartLimits);
    if (!part)
        return part.error();
    m_part = std::move(*part);
    m_xml.setDevice(m_part.get());
    m_ended = false;
    m_row = 0;
    m_repeats = 0;
    m_repeated.clear();
    m_failure.clear();
    // The ranges are met again as the rows are read again; keeping the old ones would enter them
    // twice.
    m_merges = MergedRanges();
    // A table that is not found without a failure is no error: m_ended is set, and readRow() gives
    // no rows.
    if (!findTable()) {
        if (!m_failure.isEmpty())
            return Error{Error::Kind::Format, m_failure, 0};
    }
    return {};
}

bool OdsSheet::findTable()
{
    int index = 0;
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.tokenType() == QXmlStreamReader::DTD) {
            fail(QStringLiteral("its content holds a document type declaration"));
            return false;
        }
        if (m_xml.isStartElement() && isTable(m_xml)) {
            // Leaves the reader on the table's start tag, so that readRow() goes on with its first
            // child. With m_table 1, the first table is skipped and the second is taken.
            if (index++ == m_table)
                return true;
            m_xml.skipCurrentElement();
        }
    }
    if (m_xml.hasError())
        fail(xmlProblem(m_xml, m_part.get(), Content));
    m_ended = true;
    return false;
}

// Expects the reader on the cell's start tag and leaves it on the matching end tag. Elements
// without a case of their own, such as spans, are simply entered, so their characters count as the
// paragraph's text.
QString OdsSheet::readCellText()
{
    QString text;
    int paragraphs = 0;
    int depth = 0; // inside a paragraph
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.isStartElement()) {
            const QStringView n = m_xml.name();
            if (n == u"annotation" || (n == u"table" && depth == 0)) {
                m_xml.skipCurrentElement(); // a comment, or a table inside the cell
                continue;
            }
            if (n == u"p" || n == u"h") {
                // Only an outermost paragraph after the first adds a break, so the paragraphs a,
                // empty and b give a, two breaks and b.
                if (depth == 0 && paragraphs++ > 0)
                    text += QLatin1String("\r\n");
                ++depth;
            } else if (depth > 0 && n == u"s") {
                // Runs of blanks are written as one element with a count: c="3" gives three
                // spaces, no count gives one.
                const qint64 c = attributeValue(m_xml.attributes(), u"c").toLongLong();
                text += QString(int(std::clamp<qint64>(c, 1, 1000)), u' ');
                m_xml.skipCurrentElement();
            } else if (depth > 0 && n == u"tab") {
                text += u'\t';
                m_xml.skipCurrentElement();
            } else if (depth > 0 && n == u"line-break") {
                text += QLatin1String("\r\n");
                m_xml.skipCurrentElement();
            } else if (depth > 0 && (n == u"note" || n == u"ruby-text")) {
                m_xml.skipCurrentElement();
            }
        } else if (m_xml.isEndElement()) {
            const QStringView n = m_xml.name();
            if (n == u"table-cell" || n == u"covered-table-cell")
                break;
            if ((n == u"p" || n == u"h") && depth > 0)
                --depth;
        } else if (m_xml.isCharacters() && depth > 0) {
            text += m_xml.text();
        }
        // Cutting in every round bounds the memory, while the loop still runs to the cell's end to
        // keep the reader in step.
        if (text.size() > MaxCellChars)
            text.truncate(MaxCellChars);
    }
    return cellText(text);
}

std::optional<QStringList> OdsSheet::readRow()
{
    // Copies of a repeated row are given without touching the XML, but each still moves m_row on
    // by one.
    if (m_repeats > 0) {
        --m_repeats;
        ++m_row;
        return m_repeated;
    }
    while (!m_ended) {
        if (m_xml.atEnd()) {
            if (m_xml.hasError())
                fail(xmlProblem(m_xml, m_part.get(), Content));
            m_ended = true;
            break;
        }
        m_xml.readNext();
        // Tables inside cells are consumed by readCellText(), so this end tag is the chosen
        // table's own.
        if (m_xml.isEndElement() && isTable(m_xml)) {
            m_ended = true;
            break;
        }
        if (!m_xml.isStartElement())
            continue;
        const QStringView name = m_xml.name();
        if (name == u"table-row") {
            const int repeat = repeatOf(m_xml.attributes(), u"number-rows-repeated");
            // The number, from 1, of the row being read; m_row itself moves only once it is known
            // how many rows this element stands for.
            const int row = m_row + 1;
            QStringList cells;
            int column = 0;
            int emptyRun = 0; // empty cells not yet added: only a later value adds them
            while (!m_xml.atEnd()) {
                m_xml.readNext();
                if (m_xml.isEndElement() && m_xml.name() == u"table-row")
                    break;
                if (!m_xml.isStartElement())
                    continue;
                const QStringView cell = m_xml.name();
                if (cell != u"table-cell" && cell != u"covered-table-cell") {
                    m_xml.skipCurrentElement();
                    continue;
                }
                // Copied before readCellText(), which moves the reader past the start tag these
                // attributes belong to.
                const QXmlStreamAttributes a = m_xml.attributes();
                const int columns = repeatOf(a, u"number-columns-repeated");
                QString value = readCellText();
                if (value.isEmpty()) {
                    // A cell without paragraphs may still carry its value.
                    const QString type = attributeValue(a, u"value-type").toString();
                    if (type == u"float" || type == u"percentage" || type == u"currency")
                        value = generalNumber(QLocale::c().toDouble(attributeValue(a, u"value")));
                    else if (type == u"date")
                        value = attributeValue(a, u"date-value").toString();
                    else if (type == u"time")
                        value = attributeValue(a, u"time-value").toString();
                    else if (type == u"boolean")
                        value = attributeValue(a, u"boolean-value") == u"true" ? QStringLiteral("TRUE")
                                                                            : QStringLiteral("FALSE");
                    else if (type == u"string")
                        value = cellText(attributeValue(a, u"string-value").toString());
                }
                const int spanColumns = repeatOf(a, u"number-columns-spanned");
                const int spanRows = repeatOf(a, u"number-rows-spanned");
                // A cell in row 5, column 2 that spans 3 rows and 2 columns becomes rows 5 to 7,
                // columns 2 to 3.
                if ((spanColumns > 1 || spanRows > 1) && column < MaxRowCells &&
                    !m_merges.add({row, column, row + spanRows - 1, column + spanColumns - 1, {}})) {
                    fail(QStringLiteral("the sheet has more than 100,000 merged ranges, more "
                                        "than the program reads"));
                    return std::nullopt;
                }
                if (value.isEmpty()) {
                    emptyRun += columns;
                } else {
                    // For a, three empty cells and b, the three are added only when b comes. A
                    // long empty run at the row's end is never built.
                    for (; emptyRun > 0 && cells.size() < MaxRowCells; --emptyRun)
                        cells.append(QString());
                    emptyRun = 0;
                    for (int i = 0; i < columns && cells.size() < MaxRowCells; ++i)
                        cells.append(value);
                }
                column = int(std::min<qint64>(qint64(column) + columns, MaxSheetRows));
            }
            if (m_xml.hasError()) {
                fail(xmlProblem(m_xml, m_part.get(), Content));
                break;
            }
            // Merging comes before trimming, because a row with no text of its own may get some
            // from a range begun above.
            m_merges.apply(row, cells);
            const bool any = trimRow(cells);
            if (!any || repeat == 1) {
                // Empty rows still count: with m_row at 4 and an empty row repeated 10 times, the
                // next row is 15.
                m_row = int(std::min<qint64>(qint64(m_row) + repeat, MaxSheetRows + 1));
                if (any)
                    return cells;
                continue; // empty rows, however many, are no records
            }
            // A row that holds something, repeated: its copies, within the sheet's rows.
            const int copies = std::min(repeat, MaxSheetRows - m_row);
            if (copies <= 0) {
                fail(QStringLiteral("the sheet has more than 1,048,576 rows"));
                break;
            }
            m_row = row;
            m_repeated = cells;
            // This call gives the first copy: a row repeated 3 times leaves 2 for the next calls.
            m_repeats = copies - 1;
            return cells;
        }
        // Rows stand in groups and headers too; other elements hold none.
        if (name != u"table-row-group" && name != u"table-header-rows" && name != u"table-rows")
            m_xml.skipCurrentElement();
    }
    return std::nullopt;
}

} // namespace vx
