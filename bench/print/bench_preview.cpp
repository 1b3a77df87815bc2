// Benchmark: Print Preview of a 9,999-sheet job whose labels carry two QR codes each, paged to
// its end and back, offscreen. Prints the time to reach the last page, to come back to the
// first, and the program's memory (resident and peak) on the way: the preview keeps a few
// pages, so memory stays flat however far it is paged.
#include "benchforms.h"
#include "print/batchprint.h"
#include "print/previewdialog.h"
#include "print/previewsheet.h"
#include "print/printcontrol.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

using namespace vx;
using namespace vx::bench;

namespace {

// A field of /proc/self/status in kB: "VmRSS" (resident now) or "VmHWM" (peak resident).
long statusKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FormDocument document;
    document.setCurrentFormat(smallLabels());
    addText(document, QStringLiteral("*NUMBERING* 1000001"), 120, 100, QStringLiteral("qrcode"));
    addText(document, QStringLiteral("https://example.com/*NUMBERING* 1"), 1900, 100,
            QStringLiteral("qrcode"));
    for (qint16 i = 1; i <= document.TextCount(); ++i) {
        TextLabel code = *document.Textbox().at(i);
        code.Width = 1200;
        code.Height = 1200;
        document.setText(i, code);
    }
    QString said;
    QTextStream stream(&said);
    StreamPrompts prompts(stream);
    Printing window(&document, AppSettings{}, &prompts);
    window.show();
    window.findChild<QLineEdit *>(QStringLiteral("Field(11)"))->setText(QStringLiteral("9999"));

    const long before = statusKiB("VmRSS");
    std::printf("%-44s %10s %10s %10s\n", "step", "seconds", "RSS (MB)", "peak (MB)");
    const auto row = [](const char *step, double seconds) {
        std::printf("%-44s %10.2f %10.1f %10.1f\n", step, seconds, statusKiB("VmRSS") / 1024.0,
                    statusKiB("VmHWM") / 1024.0);
        std::fflush(stdout);
    };
    // The user's steps, each a page to go to by the field or the Next button; a step is
    // taken once the page before it shows. Driven from a timer, as a user's events come:
    // a page let go is drawn by a job the preview starts once the event is done.
    struct Step
    {
        const char *name; // printed once the step's last page shows; null: not a row
        int page;
        bool next; // by the Next button
    };
    QList<Step> steps{{"first page", 1, false}};
    for (int page = 2; page <= 200; ++page)
        steps.append({page == 200 ? "paged on one by one to page 200" : nullptr, page, true});
    steps.append({"typed page 9999", 9999, false});
    for (int page = 9998; page >= 9990; --page)
        steps.append({page == 9990 ? "paged back to 9990 (the last drawn again)" : nullptr,
                      page, false});
    steps.append({"back to page 1 (drawn again)", 1, false});
    steps.append({"typed page 5000", 5000, false});
    steps.append({"typed page 5005 (ahead of the job)", 5005, false});

    bool ok = true;
    qsizetype at = 0;
    QElapsedTimer clock;
    QElapsedTimer sinceStep;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, &window, [&] {
        auto *dialog = window.findChild<PreviewDialog *>();
        if (!dialog)
            return;
        auto *sheet = dialog->findChild<PreviewSheet *>(QStringLiteral("PreviewSheet"));
        if (sheet->shownPage() != steps[at].page) {
            if (sinceStep.elapsed() > 600000) { // ten minutes: give up
                ok = false;
                user.stop();
                dialog->reject();
            }
            return;
        }
        if (steps[at].name) {
            row(steps[at].name, clock.elapsed() / 1000.0);
            clock.start();
        }
        if (++at == steps.size()) {
            user.stop();
            dialog->reject();
            return;
        }
        sinceStep.start();
        if (steps[at].next)
            dialog->findChild<QToolButton *>(QStringLiteral("PreviewNext"))->click();
        else
            dialog->findChild<QSpinBox *>(QStringLiteral("PreviewPage"))->setValue(steps[at].page);
    });
    clock.start();
    sinceStep.start();
    user.start(1);
    window.printPreview();
    std::printf("\nresident before the preview %.1f MB; %s\n", before / 1024.0,
                ok ? "every page came" : "a page did not come");
    if (!said.isEmpty())
        std::printf("said: %s\n", qPrintable(said));
    return ok ? 0 : 1;
}
