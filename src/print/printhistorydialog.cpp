// The print history's window: a table of the recorded jobs and the reprint of one.
#include "print/printhistorydialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vx {

// Lists the recorded jobs in a table, narrows them to one form and hands a chosen one on for
// reprinting. The history is read once, on construction, so jobs recorded later do not appear in
// an open window. fill copies the matching records to m_shown and rebuilds the table from it; row
// n always stands for m_shown[n], which the reprint relies on.
PrintHistoryDialog::PrintHistoryDialog(const QString &historyFile, QWidget *parent)
    : QDialog(parent), m_records(readPrintHistory(historyFile))
{
    setWindowTitle(QStringLiteral("Print History"));
    setObjectName(QStringLiteral("frmPrintHistory"));
    auto *layout = new QVBoxLayout(this);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("&Form:"), this));
    m_form = new QComboBox(this);
    m_form->setObjectName(QStringLiteral("cboForm"));
    // The empty string as item data means no filter; fill tests for it.
    m_form->addItem(QStringLiteral("All forms"), QString());
    QStringList forms;
    // The records come newest first, so the form printed last heads the list. Forms are told apart
    // by full path: two files of the same name in different folders get an entry each.
    for (const PrintRecord &r : std::as_const(m_records))
        if (!forms.contains(r.form))
            forms << r.form;
    for (const QString &form : std::as_const(forms))
        m_form->addItem(QFileInfo(form).fileName(), form);
    // The label was made before the combo box existed, so its buddy is set afterwards; without it
    // the "&F" shortcut would not lead to the box.
    qobject_cast<QLabel *>(filter->itemAt(0)->widget())->setBuddy(m_form);
    filter->addWidget(m_form, 1);
    layout->addLayout(filter);

    m_table = new QTableWidget(0, 8, this);
    m_table->setObjectName(QStringLiteral("tblHistory"));
    m_table->setHorizontalHeaderLabels({"When", "Result", "Form", "Data file", "Records",
                                        "Pages", "Printed to", "Message"});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_reprint = buttons->addButton(QStringLiteral("&Reprint..."), QDialogButtonBox::ActionRole);
    m_reprint->setObjectName(QStringLiteral("cmdReprint"));
    m_reprint->setEnabled(false);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected only now because adding the first item already changes the current index, and fill
    // needs the table and the button to exist. The call to fill below does the first filling.
    connect(m_form, &QComboBox::currentIndexChanged, this, &PrintHistoryDialog::fill);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_reprint->setEnabled(!m_table->selectedItems().isEmpty()); });
    connect(m_reprint, &QPushButton::clicked, this, [this] {
        const int row = m_table->currentRow();
        // currentRow is -1 when no cell is current.
        if (row < 0 || row >= m_shown.size())
            return;
        // The record is copied before the window closes, so what the receivers get does not depend
        // on m_shown. accept comes first: the window is already hidden when they run.
        const PrintRecord record = m_shown[row];
        accept();
        emit reprintRequested(record);
    });
    // A click on a disabled button does nothing, so a double click obeys the same condition as the
    // button.
    connect(m_table, &QTableWidget::cellDoubleClicked, m_reprint, &QPushButton::click);
    fill();
    resize(900, 420);
}

void PrintHistoryDialog::selectRow(int row)
{
    m_table->selectRow(row);
}

void PrintHistoryDialog::fill()
{
    const QString form = m_form->currentData().toString();
    m_shown.clear();
    for (const PrintRecord &r : std::as_const(m_records))
        if (form.isEmpty() || r.form == form)
            m_shown << r;
    m_table->setRowCount(int(m_shown.size()));
    for (int row = 0; row < m_shown.size(); ++row) {
        const PrintRecord &r = m_shown[row];
        // A job over 1 to 100 that stopped after 40 reads "1 to 100, last sent 40"; a last of 0
        // reads "the end".
        QString range = QStringLiteral("%1 to %2").arg(r.first).arg(
            r.last > 0 ? QString::number(r.last) : QStringLiteral("the end"));
        if (r.lastSent > 0 && r.result != u"printed")
            range += QStringLiteral(", last sent %1").arg(r.lastSent);
        const QStringList cells{r.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                r.result,
                                QDir::toNativeSeparators(r.form),
                                QDir::toNativeSeparators(r.data),
                                range,
                                QString::number(r.pages),
                                QDir::toNativeSeparators(r.output),
                                r.message};
        // The table owns its items, and setItem deletes the one it replaces, so refilling leaks
        // nothing.
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    // The rows may now stand for other records, so Reprint stays off until the selection changes.
    m_reprint->setEnabled(false);
}

} // namespace vx
