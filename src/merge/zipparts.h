// The parts of a zipped document (a workbook): opened by name, each read through a device
// that stops at a limit of bytes and of text between two tags, whatever the zip claims.
#pragma once

#include "common/errors.h"

#include <QIODevice>
#include <QStringList>
#include <memory>

class QuaZip;
class QuaZipFile;

namespace vx {

// What one part may hold once unpacked, and how long a run of text between two tags may be.
struct PartLimits
{
    qint64 bytes = 0;
    qint64 textRun = 0;
};

// One unpacked part, read as a stream; reading fails (returns -1, errorString() says why)
// once a limit is passed.
class ZipPartDevice : public QIODevice
{
public:
    ZipPartDevice(std::unique_ptr<QuaZipFile> file, const QString &name, PartLimits limits);
    ~ZipPartDevice() override;
    bool isSequential() const override { return true; }
    // Why the reading stopped early; empty while it did not.
    const QString &failure() const { return m_failure; }
    // Moves the part and the zipped file it unpacks to the thread (nullptr: lets go of them).
    void moveWithFile(QThread *thread);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::unique_ptr<QuaZipFile> m_file;
    QString m_name;
    PartLimits m_limits;
    qint64 m_read = 0;
    qint64 m_run = 0;
    QString m_failure;
};

class ZipArchive
{
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Reads the archive from a device that is open and can seek (not owned).
    Result<void> open(QIODevice *device);
    bool contains(const QString &name) const;
    // The part's bytes whole, for the small parts (at most limit bytes).
    Result<QByteArray> read(const QString &name, qint64 limit);
    // The part as a stream within its limits.
    Result<std::unique_ptr<ZipPartDevice>> stream(const QString &name, PartLimits limits);

private:
    std::unique_ptr<QuaZip> m_zip;
    QStringList m_names;
};

// Why a workbook protected by a password cannot be read.
QString passwordMessage();

// Sizes in words: "1 GB", "64 MB", "900 KB".
QString sizeInWords(qint64 bytes);

} // namespace vx
