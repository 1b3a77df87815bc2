// Grid lines and ruler numbers of the design surface, computed without a window.
#pragma once

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

namespace vx {

enum class RulerKind { None, Inches, Centimetres };

struct RulerNumber
{
    QPointF topLeft; // twips from the card's top-left corner
    QString text;    // as a positive number prints: a leading blank for the sign
    bool operator==(const RulerNumber &) const = default;
};

struct GridDrawing
{
    QList<QLineF> lines;
    QList<RulerNumber> numbers;
};

// Inches for 180, 360 and 720; centimetres for 576, 288, 144 and 72; none otherwise.
RulerKind rulerKindFor(int gridSize);

// The grid over a card of width x height twips at gridSize twips. Below 72 only the
// card's bottom and right edges are drawn. Where the grid has ruler numbers they count in
// measure when one is given (the form's own inches or centimetres), at every whole unit;
// else in the grid's own unit.
GridDrawing computeGrid(double width, double height, int gridSize,
                        RulerKind measure = RulerKind::None);

} // namespace vx

namespace vx {

// The grid size asked for by a Customize entry: the entered number times the factor (1440
// for inches, 576 for centimetres), rounded. Nothing when the entry is empty, not a
// number, or the product does not fit 16 bits.
std::optional<qint16> customGridSize(const QString &entry, double factor);

} // namespace vx
