// Pictures named by import fields: loaded once per file for the labels of a job.
#pragma once

#include "merge/importrecords.h"
#include "objects/imagecomponent.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vx {

class ImportedPictures
{
public:
    // The picture the reference names in the record's fields: the field's file loaded,
    // or no picture when the field names nothing readable.
    const ImageComponent &picture(const QString &reference, const ImportFields &fields,
                                  const QStringList &names = {});

private:
    // Merge files name a handful of pictures again and again; a bound keeps memory flat
    // when every record names its own.
    static constexpr int MaxKept = 32;
    QHash<QString, ImageComponent> m_loaded;
};

} // namespace vx
