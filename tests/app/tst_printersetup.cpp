// The Printer Setup dialog sets up the printer; its accept button says so.
#include "shell/qtprompts.h"
#include "support/testrunner.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace vx;

// The dialog is modal, so printSetup() does not return until it is closed. A timer set beforehand
// fires inside the dialog's own event loop, notes what it finds and rejects the dialog; the checks
// run after that.
class PrinterSetupDialog : public QObject
{
    Q_OBJECT
private slots:
    void acceptButtonSaysOk()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::NativeFormat);
        // Reading the format back shows whether the native one was accepted; where it was not,
        // there is no dialog to look at.
        if (printer.outputFormat() != QPrinter::NativeFormat)
            QSKIP("no print system to show the printer dialog for");
        QtPrompts prompts;
        QStringList buttons;
        // Stays 0 if there is no button named "properties" or no dialog opens from it, and the
        // last check then fails.
        qsizetype paperChoices = 0;
        QTimer::singleShot(200, [&buttons, &paperChoices] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            for (auto *box : dialog->findChildren<QDialogButtonBox *>())
                if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                    buttons << ok->text();
            // The paper list is made with the properties dialog, when that is opened.
            if (auto *properties = dialog->findChild<QPushButton *>(QStringLiteral("properties"))) {
                // Set before the click, since a modal properties dialog holds up click() until
                // this callback rejects it. Only then does the outer callback go on to close the
                // first dialog.
                QTimer::singleShot(100, [&paperChoices] {
                    QWidget *shown = QApplication::activeModalWidget();
                    if (!shown)
                        return;
                    paperChoices =
                        shown->findChildren<QComboBox *>(QStringLiteral("pageSizeCombo")).size();
                    if (auto *box = qobject_cast<QDialog *>(shown))
                        box->reject();
                });
                properties->click();
            }
            if (auto *box = qobject_cast<QDialog *>(dialog))
                box->reject();
        });
        QVERIFY(!prompts.printSetup(&printer));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QCOMPARE(paperChoices, 1); // watched for the user's own choice of paper
    }
};
VX_TEST(PrinterSetupDialog)

#include "tst_printersetup.moc"
