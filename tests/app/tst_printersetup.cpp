// The Printer Setup dialog sets up the printer; its accept button says so.
#include "shell/qtprompts.h"
#include "support/testrunner.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vx;

class PrinterSetupDialog : public QObject
{
    Q_OBJECT
private slots:
    void acceptButtonSaysOk()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (printer.outputFormat() != QPrinter::NativeFormat)
            QSKIP("no print system to show the printer dialog for");
        QtPrompts prompts;
        QStringList buttons;
        QTimer::singleShot(200, [&buttons] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (auto *box : dialog->findChildren<QDialogButtonBox *>())
                if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                    buttons << ok->text();
            if (auto *box = qobject_cast<QDialog *>(dialog))
                box->reject();
        });
        QVERIFY(!prompts.printSetup(&printer));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    }
};
VX_TEST(PrinterSetupDialog)

#include "tst_printersetup.moc"
