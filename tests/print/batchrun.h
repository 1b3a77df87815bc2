// Running the batch command line inside the test process, with its two streams captured.
#pragma once

#include "common/appsettings.h"
#include "print/batchprint.h"

#include <QStringList>
#include <QTextStream>

namespace vx::test {

struct BatchRun
{
    int status = -1;
    QString out;
    QString err;
};

inline BatchRun runInProcess(const QStringList &arguments)
{
    BatchRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = runBatchPrint(parseBatchArguments(arguments), AppSettings{}, out, err, false);
    out.flush();
    err.flush();
    return run;
}

} // namespace vx::test
