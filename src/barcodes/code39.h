// Code 39 bar codes: the encoding table for a bar code size and the bars of a text.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QtGlobal>
#include <array>

namespace vx {

// Element widths and patterns for one bar code size.
struct Code39Table
{
    // BarcodeSize 66 gives two thirds of the full size, 75 three quarters, anything
    // else the full size.
    explicit Code39Table(int barcodeSize);

    // The table of this run, filled for barcodeSize the first time it is asked for; later
    // sizes are ignored, as the size is a start-up setting.
    static const Code39Table &forRun(int barcodeSize);

    qreal narrowWidth = 19.2; // N, the nominal narrow module
    qreal narrowFactor = 1;
    qreal wideFactor = 2.5;
    qreal barHeight = 480;
    qreal gapBase = 19.2;
    // Nine elements, bar first, as '1' wide and '0' narrow, by character code; empty for
    // the codes that are no Code 39 character.
    std::array<QByteArray, 100> patterns;

    // Bars print thinner than the module and spaces wider, by the same fixed amount.
    qreal narrowBar() const;
    qreal wideBar() const;
    qreal narrowSpace() const;
    qreal wideSpace() const;
    qreal gap() const; // after every character
};

struct Code39Bars
{
    QList<QRectF> bars;      // twips from the object's top-left corner, hanging from the top
    qreal width = 0;         // from the first bar to the end of the last gap drawn
    bool endedEarly = false; // a character with a code of 100 or more stopped the drawing
};

// "*" + text + "*" as it stands (the caller passes capitals). A character below code 100
// with no pattern takes only the gap; one of code 100 or more ends the drawing there,
// keeping the bars drawn so far. An empty or blank text draws nothing.
Code39Bars code39Bars(const QString &text, const Code39Table &table);

} // namespace vx
