// Reading the sheets and starting label fields of the controls.
#include "print/printcontrols.h"

#include "common/numbers.h"

#include <algorithm>

namespace vx {

int wholeSheets(const QString &field)
{
    const double n = leadingNumber(field);
    return n >= 1 ? int(std::min(n, 1e9)) : 0;
}

int startingLabel(const QString &field)
{
    const double n = roundHalfEven(leadingNumber(field));
    return n >= 1 ? int(std::min(n, 1e9)) : 1;
}

} // namespace vx
