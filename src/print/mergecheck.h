// The check of the merge data before printing: what the import file will print, and the
// records that will not print as the form expects.
#pragma once

#include "print/printjob.h"
#include "print/recordcheck.h"

#include <functional>

#include <QString>

namespace vx {

class FormDocument;

struct MergeReport
{
    QString text;     // the report, lines ended by LF
    int findings = 0; // problems found; 0 when the data is clean
    qint64 records = 0;
    qint64 labels = 0;
    qint64 sheets = 0;
    bool clean() const { return findings == 0; }
};

// Reads the whole import file named in the controls, as the job would, and checks it
// against the form: the fields each record has, the data of every bar code, texts wider
// than the label, and a file that is one single record. Each finding lists its first
// records with their line numbers. The controls' back form is checked with the form.
MergeReport checkMergeData(const FormDocument &document, const PrintControls &controls);

// What the check needs of the form, taken where the form lives, so that the check itself
// can run on another thread while the form is edited.
struct MergeCheckForm
{
    FormImports imports;
    SheetFormat format;
};
// With a back form (a path; empty for none), the back's import objects are checked too.
MergeCheckForm mergeCheckForm(const FormDocument &document, const QString &backForm = {});
// The check from such a copy. going, when given, is told every thousandth record read and
// stops the check where it returns false: the report then says so.
MergeReport checkMergeData(const MergeCheckForm &form, const PrintControls &controls,
                           const std::function<bool(qint64 records)> &going = {});

} // namespace vx
