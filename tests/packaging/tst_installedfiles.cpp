// Files on an installed system: where the program looks for what it ships and keeps the
// user's files, and how the desktop tells its forms and templates from other files.
#include "common/appsettings.h"
#include "support/testrunner.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace vx;

namespace {

// Makes the parent folders and a file of one byte, replacing what was there. The result of mkpath
// is not looked at, because a missing folder makes the open fail and so gives false.
bool touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// The folders in AppSettings end in a separator, so that a file name can be appended directly. The
// expected values need the same form: "/tmp/a/src" becomes "/tmp/a/src/".
QString withSlash(const QString &folder)
{
    return QDir::toNativeSeparators(folder) + QDir::separator();
}

} // namespace

// The home folder is a member because the environment set in initTestCase points into it for the
// whole run. Each test builds its own program tree in a local temporary folder.
class InstalledFiles : public QObject
{
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // The user's folders, away from the real ones.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        // The name becomes the folder below config and data, as in "config/Vellumix", so the paths
        // expected further down depend on it.
        QCoreApplication::setApplicationName(QStringLiteral("Vellumix"));
    }

    void buildKeepsEverythingBesideTheProgram()
    {
        QTemporaryDir build;
        const QString program = build.filePath(QStringLiteral("src/vellumix"));
        QVERIFY(touch(program));
        const AppSettings s = AppSettings::forExecutable(program);
        const QString folder = withSlash(build.filePath(QStringLiteral("src")));
        QCOMPARE(s.AppFolder, folder);
        QCOMPARE(s.IniPath, folder + QStringLiteral("vellumix.ini"));
        QCOMPARE(s.ManualFolder, folder + QStringLiteral("manual") + QDir::separator());
        QCOMPARE(s.dataFolder(), folder);
        QVERIFY(QFileInfo(s.dialogFolder()).isDir()); // the user's documents, not the build's
        QVERIFY(!s.dialogFolder().startsWith(folder));
        QCOMPARE(s.templateFolder(), folder);
        // No DEFAULT.fmt was made here: the path is given whether or not the file exists.
        QCOMPARE(s.startupTemplate(), folder + QStringLiteral("DEFAULT.fmt"));
    }

    // Lays out a prefix with the program in bin and its files in share/vellumix, then checks that
    // shipped files are read from there while settings and templates go to the user's folders.
    void installedReadsShippedFilesAndKeepsTheUsersApart()
    {
        QTemporaryDir prefix;
        const QString program = prefix.filePath(QStringLiteral("bin/vellumix"));
        QVERIFY(touch(program));
        QVERIFY(touch(prefix.filePath(QStringLiteral("share/vellumix/manual/index.html"))));
        QVERIFY(touch(prefix.filePath(QStringLiteral("share/vellumix/DEFAULT.fmt"))));
        const AppSettings s = AppSettings::forExecutable(program);
        const QString shipped = withSlash(prefix.filePath(QStringLiteral("share/vellumix")));
        const QString config = withSlash(home.filePath(QStringLiteral("config/Vellumix")));
        QCOMPARE(s.dataFolder(), shipped);
        QCOMPARE(s.ManualFolder, shipped + QStringLiteral("manual") + QDir::separator());
        QCOMPARE(s.HelpFile, s.ManualFolder + QStringLiteral("index.html"));
        QCOMPARE(s.IniPath, config + QStringLiteral("vellumix.ini"));
        QCOMPARE(s.CalibrationFile, config + QStringLiteral("printers.ini"));
        // Dialogs never start in the program's folder.
        QVERIFY(!s.dialogFolder().startsWith(withSlash(prefix.path())));
        QVERIFY(QFileInfo(s.dialogFolder()).isDir());
        QCOMPARE(s.templateFolder(),
                 withSlash(home.filePath(QStringLiteral("data/Vellumix/templates"))));
        // The test never makes this folder, so it can exist only because the settings created it.
        QVERIFY(QFileInfo(s.templateFolder()).isDir());

        // The shipped DEFAULT.fmt until the user keeps one of their own.
        QCOMPARE(s.startupTemplate(), shipped + QStringLiteral("DEFAULT.fmt"));
        // The same settings object is asked again, so the choice must be made at each call and not
        // once in forExecutable. The file stays in the home folder for the tests after this one.
        QVERIFY(touch(config + QStringLiteral("DEFAULT.fmt")));
        QCOMPARE(s.startupTemplate(), config + QStringLiteral("DEFAULT.fmt"));
    }

    // A form's "FORMAT2" also begins with the "FORM" of an IFF file, so both rules match its
    // content. The two definitions have to be compiled together to show which one wins.
    void formsAreKnownByTheirFirstLineBeforeIff()
    {
        // The system's file types with the program's own, as the desktop compiles them.
        QTemporaryDir data;
        const QString packages = data.filePath(QStringLiteral("mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
        QVERIFY2(QFile::exists(system), "shared-mime-info is not installed");
        QVERIFY(QFile::copy(system, packages + QStringLiteral("/freedesktop.org.xml")));
        QVERIFY(QFile::copy(QStringLiteral(VX_SOURCE "/data/vellumix-mime.xml"),
                            packages + QStringLiteral("/vellumix.xml")));
        // The tool reads the packages folder and writes its compiled tables beside it, so both
        // copies must be in place by now. A tool that cannot be started gives a negative result
        // and fails here too.
        QCOMPARE(QProcess::execute(QStringLiteral("update-mime-database"),
                                   {data.filePath(QStringLiteral("mime"))}),
                 0);
        // Has to be set before the database is first asked. It replaces the system's data folders,
        // so the types come from the tables just compiled, and it stays set after this test.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data.path()));

        const QMimeDatabase types;
        QCOMPARE(
            types.mimeTypeForFile(QStringLiteral(VX_SOURCE "/examples/business-card.frm")).name(),
            QStringLiteral("application/x-vellumix-form"));
        // By content alone, whatever the name: the first line wins over IFF's "FORM".
        QCOMPARE(types.mimeTypeForData(QByteArray("FORMAT2\r\nTrue\r\nFalse\r\n360\r\n")).name(),
                 QStringLiteral("application/x-vellumix-form"));
        // The length is given because the data holds zero bytes: 4 + 4 + 4 + 4 = 16. Without it
        // the array would end after "FORM".
        QCOMPARE(types.mimeTypeForData(QByteArray("FORM\0\0\0\x20WXYZdata", 16)).name(),
                 QStringLiteral("application/x-iff"));
        // Matched by name alone, so cards.fmt need not exist.
        QCOMPARE(types.mimeTypeForFile(QStringLiteral("cards.fmt"), QMimeDatabase::MatchExtension)
                     .name(),
                 QStringLiteral("application/x-vellumix-template"));
        QVERIFY(types.mimeTypeForName(QStringLiteral("application/x-vellumix-form"))
                    .inherits(QStringLiteral("text/plain")));
    }
};

VX_TEST(InstalledFiles)
#include "tst_installedfiles.moc"
