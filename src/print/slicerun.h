// Printing a job's slices side by side, each by a process of this program, and joining
// their PDFs in order into one with qpdf.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vx {

// What the slices' processes came to.
struct SliceRunResult
{
    int failed = -1;      // the first slice (from 0) that failed; -1 when all printed
    int exitCode = 0;     // its exit status
    QStringList messages; // what the slices said, in slice order, each line once
};

// Runs the program once for each slice's arguments, all at once, and waits for them all;
// one that fails ends the others. Lines already said are not said again.
SliceRunResult runSlices(const QString &program, const std::vector<QStringList> &arguments,
                         const QStringList &said = {});

// Joins the PDFs in order into output (the first one's document information kept), written
// beside it first so that a failed join leaves an earlier file as it was. Empty when it
// was written, else why not.
QString joinPdfs(const QStringList &parts, const QString &output);

// Whether PDFs can be joined here (qpdf is installed).
bool canJoinPdfs();

// The pages of a PDF as qpdf counts them; -1 when it cannot be read.
int pdfPageCount(const QString &path);

} // namespace vx
