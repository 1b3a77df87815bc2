// The ranges of the design surface's scroll bars for a card size.
#pragma once

#include <QSizeF>
#include <QString>

namespace vx {

// The longest card side the surface can scroll over, twips.
constexpr double MaxShownCardLength = 32767;

// The card as the surface shows it: each side at most MaxShownCardLength.
QSizeF shownCardSize(const QSizeF &card);

// Said when the surface shows less than the card.
QString cardClampedMessage(const QSizeF &card, bool millimetres);

struct ScrollBarSetup
{
    bool visible = false;
    int maximum = 0;   // the card's length in twips, held in a 16-bit range
    int smallStep = 0; // a tenth of the maximum
    bool operator==(const ScrollBarSetup &) const = default;
};

// A bar shows when the card is longer than the surface. Cards longer than 32767 twips are
// scrolled over the first 32767 twips only: the range is clamped.
ScrollBarSetup scrollBarFor(double cardLength, double surfaceLength);

} // namespace vx
