// The data file of the form being edited: the import file last chosen for it, with the sheet
// or table chosen of a workbook or database (remembered in the user's settings by the
// form's path, never in the form file), its header's names, and
// an index of its records built in the background, so that any record can be shown at once.
#pragma once

#include "merge/recordindex.h"

#include <QObject>
#include <QPointer>
#include <optional>

class QThread;

namespace vx {

// The data files remembered for forms, in an INI file (empty: for the run only).
class DataFileMemory
{
public:
    explicit DataFileMemory(QString store) : m_store(std::move(store)) {}
    // The data file last chosen for the form; empty when none was.
    QString dataFileFor(const QString &formPath) const;
    // The sheet, table or query chosen of it; empty for the first, or a file of text.
    QString tableFor(const QString &formPath) const;
    // Notes the choice; an empty data path forgets it.
    void remember(const QString &formPath, const QString &dataPath,
                  const QString &table = {}) const;

private:
    QString m_store;
};

class FormDataFile : public QObject
{
    Q_OBJECT
public:
    explicit FormDataFile(const QString &memoryStore, QObject *parent = nullptr);
    ~FormDataFile() override;

    // Another form is edited now (opened from formPath, or new without a name): its own
    // data file is taken up and whatever the last form had chosen is dropped.
    void openForm(const QString &formPath);
    // The form being edited was saved under formPath: its data file, chosen before it had a
    // name or under its old one, is remembered for it from now on.
    void nameForm(const QString &formPath);
    // A data file was chosen for the form (empty: none), and of a workbook or database its
    // sheet, table or query (empty: the first).
    void choose(const QString &dataPath, const QString &table = {});

    QString dataPath() const { return m_dataPath; }
    QString table() const { return m_table; }
    // The header's names once the file is read; empty without a header line.
    QStringList fieldNames() const { return m_names; }
    // True once the records are indexed and the file is as it was then.
    bool ready() const;
    bool indexing() const { return m_thread != nullptr; }
    qint64 count() const { return m_index ? m_index->count() : 0; }
    // Record n (1-based); an error says what is wrong with the file.
    Result<ImportRecord> record(qint64 n);
    // Why there are no records to show: the file is missing, unreadable or being read;
    // empty when there are.
    QString problem() const { return m_problem; }

signals:
    // The file, its names or its index changed.
    void changed();

private:
    void load();
    void startIndexing();
    // The reading under way, if any, is left to end unheeded.
    void dropReading();

    DataFileMemory m_memory;
    QString m_formPath;
    QString m_dataPath;
    QString m_table;
    QStringList m_names;
    std::optional<RecordIndex> m_index;
    QString m_problem;
    QThread *m_thread = nullptr; // the reading whose result is taken
    // Every reading still running, replaced ones too: the form waits for them as it goes.
    QList<std::pair<QThread *, std::shared_ptr<std::atomic_bool>>> m_running;
};

} // namespace vx
