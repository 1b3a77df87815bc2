// Fuzzes the workbook readers from memory: the zip, the sheets' list, every sheet's rows with
// their shared strings, styles and merged ranges (XLSX, ODS), and number format codes.
#include "fuzzsupport.h"
#include "merge/cellformat.h"
#include "merge/tablesource.h"

#include <QBuffer>

using namespace vx;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const Result<QStringList> sheets = workbookSheets(buffer);
        const qsizetype count = sheets ? std::min<qsizetype>(sheets->size(), 4) : 1;
        for (qsizetype i = 0; i < count; ++i) {
            buffer.seek(0);
            Result<std::unique_ptr<TableSource>> sheet = openWorkbook(buffer, QString::number(i + 1));
            if (!sheet)
                continue;
            // Rows, then the same again from the start, as a preview going back does.
            for (int pass = 0; pass < 2; ++pass) {
                for (int rows = 0; rows < 5000 && (*sheet)->readRow(); ++rows) {
                }
                if (!(*sheet)->rewind())
                    break;
            }
        }
    }
    // The same bytes as a number format's code.
    const QString code = QString::fromUtf8(bytes.left(256));
    for (const double value : {0.0, -1.5, 46392.604166, 1e300})
        (void)formatNumber(value, code);
    (void)isDateFormat(code);
    return 0;
}
