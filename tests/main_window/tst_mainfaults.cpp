// The year-answers window when its folder or disk lets it down: a read-only
// folder, a folder that carries the file's name, a disk that fills up during
// a save. In every case the player is told, naming the file and the reason,
// the previous file stays as it was, the boxes keep their texts, and once the
// fault is gone the next save works.
#include "main_window/main.h"
#include "platform/textfile.h"
#include "support/gamefixture.h"
#include "support/readonlyfolder.h"
#include "support/tmpfsmount.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cerrno>
#include <cstring>

using Kind = ScriptedMessageBoxes::Kind;

namespace {

const QString fileName = QStringLiteral("Devuvoz.txt");
const QString loadTitle = QStringLiteral("Load answers");
const QString saveTitle = QStringLiteral("Save answers");

QByteArray lines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &t : texts)
        bytes += t.toLatin1() + "\r\n";
    return bytes;
}

QStringList boxTexts(const Main &main)
{
    QStringList texts;
    for (const QLineEdit *b : main.box)
        texts << b->text();
    return texts;
}

// Types the texts into the boxes, replacing what they hold.
void type(Main &main, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i) {
        main.box[i]->selectAll();
        QTest::keyClicks(main.box[i], texts[i]);
    }
}

// Everything in the folder, hidden items included: a failed save must not
// leave a half-written file beside the real one.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The refusal in the system's words ("Read-only file system" or "Permission
// denied"), whether or not the previous file is there.
bool namesRefusal(const QString &text, const ReadOnlyFolder &folder)
{
    return text.contains(folder.refusal());
}

QString describe(const QList<ScriptedMessageBoxes::Shown> &shown)
{
    QStringList all;
    for (const auto &s : shown)
        all << s.title + QStringLiteral(": ") + s.text;
    return all.join(QStringLiteral(" | "));
}

const QStringList previousAnswers{"quillobar", "plumbstone", "", "harbour", "", "", "", "", "", "old"};
const QStringList typedAnswers{"quillobar", "plumbstone", "wisps", "harbour", "gallimore",
                               "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};

} // namespace

class TestMainFaults : public QObject
{
    Q_OBJECT

private slots:
    void readOnlyFolder_data()
    {
        QTest::addColumn<bool>("previousFile");
        QTest::newRow("previous file there") << true;
        QTest::newRow("no file yet") << false;
    }

    void readOnlyFolder()
    {
        QFETCH(bool, previousFile);
        GameFixture game;
        ReadOnlyFolder folder(game.folder.path());
        if (!folder.usable())
            QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only here: %1").arg(folder.reason())));
        if (previousFile)
            game.writeFile(fileName, lines(previousAnswers));
        QVERIFY(folder.lock());

        Main main(game.context());
        if (previousFile) {
            QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
            QCOMPARE(boxTexts(main), previousAnswers);
        } else {
            // The missing file cannot be created: the player hears why at load.
            QCOMPARE(game.messages.count(Kind::Warning), 1);
            const auto load = game.messages.take().first();
            QCOMPARE(load.title, loadTitle);
            QVERIFY2(load.text.contains(fileName) && namesRefusal(load.text, folder), qPrintable(load.text));
            QCOMPARE(boxTexts(main), QStringList(10));
        }

        type(main, typedAnswers);
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QCOMPARE(game.messages.shown().size(), 1);
        const auto save = game.messages.take().first();
        QCOMPARE(save.kind, Kind::Warning);
        QCOMPARE(save.title, saveTitle);
        QVERIFY2(save.text.contains(fileName) && namesRefusal(save.text, folder), qPrintable(save.text));
        QCOMPARE(boxTexts(main), typedAnswers);
        if (previousFile)
            QCOMPARE(game.readFile(fileName), lines(previousAnswers));
        QCOMPARE(folderEntries(game.folder.path()), previousFile ? QStringList{fileName} : QStringList{});

        // The window stays usable: once the folder can be written, so can the file.
        QVERIFY(folder.unlock());
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
        QCOMPARE(game.readFile(fileName), lines(typedAnswers));
    }

    void folderInTheWay_data()
    {
        QTest::addColumn<bool>("fromTheStart");
        QTest::newRow("there from the start") << true;
        QTest::newRow("appears before the save") << false;
    }

    void folderInTheWay()
    {
        QFETCH(bool, fromTheStart);
        GameFixture game;
        const QString inTheWay = game.path(fileName);
        const auto makeFolder = [&] {
            return QDir().mkdir(inTheWay) && QFile(QDir(inTheWay).filePath(QStringLiteral("inside"))).open(QIODevice::WriteOnly);
        };
        if (fromTheStart) {
            QVERIFY(makeFolder());
        } else {
            game.writeFile(fileName, lines(previousAnswers));
        }

        Main main(game.context());
        if (fromTheStart) {
            QCOMPARE(game.messages.count(Kind::Warning), 1);
            const auto load = game.messages.take().first();
            QCOMPARE(load.title, loadTitle);
            QVERIFY2(load.text.contains(fileName) && load.text.contains(QStringLiteral("folder")), qPrintable(load.text));
        } else {
            QCOMPARE(boxTexts(main), previousAnswers);
            QVERIFY(QFile::remove(inTheWay));
            QVERIFY(makeFolder());
        }

        type(main, typedAnswers);
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QCOMPARE(game.messages.shown().size(), 1);
        const auto save = game.messages.take().first();
        QCOMPARE(save.kind, Kind::Warning);
        QCOMPARE(save.title, saveTitle);
        QVERIFY2(save.text.contains(fileName) && save.text.contains(QStringLiteral("folder")), qPrintable(save.text));
        QCOMPARE(boxTexts(main), typedAnswers);
        // The folder and what it holds are left alone.
        QVERIFY(QFileInfo(inTheWay).isDir());
        QCOMPARE(folderEntries(inTheWay), QStringList{QStringLiteral("inside")});
        QCOMPARE(folderEntries(game.folder.path()), QStringList{fileName});

        QVERIFY(QDir(inTheWay).removeRecursively());
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
        QCOMPARE(game.readFile(fileName), lines(typedAnswers));
    }

    void diskFillsDuringSave_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("room for part of the file") << qint64(4096);
    }

    void diskFillsDuringSave()
    {
        QFETCH(qint64, room);
        GameFixture game;
        TmpfsMount disk(game.folder.path(), 16 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(disk.reason())));
        const QByteArray previous = lines(previousAnswers);
        game.writeFile(fileName, previous);
        QVERIFY2(disk.fill(QStringLiteral("filler"), room), qPrintable(disk.reason()));
        QCOMPARE(disk.freeBytes(), room);

        Main main(game.context());
        QCOMPARE(boxTexts(main), previousAnswers);
        QStringList typed = typedAnswers;
        typed[9] = QString(6000, QLatin1Char('w')) + QStringLiteral("ed"); // more than the disk has left
        main.box[9]->setText(typed[9].left(6000));
        QTest::keyClicks(main.box[9], QStringLiteral("ed"));
        for (int i = 0; i < 9; ++i)
            main.box[i]->setText(typed[i]);

        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QCOMPARE(game.messages.shown().size(), 1);
        const auto save = game.messages.take().first();
        QCOMPARE(save.kind, Kind::Warning);
        QCOMPARE(save.title, saveTitle);
        const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
        QVERIFY2(save.text.contains(fileName) && save.text.contains(full), qPrintable(save.text));
        QCOMPARE(game.readFile(fileName), previous);
        QCOMPARE(boxTexts(main), typed);
        // Nothing half-written is left behind, and the space it took is free again.
        QCOMPARE(folderEntries(game.folder.path()), (QStringList{fileName, QStringLiteral("filler")}));
        QCOMPARE(disk.freeBytes(), room);

        QVERIFY(QFile::remove(game.path(QStringLiteral("filler"))));
        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
        QCOMPARE(game.readFile(fileName), lines(typed));
    }

    // A line too long for an answer: the lines before it are loaded, the
    // player is told which file and line and that saving replaces the file,
    // and saving then writes the boxes as they are.
    void overlongLineLoadsTheLinesBefore_data()
    {
        QTest::addColumn<int>("longLine");
        QTest::newRow("first line") << 1;
        QTest::newRow("fourth line") << 4;
        QTest::newRow("tenth line") << 10;
    }

    void overlongLineLoadsTheLinesBefore()
    {
        QFETCH(int, longLine);
        GameFixture game;
        QByteArray bytes;
        QStringList expected(Main::rowCount);
        for (int row = 0; row < Main::rowCount; ++row) {
            if (row + 1 == longLine) {
                bytes += QByteArray(TextFile::maxLineLength + 1, 'w') + "\r\n";
                continue;
            }
            bytes += typedAnswers[row].toLatin1() + "\r\n";
            if (row + 1 < longLine)
                expected[row] = typedAnswers[row];
        }
        game.writeFile(fileName, bytes);

        Main main(game.context());
        QCOMPARE(boxTexts(main), expected);
        const auto shown = game.messages.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, Kind::Warning);
        QCOMPARE(shown[0].title, loadTitle);
        const QString &text = shown[0].text;
        QVERIFY2(text.contains(game.path(fileName)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("line %1 is longer than").arg(longLine)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("will replace the whole file")), qPrintable(text));
        QCOMPARE(game.readFile(fileName), bytes);

        QTest::mouseClick(main.Command1, Qt::LeftButton);
        QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
        QCOMPARE(game.readFile(fileName), lines(expected));
    }
};

QTEST_MAIN(TestMainFaults)
#include "tst_mainfaults.moc"
