// What a print job is, decided before it renders: a value the rendering thread takes over,
// holding nothing of the window (no form, no prompts, no screen).
#pragma once

#include "common/prompts.h"
#include "merge/importsource.h"
#include "print/formsnapshot.h"
#include "print/importedpictures.h"
#include "print/printcontrols.h"
#include "print/printjobstate.h"

#include <QString>
#include <QTransform>
#include <optional>
#include <vector>

namespace vx {

// Something the job has to say, said on the window's thread once it has rendered.
struct JobNotice
{
    QString text;
    Prompts::Icon icon = Prompts::Icon::None;
};

// A numbering that keeps its width and wraps within a long enough job: said once.
struct JobWrapping
{
    QString what;     // the object's kind
    QString start;    // its starting value
    qint64 count = 0; // the first count at which it wraps
};

// What the window's side of a job hands the planning.
struct JobSettings
{
    qint16 barcodeSize = 100;
    int twipsPerPixel = 15; // the screen's twips per pixel, rounded
    // How texts are measured; without one, planning takes the window's resolution.
    std::optional<TextMeasure> measure;
};

struct JobPlan
{
    // The controls as planned: the sheets to print, the starting label, the data file.
    PrintControls controls;
    FormSnapshot front;
    std::optional<FormSnapshot> back; // the back form, when there is one
    SheetFormat backFormat;           // the format the back prints with
    bool backMirrorsColumns = true;

    // The state the renderers start from: the job's own format, the page, the measure.
    PrintJobState start;
    // A roll's label designed lying down, printed on a page as the printer feeds it: the
    // painter's turn onto that page, applied on every page.
    std::optional<QTransform> pageTurn;

    // The data file, opened and read up to the first record that prints; the rendering
    // thread takes it over (its file belongs to no thread until then).
    bool importSwitch = false;
    bool importedImages = false; // a picture's file is named by an import field
    ImportSource source;
    ImportedPictures pictures;

    // The records (or, without a data file, labels) that print, numbered from 1.
    qint64 firstRecord = 1;
    qint64 lastRecord = 0;  // 0: to the end
    qint64 labelLimit = 0;  // without a data file: the labels of the range; 0 for all
    bool untilFileEnds = false; // "..." sheets: as many as the records take

    std::vector<JobWrapping> wrappings;
    // Said before anything the rendering finds (how the header line was read, a printer
    // with one side only).
    std::vector<JobNotice> notices;
};

} // namespace vx
