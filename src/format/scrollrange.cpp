// The ranges of the design surface's scroll bars for a card size.
#include "format/scrollrange.h"

#include "common/numbers.h"

#include <algorithm>

namespace vx {

ScrollBarSetup scrollBarFor(double cardLength, double surfaceLength)
{
    if (!(cardLength > surfaceLength))
        return {};
    const double clamped = std::clamp(roundHalfEven(cardLength), 0.0, 32767.0);
    const int maximum = int(clamped);
    return {true, maximum, int(roundHalfEven(maximum / 10.0))};
}

} // namespace vx
