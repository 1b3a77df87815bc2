// A label product and the sheet format that prints on it.
#include "format/labelproduct.h"

#include "common/numbers.h"
#include "common/units.h"
#include "format/rollfeed.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {

namespace {

// Rounds to the nearest multiple of step before printing: 2.6254 with step 0.001 becomes 2.625.
QString rounded(double value, double step)
{
    return formatDouble(std::round(value / step) * step);
}

// Millimetres keep one decimal and inches three: 3780 twips in inches are 3780 / 1440 = 2.625.
QString inProductUnit(double twips, bool metric)
{
    return metric ? rounded(twips / ProductTwipsPerMillimetre, 0.1)
                  : rounded(twips / TwipsPerInch, 0.001);
}

QString unitName(bool metric)
{
    return metric ? QStringLiteral("mm") : QStringLiteral("in");
}

QString lengthWithUnit(double twips, bool metric)
{
    return inProductUnit(twips, metric) + u' ' + unitName(metric);
}

// "85 x 55", "2x4in", "2.625 x 1 in", "1\"x2\"": a size the search asks for.
const QRegularExpression &sizePattern()
{
    // Anchored at both ends, so the whole word must be a size. Only the unit after the second
    // number is captured; one after the first is accepted and ignored. The static keeps the
    // compiled pattern between calls.
    static const QRegularExpression pattern(
        QStringLiteral(
            R"(^(\d+(?:[.,]\d+)?)\s*(?:"|in|mm)?\s*[x×*]\s*(\d+(?:[.,]\d+)?)\s*("|in|mm)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Expects the unit in lower case, or empty. Either orientation counts, so 55 x 85 finds an 85 x 55
// label. Without a unit both readings are tried: 4 x 6 finds labels of 4 x 6 in and of 4 x 6 mm.
// The tolerance lets 85 x 55 mm find a label of 85.6 x 54.5 mm, which is 0.6 and 0.5 off.
bool sizeMatches(const LabelProduct &product, double a, double b, const QString &unit)
{
    const auto near = [&](double perUnit, double tolerance) {
        const double w = product.label.width() / perUnit;
        const double h = product.label.height() / perUnit;
        return (std::abs(w - a) <= tolerance && std::abs(h - b) <= tolerance) ||
               (std::abs(w - b) <= tolerance && std::abs(h - a) <= tolerance);
    };
    const bool inches = unit == u"in" || unit == u"\"";
    const bool millimetres = unit == u"mm";
    return (!millimetres && near(TwipsPerInch, 0.07)) ||
           (!inches && near(ProductTwipsPerMillimetre, 1.0));
}

// In twips, like the lengths it bounds: 144000.
constexpr double MaxProductLength = 100 * TwipsPerInch;

// Both bounds are included; NaN and the infinities are refused.
bool finiteWithin(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

} // namespace

// Adds up every layout, not just the first that productSheet() uses: 2 x 5 and 1 x 4 give 14.
int LabelProduct::labelsPerSheet() const
{
    int count = 0;
    for (const ProductLayout &layout : layouts)
        count += layout.columns * layout.rows;
    return count;
}

QString LabelProduct::sizeText() const
{
    // One diameter is shown, taken from the width; the height is not read.
    if (shape == LabelShape::Round || shape == LabelShape::Cd)
        return QStringLiteral("Ø ") + lengthWithUnit(label.width(), metric);
    return inProductUnit(label.width(), metric) + QStringLiteral(" x ") +
           lengthWithUnit(label.height(), metric);
}

// Columns come before rows, and further layouts are only counted: a 2 x 5 layout followed by a 1 x
// 4 one reads "2 x 5 + 1 more".
QString LabelProduct::layoutText() const
{
    if (layouts.isEmpty())
        return {};
    QString text = QStringLiteral("%1 x %2").arg(layouts.first().columns).arg(layouts.first().rows);
    if (layouts.size() > 1)
        text += QStringLiteral(" + %1 more").arg(layouts.size() - 1);
    return text;
}

QString LabelProduct::paperText() const
{
    // The roll kinds are tested first because setRollPaper() gives a roll a paper size too; tested
    // later, a roll would be described as a sheet.
    if (roll.kind == RollFeed::DieCut)
        return QStringLiteral("roll ") + lengthWithUnit(roll.Width, metric);
    if (roll.kind == RollFeed::Continuous)
        return QStringLiteral("tape ") + lengthWithUnit(roll.Width, metric);
    if (!paperName.isEmpty())
        return paperName;
    if (paper.isEmpty())
        return QStringLiteral("printer's paper");
    return inProductUnit(paper.width(), metric) + QStringLiteral(" x ") +
           lengthWithUnit(paper.height(), metric);
}

// The text that productMatches() looks words up in. The label's size is written in both units
// whatever the product's own, so either can be found. It is lower case because searchWords()
// lowers its words, and the line breaks between parts keep a word from matching across two of
// them.
QString LabelProduct::searchText() const
{
    const QString inches = inProductUnit(label.width(), false) + QStringLiteral(" x ") +
                           inProductUnit(label.height(), false) + QStringLiteral(" in");
    const QString millimetres = inProductUnit(label.width(), true) + QStringLiteral(" x ") +
                                inProductUnit(label.height(), true) + QStringLiteral(" mm");
    QStringList parts{brand, part, description, inches, millimetres, paperText()};
    if (!equivalentOf.isEmpty())
        parts << equivalentOf;
    if (roll.kind == RollFeed::DieCut)
        parts << QStringLiteral("roll label printer");
    else if (roll.kind == RollFeed::Continuous)
        parts << QStringLiteral("roll continuous tape label printer");
    switch (shape) {
    case LabelShape::Round:
        parts << QStringLiteral("round circle");
        break;
    case LabelShape::Ellipse:
        parts << QStringLiteral("oval ellipse");
        break;
    case LabelShape::Cd:
        parts << QStringLiteral("cd dvd round");
        break;
    case LabelShape::Rectangle:
        break;
    }
    return parts.join(u'\n').toLower();
}

ProductSheet productSheet(const LabelProduct &product, const SheetFormat &start)
{
    ProductSheet sheet;
    SheetFormat &f = sheet.format;
    // Starting from a copy keeps the caller's values in the fields that are not set below.
    f = start;
    // value(0) gives a default layout when the list is empty, where first() would not be allowed.
    const ProductLayout layout = product.layouts.value(0);
    // The margins count from the paper's edge and print where they say, however narrow.
    f.LeftMargin = float(layout.x0);
    f.TopMargin = float(layout.y0);
    f.LabelWidth = float(product.label.width());
    f.LabelHeight = float(product.label.height());
    // Clamped before the cast, because a larger count would wrap: 40000 would turn into -25536,
    // and becomes 32767 instead.
    f.Columns = qint16(std::clamp(layout.columns, 0, 32767));
    f.Rows = qint16(std::clamp(layout.rows, 0, 32767));
    // The layout stores the step from label to label, the format the space between: a step of 3960
    // with a label 3780 wide leaves 180. With a single column there is no neighbour and the gap is
    // 0, except that a private format keeps the one its step gives.
    f.ColumnGap =
        layout.columns > 1 || product.privateFormat ? float(layout.dx - product.label.width()) : 0;
    f.RowGap =
        layout.rows > 1 || product.privateFormat ? float(layout.dy - product.label.height()) : 0;
    f.UnitInches = !product.metric;
    f.UnitMillimetres = product.metric;

    if (product.roll.isRoll()) {
        // A roll overrides the rows and row gap just taken from the layout.
        f.Roll = product.roll;
        f.Rows = 1;
        f.RowGap = 0;
        // A single label at least twice as long along the feed as across is read lying down,
        // as an address label is: the card lies so, and the printing turns it back onto the
        // roll. A shipping label, squarer, stands as it is fed.
        if (layout.columns <= 1 && product.label.height() >= 2 * product.label.width()) {
            // The margins turn with the size so that each stays with its side. A label 1440 across
            // and 5040 along passes the test, as 5040 >= 2880, and gives a card 5040 x 1440.
            std::swap(f.LabelWidth, f.LabelHeight);
            std::swap(f.LeftMargin, f.TopMargin);
        }
    }
    if (product.layouts.size() > 1)
        sheet.notes << QStringLiteral("%1 has %2 layouts on its sheet; the format prints the "
                                      "first (%3 x %4), the others stay blank.")
                           .arg(product.name())
                           .arg(product.layouts.size())
                           .arg(layout.columns)
                           .arg(layout.rows);
    if (product.shape != LabelShape::Rectangle)
        sheet.notes << QStringLiteral("The card is the rectangle around each %1 label; its "
                                      "outline shows on the design surface and is not printed.")
                           .arg(product.shape == LabelShape::Round     ? QStringLiteral("round")
                                : product.shape == LabelShape::Ellipse ? QStringLiteral("oval")
                                                                       : QStringLiteral("CD"));
    return sheet;
}

// Compares exactly, without tolerance, so the smallest edit of a margin, size, count or gap ends
// the match. Units and roll are not compared: changing only the unit keeps it true.
bool ProductPaper::holds(const SheetFormat &f) const
{
    return f.LeftMargin == format.LeftMargin && f.TopMargin == format.TopMargin &&
           f.LabelWidth == format.LabelWidth && f.LabelHeight == format.LabelHeight &&
           f.Rows == format.Rows && f.Columns == format.Columns &&
           f.ColumnGap == format.ColumnGap && f.RowGap == format.RowGap;
}

void setRollPaper(LabelProduct &product)
{
    const ProductLayout layout = product.layouts.value(0);
    // The left margin is taken again on the right. With x0 90, two columns stepping 1500 and a
    // label 1440 wide this is 180 + 1500 + 1440 = 3120. The max() keeps a layout without columns
    // from subtracting a step.
    const double across =
        2 * layout.x0 + (std::max(layout.columns, 1) - 1) * layout.dx + product.label.width();
    product.paper = QSizeF(across, product.label.height() + 2 * layout.y0);
    // A name left from before would no longer describe the size just computed.
    product.paperName.clear();
    product.roll.Width = float(across);
}

// A product without a paper size gives an invalid QPageSize, the case paperText() calls the
// printer's paper. A sheet of 12240 x 15840 twips becomes 612 x 792 points, which Qt recognises as
// Letter.
QPageSize productPaper(const LabelProduct &product)
{
    // A roll's page as its card lies; a label printer takes it as fed, on its own media.
    if (product.roll.isRoll())
        return rollPaper(productSheet(product).format, false);
    if (product.paper.isEmpty())
        return {};
    // Points are twentieths of twips exactly; a standard paper is found by its size.
    return QPageSize(twipsToPoints(product.paper), QPageSize::Point, product.paperName,
                     QPageSize::FuzzyMatch);
}

// Sizes come out first, then the other words: "White 85 x 55 MM" gives "85x55mm" and "white". The
// order does not matter to productMatches(), which wants every word met.
QStringList searchWords(const QString &search)
{
    QStringList words;
    const QString text = search.simplified().toLower();
    if (text.isEmpty())
        return words;
    // A size may be written with blanks ("85 x 55 mm"): joined, it is one word.
    static const QRegularExpression size(QStringLiteral(
        R"((\d+(?:[.,]\d+)?)\s*("|in|mm)?\s*[x×*]\s*(\d+(?:[.,]\d+)?)(\s*("|in\b|mm\b))?)"));
    QString rest = text;
    QRegularExpressionMatch m;
    qsizetype from = 0;
    // Each size is replaced by one blank so that its neighbours do not run together, and the
    // search goes on after that blank. The word boundary in the pattern protects words that merely
    // begin like a unit: "4 x 6 index" gives "4x6" and "index".
    while ((m = size.match(rest, from)).hasMatch()) {
        QString word = m.captured(0);
        word.remove(u' ');
        words << word;
        rest.replace(m.capturedStart(0), m.capturedLength(0), QStringLiteral(" "));
        from = m.capturedStart(0) + 1;
    }
    for (const QString &w : rest.split(u' ', Qt::SkipEmptyParts))
        words << w;
    return words;
}

// Every word has to be met, so an empty list matches each product. The text is expected from
// searchText() and the words from searchWords(), both in lower case, since contains() here minds
// the case.
bool productMatches(const LabelProduct &product, const QString &searchText,
                    const QStringList &words)
{
    for (const QString &word : words) {
        const QRegularExpressionMatch size = sizePattern().match(word);
        if (size.hasMatch()) {
            bool okA = false, okB = false;
            const double a = QString(size.captured(1)).replace(u',', u'.').toDouble(&okA);
            const double b = QString(size.captured(2)).replace(u',', u'.').toDouble(&okB);
            if (okA && okB && sizeMatches(product, a, b, size.captured(3).toLower()))
                continue;
        }
        // A size that fits no dimension still gets this plain text test, since a part number or
        // description may contain the same characters.
        if (!searchText.contains(word))
            return false;
    }
    return true;
}

// Returns the first problem found, worded to follow the product's name, or an empty string when
// there is none. The bounds come before the paper test, which multiplies counts and steps and
// relies on them.
QString productProblem(const LabelProduct &p)
{
    if (p.part.trimmed().isEmpty())
        return QStringLiteral("it has no part number");
    // The lower bound is one twip, so zero, negative and NaN sizes are refused here.
    if (!finiteWithin(p.label.width(), 1, MaxProductLength) ||
        !finiteWithin(p.label.height(), 1, MaxProductLength))
        return QStringLiteral("the label's size is not above 0 and up to 100 in");
    // A missing paper size is allowed; only a given one is checked.
    if (!p.paper.isEmpty() && (!finiteWithin(p.paper.width(), 1, MaxProductLength) ||
                               !finiteWithin(p.paper.height(), 1, MaxProductLength)))
        return QStringLiteral("the paper's size is not above 0 and up to 100 in");
    if (!finiteWithin(p.cornerRadius, 0, MaxProductLength) ||
        !finiteWithin(p.holeDiameter, 0, MaxProductLength))
        return QStringLiteral("a corner or hole is not between 0 and 100 in");
    if (p.layouts.isEmpty())
        return QStringLiteral("it has no layout");
    qint64 labels = 0;
    for (const ProductLayout &l : p.layouts) {
        // The product is taken in 64 bits, after each count has been bounded on its own.
        if (l.columns < 1 || l.rows < 1 || l.columns > MaxProductLabels ||
            l.rows > MaxProductLabels || qint64(l.columns) * l.rows > MaxProductLabels)
            return QStringLiteral("a layout has %1 x %2 labels, not 1 to %3")
                .arg(l.columns)
                .arg(l.rows)
                .arg(MaxProductLabels);
        // Offsets may be negative, as a label may begin beyond the paper's edge. A step of 0 is
        // accepted only where there is a single column or row; otherwise labels would lie on top
        // of each other.
        if (!finiteWithin(l.x0, -MaxProductLength, MaxProductLength) ||
            !finiteWithin(l.y0, -MaxProductLength, MaxProductLength) ||
            !finiteWithin(l.dx, 0, MaxProductLength) || !finiteWithin(l.dy, 0, MaxProductLength) ||
            (l.columns > 1 && l.dx <= 0) || (l.rows > 1 && l.dy <= 0))
            return QStringLiteral("a layout's offsets or steps are out of bounds");
        labels += qint64(l.columns) * l.rows;
    }
    // Each layout can pass alone and the sum still be too large.
    if (labels > MaxProductLabels)
        return QStringLiteral("its sheet has %1 labels, more than %2")
            .arg(labels)
            .arg(MaxProductLabels);
    if (!p.paper.isEmpty()) {
        // Every label lies on the paper, give or take a makers' rounding.
        constexpr double Slack = 180; // an eighth of an inch
        const QRectF paper =
            QRectF(QPointF(0, 0), p.paper).adjusted(-Slack, -Slack, Slack, Slack);
        for (const ProductLayout &l : p.layouts) {
            const QRectF first(l.x0, l.y0, p.label.width(), p.label.height());
            // Testing the first and last label is enough: steps are never negative here, so the
            // others lie between them. With three columns stepping 3960 the last is 7920 to the
            // right.
            const QRectF last = first.translated((l.columns - 1) * l.dx, (l.rows - 1) * l.dy);
            if (!paper.contains(first) || !paper.contains(last))
                return QStringLiteral("its labels do not lie on its paper");
        }
    }
    return {};
}

// Splits the text into a leading number and a unit, and gives twips: "2.5in" is 3600. Units must
// be in lower case, and an unknown one gives nothing, as does text without a number. A decimal
// comma is not read: "2,5" leaves ",5" as its unit.
std::optional<double> productLength(QStringView text, QStringView defaultUnit)
{
    const QStringView t = text.trimmed();
    qsizetype end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == u'.' || t[end] == u'-' ||
                              t[end] == u'+' || t[end] == u'e' || t[end] == u'E')) {
        // An "e" is an exponent only when a digit or sign follows it.
        if ((t[end] == u'e' || t[end] == u'E') &&
            !(end + 1 < t.size() &&
              (t[end + 1].isDigit() || t[end + 1] == u'-' || t[end + 1] == u'+')))
            break;
        ++end;
    }
    bool ok = false;
    const double number = t.left(end).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    QStringView unit = t.mid(end).trimmed();
    if (unit.isEmpty())
        unit = defaultUnit;
    if (unit == u"pt")
        return pointsToTwips(number);
    if (unit == u"in")
        return number * TwipsPerInch;
    if (unit == u"mm")
        return number * ProductTwipsPerMillimetre;
    if (unit == u"cm")
        return number * ProductTwipsPerMillimetre * 10;
    if (unit == u"pc")
        return number * 240; // a pica is 12 points
    return std::nullopt;
}

// Goes layout by layout, then row by row from the left, in twips from the paper's top-left corner.
// Steps, not gaps, place the labels.
QList<QRectF> productLabelRects(const LabelProduct &product)
{
    QList<QRectF> rects;
    for (const ProductLayout &l : product.layouts)
        for (int row = 0; row < l.rows; ++row)
            for (int column = 0; column < l.columns; ++column)
                rects << QRectF(QPointF(l.x0 + column * l.dx, l.y0 + row * l.dy), product.label);
    return rects;
}

// The outline is in the card's own coordinates, from its top-left corner. A rectangle gives an
// empty path, for which the design surface draws no guide.
QPainterPath labelGuide(const LabelProduct &product)
{
    QPainterPath path;
    const QRectF card(QPointF(0, 0), product.label);
    switch (product.shape) {
    case LabelShape::Rectangle:
        break;
    case LabelShape::Round:
    case LabelShape::Ellipse:
        path.addEllipse(card);
        break;
    case LabelShape::Cd: {
        // The longer side is the diameter, so on a label that is not square the circle reaches
        // past the card: 3600 x 2400 gives a circle of 3600, 600 beyond the top and the bottom.
        // The hole shares its centre.
        const double d = std::max(card.width(), card.height());
        path.addEllipse(QRectF(card.center() - QPointF(d / 2, d / 2), QSizeF(d, d)));
        const double h = product.holeDiameter;
        path.addEllipse(QRectF(card.center() - QPointF(h / 2, h / 2), QSizeF(h, h)));
        break;
    }
    }
    return path;
}

} // namespace vx
