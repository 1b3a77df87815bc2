// Workbooks made to hurt a reader: parts that unpack to a gigabyte, a table of ten million
// shared strings, a cell of 100 MB, a million repeated rows, a web page and a CSV file under
// a workbook's name, and a workbook in the container a password puts it in.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <functional>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

namespace vx::test::workbooks {

// One part of a zip: its name, and a function writing its bytes to the part as it goes.
struct Part
{
    QString name;
    std::function<bool(QIODevice &)> write;
};

inline Part text(const QString &name, const QByteArray &bytes)
{
    return {name, [bytes](QIODevice &out) { return out.write(bytes) == bytes.size(); }};
}

// A part that repeats a block until it holds about total bytes, between a head and a tail.
inline Part repeated(const QString &name, const QByteArray &head, const QByteArray &block,
                     qint64 total, const QByteArray &tail)
{
    return {name, [=](QIODevice &out) {
                if (out.write(head) != head.size())
                    return false;
                QByteArray chunk;
                while (chunk.size() < (1 << 20))
                    chunk += block;
                for (qint64 written = 0; written < total; written += chunk.size())
                    if (out.write(chunk) != chunk.size())
                        return false;
                return out.write(tail) == tail.size();
            }};
}

// Writes the zip, each part deflated fast: the large ones are made in a second or two.
inline bool writeZip(const QString &path, const QList<Part> &parts)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    zip.setZip64Enabled(true);
    for (const Part &part : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(part.name), nullptr, 0, Z_DEFLATED,
                       Z_BEST_SPEED))
            return false;
        if (!part.write(file))
            return false;
        file.close();
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    zip.close();
    return zip.getZipError() == ZIP_OK;
}

// The parts every XLSX needs around its sheet.
inline QList<Part> xlsxFrame(bool sharedStrings)
{
    const QByteArray rels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
        "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
        "officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    QByteArray bookRels =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
        "2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
        "officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    if (sharedStrings)
        bookRels += "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/"
                    "officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    bookRels += "</Relationships>";
    const QByteArray book =
        "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/"
        "spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/"
        "2006/relationships\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>"
        "</sheets></workbook>";
    return {text("[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"),
            text("_rels/.rels", rels), text("xl/_rels/workbook.xml.rels", bookRels),
            text("xl/workbook.xml", book)};
}

inline const QByteArray SheetHead =
    "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/"
    "spreadsheetml/2006/main\"><sheetData>";
inline const QByteArray SheetTail = "</sheetData></worksheet>";
// A sheet of a header and one record, its strings shared.
inline const QByteArray SharedSheet = SheetHead +
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v>"
    "</c></row>" + SheetTail;

// The container a workbook with a password is kept in: a compound file whose streams are
// the encryption's description and the scrambled package.
inline QByteArray passwordContainer()
{
    QByteArray file(512 * 4, '\0');
    file.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    auto entry = [&file](int at, const QString &name) {
        const QByteArray utf16(reinterpret_cast<const char *>(name.utf16()), name.size() * 2);
        file.replace(at, utf16.size(), utf16);
        file[at + 64] = char(utf16.size() + 2);
        file[at + 66] = 2; // a stream
    };
    entry(512, QStringLiteral("Root Entry"));
    file[512 + 66] = 5;
    entry(512 + 128, QStringLiteral("EncryptionInfo"));
    entry(512 + 256, QStringLiteral("EncryptedPackage"));
    return file;
}

// Writes the workbooks into the folder.
inline bool write(const QString &folder)
{
    const QDir dir(folder);
    auto with = [](QList<Part> parts, const Part &more) {
        parts.append(more);
        return parts;
    };
    const QByteArray strings = "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats."
                               "org/spreadsheetml/2006/main\">";
    // A gigabyte of blanks in the shared strings: a kilobyte packed holds a megabyte.
    const bool bomb = writeZip(
        dir.filePath("bomb.xlsx"),
        with(xlsxFrame(true) + QList<Part>{text("xl/worksheets/sheet1.xml", SharedSheet)},
             repeated("xl/sharedStrings.xml", strings, QByteArray(1024, ' '), qint64(1) << 30,
                      "</sst>")));
    // A sheet of a gigabyte of rows.
    const bool huge = writeZip(
        dir.filePath("huge-sheet.xlsx"),
        with(xlsxFrame(false),
             repeated("xl/worksheets/sheet1.xml", SheetHead,
                      "<row><c t=\"inlineStr\"><is><t>Ann Avery</t></is></c></row>",
                      qint64(1) << 30, SheetTail)));
    // Ten million shared strings, with no count to say so beforehand.
    const bool many = writeZip(
        dir.filePath("many-strings.xlsx"),
        with(xlsxFrame(true) + QList<Part>{text("xl/worksheets/sheet1.xml", SharedSheet)},
             repeated("xl/sharedStrings.xml", strings, "<si><t>x</t></si>", 10000000LL * 17,
                      "</sst>")));
    // One cell of 100 MB.
    const bool cell = writeZip(
        dir.filePath("long-cell.xlsx"),
        with(xlsxFrame(true) + QList<Part>{text("xl/worksheets/sheet1.xml", SharedSheet)},
             repeated("xl/sharedStrings.xml", strings + "<si><t>Name</t></si><si><t>",
                      QByteArray(4096, 'a'), qint64(100) << 20, "</t></si></sst>")));
    // A row repeated to the sheet's last, and as many empty ones after it.
    const QByteArray content =
        "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:"
        "opendocument:xmlns:office:1.0\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:"
        "table:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
        "<office:spreadsheet><table:table table:name=\"Sheet1\"><table:table-row><table:table-cell>"
        "<text:p>Name</text:p></table:table-cell></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"><text:p>Ann Avery</text:p></table:table-cell>"
        "</table:table-row><table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell "
        "table:number-columns-repeated=\"16384\"/></table:table-row></table:table>"
        "</office:spreadsheet></office:body></office:document-content>";
    const bool rows = writeZip(dir.filePath("repeated-rows.ods"),
                               {text("mimetype", "application/vnd.oasis.opendocument.spreadsheet"),
                                text("content.xml", content)});
    auto save = [&dir](const char *name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    return bomb && huge && many && cell && rows &&
           save("web-export.xlsx",
                "<!DOCTYPE html>\r\n<html><body><table><tr><td>Name</td></tr><tr><td>Ann Avery</td>"
                "</tr></table></body></html>\r\n") &&
           save("csv-export.xlsx", "Name,Town\r\nAnn Avery,Boston\r\n") &&
           save("password.xlsx", passwordContainer());
}

} // namespace vx::test::workbooks
