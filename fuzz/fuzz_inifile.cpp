// Fuzzes the settings file reader for a few sections and keys.
#include "common/inifile.h"
#include "fuzzsupport.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::inputFile(data, size, "ini");
    for (const char *section : {"Settings", "Printer", ""})
        for (const char *key : {"GridSize", "BarcodeSize", ""})
            for (const int room : {0, 1, 255})
                (void)readProfileString(path, QString::fromLatin1(section),
                                        QString::fromLatin1(key), QStringLiteral("none"), room);
    return 0;
}
