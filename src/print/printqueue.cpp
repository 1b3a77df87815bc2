/*
 * Asks CUPS about a queue before and after a document is sent to it. The caller notes the id of
 * the newest job, sends the document and passes that id to jobFailure, which expects to find a
 * higher one. CUPS holds just its latest error, so the error text has to be fetched before another
 * request is made. In the two functions that return a message, an empty string means that no
 * obstacle was found.
 */
#include "print/printqueue.h"

#include <cups/cups.h>

namespace vx {

namespace {

QString lastCupsError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

} // namespace

QString queueRefusal(const QString &queue)
{
    const QByteArray name = queue.toUtf8();
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest)
        return QStringLiteral("The printer %1 cannot be reached: %2").arg(queue, lastCupsError());
    const char *accepting =
        cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    // A queue that doesn't report the option gives a null pointer and counts as accepting. The
    // comparison has to precede cupsFreeDests, which frees the string.
    const bool refuses = accepting && qstrcmp(accepting, "false") == 0;
    cupsFreeDests(1, dest);
    if (refuses)
        return QStringLiteral("The printer %1 is not accepting jobs: nothing was printed.")
            .arg(queue);
    return {};
}

std::optional<QueueJob> newestJob(const QString &queue, QString *error)
{
    const QByteArray name = queue.toUtf8();
    cups_job_t *jobs = nullptr;
    // The 1 limits the answer to the user's own jobs. Finished jobs are asked for too, since a
    // short one may be complete before this request.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        if (error)
            *error = lastCupsError();
        return std::nullopt;
    }
    // Starting at id 0 makes an empty queue a valid answer, distinct from nullopt for a failed
    // request. The highest id is searched for, so the order of the jobs doesn't matter.
    QueueJob newest;
    for (int i = 0; i < count; ++i) {
        if (jobs[i].id > newest.id) {
            newest.id = jobs[i].id;
            newest.failed = jobs[i].state == IPP_JSTATE_ABORTED
                || jobs[i].state == IPP_JSTATE_CANCELED;
        }
    }
    cupsFreeJobs(count, jobs);
    return newest;
}

QString jobFailure(const QString &queue, int jobBefore)
{
    // The reason of the submission, before another request replaces it.
    const QString submission = lastCupsError();
    QString why;
    const std::optional<QueueJob> job = newestJob(queue, &why);
    if (!job)
        return QStringLiteral("The print server was lost while the job went to %1 (%2): the "
                              "job may not be printed.")
            .arg(queue, why);
    // If the newest job was 41 before and is still 41, the document created no job.
    if (job->id <= jobBefore)
        return QStringLiteral("The printer %1 did not take the job (%2): nothing was printed.")
            .arg(queue, submission);
    if (job->failed)
        return QStringLiteral("The printer %1 aborted the job.").arg(queue);
    return {};
}

} // namespace vx
