// The whole game played in the real windows from an empty folder: the ten
// year answers, then all seventeen quiz boxes in the order the tabs unlock,
// the final step and a save.
#include "platform/multilinetextbox.h"
#include "quizsession.h"

#include <QFileInfo>
#include <QGroupBox>

using namespace QuizSession;

namespace {

struct Step
{
    int tab;
    int box;
    const char *typed;
    QPushButton *Quiz::*button;
    const char *caption;
    QList<int> openTabs; // unlocked afterwards, besides tab 0
};

} // namespace

class TestWholeGame : public QObject
{
    Q_OBJECT

private slots:
    void playThrough()
    {
        GameFixture game;

        // The year-answers window: type the ten answers, check.
        auto *main = new Main(game.context());
        main->Show();
        for (int i = 0; i < Main::rowCount; ++i) {
            QCOMPARE(main->box[i]->text(), QString());
            QTest::keyClicks(main->box[i], yearAnswers[i]);
        }
        QTest::mouseClick(main->check, Qt::LeftButton);
        auto *quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
        QVERIFY(quiz);
        QVERIFY(quiz->isVisible());
        QVERIFY(!main->isVisible());
        QCOMPARE(locks(*quiz), lockedExcept({}));
        QVERIFY(!paneShown(*quiz));
        QVERIFY(QFileInfo(game.path(QStringLiteral("Answers.txt"))).isFile());

        // Every box in the order a player unlocks them: tab 0's six, the
        // password of "weapons", the seven of "soldier's life", the three
        // passwords of "Looking for soldiers".
        const QList<Step> steps{
            {0, 3, "plums", &Quiz::Command3, "Triple Alliance", {}},
            {0, 0, "1862", &Quiz::PW_check, "The Entente Cordiale", {}},
            {0, 2, "marrowbone", &Quiz::Command1, "Good", {}},
            {0, 1, "1873", &Quiz::Command2, "Triple Entente", {}},
            {0, 5, "Meadows", &Quiz::Command5, "Source of tension in the east", {}},
            {0, 4, "Gallimore", &Quiz::Command4, "Franz Ferdinand ", {1}},
            {1, 13, "Walrus is wet", &Quiz::Command17, "password Accepted", {1, 2}},
            {2, 7, "lark", &Quiz::Command9, "Right", {1, 2}},
            {2, 8, "pebble", &Quiz::Command10, "Right", {1, 2}},
            {2, 9, "copper bell", &Quiz::Command11, "Trench foot", {1, 2}},
            {2, 10, "waxed", &Quiz::Command12, "Francis Ledwidge", {1, 2}},
            {2, 11, "Sleet", &Quiz::Command13, "Gas", {1, 2}},
            {2, 12, "breezy", &Quiz::Command14, "Right", {1, 2}},
            {2, 6, "red caps", &Quiz::Command6, "Good", {1, 2, 3}},
            {3, 14, "walnut", &Quiz::Command16, "Password Accepted", {1, 2, 3}},
            {3, 15, "torvasken", &Quiz::Command19, "Password Accepted", {1, 2, 3}},
            {3, 16, "CRISP", &Quiz::Command20, "Password Accepted", {1, 2, 3}},
        };
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const Step &step = steps[i];
            const QByteArray where = QByteArray("step ") + QByteArray::number(i + 1);
            QVERIFY2(openTab(*quiz, step.tab), where);
            QLineEdit *box = quiz->PW_answer[step.box];
            QVERIFY2(box->isVisible(), where);
            typeInto(box, QString::fromLatin1(step.typed));
            QPushButton *button = quiz->*step.button;
            QVERIFY2(button->isVisible(), where);
            QTest::mouseClick(button, Qt::LeftButton);

            QCOMPARE(quiz->Info_Frame->title(), QString::fromLatin1(step.caption));
            QCOMPARE(locks(*quiz), lockedExcept(step.openTabs));
            QVERIFY(paneShown(*quiz));
            QCOMPARE(quiz->laststep->isHidden(), i + 1 < steps.size());
        }
        // The second accepted forms were rewritten to the counted ones.
        QCOMPARE(quiz->PW_answer[6]->text(), QStringLiteral("blue caps"));
        QCOMPARE(quiz->PW_answer[11]->text(), QStringLiteral("sleeting"));

        // The final step.
        QCOMPARE(quiz->SSTab1->currentIndex(), 3);
        QVERIFY(quiz->laststep->isVisible());
        QTest::mouseClick(quiz->laststep, Qt::LeftButton);
        QCOMPARE(quiz->Info_Frame->title(), QString());
        QCOMPARE(quiz->Info->text(), QStringLiteral("CWGC"));
        QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage(QStringLiteral("final"))));
        QCOMPARE(quiz->addressbar->text(), riddlePage(QStringLiteral("final")));
        QTRY_COMPARE(quiz->addressbar->text(), QUrl(riddlePage(QStringLiteral("final"))).toString());
        QVERIFY(game.messages.shown().isEmpty());

        // Save: the seventeen answers, one line each.
        QTest::mouseClick(quiz->Image2, Qt::LeftButton);
        QCOMPARE(game.messages.shown().size(), 1);
        QCOMPARE(game.messages.shown().first().text, QStringLiteral("Save succesful"));
        const QStringList saved{"1862",  "1873",        "marrowbone", "plums",    "Gallimore", "Meadows",
                                "blue caps", "lark",    "pebble",     "copper bell", "waxed",   "sleeting",
                                "breezy", "Walrus is wet", "walnut",  "torvasken", "CRISP"};
        QCOMPARE(game.readFile(QStringLiteral("Answers.txt")), lines(saved));
    }
};

QTEST_MAIN(TestWholeGame)
#include "tst_wholegame.moc"
