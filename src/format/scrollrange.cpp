// The ranges of the design surface's scroll bars for a card size.
#include "format/scrollrange.h"

#include "common/numbers.h"
#include "format/sheetformat.h"

#include <algorithm>
#include <cmath>

namespace vx {

QSizeF shownCardSize(const QSizeF &card)
{
    // NaN compares false and is shown as nothing.
    auto clamp = [](double length) {
        return length > 0 ? std::min(length, MaxShownCardLength) : 0.0;
    };
    return QSizeF(clamp(card.width()), clamp(card.height()));
}

QString cardClampedMessage(const QSizeF &card, bool millimetres)
{
    auto length = [millimetres](double twips) { return lengthText(twips, millimetres); };
    return QStringLiteral("The card is %1 wide and %2 high: the design surface shows no "
                          "more than %3 of either side.")
        .arg(length(card.width()), length(card.height()), length(MaxShownCardLength));
}

ScrollBarSetup scrollBarFor(double cardLength, double surfaceLength)
{
    if (!(cardLength > surfaceLength))
        return {};
    const double clamped = std::clamp(roundHalfEven(cardLength), 0.0, 32767.0);
    const int maximum = int(clamped);
    return {true, maximum, int(roundHalfEven(maximum / 10.0))};
}

} // namespace vx
