// Benchmark: a letter-size card with 1,000 objects (texts, rectangles and lines) on the
// design surface, all selected: selecting them, then lining them up, spacing them, nudging
// them and undoing, each one step of the history with the surface and the handles
// following. Prints the time of each.
#include "objects/arrangement.h"
#include "objects/designsurface.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/recordedit.h"
#include "objects/selection.h"
#include "objects/viewstate.h"
#include "support/formbuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <cstdio>
#include <functional>

using namespace vx;

// Builds a synthetic card in memory, ties the surface, object layer, history and selection to that
// one document, then runs a fixed sequence of edits and prints milliseconds for each. The steps
// depend on their order: the arranging calls read the selection made by the first step, and the
// closing undos take back the last two edits. A first argument replaces the default of 1,000
// objects.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormDocument document;
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    for (int i = 0; i < count; ++i) {
        // The multipliers share no factor with the ranges, so the objects scatter without a random
        // generator and each run gets the same card; object 14 has x = 200 + 10262 % 10000 = 462.
        const float x = float(200 + (i * 733) % 10000);
        const float y = float(200 + (i * 389) % 14000);
        switch (i % 4) {
        case 0:
        case 1: {
            const qint16 t = test::addText(document, QStringLiteral("Record %1 name").arg(i), x, y);
            editText(document, t, [](TextLabel &l) { l.DragMode = DragAutomatic; });
            break;
        }
        case 2:
            test::addShape(document,
                           i % 8 == 2 ? QStringLiteral("square") : QStringLiteral("circle"), x, y,
                           1440, 720);
            break;
        default:
            test::addLine(document, x, y, x + 1800, y + 300);
            break;
        }
    }
    ViewState view;
    DesignSurface surface(&view);
    surface.resize(1040, 921);
    surface.setCardSize(12240, 15840);
    ObjectLayer layer(&document, surface.scene(), &view);
    EditHistory history(&document);
    Selection selection(&document, &view, surface.scene());
    surface.show();
    // This grab paints the surface before any timer runs, which keeps the initial paint out of the
    // first figure.
    surface.viewport()->grab();

    std::printf("selection: %d objects on a letter card, all selected\n", count);
    const auto timed = [&](const char *what, const std::function<void()> &run) {
        QElapsedTimer timer;
        timer.start();
        run();
        QApplication::processEvents(); // the deferred handles
        const QPixmap shown = surface.viewport()->grab();
        Q_UNUSED(shown);
        std::printf("  %-26s %8.2f ms\n", what, double(timer.nsecsElapsed()) / 1e6);
    };
    const QList<ObjectRef> all = allObjects(document);
    timed("select all", [&] {
        selection.setSelected(all, all.last());
        selection.follow();
    });
    timed("band over the whole card",
          [&] { (void)objectsInBand(document, QRectF(0, 0, 12240, 15840), false); });
    // The EditStep lives as long as the inner lambda, so it ends before the events are processed
    // and the surface is grabbed, yet still within the measured time.
    const auto step = [&](const char *name, const std::function<void()> &change) {
        timed(name, [&] {
            EditStep edit(&history, QString::fromLatin1(name));
            change();
        });
    };
    step("align left", [&] {
        alignObjects(document, selection.selected(), Alignment::Left, QRectF(200, 200, 10, 10));
    });
    step("distribute vertically",
         [&] { distributeObjects(document, selection.selected(), Spacing::Vertical); });
    step("nudge right", [&] { nudgeObjects(document, selection.selected(), Arrow::Right, 12); });
    step("group", [&] { groupObjects(document, selection.selected()); });
    // The undos run newest first: the group goes, then the nudge, while the alignment and spacing
    // stay.
    timed("undo the group", [&] { history.undo(); });
    timed("undo the nudge", [&] { history.undo(); });
    return 0;
}
