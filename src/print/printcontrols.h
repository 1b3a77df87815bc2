// The inputs of a print job as Print Control and the command line hold them.
#pragma once

#include "format/sheetformat.h"
#include "merge/delimitedtext.h"
#include "merge/importsource.h"
#include "print/backside.h"

#include <QString>
#include <optional>

namespace vx {

// The inputs of a job as Print Control holds them; the job writes some of them back.
struct PrintControls
{
    QString Filepanel;      // the text import file's path; empty for none
    QString Sheets = QStringLiteral("1"); // number of sheets, or "..." until the file ends
    QString Startlabel = QStringLiteral("1");
    bool CropMarks = false; // "Crop Marks" checked (or greyed)
    // Continuous tape: the printer cuts it after each label, or once after the job's last.
    bool CutEachLabel = true;
    // How the import file is read; the job writes back the kind it was read as when it
    // asked which one a file is.
    ImportFileKind ImportKind = ImportFileKind::Automatic;
    HeaderLine Header = HeaderLine::Detect;
    // Of a workbook or database: the sheet or table by name or number, or a SELECT query;
    // empty for the first.
    QString Sheet;
    // The labels each record prints in a row: Copies, or the number in the field named
    // CopiesField (empty: none named); 0 or an empty field prints none.
    int Copies = 1;
    QString CopiesField;
    // The import file's records that print, numbered from 1: from FirstRecord to
    // LastRecord (0: to the file's end). A sheet after a jam is printed again so. Without
    // an import file they count the labels of the whole run instead.
    qint64 FirstRecord = 1;
    qint64 LastRecord = 0;
    // A second form printed on the back of every sheet, each card's back behind its front;
    // empty for none.
    QString BackForm;
    BackFlip Flip = BackFlip::LongEdge;
    // Fields the form names that the import file has no column for: the window asks
    // whether to print anyway, the command line refuses unless told to print anyway.
    enum class MissingFields { Ask, Refuse, PrintAnyway };
    MissingFields IfFieldsMissing = MissingFields::Ask;
    // The sheet both sides print on in place of the back form's own (a label product's that
    // replaced the front's); nothing: the back form's own, which must match the front's.
    std::optional<SheetFormat> BackSheet;
};

// Whole sheets of the sheets field: 2.5 prints two, below one none.
int wholeSheets(const QString &field);
// The first position of the first sheet; 0, empty and negative starts take 1.
int startingLabel(const QString &field);

} // namespace vx
