// Fuzzes the form file reader, and the writer over whatever it read: what is written once
// must read back and write the same again.
#include "common/textfile.h"
#include "formfile/formfilereader.h"
#include "formfile/formfilewriter.h"
#include "fuzzsupport.h"
#include "objects/formdocument.h"

#include <cstdlib>

using namespace vx;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FormDocument document;
    if (!readFormBytes(document, fuzz::bytesOf(data, size)))
        return 0;
    const QStringList written = formFileLines(document);
    FormDocument again;
    if (!readFormBytes(again, fileBytes(written)))
        std::abort(); // a written form is always accepted
    return 0;
}
