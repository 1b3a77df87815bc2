// Fuzzes pasting objects from the clipboard into a form: a paste that is refused leaves the
// form byte for byte as it was, a form with the pasted objects writes and reads back, and
// each pasted object copies and pastes again.
#include "common/textfile.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "formfile/objectclipboard.h"
#include "fuzzsupport.h"
#include "objects/formdocument.h"

#include <QSet>
#include <cstdlib>

using namespace vx;

namespace {

// A form with one object of several kinds, for the paste to go onto.
const QByteArray Form = "FORMAT2\r\nTrue\r\nFalse\r\n360\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n0\r\n"
                        "0\r\n1\r\n\r\n"
                        "*SHAPE*\r\n1\r\n1\r\n1\r\n0\r\n0\r\n1\r\n120\r\n120\r\n900\r\n500\r\n1\r\n"
                        "circle\r\n*TEXT*\r\n1\r\n\r\n*PROPERTIES*\r\n9\r\nArial\r\n9\r\nFalse\r\n"
                        "False\r\nFalse\r\n\r\n0\r\n0\r\n120\r\n120\r\n900\r\n500\r\nFalse\r\n0\r\n"
                        "0\r\n0\r\n\r\ncircle\r\n1\r\n"
                        "*TEXT*\r\n2\r\nJane Doe\r\n*PROPERTIES*\r\n9\r\nArial\r\n9\r\nFalse\r\n"
                        "False\r\nFalse\r\n\r\n0\r\n0\r\n300\r\n100\r\n2000\r\n300\r\nTrue\r\n0\r\n"
                        "0\r\n0\r\n\r\n\r\n1\r\n"
                        "*ROTATE*\r\n1\r\nUp\r\n*PROPERTIES*\r\n12\r\nArial\r\n12\r\nTrue\r\n"
                        "False\r\n1\r\n90\r\n255\r\n2500\r\n100\r\n285\r\n1200\r\n7\r\n16777215\r\n"
                        "\r\n1\r\n";

QSet<ObjectRef> objectsOf(const FormDocument &document)
{
    QSet<ObjectRef> objects;
    for (const ObjectRef &ref : document.StackingOrder())
        if (ref.set != ObjectSet::Linebox && ref.set != ObjectSet::Shapebox)
            objects.insert(ref);
    return objects;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FormDocument document;
    if (!readFormBytes(document, Form))
        std::abort();
    const QStringList before = formFileLines(document);
    const QSet<ObjectRef> there = objectsOf(document);
    if (!pasteObjectText(document, fuzz::bytesOf(data, size))) {
        if (formFileLines(document) != before)
            std::abort(); // a refused paste changes nothing
        return 0;
    }
    const QStringList written = formFileLines(document);
    FormDocument again;
    if (!readFormBytes(again, fileBytes(written)))
        std::abort(); // a written form is always accepted
    // Each object the paste added is copied and pasted into a form of its own.
    for (const ObjectRef &ref : objectsOf(document) - there) {
        const QByteArray copied = objectSectionText(document, ref);
        FormDocument other;
        if (copied.isEmpty() || !pasteObjectText(other, copied))
            std::abort();
    }
    return 0;
}
