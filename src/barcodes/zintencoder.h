// The one place that talks to libzint: a symbol encoded from its settings and data, laid
// out as libzint's vector output with its quiet zones.
#pragma once

#include "barcodes/symboldrawing.h"

#include <QByteArray>
#include <QSizeF>

namespace vx {

struct ZintSettings
{
    int symbology = 0;
    int option1 = -1;
    int option2 = 0;
    int option3 = 0;
    int inputMode = 0;
    int eci = 0; // 26 marks the data as UTF-8
    bool humanReadable = false;
    float height = 0; // bar height in modules; 0 for libzint's own
};

struct ZintSymbol
{
    SymbolDrawing drawing; // in libzint's vector units, quiet zones included
    QSizeF size;           // the whole symbol, quiet zones included, in the same units
    qreal module = 2;      // one module in those units
    qreal barHeight = 0;   // the bars' height in modules, as libzint chose it
    int rows = 0;
    int columns = 0; // the symbol's width in modules, without quiet zones
};

// Encodes data (UTF-8, or GS1 with its identifiers in brackets). A refusal or a libzint
// warning that the symbol would not comply gives the error in words and no bars.
ZintSymbol zintEncode(const ZintSettings &settings, const QByteArray &data, bool vector = true);

} // namespace vx
