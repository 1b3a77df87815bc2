// Benchmark: a letter-size card with 1,000 objects (texts, rectangles and lines) on the
// design surface; each zoom step is set and the surface painted at once. Prints the time
// of each step's redraw and the slowest.
#include "objects/designsurface.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/recordedit.h"
#include "objects/viewstate.h"
#include "support/formbuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>

using namespace vx;

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormDocument document;
    const double card[2] = {12240, 15840};
    for (int i = 0; i < 1000; ++i) {
        // The multipliers scatter the objects without a random generator, so each run draws the
        // same card: i = 14 gives x = 200 + 10262 % 10000 = 462 and y = 200 + 5446 = 5646. With x
        // below 10200 and y below 14200, the widest line and the tallest shape still end inside
        // the card.
        const float x = float(200 + (i * 733) % 10000);
        const float y = float(200 + (i * 389) % 14000);
        // Each four objects are two texts, one shape and one line, so 1,000 make 500 texts, 250
        // shapes and 250 lines.
        switch (i % 4) {
        case 0:
        case 1: {
            const qint16 t = test::addText(document, QStringLiteral("Record %1 name").arg(i), x, y);
            editText(document, t, [](TextLabel &l) { l.FontSize = 10; });
            break;
        }
        case 2:
            // In this case i % 8 is either 2 or 6, so squares and circles alternate.
            test::addShape(document, i % 8 == 2 ? QStringLiteral("square") : QStringLiteral("circle"),
                           x, y, 1440, 720);
            break;
        default:
            test::addLine(document, x, y, x + 1800, y + 300);
            break;
        }
    }
    ViewState view;
    DesignSurface surface(&view);
    surface.resize(1040, 921);
    surface.setCardSize(card[0], card[1]);
    ObjectLayer layer(&document, surface.scene(), &view);
    surface.redrawGrid();
    surface.show();
    // Painted once untimed, so that the first showing is not charged to a zoom step.
    surface.viewport()->grab();

    std::printf("zoom: redraw of a letter card with 1,000 objects on a 1040 x 921 surface\n");
    double slowest = 0;
    // The first pass goes through all the zoom steps unreported, so work done just once at a given
    // zoom does not distort the figures; the second pass is the one printed.
    for (int pass = 0; pass < 2; ++pass) {
        for (int percent : ZoomSteps) {
            QElapsedTimer timer;
            timer.start();
            view.setZoomPercent(percent);
            surface.redrawGrid();
            // The grab paints at once, inside the timed stretch. The pixmap lives to the end of
            // the iteration, so freeing it falls outside the measurement.
            const QPixmap shown = surface.viewport()->grab();
            Q_UNUSED(shown);
            const double ms = double(timer.nsecsElapsed()) / 1e6;
            if (pass == 1) {
                std::printf("  %4d%%  %7.2f ms\n", percent, ms);
                slowest = std::max(slowest, ms);
            }
        }
    }
    std::printf("slowest redraw: %.2f ms\n", slowest);
    return 0;
}
