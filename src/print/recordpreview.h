// The form as it prints one record at one label: the text each object with import fields or
// numbering shows, and the objects that will not print as the form expects, with the reason.
#pragma once

#include "print/recordcheck.h"

#include <QHash>

namespace vx {

class FormDocument;

struct RecordView
{
    // The text of each text, code and rotated text object that takes fields or numbering.
    QHash<ObjectRef, QString> texts;
    // Objects that will not print as the form expects, each with its reasons.
    QHash<ObjectRef, QStringList> problems;
    // Texts fitted to their boxes that take fields or numbering: the size each is set in.
    QHash<ObjectRef, float> fittedSizes;
};

// Record (its fields) at label number labelNumber (1-based), as the job prints it.
RecordView viewRecord(const FormDocument &document, const FormImports &imports,
                      const ImportRecord &record, const QStringList &names, qint64 labelNumber);

} // namespace vx
