// Rolls of labels: how a roll is written in the form file's spare header line, and the page
// a roll's label prints on, turned as the printer feeds it.
#pragma once

#include "format/sheetformat.h"

#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace vx {

// "roll WIDTH" for die-cut labels, "roll WIDTH continuous MIN MAX" for tape, lengths in
// twips; empty for sheets. The form's groups ("Groups: ...") may follow it on its line.
QString rollText(const RollFeed &roll);
// The roll a spare header line names, before any groups; None for anything else (an empty
// line, as every sheet format writes it).
RollFeed readRollText(const QString &line);

// The page one row of a roll's labels prints on, as the printer feeds it: the roll's width
// across, the label's length along. A single label designed wider than the roll is turned a
// quarter turn onto it.
struct RollPage
{
    QSizeF size;         // twips, across by along
    bool turned = false; // the card is drawn a quarter turn clockwise onto the page
};
RollPage rollPage(const SheetFormat &format);
// The same page as the design lies: the label's own width and height (a PDF shows it so).
QSizeF rollDesignPage(const SheetFormat &format);

// The media of a label printer's that a roll's page prints on: the offered size nearest to
// the page as fed, within a millimetre each way (for tape, across only); nothing when none is.
std::optional<QPageSize> rollMedia(const QList<QPageSize> &offered, const SheetFormat &format);
// The roll's page as a page size of its own, as fed or as the design lies.
QPageSize rollPaper(const SheetFormat &format, bool asFed);
// "Dymo 30252 Address (1.1 x 3.5 in)": a media's name and size, for messages.
QString mediaText(const QPageSize &media, bool millimetres);

// The length a continuous label is cut to for content reaching `extent` twips along the
// feed: at least the roll's shortest, at most its longest.
double continuousLength(const RollFeed &roll, double extent);

} // namespace vx
