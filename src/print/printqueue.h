// What the print system says of a printer queue and of the jobs sent to it, so that a job
// it refuses or loses is reported instead of taken for printed.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vx {

struct QueueJob
{
    int id = 0;        // the newest job of this user on the queue; 0 when there is none
    bool failed = false; // that job was aborted or cancelled
};

// Why a job cannot go to the queue now (the queue does not accept jobs, or the print
// server cannot be reached); empty when it can.
QString queueRefusal(const QString &queue);

// The newest job of this user on the queue; nothing when the print server cannot be
// reached, with the reason.
std::optional<QueueJob> newestJob(const QString &queue, QString *error);

// After a document went to the queue: why it is not there as a job newer than
// jobBefore, or empty when it is.
QString jobFailure(const QString &queue, int jobBefore);

// The choices of one of the queue's driver options (its description's "*OpenUI *Name", as a
// QL printer's AutoCut), as the print server serves the description; empty when the driver
// has no such option or the server cannot be asked.
QStringList driverOptionChoices(const QString &queue, const QString &option);

} // namespace vx
