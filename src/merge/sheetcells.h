// What the sheet readers share: cell texts as a label takes them, merged ranges that repeat
// their top-left value, and the limits of a sheet's parts.
#pragma once

#include "merge/tablesource.h"
#include "merge/zipparts.h"

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace vx {

// The parts a sheet's rows are read from may unpack to this much; the small parts (the
// workbook, its relations, its styles) to less.
inline constexpr PartLimits SheetPartLimits{qint64(256) << 20, qint64(8) << 20};
inline constexpr PartLimits SmallPartLimits{qint64(16) << 20, qint64(1) << 20};
// The most merged ranges of a sheet the readers follow.
inline constexpr qsizetype MaxMergedRanges = 100000;

// Line breaks of a cell as CR LF, as in a CSV field; the text cut at MaxCellChars.
QString cellText(QString text);

// A column's number from 0 in a cell reference ("C7": 2); -1 when it has no letters.
int columnOfReference(QStringView reference);
// A row's number from 1 in a cell reference ("C7": 7); 0 when it has none.
int rowOfReference(QStringView reference);

// Merged ranges, met as the rows go down: every cell of a range reads as its top-left cell.
class MergedRanges
{
public:
    struct Range
    {
        int top = 0, left = 0, bottom = 0, right = 0; // rows from 1, columns from 0
        QString value;
    };
    // False when there are too many to follow.
    bool add(Range range);
    // Sorts the ranges known before the rows are read.
    void sort();
    // Fills the row's cells covered by ranges; the top-left cells of the ranges that begin
    // on this row give their values first.
    void apply(int row, QStringList &cells);
    void restart();
    bool empty() const { return m_ranges.empty(); }

private:
    std::vector<Range> m_ranges; // by top row
    size_t m_next = 0;           // the first range not begun yet
    std::vector<size_t> m_active;
};

// The XML reader's error, or the part's own when it stopped the reading, in words.
QString xmlProblem(const QXmlStreamReader &xml, const ZipPartDevice *part, const QString &name);

// An attribute's value by its local name, whatever prefix its namespace has in the file.
QStringView attributeValue(const QXmlStreamAttributes &attributes, QStringView name);

// Drops the empty cells at a row's end; true when the row holds anything.
bool trimRow(QStringList &cells);

} // namespace vx
