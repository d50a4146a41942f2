/*
 * Widget tests for the quiz window and the year-answers window, run against a GameFixture. The
 * fixture supplies a game folder, the loaded forms, a web engine that records navigations, and
 * message boxes that answer from a script and record what they showed. The helpers build
 * answer-file bytes, read each tab's lock, and tell whether the browser pane is shown; Session
 * opens the quiz the way a player does. The tests cover layout and looks in twips, accessibility,
 * the ten-answer check, loading Answers.txt on activation, unlocking, resizing, saving, and the
 * save question asked on leaving or closing.
 */
#include "main_window/main.h"
#include "platform/multilinetextbox.h"
#include "platform/picturebutton.h"
#include "platform/tabcontrol.h"
#include "platform/twips.h"
#include "platform/webbrowser.h"
#include "quiz_window/answertable.h"
#include "quiz_window/quiz.h"
#include "support/gamefixture.h"
#include "support/looks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using Kind = ScriptedMessageBoxes::Kind;

namespace {

const QString answersFile = QStringLiteral("Answers.txt");
// The ten texts the year-answers window accepts, one per row in row order; yearCheck shows that
// some other forms are also accepted.
const QStringList yearAnswers{"quillobar", "plumbstone", "wisps",   "harbour",   "gallimore",
                              "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};

// Builds the exact bytes of an answer file: each text in Latin-1, with every line ending in CR LF,
// including the last. Tests compare files byte for byte, so the format must match what saving
// writes.
QByteArray lines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &t : texts)
        bytes += t.toLatin1() + "\r\n";
    return bytes;
}

// Quiz::boxCount texts with the first firstRight boxes accepted and the rest "nope", which is
// never accepted.
QStringList acceptedTexts(int firstRight)
{
    const AnswerTable table = AnswerTables::accepted();
    QStringList texts;
    for (int k = 0; k < Quiz::boxCount; ++k)
        texts << (k < firstRight ? table[1][k] : QStringLiteral("nope"));
    return texts;
}

// One flag per tab, true when locked, read through SSTab1 so the list length follows the tab count
// (10 in layout).
QList<bool> locks(const Quiz &quiz)
{
    QList<bool> locked;
    for (int tab = 0; tab < quiz.SSTab1->count(); ++tab)
        locked << quiz.SSTab1->isTabLocked(tab);
    return locked;
}

// The expected lock list for ten tabs, with tab 0 always open. For example, {1, 2} gives false,
// false, false, then seven true.
QList<bool> lockedExcept(std::initializer_list<int> open)
{
    QList<bool> locked(10, true);
    locked[0] = false;
    for (int tab : open)
        locked[tab] = false;
    return locked;
}

// The pane counts as shown only when the browser, the address bar and every nav picture are not
// hidden. isHidden is used instead of isVisible so the answer does not depend on the window itself
// being on screen.
bool paneShown(const Quiz &quiz)
{
    bool shown = !quiz.WebBrowser->isHidden() && !quiz.addressbar->isHidden();
    for (const PictureButton *picture : quiz.nav)
        shown = shown && !picture->isHidden();
    return shown;
}

// The year-answers window with ten right answers, checked: the quiz window
// is open.
struct Session
{
    // Sets the ten texts directly instead of typing, then clicks check. quiz is looked up in the
    // loaded forms and stays null if the check did not open it.
    explicit Session(GameFixture &game)
        : main(new Main(game.context()))
    {
        main->Show();
        for (int i = 0; i < 10; ++i)
            main->box[i]->setText(yearAnswers[i]);
        QTest::mouseClick(main->check, Qt::LeftButton);
        quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
    }
    Main *main = nullptr;
    Quiz *quiz = nullptr;
};

// The quiz window's controls by the names the game gives them.
QWidget *control(Quiz &quiz, const QString &name)
{
    // Maps each name used in the looks data to its widget. "Label8(0)" is the first element of the
    // Label8 array; value(0) gives null if that array is empty. Unknown names also give null.
    const QHash<QString, QWidget *> controls{
        {"Quiz", &quiz},
        {"Label1", quiz.Label1},   {"Label2", quiz.Label2},   {"Label3", quiz.Label3},
        {"Label4", quiz.Label4},   {"Label8(0)", quiz.Label8.value(0)}, {"Label9", quiz.Label9},
        {"Label10", quiz.Label10}, {"Label11", quiz.Label11}, {"Label12", quiz.Label12},
        {"Label13", quiz.Label13}, {"Label14", quiz.Label14}, {"Label15", quiz.Label15},
        {"Label16", quiz.Label16}, {"Label17", quiz.Label17}, {"Label18", quiz.Label18},
        {"Label19", quiz.Label19},
        {"Frame1", quiz.Frame1},   {"Frame2", quiz.Frame2},   {"Frame3", quiz.Frame3},
        {"Frame4", quiz.Frame4},   {"Frame5", quiz.Frame5},   {"Frame6", quiz.Frame6},
        {"Frame7", quiz.Frame7},   {"Frame8", quiz.Frame8},   {"Frame14", quiz.Frame14},
        {"Frame15", quiz.Frame15}, {"Frame16", quiz.Frame16}, {"Frame17", quiz.Frame17},
        {"Frame18", quiz.Frame18}, {"Frame19", quiz.Frame19},
        {"Info_Frame", quiz.Info_Frame}, {"Info", quiz.Info}, {"addressbar", quiz.addressbar},
    };
    return controls.value(name);
}

} // namespace

class TestQuiz : public QObject
{
    Q_OBJECT

private slots:
    // Checks the window's static layout straight after construction, before any activation or
    // answer file.
    void layout()
    {
        GameFixture game;
        Quiz quiz(game.context());
        QCOMPARE(quiz.windowTitle(), QStringLiteral("WWI Quiz"));
        QCOMPARE(quiz.size(), QSize(955, 566));
        QCOMPARE(quiz.SSTab1->geometry(), Twips::rect(0, 1080, 5295, 7335));
        QCOMPARE(quiz.SSTab1->count(), 10);
        const QStringList captions{"Pre-War", "weapons", "soldier's life", "Looking for soldiers", "Middle East",
                                   "Weapons", "Soldier's life", "Where in the world is...", "Propaganda", "Misc"};
        for (int tab = 0; tab < 10; ++tab)
            QCOMPARE(quiz.SSTab1->tabCaption(tab), captions[tab]);

        QCOMPARE(quiz.PW_answer.size(), 17);
        for (int k = 0; k < 17; ++k)
            QCOMPARE(quiz.PW_answer[k]->text(), k == 4 || k == 5 ? QString() : QStringLiteral("Answer"));

        QCOMPARE(quiz.Info_Frame->title(), QStringLiteral("Info"));
        QCOMPARE(quiz.Info_Frame->geometry(), Twips::rect(5400, 0, 8655, 1575));
        QCOMPARE(quiz.Info->text().size(), 382);
        QVERIFY(quiz.Info->text().startsWith(QStringLiteral("This is a WWI quiz. There are straight forward")));
        QVERIFY(quiz.Info->text().endsWith(QStringLiteral("the WWI master rank.\r\n")));
        QCOMPARE(quiz.addressbar->text(), QStringLiteral("http//duckduckgo.com"));
        QCOMPARE(quiz.addressbar->geometry(), Twips::rect(5400, 1680, 7695, 375));
        QCOMPARE(quiz.nav[0]->geometry(), Twips::rect(13080, 1680, 405, 375));
        QCOMPARE(quiz.nav[1]->geometry(), Twips::rect(1440, 240, 645, 645));
        QCOMPARE(quiz.nav[3]->geometry(), Twips::rect(2520, 240, 645, 645));
        QCOMPARE(quiz.Image3->geometry(), Twips::rect(120, 240, 675, 285));
        // Only the browser's position is fixed here; its size follows the window, as firstLayout
        // and resizeLaysOutThePane check.
        QCOMPARE(quiz.WebBrowser->pos(), Twips::rect(5400, 2160, 0, 0).topLeft());

        // Boxes and buttons in their frames, on their tabs.
        QCOMPARE(quiz.PW_answer[0]->parentWidget(), quiz.Frame5);
        QCOMPARE(quiz.PW_answer[0]->geometry(), Twips::rect(480, 1080, 1335, 375));
        QCOMPARE(quiz.PW_check->geometry(), Twips::rect(480, 1560, 1335, 375));
        QCOMPARE(quiz.Frame5->geometry(), Twips::rect(2640, 960, 2415, 2055));
        QCOMPARE(quiz.Frame5->parentWidget(), quiz.SSTab1->page(0));
        QCOMPARE(quiz.Frame16->parentWidget(), quiz.Frame7);
        QCOMPARE(quiz.PW_answer[6]->parentWidget(), quiz.Frame17);
        QCOMPARE(quiz.Command6->geometry(), Twips::rect(1080, 1200, 735, 375));
        QCOMPARE(quiz.PW_answer[11]->geometry(), Twips::rect(1800, 3240, 1455, 375));
        QCOMPARE(quiz.Command13->geometry(), Twips::rect(1800, 3720, 1455, 375));
        QCOMPARE(quiz.PW_answer[13]->parentWidget(), quiz.Frame19);
        QCOMPARE(quiz.Frame19->parentWidget(), quiz.Frame3);
        QCOMPARE(quiz.Frame3->parentWidget(), quiz.SSTab1->page(1));
        QCOMPARE(quiz.PW_answer[16]->geometry(), Twips::rect(3720, 1320, 1455, 375));
        QCOMPARE(quiz.Frame8->parentWidget(), quiz.SSTab1->page(3));
        QCOMPARE(quiz.Frame14->parentWidget(), quiz.SSTab1->page(9));
        QCOMPARE(quiz.laststep->text(), QStringLiteral("go"));
        QVERIFY(quiz.laststep->isHidden());

        QCOMPARE(quiz.Label4->text(), QStringLiteral("The year the Entente Codiale was signed"));
        QCOMPARE(quiz.Label2->text(), QStringLiteral("Who was killed in 1914?  (Last name) You know that don't you?"));
        QCOMPARE(quiz.Label17->text(), QStringLiteral("Chap. 5 : I saw him what?"));
        QCOMPARE(quiz.Label9->text().size(), 32);
        QCOMPARE(quiz.Label8.size(), 1);
        QCOMPARE(quiz.Label8[0]->text(), QStringLiteral("Over the top..."));
        QCOMPARE(quiz.Label19->text(), QStringLiteral("Passwords"));
        for (QPushButton *check : {quiz.PW_check, quiz.Command1, quiz.Command14, quiz.Command16, quiz.Command17})
            QCOMPARE(check->text(), QStringLiteral("Check"));
        for (QPushButton *go : {quiz.Command7, quiz.Command8, quiz.Command15, quiz.Command18})
            QCOMPARE(go->text(), QStringLiteral("Go"));
        // A box takes its accessible name from its question label's text.
        QCOMPARE(quiz.PW_answer[8]->accessibleName(), QStringLiteral("Chap. 2: He thinks he's a..."));
    }

    // Texts, places, fonts and colours as the layout gives them. Labels:
    // bold 8.25-point MS Sans Serif, active-caption colour on black; frames
    // black but Frame6 in the desktop colour; Info and the address box on
    // the desktop colour.
    void looks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Look>("look");
        using namespace Looks::Colour;
        // Adds one row per label, named after the control, with the shared label font and colours.
        const auto label = [&](const char *name, const QString &text, QRect twips) {
            QTest::newRow(name) << QString::fromLatin1(name)
                                << Look{text, twips, "MS Sans Serif", 8.25, true, black, activeCaption};
        };
        label("Label4", "The year the Entente Codiale was signed", {120, 240, 2055, 375});
        label("Label3", "Russia joined the triple entente that year", {120, 240, 2175, 615});
        label("Label12", "What was the plan elaborated by Germany after the entente cordiale was signed?",
              {120, 240, 2175, 855});
        label("Label13", "Which country was allied with Germany/Austria- Hungary against France in the Triple Alliance?",
              {120, 240, 2175, 855});
        label("Label2", "Who was killed in 1914?  (Last name) You know that don't you?", {120, 240, 2175, 615});
        label("Label1", "Why were Russia and Austria rivals? In what region both countries wanted influence? ",
              {120, 120, 2175, 855});
        label("Label9", QString(), {120, 600, 1815, 495}); // our own question
        label("Label10", "Chap. 1: Name the poet (last name)", {120, 840, 1575, 735});
        label("Label14", "Chap. 2: He thinks he's a...", {1800, 840, 1455, 735});
        label("Label15", "Chap. 3: 20,000 men had this.", {3360, 840, 1575, 495});
        label("Label16", "Chap. 4: Rhymes with shroud", {120, 2520, 1695, 495});
        label("Label17", "Chap. 5 : I saw him what?", {1800, 2520, 1455, 495});
        label("Label18", "Chap. 6: How was that wound in the head?", {3360, 2520, 1455, 615});
        label("Label19", "Passwords", {2040, 840, 1095, 255});
        label("Label8(0)", "Over the top...", {480, 240, 1335, 375});
        label("Label11", "Watch the movies, read the diaries", {240, 240, 3015, 375});

        // Frames carry no text or font, so only the geometry and background are compared.
        const auto frame = [&](const char *name, QRect twips, const QColor &background) {
            QTest::newRow(name) << QString::fromLatin1(name) << Look{"", twips, {}, 0, false, background, {}};
        };
        // The rectangle shared by the frames that fill a whole tab page.
        const QRect page(0, 840, 5295, 6495);
        frame("Frame1", {120, 960, 2415, 2055}, black);
        frame("Frame5", {2640, 960, 2415, 2055}, black);
        frame("Frame2", {120, 3120, 2415, 2055}, black);
        frame("Frame6", {2640, 3120, 2415, 2055}, desktop);
        frame("Frame7", page, black);
        frame("Frame16", {120, 4440, 2415, 1935}, black);
        frame("Frame15", {2640, 4440, 2415, 1935}, black);
        frame("Frame3", page, black);
        frame("Frame19", {1560, 2280, 2055, 1815}, black);
        frame("Frame4", page, black);
        frame("Frame18", {0, 0, 5055, 4215}, black);
        frame("Frame17", {0, 4200, 2055, 1815}, black);
        frame("Frame8", page, black);
        frame("Frame14", page, black);

        QTest::newRow("window") << "Quiz" << Look{"WWI Quiz", {0, 0, 14325, 8490}, {}, 0, false, black, {}};
        QTest::newRow("Info_Frame") << "Info_Frame" << Look{"Info", {5400, 0, 8655, 1575}, {}, 0, false, black, {}};
        const QString help = QStringLiteral(
            "This is a WWI quiz. There are straight forward questions, mini-games as well as riddles. Answer one "
            "question and you will have a nice bonus that makes things easier! You can also save your answers "
            "which will be stored in the answer.txt file.  The saved answers will be automatically loaded when "
            "the program is started.  After completing this, you will receive the WWI master rank.\r\n");
        // Unlike the labels, Info uses 12-point bold Arial on the desktop colour.
        QTest::newRow("Info") << "Info" << Look{help, {120, 240, 8415, 1215}, "Arial", 12, true, desktop, activeCaption};
        QTest::newRow("addressbar") << "addressbar"
                                    << Look{"http//duckduckgo.com", {5400, 1680, 7695, 375}, {}, 0, false, desktop, menu};
    }

    // Looks::differences returns an empty string when every property matches; otherwise its text
    // lists what differs and becomes the failure message.
    void looks()
    {
        QFETCH(QString, name);
        QFETCH(Look, look);
        GameFixture game;
        Quiz quiz(game.context());
        const QString differences = Looks::differences(control(quiz, name), look);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // Puts one right answer in box 0 and runs UpdateProgress, so the pane and its nav pictures are
    // shown before their accessible names are read.
    void accessibility()
    {
        GameFixture game;
        Session session(game);
        Quiz *quiz = session.quiz;
        quiz->PW_answer[0]->setText(QStringLiteral("1862"));
        quiz->UpdateProgress(quiz->answerTable); // shows the browser pane

        for (int tab = 0; tab < 10; ++tab) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(quiz->SSTab1->tabButton(tab));
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::PageTab);
            QCOMPARE(iface->text(QAccessible::Name), quiz->SSTab1->tabCaption(tab));
            // With a single right answer, tab 0 is the only enabled tab, since the first unlock
            // needs six.
            QCOMPARE(bool(iface->state().disabled), tab != 0);
        }
        const QStringList pictures{"Go", "Back", "Forward", "Reload"};
        for (int i = 0; i < 4; ++i) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(quiz->nav[i]);
            QCOMPARE(iface->role(), QAccessible::Button);
            QCOMPARE(iface->text(QAccessible::Name), pictures[i]);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(quiz->Image3)->text(QAccessible::Name), QStringLiteral("Main"));
        QCOMPARE(QAccessible::queryAccessibleInterface(quiz->Image2)->text(QAccessible::Name), QStringLiteral("Save"));
        QCOMPARE(QAccessible::queryAccessibleInterface(quiz->PW_answer[0])->text(QAccessible::Name),
                 QStringLiteral("The year the Entente Codiale was signed"));

        QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(quiz->Info_Frame);
        QCOMPARE(frame->role(), QAccessible::Grouping);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Info"));
        QAccessibleInterface *info = QAccessible::queryAccessibleInterface(quiz->Info);
        QVERIFY(info->textInterface());
        QVERIFY(info->textInterface()->text(0, 19) == QStringLiteral("This is a WWI quiz."));
        // A verdict reaches assistive technology: the frame is named by the
        // result caption, the box reads the result text.
        quiz->PW_answer[1]->setText(QStringLiteral("1874"));
        // A wrong year for box 1: after Command2 the frame's name becomes the result caption
        // "Wrong", and Info holds the result text.
        QTest::mouseClick(quiz->Command2, Qt::LeftButton);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Wrong"));
        QCOMPARE(info->textInterface()->text(0, info->textInterface()->characterCount()), QStringLiteral("Wrong answer"));
        QAccessibleInterface *address = QAccessible::queryAccessibleInterface(quiz->addressbar);
        QCOMPARE(address->text(QAccessible::Value), quiz->addressbar->text());
    }

    // Each row gives the ten box texts, the status each row's label should show ("OK", "NO" or
    // empty for an empty box), and whether the quiz opens. It opens only when all ten show OK. The
    // check is case-sensitive, and one row's answer is wrong in another row.
    void yearCheck_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<bool>("opens");
        QTest::newRow("all empty") << QStringList(10) << QStringList(10) << false;
        QStringList nine = yearAnswers;
        nine[5].clear();
        QStringList nineStatus(10, QStringLiteral("OK"));
        nineStatus[5].clear();
        QTest::newRow("nine right, one empty") << nine << nineStatus << false;
        QStringList wrongRow = yearAnswers;
        wrongRow[0] = QStringLiteral("kettle");
        QStringList wrongStatus(10, QStringLiteral("OK"));
        wrongStatus[0] = QStringLiteral("NO");
        QTest::newRow("a form of another row") << wrongRow << wrongStatus << false;
        QStringList capital = yearAnswers;
        capital[0] = QStringLiteral("Quillobar");
        QTest::newRow("capital first letter") << capital << wrongStatus << false;
        QStringList other = yearAnswers;
        other[0] = QStringLiteral("quillobur");
        other[7] = QStringLiteral("ribbon");
        QTest::newRow("all right, other forms") << other << QStringList(10, QStringLiteral("OK")) << true;
    }

    void yearCheck()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, status);
        QFETCH(bool, opens);
        GameFixture game;
        auto *main = new Main(game.context());
        main->Show();
        for (int i = 0; i < 10; ++i)
            main->box[i]->setText(boxes[i]);
        QTest::mouseClick(main->check, Qt::LeftButton);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(main->c[i]->text(), status[i]);
        // hasQuiz and the window's visibility must agree: the year-answers window hides only when
        // the quiz opened.
        QCOMPARE(main->hasQuiz(), opens);
        QCOMPARE(main->isVisible(), !opens);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(main->box[i]->text(), boxes[i]);
        // The check never changes the typed texts and never shows a message box, whatever the
        // result.
        QVERIFY(game.messages.shown().isEmpty());
    }

    // With no answer file, opening the quiz creates an empty Answers.txt and leaves the boxes at
    // their defaults. The pane stays hidden and only tab 0 is open. The engine has recorded
    // exactly one navigation.
    void intoTheQuizWithNoFile()
    {
        GameFixture game;
        Session session(game);
        Quiz *quiz = session.quiz;
        QVERIFY(quiz && quiz->isVisible());
        QVERIFY(!session.main->isVisible());
        QVERIFY(!paneShown(*quiz));
        QVERIFY(quiz->Info_Frame->isVisible());
        QVERIFY(quiz->laststep->isHidden());
        QCOMPARE(locks(*quiz), lockedExcept({}));
        QCOMPARE(quiz->SSTab1->currentIndex(), 0);
        QVERIFY(QFileInfo(game.path(answersFile)).isFile());
        QCOMPARE(QFileInfo(game.path(answersFile)).size(), 0);
        QCOMPARE(quiz->PW_answer[0]->text(), QStringLiteral("Answer"));
        QCOMPARE(quiz->PW_answer[4]->text(), QString());
        QVERIFY(game.engine);
        QCOMPARE(game.engine->navigated, QList<QUrl>{QUrl(QStringLiteral("http://duckduckgo.com"))});
        QVERIFY(game.messages.shown().isEmpty());
    }

    // One file line per box, in box order. A short file fills only its lines, and the other boxes
    // keep "Answer". Lines past the seventeenth are ignored. Any right answer shows the pane, and
    // an empty file shows nothing.
    void activationLoadsTheFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QList<bool>>("locked");
        QTest::addColumn<bool>("pane");
        QTest::addColumn<bool>("lastStep");
        QTest::addColumn<QString>("box16");

        QStringList oneRight(17, QStringLiteral("wrong"));
        oneRight[0] = QStringLiteral("1862");
        QTest::newRow("first line right") << lines(oneRight) << lockedExcept({}) << true << false << "wrong";
        QTest::newRow("short file") << lines({"1862", "1873"}) << lockedExcept({}) << true << false << "Answer";
        QTest::newRow("six right") << lines(acceptedTexts(6)) << lockedExcept({1}) << true << false << "nope";
        QTest::newRow("fourteen right") << lines(acceptedTexts(14)) << lockedExcept({1, 2, 3}) << true << false
                                        << "nope";
        QStringList all = acceptedTexts(17);
        all[16] = QStringLiteral("crisp");
        QTest::newRow("all right") << lines(all) << lockedExcept({1, 2, 3}) << true << true << "crisp";
        QTest::newRow("more lines than boxes") << lines(all) + "extra\r\nmore\r\n" << lockedExcept({1, 2, 3}) << true
                                               << true << "crisp";
        QTest::newRow("empty file") << QByteArray() << lockedExcept({}) << false << false << "Answer";
    }

    void activationLoadsTheFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<bool>, locked);
        QFETCH(bool, pane);
        QFETCH(bool, lastStep);
        QFETCH(QString, box16);
        GameFixture game;
        game.writeFile(answersFile, content);
        Session session(game);
        QCOMPARE(locks(*session.quiz), locked);
        QCOMPARE(paneShown(*session.quiz), pane);
        QCOMPARE(session.quiz->laststep->isHidden(), !lastStep);
        QCOMPARE(session.quiz->PW_answer[16]->text(), box16);
        // Loading must not rewrite the file: its bytes are unchanged after activation.
        QCOMPARE(game.readFile(answersFile), content);
        QVERIFY(game.messages.shown().isEmpty());
    }

    // A directory at the file's path makes reading fail. The test expects one warning naming the
    // file, and activation still completes: default texts, only tab 0 open, and the single initial
    // navigation.
    void unreadableFileStillFinishesActivation()
    {
        GameFixture game;
        QVERIFY(QDir(game.folder.path()).mkdir(answersFile));
        Session session(game);
        QCOMPARE(game.messages.count(Kind::Warning), 1);
        QVERIFY(game.messages.shown().first().text.contains(answersFile));
        QCOMPARE(locks(*session.quiz), lockedExcept({}));
        QCOMPARE(session.quiz->PW_answer[0]->text(), QStringLiteral("Answer"));
        QCOMPARE(game.engine->navigated.size(), 1);
    }

    // Within one activation, UpdateProgress only unlocks. Upper-case answers count as right. A
    // trailing blank hides the last step but locks nothing, and neither cleared boxes nor an empty
    // table re-lock tabs.
    void progressNeverRelocksWithinAnActivation()
    {
        GameFixture game;
        Session session(game);
        Quiz *quiz = session.quiz;
        const QStringList all = acceptedTexts(17);
        for (int k = 0; k < 17; ++k)
            quiz->PW_answer[k]->setText(all[k].toUpper());
        quiz->UpdateProgress(quiz->answerTable);
        QCOMPARE(locks(*quiz), lockedExcept({1, 2, 3}));
        QVERIFY(!quiz->laststep->isHidden());
        QVERIFY(paneShown(*quiz));

        quiz->PW_answer[3]->setText(QStringLiteral("Plums ")); // a trailing blank
        quiz->UpdateProgress(quiz->answerTable);
        QVERIFY(quiz->laststep->isHidden());
        QCOMPARE(locks(*quiz), lockedExcept({1, 2, 3}));
        for (int k = 0; k < 17; ++k)
            quiz->PW_answer[k]->clear();
        quiz->UpdateProgress(quiz->answerTable);
        QCOMPARE(locks(*quiz), lockedExcept({1, 2, 3}));
        QVERIFY(paneShown(*quiz)); // the browser view, once shown, stays

        // The year-answers check's empty table changes nothing but laststep.
        quiz->UpdateProgress(AnswerTable{});
        QCOMPARE(locks(*quiz), lockedExcept({1, 2, 3}));
    }

    // Back from the year-answers window with no answer right in the file:
    // "Check" hides the pane, its pictures and the address box again (the
    // activation that follows finds nothing right and leaves them hidden),
    // and the tabs unlocked in the last visit are locked again.
    void returningHidesThePaneAndLocksTheTabs()
    {
        // The file holds seventeen "nope" lines. Checking the year answers again reloads them, so
        // the count drops to zero.
        GameFixture game;
        game.writeFile(answersFile, lines(acceptedTexts(0)));
        Session session(game);
        Quiz *quiz = session.quiz;
        const QStringList seven = acceptedTexts(7);
        for (int k = 0; k < 7; ++k)
            quiz->PW_answer[k]->setText(seven[k]);
        quiz->UpdateProgress(quiz->answerTable);
        QCOMPARE(locks(*quiz), lockedExcept({1, 2}));
        QVERIFY(paneShown(*quiz));

        // One scripted No answers the save question asked when Image3 leaves the quiz, so the
        // seven right answers are never written.
        game.messages.script({false});
        QTest::mouseClick(quiz->Image3, Qt::LeftButton);
        QVERIFY(session.main->isVisible());
        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QVERIFY(quiz->isVisible());
        QCOMPARE(quiz->PW_answer[0]->text(), QStringLiteral("nope"));
        QVERIFY(quiz->WebBrowser->isHidden());
        QVERIFY(quiz->addressbar->isHidden());
        for (const PictureButton *picture : quiz->nav)
            QVERIFY(picture->isHidden());
        QVERIFY(quiz->Info_Frame->isVisible());
        QCOMPARE(locks(*quiz), lockedExcept({}));
    }

    // The first layout, when the window is first shown at its stored size:
    // the browser's height follows the client area (its stored height
    // reaches far below it), and Info is its frame's width less 100 twips.
    void firstLayout()
    {
        GameFixture game;
        Session session(game);
        Quiz *quiz = session.quiz;
        QCOMPARE(quiz->size(), Twips::size(14325, 8490));
        QCOMPARE(quiz->WebBrowser->height(), Twips::toPixels(8490 - 2140));
        const int browserWidth = 14325 - 5400 - 100;
        QCOMPARE(quiz->WebBrowser->width(), Twips::toPixels(browserWidth));
        QCOMPARE(quiz->Info_Frame->width(), Twips::toPixels(browserWidth));
        QCOMPARE(quiz->Info->width(), Twips::toPixels(Twips::fromPixels(quiz->Info_Frame->width()) - 100));

        // After a resize, Info still keeps its frame's width less 100 twips, now wider than at
        // first.
        quiz->resize(1200, 700);
        QCOMPARE(quiz->Info->width(), Twips::toPixels(Twips::fromPixels(quiz->Info_Frame->width()) - 100));
        QVERIFY(quiz->Info->width() > Twips::toPixels(browserWidth));
    }

    // Saving writes all seventeen boxes, untouched ones included: "Answer" for most and empty
    // lines for boxes 4 and 5. One notice confirms the save.
    void saveWritesSeventeenLines()
    {
        GameFixture game;
        Session session(game);
        session.quiz->PW_answer[0]->setText(QStringLiteral("1862"));
        session.quiz->PW_answer[9]->setText(QStringLiteral("copper bell"));
        QTest::mouseClick(session.quiz->Image2, Qt::LeftButton);
        QStringList expected(17, QStringLiteral("Answer"));
        expected[0] = QStringLiteral("1862");
        expected[4].clear();
        expected[5].clear();
        expected[9] = QStringLiteral("copper bell");
        QCOMPARE(game.readFile(answersFile), lines(expected));
        QCOMPARE(game.messages.shown().size(), 1);
        QCOMPARE(game.messages.shown().first().kind, Kind::Notice);
        QCOMPARE(game.messages.shown().first().title, QStringLiteral("Answers saved"));
        QCOMPARE(game.messages.shown().first().text, QStringLiteral("Save succesful"));
    }

    // With a directory in place of the file, saving shows a warning naming the file and no notice,
    // and the typed text stays in its box.
    void failedSaveIsNeverReportedAsSuccess()
    {
        GameFixture game;
        Session session(game);
        const QByteArray before = game.readFile(answersFile);
        QVERIFY(QFile::remove(game.path(answersFile)));
        QVERIFY(QDir(game.folder.path()).mkdir(answersFile));
        session.quiz->PW_answer[1]->setText(QStringLiteral("1873"));
        session.quiz->Image2_Click();
        QCOMPARE(game.messages.count(Kind::Notice), 0);
        QCOMPARE(game.messages.count(Kind::Warning), 1);
        QVERIFY(game.messages.shown().first().text.contains(answersFile));
        QCOMPARE(session.quiz->PW_answer[1]->text(), QStringLiteral("1873"));

        // A character the file cannot hold refuses the save, naming the box.
        QVERIFY(QDir(game.folder.path()).rmdir(answersFile));
        game.writeFile(answersFile, before);
        // The bad character is in index 2, and the warning names it "box 3", one-based. The file
        // keeps its earlier bytes.
        session.quiz->PW_answer[2]->setText(QStringLiteral("\u2603"));
        session.quiz->Image2_Click();
        QCOMPARE(game.messages.count(Kind::Notice), 0);
        QCOMPARE(game.messages.count(Kind::Warning), 2);
        QVERIFY(game.messages.shown().last().text.contains(QStringLiteral("box 3")));
        QCOMPARE(game.readFile(answersFile), before);
    }

    // Answering No to leaving's save question keeps the file as it was. Checking again reloads the
    // two file lines: box 1 returns to "saved". Box 5 keeps "kept" because the file has no line
    // for it. The question is not asked a second time.
    void mainAsksOnceAndNoLosesUnsavedTyping()
    {
        GameFixture game;
        game.writeFile(answersFile, lines({"1862", "saved"}));
        Session session(game);
        Quiz *quiz = session.quiz;
        quiz->PW_answer[1]->setText(QStringLiteral("typed"));
        quiz->PW_answer[5]->setText(QStringLiteral("kept"));
        game.messages.script({false});
        QTest::mouseClick(quiz->Image3, Qt::LeftButton);
        QVERIFY(!quiz->isVisible());
        QVERIFY(session.main->isVisible());
        QCOMPARE(game.messages.count(Kind::Question), 1);
        QCOMPARE(game.messages.shown().first().title, QStringLiteral("Save?"));
        QCOMPARE(game.messages.shown().first().text, QStringLiteral("Save answers?"));
        QCOMPARE(game.readFile(answersFile), lines({"1862", "saved"}));
        // The labels still show OK; checking again returns to the quiz.
        QCOMPARE(session.main->c[0]->text(), QStringLiteral("OK"));
        QTest::mouseClick(session.main->check, Qt::LeftButton);
        QVERIFY(quiz->isVisible());
        QCOMPARE(quiz->PW_answer[1]->text(), QStringLiteral("saved"));
        QCOMPARE(quiz->PW_answer[5]->text(), QStringLiteral("kept"));
        QVERIFY(paneShown(*quiz)); // the check hid the pane; activation showed it again
        QCOMPARE(game.messages.count(Kind::Question), 1);
    }

    // Yes to the save question writes the file and then shows one notice.
    void mainAnsweredYesSaves()
    {
        GameFixture game;
        Session session(game);
        session.quiz->PW_answer[0]->setText(QStringLiteral("1862"));
        game.messages.script({true});
        session.quiz->Image3_Click();
        QCOMPARE(game.messages.count(Kind::Question), 1);
        QCOMPARE(game.messages.count(Kind::Notice), 1);
        QVERIFY(game.readFile(answersFile).startsWith("1862\r\n"));
    }

    // Closing either window asks the quiz window's question once and ends.
    void closingSequences_data()
    {
        QTest::addColumn<bool>("fromQuiz");
        QTest::addColumn<bool>("yes");
        QTest::newRow("quiz window closed, Yes") << true << true;
        QTest::newRow("quiz window closed, No") << true << false;
        QTest::newRow("year-answers window closed, Yes") << false << true;
        QTest::newRow("year-answers window closed, No") << false << false;
    }

    // Whichever window is closed, lastFormUnloaded fires once and no forms stay loaded. Closing
    // from the year-answers window first leaves the quiz, which uses one scripted answer, then
    // closes, which uses the second. unscripted() being 0 means every question shown had a
    // scripted answer.
    void closingSequences()
    {
        QFETCH(bool, fromQuiz);
        QFETCH(bool, yes);
        GameFixture game;
        QSignalSpy ended(&game.forms, &Forms::lastFormUnloaded);
        Session session(game);
        session.quiz->PW_answer[0]->setText(QStringLiteral("1862"));
        if (fromQuiz) {
            game.messages.script({yes});
            QVERIFY(session.quiz->close());
        } else {
            game.messages.script({false, yes}); // leaving the quiz, then closing
            session.quiz->Image3_Click();
            QVERIFY(session.main->close());
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(game.forms.loaded().isEmpty());
        QCOMPARE(game.messages.count(Kind::Question), fromQuiz ? 1 : 2);
        QCOMPARE(game.messages.unscripted(), 0);
        QCOMPARE(game.readFile(answersFile).startsWith("1862\r\n"), yes);
    }

    // The program ends after closing: a failed save lets the player retry
    // before the typed answers go.
    void failedSaveAtCloseOffersToRetry()
    {
        // The script answers Yes to save, Yes to one retry, then No. There are three questions in
        // all: the save question and two retry questions naming the file. No notice appears, and
        // the program still ends once.
        GameFixture game;
        QSignalSpy ended(&game.forms, &Forms::lastFormUnloaded);
        Session session(game);
        QVERIFY(QFile::remove(game.path(answersFile)));
        QVERIFY(QDir(game.folder.path()).mkdir(answersFile));
        game.messages.script({true, true, false}); // save, retry once, give up
        QVERIFY(session.quiz->close());
        const QList<ScriptedMessageBoxes::Shown> shown = game.messages.shown();
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].text, QStringLiteral("Save answers?"));
        for (int i : {1, 2}) {
            QCOMPARE(shown[i].kind, Kind::Question);
            QVERIFY2(shown[i].text.contains(answersFile) && shown[i].text.contains(QStringLiteral("Try again?")),
                     qPrintable(shown[i].text));
        }
        QCOMPARE(game.messages.count(Kind::Notice), 0);
        QCOMPARE(ended.count(), 1);
    }

    // Records the left-side controls first, so the narrow resize can show they never move.
    void resizeLaysOutThePane()
    {
        GameFixture game;
        Session session(game);
        Quiz *quiz = session.quiz;
        const QRect tabs = quiz->SSTab1->geometry();
        const QRect main = quiz->Image3->geometry();
        const QRect back = quiz->nav[1]->geometry();

        quiz->resize(1200, 700);
        // The width of 1200 pixels is converted to twips; the browser takes what remains after the
        // 5400-twip left side and a 100-twip margin.
        const int clientWidth = Twips::fromPixels(1200);
        const int browserWidth = clientWidth - 5400 - 100;
        QCOMPARE(quiz->WebBrowser->width(), Twips::toPixels(browserWidth));
        QCOMPARE(quiz->WebBrowser->height(), Twips::toPixels(Twips::fromPixels(700) - 2140));
        QCOMPARE(quiz->WebBrowser->pos(), Twips::rect(5400, 2160, 0, 0).topLeft());
        QCOMPARE(quiz->Info_Frame->width(), quiz->WebBrowser->width());
        // The address bar ends where nav[0] begins, and nav[0]'s right edge lines up with the
        // browser's right edge.
        QCOMPARE(quiz->addressbar->x() + quiz->addressbar->width(), quiz->nav[0]->x());
        QCOMPARE(quiz->nav[0]->x() + quiz->nav[0]->width(), quiz->WebBrowser->x() + quiz->WebBrowser->width());

        // Too narrow for the pane: the browser keeps its last width.
        const int lastWidth = quiz->WebBrowser->width();
        quiz->resize(200, 100);
        QCOMPARE(quiz->WebBrowser->width(), lastWidth);
        QCOMPARE(quiz->Info_Frame->width(), lastWidth);
        QCOMPARE(quiz->SSTab1->geometry(), tabs);
        QCOMPARE(quiz->Image3->geometry(), main);
        QCOMPARE(quiz->nav[1]->geometry(), back);
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need before running the slots.
QTEST_MAIN(TestQuiz)
#include "tst_quiz.moc"
