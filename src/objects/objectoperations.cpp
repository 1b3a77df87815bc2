// What editing does to the objects of a form.
#include "objects/objectoperations.h"

#include "objects/textfit.h"

#include "barcodes/symbology.h"
#include "common/numbers.h"
#include "common/units.h"
#include "objects/formdocument.h"
#include "objects/recordedit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx {

namespace {

// Colours hold red in the lowest byte and blue in the third, so 0x00FFFF is full green and full
// red, which makes yellow.
const quint32 Green = 0x008000;  // RGB (0, 128, 0)
const quint32 Yellow = 0x00FFFF; // RGB (255, 255, 0)
// Serves both as the limit under which a line counts as nearly flat or upright and as the reach of
// its proxy on either side, so such a proxy is 2 x 96 = 192 twips across.
constexpr float MinProxyHalf = 96;

// When toInt16 gives no value, the result is the end of the range on the value's side, so a corner
// at 40000 twips is reported as 32767 instead of wrapping to a negative number.
qint16 whole(double v)
{
    return toInt16(v).value_or(v < 0 ? -32768 : 32767);
}

// The same clamping for outline edges, at the 32-bit limits.
qint32 pixel(double v)
{
    return toInt32(v).value_or(v < 0 ? INT32_MIN : INT32_MAX);
}

// Codes, lines, rectangles and ovals all fall under the default. For a line or shape this is the
// set of its proxy; the drawn part goes to Linebox or Shapebox in createObject.
ObjectSet setOf(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::RotatedText:
        return ObjectSet::Rotextbox;
    case ObjectKind::Image:
        return ObjectSet::Graphicsbox;
    default:
        return ObjectSet::Textbox;
    }
}

// The tag alone would not do: createObject gives the drawn shape the same tag as its proxy, so the
// set is tested as well.
bool isShapeProxy(const FormDocument &d, ObjectRef ref)
{
    const QString tag = tagOf(d, ref);
    return ref.set == ObjectSet::Textbox && (tag == TagSquare || tag == TagCircle);
}

// The kind a new code takes: the one its tag names, a QR code for any other tag; linear
// codes start with their readable line.
SymbolTag startCodeTag(const QString &tag)
{
    std::optional<SymbolTag> code = readSymbolTag(tag);
    // A code with a fixed box is refused here just like an unreadable tag. The fallback must stay
    // a tag that readSymbolTag knows, because the result is dereferenced without another test.
    if (!code || code->kind->fixedBox)
        code = readSymbolTag(u"qrcode");
    // A colon marks a tag that brings its own options, and those are kept as read; only a bare
    // name takes the kind's default for the readable line.
    if (tag.indexOf(u':') < 0)
        code->options.readableLine = code->kind->readableLine;
    return *code;
}

bool isLineProxy(const FormDocument &d, ObjectRef ref)
{
    return ref.set == ObjectSet::Textbox && tagOf(d, ref) == TagLine;
}

// g x (value \ g), or the value itself when the division fails.
float multipleBelow(double value, double g)
{
    // With value 500 and g 240 the quotient is 2 and the result 480. The callers below pass a g
    // that comes from a qint16, so rounding it changes nothing there.
    const auto q = intDiv(value, g);
    return q ? float(roundHalfEven(g) * double(*q)) : float(value);
}

} // namespace

// Works in a fixed order: take an index, create the element, then fill it through the matching
// edit function. Lines and shapes then get a second element at the same index, which is how the
// other functions here find one from the other.
Result<ObjectRef> createObject(FormDocument &d, ObjectKind kind, const QString &codeTag)
{
    const ObjectSet set = setOf(kind);
    // Taken before anything is created, so an exhausted counter leaves no half-made object behind.
    auto index = d.allocateIndex(set);
    if (!index)
        return index.error();
    const ObjectRef ref{set, *index};
    d.createElement(ref);
    switch (kind) {
    case ObjectKind::Text:
        editText(d, ref.index, [](TextLabel &r) {
            r.FontName = QStringLiteral("Arial");
            r.FontSize = 12;
            r.Left = StartLeft;
            r.Top = StartTop;
            r.Visible = true;
            r.Tag = TagText;
            r.BackStyle = 0;
            // No width or height is set for a text, since its box follows the caption; the kinds
            // below that turn AutoSize off must state their size.
            r.AutoSize = true;
            r.Caption = placeholderCaption(TagText);
            r.DragMode = DragAutomatic;
        });
        break;
    case ObjectKind::RotatedText:
        editRotated(d, ref.index, [](RotatedTextObject &r) {
            auto &c = r.Control;
            c.Caption = placeholderCaption(TagRotate);
            c.FontName = QStringLiteral("Arial");
            c.FontSize = 12;
            c.FontBold = false;
            c.FontUnderline = false;
            c.FontItalic = false;
            c.BackStyle = 0;
            c.Angle = 270; // "Down"
            // Measured only after caption, font and angle are set, and then swapped because the
            // text runs downwards: a caption 1200 wide and 240 high gets a box 240 wide and 1200
            // high.
            const QSizeF size = c.captionSize();
            r.Width = float(size.height());
            r.Height = float(size.width());
            r.Left = StartLeft;
            r.Top = StartTop;
            r.Visible = true;
            r.Tag = TagRotate;
            r.DragMode = DragAutomatic;
        });
        break;
    case ObjectKind::PostNet:
    case ObjectKind::BarCode: {
        const bool postnet = kind == ObjectKind::PostNet;
        editText(d, ref.index, [postnet](TextLabel &r) {
            r.Left = StartLeft;
            r.Top = StartTop;
            r.Visible = true;
            r.Tag = postnet ? TagPostNet : TagBarCode;
            r.AutoSize = false;
            r.Height = postnet ? 240 : 480;
            r.Width = 2880;
            r.BackColor = postnet ? Green : Yellow;
            r.BackStyle = 1;
            r.LinkItem = postnet ? QStringLiteral("2") : QStringLiteral("1");
            // Reads the tag assigned above, so it has to come after it.
            r.Caption = placeholderCaption(r.Tag);
            r.DragMode = DragAutomatic;
        });
        break;
    }
    case ObjectKind::OtherCode: {
        const SymbolTag code = startCodeTag(codeTag);
        editText(d, ref.index, [&code](TextLabel &r) {
            r.Left = StartLeft;
            r.Top = StartTop;
            r.Visible = true;
            // Stores the resolved code, not the codeTag passed in, so a tag that fell back to a QR
            // code is saved as one.
            r.Tag = code.text();
            r.AutoSize = false;
            r.Width = code.kind->startWidth;
            r.Height = code.kind->startHeight;
            r.BackStyle = 0;
            r.Caption = code.kind->startCaption;
            r.DragMode = DragAutomatic;
        });
        break;
    }
    case ObjectKind::Image:
        editImage(d, ref.index, [](ImageObject &r) {
            r.Control.load(QString());
            r.Left = 100;
            r.Top = 100;
            r.Width = 720;
            r.Height = 720;
            r.Visible = true;
            r.DragMode = DragAutomatic;
        });
        break;
    case ObjectKind::Line:
        editText(d, ref.index, [](TextLabel &p) {
            p.Visible = true;
            p.Tag = TagLine;
            p.AutoSize = false;
            p.BorderStyle = 0;
            p.BackStyle = 0;
            // The box runs along the line from x 200 to 1280 and from y 100 to 300, with the line
            // in the middle at y 200, which gives the pointer something to hit.
            p.Left = 200;
            p.Top = 100;
            p.Width = 1080;
            p.Height = 200;
            p.DragMode = DragAutomatic;
        });
        // Uses the proxy's index, not a new one from the Linebox counter; FitLineProxy and
        // dropObject look the line up by that number.
        d.createElement({ObjectSet::Linebox, ref.index});
        editLine(d, ref.index, [](LineObject &l) {
            l.X1 = 200;
            l.Y1 = 200;
            l.X2 = 1280;
            l.Y2 = 200;
            l.BorderWidth = 1;
            l.BorderStyle = 1;
            l.Visible = true;
        });
        // The line was created after its proxy, so the proxy is raised again to lie in front of
        // what it stands for.
        d.bringToFront(ref);
        break;
    case ObjectKind::Rectangle:
    case ObjectKind::Oval: {
        const QLatin1String tag = kind == ObjectKind::Rectangle ? TagSquare : TagCircle;
        editText(d, ref.index, [tag](TextLabel &p) {
            p.Visible = true;
            p.Tag = tag;
            p.AutoSize = false;
            p.BorderStyle = 0;
            p.BackStyle = 0;
            p.Left = StartLeft;
            p.Top = StartTop;
            p.Width = 720;
            p.Height = 720;
            p.DragMode = DragAutomatic;
        });
        d.createElement({ObjectSet::Shapebox, ref.index});
        editShape(d, ref.index, [kind, tag](ShapeObject &s) {
            s.Shape = kind == ObjectKind::Rectangle ? 0 : 2;
            s.Tag = tag;
            s.Left = StartLeft;
            s.Top = StartTop;
            s.FillStyle = 1;
            s.BorderStyle = 1;
            s.BorderWidth = 1;
            s.Visible = true;
        });
        d.bringToFront(ref);
        break;
    }
    }
    return ref;
}

void fitImageToPicture(ImageObject &image)
{
    ImageComponent &c = image.Control;
    c.Property29 = 100;
    const double res = c.resolution() > 0 ? c.resolution() : 400;
    // Pixels become twips through the resolution: 800 pixels at 400 dots per inch are 2 inches, or
    // 2880 twips.
    const double w = dotsToTwips(c.pixelWidth(), res);
    const double h = dotsToTwips(c.pixelHeight(), res);
    // Also guards the division by w below. The tag is set in either case.
    if (w > 0 && h > 0) {
        if (c.isVector()) {
            image.Width = 720;
            image.Height = float(720 * h / w);
        } else {
            image.Width = float(w);
            image.Height = float(h);
        }
    }
    image.Tag = c.fileName();
}

bool reproportionImage(FormDocument &d, qint16 index)
{
    const ImageObject *image = d.Graphicsbox().at(index);
    if (!image || image->Control.pixelWidth() <= 0 || image->Control.pixelHeight() <= 0)
        return false;
    // The edit below needs only this number: a picture of 800 x 400 pixels has the ratio 2, so a
    // box 720 wide becomes 360 high. The size test above keeps the divisor from being zero.
    const double ratio = double(image->Control.pixelWidth()) / image->Control.pixelHeight();
    return editImage(d, index, [ratio](ImageObject &r) { r.Height = float(r.Width / ratio); });
}

bool rotateImage(FormDocument &d, qint16 index)
{
    const ImageObject *image = d.Graphicsbox().at(index);
    if (!image || image->Control.ImageFlags() == 1)
        return false;
    // The turn and the swap are done on a local object that goes into the document only at the
    // end, so a failed Rotate leaves the document as it was.
    ImageObject turned = *image;
    if (!turned.Control.Rotate(90, 0))
        return false;
    std::swap(turned.Width, turned.Height);
    return d.setImage(index, turned);
}

// These ratios repeat the start boxes set in createObject, so a size changed there must be changed
// here too. An OtherCode goes through startCodeTag in both places and so gets the same fallback.
std::optional<float> startAspectRatio(ObjectKind kind, const QString &codeTag)
{
    switch (kind) {
    case ObjectKind::OtherCode: {
        const Symbology *code = startCodeTag(codeTag).kind;
        return code->startHeight / code->startWidth;
    }
    case ObjectKind::Text:
        return 0.0f;
    case ObjectKind::PostNet:
        return 240.0f / 2880.0f;
    case ObjectKind::BarCode:
        return 480.0f / 2880.0f;
    case ObjectKind::Line:
        return 200.0f / 1080.0f;
    case ObjectKind::Image:
    case ObjectKind::Rectangle:
    case ObjectKind::Oval:
        return 1.0f;
    case ObjectKind::RotatedText:
        break;
    }
    return std::nullopt;
}

QRectF objectBox(const FormDocument &d, ObjectRef ref)
{
    // Records without a box have two end points instead. Normalising makes the corner the smaller
    // x and y, whichever way the line was drawn.
    return readRecord(d, ref, QRectF(), [](const auto &r) {
        if constexpr (hasBox<std::decay_t<decltype(r)>>)
            return QRectF(r.Left, r.Top, r.Width, r.Height);
        else
            return QRectF(QPointF(r.X1, r.Y1), QPointF(r.X2, r.Y2)).normalized();
    });
}

// Only works out the place; the object itself is not moved. It must already hold its start box,
// whose corner serves as the offset from the visible corner.
QPointF newObjectPlace(const FormDocument &d, ObjectRef added, const QRectF &visible)
{
    constexpr float Step = 240; // a sixth of an inch: the one before still shows
    const SheetFormat &f = d.CurrentFormat();
    const QRectF card(0, 0, f.LabelWidth, f.LabelHeight);
    QRectF area = visible.intersected(card);
    // When the view shows no part of the card, the search runs over the whole card.
    if (area.isEmpty())
        area = card;
    const QRectF box = objectBox(d, added);
    // With the visible area starting at (1000.4, 500.2) and a start box at (300, 100), the first
    // place tried is (1300, 600).
    const QPointF start(std::floor(area.left()) + box.left(), std::floor(area.top()) + box.top());
    // A new shape's drawn part sits at the same corner as its proxy. Without leaving it out, the
    // object would find its own place taken.
    const std::optional<ObjectRef> drawn =
        added.set == ObjectSet::Textbox ? d.drawnElement(added.index) : std::nullopt;
    QList<QPointF> taken;
    for (const ObjectRef ref : d.StackingOrder())
        if (ref != added && ref != drawn)
            taken.append(objectBox(d, ref).topLeft());
    // Corners less than one twip apart in both directions count as the same place, so small
    // fractions don't hide an overlap.
    const auto free = [&taken](QPointF p) {
        return std::none_of(taken.begin(), taken.end(), [p](QPointF t) {
            return std::abs(t.x() - p.x()) < 1 && std::abs(t.y() - p.y()) < 1;
        });
    };
    // Down the diagonal as far as the view reaches, then the next diagonal a little right.
    const int steps = std::max(1, int(std::min(area.right() - start.x() - box.width(),
                                               area.bottom() - start.y() - box.height()) /
                                      Step) + 1);
    // Tries up to 64 diagonals of steps places each; steps is at least 1, even when the object is
    // larger than the room left.
    for (int k = 0; k < 64 * steps; ++k) {
        const int along = k % steps;
        // Each further diagonal starts 60 twips more to the right. With 3 steps, k = 4 is the
        // second place on the second diagonal: 240 + 60 = 300 right and 240 down.
        const QPointF p = start + QPointF(along * Step + (k / steps) * Step / 4, along * Step);
        if (free(p))
            return p;
    }
    // With every place tried taken, the object goes to the first one and overlaps what is there.
    return start;
}

float aspectOf(const FormDocument &d, ObjectRef ref)
{
    const QRectF b = objectBox(d, ref);
    return b.width() != 0 ? float(b.height() / b.width()) : 0.0f;
}

QString tagOf(const FormDocument &d, ObjectRef ref)
{
    return readRecord(d, ref, QString(), [](const auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            return r.Tag;
        else
            return QString();
    });
}

bool canDrag(const FormDocument &d, ObjectRef ref)
{
    return readRecord(d, ref, false, [](const auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>)
            return r.DragMode == DragAutomatic;
        else
            return false;
    });
}

// Copies one way only, from proxy to shape, so whoever changes the box must change the proxy first
// and call this afterwards.
void SyncShapeToProxy(FormDocument &d, qint16 proxyIndex)
{
    const TextLabel *proxy = d.Textbox().at(proxyIndex);
    if (!proxy)
        return;
    const QRectF box(proxy->Left, proxy->Top, proxy->Width, proxy->Height);
    editShape(d, proxyIndex, [&box](ShapeObject &s) {
        s.Left = float(box.x());
        s.Top = float(box.y());
        s.Width = float(box.width());
        s.Height = float(box.height());
    });
}

void FitLineProxy(FormDocument &d, qint16 proxyIndex)
{
    const LineObject *line = d.Linebox().at(proxyIndex);
    if (!line)
        return;
    // Copied so that the edit below works from values and not through a pointer into the document.
    const LineObject l = *line;
    editText(d, proxyIndex, [&l](TextLabel &p) {
        // Equal ends match neither branch here; the minimum checks further down set the box for
        // that direction.
        if (l.X2 > l.X1) {
            p.Left = l.X1;
            p.Width = l.X2 - l.X1;
        } else if (l.X1 > l.X2) {
            p.Left = l.X2;
            p.Width = l.X1 - l.X2;
        }
        if (l.Y2 > l.Y1) {
            p.Top = l.Y1;
            p.Height = l.Y2 - l.Y1;
        } else if (l.Y1 > l.Y2) {
            p.Top = l.Y2;
            p.Height = l.Y1 - l.Y2;
        }
        // Must follow the plain bounds, as it replaces them. A line from (200, 200) to (1280, 250)
        // first gets the height 50; since that is under 96, the proxy becomes Top 104 and Height
        // 192, centred on Y1 and not on the middle.
        if (std::abs(l.Y1 - l.Y2) < MinProxyHalf) {
            p.Top = l.Y1 - MinProxyHalf;
            p.Height = 2 * MinProxyHalf;
        }
        if (std::abs(l.X1 - l.X2) < MinProxyHalf) {
            p.Left = l.X1 - MinProxyHalf;
            p.Width = 2 * MinProxyHalf;
        }
    });
}

std::optional<DropResult> dropObject(FormDocument &d, ObjectRef ref, float left, float top)
{
    if (!d.contains(ref))
        return std::nullopt;
    // Read before the edit, because both the returned corner and the line's travel depend on where
    // the element was.
    const QRectF before = objectBox(d, ref);
    const DropResult old{whole(before.x()), whole(before.y())};
    editRecord(d, ref, [left, top](auto &r) {
        if constexpr (isDraggable<std::decay_t<decltype(r)>>) {
            r.Left = left;
            r.Top = top;
        }
    });
    if (isLineProxy(d, ref)) {
        const float dx = left - old.OldLeft;
        const float dy = top - old.OldTop;
        editLine(d, ref.index, [dx, dy](LineObject &l) {
            l.X1 += dx;
            l.X2 += dx;
            l.Y1 += dy;
            l.Y2 += dy;
        });
        // The line comes forward with its proxy, as a shape does: what lies in front
        // prints in front.
        d.bringToFront({ObjectSet::Linebox, ref.index});
    } else if (isShapeProxy(d, ref)) {
        // The proxy already has its new corner at this point, and the shape copies it.
        SyncShapeToProxy(d, ref.index);
        d.bringToFront({ObjectSet::Shapebox, ref.index});
    }
    // Comes after the drawn part was raised, which keeps the proxy on top of it. Every other kind
    // of element is raised by a drop as well.
    d.bringToFront(ref);
    return old;
}

// Handles count clockwise from the middle of the top edge: even numbers are sides, odd numbers
// corners.
Outline outlineForHandle(const Outline &current, int handle, QPointF pointer, const QRectF &box,
                         double tppX, double tppY, float aspect)
{
    Outline o = current;
    // The pointer is measured from the handle, so it is the travel added to the old edge. A box at
    // 300, 720 wide, with the pointer at 150 and 15 twips per pixel, gives (300 + 720 + 150) / 15
    // = 78.
    const auto right = [&] { o.Right = pixel((box.x() + box.width() + pointer.x()) / tppX); };
    const auto bottom = [&] { o.Bottom = pixel((box.y() + box.height() + pointer.y()) / tppY); };
    const auto left = [&] { o.Left = pixel((box.x() + pointer.x()) / tppX); };
    const auto top = [&] { o.Top = pixel((box.y() + pointer.y()) / tppY); };
    // Uses the edges as they stand in o, so a corner must move its left or right edge before
    // asking for the span. With Left 20, Right 78 and aspect 0.5 the height is 29 pixels, counted
    // from the edge that stays.
    const auto span = [&] { return double(o.Right - o.Left) * double(aspect); };
    switch (handle) {
    case 0:
        top();
        break;
    case 1:
        right();
        o.Top = pixel(o.Bottom - span());
        break;
    case 2:
        right();
        break;
    case 3:
        right();
        o.Bottom = pixel(o.Top + span());
        break;
    case 4:
        bottom();
        break;
    case 5:
        left();
        o.Bottom = pixel(o.Top + span());
        break;
    case 6:
        left();
        break;
    case 7:
        left();
        o.Top = pixel(o.Bottom - span());
        break;
    default:
        break;
    }
    return o;
}

bool applyOutline(FormDocument &d, ObjectRef ref, Outline o, double tppX, double tppY)
{
    // outlineForHandle lets an edge cross its opposite; the swap keeps width and height from
    // becoming negative.
    if (o.Right < o.Left)
        std::swap(o.Left, o.Right);
    if (o.Bottom < o.Top)
        std::swap(o.Top, o.Bottom);
    const QRectF before = objectBox(d, ref);
    const bool applied = editRecord(d, ref, [&](auto &r) {
        if constexpr (hasBox<std::decay_t<decltype(r)>>) {
            r.Left = float(o.Left * tppX);
            r.Top = float(o.Top * tppY);
            r.Width = float((o.Right - o.Left) * tppX);
            r.Height = float((o.Bottom - o.Top) * tppY);
            if constexpr (std::is_same_v<std::decay_t<decltype(r)>, TextLabel>) {
                // A 2D code stays square: the side the gesture moved sets both.
                const auto code = readSymbolTag(r.Tag);
                if (code && code->kind->square) {
                    // The width wins whenever it changed, as when a corner changes both sides; the
                    // height counts only if the width is still exactly the old one. A code 1440
                    // wide whose bottom edge goes to a height of 1695 becomes 1695 x 1695.
                    const float side = r.Width != float(before.width()) ? r.Width : r.Height;
                    r.Width = side;
                    r.Height = side;
                }
            }
        }
    });
    if (applied && isShapeProxy(d, ref))
        SyncShapeToProxy(d, ref.index);
    return applied;
}

std::optional<QString> removalQuestion(const FormDocument &d, ObjectRef ref)
{
    const QString ask = QStringLiteral("Are you sure you want to delete this %1?");
    if (ref.set == ObjectSet::Graphicsbox) {
        const ImageObject *image = d.Graphicsbox().at(ref.index);
        if (!image)
            return std::nullopt;
        // The inner text is completed first, so a percent sign with a number in a file name is not
        // taken for a place marker.
        return ask.arg(QStringLiteral("graphics object (%1)").arg(image->Tag));
    }
    const QString tag = textTagKind(tagOf(d, ref)).toString(); // without fit options
    if (tag == TagText) {
        const QString caption = d.Textbox().at(ref.index)->Caption;
        // A text still showing its placeholder is reported as empty, like one without a caption,
        // since the user has typed nothing in it.
        const QString shown = isPlaceholderCaption(caption) ? QString() : caption;
        return ask.arg(QStringLiteral("text object (%1)")
                           .arg(shown.isEmpty() ? QStringLiteral("empty") : shown));
    }
    if (tag == TagBarCode)
        return ask.arg(QStringLiteral("bar code object"));
    if (tag == TagPostNet)
        return ask.arg(QStringLiteral("Postnet object"));
    if (tag == TagCircle)
        return ask.arg(QStringLiteral("Circle/Oval object"));
    if (tag == TagSquare)
        return ask.arg(QStringLiteral("Square/Rectangle object"));
    if (tag == TagLine)
        return ask.arg(QStringLiteral("Line object"));
    if (tag == TagRotate)
        return ask.arg(QStringLiteral("Rotatable Text object"));
    return std::nullopt;
}

bool setTextFit(FormDocument &d, ObjectRef ref, const TextFit &options)
{
    if (ref.set == ObjectSet::Rotextbox)
        return editRotated(d, ref.index, [&](RotatedTextObject &r) {
            r.Tag = textFitTag(TagRotate, options);
        });
    // Textbox also holds codes and the proxies of lines and shapes, which are recognised by their
    // tags; writing a text tag over those would change what they are.
    if (ref.set != ObjectSet::Textbox || d.kindOf(ref) != ObjectKind::Text)
        return false;
    return editText(d, ref.index, [&](TextLabel &r) {
        r.Tag = textFitTag(TagText, options);
        r.AutoSize = !options.fit;
    });
}

// The result speaks for ref alone; whether a drawn part was removed is not reported.
bool removeObject(FormDocument &d, ObjectRef ref)
{
    if (ref.set == ObjectSet::Textbox)
        if (const auto drawn = d.drawnElement(ref.index))
            d.destroyElement(*drawn);
    return d.destroyElement(ref);
}

void snapObject(FormDocument &d, ObjectRef ref, qint16 gridSize)
{
    const double g = gridSize;
    // Values up to and including one grid step stay as they are, negative ones too: with a grid of
    // 240, 500 becomes 480 while 100 stays. For sizes this keeps a small shape from shrinking to
    // nothing.
    const auto snap = [g](float &p) {
        if (p > g)
            p = multipleBelow(p, g);
    };
    // Only shapes snap their size. A line's proxy moved here would not take its line along, which
    // is what snapLine is for.
    const bool shape = isShapeProxy(d, ref);
    editRecord(d, ref, [&](auto &r) {
        if constexpr (hasBox<std::decay_t<decltype(r)>>) {
            if (shape) {
                snap(r.Width);
                snap(r.Height);
            }
            snap(r.Left);
            snap(r.Top);
        }
    });
    if (shape)
        SyncShapeToProxy(d, ref.index);
}

void snapLine(FormDocument &d, qint16 proxyIndex, qint16 gridSize)
{
    const double g = gridSize;
    const double t = g / 5;
    // Each coordinate snaps by itself, so a slanted line may change its slope, while a level line
    // stays level because equal values give equal results. A failed intMod leaves the coordinate
    // alone.
    const auto snap = [g, t](float &c) {
        const auto r = intMod(c, g);
        if (!r)
            return;
        // With a grid of 240, t is 48. At 440 the sum 488 passes the next grid line and gives 480;
        // at 400 the sum 448 does not, and the result is 240. A remainder of at most t is too far
        // from the next line to reach it.
        c = double(*r) > t ? multipleBelow(c + t, g) : multipleBelow(c, g);
    };
    if (!editLine(d, proxyIndex, [&](LineObject &l) {
            snap(l.X1);
            snap(l.X2);
            snap(l.Y1);
            snap(l.Y2);
        }))
        return;
    FitLineProxy(d, proxyIndex);
}

void nudgeObject(FormDocument &d, ObjectRef ref, Arrow arrow, qint16 step)
{
    const double s = step;
    const double delta = arrow == Arrow::Left || arrow == Arrow::Up ? -s : s;
    const bool horizontal = arrow == Arrow::Left || arrow == Arrow::Right;
    // Moves a full step and then drops to a multiple. With a step of 240, 500 goes right to 740
    // and then 720, or left to 260 and then 240; a value already on a multiple moves exactly one
    // step.
    const auto nudge = [s, delta](float &c) { c = multipleBelow(c + delta, s); };
    // A line is moved by its own ends and the proxy is fitted from them, the reverse of shapes,
    // where the proxy leads. Each end is aligned by itself, so a length that is no multiple of the
    // step can change.
    if (isLineProxy(d, ref)) {
        editLine(d, ref.index, [&](LineObject &l) {
            nudge(horizontal ? l.X1 : l.Y1);
            nudge(horizontal ? l.X2 : l.Y2);
        });
        FitLineProxy(d, ref.index);
        return;
    }
    editRecord(d, ref, [&](auto &r) {
        if constexpr (hasBox<std::decay_t<decltype(r)>>)
            nudge(horizontal ? r.Left : r.Top);
    });
    if (isShapeProxy(d, ref))
        SyncShapeToProxy(d, ref.index);
}

} // namespace vx
