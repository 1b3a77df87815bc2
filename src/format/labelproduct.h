// A label product as its maker sells it: brand, part number, paper, the label's shape and
// size and where the labels stand on the sheet; and the sheet format that prints on it.
#pragma once

#include "format/sheetformat.h"

#include <QList>
#include <QPageSize>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace vx {

// Product lengths are true twips: 1440 to the inch and 1440 / 25.4 to the millimetre, so
// that a label prints where its maker measured it.
inline constexpr double ProductTwipsPerMillimetre = TrueTwipsPerMillimetre;

enum class LabelShape { Rectangle, Round, Ellipse, Cd };

// One grid of labels on the sheet, twips.
struct ProductLayout
{
    int columns = 1;
    int rows = 1;
    double x0 = 0, y0 = 0; // the first label's top-left corner from the paper's corner
    double dx = 0, dy = 0; // step from one column, one row, to the next
    bool operator==(const ProductLayout &) const = default;
};

struct LabelProduct
{
    QString brand;
    QString part;
    QString description;
    QString paperName; // "US Letter", "A4", ...; empty for a size of its own
    QSizeF paper;      // twips
    LabelShape shape = LabelShape::Rectangle;
    QSizeF label;            // twips; a round or CD label's diameter both ways
    double cornerRadius = 0; // rectangles, twips
    double holeDiameter = 0; // CD labels, twips
    QList<ProductLayout> layouts;
    bool metric = false;        // its maker measures it in millimetres
    QString equivalentOf;       // the part whose sheet this one shares; empty for its own
    bool privateFormat = false; // a form template of the user's: its format as it stands
    QString origin;             // the file it came from
    // A roll for a label printer rather than sheets: its paper is one row of labels as the
    // printer feeds it, the label as fed (across by along).
    RollFeed roll;

    // "Avery 5160"
    QString name() const { return brand + u' ' + part; }
    int labelsPerSheet() const;
    // "2.625 x 1 in", "63.5 x 38.1 mm", "Ø 40 mm"
    QString sizeText() const;
    // "3 x 10", with "+ 1 more layout" when there are several
    QString layoutText() const;
    // "US Letter", "roll 1.13 in", "tape 62 mm"
    QString paperText() const;
    // Lower-case words a search is matched against: brand, part, description, size in both
    // units, paper.
    QString searchText() const;
};

// Every label on the product's sheet, twips from the paper's corner, layout by layout.
QList<QRectF> productLabelRects(const LabelProduct &product);
// The outline of one label in its card, twips from the card's corner: the circle, oval
// or CD with its hole; empty for a rectangle, whose outline is the card's.
QPainterPath labelGuide(const LabelProduct &product);

// What makes a product unusable, in words for the log ("the label has no height"); empty
// when it can be used. The bounds are the sheet format's: at most MaxProductLabels labels
// on a sheet, lengths up to 100 inches.
inline constexpr int MaxProductLabels = 10000;
QString productProblem(const LabelProduct &product);

// A length as a product file writes it: a number and a unit (pt, in, mm, cm, pc), twips;
// nothing for another unit or no number. A number without a unit is in defaultUnit.
std::optional<double> productLength(QStringView text, QStringView defaultUnit);

// The sheet format that prints a product, and what it could not express.
struct ProductSheet
{
    SheetFormat format;
    QStringList notes; // what the format leaves out or the printing makes up, for the user
};

// The paper of the product whose sheet the form was given last; it holds while the form
// keeps that sheet (its margins, label, rows, columns and gaps).
struct ProductPaper
{
    SheetFormat format;
    QPageSize paper;
    bool holds(const SheetFormat &current) const;
};

// The first layout as a sheet format: margins from the first label's corner, gaps from
// the steps less the label, the product's unit. Crop marks are left as format has them.
ProductSheet productSheet(const LabelProduct &product, const SheetFormat &format = {});

// A roll's paper and width across from its label and first layout: one row of labels with
// the liner's edges beside them, as long as a label and its edges along the feed.
void setRollPaper(LabelProduct &product);

// The paper of a product as a page size: a standard one when the size is one, else custom.
QPageSize productPaper(const LabelProduct &product);

// Whether a product matches every word of a search: each word is found in its search
// text, and a size ("2x4 in", "85 x 55", "2 x 4") matches the label's size either way
// round, within half a unit.
bool productMatches(const LabelProduct &product, const QString &searchText,
                    const QStringList &words);

// A search split into words; size expressions ("85 x 55 mm", "2x4in") stay one word.
QStringList searchWords(const QString &search);

} // namespace vx
