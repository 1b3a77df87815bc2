// File > Print History: the jobs printed, newest first, filtered by form, and "Reprint..."
// for the one chosen.
#pragma once

#include "print/printhistory.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace vx {

class PrintHistoryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PrintHistoryDialog(const QString &historyFile, QWidget *parent = nullptr);

    // The records shown, in the table's order.
    const QList<PrintRecord> &shown() const { return m_shown; }
    // Chooses a row, as a click does.
    void selectRow(int row);

signals:
    // Reprint... on a record: the whole job again, or the rest of one that did not end.
    void reprintRequested(const vx::PrintRecord &record);

private:
    void fill();

    QList<PrintRecord> m_records;
    QList<PrintRecord> m_shown;
    QComboBox *m_form = nullptr;
    QTableWidget *m_table = nullptr;
    QPushButton *m_reprint = nullptr;
};

} // namespace vx
