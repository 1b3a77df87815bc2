// Hand-overs between a test and the threads it starts that the thread sanitizer sees: Qt's
// own (QThread::wait, QSemaphore) happen inside its library, which is built without it.
#pragma once

#include <QThread>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace vx::test {

// A counting semaphore with QSemaphore's calls, over the standard library's lock.
class Semaphore
{
public:
    void release(int n = 1)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_count += n;
        }
        m_changed.notify_all();
    }
    void acquire(int n = 1)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_count >= n; });
        m_count -= n;
    }
    bool tryAcquire(int n, int milliseconds)
    {
        std::unique_lock lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [&] { return m_count >= n; }))
            return false;
        m_count -= n;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_count = 0;
};

// A thread running work; once wait() has seen it end, what the work wrote is the waiter's.
class WorkerThread
{
public:
    explicit WorkerThread(std::function<void()> work)
        : m_thread(QThread::create([this, work = std::move(work)] {
              work();
              m_ended.store(true, std::memory_order_release);
          }))
    {
    }
    void start() { m_thread->start(); }
    bool wait(int milliseconds)
    {
        return m_thread->wait(milliseconds) && m_ended.load(std::memory_order_acquire);
    }

private:
    std::atomic_bool m_ended = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace vx::test
