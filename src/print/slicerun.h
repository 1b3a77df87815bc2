// Printing a job's slices side by side, each by a process of this program, and joining
// their PDFs in order into one with qpdf.
#pragma once

#include "print/jobslices.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vx {

// A slice's process says how far it got in lines of its standard error that begin so:
// "sheet N" as it begins its Nth sheet, "sent L" at its end (the last record, or label, it
// sent; 0 for none). Its other lines are messages for the user.
inline constexpr char SliceReportPrefix[] = "vellumix-slice: ";
inline constexpr char SheetReport[] = "sheet ";
inline constexpr char SentReport[] = "sent ";

// How one slice's process ended.
struct SliceEnd
{
    bool whole = false;  // it printed all of its slice
    qint64 lastSent = 0; // the last record (or label) it sent, as it said; 0: none
};

// What the slices' processes came to.
struct SliceRunResult
{
    int failed = -1;      // the first slice (from 0) that failed; -1 when none did
    int exitCode = 0;     // its exit status
    bool stopped = false; // a stop was asked for: each slice ended where it was
    std::vector<SliceEnd> ends; // a slice each
    QStringList messages; // what the slices said, in slice order, each line once
};

// What the run is told of as it goes, and asked.
struct SliceWatch
{
    std::function<void(qint64 sheetsBegun)> progress; // the sheets all slices have begun
    std::function<bool()> stopWanted;                 // asked every few hundredths of a second
    std::function<void()> joining;                    // the printed slices are being joined
};

// The processes that print the slices.
struct SliceWorkers
{
    QString program;  // this program, as a path
    QStringList said; // lines said already: the slices' same lines are not said again
    QList<QPair<QString, QString>> environment; // set for each, beside this process's own
    SliceWatch watch;
};

// The variable that gives a slice the resolution the window measures its texts at.
inline constexpr char SliceScreenDpiVariable[] = "VELLUMIX_SCREEN_DPI";

// Runs the program once for each slice's arguments, all at once, and waits for them all
// (the thread's events go on meanwhile); one that fails ends the others, a stop asks each to
// end where it is (SIGTERM).
SliceRunResult runSlices(const SliceWorkers &workers, const std::vector<QStringList> &arguments);

// A job printed in slices into one PDF.
struct SlicedPrintout
{
    SliceRunResult run;
    QString error;        // why the output was not written; empty when it was
    bool complete = false; // every slice is in the output
    qint64 lastSent = 0;  // the output's last record (or label); 0 when it holds none
    int pages = 0;        // the output's pages
};

// Prints the slices with the program into output: each slice's arguments are made for the
// part's file, beside the output. All slices joined in order; after a stop, those printed
// in order from the first, up to and with the first one cut short, so that the output
// holds records first to lastSent once each and the rest can be printed again.
using SliceArguments = std::function<QStringList(const JobSlice &slice, const QString &part)>;
SlicedPrintout printSlices(const SliceWorkers &workers, const std::vector<JobSlice> &slices,
                           const SliceArguments &argumentsFor, const QString &output);

// Joins the PDFs in order into output (the first one's document information kept), written
// beside it first so that a failed join leaves an earlier file as it was. Empty when it
// was written, else why not.
QString joinPdfs(const QStringList &parts, const QString &output);

// Whether PDFs can be joined here (qpdf is installed).
bool canJoinPdfs();

// The pages of a PDF as qpdf counts them; -1 when it cannot be read.
int pdfPageCount(const QString &path);

} // namespace vx
