// A sheet of an OpenDocument spreadsheet (ODS), read row by row from its zipped XML: each
// cell's text as the sheet shows it, repeated rows and cells, and merged ranges.
#pragma once

#include "merge/sheetcells.h"
#include "merge/zippedsheet.h"

#include <memory>

namespace vx {

class OdsSheet : public ZippedSheet
{
public:
    static Result<QStringList> sheetNames(QIODevice &device);
    static Result<std::unique_ptr<TableSource>> open(QIODevice &device, const QString &sheet);

    std::optional<QStringList> readRow() override;
    Result<void> rewind() override;

private:
    OdsSheet() = default;
    // Goes to the start of the chosen table in the content.
    bool findTable();
    // The text of the cell the reader stands on, its paragraphs joined by line breaks.
    QString readCellText();

    int m_table = 0; // the chosen table's place, from 0
    MergedRanges m_merges;
    // A row repeated: the copies still to give.
    QStringList m_repeated;
    int m_repeats = 0;
};

} // namespace vx
