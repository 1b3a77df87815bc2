// The design surface's picture of a bar code object.
#pragma once

class QPainter;

namespace vx {

struct TextLabel;

// A code object in its box: the real symbol for plain data; a grey placeholder with the
// caption for import fields or numbering, or with the reason for data the code cannot
// encode.
void paintCodePreview(QPainter &painter, const TextLabel &label);

} // namespace vx
