// Reading an Excel workbook's sheet.
#include "merge/xlsxsheet.h"

#include "merge/cellformat.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace vx {

namespace {

// The most shared strings, and their bytes, that a workbook may have.
constexpr qint64 MaxSharedStrings = 2000000;
// The ends of the strings are kept as quint32, which 64 MB (67,108,864 bytes) fits with room to
// spare.
constexpr qint64 MaxSharedStringBytes = qint64(64) << 20;
constexpr int MaxStyles = 65536;
constexpr int MaxSheets = 4096;

// Texts that hold characters XML cannot carry write them as "_x000D_".
QString unescaped(QString text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    // For "a_x000D_b" the match spans 1 to 8: "a" is copied, a carriage return put in, and "b"
    // follows as the rest. An escaped underscore works too: "_x005F_x000D_" gives the plain text
    // "_x000D_", since the search goes on behind the first match.
    QRegularExpressionMatchIterator it = escape.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString attribute(const QXmlStreamReader &xml, QLatin1String name)
{
    return xml.attributes().value(name).toString();
}

// The relation id of an element ("r:id"), whatever prefix its namespace has.
QString relationId(const QXmlStreamReader &xml)
{
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == u"id" && a.namespaceUri().contains(u"relationships"))
            return a.value().toString();
    return {};
}

// A part's path from a relation's target, relative to the folder of the part that names it.
QString resolvePart(const QString &from, const QString &target)
{
    // From xl/workbook.xml, "worksheets/sheet1.xml" becomes xl/worksheets/sheet1.xml and
    // "../a.xml" becomes a.xml. A target with a leading slash starts at the archive's root, so
    // "/xl/styles.xml" becomes xl/styles.xml.
    QStringList path;
    if (!target.startsWith(u'/')) {
        path = from.split(u'/');
        path.removeLast();
    }
    for (const QString &piece : target.split(u'/', Qt::SkipEmptyParts)) {
        if (piece == u"..") {
            if (!path.isEmpty())
                path.removeLast();
        } else if (piece != u".") {
            path.append(piece);
        }
    }
    return path.join(u'/');
}

// Reads through a small part, with a check that it holds no document type declaration (whose
// entities could grow it without end).
struct SmallPart
{
    QByteArray bytes;
    QXmlStreamReader xml;
    // Moves to the next token; false at the end and on an error alike, so a caller asks hasError()
    // after its loop. A declaration is turned into an error of the reader to end the loop the same
    // way.
    bool next()
    {
        if (xml.atEnd())
            return false;
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD) {
            xml.raiseError(QStringLiteral("a document type declaration"));
            return false;
        }
        return !xml.hasError();
    }
};

Result<QByteArray> readPart(ZipArchive &zip, const QString &name)
{
    return zip.read(name, SmallPartLimits.bytes);
}

// Relations of a part: id to target part, and type to target.
struct Relations
{
    QHash<QString, QString> byId;
    QHash<QString, QString> byType; // the type's last word ("sharedStrings"): the first target
};

Result<Relations> readRelations(ZipArchive &zip, const QString &part)
{
    // The relations of xl/workbook.xml are in xl/_rels/workbook.xml.rels.
    QStringList pieces = part.split(u'/');
    const QString file = pieces.takeLast();
    pieces.append(QStringLiteral("_rels"));
    pieces.append(file + QStringLiteral(".rels"));
    const QString relsName = pieces.join(u'/');
    Relations relations;
    if (!zip.contains(relsName))
        return relations;
    Result<QByteArray> bytes = readPart(zip, relsName);
    if (!bytes)
        return bytes.error();
    SmallPart p{*bytes, {}};
    p.xml.addData(p.bytes);
    while (p.next()) {
        if (p.xml.isStartElement() && p.xml.name() == u"Relationship") {
            // An external target is an address outside the archive, not a part.
            if (attributeValue(p.xml.attributes(), u"TargetMode") == u"External")
                continue;
            const QString target = resolvePart(part, attribute(p.xml, QLatin1String("Target")));
            relations.byId.insert(attribute(p.xml, QLatin1String("Id")), target);
            // The type is a URI whose start differs between the strict and the transitional form
            // of the format; its last word is the same in both.
            const QString type = attribute(p.xml, QLatin1String("Type")).section(u'/', -1);
            if (!relations.byType.contains(type))
                relations.byType.insert(type, target);
        }
    }
    if (p.xml.hasError())
        return Error{Error::Kind::Format, xmlProblem(p.xml, nullptr, relsName), 0};
    return relations;
}

} // namespace

// What the workbook part tells of its sheets. names and parts run in step: the index chosen among
// the names picks the part.
struct XlsxSheet::Workbook
{
    QString part; // xl/workbook.xml
    // Whether day numbers count from 1904-01-01 rather than 1899-12-30.
    bool date1904 = false;
    QStringList names;
    QStringList parts; // each sheet's part
    Relations relations;
};

// Gathers the sheets from the workbook part. Its relations are read first, because a sheet element
// gives only a name and a relation id, and the id leads to the part.
static Result<XlsxSheet::Workbook> loadWorkbook(ZipArchive &zip)
{
    XlsxSheet::Workbook workbook;
    Result<Relations> root = readRelations(zip, QStringLiteral(".rels"));
    if (!root)
        return root.error();
    workbook.part = root->byType.value(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
    if (!zip.contains(workbook.part))
        return Error{Error::Kind::Format,
                     QStringLiteral("it is a zip archive but no Excel workbook"), 0};
    Result<Relations> relations = readRelations(zip, workbook.part);
    if (!relations)
        return relations.error();
    workbook.relations = *relations;
    Result<QByteArray> bytes = readPart(zip, workbook.part);
    if (!bytes)
        return bytes.error();
    SmallPart p{*bytes, {}};
    p.xml.addData(p.bytes);
    while (p.next()) {
        if (!p.xml.isStartElement())
            continue;
        if (p.xml.name() == u"workbookPr") {
            const QString d = attribute(p.xml, QLatin1String("date1904"));
            workbook.date1904 = d == u"1" || d.compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (p.xml.name() == u"sheet") {
            const QString target = workbook.relations.byId.value(relationId(p.xml));
            // Chart sheets and sheets whose part is missing hold no rows.
            if (target.isEmpty() || !zip.contains(target))
                continue;
            if (workbook.names.size() >= MaxSheets)
                break;
            workbook.names.append(attribute(p.xml, QLatin1String("name")));
            workbook.parts.append(target);
        }
    }
    if (p.xml.hasError())
        return Error{Error::Kind::Format, xmlProblem(p.xml, nullptr, workbook.part), 0};
    if (workbook.names.isEmpty())
        return Error{Error::Kind::Format, QStringLiteral("the workbook has no sheet"), 0};
    return workbook;
}

Result<QStringList> XlsxSheet::sheetNames(QIODevice &device)
{
    ZipArchive zip;
    if (Result<void> opened = zip.open(&device); !opened)
        return opened.error();
    Result<Workbook> workbook = loadWorkbook(zip);
    if (!workbook)
        return workbook.error();
    return workbook->names;
}

Result<std::unique_ptr<TableSource>> XlsxSheet::open(QIODevice &device, const QString &sheet)
{
    auto reader = std::unique_ptr<XlsxSheet>(new XlsxSheet);
    if (Result<void> loaded = reader->load(device, sheet); !loaded)
        return loaded.error();
    return std::unique_ptr<TableSource>(std::move(reader));
}

// Settles what stays the same for the whole sheet (strings, styles, merged ranges) and then lets
// rewind() open the rows. The sheet is chosen first, so a wrong name is told before the long
// reads. m_zip is a member since each rewind() takes a new stream from it.
Result<void> XlsxSheet::load(QIODevice &device, const QString &sheet)
{
    if (Result<void> opened = m_zip.open(&device); !opened)
        return opened;
    Result<Workbook> workbook = loadWorkbook(m_zip);
    if (!workbook)
        return workbook.error();
    const std::optional<qsizetype> chosen = chooseTable(workbook->names, sheet);
    if (!chosen)
        return Error{Error::Kind::Format,
                     QStringLiteral("the workbook has no sheet \"%1\"; its sheets are %2")
                         .arg(sheet, workbook->names.join(QStringLiteral(", "))),
                     0};
    m_sheetPart = workbook->parts[*chosen];
    m_date1904 = workbook->date1904;
    const QString strings = workbook->relations.byType.value(QStringLiteral("sharedStrings"));
    if (!strings.isEmpty() && m_zip.contains(strings))
        if (Result<void> read = readSharedStrings(strings); !read)
            return read;
    const QString styles = workbook->relations.byType.value(QStringLiteral("styles"));
    if (!styles.isEmpty() && m_zip.contains(styles))
        if (Result<void> read = readStyles(styles); !read)
            return read;
    if (Result<void> read = readMergedRanges(); !read)
        return read;
    return rewind();
}

// Packs the texts as UTF-8 into one byte array and notes where each ends, which sharedString()
// cuts them out by. The texts "ab", "" and "é" give the ends 2, 2 and 4. The part is streamed, not
// held whole, as it can be large.
Result<void> XlsxSheet::readSharedStrings(const QString &name)
{
    Result<std::unique_ptr<ZipPartDevice>> part = m_zip.stream(name, SheetPartLimits);
    if (!part)
        return part.error();
    QXmlStreamReader xml((*part).get());
    const auto tooMany = [&] {
        return Error{Error::Kind::Limit,
                     QStringLiteral("its table of shared strings holds more than 2,000,000 "
                                    "texts or 64 MB, more than the program reads"),
                     0};
    };
    QString text;
    bool inPhonetic = false;
    bool inItem = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::DTD)
            return Error{Error::Kind::Format,
                         QStringLiteral("its part %1 holds a document type declaration").arg(name), 0};
        if (xml.isStartElement()) {
            const QStringView n = xml.name();
            if (n == u"sst") {
                // A count that says too many is refused before a string is read.
                if (attributeValue(xml.attributes(), u"uniqueCount").toLongLong() > MaxSharedStrings)
                    return tooMany();
            } else if (n == u"si") {
                inItem = true;
                text.clear();
            } else if (n == u"rPh") {
                inPhonetic = true; // the reading aid above East Asian text
            } else if (n == u"t" && inItem && !inPhonetic) {
                // A text in several formats comes as several t elements, joined here. Cutting
                // after each one keeps a long item from growing without bound.
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (text.size() > MaxCellChars)
                    text.truncate(MaxCellChars);
            }
        } else if (xml.isEndElement()) {
            const QStringView n = xml.name();
            if (n == u"rPh") {
                inPhonetic = false;
            } else if (n == u"si") {
                inItem = false;
                const QByteArray utf8 = cellText(unescaped(text)).toUtf8();
                // The declared count can be missing or too low, so the real number and size are
                // checked too, before anything is added.
                if (qint64(m_stringEnds.size()) >= MaxSharedStrings ||
                    m_stringBytes.size() + utf8.size() > MaxSharedStringBytes)
                    return tooMany();
                m_stringBytes += utf8;
                // An empty text gets an end too, because cells name a string by its place and
                // later ones would shift.
                m_stringEnds.push_back(quint32(m_stringBytes.size()));
            }
        }
    }
    if (xml.hasError())
        return Error{Error::Kind::Format, xmlProblem(xml, part->get(), name), 0};
    return {};
}

// Turns the cell formats into two lists of one length, the number format's code and whether it
// shows a date, indexed by a cell's s attribute. The custom formats stand before cellXfs in the
// part, so one pass is enough.
Result<void> XlsxSheet::readStyles(const QString &name)
{
    Result<QByteArray> bytes = readPart(m_zip, name);
    if (!bytes)
        return bytes.error();
    SmallPart p{*bytes, {}};
    p.xml.addData(p.bytes);
    QHash<int, QString> formats;
    bool inCellFormats = false;
    while (p.next()) {
        if (p.xml.isStartElement()) {
            const QStringView n = p.xml.name();
            if (n == u"numFmt") {
                formats.insert(attributeValue(p.xml.attributes(), u"numFmtId").toInt(),
                               attribute(p.xml, QLatin1String("formatCode")));
            } else if (n == u"cellXfs") {
                // xf elements stand under cellStyleXfs as well; counting those would shift the
                // indexes the cells use.
                inCellFormats = true;
            } else if (n == u"xf" && inCellFormats) {
                // Leaving here is no error: a cell with a style past the kept ones is treated as
                // unstyled by cellValue().
                if (m_styleFormats.size() >= size_t(MaxStyles))
                    break;
                const int id = attributeValue(p.xml.attributes(), u"numFmtId").toInt();
                const QString code = formats.contains(id) ? formats.value(id) : builtinNumberFormat(id);
                m_styleFormats.push_back(code);
                m_styleDates.push_back(isDateFormat(code) ? 1 : 0);
            }
        } else if (p.xml.isEndElement() && p.xml.name() == u"cellXfs") {
            inCellFormats = false;
        }
    }
    if (p.xml.hasError())
        return Error{Error::Kind::Format, xmlProblem(p.xml, nullptr, name), 0};
    return {};
}

Result<void> XlsxSheet::readMergedRanges()
{
    // The merged ranges follow the rows in the part: one quick pass over its bytes finds
    // them before the rows are read.
    Result<std::unique_ptr<ZipPartDevice>> part = m_zip.stream(m_sheetPart, SheetPartLimits);
    if (!part)
        return part.error();
    // The space at the end keeps the enclosing mergeCells element from matching.
    static const QByteArray Marker("mergeCell ");
    QByteArray window;
    char chunk[256 * 1024];
    bool more = true;
    while (more) {
        const qint64 n = (*part)->read(chunk, sizeof chunk);
        more = n > 0;
        if (more)
            window.append(chunk, n);
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = window.indexOf(Marker, from);
            const qsizetype close = at < 0 ? -1 : window.indexOf('>', at);
            if (at < 0 || close < 0) {
                break;
            }
            const QByteArray element = window.mid(at, close - at);
            from = close;
            const qsizetype ref = element.indexOf("ref=\"");
            if (ref < 0)
                continue;
            const qsizetype end = element.indexOf('"', ref + 5);
            // The value starts 5 characters on, behind the opening quote: ref="A1:C2" gives A1 as
            // the first cell and C2 as the last.
            const QString range = QString::fromLatin1(element.mid(ref + 5, end - ref - 5));
            const QString first = range.section(u':', 0, 0);
            const QString last = range.section(u':', 1, 1);
            if (last.isEmpty())
                continue;
            if (!m_merges.add({rowOfReference(first), columnOfReference(first),
                               rowOfReference(last), columnOfReference(last), {}}))
                return Error{Error::Kind::Limit,
                             QStringLiteral("the sheet has more than 100,000 merged ranges, more "
                                            "than the program reads"),
                             0};
        }
        // Keep what may be the start of an element cut by the chunk's end.
        const qsizetype keep = std::min<qsizetype>(window.size() - from, 512);
        window = window.right(std::max<qsizetype>(keep, 0));
    }
    // The loop ends at the part's end and on a failure alike; only failure() tells them apart.
    if (!(*part)->failure().isEmpty())
        return Error{Error::Kind::Limit, (*part)->failure(), 0};
    m_merges.sort();
    return {};
}

// Starts the rows over and keeps the strings, styles and merged ranges from load(). Going back
// means a new stream from the part's beginning.
Result<void> XlsxSheet::rewind()
{
    // The reader lets go of its device before the device is destroyed.
    m_xml.clear();
    m_part.reset();
    Result<std::unique_ptr<ZipPartDevice>> part = m_zip.stream(m_sheetPart, SheetPartLimits);
    if (!part)
        return part.error();
    m_part = std::move(*part);
    m_xml.setDevice(m_part.get());
    m_xml.setNamespaceProcessing(false);
    m_inData = false;
    m_ended = false;
    m_row = 0;
    m_failure.clear();
    m_merges.restart();
    return {};
}

QString XlsxSheet::sharedString(qint64 index) const
{
    // An index outside the table gives an empty cell, not an error.
    if (index < 0 || index >= qint64(m_stringEnds.size()))
        return {};
    // A text runs from the end of the one before it to its own end: with the ends 2, 2 and 4,
    // index 2 covers the two bytes from 2 on and index 1 nothing.
    const quint32 begin = index == 0 ? 0 : m_stringEnds[size_t(index - 1)];
    const quint32 end = m_stringEnds[size_t(index)];
    return QString::fromUtf8(m_stringBytes.constData() + begin, end - begin);
}

// Turns a cell's raw value into the text the sheet shows, by its type first and, for numbers, by
// its style. style is -1 for a cell that names none.
QString XlsxSheet::cellValue(const QString &type, int style, const QString &value) const
{
    // Guards both style lists, which are filled together.
    const bool styled = style >= 0 && size_t(style) < m_styleFormats.size();
    if (type == u"s")
        return sharedString(value.trimmed().toLongLong());
    // Formula texts, texts kept in the cell and error values such as #N/A are shown as text, with
    // escapes undone.
    if (type == u"str" || type == u"inlineStr" || type == u"e")
        return cellText(unescaped(value));
    if (type == u"b")
        return value.trimmed() == u"1" || value.trimmed().compare(u"true", Qt::CaseInsensitive) == 0
                   ? QStringLiteral("TRUE")
                   : QStringLiteral("FALSE");
    if (type == u"d") {
        // A date written as text: shown in the cell's date format, if it has one.
        const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
        // Without a date that can be read or a style that shows dates, the text is shown as
        // written.
        if (!when.isValid() || !styled || !m_styleDates[size_t(style)])
            return value.trimmed();
        const QDateTime epoch(m_date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30), QTime(0, 0));
        const double days = epoch.msecsTo(when) / 86400000.0;
        return formatNumber(days, m_styleFormats[size_t(style)], m_date1904);
    }
    bool ok = false;
    // The file writes numbers with a decimal point whatever the system's language, so the C locale
    // is used. What is no number is shown as text.
    const double number = QLocale::c().toDouble(value.trimmed(), &ok);
    if (!ok)
        return cellText(value);
    return styled ? formatNumber(number, m_styleFormats[size_t(style)], m_date1904)
                  : generalNumber(number);
}

// Reads tokens up to the end of one row that holds anything; the reader stays there for the next
// call. Empty rows are passed over but still counted in m_row, so the row numbers match the
// sheet's.
std::optional<QStringList> XlsxSheet::readRow()
{
    while (!m_ended) {
        if (m_xml.atEnd()) {
            if (m_xml.hasError())
                fail(xmlProblem(m_xml, m_part.get(), m_sheetPart));
            m_ended = true;
            break;
        }
        m_xml.readNext();
        if (m_xml.tokenType() == QXmlStreamReader::DTD) {
            fail(QStringLiteral("its part %1 holds a document type declaration").arg(m_sheetPart));
            break;
        }
        // What follows the rows is not parsed; the merged ranges there were found by
        // readMergedRanges().
        if (m_xml.isEndElement() && m_xml.name() == u"sheetData") {
            m_ended = true;
            break;
        }
        if (!m_xml.isStartElement())
            continue;
        if (m_xml.name() == u"sheetData") {
            m_inData = true;
            continue;
        }
        if (!m_inData || m_xml.name() != u"row")
            continue;
        const int number = attributeValue(m_xml.attributes(), u"r").toInt();
        // The row's own number counts only if it moves forward: after row 5, r="9" gives 9, while
        // r="3" or none gives 6.
        const int row = number > m_row ? number : m_row + 1;
        if (row > MaxSheetRows) {
            fail(QStringLiteral("the sheet has more than 1,048,576 rows"));
            break;
        }
        m_row = row;
        QStringList cells;
        int column = -1;
        // The row's cells.
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isEndElement() && m_xml.name() == u"row")
                break;
            if (!m_xml.isStartElement() || m_xml.name() != u"c")
                continue;
            const QXmlStreamAttributes a = m_xml.attributes();
            // Columns count from 0. A cell without a reference comes right after the one before
            // it: following C7, index 2, it gets index 3.
            const int at = !attributeValue(a, u"r").isEmpty() ? columnOfReference(attributeValue(a, u"r")) : -1;
            column = at >= 0 ? at : column + 1;
            const QString type = attributeValue(a, u"t").toString();
            const int style = !attributeValue(a, u"s").isEmpty() ? attributeValue(a, u"s").toInt() : -1;
            QString value;
            bool phonetic = false;
            while (!m_xml.atEnd()) {
                m_xml.readNext();
                if (m_xml.isEndElement() && m_xml.name() == u"c")
                    break;
                if (m_xml.isStartElement()) {
                    if (m_xml.name() == u"rPh")
                        phonetic = true;
                    else if (m_xml.name() == u"v" || (m_xml.name() == u"t" && !phonetic)) {
                        // Takes the value of v, or the texts of an inline string joined. A formula
                        // stands in an f element and is passed over, so its stored result is
                        // shown.
                        value += m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
                        if (value.size() > MaxCellChars)
                            value.truncate(MaxCellChars);
                    }
                } else if (m_xml.isEndElement() && m_xml.name() == u"rPh") {
                    phonetic = false;
                }
            }
            // The cell is dropped only after it was read to its end, so the loop goes on at the
            // next cell.
            if (column >= MaxRowCells)
                continue;
            // A cell without a value is empty, whatever its type says (a shared string's
            // index 0 is not meant by an empty one).
            if (value.isEmpty())
                continue;
            // Cells left out of the row are filled in as empty: after A alone, a value in D (index
            // 3) adds two empty texts first, for B and C.
            while (cells.size() < column)
                cells.append(QString());
            // False when a cell's place is already taken, by a repeated or backward reference; the
            // earlier value stays.
            if (cells.size() == column)
                cells.append(cellValue(type, style, value));
        }
        // An error inside a row drops that row, so no half-read record goes out.
        if (m_xml.hasError()) {
            fail(xmlProblem(m_xml, m_part.get(), m_sheetPart));
            break;
        }
        // Applied before the trimming, so that a cell filled by a merged range counts as content
        // of the row.
        m_merges.apply(m_row, cells);
        if (trimRow(cells))
            return cells;
    }
    return std::nullopt;
}

} // namespace vx
