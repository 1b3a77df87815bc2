// Where a print job's pages go: a printer, a PDF file or pictures, all seen the same way.
#pragma once

#include "format/papers.h"

#include <QMarginsF>
#include <QPageSize>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

namespace vx {

struct SheetFormat;

class PageTarget
{
public:
    // Every target puts the printable origin this far inside the paper's top and left
    // edges, so a label lands on the paper where its format says, whatever the device.
    static constexpr double PrintableOffset = 360;

    virtual ~PageTarget() = default;

    // The paper's width and height, twips.
    virtual QSizeF pageSize() const = 0;
    // Where the printable area begins, twips from the paper's top-left corner.
    virtual QPointF printableOffset() const { return {PrintableOffset, PrintableOffset}; }
    // The edges of the paper the device cannot print on, twips; none for a file.
    virtual QMarginsF unprintableBorder() const { return {}; }
    // The device's dots per inch: line widths are counted in its dots.
    virtual double dotsPerInch() const = 0;

    // Asks, on the window's thread, what the document needs before it begins (a file's
    // name), so that begin() can run on another; false when the user cancelled.
    virtual bool prepare() { return true; }
    // Starts the document with its first page. False when it cannot: errorString() tells
    // why, and is empty when the user cancelled (a file dialog, say).
    virtual bool begin() = 0;
    // Ends the current page and starts the next one.
    virtual bool newPage() = 0;
    // Ends the document and keeps it; false when it could not be written completely.
    virtual bool end() = 0;
    // Ends a document that failed part-way; a file target keeps nothing.
    virtual void abort() = 0;
    // Between begin() and end(): coordinates are twips from the printable area's corner.
    virtual QPainter *painter() = 0;
    // Whether the page open now is to be drawn. A target that only counts its way to later
    // pages (the preview drawing a far page again) says no: the job then reads and numbers
    // that page's labels, and draws nothing on it.
    virtual bool drawsPage() const { return true; }

    virtual QString errorString() const { return {}; }
    // Whether the pages before a failure are out already (a printer's are; a file keeps
    // nothing of a failed job).
    virtual bool keepsPagesOnFailure() const { return false; }

    // Asks the device to print on both sides of the paper, turned over its long or its
    // short edge. False when it prints on one side only: the backs then come as pages of
    // their own. A file's pages alternate either way.
    virtual bool setTwoSided(bool /*shortEdge*/) { return true; }

    // A label printer takes a roll's labels on the media it has for them: sets the page to
    // the media of the printer's that matches the roll as fed. Empty when it matched (or the
    // target keeps the page it has, as a file does); else the media the printer says it has
    // loaded, the page being the roll's own size.
    virtual QString takeRollMedia(const SheetFormat & /*format*/) { return {}; }
    // The pages begun from now on are this size, twips (a continuous tape cut to each
    // label's length); a target that cannot change its pages' size keeps its own.
    virtual void setNextPageSize(const QSizeF & /*twips*/) {}
    // Asks a label printer to cut continuous tape after each label, or once after the job's
    // last; false when its driver offers no such choice. A file has nothing to cut.
    virtual bool setTapeCut(bool /*eachLabel*/) { return true; }

    // A calibration shift that moves the whole sheet, twips (right and down positive).
    void setShift(const QPointF &twips) { m_shift = twips; }
    const QPointF &shift() const { return m_shift; }
    // The shift of the sheet's back, where a duplex printer puts it elsewhere than the front.
    void setBackShift(const QPointF &twips) { m_backShift = twips; }
    const QPointF &backShift() const { return m_backShift; }
    // The pages begun from now on are backs (or fronts again).
    void setBackSide(bool back) { m_back = back; }
    // Where the painter's origin lies on the paper: the printable offset, shifted.
    QPointF origin() const { return printableOffset() + (m_back ? m_backShift : m_shift); }
    // A calibration scale across and down, for a printer that prints lengths short or
    // long; (1, 1) draws true. Lengths grow from the device's origin.
    void setScale(const QPointF &factors) { m_scale = factors; }
    const QPointF &scale() const { return m_scale; }

private:
    QPointF m_shift;
    QPointF m_backShift;
    bool m_back = false;
    QPointF m_scale{1, 1};
};

// Sets the painter to twips from the printable area's corner on its device, whose own
// origin lies offsetTwips from that corner (0 when the device starts at it), every length
// multiplied by scale.
void setTwipsTransform(QPainter &painter, double dotsPerInch, const QPointF &offsetTwips = {},
                       const QPointF &scale = {1, 1});

// The paper a fresh machine uses: Letter where US measures are used, A4 elsewhere.
QPageSize defaultPaper();
// The paper a sheet format is printed on: a standard format's own (Letter for every label
// and card format); an invalid size for a private format, which takes the printer's
// default paper, or measuredPaper for a file.
QPageSize formatPaper(const SheetFormat &format);
// The paper of the format's measure: Letter for an inch format, A4 for a millimetre one;
// where the sheet does not fit it, the smallest usual paper that holds it.
QPageSize measuredPaper(const SheetFormat &format);

} // namespace vx
