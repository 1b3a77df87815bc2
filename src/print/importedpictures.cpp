// Loading the pictures of imported images.
#include "print/importedpictures.h"

#include "common/numbers.h"

namespace vx {

namespace {
const QLatin1String ImportMarker("*IMPORT*");
constexpr qsizetype FieldNumberStart = 9; // after "*Import*["
} // namespace

bool isImportReference(const QString &fileName)
{
    return fileName.startsWith(ImportMarker, Qt::CaseInsensitive);
}

const ImageComponent &ImportedPictures::picture(const QString &reference,
                                                const ImportFields &fields)
{
    const double n = roundHalfEven(leadingNumber(QStringView(reference).mid(FieldNumberStart)));
    const QString path = (n >= 0 && n <= MaxImportField) ? fields[int(n)] : QString();
    auto found = m_loaded.find(path);
    if (found != m_loaded.end())
        return *found;
    if (m_loaded.size() >= MaxKept)
        m_loaded.clear();
    ImageComponent picture;
    picture.load(path);
    if (picture.ErrCode() != ImageComponent::NoError)
        picture.load(QString()); // no such file or no picture: the position shows nothing
    return *m_loaded.insert(path, picture);
}

} // namespace vx
