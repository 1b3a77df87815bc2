// A data file read ahead on a thread of its own.
#include "merge/readahead.h"

#include <QThread>

namespace vx {

namespace {

// Enough to keep the drawing busy, and a bounded memory whatever the file.
constexpr size_t MostKept = 256;

} // namespace

ReadAhead::ReadAhead(ImportSource &source, qint64 most)
    : m_source(source), m_owner(QThread::currentThread())
{
    m_source.moveToThread(nullptr); // for the reading thread to take
    m_thread = std::thread([this, most] { read(most); });
}

ReadAhead::~ReadAhead()
{
    stop();
}

void ReadAhead::read(qint64 most)
{
    m_source.moveToThread(QThread::currentThread());
    for (qint64 n = 0; most == 0 || n < most; ++n) {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_stopped || m_records.size() < MostKept; });
            if (m_stopped)
                break;
        }
        std::optional<ImportRecord> record = m_source.next();
        if (!record)
            break;
        const std::lock_guard lock(m_mutex);
        m_records.push_back(std::move(*record));
        m_changed.notify_all();
    }
    // The source's devices go back to no thread, for its owner to take again.
    m_source.moveToThread(nullptr);
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    m_changed.notify_all();
}

std::optional<ImportRecord> ReadAhead::next()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended || !m_records.empty(); });
    if (m_records.empty())
        return std::nullopt;
    ImportRecord record = std::move(m_records.front());
    m_records.pop_front();
    m_changed.notify_all();
    return record;
}

bool ReadAhead::atEnd()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended || !m_records.empty(); });
    return m_records.empty();
}

void ReadAhead::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }
    m_thread.join();
    m_source.moveToThread(m_owner);
}

qint64 ReadAhead::left()
{
    const std::lock_guard lock(m_mutex);
    return qint64(m_records.size());
}

} // namespace vx
