// A run folder for slices printed elsewhere (--plan): its manifest, the stamp each slice's
// PDF carries, and the checks before the slices are joined (--join).
#pragma once

#include "print/jobplan.h"
#include "print/jobslices.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace vx {

// The SHA-256 of a file's bytes in hex; empty when it cannot be read.
QString fileSha256(const QString &path);

// The fonts a planned job draws with, each as "family bold italic" and a hash of its font
// data, sorted: two machines that print alike have the same.
QList<QPair<QString, QString>> fontPrints(const JobPlan &plan);
// The prints above as one hash.
QString fontsSha256(const QList<QPair<QString, QString>> &prints);

// What a slice's PDF says of itself, in its document metadata: whose run and which slice,
// and what printed it.
struct SliceStamp
{
    QString run;      // the run's id
    int slice = 0;    // from 1
    qint64 first = 0; // its records (or labels)
    qint64 last = 0;
    QString program;  // the program's name and version
    QString form;     // the form's SHA-256
    QString data;     // the data file's; empty without one
    QString fonts;    // fontsSha256 of the fonts it printed with

    // "RUN:SLICE:FIRST:LAST" as --run-slice gives it; false when it is no such text.
    bool parseOption(const QString &text);
    QString option() const;
    QByteArray xmp() const;
    // The stamp found in a PDF's bytes; slice 0 when it has none.
    static SliceStamp read(const QString &pdf);
};

struct RunSlice
{
    JobSlice slice;
    int pages = 0;
    QString file; // in the run folder
    QStringList arguments;
};

struct RunManifest
{
    QString run;
    QString program;
    QString formPath, formSha256;
    QString dataPath, dataSha256;
    QString backPath, backSha256;
    QList<QPair<QString, QString>> fonts;
    bool records = true;
    std::vector<RunSlice> slices;

    QByteArray toJson() const;
    // Empty when the text is a manifest, else why not.
    QString fromJson(const QByteArray &json);
};

// The run's id: a hash of its inputs and its slices.
QString runId(const RunManifest &manifest);

// Checks every slice of the run folder against its manifest and joins them into output.
// Empty when it was written, else why not, naming the slice.
QString joinRun(const QString &folder, const QString &output);

} // namespace vx
