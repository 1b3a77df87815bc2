// Converting stored colours to Qt's and back.
#include "common/colours.h"

namespace vx {

// Converts between QColor and stored colours, which hold red in the lowest byte, so 0x0000FF is
// red.
QColor toQColor(quint32 bgr)
{
    // With the top bit set, the low byte selects a fixed colour.
    if (bgr & 0x80000000u) {
        switch (bgr & 0xFF) {
        case 5:
            return Qt::white;
        case 8:
        case 18:
            return Qt::black;
        default:
            return QColor(0xC0, 0xC0, 0xC0);
        }
    }
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 fromQColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

} // namespace vx
