// Cell texts, references and merged ranges of the sheet readers.
#include "merge/sheetcells.h"

#include <algorithm>

namespace vx {

// Tidies cell text, splits references such as C7, spreads merged values and looks up XML
// attributes for the sheet readers. MergedRanges holds the state: add() collects ranges, sort()
// orders those known beforehand, and apply() walks them with a cursor that only moves forward, so
// rows must come in rising order until restart(). cellText() first brings CR LF and lone CR to LF,
// so that writing CR LF at the end doubles no break.
QString cellText(QString text)
{
    if (text.contains(u'\r') || text.contains(u'\n')) {
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    }
    if (text.size() > MaxCellChars)
        text.truncate(MaxCellChars);
    return text;
}

int columnOfReference(QStringView reference)
{
    qint64 column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t c = reference[i].toUpper().unicode();
        if (c < u'A' || c > u'Z')
            return -1;
        // Letters count in base 26 with A as 1: AB gives 1 * 26 + 2 = 28, returned as column 27.
        // Testing the limit at each letter keeps a long run from overflowing.
        column = column * 26 + (c - u'A' + 1);
        if (column > 1 << 20)
            return -1;
    }
    return i == 0 ? -1 : int(column - 1);
}

int rowOfReference(QStringView reference)
{
    qsizetype i = 0;
    while (i < reference.size() && reference[i].isLetter())
        ++i;
    bool ok = false;
    const int row = reference.mid(i).toInt(&ok);
    return ok && row > 0 ? row : 0;
}

bool MergedRanges::add(Range range)
{
    // False means only that the list is full; ranges that are dropped below still return true.
    if (qsizetype(m_ranges.size()) >= MaxMergedRanges)
        return false;
    if (range.top < 1 || range.left < 0 || range.bottom < range.top || range.right < range.left)
        return true; // a range that covers nothing
    range.bottom = std::min(range.bottom, MaxSheetRows);
    range.right = std::min(range.right, MaxRowCells - 1);
    if (range.left >= MaxRowCells)
        return true;
    // Ranges met as the rows are read begin at the row being read, after those begun.
    m_ranges.push_back(std::move(range));
    return true;
}

void MergedRanges::sort()
{
    std::stable_sort(m_ranges.begin(), m_ranges.end(),
                     [](const Range &a, const Range &b) { return a.top < b.top; });
}

void MergedRanges::restart()
{
    m_next = 0;
    m_active.clear();
}

void MergedRanges::apply(int row, QStringList &cells)
{
    // m_active holds indexes, not pointers, because add() may move the ranges in memory between
    // rows.
    std::erase_if(m_active, [&](size_t i) { return m_ranges[i].bottom < row; });
    while (m_next < m_ranges.size() && m_ranges[m_next].top <= row) {
        Range &range = m_ranges[m_next];
        // Values are taken before the filling below, so a new range reads the row's own cell and
        // not one filled by another range.
        if (range.top == row)
            range.value = range.left < cells.size() ? cells[range.left] : QString();
        if (range.bottom >= row)
            m_active.push_back(m_next);
        ++m_next;
    }
    // With x merged over B2:C3, row 2 goes from a, x to a, x, x, and an empty row 3 becomes an
    // empty cell, x, x.
    for (const size_t i : m_active) {
        const Range &range = m_ranges[i];
        if (range.value.isEmpty())
            continue;
        if (cells.size() <= range.right)
            while (cells.size() <= range.right)
                cells.append(QString());
        for (int c = range.left; c <= range.right; ++c)
            if (!(c == range.left && row == range.top))
                cells[c] = range.value;
    }
}

QString xmlProblem(const QXmlStreamReader &xml, const ZipPartDevice *part, const QString &name)
{
    if (part && !part->failure().isEmpty())
        return part->failure();
    return QStringLiteral("its part %1 is damaged (line %2: %3)")
        .arg(name)
        .arg(xml.lineNumber())
        .arg(xml.errorString());
}

QStringView attributeValue(const QXmlStreamAttributes &attributes, QStringView name)
{
    // The first match wins. The result is a view, not a copy, and a null one when there is no
    // match.
    for (const QXmlStreamAttribute &a : attributes)
        if (a.name() == name)
            return a.value();
    return {};
}

bool trimRow(QStringList &cells)
{
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return !cells.isEmpty();
}

} // namespace vx
