// Changing one element's record in place: copy, change, put back (views are told).
#pragma once

#include "objects/formdocument.h"

namespace vx {

// Each returns false, changing nothing, when the index is a hole.
template <typename F> bool editText(FormDocument &d, qint16 index, F &&change)
{
    const TextLabel *r = d.Textbox().at(index);
    if (!r)
        return false;
    TextLabel copy = *r;
    change(copy);
    return d.setText(index, copy);
}

template <typename F> bool editRotated(FormDocument &d, qint16 index, F &&change)
{
    const RotatedTextObject *r = d.Rotextbox().at(index);
    if (!r)
        return false;
    RotatedTextObject copy = *r;
    change(copy);
    return d.setRotatedText(index, copy);
}

template <typename F> bool editImage(FormDocument &d, qint16 index, F &&change)
{
    const ImageObject *r = d.Graphicsbox().at(index);
    if (!r)
        return false;
    ImageObject copy = *r;
    change(copy);
    return d.setImage(index, copy);
}

template <typename F> bool editLine(FormDocument &d, qint16 index, F &&change)
{
    const LineObject *r = d.Linebox().at(index);
    if (!r)
        return false;
    LineObject copy = *r;
    change(copy);
    return d.setLine(index, copy);
}

template <typename F> bool editShape(FormDocument &d, qint16 index, F &&change)
{
    const ShapeObject *r = d.Shapebox().at(index);
    if (!r)
        return false;
    ShapeObject copy = *r;
    change(copy);
    return d.setShape(index, copy);
}

} // namespace vx
