// A sheet of an OpenDocument spreadsheet (ODS), read row by row from its zipped XML: each
// cell's text as the sheet shows it, repeated rows and cells, and merged ranges.
#pragma once

#include "merge/sheetcells.h"
#include "merge/tablesource.h"
#include "merge/zipparts.h"

#include <QXmlStreamReader>
#include <memory>

namespace vx {

class OdsSheet : public TableSource
{
public:
    static Result<QStringList> sheetNames(QIODevice &device);
    static Result<std::unique_ptr<TableSource>> open(QIODevice &device, const QString &sheet);

    std::optional<QStringList> readRow() override;
    int rowNumber() const override { return m_row; }
    QString failure() const override { return m_failure; }
    bool slowToRead() const override { return true; }
    void moveToThread(QThread *thread) override
    {
        if (m_part)
            m_part->moveWithFile(thread);
    }
    Result<void> rewind() override;

private:
    OdsSheet() = default;
    // Goes to the start of the chosen table in the content.
    bool findTable();
    // The text of the cell the reader stands on, its paragraphs joined by line breaks.
    QString readCellText();
    void fail(const QString &why);

    ZipArchive m_zip;
    int m_table = 0; // the chosen table's place, from 0
    MergedRanges m_merges;
    std::unique_ptr<ZipPartDevice> m_part;
    QXmlStreamReader m_xml;
    bool m_ended = false;
    int m_row = 0;
    // A row repeated: the copies still to give.
    QStringList m_repeated;
    int m_repeats = 0;
    QString m_failure;
};

} // namespace vx
