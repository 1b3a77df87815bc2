// Records of a text import file: reading one record from the file and splitting it into fields.
#pragma once

#include "common/textfile.h"

#include <QString>
#include <array>
#include <optional>

namespace vx {

// Highest field number of a record; the fields after it are dropped.
inline constexpr int MaxImportField = 60;
// The most characters of a text import record, and of one of its lines in bytes, that are
// kept: more than 60 fields of a label's longest text.
inline constexpr qsizetype MaxImportRecordLength = qsizetype(8) << 20;

// Fields 0 to MaxImportField of the current record. Field 0 is never filled, and the
// fields after the record's last one are empty.
using ImportFields = std::array<QString, MaxImportField + 1>;

// Import files come from our own Merge File Editor (CR LF) and from other programs, so
// their reader takes CR LF, LF alone and CR alone as line ends.
inline constexpr LineEnds ImportLineEnds = LineEnds::Any;

// The next record: its lines joined by CR LF. A record ends after a line that is empty or
// whose last character is a double quote, or at the end of the file. Nothing when the
// reader is already at the end.
std::optional<QString> ReadImportRecord(LineReader &reader);

// The fields of one record, numbered from 1; count, when given, gets how many the record
// holds (at most MaxImportField).
ImportFields SplitImportRecord(const QString &record, int *count = nullptr);

} // namespace vx
