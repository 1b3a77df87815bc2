// Fuzzes the form template reader and the start-up format reader.
#include "format/formtemplate.h"
#include "fuzzsupport.h"

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::inputFile(data, size, "fmt");
    SheetFormat format;
    (void)readStartupFormat(path, format);
    if (const Result<QStringList> lines = readTemplateLines(path)) {
        qint16 cropMarks = 0;
        applyTemplateLines(*lines, format, cropMarks);
    }
    return 0;
}
