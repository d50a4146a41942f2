// The quiz window's answers file when the folder or the disk lets it down: a
// read-only folder, a folder that carries the file's name, a disk that fills
// up during a save. Each way of saving is tried: the "Save" picture, Yes on
// leaving with "Main", Yes on closing. The player is told, naming the file
// and the reason, never "Save succesful"; the previous file stays as it was;
// the boxes keep their texts; once the fault is gone, saving works again.
#include "main_window/main.h"
#include "platform/picturebutton.h"
#include "platform/textfile.h"
#include "quiz_window/quiz.h"
#include "support/gamefixture.h"
#include "support/readonlyfolder.h"
#include "support/tmpfsmount.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

using Kind = ScriptedMessageBoxes::Kind;

namespace {

const QString answersFile = QStringLiteral("Answers.txt");
const QString yearFile = QStringLiteral("Devuvoz.txt");
const QString saveTitle = QStringLiteral("Save answers");
const QStringList yearAnswers{"quillobar", "plumbstone", "wisps",   "harbour",   "gallimore",
                              "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};

QByteArray lines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &t : texts)
        bytes += t.toLatin1() + "\r\n";
    return bytes;
}

QStringList previousAnswers()
{
    QStringList texts(Quiz::boxCount, QStringLiteral("old"));
    texts[0] = QStringLiteral("1862");
    return texts;
}

// What the boxes hold after the player typed into three of them.
QStringList typedAnswers(const QString &box13 = QStringLiteral("walrus is wet"))
{
    QStringList texts = previousAnswers();
    texts[3] = QStringLiteral("Plums");
    texts[13] = box13;
    texts[16] = QStringLiteral("crisp");
    return texts;
}

QStringList boxTexts(const Quiz &quiz)
{
    QStringList texts;
    for (const QLineEdit *b : quiz.PW_answer)
        texts << b->text();
    return texts;
}

// Types into the boxes until they hold the texts: what a box already begins
// with is kept and only the rest typed, otherwise its text is typed over.
void type(Quiz &quiz, const QStringList &texts)
{
    for (int k = 0; k < texts.size(); ++k) {
        QLineEdit *box = quiz.PW_answer[k];
        if (!box->text().isEmpty() && texts[k].startsWith(box->text())) {
            box->end(false);
            QTest::keyClicks(box, texts[k].mid(box->text().size()));
        } else {
            box->selectAll();
            QTest::keyClicks(box, texts[k]);
        }
    }
}

QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

QString describe(const QList<ScriptedMessageBoxes::Shown> &shown)
{
    QStringList all;
    for (const auto &s : shown)
        all << s.title + QStringLiteral(": ") + s.text;
    return all.join(QStringLiteral(" | "));
}

// The ways the quiz window saves.
enum class Route { SavePicture, LeaveYes, CloseYes };
// The ways out of the quiz window that ask "Save answers?".
enum class Exit { LeaveWithMain, CloseQuiz, CloseYearAnswers };

// The year-answers window with ten right answers, checked: the quiz window
// is open. It records whether a warning had been shown when the program ended.
struct Session
{
    explicit Session(GameFixture &game)
        : main(new Main(game.context()))
    {
        QObject::connect(&game.forms, &Forms::lastFormUnloaded, [this, &game] {
            ended = true;
            boxesAtEnd = int(game.messages.shown().size());
        });
        main->Show();
        for (int i = 0; i < 10; ++i)
            main->box[i]->setText(yearAnswers[i]);
        QTest::mouseClick(main->check, Qt::LeftButton);
        quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
    }

    void save(Route route, GameFixture &game)
    {
        switch (route) {
        case Route::SavePicture:
            QTest::mouseClick(quiz->Image2, Qt::LeftButton);
            break;
        case Route::LeaveYes:
            game.messages.script({true});
            QTest::mouseClick(quiz->Image3, Qt::LeftButton);
            break;
        case Route::CloseYes:
            game.messages.script({true});
            quiz->close();
            break;
        }
    }

    Main *main = nullptr;
    Quiz *quiz = nullptr;
    bool ended = false;
    int boxesAtEnd = -1;
};

// The boxes shown by a failed save through the route: the question first
// where the route asks one, then the warning, and no success notice. On
// closing, the warning asks whether to try again (the script says No).
// The warning may give the reason in any of the wordings.
QString failedSaveProblem(const QList<ScriptedMessageBoxes::Shown> &shown, Route route, const QStringList &reasons)
{
    const qsizetype asked = route == Route::SavePicture ? 0 : 1;
    if (shown.size() != asked + 1)
        return QStringLiteral("expected %1 boxes, saw: %2").arg(asked + 1).arg(describe(shown));
    if (asked && (shown[0].kind != Kind::Question || shown[0].text != QStringLiteral("Save answers?")))
        return QStringLiteral("expected the question first, saw: ") + describe(shown);
    const auto &warning = shown[asked];
    const bool reasonGiven = std::any_of(reasons.cbegin(), reasons.cend(), [&](const QString &reason) {
        return warning.text.contains(reason, Qt::CaseInsensitive);
    });
    const Kind warningKind = route == Route::CloseYes ? Kind::Question : Kind::Warning;
    if (warning.kind != warningKind || warning.title != saveTitle || !warning.text.contains(answersFile) || !reasonGiven)
        return QStringLiteral("expected a warning naming %1 and one of \"%2\", saw: %3")
            .arg(answersFile, reasons.join(QStringLiteral("\", \"")), describe(shown));
    return {};
}

void addRoutes()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("Save picture") << Route::SavePicture;
    QTest::newRow("leaving with Main, Yes") << Route::LeaveYes;
    QTest::newRow("closing, Yes") << Route::CloseYes;
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Exit)

class TestQuizFaults : public QObject
{
    Q_OBJECT

private:
    // After the failed save: what the window shows, and that it saves again
    // once the fault is gone.
    void checkAfterFailure(GameFixture &game, Session &session, Route route, const QStringList &typed,
                           const std::function<bool()> &removeFault)
    {
        if (route == Route::CloseYes) {
            // Closing is never cancelled; the player was told before the end.
            QVERIFY(session.ended);
            QCOMPARE(session.boxesAtEnd, 2);
            QVERIFY(game.forms.loaded().isEmpty());
            return;
        }
        QCOMPARE(boxTexts(*session.quiz), typed);
        QCOMPARE(session.quiz->isVisible(), route == Route::SavePicture);
        QCOMPARE(session.main->isVisible(), route == Route::LeaveYes);
        QVERIFY(!session.ended);
        QVERIFY(removeFault());
        if (route == Route::LeaveYes)
            return; // what returning does is checked by failedSaveOnLeavingSurvivesTheReturn
        QTest::mouseClick(session.quiz->Image2, Qt::LeftButton);
        const auto shown = game.messages.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, Kind::Notice);
        QCOMPARE(shown[0].text, QStringLiteral("Save succesful"));
        QCOMPARE(game.readFile(answersFile), lines(typed));
    }

private slots:
    void readOnlyFolder_data()
    {
        addRoutes();
    }

    void readOnlyFolder()
    {
        QFETCH(Route, route);
        GameFixture game;
        ReadOnlyFolder folder(game.folder.path());
        if (!folder.usable())
            QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only here: %1").arg(folder.reason())));
        game.writeFile(yearFile, lines(yearAnswers));
        game.writeFile(answersFile, lines(previousAnswers()));
        QVERIFY(folder.lock());

        Session session(game);
        QVERIFY(session.quiz);
        QVERIFY2(game.messages.shown().isEmpty(), qPrintable(describe(game.messages.shown())));
        QCOMPARE(boxTexts(*session.quiz), previousAnswers());
        type(*session.quiz, typedAnswers());

        session.save(route, game);
        // The system's words: "Read-only file system" or "Permission denied".
        const QString problem = failedSaveProblem(game.messages.shown(), route, {folder.refusal()});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        game.messages.take();
        QCOMPARE(game.readFile(answersFile), lines(previousAnswers()));
        QCOMPARE(folderEntries(game.folder.path()), (QStringList{answersFile, yearFile}));
        checkAfterFailure(game, session, route, typedAnswers(), [&] { return folder.unlock(); });
    }

    // With no answers file and a read-only folder, activation cannot create
    // the file: it says so and still finishes.
    void readOnlyFolderAtFirstActivation()
    {
        GameFixture game;
        ReadOnlyFolder folder(game.folder.path());
        if (!folder.usable())
            QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only here: %1").arg(folder.reason())));
        game.writeFile(yearFile, lines(yearAnswers));
        QVERIFY(folder.lock());

        Session session(game);
        QVERIFY(session.quiz && session.quiz->isVisible());
        const auto shown = game.messages.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, Kind::Warning);
        QVERIFY2(shown[0].text.contains(answersFile), qPrintable(shown[0].text));
        QVERIFY(game.engine);
        QCOMPARE(game.engine->navigated.size(), 1); // activation ran to its end
        QVERIFY(!QFileInfo::exists(game.path(answersFile)));

        QStringList typed = boxTexts(*session.quiz);
        typed[0] = QStringLiteral("1862");
        type(*session.quiz, typed);
        session.save(Route::SavePicture, game);
        const QString problem = failedSaveProblem(game.messages.shown(), Route::SavePicture, {folder.refusal()});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        game.messages.take();
        checkAfterFailure(game, session, Route::SavePicture, typed, [&] { return folder.unlock(); });
    }

    void folderInTheWay_data()
    {
        addRoutes();
    }

    // A folder takes the file's place while the quiz is open.
    void folderInTheWay()
    {
        QFETCH(Route, route);
        GameFixture game;
        game.writeFile(answersFile, lines(previousAnswers()));
        Session session(game);
        QCOMPARE(boxTexts(*session.quiz), previousAnswers());
        const QString inTheWay = game.path(answersFile);
        QVERIFY(QFile::remove(inTheWay));
        QVERIFY(QDir().mkdir(inTheWay));
        QVERIFY(QFile(QDir(inTheWay).filePath(QStringLiteral("inside"))).open(QIODevice::WriteOnly));
        type(*session.quiz, typedAnswers());

        session.save(route, game);
        const QString problem = failedSaveProblem(game.messages.shown(), route, {QStringLiteral("folder")});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        game.messages.take();
        QVERIFY(QFileInfo(inTheWay).isDir());
        QCOMPARE(folderEntries(inTheWay), QStringList{QStringLiteral("inside")});
        checkAfterFailure(game, session, route, typedAnswers(), [&] { return QDir(inTheWay).removeRecursively(); });
    }

    void diskFillsDuringSave_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<qint64>("room");
        QTest::newRow("Save picture, no room at all") << Route::SavePicture << qint64(0);
        QTest::newRow("Save picture, room for part of the file") << Route::SavePicture << qint64(4096);
        QTest::newRow("leaving with Main, Yes") << Route::LeaveYes << qint64(4096);
        QTest::newRow("closing, Yes") << Route::CloseYes << qint64(4096);
    }

    void diskFillsDuringSave()
    {
        QFETCH(Route, route);
        QFETCH(qint64, room);
        GameFixture game;
        TmpfsMount disk(game.folder.path(), 16 * 1024);
        if (!disk.mounted())
            QSKIP(qPrintable(QStringLiteral("No small disk to fill: %1").arg(disk.reason())));
        game.writeFile(yearFile, lines(yearAnswers));
        game.writeFile(answersFile, lines(previousAnswers()));
        QVERIFY2(disk.fill(QStringLiteral("filler"), room), qPrintable(disk.reason()));
        QCOMPARE(disk.freeBytes(), room);

        Session session(game);
        QCOMPARE(boxTexts(*session.quiz), previousAnswers());
        // A long answer: the new file no longer fits.
        const QStringList typed = typedAnswers(QString(6000, QLatin1Char('w')) + QStringLiteral("et"));
        session.quiz->PW_answer[13]->setText(typed[13].left(6000));
        type(*session.quiz, typed);

        session.save(route, game);
        const QString problem =
            failedSaveProblem(game.messages.shown(), route, {QString::fromLocal8Bit(std::strerror(ENOSPC))});
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        game.messages.take();
        QCOMPARE(game.readFile(answersFile), lines(previousAnswers()));
        // Nothing half-written is left behind, and the space it took is free again.
        QCOMPARE(folderEntries(game.folder.path()), (QStringList{answersFile, yearFile, QStringLiteral("filler")}));
        QCOMPARE(disk.freeBytes(), room);
        checkAfterFailure(game, session, route, typed,
                          [&] { return QFile::remove(game.path(QStringLiteral("filler"))); });
    }

    // The player answered Yes on leaving, was told the save failed and that
    // the answers are still in the boxes; coming back must not replace them
    // with the older file.
    void failedSaveOnLeavingSurvivesTheReturn()
    {
        GameFixture game;
        ReadOnlyFolder folder(game.folder.path());
        if (!folder.usable())
            QSKIP(qPrintable(QStringLiteral("The folder cannot be made read-only here: %1").arg(folder.reason())));
        game.writeFile(yearFile, lines(yearAnswers));
        game.writeFile(answersFile, lines(previousAnswers()));
        Session session(game);
        QVERIFY(folder.lock());
        type(*session.quiz, typedAnswers());
        session.save(Route::LeaveYes, game);
        QCOMPARE(game.messages.count(Kind::Warning), 1);
        QVERIFY(folder.unlock());

        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QVERIFY(session.quiz->isVisible());
        QCOMPARE(boxTexts(*session.quiz), typedAnswers());
        QCOMPARE(game.messages.count(Kind::Warning), 1);
        QCOMPARE(game.readFile(answersFile), lines(previousAnswers()));

        // Saved now; from here on each return loads the file again, as always.
        QTest::mouseClick(session.quiz->Image2, Qt::LeftButton);
        QCOMPARE(game.readFile(answersFile), lines(typedAnswers()));
        session.quiz->PW_answer[0]->setText(QStringLiteral("typed, not saved"));
        game.messages.script({false});
        QTest::mouseClick(session.quiz->Image3, Qt::LeftButton);
        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QCOMPARE(boxTexts(*session.quiz), typedAnswers());
    }

    // A line too long for an answer: the lines before it are loaded, the
    // boxes from that line on keep what they hold, the player is told which
    // file and line and that saving replaces the file.
    void overlongLineLoadsTheLinesBefore_data()
    {
        QTest::addColumn<int>("longLine");
        QTest::newRow("first line") << 1;
        QTest::newRow("fifth line") << 5;
        QTest::newRow("seventeenth line") << 17;
    }

    void overlongLineLoadsTheLinesBefore()
    {
        QFETCH(int, longLine);
        GameFixture game;
        game.writeFile(yearFile, lines(yearAnswers));
        const QStringList saved = typedAnswers();
        QByteArray bytes;
        for (int k = 0; k < Quiz::boxCount; ++k)
            bytes += k + 1 == longLine ? QByteArray(TextFile::maxLineLength + 1, 'w') + "\r\n"
                                       : saved[k].toLatin1() + "\r\n";
        game.writeFile(answersFile, lines(previousAnswers()));
        Session session(game);
        QVERIFY(session.quiz);
        QVERIFY(game.messages.shown().isEmpty());

        // Leave without saving, type, and find the long line on returning.
        QStringList typed(Quiz::boxCount);
        for (int k = 0; k < Quiz::boxCount; ++k)
            typed[k] = QStringLiteral("typed %1").arg(k);
        type(*session.quiz, typed);
        game.messages.script({false});
        QTest::mouseClick(session.quiz->Image3, Qt::LeftButton);
        game.messages.take();
        game.writeFile(answersFile, bytes);
        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QVERIFY(session.quiz->isVisible());

        QStringList expected = typed;
        for (int k = 0; k + 1 < longLine; ++k)
            expected[k] = saved[k];
        QCOMPARE(boxTexts(*session.quiz), expected);
        const auto shown = game.messages.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, Kind::Warning);
        QCOMPARE(shown[0].title, QStringLiteral("Load answers"));
        const QString &text = shown[0].text;
        QVERIFY2(text.contains(game.path(answersFile)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("line %1 is longer than").arg(longLine)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("will replace the whole file")), qPrintable(text));
        QCOMPARE(game.readFile(answersFile), bytes);

        QTest::mouseClick(session.quiz->Image2, Qt::LeftButton);
        QCOMPARE(game.messages.take().size(), 1);
        QCOMPARE(game.readFile(answersFile), lines(expected));
    }

    // At the first activation the boxes after the long line keep their
    // starting texts.
    void overlongLineAtFirstActivation()
    {
        GameFixture game;
        game.writeFile(yearFile, lines(yearAnswers));
        game.writeFile(answersFile, "1862\r\n1873\r\n" + QByteArray(TextFile::maxLineLength + 1, 'w') + "\r\nplums\r\n");
        Session session(game);
        QVERIFY(session.quiz && session.quiz->isVisible());
        QStringList expected(Quiz::boxCount, QStringLiteral("Answer"));
        expected[0] = QStringLiteral("1862");
        expected[1] = QStringLiteral("1873");
        expected[4].clear();
        expected[5].clear();
        QCOMPARE(boxTexts(*session.quiz), expected);
        QCOMPARE(game.messages.count(Kind::Warning), 1);
        QVERIFY(game.messages.shown().first().text.contains(QStringLiteral("line 3 ")));
        QVERIFY(game.engine);
        QCOMPARE(game.engine->navigated.size(), 1); // activation ran to its end
    }

    // Yes to "Save answers?" on the way out with an answer the file cannot
    // store: the box and the character are named, and the player chooses
    // between saving every other box (that box's line keeps what the file
    // held, or stays empty) and saving nothing. Never "Try again?": the
    // boxes cannot change while the window goes.
    void unstorableAnswerOnTheWayOut_data()
    {
        QTest::addColumn<Exit>("exit");
        QTest::addColumn<bool>("saveOthers");
        QTest::addColumn<bool>("lineInFile");
        for (const auto &[exit, name] : {std::pair{Exit::LeaveWithMain, "leaving with Main"},
                                         std::pair{Exit::CloseQuiz, "closing the quiz window"},
                                         std::pair{Exit::CloseYearAnswers, "closing the year-answers window"}}) {
            QTest::addRow("%s, save the others", name) << exit << true << true;
            QTest::addRow("%s, save the others, box beyond the file", name) << exit << true << false;
            QTest::addRow("%s, save nothing", name) << exit << false << true;
        }
    }

    void unstorableAnswerOnTheWayOut()
    {
        QFETCH(Exit, exit);
        QFETCH(bool, saveOthers);
        QFETCH(bool, lineInFile);
        GameFixture game;
        game.writeFile(yearFile, lines(yearAnswers));
        const QStringList previous = lineInFile ? previousAnswers() : previousAnswers().mid(0, 5);
        game.writeFile(answersFile, lines(previous));
        Session session(game);
        QVERIFY(session.quiz);
        constexpr int bad = 5;
        QStringList typed = typedAnswers();
        type(*session.quiz, typed);
        // Pasted: no key of the test's keyboard types it.
        typed[bad] = QStringLiteral("snow\u2603man");
        session.quiz->PW_answer[bad]->setText(typed[bad]);

        switch (exit) {
        case Exit::LeaveWithMain:
            game.messages.script({true, saveOthers});
            QTest::mouseClick(session.quiz->Image3, Qt::LeftButton);
            break;
        case Exit::CloseQuiz:
            game.messages.script({true, saveOthers});
            QVERIFY(session.quiz->close());
            break;
        case Exit::CloseYearAnswers:
            game.messages.script({false});
            QTest::mouseClick(session.quiz->Image3, Qt::LeftButton);
            game.messages.take();
            game.messages.script({true, saveOthers});
            QVERIFY(session.main->close());
            break;
        }

        const auto shown = game.messages.take();
        QCOMPARE(game.messages.unscripted(), 0);
        QCOMPARE(shown.size(), saveOthers ? 3 : 2);
        QCOMPARE(shown[0].text, QStringLiteral("Save answers?"));
        QCOMPARE(shown[1].kind, Kind::Question);
        QCOMPARE(shown[1].title, saveTitle);
        const QString &offer = shown[1].text;
        QVERIFY2(offer.contains(QStringLiteral("answer box 6")), qPrintable(offer));
        QVERIFY2(offer.contains(session.quiz->PW_answer[bad]->accessibleName()), qPrintable(offer));
        QVERIFY2(offer.contains(QStringLiteral("\"\u2603\"")), qPrintable(offer));
        QVERIFY2(offer.contains(QStringLiteral("Save every other answer?")), qPrintable(offer));
        QVERIFY2(!offer.contains(QStringLiteral("Try again")), qPrintable(offer));
        if (saveOthers) {
            QCOMPARE(shown[2].kind, Kind::Notice);
            QCOMPARE(shown[2].title, QStringLiteral("Answers saved"));
            QVERIFY2(shown[2].text.contains(QStringLiteral("box 6")), qPrintable(shown[2].text));
            QStringList written = typed;
            written[bad] = previous.value(bad);
            QCOMPARE(game.readFile(answersFile), lines(written));
        } else {
            QCOMPARE(game.readFile(answersFile), lines(previous));
        }

        if (exit != Exit::LeaveWithMain) {
            QVERIFY(session.ended);
            QVERIFY(game.forms.loaded().isEmpty());
            return;
        }
        // Back in the quiz window, the boxes are as they were left, the
        // unstorable answer included, ready to be changed.
        QVERIFY(session.main->isVisible());
        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QVERIFY(session.quiz->isVisible());
        QCOMPARE(boxTexts(*session.quiz), typed);
        QVERIFY(game.messages.shown().isEmpty());
    }

    // Every box the file cannot store is named, with its character.
    void everyUnstorableAnswerIsNamed()
    {
        GameFixture game;
        game.writeFile(yearFile, lines(yearAnswers));
        game.writeFile(answersFile, lines(previousAnswers()));
        Session session(game);
        QStringList typed = typedAnswers();
        typed[2] = QStringLiteral("\u0100ttila");
        typed[14] = QStringLiteral("walnut\U0001F330");
        type(*session.quiz, typedAnswers());
        for (int k : {2, 14})
            session.quiz->PW_answer[k]->setText(typed[k]);
        game.messages.script({true, true});
        QVERIFY(session.quiz->close());
        const auto shown = game.messages.take();
        QCOMPARE(shown.size(), 3);
        for (const QString &part : {QStringLiteral("\"\u0100\" in answer box 3"),
                                    QStringLiteral("\"\U0001F330\" in answer box 15")})
            QVERIFY2(shown[1].text.contains(part), qPrintable(shown[1].text));
        QStringList written = typed;
        written[2] = previousAnswers()[2];
        written[14] = previousAnswers()[14];
        QCOMPARE(game.readFile(answersFile), lines(written));
    }
};

QTEST_MAIN(TestQuizFaults)
#include "tst_quizfaults.moc"
