// What CUPS says of a queue, its jobs and its driver's options.
#include "print/printqueue.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cups/cups.h>

namespace vx {

namespace {

// Asks CUPS over its default connection about one queue and turns the replies into messages for
// the user, an empty one meaning that nothing is wrong. Checking a job spans its submission: the
// newest job's id is taken before the document goes out, and jobFailure afterwards compares it
// with the newest id it finds. The error text read here belongs to the latest request, so it has
// to be fetched before another one is made.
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
    // A queue that does not state the option counts as accepting. The value points into dest, so
    // it is compared before dest is freed.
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
    // The 1 asks for this user's jobs alone. Finished jobs are listed too, so a short job that is
    // already done still counts as taken.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1,
                                   CUPS_WHICHJOBS_ALL);
    if (count < 0) {
        if (error)
            *error = lastCupsError();
        return std::nullopt;
    }
    QueueJob newest;
    for (int i = 0; i < count; ++i) {
        // Takes the highest id whatever the order of the list: 41, 43, 42 gives 43 and its state.
        // An empty list leaves the id 0.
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
    // With jobBefore 17, a newest id of 17 means that no job was added; 18 goes on to the next
    // test.
    if (job->id <= jobBefore)
        return QStringLiteral("The printer %1 did not take the job (%2): nothing was printed.")
            .arg(queue, submission);
    if (job->failed)
        return QStringLiteral("The printer %1 aborted the job.").arg(queue);
    return {};
}

QStringList driverOptionChoices(const QString &queue, const QString &option)
{
    QTemporaryFile description;
    if (!description.open())
        return {};
    const QByteArray resource = "/printers/" + queue.toUtf8() + ".ppd";
    if (cupsGetFd(CUPS_HTTP_DEFAULT, resource.constData(), description.handle()) != HTTP_STATUS_OK)
        return {};
    // Opened again by name, so that reading starts at the beginning and not where the download
    // stopped writing.
    QFile read(description.fileName());
    if (!read.open(QIODevice::ReadOnly))
        return {};
    // A description is a few hundred kilobytes; a bound keeps a strange server's harmless.
    const QString text = QString::fromLatin1(read.read(16 << 20));
    // For AutoCut, a line beginning "*AutoCut True/" gives the choice True.
    const QRegularExpression choice(
        QStringLiteral("^\\*%1 ([^/:\\s]+)[/:]").arg(QRegularExpression::escape(option)),
        QRegularExpression::MultilineOption);
    // The slash or colon ends the name, so a longer option that begins alike does not match.
    if (!text.contains(QStringLiteral("*OpenUI *") + option + u'/')
        && !text.contains(QStringLiteral("*OpenUI *") + option + u':'))
        return {};
    QStringList choices;
    for (const QRegularExpressionMatch &m : choice.globalMatch(text))
        choices << m.captured(1);
    return choices;
}

} // namespace vx
