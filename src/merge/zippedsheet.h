// What the sheets of zipped workbooks (XLSX, ODS) share: the archive, the part read as a
// stream of XML, where the reading stands and why it stopped.
#pragma once

#include "merge/tablesource.h"
#include "merge/zipparts.h"

#include <QXmlStreamReader>
#include <memory>

namespace vx {

class ZippedSheet : public TableSource
{
public:
    int rowNumber() const override { return m_row; }
    QString failure() const override { return m_failure; }
    // Unzipping and parsing XML cost about what printing the rows does.
    bool slowToRead() const override { return true; }
    void moveToThread(QThread *thread) override
    {
        if (m_part)
            m_part->moveWithFile(thread);
    }

protected:
    void fail(const QString &why)
    {
        m_failure = why;
        m_ended = true;
    }

    // In this order: the part reads from the archive, the reader from the part.
    ZipArchive m_zip;
    std::unique_ptr<ZipPartDevice> m_part;
    QXmlStreamReader m_xml;
    bool m_ended = false;
    int m_row = 0;
    QString m_failure;
};

} // namespace vx
