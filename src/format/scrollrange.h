// The ranges of the design surface's scroll bars for a card size.
#pragma once

namespace vx {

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
