// Bounds on the lengths of objects.
#include "objects/lengthbounds.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace vx {

namespace {

// The limit itself passes, on either side of zero; NaN and infinities fail whatever the limit.
bool within(std::initializer_list<float> lengths, double limit)
{
    return std::all_of(lengths.begin(), lengths.end(),
                       [limit](float v) { return std::isfinite(v) && std::fabs(v) <= limit; });
}

void boundAll(std::initializer_list<float *> lengths, double limit)
{
    for (float *v : lengths)
        *v = boundedLength(*v, limit);
}

} // namespace

float boundedLength(double value, double limit)
{
    // std::clamp would hand NaN back unchanged, so it becomes 0 first. Infinities end at plus or
    // minus limit, which must not be negative.
    if (std::isnan(value))
        return 0;
    return float(std::clamp(value, -limit, limit));
}

bool withinBound(const TextLabel &o, double limit)
{
    // Font sizes are in points, so the twip limit is divided: 20000 twips allow 1000 points.
    if (!within({o.Left, o.Top}, limit) || !within({o.FontSize}, limit / TwipsPerPoint))
        return false;
    // An auto-sizing label takes its caption's size, so its stored size is not checked.
    return o.AutoSize || within({o.Width, o.Height}, limit);
}

bool withinBound(const RotatedTextObject &o, double limit)
{
    return within({o.Left, o.Top, o.Width, o.Height}, limit) &&
           within({o.Control.FontSize}, limit / TwipsPerPoint);
}

bool withinBound(const ImageObject &o, double limit)
{
    return within({o.Left, o.Top, o.Width, o.Height}, limit);
}

bool withinBound(const LineObject &o, double limit)
{
    return within({o.X1, o.Y1, o.X2, o.Y2}, limit);
}

bool withinBound(const ShapeObject &o, double limit)
{
    // Left and Width are checked separately, so the right edge may lie at twice the limit.
    return within({o.Left, o.Top, o.Width, o.Height}, limit);
}

void bound(TextLabel &o, double limit)
{
    boundAll({&o.Left, &o.Top, &o.Width, &o.Height}, limit);
    o.FontSize = boundedLength(o.FontSize, limit / TwipsPerPoint);
}

void bound(RotatedTextObject &o, double limit)
{
    boundAll({&o.Left, &o.Top, &o.Width, &o.Height}, limit);
    o.Control.FontSize = boundedLength(o.Control.FontSize, limit / TwipsPerPoint);
}

void bound(ImageObject &o, double limit)
{
    boundAll({&o.Left, &o.Top, &o.Width, &o.Height}, limit);
}

void bound(LineObject &o, double limit)
{
    // Clamping each coordinate alone can change the slope: with limit 100, a line from 0,0 to
    // 200,50 ends at 100,50.
    boundAll({&o.X1, &o.Y1, &o.X2, &o.Y2}, limit);
}

void bound(ShapeObject &o, double limit)
{
    boundAll({&o.Left, &o.Top, &o.Width, &o.Height}, limit);
}

} // namespace vx
