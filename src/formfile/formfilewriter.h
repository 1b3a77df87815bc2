// Writes a layout and its sheet format as a form file.
#pragma once

#include "common/errors.h"

#include <QString>
#include <QStringList>

namespace vx {

class FormDocument;

// The lines of the form file for the document, without the final empty line: the 13
// header lines, then a section for each object up to its set's counter, in the order
// that tells how the objects lie on each other (sectionorder.h). A form in the order an
// older file reads as (shapes, lines, texts, rotated texts, pictures in front, each in
// rising index order) is written as such a file was: pictures, shapes, lines, texts and
// rotated texts, each group in rising index order. Holes leave no section.
QStringList formFileLines(const FormDocument &document);

// Writes the form file atomically: on failure the earlier file stays as it was and the
// error carries the system's description. Nothing is asked and no extension is added.
Result<void> WriteFormFile(const FormDocument &document, const QString &path);

} // namespace vx
