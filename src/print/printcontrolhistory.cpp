// Print Control and the print history: each job it prints is recorded, and a recorded job
// comes back into its fields to be printed again.
#include "print/printcontrol.h"

#include "merge/formdatafile.h"
#include "objects/formdocument.h"
#include "print/printhistory.h"

#include <QLineEdit>
#include <QLabel>

namespace vx {

// Takes the controls as runIntoTarget copied them before the job, because runJob may write the
// job's own values back into the copy it is given. The counts and the error come from m_finished
// instead.
void Printing::recordJob(const PrintControls &asked, PrintOutcome outcome, const QString &output)
{
    if (m_settings.HistoryFile.isEmpty())
        return;
    // A first record below 1 is stored as 1, which the sum for lastSent below relies on.
    PrintRecord r = startPrintRecord(QStringLiteral("window"), m_document->fileName(),
                                     asked.Filepanel, std::max<qint64>(1, asked.FirstRecord),
                                     asked.LastRecord, startingLabel(asked.Startlabel),
                                     asked.Sheets, output);
    r.pages = m_finished.pages;
    r.labels = m_finished.labels;
    // With a data file this is the last record whose labels were all sent: first 5 and 3 whole
    // records give 7, and labels sent without a whole record give 4. Without a file it is the
    // label counter.
    if (m_finished.labels > 0)
        r.lastSent = asked.Filepanel.isEmpty() ? m_finished.labelCounter
                                               : r.first + m_finished.wholeRecords - 1;
    switch (outcome) {
    case PrintOutcome::Printed:
        // STOP is tested first, so a job both stopped and incomplete is recorded as stopped.
        r.result = m_finished.stopped      ? QStringLiteral("stopped")
                   : m_finished.incomplete ? QStringLiteral("incomplete")
                                           : QStringLiteral("printed");
        if (m_finished.stopped)
            r.message = QStringLiteral("STOP after %1 labels").arg(m_finished.labels);
        break;
    case PrintOutcome::Failed:
        r.result = QStringLiteral("failed");
        r.message = m_finished.error;
        break;
    case PrintOutcome::Refused:
        r.result = QStringLiteral("refused");
        break;
    }
    appendPrintRecord(m_settings.HistoryFile, r);
}

void Printing::setReprint(const QString &data, qint64 first, qint64 last, int startLabel,
                          const QString &sheets)
{
    if (m_running)
        return;
    m_filepanel->setText(data);
    // Empty data clears the panel but leaves the form's data file as it was.
    if (m_data && !data.isEmpty())
        m_data->choose(data);
    // Without a data file the range counts the labels of the sheets first asked for.
    m_sheets->setText(!data.isEmpty()    ? QStringLiteral("...")
                      : sheets.isEmpty() ? QStringLiteral("1")
                                         : sheets);
    // A range from record 1, or one without an end, shows as an empty field.
    m_firstRecord->setText(first > 1 ? QString::number(first) : QString());
    m_lastRecord->setText(last > 0 ? QString::number(last) : QString());
    m_startLabel->setText(QString::number(std::max(1, startLabel)));
}

} // namespace vx
