// A text's fit options, carried in its tag after the kind ("text:fit=6:wrap:drop"), so a
// reader that knows only the kind still reads a plain text.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace vx {

struct TextFit
{
    bool fit = false;     // laid out in the object's box, shrunk to fit
    float smallest = 6;   // the smallest size shrinking goes to, points
    bool wrap = false;    // lines are broken between words to fit the box's width
    bool drop = false;    // lines whose fields are all empty are left out

    bool operator==(const TextFit &) const = default;
};

inline constexpr float DefaultSmallestSize = 6;
inline constexpr float FitStep = 0.5; // points shrunk at a time

// The options of a "text" or "rotate" tag with options; nothing for any other tag,
// bar codes' included. "text" alone reads as no options. Options this program does not know
// are passed over, so a newer form still reads.
std::optional<TextFit> readTextFit(QStringView tag);

// The kind of a text tag without its options: "text" for "text:fit=6".
QStringView textTagKind(QStringView tag);

// The tag for a kind ("text" or "rotate") with these options: the kind alone without any.
QString textFitTag(const QString &kind, const TextFit &options);

} // namespace vx
