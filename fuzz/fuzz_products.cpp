// Fuzzes the label product readers: the peer's XML templates and the shipped catalogue's
// text format, then maps what they accept to sheet formats, label pictures and searches.
#include "format/productcatalogue.h"
#include "format/productfile.h"
#include "fuzzsupport.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    PaperSizes papers = basicPaperSizes();
    ProductCatalogue catalogue;
    catalogue.add(readTemplateXml(bytes, QStringLiteral("fuzz.xml"), papers));
    catalogue.add(readProductText(bytes, QStringLiteral("fuzz.products")));
    catalogue.finish();
    for (const LabelProduct &p : catalogue.products()) {
        const ProductSheet sheet = productSheet(p);
        // The sheet format's own bound holds for everything the readers accept.
        if (int(sheet.format.Rows) * int(sheet.format.Columns) > MaxProductLabels)
            __builtin_trap();
        (void)productLabelRects(p);
        (void)labelGuide(p);
        (void)p.sizeText();
    }
    (void)catalogue.search(QString::fromUtf8(bytes.left(40)));
    return 0;
}
