// Fuzzes field expansion and numbering. The input is a caption, a NUL, then the record's
// fields one to a line; the same fields serve as a header's names.
#include "fuzzsupport.h"
#include "merge/captionforms.h"
#include "merge/numbering.h"

#include <cstdlib>

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const qsizetype split = bytes.indexOf('\0');
    const QString caption = QString::fromLatin1(split < 0 ? bytes : bytes.left(split));
    const QStringList values =
        split < 0 ? QStringList() : QString::fromLatin1(bytes.mid(split + 1)).split(u'\n');
    ImportFields fields;
    for (qsizetype i = 0; i < values.size() && i < MaxImportField; ++i)
        fields[int(i + 1)] = values[i];

    bool cut = false;
    const QString expanded = ExpandImportFields(caption, fields, values, &cut);
    if (expanded.size() > MaxExpandedText)
        std::abort();
    (void)fieldReferences(caption);
    const qint64 count = qint64(size) * 7919 - 1000;
    (void)textObjectPrintText(caption, fields, count, {}, values);
    (void)rotatedTextPrintText(caption, fields, count, {}, values);
    (void)NextSerialNumber(caption, count);
    (void)NextSerialNumber(caption, std::numeric_limits<qint64>::max());
    return 0;
}
