// Benchmark: a text of 3 million characters, auto-sized, on the design surface: the time to
// add it and the time of each nudge (the step, the new size measured and the surface
// painted), the slowest of twenty.
#include "objects/designsurface.h"
#include "objects/edithistory.h"
#include "objects/formdocument.h"
#include "objects/objectlayer.h"
#include "objects/objectoperations.h"
#include "objects/recordedit.h"
#include "objects/viewstate.h"
#include "support/formbuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <algorithm>
#include <cstdio>

using namespace vx;

// Every timed stretch ends with a grab of the viewport, because Qt would otherwise put the
// painting off until the event loop runs, and this program never enters one.
int main(int argc, char **argv)
{
    // A platform set in the environment wins. The default has to be in place before QApplication
    // is constructed, which is when Qt picks its platform plugin.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FormDocument document;
    EditHistory history(&document);
    ViewState view;
    DesignSurface surface(&view);
    surface.resize(1040, 921);
    surface.setCardSize(12240, 15840);
    ObjectLayer layer(&document, surface.scene(), &view);
    surface.show();
    // An untimed first paint keeps the cost of showing the empty surface out of the first figure.
    surface.viewport()->grab();

    QString caption;
    for (int line = 0; caption.size() < 3000000; ++line)
        caption += QStringLiteral("Line %1 of a caption pasted far too long\r\n").arg(line);
    QElapsedTimer timer;
    timer.start();
    qint16 text = 0;
    {
        // The braces end the step before the surface is painted and the timer read, so closing it
        // is part of the measured time.
        EditStep step(&history, QStringLiteral("Paste"));
        text = test::addText(document, caption, 300, 300);
        editText(document, text, [](TextLabel &t) { t.AutoSize = true; });
    }
    surface.viewport()->grab();
    std::printf("a %lld-character caption added and shown: %.1f ms\n",
                static_cast<long long>(caption.size()), double(timer.nsecsElapsed()) / 1e6);

    double slowest = 0;
    for (int i = 0; i < 20; ++i) {
        timer.start();
        {
            EditStep step(&history, QStringLiteral("Nudge Text"));
            // Even passes go down and odd ones up, so the text swings about its place instead of
            // drifting over twenty nudges.
            nudgeObject(document, {ObjectSet::Textbox, text}, i % 2 ? Arrow::Up : Arrow::Down, 15);
        }
        surface.viewport()->grab();
        slowest = std::max(slowest, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("slowest of 20 nudges, painted: %.1f ms\n", slowest);
    return 0;
}
