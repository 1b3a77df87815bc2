// How layout objects are named and told apart: the five sets, an element's address,
// the eight kinds and the tag texts that tell them within the text set.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <QHashFunctions>
#include <optional>

namespace vx {

// The five indexed sets every element lives in.
enum class ObjectSet : quint8 {
    Textbox,     // text, PostNET, bar code and the proxies of lines and shapes
    Rotextbox,   // rotated text
    Graphicsbox, // images
    Linebox,     // the drawn part of a line
    Shapebox,    // the drawn part of a rectangle or oval
};

inline constexpr ObjectSet AllObjectSets[] = {ObjectSet::Textbox, ObjectSet::Rotextbox,
                                              ObjectSet::Graphicsbox, ObjectSet::Linebox,
                                              ObjectSet::Shapebox};

// An element: its set and its index. Index 0 is the set's template, never an object.
struct ObjectRef
{
    ObjectSet set = ObjectSet::Textbox;
    qint16 index = 0;

    bool isNull() const { return index < 1; }
    bool operator==(const ObjectRef &) const = default;
};

inline size_t qHash(ObjectRef ref, size_t seed = 0)
{
    return ::qHash((uint(ref.set) << 16) | quint16(ref.index), seed);
}

// OtherCode: a text object printed as one of the bar code registry's other kinds, which
// its tag names ("qrcode:M"); see barcodes/symbology.h.
enum class ObjectKind { Text, PostNet, BarCode, RotatedText, Image, Line, Rectangle, Oval, OtherCode };

// The highest index a set can hand out; the counters never pass it.
inline constexpr qint16 MaxObjectIndex = 32767;

// DragMode values: 1 drags as soon as the mouse goes down on the object, 0 is locked.
inline constexpr qint16 DragLocked = 0;
inline constexpr qint16 DragAutomatic = 1;

// Colours are 0x00BBGGRR; the high bit names a system colour.
inline constexpr quint32 SystemWindowText = 0x80000008u;

// Tags, compared exactly in lower case.
inline constexpr QLatin1String TagText("text");
inline constexpr QLatin1String TagPostNet("postnet");
inline constexpr QLatin1String TagBarCode("barcode");
inline constexpr QLatin1String TagRotate("rotate");
inline constexpr QLatin1String TagLine("line");
inline constexpr QLatin1String TagSquare("square");
inline constexpr QLatin1String TagCircle("circle");

// The kind of a text-set element (or of a shape) from its tag; nothing for any other tag.
std::optional<ObjectKind> kindFromTag(QStringView tag);

// True for the kinds whose size follows their text or is fixed, so their handles do not
// resize; a text or rotated text fitted to its box is resized. This one comparison ignores letter case: it upper-cases the tag first.
bool sizeFollowsText(QStringView tag);

// The caption an object shows while it has no text of its own: "Barcode", "Postnet", or
// "Text Placeholder" for text and rotated text; the other codes start with sample data.
QString placeholderCaption(const QString &tag);
// True for any of the three placeholder captions.
bool isPlaceholderCaption(QStringView caption);

// The set of the drawn part behind a proxy with this tag: Linebox for "line", Shapebox for
// "square" and "circle", nothing for any other tag.
std::optional<ObjectSet> drawnSetForTag(QStringView tag);

} // namespace vx
