// Reading a data file's records ahead on a thread of its own while they are printed: a
// workbook's zipped XML costs about as much to read as its labels cost to draw, and the two
// go on side by side on two cores.
#pragma once

#include "merge/importsource.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace vx {

class ReadAhead
{
public:
    // Starts reading the open source on a thread of its own, at most `most` records (0: to
    // its end). The source is the reading thread's until stop(); the caller's thread owns it
    // and calls every function here.
    ReadAhead(ImportSource &source, qint64 most);
    ~ReadAhead();
    ReadAhead(const ReadAhead &) = delete;
    ReadAhead &operator=(const ReadAhead &) = delete;

    // The next record, waiting for it; nothing at the end.
    std::optional<ImportRecord> next();
    // No record follows.
    bool atEnd();
    // Ends the reading; the source is the caller's thread's again, read as far as the
    // records kept here, which left() counts.
    void stop();
    qint64 left();

private:
    void read(qint64 most);

    ImportSource &m_source;
    QThread *m_owner; // the caller's thread, which takes the source back
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<ImportRecord> m_records;
    bool m_ended = false;   // the reading thread has read its last
    bool m_stopped = false; // asked to stop
    std::thread m_thread;
};

} // namespace vx
