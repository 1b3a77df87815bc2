// What can go wrong with one record of an import file on the form: fields it lacks, texts
// wider than the label, bar code and PostNET texts that cannot be encoded, pictures that
// cannot be found or read. Check Data goes
// through every record with it; the preview of the data through the one it shows.
#pragma once

#include "barcodes/symbology.h"
#include "merge/captionforms.h"
#include "merge/importsource.h"
#include "objects/objectkinds.h"
#include "objects/textlayout.h"
#include "objects/textmeasure.h"
#include "print/importedpictures.h"

#include <QFont>
#include <QList>

namespace vx {

class FormDocument;

// An object of the form whose caption takes import fields.
struct ImportObject
{
    enum Kind { Text, BarCode, PostNet, Rotated, Image, OtherCode } kind = Text;
    ObjectRef ref;
    QString caption;
    QFont font;
    float left = 0;
    float room = 0; // rotated text: the length its band has on the label
    QList<FieldReference> references;
    std::optional<SymbolTag> code; // OtherCode: its kind and options
    QSizeF box;                    // OtherCode: the box the symbol fills; a fitted text's box
    TextFit fit;                   // text and rotated text: fitted to the box, lines dropped
    qint32 angle = 0;              // rotated text
};

// An object with a numbering caption.
struct NumberingObject
{
    ObjectRef ref;
    QString what;  // "text", "rotated text" or a code's name, for messages
    QString start; // the starting value
};

struct FormImports
{
    QList<ImportObject> objects;
    // Every reference the form uses, once, in the order first met (images' too).
    QList<FieldReference> used;
    // The numbering objects, which count the labels the records take up.
    QList<NumberingObject> numberings;
    // Where the pictures that picture fields name are looked for: the form's folder is
    // set from the form; the data file's folder by whoever reads the data.
    PictureFolders pictures;
    // How texts are measured: the window's resolution when the form was read, so that a
    // check on another thread never asks the screen.
    TextMeasure measure;
    // How fitted texts are laid out, as the job lays them out.
    TextMeasure fitMeasure{FitDotsPerInch};
};

// The objects of the form that take import fields, the references they use, and the
// numbering objects.
FormImports formImports(const FormDocument &document);
// Adds another form's (a back's) objects and the references not used yet.
void appendImports(FormImports &imports, const FormImports &more);

struct RecordFinding
{
    QString title;  // what Check Data lists the record under
    QString detail; // the record's own text, where it tells more
    QList<int> objects; // the objects concerned, as indexes of FormImports::objects
};

// The text an object prints for a record, with its empty lines dropped where it drops them.
QString importObjectText(const ImportObject &object, const ImportRecord &record,
                         const QStringList &names, qint64 count = 0);
// A fitted text object's layout for the record's text; rotated texts lay out one line.
TextLayout fittedLayout(const FormImports &imports, const ImportObject &object,
                        const QString &text);

// The problems of one record on the form.
QList<RecordFinding> checkRecord(const FormImports &imports, const ImportRecord &record,
                                 const QStringList &names, float labelWidth);

// "[3]" or "[Name]".
QString referenceText(const FieldReference &reference);

} // namespace vx
