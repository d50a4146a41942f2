#include "platform/multilinetextbox.h"
#include "platform/tabcontrol.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"
#include "results/showresult.h"
#include "support/gamefixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString article = QStringLiteral("http://www.firstworldwar.com/weaponry/machineguns.htm");
const QString museum = QStringLiteral("http://www.civilization.ca/cwm/overtop/index_e.html");
const QString films = QStringLiteral("http://www.bbc.co.uk/history/war/wwone/launch_ani_wwone_movies.shtml#");
const QString wrongCaption = QStringLiteral("Wrong");
const QString wrongText = QStringLiteral("Wrong answer");

QString riddlePage(const QString &name)
{
    return RiddleSite::baseAddress + name + QStringLiteral(".htm");
}

// The quiz window as the player meets it: shown and activated, so that its
// table of accepted answers is filled and the tabs are locked. Its start page
// has been reached, so that later reports come from the buttons alone.
Quiz *openQuiz(GameFixture &game)
{
    auto *quiz = new Quiz(game.context());
    quiz->Show();
    const bool started =
        QTest::qWaitFor([quiz] { return quiz->addressbar->text() == QStringLiteral("http://duckduckgo.com"); });
    return started ? quiz : nullptr;
}

// Types the accepted answers into boxes 0 to count - 1 and lets the progress
// update unlock what they earn.
void answerRightWithoutUpdate(Quiz &quiz, int count)
{
    for (int k = 0; k < count; ++k)
        quiz.PW_answer[k]->setText(quiz.answerTable[1][k]);
}

void answerRight(Quiz &quiz, int count)
{
    answerRightWithoutUpdate(quiz, count);
    quiz.UpdateProgress(quiz.answerTable);
}

// Opens a tab as the player would: only an unlocked one opens.
bool openTab(Quiz &quiz, int tab)
{
    quiz.SSTab1->setCurrentIndex(tab);
    return quiz.SSTab1->currentIndex() == tab;
}

// Clicks a button the player can see.
bool click(QPushButton *button)
{
    if (!button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

QPushButton *buttonNamed(Quiz &quiz, const QString &name)
{
    const QHash<QString, QPushButton *> buttons{
        {"Command7", quiz.Command7},   {"Command8", quiz.Command8},   {"Command15", quiz.Command15},
        {"Command16", quiz.Command16}, {"Command17", quiz.Command17}, {"Command18", quiz.Command18},
        {"Command19", quiz.Command19}, {"Command20", quiz.Command20}, {"laststep", quiz.laststep},
    };
    return buttons.value(name);
}

// The clicks Command10, Command13, Command10, Command13, Command6 on the tab
// "soldier's life" that lead up to Command7 and Command8 in the soldier2
// order.
bool stepSoldier2UpToCommand6(Quiz &quiz)
{
    for (QPushButton *check : {quiz.Command10, quiz.Command13, quiz.Command10, quiz.Command13, quiz.Command6}) {
        if (!click(check))
            return false;
    }
    return true;
}

} // namespace

class TestLinkButtons : public QObject
{
    Q_OBJECT

private slots:
    // Command7 and Command8 open pages only: no progress update follows, so
    // laststep stays as it was and a locked tab stays locked although the
    // boxes would change both.
    void chapterGoButtonsRunNoProgressUpdate_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Command7") << "Command7";
        QTest::newRow("Command8") << "Command8";
    }

    void chapterGoButtonsRunNoProgressUpdate()
    {
        QFETCH(QString, button);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, Quiz::boxCount);
        QVERIFY(!quiz->laststep->isHidden());
        quiz->SSTab1->setTabLocked(3, true);
        quiz->PW_answer[0]->setText(QStringLiteral("wrong"));
        QVERIFY(openTab(*quiz, 2));
        const qsizetype before = game.engine->navigated.size();
        QVERIFY(click(buttonNamed(*quiz, button)));
        QVERIFY(game.engine->navigated.size() > before); // the click did its own work
        QVERIFY(!quiz->laststep->isHidden());             // an update would hide it
        quiz->PW_answer[0]->setText(quiz->answerTable[1][0]);
        QVERIFY(click(buttonNamed(*quiz, button)));
        QVERIFY(quiz->SSTab1->isTabLocked(3));            // an update would open it
    }

    void goButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rightBoxes"); // enough to reach the button's tab
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("Command15") << "Command15" << 14 << 3 << "?" << "?" << riddlePage("traffic");
        QTest::newRow("laststep") << "laststep" << 17 << 3 << QString() << "CWGC" << riddlePage("final");
        QTest::newRow("Command18")
            << "Command18" << 6 << 1 << "Drag and drop"
            << "Drop the weapons on the right flag.  You can right click and zoom in to see the weapon's details."
            << riddlePage("weapons");
    }

    void goButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, rightBoxes);
        QFETCH(int, tab);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, address);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, rightBoxes);
        QVERIFY(openTab(*quiz, tab));
        // Change the boxes so that a progress update would turn laststep
        // round: a link button runs none, so it stays as it is.
        const bool lastStepShown = !quiz->laststep->isHidden();
        if (lastStepShown)
            quiz->PW_answer[0]->clear();
        else
            answerRightWithoutUpdate(*quiz, Quiz::boxCount);
        QSignalSpy completed(quiz->WebBrowser, &WebBrowser::NavigateComplete2);
        const qsizetype before = game.engine->navigated.size();

        QVERIFY(click(buttonNamed(*quiz, button)));
        QCOMPARE(quiz->Info_Frame->title(), caption);
        QCOMPARE(quiz->Info->text(), text);
        QCOMPARE(game.engine->navigated.size(), before + 1);
        QCOMPARE(game.engine->navigated.last(), QUrl(address));
        QCOMPARE(quiz->addressbar->text(), address);
        QTRY_COMPARE(completed.size(), 1);
        QCOMPARE(quiz->addressbar->text(), address);
        QCOMPARE(quiz->laststep->isHidden(), !lastStepShown);
    }

    // Each chapter password, judged from the box's text. The box under test
    // first holds a text of the other verdict, so that only a progress
    // update after the click can bring laststep to the state it ends in.
    void chapterPasswords_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("soldier");

        const QString first = QStringLiteral("Soldier 1:Thwaite");
        const QString second = QStringLiteral("Soldier 2:Brockley");
        const QString third = QStringLiteral("Soldier 3:Hollings");
        QTest::newRow("walnut") << "Command16" << 14 << "walnut" << true << first;
        QTest::newRow("WALNUT") << "Command16" << 14 << "WALNUT" << true << first;
        QTest::newRow("wAlNuT") << "Command16" << 14 << "wAlNuT" << true << first;
        QTest::newRow("leading blank") << "Command16" << 14 << " walnut" << false << first;
        QTest::newRow("trailing blank") << "Command16" << 14 << "walnut " << false << first;
        QTest::newRow("longer") << "Command16" << 14 << "walnuts" << false << first;
        QTest::newRow("empty box 14") << "Command16" << 14 << QString() << false << first;
        QTest::newRow("TORVASKEN") << "Command19" << 15 << "TORVASKEN" << true << second;
        QTest::newRow("torvasken") << "Command19" << 15 << "torvasken" << true << second;
        QTest::newRow("other soldier's password") << "Command19" << 15 << "walnut" << false << second;
        QTest::newRow("empty box 15") << "Command19" << 15 << QString() << false << second;
        QTest::newRow("crisp") << "Command20" << 16 << "crisp" << true << third;
        QTest::newRow("CRisp") << "Command20" << 16 << "CRisp" << true << third;
        QTest::newRow("leading blank crisp") << "Command20" << 16 << " crisp" << false << third;
        // Neither letter has a capital in Windows-1252, so neither counts as i or s.
        QTest::newRow("dotless i and long s") << "Command20" << 16 << "cr\u0131\u017Fp" << false << third;
        QTest::newRow("empty box 16") << "Command20" << 16 << QString() << false << third;
    }

    void chapterPasswords()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, soldier);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, Quiz::boxCount);
        quiz->PW_answer[box]->setText(right ? QStringLiteral("x") : quiz->answerTable[1][box]);
        quiz->UpdateProgress(quiz->answerTable);
        QCOMPARE(quiz->laststep->isHidden(), right);
        QVERIFY(openTab(*quiz, 3));
        quiz->PW_answer[box]->setText(typed);
        const qsizetype before = game.engine->navigated.size();

        QVERIFY(click(buttonNamed(*quiz, button)));
        if (right) {
            QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("Password Accepted"));
            QCOMPARE(quiz->Info->text(), soldier);
            QCOMPARE(game.engine->navigated.size(), before + 1);
            QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage(QStringLiteral("traffic"))));
        } else {
            QCOMPARE(quiz->Info_Frame->title(), wrongCaption);
            QCOMPARE(quiz->Info->text(), wrongText);
            QCOMPARE(game.engine->navigated.size(), before);
        }
        QCOMPARE(quiz->laststep->isHidden(), !right); // the progress update ran
        QCOMPARE(quiz->PW_answer[box]->text(), typed);
    }

    // Command17 checks the password of box 13 unless Command18 was clicked
    // exactly five times since the last Command17; then it shows the hidden
    // page instead and runs no progress update. Either way the count starts
    // again, so a second Command17 checks the password.
    void weaponsPassword_data()
    {
        QTest::addColumn<int>("goClicks");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");   // the password check's verdict
        QTest::addColumn<bool>("soldier3"); // the hidden page instead

        const QString password = QStringLiteral("walrus is wet");
        QTest::newRow("right") << 0 << password << true << false;
        QTest::newRow("capitals") << 0 << QStringLiteral("WALRUS IS WET") << true << false;
        QTest::newRow("leading blank") << 0 << QStringLiteral(" walrus is wet") << false << false;
        QTest::newRow("empty") << 0 << QString() << false << false;
        QTest::newRow("one Go click") << 1 << password << true << false;
        QTest::newRow("four Go clicks") << 4 << password << true << false;
        QTest::newRow("four Go clicks, empty") << 4 << QString() << false << false;
        QTest::newRow("five Go clicks") << 5 << password << true << true;
        QTest::newRow("five Go clicks, empty") << 5 << QString() << false << true;
        QTest::newRow("six Go clicks") << 6 << password << true << false;
        QTest::newRow("six Go clicks, empty") << 6 << QString() << false << false;
    }

    void weaponsPassword()
    {
        QFETCH(int, goClicks);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(bool, soldier3);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, Quiz::boxCount);
        quiz->PW_answer[13]->setText(right ? QStringLiteral("x") : quiz->answerTable[1][13]);
        quiz->UpdateProgress(quiz->answerTable);
        QCOMPARE(quiz->laststep->isHidden(), right);
        QVERIFY(openTab(*quiz, 1));
        quiz->PW_answer[13]->setText(typed);
        for (int i = 0; i < goClicks; ++i)
            QVERIFY(click(quiz->Command18));
        const qsizetype before = game.engine->navigated.size();

        QVERIFY(click(quiz->Command17));
        if (soldier3) {
            QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("Soldier 3"));
            QCOMPARE(quiz->Info->text(), QStringLiteral("Soldier 3"));
            QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage(QStringLiteral("soldier3"))));
            QCOMPARE(quiz->laststep->isHidden(), right); // no progress update
        } else {
            checkWeaponsVerdict(game, *quiz, right, before);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(quiz->soldier3Steps.counters(), (Soldier3Steps::Counters{0, 0}));

        // The count started again: the next click checks the password.
        const qsizetype beforeSecond = game.engine->navigated.size();
        QVERIFY(click(quiz->Command17));
        checkWeaponsVerdict(game, *quiz, right, beforeSecond);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(quiz->PW_answer[13]->text(), typed);
    }

    // Five Go clicks count from the last Command17 only.
    void everyCheckStartsTheCountAgain()
    {
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, 6);
        QVERIFY(openTab(*quiz, 1));
        for (const int goClicks : {3, 2, 5}) {
            for (int i = 0; i < goClicks; ++i)
                QVERIFY(click(quiz->Command18));
            QVERIFY(click(quiz->Command17));
            QCOMPARE(quiz->Info_Frame->title(), goClicks == 5 ? QStringLiteral("Soldier 3") : wrongCaption);
        }
        // Four, then Command17, then one: not five in a row.
        for (int i = 0; i < 4; ++i)
            QVERIFY(click(quiz->Command18));
        QVERIFY(click(quiz->Command17));
        QVERIFY(click(quiz->Command18));
        QVERIFY(click(quiz->Command17));
        QCOMPARE(quiz->Info_Frame->title(), wrongCaption);
    }

    // Command7 steps the soldier2 order and opens the museum page whatever
    // the step made of the click; it writes no caption or text.
    void overTheTop_data()
    {
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("after Command6 in the order") << true;
        QTest::newRow("out of order") << false;
    }

    void overTheTop()
    {
        QFETCH(bool, inOrder);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, 7);
        QVERIFY(openTab(*quiz, 2));
        if (inOrder)
            QVERIFY(stepSoldier2UpToCommand6(*quiz));
        else
            QVERIFY(click(quiz->Command10));
        const QString caption = quiz->Info_Frame->title();
        const QString text = quiz->Info->text();
        const QString address = quiz->addressbar->text();

        QVERIFY(click(quiz->Command7));
        QCOMPARE(game.engine->navigated.last(), QUrl(museum));
        QCOMPARE(quiz->Info_Frame->title(), caption);
        QCOMPARE(quiz->Info->text(), text);
        QCOMPARE(quiz->addressbar->text(), address); // until the page has loaded
        QTRY_COMPARE(quiz->addressbar->text(), museum);
        const Soldier2Steps::Counters expected = inOrder ? Soldier2Steps::Counters{2, 2, 1, 1, 0, 0}
                                                         : Soldier2Steps::Counters{};
        QCOMPARE(quiz->soldier2Steps.counters(), expected);
    }

    // Command8 opens the films; when the soldier2 order is complete it then
    // shows the hidden page, which the pane ends on, and stays complete.
    void moviesAndDiaries()
    {
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, 7);
        QVERIFY(openTab(*quiz, 2));
        QVERIFY(stepSoldier2UpToCommand6(*quiz));
        QVERIFY(click(quiz->Command7));
        const QList<QUrl> films2 = {QUrl(films), QUrl(riddlePage(QStringLiteral("soldier2")))};

        for (int round = 0; round < 2; ++round) {
            ShowResult(*quiz, wrongCaption); // anything else on show before
            const qsizetype before = game.engine->navigated.size();
            QVERIFY(click(quiz->Command8));
            QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("soldier 2"));
            QCOMPARE(quiz->Info->text(), QStringLiteral("find the password"));
            QCOMPARE(game.engine->navigated.mid(before), films2);
            QTRY_COMPARE(quiz->addressbar->text(), riddlePage(QStringLiteral("soldier2")));
            QCOMPARE(quiz->soldier2Steps.counters(), (Soldier2Steps::Counters{2, 2, 1, 1, 0, 0}));
        }
    }

    void moviesOutOfOrder_data()
    {
        QTest::addColumn<int>("steps"); // how far into the order before Command8
        QTest::newRow("no step") << 0;
        QTest::newRow("up to Command6, without Command7") << 5;
    }

    void moviesOutOfOrder()
    {
        QFETCH(int, steps);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        answerRight(*quiz, 7);
        QVERIFY(openTab(*quiz, 2));
        if (steps == 5)
            QVERIFY(stepSoldier2UpToCommand6(*quiz));
        ShowResult(*quiz, QStringLiteral("before"), QStringLiteral("kept"));
        const qsizetype before = game.engine->navigated.size();

        QVERIFY(click(quiz->Command8));
        QCOMPARE(game.engine->navigated.mid(before), QList<QUrl>{QUrl(films)});
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("before"));
        QCOMPARE(quiz->Info->text(), QStringLiteral("kept"));
        QCOMPARE(quiz->soldier2Steps.counters(), Soldier2Steps::Counters{});
        QTRY_COMPARE(quiz->addressbar->text(), films);
    }

private:
    static void checkWeaponsVerdict(const GameFixture &game, const Quiz &quiz, bool right, qsizetype before)
    {
        if (right) {
            QCOMPARE(quiz.Info_Frame->title(), QStringLiteral("password Accepted"));
            QCOMPARE(quiz.Info->text(), QStringLiteral("Done"));
            QCOMPARE(game.engine->navigated.size(), before + 1);
            QCOMPARE(game.engine->navigated.last(), QUrl(article));
            QCOMPARE(quiz.addressbar->text(), article);
        } else {
            QCOMPARE(quiz.Info_Frame->title(), wrongCaption);
            QCOMPARE(quiz.Info->text(), wrongText);
            QCOMPARE(game.engine->navigated.size(), before);
        }
        QCOMPARE(quiz.laststep->isHidden(), !right); // the progress update ran
    }
};

QTEST_MAIN(TestLinkButtons)
#include "tst_linkbuttons.moc"
