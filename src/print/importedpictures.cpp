// Loading the pictures of imported images.
#include "print/importedpictures.h"

#include "common/numbers.h"
#include "merge/captionforms.h"

namespace vx {

namespace {
constexpr qsizetype FieldNumberStart = 9; // after "*Import*["
} // namespace

const ImageComponent &ImportedPictures::picture(const QString &reference,
                                                const ImportFields &fields,
                                                const QStringList &names)
{
    const QStringView inside = QStringView(reference).mid(FieldNumberStart);
    double n = roundHalfEven(leadingNumber(inside));
    // A spreadsheet's header may name the field: "*Import*[Photo]".
    if (const qsizetype close = inside.indexOf(u']'); !names.isEmpty() && close > 0)
        if (const std::optional<int> named = namedField(inside.left(close), names))
            n = *named;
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
