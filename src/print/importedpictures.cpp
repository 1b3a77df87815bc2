// Loading the pictures of imported images.
#include "print/importedpictures.h"

#include "common/numbers.h"
#include "merge/captionforms.h"

#include <QDir>
#include <QFileInfo>

namespace vx {

namespace {
constexpr qsizetype FieldNumberStart = 9; // after "*Import*["
} // namespace

PictureFolders pictureFolders(const QString &dataFile, const QString &formFile)
{
    const auto folder = [](const QString &file) {
        return file.trimmed().isEmpty() ? QString() : QFileInfo(file).absolutePath();
    };
    return {folder(dataFile), folder(formFile)};
}

QString pictureName(const QString &reference, const ImportFields &fields,
                    const QStringList &names)
{
    const QStringView inside = QStringView(reference).mid(FieldNumberStart);
    double n = roundHalfEven(leadingNumber(inside));
    // A spreadsheet's header may name the field: "*Import*[Photo]".
    if (const qsizetype close = inside.indexOf(u']'); !names.isEmpty() && close > 0)
        if (const std::optional<int> named = namedField(inside.left(close), names))
            n = *named;
    return (n >= 0 && n <= MaxImportField) ? fields[int(n)] : QString();
}

QString picturePath(const QString &name, const PictureFolders &folders)
{
    if (name.trimmed().isEmpty())
        return {}; // a blank field names no picture
    if (QDir::isAbsolutePath(name))
        return name;
    QString first;
    for (const QString &folder : {folders.data, folders.form}) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
        if (first.isEmpty())
            first = path;
    }
    return first.isEmpty() ? name : first;
}

const ImageComponent &ImportedPictures::picture(const QString &reference,
                                                const ImportFields &fields,
                                                const QStringList &names, bool *missing)
{
    const QString path = picturePath(pictureName(reference, fields, names), m_folders);
    auto found = m_loaded.find(path);
    if (found == m_loaded.end()) {
        if (m_loaded.size() >= MaxKept)
            m_loaded.clear();
        ImageComponent picture;
        picture.load(path);
        if (picture.ErrCode() != ImageComponent::NoError)
            picture.load(QString()); // no such file or no picture: the position shows nothing
        // Kept as a plain value: the job that loaded it is not the thread that deletes it.
        found = m_loaded.insert(path, picture.detached());
    }
    if (missing)
        *missing = !path.isEmpty() && !found->hasPicture();
    return *found;
}

} // namespace vx
