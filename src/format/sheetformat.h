// The sheet format: card size, rows, columns, margins and gaps, all lengths in twips.
#pragma once

#include "common/numbers.h"
#include "common/units.h"

#include <QString>
#include <QtGlobal>
#include <cmath>

namespace vx {

// A length for a message in the format's unit: "0.75 in" to the hundredth of an inch,
// "12.7 mm" to the tenth of a millimetre.
inline QString lengthText(double twips, bool millimetres)
{
    return millimetres ? formatDouble(std::round(twips / TwipsPerMillimetre * 10) / 10) + " mm"
                       : formatDouble(std::round(twips / TwipsPerInch * 100) / 100) + " in";
}

// A roll of labels for a label printer rather than sheets: every row of labels is a page of
// its own, the roll's width across and the label's length along the feed.
struct RollFeed
{
    enum Kind : qint8 { None, DieCut, Continuous };
    Kind kind = None;
    float Width = 0;     // across the print head, twips: the labels across and their gaps
    float MinLength = 0; // continuous tape: the shortest and longest a label is cut, twips
    float MaxLength = 0;

    bool isRoll() const { return kind != None; }
    bool operator==(const RollFeed &) const = default;
};

struct SheetFormat
{
    float LeftMargin = 0;
    float TopMargin = 0;
    float LabelWidth = 0;
    float LabelHeight = 0;
    qint16 Rows = 0;
    qint16 Columns = 0;
    float ColumnGap = 0;
    float RowGap = 0;
    bool UnitInches = false;
    bool UnitMillimetres = false;
    qint16 CropMarks = 0;
    // Sheets unless it says otherwise; kept in the form file's header line that readers
    // ignore, so a reader that knows nothing of rolls reads a one-row format.
    RollFeed Roll;

    float ColumnPitch() const { return LabelWidth + ColumnGap; }
    float RowPitch() const { return LabelHeight + RowGap; }

    bool operator==(const SheetFormat &) const = default;
};

} // namespace vx
