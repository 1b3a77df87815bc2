// The labels of one record.
#include "print/recordcopies.h"

#include "merge/captionforms.h"

#include <cmath>

namespace vx {

std::optional<qint64> copiesNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const double n = t.toDouble(&ok);
    // "2" and "2.0" as a sheet may write it; "2.5", "-1" and "two" are no count of labels.
    if (!ok || !std::isfinite(n) || n < 0 || n != std::floor(n))
        return std::nullopt;
    return qint64(std::min<double>(n, MaxCopiesPerRecord));
}

std::optional<qint64> recordCopies(const ImportFields &fields, const QStringList &names,
                                   int copies, const QString &field)
{
    if (field.trimmed().isEmpty())
        return std::max(copies, 0);
    std::optional<int> number = namedField(field.trimmed(), names);
    if (!number) {
        bool ok = false;
        const int n = field.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > MaxImportField)
            return std::nullopt;
        number = n;
    }
    return copiesNumber(fields[size_t(*number)]);
}

} // namespace vx
