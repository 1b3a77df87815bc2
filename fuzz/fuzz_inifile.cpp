// Fuzzes the settings file reader for a few sections and keys, from memory.
#include "common/inifile.h"
#include "common/textfile.h"
#include "fuzzsupport.h"

#include <QBuffer>

using namespace vx;

// Splits the input into lines at any line end and looks up each pairing of three sections and
// three keys with three room sizes, 27 lookups per input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    // The buffer reads from bytes without copying, so bytes must outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(LineEnds::Any);
    reader.setDevice(&buffer);
    QStringList lines;
    while (const std::optional<QString> line = reader.readLine())
        lines.append(*line);
    for (const char *section : {"Settings", "Printer", ""})
        for (const char *key : {"GridSize", "BarcodeSize", ""})
            for (const int room : {0, 1, 255})
                (void)profileString(lines, QString::fromLatin1(section), QString::fromLatin1(key),
                                    QStringLiteral("none"), room);
    // Results are dropped; a fault shows only as a crash.
    return 0;
}
