// Fuzzes the import file readers: text import records and their fields, spreadsheet rows
// with their sniffed format, and the Merge File Editor's reading of the same files.
#include "common/textcodec.h"
#include "common/textfile.h"
#include "fuzzsupport.h"
#include "merge/delimitedtext.h"
#include "merge/importrecords.h"
#include "merge/mergefile.h"

#include <QBuffer>

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LineReader lines(ImportLineEnds);
        lines.setDevice(&buffer);
        while (const std::optional<QString> record = ReadImportRecord(lines)) {
            int count = 0;
            (void)SplitImportRecord(*record, &count);
        }
    }
    for (const HeaderLine header : {HeaderLine::Detect, HeaderLine::Present}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        DelimitedReader rows;
        rows.setDevice(&buffer, header, 0);
        while (rows.readRow()) {
        }
    }
    (void)parseMergeText(decodeFileText(bytes));
    return 0;
}
