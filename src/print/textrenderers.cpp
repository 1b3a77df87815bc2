// Text renderers: captions, fields and serial numbers into the printer font, and bars.
#include "print/textrenderers.h"

#include "common/colours.h"
#include "common/painterstate.h"
#include "common/textcodec.h"
#include "common/units.h"
#include "merge/captionforms.h"
#include "objects/objectrecords.h"
#include "objects/textlayout.h"
#include "objects/textmeasure.h"
#include "barcodes/symbology.h"
#include "print/labelpositions.h"
#include "print/printjobstate.h"
#include "barcodes/symbolpainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>

namespace vx {

namespace {

// Nothing prints this close to the paper's bottom edge or below it.
constexpr double BottomGuard = 720;
// Room left beside a rotated text's box and at the label's far edge.
constexpr double RotatedMargin = 60;

bool isBlank(const QString &text)
{
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

QStringList textLines(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return text.split(lineEnd);
}

// Lines at the font's line spacing from the top; right and centre aligned lines are
// placed on the widest line of the text, not on the object's width.
void drawLines(QPainter &painter, const QString &text, qint16 alignment, const QPointF &at)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QStringList lines = textLines(text);
    qreal widest = 0;
    if (alignment == 1 || alignment == 2)
        for (const QString &line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
    qreal y = at.y() + metrics.ascent();
    for (const QString &line : lines) {
        qreal x = at.x();
        if (alignment == 1)
            x += widest - metrics.horizontalAdvance(line);
        else if (alignment == 2)
            x += (widest - metrics.horizontalAdvance(line)) / 2;
        if (!line.isEmpty())
            painter.drawText(QPointF(x, y), line);
        y += metrics.lineSpacing();
    }
}

// The box a centred text of this length fills from the box's start: the left edge for
// text that reads left to right, the bottom for text that reads upwards, and so on. A
// text that fits keeps the box.
QRectF startAligned(const QRectF &box, double length, qint32 angle)
{
    const int turn = ((angle % 360) + 360) % 360;
    if (turn == 90 || turn == 270) {
        if (length <= box.height())
            return box;
        return turn == 90 ? QRectF(box.left(), box.bottom() - length, box.width(), length)
                          : QRectF(box.left(), box.top(), box.width(), length);
    }
    if (length <= box.width())
        return box;
    return turn == 180 ? QRectF(box.right() - length, box.top(), length, box.height())
                       : QRectF(box.left(), box.top(), length, box.height());
}

} // namespace

QFont printerFont(const QFont &font, const QPaintDevice *device)
{
    // A point is 20 twips; Qt sizes points with the device's resolution, so the size is
    // scaled to come out as 20 units per point.
    QFont f = font;
    const int dpi = device ? device->logicalDpiY() : 96;
    f.setPointSizeF(twipsFontPointSize(font.pointSizeF(), dpi));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PrintTextObject(QPainter &painter, const TextLabel &object, int p, PrintJobState &state)
{
    state.DrawColor = toQColor(object.ForeColor);
    const LabelPosition at = labelPosition(p, state);
    const QPointF origin(double(at.x0) + object.Left, double(at.y0) + object.Top);
    bool cut = false;
    const std::optional<TextFit> fit = readTextFit(object.Tag);
    const QString text =
        textObjectPrintText(object.Caption, state.ImportFields, state.serialCount(), state.Beep,
                            state.ImportFieldNames, &cut, fit && fit->drop);
    state.TextCut = state.TextCut || cut;
    state.FittedSize = 0;
    state.FitCut = false;
    if (origin.y() > state.PageHeight - BottomGuard || text.isEmpty())
        return;

    if (const std::optional<SymbolTag> code = readSymbolTag(object.Tag)) {
        // Each label encodes its own text; data the code refuses leaves the box empty.
        const SymbolDrawing drawing = encodeSymbol(
            *code, text, QSizeF(object.Width, object.Height), {state.BarcodeSize});
        if (!drawing.ok() && state.CodeRefused.isEmpty())
            state.CodeRefused =
                QStringLiteral("%1 \"%2\": %3")
                    .arg(code->kind->name,
                         QString(text.left(60)).replace(QLatin1String("\r\n"), QLatin1String(" / ")),
                         drawing.error);
        paintSymbol(painter, drawing, origin, state.DrawColor);
    } else {
        QFont font = objectFont(object.FontName, object.FontSize, object.FontBold,
                                object.FontItalic, object.FontUnderline);
        if (fit && fit->fit) {
            const TextLayout layout = layoutText(
                text, font, QSizeF(object.Width, object.Height), *fit, state.FitMeasure);
            font.setPointSizeF(layout.pointSize);
            state.FittedSize = layout.pointSize;
            state.FitCut = layout.cut;
            painter.save();
            painter.setFont(printerFont(font, painter.device()));
            painter.setPen(state.DrawColor);
            drawTextLayout(painter, layout, font, state.FitMeasure, object.Alignment,
                           QRectF(origin, QSizeF(object.Width, object.Height)));
            painter.restore();
            return;
        }
        // A text that changes from label to label may outgrow its label, as Check Data
        // measures it; a caption of the form's own is seen as it is while designing.
        if (textCaptionForm(object.Caption).kind != CaptionKind::Plain
            && state.Measure.widerThan(text, font, state.Format.LabelWidth - object.Left))
            state.TextTooWide = true;
        const PainterState kept(painter);
        painter.setFont(printerFont(font, painter.device()));
        painter.setPen(state.DrawColor);
        drawLines(painter, text, object.Alignment, origin);
    }
}

void PrintRotatedTextObject(QPainter &painter, const RotatedTextObject &object, int p,
                            PrintJobState &state)
{
    const CaptionForm form = rotatedCaptionForm(object.Control.Caption);
    bool cut = false;
    const std::optional<TextFit> fit = readTextFit(object.Tag);
    const QString text =
        rotatedTextPrintText(object.Control.Caption, state.ImportFields, state.serialCount(),
                             state.Beep, state.ImportFieldNames, &cut, fit && fit->drop);
    state.TextCut = state.TextCut || cut;
    state.FittedSize = 0;
    state.FitCut = false;
    if (isBlank(text))
        return;

    // A copy carries the fitted caption and box, so the layout keeps its own.
    RotatedTextObject printed = object;
    if (fit && fit->fit) {
        // Its own box, the text shrunk along it; the band holds one line.
        const RotatedFit fitted = fitRotatedText(object, text, *fit, state.FitMeasure);
        printed.Control.Caption = fitted.caption;
        printed.Control.FontSize = fitted.pointSize;
        state.FittedSize = fitted.pointSize;
        state.FitCut = fitted.cut;
    } else if (form.kind != CaptionKind::Plain) {
        printed.Control.Caption = text;
        const float measure =
            float(state.Measure.caption(text, printed.Control.font()).width() + RotatedMargin);
        const qint32 angle = printed.Control.Angle;
        if (angle == 90 || angle == 270) {
            printed.Height = measure;
            if (printed.Top + printed.Height > state.RowPitch)
                printed.Height = state.RowPitch - printed.Top - float(RotatedMargin);
        } else {
            printed.Width = measure;
            if (printed.Left + printed.Width > state.ColumnPitch)
                printed.Width = state.ColumnPitch - printed.Left - float(RotatedMargin);
        }
    }
    state.DrawColor = toQColor(printed.Control.ForeColor);
    const LabelPosition at = labelPosition(p, state);
    const QRectF box(double(at.x0) + printed.Left, double(at.y0) + printed.Top, printed.Width,
                     printed.Height);
    // The text stays inside its box, as cut at the label's pitch. A text longer than the
    // box starts at the box's start along the reading direction and is cut at its end.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    const double length = state.Measure.caption(text, printed.Control.font()).width();
    printed.Control.draw(painter, startAligned(box, length, printed.Control.Angle));
    painter.restore();
}

} // namespace vx
