// Colours as the form stores them, 0x00BBGGRR, and as Qt paints them.
#pragma once

#include <QColor>

namespace vx {

// A stored colour as Qt paints it; a system colour (high bit set) maps to the role it names:
// window text black, window white, every other one the button face grey.
QColor toQColor(quint32 bgr);
// The stored form of a colour: its red, green and blue; alpha is dropped.
quint32 fromQColor(const QColor &color);

} // namespace vx
