// Pictures named by import fields: loaded once per file for the labels of a job.
#pragma once

#include "merge/importrecords.h"
#include "objects/imagecomponent.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vx {

// Where the picture files a data file names are looked for: a relative name is read
// from the data file's folder, then from the form's.
struct PictureFolders
{
    QString data; // the data file's folder; empty for none
    QString form; // the form file's folder; empty for a form not saved yet
};
// The folders of a data file and a form file (either may be empty).
PictureFolders pictureFolders(const QString &dataFile, const QString &formFile);

// The picture name the import reference ("*Import*[n]" or "*Import*[Name]") takes from
// the record's fields; empty when the record has no such field.
QString pictureName(const QString &reference, const ImportFields &fields,
                    const QStringList &names = {});
// The file a picture name stands for: an absolute name as it is, a relative one in the
// first of the folders that holds it (the data file's folder when none does); empty for
// a blank name, which names no picture.
QString picturePath(const QString &name, const PictureFolders &folders);

class ImportedPictures
{
public:
    explicit ImportedPictures(const PictureFolders &folders = {}) : m_folders(folders) {}

    // The picture the reference names in the record's fields: the field's file loaded,
    // or no picture when the field names nothing readable. missing, when given, is set
    // when the field names a picture that cannot be found or read.
    const ImageComponent &picture(const QString &reference, const ImportFields &fields,
                                  const QStringList &names = {}, bool *missing = nullptr);

private:
    // Merge files name a handful of pictures again and again; a bound keeps memory flat
    // when every record names its own.
    static constexpr int MaxKept = 32;
    PictureFolders m_folders;
    QHash<QString, ImageComponent> m_loaded;
};

} // namespace vx
