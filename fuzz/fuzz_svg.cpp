// Fuzzes the taking of other files out of vector pictures, compressed or not: whatever it
// gives back names no other file.
#include "fuzzsupport.h"
#include "objects/svgcontent.h"

#include <QXmlStreamReader>
#include <cstdlib>

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<QByteArray> svg = selfContainedSvg(fuzz::bytesOf(data, size), 1 << 20);
    if (!svg)
        return 0;
    QXmlStreamReader xml(*svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"image")
            continue;
        for (const QXmlStreamAttribute &a : xml.attributes())
            if (a.name() == u"href" &&
                !a.value().trimmed().startsWith(u"data:", Qt::CaseInsensitive))
                std::abort();
    }
    return 0;
}
