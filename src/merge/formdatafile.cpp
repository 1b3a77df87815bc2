// The data file of the form being edited.
#include "merge/formdatafile.h"

#include "common/inputfile.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QThread>
#include <atomic>
#include <memory>

namespace vx {

namespace {

// Form paths hold characters an INI key cannot: the key is their digest, the path is kept
// beside the data file so that the two can be told apart.
QString keyOf(const QString &formPath)
{
    const QByteArray digest =
        QCryptographicHash::hash(formPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("Forms/") + QString::fromLatin1(digest);
}

// The data file and its table.
QHash<QString, QStringList> &runMemory()
{
    static QHash<QString, QStringList> memory;
    return memory;
}

// An empty path stays empty, which callers read as no form or no data file. Other paths become
// absolute, so a relative and an absolute spelling of one file lead to the same key.
QString absolute(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

} // namespace

namespace {

// The data file and its table as remembered: the form's path, the data file's, and the
// table where one was chosen (memories of a data file alone have two entries).
QStringList memoryOf(const QString &store, const QString &form)
{
    if (form.isEmpty())
        return {};
    if (store.isEmpty())
        return runMemory().value(form);
    if (!settingsFileUsable(store))
        return {};
    const QStringList entry = QSettings(store, QSettings::IniFormat).value(keyOf(form)).toStringList();
    if ((entry.size() == 2 || entry.size() == 3) && entry[0] == form)
        return entry.mid(1);
    return {};
}

} // namespace

QString DataFileMemory::dataFileFor(const QString &formPath) const
{
    return memoryOf(m_store, absolute(formPath)).value(0);
}

QString DataFileMemory::tableFor(const QString &formPath) const
{
    return memoryOf(m_store, absolute(formPath)).value(1);
}

void DataFileMemory::remember(const QString &formPath, const QString &dataPath,
                              const QString &table) const
{
    const QString form = absolute(formPath);
    if (form.isEmpty())
        return;
    const QString data = absolute(dataPath);
    QStringList entry{data};
    if (!table.isEmpty())
        entry.append(table);
    if (m_store.isEmpty()) {
        if (data.isEmpty())
            runMemory().remove(form);
        else
            runMemory().insert(form, entry);
        return;
    }
    if (!settingsFileUsable(m_store))
        return;
    QSettings settings(m_store, QSettings::IniFormat);
    if (data.isEmpty())
        settings.remove(keyOf(form));
    else
        settings.setValue(keyOf(form), QStringList{form} + entry);
}

FormDataFile::FormDataFile(const QString &memoryStore, QObject *parent)
    : QObject(parent), m_memory(memoryStore)
{
}

FormDataFile::~FormDataFile()
{
    // A thread still listed here has not had its finished handler run, so it is deleted here and
    // not by deleteLater. Waiting comes first, as a QThread must not be destroyed while it runs.
    for (const auto &[thread, stop] : std::as_const(m_running)) {
        stop->store(true);
        thread->wait();
        delete thread;
    }
}

void FormDataFile::openForm(const QString &formPath)
{
    m_formPath = absolute(formPath);
    const QString remembered = m_memory.dataFileFor(m_formPath);
    const QString table = m_memory.tableFor(m_formPath);
    if (remembered == m_dataPath && table == m_table && (ready() || indexing()))
        return;
    m_dataPath = remembered;
    m_table = table;
    load();
}

void FormDataFile::nameForm(const QString &formPath)
{
    m_formPath = absolute(formPath);
    if (!m_dataPath.isEmpty())
        m_memory.remember(m_formPath, m_dataPath, m_table);
}

void FormDataFile::choose(const QString &dataPath, const QString &table)
{
    const QString data = absolute(dataPath);
    m_memory.remember(m_formPath, data, table);
    if (data == m_dataPath && table == m_table && (ready() || indexing()))
        return;
    m_dataPath = data;
    m_table = table;
    load();
}

bool FormDataFile::ready() const
{
    return m_index && m_index->current();
}

Result<ImportRecord> FormDataFile::record(qint64 n)
{
    if (!m_index)
        return Error{Error::Kind::Open, m_problem, 0};
    Result<ImportRecord> r = m_index->record(n);
    // While a reading is under way no other is started, so repeated requests for records do not
    // restart it. If the file is gone, the message set here stays; otherwise startIndexing
    // replaces it.
    if (!r && !indexing()) {
        // A file changed since it was read is read again; until then its records wait.
        m_problem = QStringLiteral("The data file %1: %2.")
                        .arg(QFileInfo(m_dataPath).fileName(), r.error().message);
        if (QFileInfo(m_dataPath).isFile())
            startIndexing();
    }
    return r;
}

void FormDataFile::load()
{
    m_names.clear();
    m_index.reset();
    m_problem.clear();
    if (m_dataPath.isEmpty()) {
        dropReading();
        emit changed();
        return;
    }
    startIndexing();
    emit changed();
}

void FormDataFile::dropReading()
{
    // The stopped thread stays in m_running, where the destructor can still wait for it.
    for (const auto &[thread, stop] : std::as_const(m_running))
        if (thread == m_thread)
            stop->store(true);
    m_thread = nullptr;
}

void FormDataFile::startIndexing()
{
    dropReading();
    m_problem = QStringLiteral("The data file %1 is being read...").arg(QFileInfo(m_dataPath).fileName());
    auto stop = std::make_shared<std::atomic_bool>(false);
    // The reading's result, handed over by the flag: Qt's own hand-over (the thread's end,
    // a queued call) is inside its library, where the thread sanitizer cannot see it.
    struct Reading
    {
        std::optional<Result<RecordIndex>> index;
        std::atomic_bool done = false;
    };
    auto reading = std::make_shared<Reading>();
    const QString path = m_dataPath;
    const QString table = m_table;
    QThread *thread = QThread::create([path, table, stop, reading] {
        reading->index.emplace(RecordIndex::build(path, ImportFileKind::Automatic,
                                                  HeaderLine::Detect, stop.get(), table));
        reading->done.store(true, std::memory_order_release);
    });
    m_thread = thread;
    m_running.append({thread, stop});
    connect(thread, &QThread::finished, this, [this, thread, stop, reading, path] {
        m_running.removeIf([thread](const auto &r) { return r.first == thread; });
        thread->deleteLater();
        if (thread != m_thread || stop->load())
            return; // a later choice replaced it
        m_thread = nullptr;
        // Nothing read when the reading failed before its end.
        const bool done = reading->done.load(std::memory_order_acquire);
        std::optional<Result<RecordIndex>> *result = &reading->index;
        if (!done)
            result->reset();
        if (result->has_value() && result->value()) {
            m_index.emplace(std::move(result->value().value()));
            m_names = m_index->fieldNames();
            m_problem.clear();
        } else {
            m_index.reset();
            m_names.clear();
            const QString why = result->has_value() ? result->value().error().message
                                                    : QStringLiteral("it cannot be read");
            m_problem = QStringLiteral("The data file %1 cannot be used: %2.")
                            .arg(QFileInfo(path).fileName(), why);
        }
        emit changed();
    });
    thread->start();
}

} // namespace vx
