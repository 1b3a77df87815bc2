// The state a running print job shares with its renderers.
#pragma once

#include "format/sheetformat.h"
#include "merge/importrecords.h"
#include "objects/imagecomponent.h"
#include "objects/textlayout.h"
#include "objects/textmeasure.h"

#include <QColor>
#include <QStringList>
#include <functional>

namespace vx {

struct PrintJobState
{
    // The job's own copy of the sheet format: margins lowered by the printable area's
    // offset, Rows and Columns at least 1. The document's format is never lowered.
    SheetFormat Format;
    float ColumnPitch = 0; // LabelWidth + ColumnGap
    float RowPitch = 0;    // LabelHeight + RowGap
    qint16 StopRequested = 0;
    qint16 ImportEnded = 0;
    // Label positions taken up since the job started; a label numbers with LabelCounter - 1.
    // Whole and 64 bits wide, so that no serial number is ever lost to rounding.
    qint64 LabelCounter = 0;
    qint16 PrintCropMarks = 0;
    vx::ImportFields ImportFields;
    // The names a spreadsheet's header line gives its fields; empty without one.
    QStringList ImportFieldNames;

    // What the renderers need to know about the page and the screen.
    double PageHeight = 15840;  // the paper's height, twips
    double TwipsPerDot = 1.2;   // one printer dot, twips (1200 dots per inch)
    int TwipsPerPixel = 15;     // the screen's twips per pixel, rounded: line widths count in pixels
    // How texts are measured (fitting a rotated text's box, a text too wide for its
    // label): taken from the window when the job was planned, never from the screen.
    TextMeasure Measure;
    // How texts fitted to their boxes are laid out: the same resolution everywhere.
    TextMeasure FitMeasure{FitDotsPerInch};
    // The rendering thread's own renderers of vector pictures while a job renders; none
    // draws each picture with a renderer of its own.
    VectorRenderers *Renderers = nullptr;
    qint16 BarcodeSize = 100;
    // The printer's drawing colour: the text colour set last; crop marks take it.
    QColor DrawColor = Qt::black;
    std::function<void()> Beep; // a numbering start that cannot be counted beeps
    // A label's text was cut at its longest; the job says so once.
    bool TextCut = false;
    // The first bar code data a code could not encode, with the reason; the job says so once.
    QString CodeRefused;
    // The text object just printed ran past its label's right edge, into the next label.
    bool TextTooWide = false;
    // The text object just printed was fitted to its box: the size it was set in (0 for
    // none), and whether it was cut even at its smallest size.
    float FittedSize = 0;
    bool FitCut = false;

    // The serial number count of the current label.
    qint64 serialCount() const { return LabelCounter - 1; }
};

} // namespace vx
