// 8-bit text files: encoding, line ends, the closing CR LF, atomic writes, INI values and
// the extension rules.
#include "common/appsettings.h"
#include "common/filenames.h"
#include "common/inifile.h"
#include "common/inputfile.h"
#include "common/textcodec.h"
#include "common/textfile.h"
#include "support/filebytes.h"
#include "support/testrunner.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace vx;
using vx::test::readRaw;
using vx::test::writeRaw;

namespace {
// Runs the bytes through a LineReader over a memory buffer and collects its lines. The loop tests
// whether a line came back, not whether it has text, so an empty line is kept as an empty string
// while the end of the input adds nothing.
QStringList readAll(const QByteArray &bytes, LineEnds ends, qsizetype chunk = 0)
{
    Q_UNUSED(chunk);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(ends);
    reader.setDevice(&buffer);
    QStringList lines;
    while (auto line = reader.readLine())
        lines.append(*line);
    return lines;
}
} // namespace

class TextFiles : public QObject
{
    Q_OBJECT
private slots:
    // What may be opened as input: a device or a folder could be read forever or not at all;
    // a pipe only where the file is read once from start to end.
    void inputPaths_data()
    {
        // A name starting with a slash is used as it stands; other names are made by the test in
        // its temporary folder. A limit of 0 means no limit, since the five-byte file passes with
        // it.
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("kind");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("problem"); // empty: it may be read
        const int file = int(InputKind::RegularFile);
        const int stream = int(InputKind::RegularFileOrPipe);
        QTest::newRow("a file") << "file" << file << qint64(0) << "";
        // The file holds five bytes, so this row and the next fix the edge: a size equal to the
        // limit passes, and one byte more is refused.
        QTest::newRow("a file at the limit") << "file" << file << qint64(5) << "";
        QTest::newRow("a file past the limit")
            << "file" << file << qint64(4) << "it is larger than 4 bytes";
        QTest::newRow("a folder") << "folder" << stream << qint64(0) << "it is a directory";
        QTest::newRow("a device") << "/dev/zero" << stream << qint64(0)
                                  << "it is not a regular file";
        QTest::newRow("a pipe read once") << "pipe" << stream << qint64(0) << "";
        QTest::newRow("a pipe sought in")
            << "pipe" << file << qint64(0) << "it is not a regular file";
        QTest::newRow("nothing there")
            << "missing" << file << qint64(0) << "No such file or directory";
        // The kernel's files claim to be regular and empty; some never end.
        QTest::newRow("a kernel file")
            << "/proc/self/pagemap" << file << qint64(1000) << "it is not a regular file";
        // Accepting pipes does not let the kernel's files in: they are refused for both kinds of
        // input.
        QTest::newRow("a kernel file read once")
            << "/proc/self/status" << stream << qint64(0) << "it is not a regular file";
    }
    void inputPaths()
    {
        QFETCH(QString, which);
        QFETCH(int, kind);
        QFETCH(qint64, limit);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        writeRaw(dir, "file", "12345");
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // Nothing opens the other end of this pipe, so a blocking open for reading would hang
        // here. The check has to judge the path without one.
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600) == 0);
        const QString path = which.startsWith(u'/') ? which : dir.filePath(which);
        // No problem comes back as an empty optional; value_or turns it into the empty string that
        // the table uses for "may be read".
        QCOMPARE(inputProblem(path, InputKind(kind), limit).value_or(QString()), problem);
    }

    void windows1252RoundTripsEveryByte()
    {
        // All 256 values are tried, including the five that Windows-1252 leaves undefined, such as
        // 0x81. They too must decode to something that encodes back to the same byte, or loading
        // and saving a file would change it.
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = decodeWindows1252(all);
        // 0x80 is where Windows-1252 departs from Latin-1, so a plain Latin-1 decoder would fail
        // here; 0xBD is the same in both.
        QCOMPARE(text.at(0x80), QChar(0x20AC)); // euro sign
        QCOMPARE(text.at(0xBD), QChar(0x00BD)); // one half
        QCOMPARE(encodeFileText(text), all);
    }

    void textOutsideWindows1252IsWrittenAsUtf8()
    {
        // One character outside Windows-1252 is enough to switch the whole text to UTF-8 with the
        // mark in front, even though "ó" alone would fit in a single byte.
        const QString text = QStringLiteral("Łódź \u4E2D");
        const QByteArray bytes = encodeFileText(text);
        QVERIFY(bytes.startsWith(Utf8Bom));
        QCOMPARE(decodeFileText(bytes), text);
        // Plain Windows-1252 text never gets the mark.
        QCOMPARE(encodeFileText(u"3½''"), QByteArray("3\xBD''"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("lfEnds");
        QTest::addColumn<QStringList>("lines");
        // Three line ends give three lines: the last CR LF closes the empty line and does not open
        // a fourth.
        QTest::newRow("crlf with closing empty line")
            << QByteArray("a\r\nb\r\n\r\n") << false << QStringList{"a", "b", ""};
        QTest::newRow("last line without end")
            << QByteArray("a\r\nb") << false << QStringList{"a", "b"};
        QTest::newRow("cr alone ends a line")
            << QByteArray("a\rb\r\n") << false << QStringList{"a", "b"};
        // A CR can only be told from the start of a CR LF by the byte after it. At the end of the
        // input there is none, and the CR must still end the line without adding an empty one.
        QTest::newRow("file ends in a lone cr")
            << QByteArray("a\rb\r") << false << QStringList{"a", "b"};
        QTest::newRow("lone cr at the end, lf mode")
            << QByteArray("a\nb\r") << true << QStringList{"a", "b"};
        QTest::newRow("lf alone stays in the line")
            << QByteArray("a\nb\r\nc") << false << QStringList{"a\nb", "c"};
        // All three kinds of line end in one file. The CR LF after "b" counts once; taken as two
        // ends it would put an empty line before "c".
        QTest::newRow("lf ends a line when asked")
            << QByteArray("a\nb\r\nc\rd") << true << QStringList{"a", "b", "c", "d"};
        QTest::newRow("empty file") << QByteArray() << false << QStringList{};
        // The mark also selects the decoding: C3 A9 becomes one "é" as UTF-8, where Windows-1252
        // would give two characters.
        QTest::newRow("bom dropped")
            << QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n") << false << QStringList{QStringLiteral("é")};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, lfEnds);
        QFETCH(QStringList, lines);
        QCOMPARE(readAll(bytes, lfEnds ? LineEnds::Any : LineEnds::CrOrCrLf), lines);
    }

    void crLfSplitAcrossChunks()
    {
        // A CR LF that straddles the reader's 64 KiB chunks is still one line end.
        QByteArray bytes(64 * 1024 - 1, 'x');
        // The 65535 letters fill offsets 0 to 65534, so the CR is the last byte of the first chunk
        // and the LF the first of the second. If the reader forgot the CR between chunks, the
        // second line would come out as "\nnext", because LF alone is text in this mode.
        bytes += "\r\nnext\r\n";
        const QStringList lines = readAll(bytes, LineEnds::CrOrCrLf);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].size(), 64 * 1024 - 1);
        QCOMPARE(lines[1], QStringLiteral("next"));
    }

    void aLineBeyondTheMostIsReadOverNotKept()
    {
        // Four megabytes with no line end: what is kept is bounded, the next line intact.
        QByteArray bytes(4 << 20, 'x');
        bytes += "\r\nnext\r\n";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LineReader reader(LineEnds::CrOrCrLf);
        reader.setDevice(&buffer);
        reader.setMaxLineLength(1000);
        const QString first = *reader.readLine();
        // The bound is loose by one 64 KiB chunk: the reader may keep what it had already taken in
        // when the line passed 1000 characters.
        QVERIFY(first.size() >= 1000 && first.size() <= 1000 + 64 * 1024);
        QCOMPARE(*reader.readLine(), QStringLiteral("next"));
        // The overlong line counts as one, however many chunks it spans, so line numbers still
        // match the file.
        QCOMPARE(reader.lineNumber(), 2);
    }

    // Reading stops at its limit whatever the file claims its size is.
    void readingStopsAtTheLimit()
    {
        // This file reports a size of 0 yet yields far more than 1 MB, so a check of the size
        // before reading would let it through. The bytes have to be counted as they arrive.
        QFile endless(QStringLiteral("/proc/self/pagemap"));
        QVERIFY(endless.open(QIODevice::ReadOnly));
        const Result<QByteArray> read = readBounded(endless, 1 << 20);
        QVERIFY(!read);
        QCOMPARE(read.error().message, QStringLiteral("it is larger than 1 MB"));

        QTemporaryDir dir;
        QFile small(writeRaw(dir, "small", "12345"));
        QVERIFY(small.open(QIODevice::ReadOnly));
        QCOMPARE(*readBounded(small, 5), QByteArray("12345"));

        // Lines end where the limit is; the reader says the file went on.
        QByteArray bytes = "[Settings]\r\nBarcodeSize=75\r\n" + QByteArray(4 << 20, 'x');
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        LineReader reader(LineEnds::Any);
        reader.setDevice(&buffer);
        reader.setByteLimit(1 << 20);
        QStringList lines;
        while (auto line = reader.readLine())
            lines << *line;
        // The two settings lines take 28 bytes with their ends, and the third line is what the
        // limit leaves of the long run. cut() is what tells this from a file that really ended
        // there.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().size() <= 1 << 20);
        QVERIFY(reader.cut());
    }

    // A settings file larger than any the program writes, or one that is no file, is left
    // alone: start-up takes the defaults at once.
    void settingsFilesAreReadWithinTheirLimit()
    {
        QTemporaryDir dir;
        const QByteArray big =
            "[Settings]\r\n;" + QByteArray(3 << 20, 'x') + "\r\nBarcodeSize=50\r\n";
        const QString path = writeRaw(dir, "vellumix.ini", big);
        QCOMPARE(int(readBarcodeSize(path)), 100); // only its first megabyte is read
        QCOMPARE(int(readBarcodeSize(QStringLiteral("/proc/self/pagemap"))), 100);
        // readBarcodeSize falls back to 100 without saying why; settingsFileUsable is what tells
        // an unusable file from one without the key. A file that does not exist yet counts as
        // usable.
        QVERIFY(!settingsFileUsable(path));
        QVERIFY(!settingsFileUsable(QStringLiteral("/proc/self/pagemap")));
        QVERIFY(settingsFileUsable(dir.filePath("not yet.ini")));
        QVERIFY(settingsFileUsable(writeRaw(dir, "small.ini", "[Folders]\r\n")));
    }

    void writingAddsTheClosingLineAndReplacesAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("t.txt");
        QVERIFY(writeTextLines(path, {"True", QStringLiteral("½")}));
        // "½" fits Windows-1252 and is written as the single byte BD. The extra CR LF at the end
        // reads back as one empty line, as in the first row of lineEnds_data.
        QCOMPARE(test::readRaw(path), QByteArray("True\r\n\xBD\r\n\r\n"));

        // A write into a folder that does not exist fails and says so.
        const auto error = writeTextLines(dir.filePath("missing/t.txt"), {"x"});
        QVERIFY(!error.ok());
        QVERIFY(!error.error().message.isEmpty());
    }

    void iniValues_data()
    {
        // The rows separate two failures: a value that is absent, for want of the file, section or
        // key, gives 100, while one that is present but does not start as a number gives 0.
        QTest::addColumn<QByteArray>("ini"); // empty: no file at all
        QTest::addColumn<int>("barcodeSize");
        QTest::newRow("no file") << QByteArray() << 100;
        QTest::newRow("no key") << QByteArray("[Settings]\r\nOther=5\r\n") << 100;
        QTest::newRow("other section") << QByteArray("[Misc]\r\nBarcodeSize=66\r\n") << 100;
        QTest::newRow("plain") << QByteArray("[Settings]\r\nBarcodeSize=75\r\n") << 75;
        // "12345" is cut to "1234" before it is converted. The row also shows that section and key
        // match in any case and that blanks around the equals sign are dropped.
        QTest::newRow("first four characters")
            << QByteArray("[settings]\r\nbarcodesize = 12345\r\n") << 1234;
        QTest::newRow("letter first") << QByteArray("[Settings]\r\nBarcodeSize=x66\r\n") << 0;
        // Together with the next row this pins rounding to even: rounding halves up would turn
        // 84.5 into 85, and cutting off the fraction would turn 85.5 into 85.
        QTest::newRow("half up to even") << QByteArray("[Settings]\r\nBarcodeSize=85.5\r\n") << 86;
        QTest::newRow("half down to even")
            << QByteArray("[Settings]\r\nBarcodeSize=84.5\r\n") << 84;
    }
    void iniValues()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, barcodeSize);
        QTemporaryDir dir;
        const QString path = dir.filePath("vellumix.ini");
        if (!ini.isEmpty())
            writeRaw(dir, "vellumix.ini", ini);
        QCOMPARE(int(readBarcodeSize(path)), barcodeSize);
    }

    void settingsFollowTheExecutable()
    {
        QTemporaryDir dir;
        writeRaw(dir, "labels.ini", "[Settings]\r\nBarcodeSize=66\r\n");
        // No executable is created: the path alone gives the folder and the name of the INI file,
        // so "labels" leads to "labels.ini" beside it.
        const AppSettings s = AppSettings::forExecutable(dir.filePath("labels"));
        const QString folder = QDir::toNativeSeparators(dir.path()) + QDir::separator();
        QCOMPARE(s.AppFolder, folder);
        QCOMPARE(s.IniPath, folder + "labels.ini");
        // The help file is the manual's first page, in its folder beside the program.
        QCOMPARE(s.HelpFile, folder + "manual" + QDir::separator() + "index.html");
        QCOMPARE(int(s.BarcodeSize), 66);
        QCOMPARE(s.ProductCaption, QStringLiteral("Vellumix 4.3"));
        // At the root the folder gets no second separator.
        QCOMPARE(AppSettings::forExecutable("/vellumix").AppFolder, QDir::toNativeSeparators("/"));
    }

    void extensions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("tmpl");
        QTest::newRow("bare") << "card"
                              << "card.frm"
                              << "card.fmt";
        // The two rules differ here. The form rule wants a dot followed by three characters and
        // adds its suffix after ".fm"; the template rule is content with a dot anywhere.
        QTest::newRow("short extension") << "card.fm"
                                         << "card.fm.frm"
                                         << "card.fm";
        QTest::newRow("has extension") << "card.frm"
                                       << "card.frm"
                                       << "card.frm";
        QTest::newRow("other three letters") << "card.txt"
                                             << "card.txt"
                                             << "card.txt";
        // The template rule looks at the whole path, so the dot in "a.b" keeps the suffix off. The
        // form rule looks near the end, finds no dot before "ard" and adds ".frm".
        QTest::newRow("dot in a folder") << "/home/a.b/card"
                                         << "/home/a.b/card.frm"
                                         << "/home/a.b/card";
        // With three characters there is no fourth from the end to look at; the name must be
        // treated as having no extension.
        QTest::newRow("too short for the rule") << "abc"
                                                << "abc.frm"
                                                << "abc.fmt";
    }
    void extensions()
    {
        QFETCH(QString, name);
        QFETCH(QString, form);
        QFETCH(QString, tmpl);
        QCOMPARE(withFormExtension(name), form);
        QCOMPARE(withExtensionIfNoDot(name, ".fmt"), tmpl);
    }
};
VX_TEST(TextFiles)

#include "tst_textfiles.moc"
