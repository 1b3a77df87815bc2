// Runs the program as a child process and reads its wall time, CPU time and peak memory.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vx::bench {

struct ChildRun
{
    int status = -1;
    qint64 wallMs = 0;
    double cpuSeconds = 0; // user and system time of the program
    long peakKiB = 0;
};

// The program is vellumix unless another is named. Peak memory is the largest of the
// program and the processes it waited for (its slices); CPU time is theirs together.
inline ChildRun runProgram(const QStringList &arguments,
                           const QByteArray &program = VX_VELLUMIX_EXECUTABLE)
{
    QList<QByteArray> bytes;
    bytes << program;
    for (const QString &a : arguments)
        bytes << a.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    ChildRun run;
    QElapsedTimer clock;
    clock.start();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.wallMs = clock.elapsed();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKiB = usage.ru_maxrss;
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec / 1e6;
    return run;
}

} // namespace vx::bench
