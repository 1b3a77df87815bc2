// Reading the parts of a zipped document within limits.
#include "merge/zipparts.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace vx {

// Opens a zip through QuaZip and hands out its parts, either as a stream or whole.
// ZipArchive::open must succeed first; stream then picks the part by name, refuses an encrypted or
// openly oversized one and wraps it in a ZipPartDevice. That device counts bytes as they unpack
// and stops for good at the first limit passed. ZipArchive::read drains such a stream, so small
// parts pass the same checks.
QString passwordMessage()
{
    return QStringLiteral("it is protected by a password; open it in its spreadsheet program and "
                          "save it without one");
}

// Gigabytes and megabytes round to the nearest, so 1.5 GB reads "2 GB"; kilobytes round up, so a
// single byte reads "1 KB" and not "0 KB".
QString sizeInWords(qint64 bytes)
{
    if (bytes >= qint64(1) << 30)
        return QStringLiteral("%1 GB").arg((bytes + (qint64(1) << 29)) >> 30);
    if (bytes >= qint64(1) << 20)
        return QStringLiteral("%1 MB").arg((bytes + (1 << 19)) >> 20);
    return QStringLiteral("%1 KB").arg((bytes + 1023) >> 10);
}

ZipPartDevice::ZipPartDevice(std::unique_ptr<QuaZipFile> file, const QString &name,
                             PartLimits limits)
    : m_file(std::move(file)), m_name(name), m_limits(limits)
{
    open(QIODevice::ReadOnly);
}

ZipPartDevice::~ZipPartDevice() = default;

void ZipPartDevice::moveWithFile(QThread *thread)
{
    moveToThread(thread);
    // The zipped file is a separate QObject without this device as parent, so moving the device
    // would leave it behind.
    m_file->moveToThread(thread);
}

qint64 ZipPartDevice::readData(char *data, qint64 maxSize)
{
    // A failure is final: every later read fails too, and the first reason is kept.
    if (!m_failure.isEmpty())
        return -1;
    const qint64 n = m_file->read(data, maxSize);
    if (n < 0) {
        m_failure = QStringLiteral("its part %1 cannot be unpacked").arg(m_name);
        setErrorString(m_failure);
        return -1;
    }
    // QIODevice takes -1 from a sequential device as the end of the data and 0 as nothing for now.
    if (n == 0)
        return m_file->atEnd() ? -1 : 0;
    m_read += n;
    if (m_limits.bytes > 0 && m_read > m_limits.bytes) {
        // Counted as it unpacks: a zip may claim any size.
        m_failure = QStringLiteral("its part %1 unpacks to more than %2, more than the program "
                                   "reads")
                        .arg(m_name, sizeInWords(m_limits.bytes));
        setErrorString(m_failure);
        return -1;
    }
    // m_run outlives the call, so a run split over two reads still counts as one. It counts bytes
    // since the last '<', the tag's own included: with a limit of 5, "<b>abcd" fails at the d, its
    // sixth.
    if (m_limits.textRun > 0) {
        for (qint64 i = 0; i < n; ++i) {
            if (data[i] == '<')
                m_run = 0;
            else if (++m_run > m_limits.textRun) {
                m_failure = QStringLiteral("a cell or a name in its part %1 holds more than %2 "
                                           "of text, more than a label can print")
                                .arg(m_name, sizeInWords(m_limits.textRun));
                setErrorString(m_failure);
                return -1;
            }
        }
    }
    return n;
}

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;

Result<void> ZipArchive::open(QIODevice *device)
{
    m_zip = std::make_unique<QuaZip>(device);
    // QuaZip would otherwise close the device along with the archive, but the device belongs to
    // the caller.
    m_zip->setAutoClose(false);
    if (!m_zip->open(QuaZip::mdUnzip)) {
        m_zip.reset();
        return Error{Error::Kind::Format, QStringLiteral("it is not a zip archive"), 0};
    }
    m_names = m_zip->getFileNameList();
    return {};
}

bool ZipArchive::contains(const QString &name) const
{
    return m_names.contains(name);
}

Result<std::unique_ptr<ZipPartDevice>> ZipArchive::stream(const QString &name, PartLimits limits)
{
    // Both the file info and the QuaZipFile below refer to the archive's current file, so it must
    // be chosen first.
    if (!m_zip || !m_zip->setCurrentFile(name))
        return Error{Error::Kind::Format, QStringLiteral("it has no part %1").arg(name), 0};
    QuaZipFileInfo64 info;
    if (m_zip->getCurrentFileInfo(&info)) {
        if (info.isEncrypted())
            return Error{Error::Kind::Format,
                         passwordMessage(), 0};
        // A part that says it is too large is refused before it is unpacked.
        if (limits.bytes > 0 && info.uncompressedSize > quint64(limits.bytes))
            return Error{Error::Kind::Limit,
                         QStringLiteral("its part %1 unpacks to %2, more than the %3 the "
                                        "program reads")
                             .arg(name, sizeInWords(qint64(info.uncompressedSize)),
                                  sizeInWords(limits.bytes)),
                         0};
    }
    // The file reads through this archive's QuaZip, so the archive must outlive the device
    // returned.
    auto file = std::make_unique<QuaZipFile>(m_zip.get());
    if (!file->open(QIODevice::ReadOnly))
        return Error{Error::Kind::Format, QStringLiteral("its part %1 cannot be unpacked").arg(name), 0};
    return std::make_unique<ZipPartDevice>(std::move(file), name, limits);
}

Result<QByteArray> ZipArchive::read(const QString &name, qint64 limit)
{
    // A text run of 0 switches that check off; only the bytes are limited.
    Result<std::unique_ptr<ZipPartDevice>> part = stream(name, {limit, 0});
    if (!part)
        return part.error();
    QByteArray bytes;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = (*part)->read(chunk, sizeof chunk);
        if (n <= 0)
            break;
        bytes.append(chunk, n);
    }
    // The loop ends alike at the end of the part and on a failure; only failure() tells them
    // apart, and a part cut short is not returned.
    if (!(*part)->failure().isEmpty())
        return Error{Error::Kind::Limit, (*part)->failure(), 0};
    return bytes;
}

} // namespace vx
