// What a text object's caption is: its own text, import fields, or a serial number. The
// markers decide, before any record is read.
#pragma once

#include <QString>
#include <QStringView>

namespace vx {

enum class CaptionKind { Plain, Import, Numbering };

struct CaptionForm
{
    CaptionKind kind = CaptionKind::Plain;
    // Import: the text after the 8-character marker; numbering: the starting value after
    // the marker and its blank (12 characters); plain: the caption itself.
    QString rest;
};

// Text, PostNET and bar code objects: the marker must open the caption, and an import
// marker needs something other than blanks after it.
CaptionForm textCaptionForm(const QString &caption);

// Rotated text: the marker may stand anywhere in the caption; the characters are cut
// from the caption with its outer blanks removed.
CaptionForm rotatedCaptionForm(const QString &caption);

// The text without its outer blanks; tabs and line breaks belong to a caption and stay.
QStringView trimBlanks(QStringView text);

} // namespace vx
