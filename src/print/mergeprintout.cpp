// Printing the Merge File Editor's grid.
#include "print/mergeprintout.h"

#include "print/pagetarget.h"
#include "print/textrenderers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace vx {

QStringList mergePrintLines(const QList<MergeRow> &rows)
{
    // The pair comes first in the pattern, so a CR LF counts as one break and leaves no empty line
    // between its halves.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const MergeRow &row : rows) {
        // A row of "A", an empty field and "B\nC" gives the lines A, B and C, then the blank one.
        // Empty lines inside a field are kept.
        for (const QString &field : row)
            if (!field.isEmpty())
                lines += field.split(lineEnd);
        lines.append(QString());
    }
    return lines;
}

Result<void> printMergeLines(PageTarget &target, const QStringList &lines, int copies)
{
    if (!target.prepare() || !target.begin())
        return Error{Error::Kind::Write, target.errorString(), 0};
    QPainter &painter = *target.painter();
    // The printer's own default is not known for a PDF: a typewriter face stands in for it.
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(printerFont(font, painter.device()));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The offset is taken off twice, for the top and bottom edges. Letter paper is 15840 twips
    // high, so with an offset of 360 the limit is 15840 - 720 - 720 = 14400.
    const double bottom =
        target.pageSize().height() - 2 * target.printableOffset().y() - MergePrintTop;

    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        // The first copy uses the page that begin() opened.
        if (copy > 0 && !target.newPage()) {
            target.abort();
            return Error{Error::Kind::Write, target.errorString(), 0};
        }
        double y = MergePrintTop;
        for (const QString &line : lines) {
            // The second condition keeps a line taller than the page from leaving a blank page
            // before it.
            if (y + metrics.lineSpacing() > bottom && y > MergePrintTop) {
                if (!target.newPage()) {
                    target.abort();
                    return Error{Error::Kind::Write, target.errorString(), 0};
                }
                y = MergePrintTop;
            }
            // drawText() places the baseline, hence the ascent. Empty lines draw nothing but still
            // move down.
            if (!line.isEmpty())
                painter.drawText(QPointF(MergePrintLeft, y + metrics.ascent()), line);
            y += metrics.lineSpacing();
        }
    }
    if (!target.end())
        return Error{Error::Kind::Write, target.errorString(), 0};
    return {};
}

} // namespace vx
