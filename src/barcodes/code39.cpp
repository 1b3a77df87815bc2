// Code 39 encoding: the standard character patterns and the element geometry.
#include "barcodes/code39.h"

#include "common/numbers.h"

#include <algorithm>

namespace vx {

namespace {

// Bars print this much thinner than their width on paper would be, spaces this much wider.
constexpr qreal SpaceWidening = 9.6;

struct CharPattern
{
    char character;
    const char *pattern;
};

// The 44 characters of Code 39, elements bar/space alternating, '1' wide.
constexpr CharPattern Characters[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
};

} // namespace

// The member defaults are the full size, so only the two smaller sizes change width and height:
// 19.2 * 2/3 = 12.8 and 480 * 2/3 = 320 for 66, three quarters of each for 75.
Code39Table::Code39Table(int barcodeSize)
{
    if (barcodeSize == 66) {
        narrowWidth = 12.8;
        barHeight = 320;
    } else if (barcodeSize == 75) {
        narrowWidth = 14.4;
        barHeight = 360;
    }
    // Must follow the choice of size, or the gap would keep the full size's base.
    gapBase = narrowWidth;
    for (const CharPattern &c : Characters)
        patterns[uchar(c.character)] = QByteArray(c.pattern);
}

const Code39Table &Code39Table::forRun(int barcodeSize)
{
    static const Code39Table table(barcodeSize);
    return table;
}

// At full size this is 19.2 * 1 - 4.8 = 14.4 before rounding; wideBar has 19.2 * 2.5 - 4.8 = 43.2.
qreal Code39Table::narrowBar() const
{
    return roundHalfEven(narrowWidth * narrowFactor - narrowWidth / 4);
}

qreal Code39Table::wideBar() const
{
    return roundHalfEven(narrowWidth * wideFactor - narrowWidth / 4);
}

// The widening is added after the bar is rounded. Without rounding, a narrow bar and a narrow
// space at full size make 14.4 + 24 = 38.4, two nominal modules of 19.2.
qreal Code39Table::narrowSpace() const
{
    return narrowBar() + SpaceWidening;
}

qreal Code39Table::wideSpace() const
{
    return wideBar() + SpaceWidening;
}

qreal Code39Table::gap() const
{
    return roundHalfEven(narrowWidth / 4 + gapBase);
}

Code39Bars code39Bars(const QString &text, const Code39Table &table)
{
    Code39Bars result;
    // True for an empty text as well. The test comes before the asterisks are added, as they would
    // otherwise be drawn on their own.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u' '; }))
        return result;
    const qreal widths[2][2] = {{table.narrowBar(), table.wideBar()},
                                {table.narrowSpace(), table.wideSpace()}};
    const qreal gap = table.gap();
    const QString symbol = QLatin1Char('*') + text + QLatin1Char('*');
    qreal x = 0;
    for (QChar c : symbol) {
        // Keeps the index inside the 100 patterns. The letter 'd' is code 100 and stops here, so
        // the closing asterisk is not drawn either; 'a' is 97, finds an empty pattern and skips
        // the loop below.
        if (c.unicode() >= table.patterns.size()) {
            result.endedEarly = true;
            break;
        }
        const QByteArray &pattern = table.patterns[c.unicode()];
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            // Even elements are bars; odd ones are spaces, which only move x on. For 'A',
            // 100001001, the wide elements are the bars at 0 and 8 and the space at 5.
            const bool space = i % 2 == 1;
            const qreal width = widths[space][pattern[i] == '1'];
            if (!space)
                result.bars.append(QRectF(x, 0, width, table.barHeight));
            x += width;
        }
        x += gap;
    }
    result.width = x;
    return result;
}

} // namespace vx
