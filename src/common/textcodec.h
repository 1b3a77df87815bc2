// The 8-bit encoding of every file the program reads and writes: Windows-1252, with
// UTF-8 (marked by a byte-order mark) for text that Windows-1252 cannot hold.
#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// Windows-1252 bytes to text; every byte maps to one character, so nothing is lost.
QString decodeWindows1252(QByteArrayView bytes);

// True when every character of the text has a Windows-1252 byte.
bool fitsWindows1252(QStringView text);

// Capitals character by character, as the 8-bit code page makes them: a letter whose
// capital the code page lacks, or that has none of its own (ß), stays as it is.
QString upperCaseWindows1252(QStringView text);

// Text to bytes: Windows-1252 when it fits, otherwise a UTF-8 byte-order mark and UTF-8.
QByteArray encodeFileText(QStringView text);

// Bytes of a whole file or of a line: UTF-8 when they start with the byte-order mark
// (which is dropped), Windows-1252 otherwise.
QString decodeFileText(QByteArrayView bytes);

inline constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

} // namespace vx
