// Fuzzes the bar code tags and data. The input is a tag, a NUL, then the data (UTF-8); the
// data is checked and encoded into a box sized from the input's length.
#include "barcodes/symbology.h"
#include "merge/vcard.h"
#include "fuzzsupport.h"

#include <cstdlib>

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype split = bytes.indexOf('\0');
    const QString tag = QString::fromLatin1(split < 0 ? bytes : bytes.left(split));
    const QString text = split < 0 ? QString() : QString::fromUtf8(bytes.mid(split + 1));

    (void)contactParts(text);
    const std::optional<SymbolTag> code = readSymbolTag(tag);
    if (!code)
        return 0;
    // A tag read is written back in one spelling that reads as the same code.
    const std::optional<SymbolTag> again = readSymbolTag(code->text());
    if (!again || again->kind != code->kind || !(again->options == code->options))
        std::abort();
    const QSizeF box(double(size % 9000) + 1, double((size * 31) % 4000) + 1);
    const QString reason = validateSymbol(*code, text, box);
    const SymbolDrawing drawing = encodeSymbol(*code, text, box);
    // Printing refuses exactly what the check refuses; what prints stays inside its box.
    if (!code->kind->fixedBox) {
        if (drawing.ok() != reason.isEmpty())
            std::abort();
        for (const QRectF &bar : drawing.bars)
            if (bar.left() < -1e-3 || bar.top() < -1e-3 || bar.right() > box.width() + 1e-3 ||
                bar.bottom() > box.height() + 1e-3)
                std::abort();
    }
    return 0;
}
