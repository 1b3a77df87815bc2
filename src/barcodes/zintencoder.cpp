// Encoding through libzint and reading its vector output.
#include "barcodes/zintencoder.h"

#include <QRegularExpression>
#include <memory>
#include <zint.h>

namespace vx {

namespace {

struct SymbolDeleter
{
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

// libzint's message without its "Error 123: " number.
QString reasonFrom(const char *errtxt)
{
    static const QRegularExpression number(QStringLiteral("^(Error|Warning) \\d+: "));
    QString reason = QString::fromUtf8(errtxt).remove(number).trimmed();
    if (reason.isEmpty())
        reason = QStringLiteral("The data cannot be encoded");
    return reason;
}

} // namespace

ZintSymbol zintEncode(const ZintSettings &settings, const QByteArray &data, bool vector)
{
    ZintSymbol out;
    if (data.isEmpty()) {
        out.drawing.error = QStringLiteral("There is no data to encode");
        return out;
    }
    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) {
        out.drawing.error = QStringLiteral("Out of memory");
        return out;
    }
    zint_symbol *s = symbol.get();
    s->symbology = settings.symbology;
    s->option_1 = settings.option1;
    s->option_2 = settings.option2;
    s->option_3 = settings.option3;
    s->input_mode = settings.inputMode;
    s->eci = settings.eci;
    s->show_hrt = settings.humanReadable ? 1 : 0;
    s->output_options = BARCODE_QUIET_ZONES;
    if (settings.height > 0)
        s->height = settings.height;
    const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
    const int result = vector ? ZBarcode_Encode_and_Buffer_Vector(s, bytes, int(data.size()), 0)
                              : ZBarcode_Encode(s, bytes, int(data.size()));
    // A warning that the symbol would not comply (a GS1 check digit, say) refuses the data
    // as an error does; other warnings only tell what libzint chose.
    if (result >= ZINT_WARN_NONCOMPLIANT) {
        out.drawing.error = reasonFrom(s->errtxt);
        return out;
    }
    out.rows = s->rows;
    out.columns = s->width;
    if (!vector || !s->vector)
        return out;
    out.size = QSizeF(s->vector->width, s->vector->height);
    out.barHeight = s->height;
    out.module = 2.0 * double(s->scale > 0 ? s->scale : 1);
    for (const zint_vector_rect *r = s->vector->rectangles; r; r = r->next) {
        // Colour 0 and above would be a background patch; the codes here draw in one ink.
        if (r->colour < 0)
            out.drawing.bars.append(QRectF(r->x, r->y, r->width, r->height));
    }
    for (const zint_vector_string *t = s->vector->strings; t; t = t->next)
        out.drawing.texts.append({QPointF(t->x, t->y), t->fsize, t->halign,
                                  QString::fromUtf8(reinterpret_cast<const char *>(t->text),
                                                    t->length)});
    return out;
}

} // namespace vx
