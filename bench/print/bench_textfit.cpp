// Fitting texts to their boxes: 10,000 labels (or the count given) of a three-line address
// through the command line, fitted (wrap, shrink, drop empty lines) against the same job
// with a plain text; one name in thirty too long for its label.
#include "benchforms.h"
#include "childrun.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vx;

namespace {

bool writeFitForm(const QString &path, const QString &tag)
{
    FormDocument doc;
    doc.setCurrentFormat(bench::smallLabels());
    bench::addText(doc, QStringLiteral("*Import*[1]\r\n[2]\r\n[3]"), 150, 120, tag);
    TextLabel t = *doc.Textbox().at(doc.TextCount());
    t.FontSize = 11;
    t.Width = 3480;
    t.Height = 1200;
    t.AutoSize = tag == u"text";
    doc.setText(doc.TextCount(), t);
    return WriteFormFile(doc, path).ok();
}

bool writeAddresses(const QString &path, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray csv = "Name,Street,City\r\n";
    for (int i = 1; i <= records; ++i) {
        const QByteArray name = i % 30 == 7
            ? "Maximilian Alexander Bartholomew von Hohenzollern-Sigmaringen " + QByteArray::number(i)
            : "Person " + QByteArray::number(i);
        csv += name + "," + QByteArray::number(i % 900 + 1) + " Elm Street,Springfield IL "
               + QByteArray::number(62000 + i % 1000) + "\r\n";
    }
    return file.write(csv) == csv.size();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // the form's texts are measured as it is written
    QGuiApplication app(argc, argv);
    const int records = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int runs = 3;
    QTemporaryDir dir;
    const QString data = dir.filePath("addresses.csv");
    if (!writeAddresses(data, records))
        return 1;
    struct Job
    {
        const char *name;
        QString tag;
        double wall = 0, cpu = 0;
        long peak = 0;
    } jobs[] = {{"plain", QStringLiteral("text")},
                {"fitted", QStringLiteral("text:fit=6:wrap:drop")}};
    std::printf("%-7s %-8s %9s %8s %10s\n", "text", "records", "wall (s)", "CPU (s)", "peak (MB)");
    for (Job &job : jobs) {
        const QString form = dir.filePath(QStringLiteral("%1.frm").arg(job.name));
        if (!writeFitForm(form, job.tag))
            return 1;
        job.wall = 1e9;
        job.cpu = 1e9;
        for (int run = 0; run < runs; ++run) {
            const bench::ChildRun r =
                bench::runProgram({"--print", form, "-i", data, "--header", "-o", dir.filePath("out.pdf")});
            if (r.status != 0) {
                std::fprintf(stderr, "vellumix exited with %d\n", r.status);
                return 1;
            }
            // The best of the runs: the least disturbed by the machine's other work.
            job.wall = std::min(job.wall, r.wallMs / 1000.0);
            job.cpu = std::min(job.cpu, r.cpuSeconds);
            job.peak = std::max(job.peak, r.peakKiB);
        }
        std::printf("%-7s %-8d %9.2f %8.2f %10.1f\n", job.name, records, job.wall, job.cpu,
                    job.peak / 1024.0);
    }
    std::printf("\nfitted / plain: %.2f x wall, %.2f x CPU\n", jobs[1].wall / jobs[0].wall,
                jobs[1].cpu / jobs[0].cpu);
    return 0;
}
