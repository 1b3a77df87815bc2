// Kinds and tags of layout objects.
#include "objects/objectkinds.h"

#include "barcodes/symbology.h"
#include "objects/textfit.h"

#include <QString>

namespace vx {

// Reads an element's tag to tell its kind, whether its size follows its text, which set holds its
// drawn part and which caption it starts with. Fixed names are tried first; a tag that fits none
// of them goes to readSymbolTag, which finds the other codes. The functions share no state and
// need no order of calls.
std::optional<ObjectKind> kindFromTag(QStringView tag)
{
    if (tag == TagText || (readTextFit(tag) && textTagKind(tag) == TagText))
        return ObjectKind::Text; // fit options may follow the kind
    if (tag == TagPostNet)
        return ObjectKind::PostNet;
    if (tag == TagBarCode)
        return ObjectKind::BarCode;
    if (tag == TagRotate || (readTextFit(tag) && textTagKind(tag) == TagRotate))
        return ObjectKind::RotatedText;
    if (tag == TagLine)
        return ObjectKind::Line;
    if (tag == TagSquare)
        return ObjectKind::Rectangle;
    if (tag == TagCircle)
        return ObjectKind::Oval;
    // A code with a fixed box yields no kind here, though placeholderCaption still returns its
    // start caption.
    if (const auto code = readSymbolTag(tag); code && !code->kind->fixedBox)
        return ObjectKind::OtherCode;
    return std::nullopt;
}

bool sizeFollowsText(QStringView tag)
{
    // A text fitted to its box is sized by its handles.
    if (const std::optional<TextFit> options = readTextFit(tag))
        return !options->fit;
    // Reached only when readTextFit finds nothing; "Barcode" then counts like "barcode", which
    // kindFromTag would not match.
    const QString upper = tag.toString().toUpper();
    return upper == u"TEXT" || upper == u"ROTATE" || upper == u"POSTNET" || upper == u"BARCODE";
}

std::optional<ObjectSet> drawnSetForTag(QStringView tag)
{
    if (tag == TagLine)
        return ObjectSet::Linebox;
    if (tag == TagSquare || tag == TagCircle)
        return ObjectSet::Shapebox;
    return std::nullopt;
}

QString placeholderCaption(const QString &tag)
{
    if (tag == TagBarCode)
        return QStringLiteral("Barcode");
    if (tag == TagPostNet)
        return QStringLiteral("Postnet");
    if (const auto code = readSymbolTag(tag))
        return code->kind->startCaption;
    return QStringLiteral("Text Placeholder");
}

bool isPlaceholderCaption(QStringView caption)
{
    // Exact, case-sensitive match; the start captions of other codes are not in this list.
    return caption == u"Postnet" || caption == u"Barcode" || caption == u"Text Placeholder";
}

} // namespace vx
