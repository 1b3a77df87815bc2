// How many labels one record prints: a number for every record, or the number its own
// field holds (a "Qty" column).
#pragma once

#include "merge/importrecords.h"

#include <QStringList>
#include <optional>

namespace vx {

// The most labels one record prints: more than the most sheets of the largest sheet.
inline constexpr qint64 MaxCopiesPerRecord = 99990000;

// The labels the record prints: copies when no field is named, else the whole number its
// field holds (empty: none; blanks around allowed). Nothing when the field holds no such
// number, or names no field of the file (by a header's name, or by its number).
std::optional<qint64> recordCopies(const ImportFields &fields, const QStringList &names,
                                   int copies, const QString &field);

// Whether the field's text is a number of copies.
std::optional<qint64> copiesNumber(const QString &text);

} // namespace vx
