// The files a print job reads.
#include "print/jobinputs.h"

#include "formfile/formfilereader.h"
#include "objects/formdocument.h"

namespace vx {

QStringList jobInputFiles(const FormDocument &front, const QString &frontPath,
                          const QString &importPath, const QString &backForm)
{
    // A blank import path is trimmed to an empty string, which the removal at the end drops.
    QStringList files{frontPath, importPath.trimmed()};
    files += front.pictureFiles();
    if (!backForm.trimmed().isEmpty()) {
        files += backForm;
        // The back form is read only for its picture names; its own path is already listed if
        // reading fails.
        FormDocument back;
        if (ReadFormFile(back, backForm))
            files += back.pictureFiles();
    }
    files.removeAll(QString());
    return files;
}

} // namespace vx
