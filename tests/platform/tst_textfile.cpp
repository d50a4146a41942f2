/*
 * Tests TextFile, which reads and writes files of CR LF-terminated lines in the Windows-1252 code
 * page (Cp1252). readLines returns a ReadResult holding the lines, an error and the number of any
 * overlong line, while writeLines and createEmpty return an error string that is empty on success.
 * Each case builds its files in a QTemporaryDir and checks the exact bytes. A refused or failed
 * save must leave the old file and no other entry, and every error must name the file. Some cases
 * change process limits or permissions and restore them with scope guards, and the permission
 * cases are skipped when running as root.
 */
#include "platform/textfile.h"

#include "platform/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // Fails the test if fewer bytes were written than given; the QVERIFY2 above leaves the helper
    // if the file cannot be opened.
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

// An error is one sentence that names the file.
void verifyError(const QString &error, const QString &path)
{
    // The path must appear in double quotes and with native separators.
    QVERIFY2(error.contains(QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"')), qPrintable(error));
    // The message must end in exactly one period, so a trailing ".." is refused.
    QVERIFY2(error.endsWith(QLatin1Char('.')) && !error.endsWith(QLatin1String("..")), qPrintable(error));
    QVERIFY2(error.startsWith(QLatin1String("Could not ")), qPrintable(error));
}

// Only the file itself: no half-written copy is left beside it.
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Permissions mean nothing to root, so these cases can only run as a user.
bool runningAsRoot()
{
    // The effective user id is the one the kernel checks permissions against.
    return geteuid() == 0;
}

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private slots:
    void readingRule_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        // An empty file gives no lines, not one empty line.
        QTest::newRow("empty file") << QByteArray() << 10 << QStringList();
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << 10 << QStringList{"one", "two"};
        // A lone CR ends a line just as CR LF does.
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << 10 << QStringList{"one", "two"};
        // A lone LF is not a line end. It stays inside the line, and the CR LF after it ends the
        // line.
        QTest::newRow("lone LF stays") << QByteArray("one\ntwo\r\n") << 10 << QStringList{"one\ntwo"};
        QTest::newRow("LF only file is one line") << QByteArray("a\nb\nc\n") << 10 << QStringList{"a\nb\nc\n"};
        QTest::newRow("unterminated last line") << QByteArray("one\r\ntwo") << 10 << QStringList{"one", "two"};
        // A terminator on its own still makes one empty line.
        QTest::newRow("only a terminator") << QByteArray("\r\n") << 10 << QStringList{""};
        QTest::newRow("CR CR: empty line between") << QByteArray("a\r\rb\r\n") << 10 << QStringList{"a", "", "b"};
        // Each CR LF pair is one terminator, so two pairs in a row leave an empty line between
        // them, just as CR CR does.
        QTest::newRow("CR LF CR LF: empty line between") << QByteArray("a\r\n\r\nb") << 10 << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n\r\n") << 10 << QStringList{"", "", ""};
        QTest::newRow("blanks kept") << QByteArray("  a b  \r\n\t\r\n") << 10 << QStringList{"  a b  ", "\t"};
        // Bytes are decoded one to one through the code page. A byte the code page leaves
        // undefined, such as 0x81, comes back as the control character of the same value.
        QTest::newRow("code page") << QByteArray("caf\xE9\r\n\x80\x81\x9F\xFF\r\n") << 10
                                   << QStringList{"café", "€\u0081Ÿÿ"};
        // The length 8 must be given because the literal holds NUL bytes, and NUL is kept as a
        // character.
        QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0\r\n", 8) << 10
                                   << QStringList{QString::fromLatin1("a\0b", 3), QString(QChar(0))};
        // Twelve lines are present and maxLines is 10, so the last two are dropped without an
        // error.
        QTest::newRow("more lines than wanted")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n") << 10
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        QTest::newRow("more lines than wanted, unterminated") << QByteArray("1\r2\r3") << 2 << QStringList{"1", "2"};
    }

    void readingRule()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        writeBytes(path, bytes);
        const TextFile::ReadResult read = TextFile::readLines(path, maxLines);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.lines, lines);
    }

    // What follows the wanted lines is not read, so it cannot spoil them.
    void restIsNotRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        writeBytes(path, QByteArray("a\r\nb\r\n") + QByteArray(4 * 1024 * 1024, 'x'));
        const TextFile::ReadResult read = TextFile::readLines(path, 2, 1000);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.lines, (QStringList{"a", "b"}));
    }

    void writesExactBytes_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // No lines give an empty file.
        QTest::newRow("no lines") << QStringList() << QByteArray();
        QTest::newRow("one empty line") << QStringList{""} << QByteArray("\r\n");
        // Every line, the last one included, ends in CR LF.
        QTest::newRow("last line terminated too") << QStringList{"a", "b"} << QByteArray("a\r\nb\r\n");
        QTest::newRow("fourth of ten filled")
            << QStringList{"", "", "", "harbour", "", "", "", "", "", ""}
            << QByteArray("\r\n\r\n\r\nharbour\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
        // Encoding uses the same code page as reading: é, the space and € each become a single
        // byte, and U+0081 becomes the byte 0x81.
        QTest::newRow("code page") << QStringList{"café €", "\u0081"} << QByteArray("caf\xE9 \x80\r\n\x81\r\n");
        // An LF inside a line is written as it is and is not turned into a line end.
        QTest::newRow("lone LF kept") << QStringList{"a\nb"} << QByteArray("a\nb\r\n");
        QTest::newRow("blanks kept") << QStringList{" Answer "} << QByteArray(" Answer \r\n");
    }

    void writesExactBytes()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        QCOMPARE(TextFile::writeLines(path, lines), QString());
        QCOMPARE(readBytes(path), bytes);
        // Only the target file remains, so the writer leaves no other file beside it.
        QCOMPARE(entries(dir), QStringList{"Devuvoz.txt"});
    }

    void tenLinesWithOnlyTheFourthFilled()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        QStringList lines(10);
        lines[3] = QStringLiteral("plumbstone");
        QCOMPARE(TextFile::writeLines(path, lines), QString());
        // Ten CR LF pairs add 20 bytes to the ten characters of the one filled line, which makes
        // 30 bytes.
        QCOMPARE(QFileInfo(path).size(), lines[3].size() + 20);
    }

    void replacesAWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        writeBytes(path, QByteArray(1000, 'x'));
        // All of the old 1000 bytes are gone, not just overwritten as far as the new content
        // reaches.
        QCOMPARE(TextFile::writeLines(path, {"short"}), QString());
        QCOMPARE(readBytes(path), QByteArray("short\r\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QStringList>("lines");
        QByteArray everyByte;
        for (int b = 0; b < 256; ++b) {
            // CR is left out because a line holding one is refused, so the other 255 byte values
            // make up the line.
            if (b != '\r')
                everyByte += char(b);
        }
        QTest::newRow("ten answers") << QStringList{"quillobar", "", "wisps", " harbour ", "", "veranda",
                                                    "", "", "tapmarble", "atfpsfjuvrtrcztd"};
        QTest::newRow("seventeen with empty last lines")
            << QStringList{"1862", "1873", "Answer", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
        QTest::newRow("all empty") << QStringList(17);
        QTest::newRow("lone LFs") << QStringList{"\n", "a\n", "\nb", "\n\n"};
        QTest::newRow("NUL") << QStringList{QString(QChar(0)), QString::fromLatin1("x\0y", 3)};
        QTest::newRow("high characters") << QStringList{"é€ŸšŽ™…", "\u0081\u008D\u008F\u0090\u009D"};
        QTest::newRow("every storable character") << QStringList{Cp1252::decode(everyByte)};
        // A line of exactly maxLineLength characters is still accepted, and the line after it is
        // still read.
        QTest::newRow("longest line") << QStringList{QString(TextFile::maxLineLength, QLatin1Char('w')), "after"};
    }

    void roundTrip()
    {
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        QCOMPARE(TextFile::writeLines(path, lines), QString());
        // Exactly as many lines are asked for as were written, so trailing empty lines must come
        // back too.
        const TextFile::ReadResult read = TextFile::readLines(path, int(lines.size()));
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.lines, lines);
    }

    // A line the file cannot hold as it is refuses the whole save; the old
    // file stays byte for byte.
    void refusedLines_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("reason");
        // U+0100 has no byte in the code page. The reason gives the 1-based number of the first
        // refused line.
        QTest::newRow("outside the code page")
            << QStringList{"ok", "ok", "Ā"} << QStringLiteral("line 3 holds a character that the file's code page");
        QTest::newRow("emoji") << QStringList{"\U0001F600"} << QStringLiteral("line 1 holds a character");
        QTest::newRow("carriage return") << QStringList{"a", "b\rc"} << QStringLiteral("line 2 holds a carriage return");
        // maxLineLength is 1048576, as the message shows, so one more character than that is
        // refused.
        QTest::newRow("too long") << QStringList{QString(TextFile::maxLineLength + 1, QLatin1Char('w'))}
                                  << QStringLiteral("line 1 is longer than 1048576 characters");
    }

    void refusedLines()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        const QByteArray before("previous\r\nanswers\r\n");
        writeBytes(path, before);
        const QString error = TextFile::writeLines(path, lines);
        // The error must name the file and give the reason, and the unchanged bytes and the single
        // entry show that nothing was written.
        verifyError(error, path);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(readBytes(path), before);
        QCOMPARE(entries(dir), QStringList{"Devuvoz.txt"});
    }

    // The long line is never loaded; the lines before it are.
    void overlongLineEndsTheRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        writeBytes(path, "ok\r\nfine\r\n" + QByteArray(TextFile::maxLineLength + 1, 'w') + "\r\nafter\r\n");
        const TextFile::ReadResult read = TextFile::readLines(path, 10);
        verifyError(read.error, path);
        QVERIFY2(read.error.contains(QLatin1String("line 3 is longer than 1048576 characters")), qPrintable(read.error));
        QCOMPARE(read.overlongLine, 3);
        QCOMPARE(read.lines, (QStringList{"ok", "fine"}));
    }

    void exists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("file") << QStringLiteral("file") << true;
        QTest::newRow("empty file") << QStringLiteral("empty") << true;
        // A symbolic link to a file counts as existing, while a dangling link, a folder, a named
        // pipe and a hidden file do not.
        QTest::newRow("link to a file") << QStringLiteral("link") << true;
        QTest::newRow("missing") << QStringLiteral("missing") << false;
        QTest::newRow("folder") << QStringLiteral("folder") << false;
        QTest::newRow("hidden file") << QStringLiteral(".hidden") << false;
        QTest::newRow("named pipe") << QStringLiteral("pipe") << false;
        QTest::newRow("dangling link") << QStringLiteral("dangling") << false;
    }

    void exists()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QTemporaryDir dir;
        writeBytes(dir.filePath(QStringLiteral("file")), "x\r\n");
        writeBytes(dir.filePath(QStringLiteral("empty")), {});
        writeBytes(dir.filePath(QStringLiteral(".hidden")), "x\r\n");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("file")), dir.filePath(QStringLiteral("link"))));
        // The link named "dangling" points at "missing", which is never created.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), dir.filePath(QStringLiteral("dangling"))));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        // Mode 0600 is owner-only; the pipe is made with mkfifo directly.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
        QCOMPARE(TextFile::exists(dir.filePath(name)), exists);
    }

    void createEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        QCOMPARE(TextFile::createEmpty(path), QString());
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QFileInfo(path).size(), 0);
        // A file that is already there keeps its content.
        writeBytes(path, "kept\r\n");
        // createEmpty succeeds on an existing file and leaves its content as it was.
        QCOMPARE(TextFile::createEmpty(path), QString());
        QCOMPARE(readBytes(path), QByteArray("kept\r\n"));
    }

    // A folder or a named pipe of the file's name: every operation fails with
    // a message, at once (a pipe would otherwise block until a writer came).
    void notAFileInTheWay_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << false << QStringLiteral("a folder of that name is in the way");
        QTest::newRow("named pipe") << true << QStringLiteral("not a normal file");
    }

    void notAFileInTheWay()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Devuvoz.txt")));

        const TextFile::ReadResult read = TextFile::readLines(path, 10);
        verifyError(read.error, path);
        QVERIFY2(read.error.startsWith(QLatin1String("Could not read")) && read.error.contains(reason),
                 qPrintable(read.error));
        QVERIFY(read.lines.isEmpty());

        // Both write calls must fail with the same reason that the read gave.
        for (const QString &error : {TextFile::writeLines(path, {"a"}), TextFile::createEmpty(path)}) {
            verifyError(error, path);
            QVERIFY2(error.startsWith(QLatin1String("Could not write")) && error.contains(reason), qPrintable(error));
        }
        // The folder must still be a folder, and the pipe must not have been replaced by a normal
        // file.
        QCOMPARE(QFileInfo(path).isDir(), !pipe);
        QCOMPARE(entries(dir), QStringList{"Devuvoz.txt"});
    }

    void missingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        const TextFile::ReadResult read = TextFile::readLines(path, 10);
        verifyError(read.error, path);
        // The system's own reason text is included in the message.
        QVERIFY2(read.error.contains(QLatin1String("No such file or directory")), qPrintable(read.error));

        const QString missingFolder = dir.filePath(QStringLiteral("gone/Devuvoz.txt"));
        // A path inside a folder that doesn't exist fails for both writing and creating.
        verifyError(TextFile::writeLines(missingFolder, {"a"}), missingFolder);
        verifyError(TextFile::createEmpty(missingFolder), missingFolder);
    }

    // A full disk, made to happen by a file-size limit (which holds for root
    // as well): the save fails with the system's reason and the old file,
    // larger than the limit, is still whole.
    void failedWriteKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        const QByteArray before("1862\r\n1873\r\nMarrowbone\r\n");
        writeBytes(path, before);

        QString error;
        {
            rlimit old {};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
            // Going over RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the
            // signal ignored, the write fails with EFBIG instead, which the system reports as
            // "File too large".
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            // The guard restores the old limit and handler when this block ends, even after an
            // early return from a failed QCOMPARE, and before the checks below read the file.
            const auto restore = qScopeGuard([&] {
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, oldHandler);
            });
            rlimit small = old;
            // 8 bytes is less than the first new line, which is 17 bytes with its CR LF, and less
            // than the 24-byte old file. The test would fail if the file were truncated before the
            // new bytes were known to fit.
            small.rlim_cur = 8;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            error = TextFile::writeLines(path, {"a longer answer", "than the limit allows"});
        }

        verifyError(error, path);
        QVERIFY2(error.contains(QLatin1String("File too large")), qPrintable(error));
        // The old file, though larger than the limit, survives whole, and no partial copy is left.
        QCOMPARE(readBytes(path), before);
        QCOMPARE(entries(dir), QStringList{"Answers.txt"});
    }

    void readOnlyFolderOrFile_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only folder") << true << QStringLiteral("Permission denied");
        QTest::newRow("read-only file") << false << QStringLiteral("the file is read-only");
    }

    void readOnlyFolderOrFile()
    {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        if (runningAsRoot())
            QSKIP("Running as root, which ignores file permissions; run the tests as a user to check this.");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        const QByteArray before("previous\r\n");
        writeBytes(path, before);
        // In the folder row the directory loses its write bit, so nothing new can be created
        // inside it; in the file row only the file loses it.
        const QString locked = folder ? dir.path() : path;
        QString error;
        {
            const auto permissions = QFile::permissions(locked);
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
            // The permissions are restored before the QTemporaryDir is destroyed; without write
            // permission on the folder, its contents could not be removed.
            const auto restore = qScopeGuard([&] { QFile::setPermissions(locked, permissions); });
            error = TextFile::writeLines(path, {"new"});
        }
        verifyError(error, path);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(readBytes(path), before);
        QCOMPARE(entries(dir), QStringList{"Devuvoz.txt"});
    }

    void unreadableFile()
    {
        if (runningAsRoot())
            QSKIP("Running as root, which ignores file permissions; run the tests as a user to check this.");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        writeBytes(path, "secret\r\n");
        // With write-only permission for the owner, opening for reading fails. The permission is
        // not restored, because removing a file needs only write permission on its folder.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        const TextFile::ReadResult read = TextFile::readLines(path, 10);
        verifyError(read.error, path);
        QVERIFY2(read.error.contains(QLatin1String("Permission denied")), qPrintable(read.error));
        QVERIFY(read.lines.isEmpty());
    }

    void binaryGarbage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        QByteArray garbage(1024 * 1024, Qt::Uninitialized);
        // A fixed seed gives the same megabyte on every run.
        QRandomGenerator random(1910);
        // fillRange writes size / 4 words of 32 bits each, which fills the whole 1 MiB buffer.
        random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
        writeBytes(path, garbage);
        const TextFile::ReadResult read = TextFile::readLines(path, 17);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QCOMPARE(read.lines.size(), 17);
        qsizetype consumed = 0;
        for (const QString &line : read.lines) {
            QVERIFY(!line.contains(QLatin1Char('\r')));
            // Each line used at least its own characters plus one CR, and each byte decodes to one
            // character, so this sum is a lower bound on the bytes read.
            consumed += line.size() + 1;
        }
        // The first line is exactly the bytes before the first CR.
        QCOMPARE(read.lines.first().size(), garbage.indexOf('\r'));
        QVERIFY(consumed <= garbage.size());
    }

    // About 100 MB: only the first lines are read, whatever follows.
    void largeFileWithLines()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Answers.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList expected;
        for (int i = 0; i < 17; ++i) {
            expected << QStringLiteral("answer %1").arg(i);
            file.write(expected.last().toLatin1() + "\r\n");
        }
        // 13 bytes repeated 81920 times is 1064960 bytes, so 100 blocks add about 106 MB after the
        // 17 answers.
        const QByteArray block = QByteArray("filler line\r\n").repeated(80 * 1024);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(file.write(block), block.size());
        file.close();
        QVERIFY(QFileInfo(path).size() > 100'000'000);

        const TextFile::ReadResult read = TextFile::readLines(path, 17);
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Only the 17 answers come back; the filler after them is never reached.
        QCOMPARE(read.lines, expected);
    }

    // About 100 MB without any CR (a file with LF line ends, say) is one line.
    // Read whole it is fast; past the length limit it is refused with a
    // message, and reading stops at the limit.
    void largeFileWithoutCr()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Devuvoz.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 10 bytes repeated 102400 times is 1024000 bytes, so 100 blocks make 102400000 bytes
        // without a single CR.
        const QByteArray block = QByteArray("unix line\n").repeated(100 * 1024);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(file.write(block), block.size());
        file.close();
        const qsizetype size = QFileInfo(path).size();
        QVERIFY(size > 100'000'000);

        // With the default limit, the single line is longer than 1048576 characters, so it is
        // refused and no lines are returned.
        const TextFile::ReadResult refused = TextFile::readLines(path, 10);
        verifyError(refused.error, path);
        QVERIFY2(refused.error.contains(QLatin1String("line 1 is longer")), qPrintable(refused.error));
        QVERIFY(refused.lines.isEmpty());

        // Passing the file size as the limit lets the whole file be read as one line.
        const TextFile::ReadResult whole = TextFile::readLines(path, 10, size);
        QVERIFY2(whole.ok(), qPrintable(whole.error));
        QCOMPARE(whole.lines.size(), 1);
        // Each byte is one character, so the line's length equals the file size.
        QCOMPARE(whole.lines.first().size(), size);
        QVERIFY(whole.lines.first().startsWith(QLatin1String("unix line\nunix line\n")));
        QVERIFY(whole.lines.first().endsWith(QLatin1String("unix line\n")));
    }
};

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since these cases use no widgets.
QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
