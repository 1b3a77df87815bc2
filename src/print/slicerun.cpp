// Slices printed by worker processes, and their PDFs joined by the qpdf tool.
#include "print/slicerun.h"

#include "print/batchhistory.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <memory>

namespace vx {

namespace {

QString qpdfProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("qpdf"));
}

// qpdf's exit status 3 means it wrote the file and has warnings to give.
bool qpdfSucceeded(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit
        && (process.exitCode() == 0 || process.exitCode() == 3);
}

// For a slice a warning is damage: a cut-short file reads with warnings.
bool qpdfClean(const QProcess &process)
{
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

SliceRunResult runSlices(const QString &program, const std::vector<QStringList> &arguments,
                         const QStringList &saidBefore)
{
    SliceRunResult result;
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const QStringList &a : arguments) {
        auto worker = std::make_unique<QProcess>();
        worker->setProgram(program);
        worker->setArguments(a);
        worker->setStandardOutputFile(QProcess::nullDevice());
        worker->setProcessChannelMode(QProcess::SeparateChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(SliceOfJobVariable), QStringLiteral("1"));
        worker->setProcessEnvironment(environment);
        worker->start();
        workers.push_back(std::move(worker));
    }
    QSet<QString> said(saidBefore.begin(), saidBefore.end());
    for (size_t k = 0; k < workers.size(); ++k) {
        QProcess &worker = *workers[k];
        // Its messages are read as it goes, so that a full pipe never holds it up.
        QByteArray text;
        while (worker.state() != QProcess::NotRunning && !worker.waitForFinished(100))
            text += worker.readAllStandardError();
        text += worker.readAllStandardError();
        for (const QString &line : QString::fromLocal8Bit(text).split(u'\n', Qt::SkipEmptyParts))
            if (!said.contains(line)) {
                said.insert(line);
                result.messages << line;
            }
        const bool ok = worker.error() != QProcess::FailedToStart
                     && worker.exitStatus() == QProcess::NormalExit && worker.exitCode() == 0;
        if (!ok) {
            result.failed = int(k);
            result.exitCode = worker.exitStatus() == QProcess::NormalExit ? worker.exitCode() : -1;
            if (worker.error() == QProcess::FailedToStart)
                result.messages << worker.errorString();
            for (size_t j = k + 1; j < workers.size(); ++j) {
                workers[j]->kill();
                workers[j]->waitForFinished();
            }
            break;
        }
    }
    return result;
}

QString joinPdfs(const QStringList &parts, const QString &output)
{
    const QString qpdf = qpdfProgram();
    if (qpdf.isEmpty())
        return QStringLiteral("qpdf is needed to join the slices and was not found");
    if (parts.isEmpty())
        return QStringLiteral("there are no slices to join");
    const QFileInfo target(output);
    QTemporaryFile joined(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!joined.open())
        return QStringLiteral("%1 cannot be written: %2").arg(output, joined.errorString());
    joined.close();
    QProcess process;
    QStringList arguments{parts.first(), QStringLiteral("--pages")};
    arguments << parts << QStringLiteral("--") << joined.fileName();
    process.start(qpdf, arguments);
    process.waitForFinished(-1);
    if (!qpdfSucceeded(process))
        return QStringLiteral("the slices could not be joined into %1: %2")
            .arg(output, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    joined.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                          | QFile::ReadOther);
    QFile::remove(output);
    if (!joined.rename(output))
        return QStringLiteral("%1 cannot be written: %2").arg(output, joined.errorString());
    joined.setAutoRemove(false);
    return {};
}

bool canJoinPdfs()
{
    return !qpdfProgram().isEmpty();
}

int pdfPageCount(const QString &path)
{
    const QString qpdf = qpdfProgram();
    if (qpdf.isEmpty())
        return -1;
    QProcess process;
    process.start(qpdf, {QStringLiteral("--show-npages"), path});
    process.waitForFinished(-1);
    bool ok = false;
    const int pages = process.readAllStandardOutput().trimmed().toInt(&ok);
    return qpdfClean(process) && ok ? pages : -1;
}

} // namespace vx
