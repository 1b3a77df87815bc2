// A sheet of an Excel workbook (XLSX), read row by row from its zipped XML: shared and
// inline strings, numbers in their number formats, dates, booleans and merged ranges.
#pragma once

#include "merge/sheetcells.h"
#include "merge/zippedsheet.h"

#include <memory>
#include <vector>

namespace vx {

class XlsxSheet : public ZippedSheet
{
public:
    struct Workbook; // its sheets and parts
    // The workbook's sheets by name, in their order.
    static Result<QStringList> sheetNames(QIODevice &device);
    // The sheet chosen as chooseTable says; the device holds the zip and outlives the sheet.
    static Result<std::unique_ptr<TableSource>> open(QIODevice &device, const QString &sheet);

    std::optional<QStringList> readRow() override;
    Result<void> rewind() override;

private:
    XlsxSheet() = default;
    Result<void> load(QIODevice &device, const QString &sheet);
    Result<void> readSharedStrings(const QString &part);
    Result<void> readStyles(const QString &part);
    Result<void> readMergedRanges();
    QString sharedString(qint64 index) const;
    QString cellValue(const QString &type, int style, const QString &value) const;

    QString m_sheetPart;
    bool m_date1904 = false;
    // Shared strings in UTF-8, one after the other: a table of many short texts stays small.
    QByteArray m_stringBytes;
    std::vector<quint32> m_stringEnds;
    std::vector<QString> m_styleFormats; // each cell style's number format code
    std::vector<char> m_styleDates;      // whether it shows a date
    MergedRanges m_merges;
    bool m_inData = false;
};

} // namespace vx
