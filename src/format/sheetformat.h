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

    float ColumnPitch() const { return LabelWidth + ColumnGap; }
    float RowPitch() const { return LabelHeight + RowGap; }

    bool operator==(const SheetFormat &) const = default;
};

} // namespace vx
