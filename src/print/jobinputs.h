// The files a print job reads, which its output may never replace.
#pragma once

#include <QString>
#include <QStringList>

namespace vx {

class FormDocument;

// The front's form file, the import file, the front's pictures, and the back form with its
// pictures (read from the back form's file; a back form that cannot be read is listed
// alone). Empty names are left out.
QStringList jobInputFiles(const FormDocument &front, const QString &frontPath,
                          const QString &importPath, const QString &backForm);

} // namespace vx
