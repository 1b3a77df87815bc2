// Typed position and size, and the stacking order of objects.
#include "objects/objectplacement.h"

#include "objects/formdocument.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"

#include <cmath>

namespace vx {

namespace {
// Lengths a form file keeps: whole twips of a card side and then some.
bool storable(double v)
{
    return std::isfinite(v) && std::abs(v) <= 1.0e6;
}

// Tells apart the records editRecord may hand over: a LineObject has ends instead of a box, so the
// assignments to Left and Top must not be compiled for it.
template <typename R>
constexpr bool hasPlaceBox = requires(R r) {
    r.Left;
    r.Top;
    r.Width;
    r.Height;
};
} // namespace

std::optional<Placement> placementOf(const FormDocument &d, ObjectRef ref)
{
    if (!d.contains(ref))
        return std::nullopt;
    Placement p;
    const QString tag = tagOf(d, ref);
    // A line is addressed by its proxy, whose index is also that of the drawn line; a shape's
    // proxy goes on to the box below.
    if (ref.set == ObjectSet::Textbox && tag == TagLine) {
        const LineObject *line = d.Linebox().at(ref.index);
        if (!line)
            return std::nullopt;
        p.isLine = true;
        p.ends = QLineF(line->X1, line->Y1, line->X2, line->Y2);
        return p;
    }
    p.box = objectBox(d, ref);
    // tagOf gives an empty tag for an image, so its set decides before the tag is asked.
    p.sizable = ref.set == ObjectSet::Graphicsbox || !sizeFollowsText(tag);
    return p;
}

bool applyPlacement(FormDocument &d, ObjectRef ref, const Placement &p)
{
    const auto current = placementOf(d, ref);
    if (!current || current->isLine != p.isLine)
        return false;
    // The lengths are checked before the edit, so a refusal changes nothing. The proxy is fitted
    // last because its box comes from the new ends.
    if (p.isLine) {
        const QLineF &e = p.ends;
        if (!storable(e.x1()) || !storable(e.y1()) || !storable(e.x2()) || !storable(e.y2()))
            return false;
        editLine(d, ref.index, [&](LineObject &l) {
            l.X1 = float(e.x1());
            l.Y1 = float(e.y1());
            l.X2 = float(e.x2());
            l.Y2 = float(e.y2());
        });
        FitLineProxy(d, ref.index);
        return true;
    }
    const QRectF &b = p.box;
    if (!storable(b.x()) || !storable(b.y()) || !storable(b.width()) || !storable(b.height()))
        return false;
    // A negative size is refused only where it would be stored: for self-sizing text a width of -5
    // is ignored and the move still happens.
    if (current->sizable && (b.width() < 0 || b.height() < 0))
        return false;
    const bool sizable = current->sizable;
    editRecord(d, ref, [&](auto &r) {
        if constexpr (hasPlaceBox<std::decay_t<decltype(r)>>) {
            r.Left = float(b.x());
            r.Top = float(b.y());
            if (sizable) {
                r.Width = float(b.width());
                r.Height = float(b.height());
            }
        }
    });
    if (d.drawnElement(ref.index) && ref.set == ObjectSet::Textbox)
        SyncShapeToProxy(d, ref.index);
    return true;
}

void bringObjectToFront(FormDocument &d, ObjectRef ref)
{
    if (ref.set == ObjectSet::Textbox)
        if (const auto drawn = d.drawnElement(ref.index))
            d.bringToFront(*drawn);
    d.bringToFront(ref);
}

// The reverse of bringing to front: the proxy goes back first, then the drawn part behind it. The
// other way round the drawn part would cover its proxy.
void sendObjectToBack(FormDocument &d, ObjectRef ref)
{
    d.sendToBack(ref);
    if (ref.set == ObjectSet::Textbox)
        if (const auto drawn = d.drawnElement(ref.index))
            d.sendToBack(*drawn);
}

} // namespace vx
