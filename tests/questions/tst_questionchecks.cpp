// The question checks in the quiz window, driven by mouse clicks on the
// real buttons after opening their tab. The boxes of tab 2 ("soldier's
// life") are reached by starting from an answers file that already unlocks
// that tab.
#include "platform/multilinetextbox.h"
#include "questions/questiontexts.h"
#include "quizsession.h"

#include <QGroupBox>

using namespace QuizSession;

namespace {

// Caption and text that every wrong verdict shows; the shared wrong outcome below and the progress
// test both compare against them.
const QString wrongCaption = QStringLiteral("Wrong");
const QString wrongText = QStringLiteral("Wrong answer");

// Seven right boxes (0 to 5 and 13): tabs 1 and 2 open at activation.
const QStringList sevenRight{"1862",   "1873",   "Marrowbone", "plums",  "gallimore", "meadows",
                             "Answer", "Answer", "Answer",     "Answer", "Answer",    "Answer",
                             "Answer", "walrus is wet",        "Answer", "Answer",    "Answer"};

// Pairs a check button, by object name, with the index of the PW_answer box its click reads.
struct Check
{
    // Object name of the button, matched in boxOf against the data row's button column.
    const char *button;
    // Index into PW_answer; a box without a check, such as box 13 in sevenRight, has no entry
    // here.
    int box;
};

// The thirteen checks by button name, with the box each reads.
const Check checks[] = {
    {"PW_check", 0},  {"Command2", 1},   {"Command1", 2},   {"Command3", 3},   {"Command4", 4},
    {"Command5", 5},  {"Command6", 6},   {"Command9", 7},   {"Command10", 8},  {"Command11", 9},
    {"Command12", 10}, {"Command13", 11}, {"Command14", 12},
};

// Maps a data row's button name to the window's button; the table is rebuilt on every call, and a
// name not in it gives a null pointer.
QPushButton *buttonNamed(Quiz &quiz, const QString &name)
{
    // Holds the same thirteen names as the checks table, so each name that boxOf resolves also
    // resolves here.
    const QHash<QString, QPushButton *> buttons{
        {"PW_check", quiz.PW_check},   {"Command1", quiz.Command1},   {"Command2", quiz.Command2},
        {"Command3", quiz.Command3},   {"Command4", quiz.Command4},   {"Command5", quiz.Command5},
        {"Command6", quiz.Command6},   {"Command9", quiz.Command9},   {"Command10", quiz.Command10},
        {"Command11", quiz.Command11}, {"Command12", quiz.Command12}, {"Command13", quiz.Command13},
        {"Command14", quiz.Command14},
    };
    // QHash::value returns a default-constructed pointer, that is null, for a missing key.
    return buttons.value(name);
}

// Linear search of the checks table by name; for example "Command13" gives box 11, so the
// Command13 rows type into PW_answer[11].
int boxOf(const QString &button)
{
    for (const Check &check : checks) {
        if (button == QLatin1String(check.button))
            return check.box;
    }
    // No such button: check() rejects the row with QVERIFY(box >= 0) before any click.
    return -1;
}

// What a click shows: frame caption, information text and the address
// opened (empty: nothing opens).
struct Outcome
{
    // Expected title of Info_Frame after the click, compared exactly, blanks included.
    QString caption;
    // Expected text of the Info label after the click.
    QString text;
    // Expected page; when empty, check() requires that no navigation happened and that the address
    // bar kept its text.
    QString address;
};

// A wrong verdict never navigates, so the browser and address bar stay as they were.
const Outcome wrong{wrongCaption, wrongText, {}};

} // namespace

// Drives each check button through the real quiz window: data-driven verdict rows, length and
// shape rules of the shown texts, the progress update, and the hidden click orders tracked by the
// soldier step counters.
class TestQuestionChecks : public QObject
{
    Q_OBJECT

private:
    // Appends one row to the current data table; the streamed values must follow the column order
    // declared in check_data.
    static void addRow(const char *button, const char *what, const QString &typed, const Outcome &outcome,
                       const QString &boxAfter)
    {
        // The row name joins button and case, e.g. "Command3 upper case", so a failure names both.
        QTest::addRow("%s %s", button, what) << QString::fromLatin1(button) << typed << outcome.caption
                                             << outcome.text << outcome.address << boxAfter;
    }

    // Right, wrong, blank-padded and empty answers; the case variant is
    // added per check, as its verdict depends on the rule.
    static void addCommonRows(const char *button, const QString &right, const Outcome &success)
    {
        // The right answer is accepted and left in the box unchanged.
        addRow(button, "right", right, success, right);
        // "Answer" is the filler sevenRight uses for unanswered boxes, so it is wrong for every
        // check.
        addRow(button, "wrong", QStringLiteral("Answer"), wrong, QStringLiteral("Answer"));
        // Blanks are not trimmed: " 1862" is wrong and stays in the box as typed.
        addRow(button, "leading blank", QLatin1Char(' ') + right, wrong, QLatin1Char(' ') + right);
        // Same rule at the end: "1862 " is wrong, so comparison is on the whole text.
        addRow(button, "trailing blank", right + QLatin1Char(' '), wrong, right + QLatin1Char(' '));
        // An empty box is wrong and stays empty.
        addRow(button, "empty", QString(), wrong, QString());
        // A right answer with an extra letter, e.g. "1862s", is wrong, so the check does not look
        // for the answer inside the text.
        addRow(button, "answer inside a longer text", right + QStringLiteral("s"), wrong, right + QStringLiteral("s"));
    }

private slots:
    // Declares the six columns check() fetches; addRow streams its values in this same order.
    void check_data()
    {
        // Object name of the check button; resolved to a box by boxOf and to a widget by
        // buttonNamed.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        // What the box must hold after the click, which differs from the typed text only where a
        // check rewrites the box.
        QTest::addColumn<QString>("boxAfter");

        const Outcome entente{"The Entente Cordiale", "The eternal rivals become friends",
                              "https://en.wikipedia.org/wiki/Entente_cordiale"};
        // PW_check reads box 0 and accepts only the year 1862.
        addCommonRows("PW_check", "1862", entente);
        addRow("PW_check", "another year", "1904", wrong, "1904");

        const Outcome tripleEntente{"Triple Entente", "Squeezing the central powers",
                                    "https://en.wikipedia.org/wiki/Triple_entente"};
        // Command2 reads box 1; the same box decides its own verdict in soldier1Order.
        addCommonRows("Command2", "1873", tripleEntente);

        const Outcome plan{"Good", QuestionTexts::planText, riddlePage(QuestionTexts::planPage)};
        // Command1 opens a riddle-site page, built by riddlePage as base address plus page name
        // plus ".htm".
        addCommonRows("Command1", "Marrowbone", plan);
        // Command1 ignores case: both all-capital and all-lower forms get the right outcome, and
        // the box keeps what was typed.
        addRow("Command1", "upper case", "MARROWBONE", plan, "MARROWBONE");
        addRow("Command1", "lower case", "marrowbone", plan, "marrowbone");

        // Exact: only the lower-case form.
        const Outcome alliance{"Triple Alliance", "Tunisia bitterness",
                               "https://en.wikipedia.org/wiki/Triple_Alliance_%281882%29"};
        // The rows below show case matters here, unlike Command1.
        addCommonRows("Command3", "plums", alliance);
        addRow("Command3", "capital first letter", "Plums", wrong, "Plums");
        addRow("Command3", "upper case", "PLUMS", wrong, "PLUMS");

        // The expected caption ends in one blank; textShapes requires the same of killedCaption,
        // whose 16 characters match this literal's length.
        const Outcome killed{"Franz Ferdinand ", QuestionTexts::killedText, riddlePage("europe_14")};
        addCommonRows("Command4", "gallimore", killed);
        // Case-insensitive, and the mixed-case text stays in the box unchanged.
        addRow("Command4", "mixed case", "GalliMore", killed, "GalliMore");

        const Outcome rivals{"Source of tension in the east", QuestionTexts::rivalsText,
                             "http://countrystudies.us/austria/28.htm"};
        // The right form is capitalised, while sevenRight stores "meadows" for box 5; the case
        // rows accept both.
        addCommonRows("Command5", "Meadows", rivals);
        addRow("Command5", "upper case", "MEADOWS", rivals, "MEADOWS");
        addRow("Command5", "lower case", "meadows", rivals, "meadows");
        // Punctuation is not stripped: "Meadows." is wrong.
        addRow("Command5", "trailing full stop", "Meadows.", wrong, "Meadows.");

        // Two forms; the box is rewritten to "blue caps". Nothing opens.
        const Outcome lost{"Good", "Yes, absolutely", {}};
        // A success with an empty address: caption and text change, the browser does not.
        addCommonRows("Command6", "blue caps", lost);
        // An accepted second form is replaced in the box by the stored first form, which
        // rewrittenBoxCountsForProgress relies on.
        addRow("Command6", "second form in capitals", "RED CAPS", lost, "blue caps");
        addRow("Command6", "second form", "red caps", lost, "blue caps");
        addRow("Command6", "first form in capitals", "BLUE CAPS", lost, "blue caps");
        // Blank rules still apply to the second form; a wrong variant is left in the box as typed.
        addRow("Command6", "second form with a blank", "red caps ", wrong, "red caps ");
        // Both forms together are one text that matches neither, so it is wrong.
        addRow("Command6", "both forms", "blue caps red caps", wrong, "blue caps red caps");

        const Outcome poet{"Right", QuestionTexts::chapter1Text, QuestionTexts::chapter1Page};
        // Command9 reads box 7 and opens chapter1Page, which textShapes requires to be a strict
        // http address.
        addCommonRows("Command9", "lark", poet);
        addRow("Command9", "upper case", "LARK", poet, "LARK");

        // Only caption and text change: the browser stays where it is.
        const Outcome pebble{"Right", QuestionTexts::chapter2Text, {}};
        // Command10 reads box 8.
        addCommonRows("Command10", "pebble", pebble);
        addRow("Command10", "capital first letter", "Pebble", pebble, "Pebble");

        const Outcome chapter3{QuestionTexts::chapter3Caption, "I guess it hurts.", QuestionTexts::chapter3Page};
        // Command11 reads box 9.
        addCommonRows("Command11", "copper bell", chapter3);
        addRow("Command11", "upper case", "COPPER BELL", chapter3, "COPPER BELL");
        // Inner blanks count: two blanks between the words make the answer wrong.
        addRow("Command11", "two blanks inside", "copper  bell", wrong, "copper  bell");

        // The poet's name in the caption, "Right" in the text.
        const Outcome chapter4{QuestionTexts::chapter4Caption, "Right", "http://www.oocities.org/CapitolHill/8103/"};
        // Command12 reads box 10.
        addCommonRows("Command12", "waxed", chapter4);
        addRow("Command12", "upper case", "WAXED", chapter4, "WAXED");

        // Two forms; the box is rewritten to "sleeting".
        const Outcome gas{"Gas", "No glory here.", QuestionTexts::chapter5Page};
        // Command13 reads box 11; accepted forms are rewritten to "sleeting" as with Command6.
        addCommonRows("Command13", "sleeting", gas);
        addRow("Command13", "short form, capital first letter", "Sleet", gas, "sleeting");
        addRow("Command13", "short form", "sleet", gas, "sleeting");
        addRow("Command13", "long form in capitals", "SLEETING", gas, "sleeting");
        // A leading blank makes the short form wrong too, and the box keeps it.
        addRow("Command13", "short form with a blank", " sleet", wrong, " sleet");
        // A long s has no capital in the answers' code page: it stays itself.
        addRow("Command13", "short form with a long s", "ſleet", wrong, "ſleet");
        // Same for the long form: it is wrong and stays in the box as typed.
        addRow("Command13", "long form with a long s", "ſleeting", wrong, "ſleeting");

        const Outcome chapter6{"Right", "Like winning the lottery",
                               "http://www.firstworldwar.com/atoz/blightywounds.htm"};
        // Command14 reads box 12, the last box with a check.
        addCommonRows("Command14", "breezy", chapter6);
        addRow("Command14", "upper case", "BREEZY", chapter6, "BREEZY");
    }

    // Runs one row in a fresh game whose answers file opens tabs 1 and 2, so each check's tab can
    // be opened by a click.
    void check()
    {
        QFETCH(QString, button);
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QString, address);
        QFETCH(QString, boxAfter);

        // Each row gets its own fixture, so files, navigations and trackers from earlier rows do
        // not carry over.
        GameFixture game;
        // Writes the seventeen answers one per line with CRLF endings, in Latin-1, as lines()
        // builds them.
        game.writeFile(QStringLiteral("Answers.txt"), lines(sevenRight));
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Guards the precondition: without tabs 1 and 2 open, clickOnItsTab would fail on their
        // buttons.
        QCOMPARE(locks(*quiz), lockedExcept({1, 2}));
        const int box = boxOf(button);
        QVERIFY(box >= 0);
        // setText replaces the box's answer from the file without key events, so only the click
        // runs the check.
        quiz->PW_answer[box]->setText(typed);
        // Let the start page complete, so that the address box is settled.
        QCoreApplication::processEvents();
        // Navigation count and address taken just before the click, so the comparisons below see
        // only what the click did.
        const int navigations = int(game.engine->navigated.size());
        const QString addressBefore = quiz->addressbar->text();

        // False when the button's tab is locked or the button is hidden; for an unknown name
        // buttonNamed would give null.
        QVERIFY(clickOnItsTab(*quiz, buttonNamed(*quiz, button)));

        QCOMPARE(quiz->Info_Frame->title(), caption);
        QCOMPARE(quiz->Info->text(), text);
        if (address.isEmpty()) {
            // Empty expected address: the click must not navigate or change the address bar.
            QCOMPARE(game.engine->navigated.size(), navigations);
            QCOMPARE(quiz->addressbar->text(), addressBefore);
        } else {
            // Exactly one navigation, to the expected address, also shown in the address bar.
            QCOMPARE(game.engine->navigated.size(), navigations + 1);
            QCOMPARE(game.engine->navigated.last(), QUrl(address));
            QCOMPARE(quiz->addressbar->text(), address);
        }
        QCOMPARE(quiz->PW_answer[box]->text(), boxAfter);
        // No check may raise a message box; the verdict goes only to Info_Frame and Info.
        QVERIFY(game.messages.shown().isEmpty());
    }

    // The texts written for the checks keep the lengths the windows are laid
    // out for.
    void textLengths_data()
    {
        // Text under test and the exact number of UTF-16 units it must have.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::newRow("war plan, first paragraph") << QuestionTexts::planFirstParagraph << 953;
        QTest::newRow("war plan, second paragraph") << QuestionTexts::planSecondParagraph << 516;
        // 953 + 4 for the "\r\n\r\n" joint + 516 = 1473, agreeing with the join textShapes checks.
        QTest::newRow("war plan, whole text") << QuestionTexts::planText << 1473;
        QTest::newRow("victim's name") << QuestionTexts::killedCaption << 16;
        QTest::newRow("map of Europe") << QuestionTexts::killedText << 293;
        QTest::newRow("region") << QuestionTexts::rivalsText << 14;
        QTest::newRow("chapter 1 poet") << QuestionTexts::chapter1Text << 12;
        QTest::newRow("chapter 2 remark") << QuestionTexts::chapter2Text << 28;
        QTest::newRow("chapter 3 caption") << QuestionTexts::chapter3Caption << 11;
        QTest::newRow("chapter 4 war poet") << QuestionTexts::chapter4Caption << 16;
    }

    // QString::size counts UTF-16 units, so every blank and line break counts.
    void textLengths()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QCOMPARE(text.size(), length);
    }

    // Structural rules of the texts that the lengths alone do not pin down.
    void textShapes()
    {
        using namespace QuestionTexts;
        // The first paragraph ends with a full stop and two blanks, kept before the paragraph
        // break.
        QVERIFY(planFirstParagraph.endsWith(QStringLiteral(".  ")));
        // The whole plan text is the two paragraphs joined by one blank line with CRLF endings.
        QCOMPARE(planText, planFirstParagraph + QStringLiteral("\r\n\r\n") + planSecondParagraph);
        QVERIFY(!planSecondParagraph.contains(QLatin1Char('\n')));
        // Exactly one trailing blank: a second blank would fail the second half of the condition.
        QVERIFY(killedCaption.endsWith(QLatin1Char(' ')) && !killedCaption.endsWith(QStringLiteral("  ")));
        QVERIFY(rivalsText.endsWith(QStringLiteral("...")));
        QVERIFY(!chapter2Text.contains(QLatin1Char('\n')) && !chapter2Text.contains(QLatin1Char('\r')));
        // Exactly one blank, so the text is two words.
        QCOMPARE(chapter1Text.count(QLatin1Char(' ')), 1);
        QCOMPARE(chapter4Caption.count(QLatin1Char(' ')), 1);
        // The riddle-site page of the war plan is a page name, not an address.
        QVERIFY(!planPage.isEmpty() && !planPage.contains(QLatin1Char('/')) && !planPage.contains(QLatin1Char('.')));
        // Each chapter page must parse in strict mode and begin with "http", since the checks
        // navigate to it directly.
        for (const QString &page : {chapter1Page, chapter3Page, chapter5Page})
            QVERIFY2(QUrl(page, QUrl::StrictMode).isValid() && page.startsWith(QStringLiteral("http")),
                     qPrintable(page));
    }

    // Every click runs the progress update, whatever the verdict.
    void rightAnswerShowsThePane()
    {
        // No answers file here, so only tab 0 is open at the start.
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Before any correct check the browser, address bar and nav pictures are hidden.
        QVERIFY(!paneShown(*quiz));
        typeInto(quiz->PW_answer[0], QStringLiteral("1862"));
        QVERIFY(clickOnItsTab(*quiz, quiz->PW_check));
        QVERIFY(paneShown(*quiz));
        // A single right answer opens no further tab: lockedExcept({}) leaves tabs 1 to 9 locked.
        QCOMPARE(locks(*quiz), lockedExcept({}));
    }

    // Shows the progress update is independent of the clicked check's verdict.
    void wrongVerdictStillUpdatesProgress()
    {
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Boxes 0 to 5; only "Plums" for box 3 is wrong, as Command3 is case-sensitive.
        const QStringList texts{"1862", "1873", "Marrowbone", "Plums", "gallimore", "meadows"};
        for (int k = 0; k < texts.size(); ++k)
            typeInto(quiz->PW_answer[k], texts[k]);
        // Typing alone runs no update, so the tabs are still as opened.
        QCOMPARE(locks(*quiz), lockedExcept({}));
        // "Plums" is wrong for its own check, yet the progress update counts it.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command3));
        QCOMPARE(quiz->Info_Frame->title(), wrongCaption);
        // The update after the wrong Command3 verdict still opens tab 1.
        QCOMPARE(locks(*quiz), lockedExcept({1}));
        QVERIFY(paneShown(*quiz));

        // A wrong box elsewhere and any check: laststep follows the count.
        typeInto(quiz->PW_answer[5], QStringLiteral("meadow"));
        QVERIFY(clickOnItsTab(*quiz, quiz->Command4));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("Franz Ferdinand "));
        // Tab 1 stays open although the count dropped, and laststep stays hidden.
        QCOMPARE(locks(*quiz), lockedExcept({1})); // never locked again
        QVERIFY(quiz->laststep->isHidden());
    }

    // The progress update counts only the stored forms, which is why the
    // checks of boxes 6 and 11 rewrite the boxes.
    void rewrittenBoxCountsForProgress()
    {
        // The file gives seven right boxes: 0 to 5 and 13.
        GameFixture game;
        game.writeFile(QStringLiteral("Answers.txt"), lines(sevenRight));
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        const QStringList chapters{"lark", "pebble", "copper bell", "waxed", "breezy"};
        // Boxes read by Command9, Command10, Command11, Command12 and Command14, making twelve
        // right boxes with the file's seven.
        const QList<int> boxes{7, 8, 9, 10, 12};
        for (int i = 0; i < boxes.size(); ++i)
            typeInto(quiz->PW_answer[boxes[i]], chapters[i]);
        // Second forms, typed in mixed case, in the boxes of Command6 and Command13; accepted by
        // those checks but not yet stored forms.
        typeInto(quiz->PW_answer[6], QStringLiteral("Red Caps"));
        typeInto(quiz->PW_answer[11], QStringLiteral("SLEET"));
        // Any check runs the update; Command14's tab is opened first by the click helper.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command14));
        QCOMPARE(locks(*quiz), lockedExcept({1, 2})); // 12 right: the two second forms do not count
        // Command6 rewrites box 6 to "blue caps", bringing the count to thirteen, still not enough
        // for tab 3.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command6));
        QCOMPARE(quiz->PW_answer[6]->text(), QStringLiteral("blue caps"));
        QCOMPARE(locks(*quiz), lockedExcept({1, 2}));
        // Command13 rewrites box 11 to "sleeting": fourteen right boxes, and tab 3 opens.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command13));
        QCOMPARE(quiz->PW_answer[11]->text(), QStringLiteral("sleeting"));
        QCOMPARE(locks(*quiz), lockedExcept({1, 2, 3}));
    }

    // PW_check, Command3 three times, Command1 twice, Command2: the hidden
    // page follows Command2's own verdict, whatever that verdict was.
    void soldier1Order_data()
    {
        // Text for box 1, the box Command2 reads for its own verdict.
        QTest::addColumn<QString>("box1");
        // Caption Command2 shows when clicked again after the order is complete.
        QTest::addColumn<QString>("ownCaption");
        QTest::newRow("Command2 right") << "1873" << "Triple Entente";
        QTest::newRow("Command2 wrong") << "1874" << "Wrong";
        QTest::newRow("Command2 empty") << "" << "Wrong";
    }

    // Follows the first hidden order, interleaved with unrelated checks.
    void soldier1Order()
    {
        QFETCH(QString, box1);
        QFETCH(QString, ownCaption);
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Typed before any click, so Command2's own verdict is fixed for the whole test.
        typeInto(quiz->PW_answer[1], box1);
        QPushButton *const order[] = {quiz->PW_check, quiz->Command3, quiz->Command3, quiz->Command3,
                                      quiz->Command1, quiz->Command1};
        for (QPushButton *button : order) {
            QVERIFY(clickOnItsTab(*quiz, button));
            // No step before Command2 may show the hidden page early.
            QVERIFY(quiz->Info_Frame->title() != QStringLiteral("You met him before"));
        }
        // Other buttons in between do not disturb the order.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command4));
        QVERIFY(clickOnItsTab(*quiz, quiz->Command5));
        // Count taken after the unrelated clicks, so only Command2's navigations are measured
        // below.
        const int navigations = int(game.engine->navigated.size());
        QVERIFY(clickOnItsTab(*quiz, quiz->Command2));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("You met him before"));
        QCOMPARE(quiz->Info->text(), QStringLiteral("..in chapter 1 and 5"));
        QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage("soldier1")));
        QCOMPARE(quiz->addressbar->text(), riddlePage("soldier1"));
        // A right Command2 opened its own page first.
        QCOMPARE(game.engine->navigated.size(), navigations + (ownCaption == "Wrong" ? 1 : 2));
        // Completing the order resets every counter to its default.
        QVERIFY(quiz->soldier1Steps.counters() == Soldier1Steps::Counters{});

        // Command2 again: only its own verdict.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command2));
        QCOMPARE(quiz->Info_Frame->title(), ownCaption);
        // The second click opens no new soldier1 page, so the order must be rebuilt to reach it
        // again.
        QCOMPARE(game.engine->navigated.count(QUrl(riddlePage("soldier1"))), 1);
    }

    // The trackers are the window's own: leaving with "Main" (hide, show the
    // year-answers window) and coming back (activation) keeps them, so each
    // hidden order can be finished after the round trip.
    void trackersSurviveTheWayThroughMain()
    {
        // The answers file opens tabs 1 and 2, needed for the soldier 2 buttons.
        GameFixture game;
        game.writeFile(QStringLiteral("Answers.txt"), lines(sevenRight));
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Brings the first two orders to the step before their last click: Command2 for soldier 1,
        // Command8 for soldier 2.
        for (QPushButton *button : {quiz->PW_check, quiz->Command3, quiz->Command3, quiz->Command3, quiz->Command1,
                                    quiz->Command1, quiz->Command10, quiz->Command13, quiz->Command10,
                                    quiz->Command13, quiz->Command6, quiz->Command7})
            QVERIFY(clickOnItsTab(*quiz, button));
        // Five Command18 clicks set up the third order, finished below with Command17.
        for (int i = 0; i < 5; ++i)
            QVERIFY(clickOnItsTab(*quiz, quiz->Command18));
        const Soldier1Steps::Counters steps1 = quiz->soldier1Steps.counters();
        const Soldier2Steps::Counters steps2 = quiz->soldier2Steps.counters();
        const Soldier3Steps::Counters steps3 = quiz->soldier3Steps.counters();

        // Scripts the next message box answer as false, for the box the Image3 click raises on the
        // way to Main.
        game.messages.script({false});
        QTest::mouseClick(quiz->Image3, Qt::LeftButton);
        auto *main = qobject_cast<Main *>(game.forms.find(QStringLiteral("Main")));
        QVERIFY(main && main->isVisible());
        // Checking again in Main reopens the quiz window, its activation path.
        QTest::mouseClick(main->check, Qt::LeftButton);
        QVERIFY(quiz->isVisible());
        // Counters equal their values before the round trip, so neither hide nor activation resets
        // them.
        QVERIFY(quiz->soldier1Steps.counters() == steps1);
        QVERIFY(quiz->soldier2Steps.counters() == steps2);
        QVERIFY(quiz->soldier3Steps.counters() == steps3);

        // Each final click now completes its order, proving the saved steps still count.
        QVERIFY(clickOnItsTab(*quiz, quiz->Command2));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("You met him before"));
        QVERIFY(clickOnItsTab(*quiz, quiz->Command8));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("soldier 2"));
        QVERIFY(clickOnItsTab(*quiz, quiz->Command17));
        QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage("soldier3")));
    }

    // One Command3 click too many breaks the first order.
    void soldier1OrderBroken()
    {
        GameFixture game;
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        QPushButton *const clicks[] = {quiz->PW_check, quiz->Command3, quiz->Command3, quiz->Command3,
                                       quiz->Command3, quiz->Command1, quiz->Command1, quiz->Command2};
        for (QPushButton *button : clicks)
            QVERIFY(clickOnItsTab(*quiz, button));
        // Box 1 is empty in this fresh game, so Command2 shows only its own wrong verdict.
        QCOMPARE(quiz->Info_Frame->title(), wrongCaption);
        // The broken order never opens the soldier1 page.
        QCOMPARE(game.engine->navigated.count(QUrl(riddlePage("soldier1"))), 0);
    }

    // Command10, Command13, Command10, Command13, Command6, Command7,
    // Command8: a Command9 click in between makes the order start again.
    void soldier2Order()
    {
        // The answers file opens tabs 1 and 2, where the soldier 2 buttons are reached.
        GameFixture game;
        game.writeFile(QStringLiteral("Answers.txt"), lines(sevenRight));
        Quiz *quiz = openQuiz(game);
        QVERIFY(quiz);
        // Clicks in turn and stops at the first button whose tab is locked or which is hidden,
        // returning false.
        const auto clickAll = [quiz](std::initializer_list<QPushButton *> buttons) {
            for (QPushButton *button : buttons) {
                if (!clickOnItsTab(*quiz, button))
                    return false;
            }
            return true;
        };
        // Command9 after three correct steps clears every counter.
        QVERIFY(clickAll({quiz->Command10, quiz->Command13, quiz->Command10, quiz->Command9}));
        QVERIFY(quiz->soldier2Steps.counters() == Soldier2Steps::Counters{});
        QVERIFY(clickAll({quiz->Command13, quiz->Command10})); // Command13 first resets again
        QCOMPARE(quiz->soldier2Steps.counters()[0], 1);

        QVERIFY(clickAll({quiz->Command13, quiz->Command10, quiz->Command13, quiz->Command6}));
        // After Command10 and Command13 twice each and Command6 once the counters read 2, 2, 1, 0,
        // 0, 0.
        QVERIFY((quiz->soldier2Steps.counters() == Soldier2Steps::Counters{2, 2, 1, 0, 0, 0}));
        // Buttons outside the order leave it alone.
        QVERIFY(clickAll({quiz->Command4, quiz->PW_check}));
        // Command7 and Command8 complete the order despite the unrelated clicks before them.
        QVERIFY(clickAll({quiz->Command7, quiz->Command8}));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("soldier 2"));
        QCOMPARE(quiz->Info->text(), QStringLiteral("find the password"));
        QCOMPARE(game.engine->navigated.last(), QUrl(riddlePage("soldier2")));

        // Command8 leaves the order complete; Command10 now starts it anew.
        quiz->Info_Frame->setTitle(QString());
        QVERIFY(clickAll({quiz->Command8}));
        QCOMPARE(quiz->Info_Frame->title(), QStringLiteral("soldier 2"));
        QVERIFY(clickAll({quiz->Command10}));
        // Command10 after completion starts the order anew, with every counter at its default.
        QVERIFY(quiz->soldier2Steps.counters() == Soldier2Steps::Counters{});

        // Command9, Command11, Command12 and Command14 each clear the order.
        for (QPushButton *reset : {quiz->Command9, quiz->Command11, quiz->Command12, quiz->Command14}) {
            QVERIFY(clickAll({quiz->Command10, quiz->Command13}));
            // Two correct steps give 1, 1 in the first two counters before each reset button is
            // tried.
            QVERIFY((quiz->soldier2Steps.counters() == Soldier2Steps::Counters{1, 1, 0, 0, 0, 0}));
            QVERIFY(clickAll({reset}));
            QVERIFY(quiz->soldier2Steps.counters() == Soldier2Steps::Counters{});
        }
    }
};

// Creates the application object and runs every private slot, feeding each data slot's rows to its
// test.
QTEST_MAIN(TestQuestionChecks)
#include "tst_questionchecks.moc"
