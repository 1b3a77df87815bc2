// Form templates: sheet formats kept in small text files, and the start-up format.
#include "format/formtemplate.h"

#include "common/numbers.h"
#include "common/textfile.h"

namespace vx {

bool readStartupFormat(const QString &path, SheetFormat &format)
{
    LineReader reader;
    if (reader.open(path))
        return false;
    // Eight values are read one after another into the same buffer, which keeps the last
    // line read once the file has ended.
    QString buffer;
    auto next = [&]() -> const QString & {
        if (auto line = reader.readLine())
            buffer = *line;
        return buffer;
    };
    if (auto f = readFlag(next()))
        format.UnitInches = *f;
    if (auto f = readFlag(next()))
        format.UnitMillimetres = *f;
    format.LeftMargin = float(leadingNumber(next()));
    format.TopMargin = float(leadingNumber(next()));
    format.LabelWidth = float(leadingNumber(next()));
    format.LabelHeight = float(leadingNumber(next()));
    if (auto rows = toInt16(leadingNumber(next())))
        format.Rows = *rows;
    if (auto columns = toInt16(leadingNumber(next())))
        format.Columns = *columns;
    return true;
}

void applyFallbackFormat(SheetFormat &format, double surfaceWidth, double surfaceHeight)
{
    format.LeftMargin = 720;
    format.TopMargin = 720;
    format.LabelWidth = float(surfaceWidth - 120);
    format.LabelHeight = float(surfaceHeight - 120);
    format.Rows = 1;
    format.Columns = 1;
}

} // namespace vx
