// Field references in import captions, and the text a caption prints at one label.
#pragma once

#include "merge/importrecords.h"
#include "objects/captionkinds.h"
#include "objects/textmeasure.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vx {

// Replaces every "[n]" by field n of the record (blanks around n allowed), and "[Name]" by
// the field that a header line names so (the same name first, else the same name in other
// capitals); "[Name|default]" and "[Name:form]" as fieldforms.h says. Each reference is expanded once and the scan goes on after the inserted value,
// so brackets in a value stay as they are. A reference whose number is not a whole number
// from 0 to 60 or whose name is no field's, and a "]" with no "[" before it, are kept
// literally. The result stops at MaxExpandedText characters; cut tells whether it did.
QString ExpandImportFields(const QString &text, const ImportFields &fields,
                           const QStringList &names = {}, bool *cut = nullptr);

// The most characters one label's text takes, its fields filled in: a caption repeating a
// long field many times asks for no more.
constexpr qsizetype MaxExpandedText = MaxLabelText;

// The field a name refers to (1-based), or nothing when no header names it so.
std::optional<int> namedField(QStringView name, const QStringList &names);

// The references of an import text: field numbers and names, in the order they stand.
struct FieldReference
{
    int number = 0; // 0 for a name
    QString name;
};
QList<FieldReference> fieldReferences(const QString &text);

// The reference an Import button writes for field number (1-based): "[Name]" where the
// header's name for it reads back as that field (not empty, no brackets, not a number, the
// first of its name), else "[number]".
QString fieldReference(int number, const QStringList &names);

// What stands between fields inserted together.
enum class FieldSeparator { Blank, Comma, LineBreak };
// The references joined by the separator: a blank, a comma and a blank, or CR LF.
QString joinFieldReferences(const QStringList &references, FieldSeparator separator);

// Collapses every run of CR LF pairs to one, so empty fields leave no empty lines.
QString removeEmptyLines(const QString &text);

// What a text, PostNET or bar code object prints at a label: fields expanded and empty
// lines removed, the serial number for count, or the caption itself. With dropEmptyLines a
// line of the caption whose fields all come out blank is left out too, literal text and all.
QString textObjectPrintText(const QString &caption, const ImportFields &fields, qint64 count,
                            const std::function<void()> &beep = {}, const QStringList &names = {},
                            bool *cut = nullptr, bool dropEmptyLines = false);

// What a rotated text object prints at a label; its empty lines are kept, unless dropped as
// for a text object.
QString rotatedTextPrintText(const QString &caption, const ImportFields &fields, qint64 count,
                             const std::function<void()> &beep = {}, const QStringList &names = {},
                             bool *cut = nullptr, bool dropEmptyLines = false);

} // namespace vx
