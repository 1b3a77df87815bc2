// Each kind of file dialog starts where a file of its kind was chosen last, in this run
// and the next; a folder that is gone, or none chosen yet, gives the settings' folder.
#include "common/dialogfolders.h"
#include "support/testrunner.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

class DialogFoldersTest : public QObject
{
    Q_OBJECT
private slots:
    void rememberedPerKindAcrossRuns()
    {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("labels/pictures")));
        AppSettings settings;
        settings.AppFolder = home.path() + u'/';
        settings.FoldersFile = home.filePath(QStringLiteral("config/folders.ini"));
        const DialogFolders first(settings);
        QCOMPARE(first.start(FileKind::Form), settings.dialogFolder());
        first.remember(FileKind::Form, home.filePath(QStringLiteral("labels/card.frm")));
        first.remember(FileKind::Picture, home.filePath(QStringLiteral("labels/pictures/logo.png")));
        first.remember(FileKind::Pdf, home.filePath(QStringLiteral("gone/out.pdf")));

        const DialogFolders next(settings); // as the next run reads them
        QCOMPARE(next.start(FileKind::Form), home.filePath(QStringLiteral("labels")));
        QCOMPARE(next.start(FileKind::Picture), home.filePath(QStringLiteral("labels/pictures")));
        QCOMPARE(next.start(FileKind::Import), settings.dialogFolder());
        // A folder that is not there (any more) is passed over.
        QCOMPARE(next.start(FileKind::Pdf), settings.dialogFolder());
        QCOMPARE(next.lastFile(FileKind::Pdf), QString());
        QCOMPARE(next.lastFile(FileKind::Form), home.filePath(QStringLiteral("labels/card.frm")));
    }
};
VX_TEST(DialogFoldersTest)

#include "tst_dialogfolders.moc"
