/*
 * Tests ShowResult, which puts a caption into the quiz's info frame and a text into its info box,
 * and may send the quiz's browser to a page. The page is either a riddle-site page built from a
 * name or a complete address, and an absolute flag chooses between them. Each case builds its own
 * GameFixture and Quiz and calls ShowResult. It then reads the frame title, the info text, what
 * the fixture's engine recorded and the address bar. The last test checks equalsFalse and
 * equalsTrue, the tests that decide how that flag is read.
 */
#include "platform/multilinetextbox.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"
#include "results/showresult.h"
#include "support/gamefixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The address bar text of a Quiz that is never shown and never navigated. The modes test expects
// it unchanged whenever no address results.
const QString startAddress = QStringLiteral("http//duckduckgo.com");
// The start of the info text a fresh Quiz holds. It is checked before the call, so a later match
// proves ShowResult replaced it.
const QString helpStart = QStringLiteral("This is a WWI quiz.");
// A complete address, used with absolute true and expected to be navigated unchanged.
const QString article = QStringLiteral("http://www.firstworldwar.com/atoz/blightywounds.htm");

} // namespace

class TestShowResult : public QObject
{
    Q_OBJECT

private slots:
    // The inputs are QVariants, so a row can leave a value out (an invalid QVariant) or pass a
    // number or word where a flag is expected.
    void modes_data()
    {
        QTest::addColumn<QVariant>("caption");
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("page");
        QTest::addColumn<QVariant>("absolute");
        // The title and text the quiz should show afterwards. They do not always match the caption
        // and text given.
        QTest::addColumn<QString>("frameCaption");
        QTest::addColumn<QString>("info");
        // The address asked for and shown; empty when nothing navigates.
        QTest::addColumn<QString>("address");

        // With absolute false, the name is wrapped as baseAddress + name + ".htm". For example,
        // "traffic" becomes baseAddress + "traffic.htm".
        const QString traffic = RiddleSite::baseAddress + QStringLiteral("traffic.htm");
        // A caption of exactly "Wrong" always shows "Wrong answer" and navigates nowhere. This
        // holds even when a page and text are given, as in the next row.
        QTest::newRow("Wrong alone") << QVariant(QStringLiteral("Wrong")) << QVariant() << QVariant() << QVariant()
                                     << "Wrong" << "Wrong answer" << QString();
        QTest::newRow("Wrong with text and page")
            << QVariant(QStringLiteral("Wrong")) << QVariant(QStringLiteral("Soldier 1:x"))
            << QVariant(QStringLiteral("traffic")) << QVariant(false) << "Wrong" << "Wrong answer" << QString();
        // The "Wrong" rule is case-sensitive, so "wrong" keeps the text given.
        QTest::newRow("lower-case wrong is an ordinary caption")
            << QVariant(QStringLiteral("wrong")) << QVariant(QStringLiteral("shown")) << QVariant(QString())
            << QVariant(true) << "wrong" << "shown" << QString();
        // An empty page navigates nowhere, whichever way the flag reads. This row and the next
        // cover both flag values.
        QTest::newRow("empty page, absolute false")
            << QVariant(QStringLiteral("Good")) << QVariant(QStringLiteral("Yes, absolutely")) << QVariant(QString())
            << QVariant(false) << "Good" << "Yes, absolutely" << QString();
        QTest::newRow("empty page, absolute true")
            << QVariant(QStringLiteral("Right")) << QVariant(QStringLiteral("a remark")) << QVariant(QString())
            << QVariant(true) << "Right" << "a remark" << QString();
        QTest::newRow("riddle page") << QVariant(QStringLiteral("?")) << QVariant(QStringLiteral("?"))
                                     << QVariant(QStringLiteral("traffic")) << QVariant(false) << "?" << "?"
                                     << traffic;
        QTest::newRow("page name used as given")
            << QVariant(QStringLiteral("c")) << QVariant(QStringLiteral("t")) << QVariant(QStringLiteral("europe_14"))
            << QVariant(false) << "c" << "t" << RiddleSite::baseAddress + QStringLiteral("europe_14.htm");
        QTest::newRow("complete address") << QVariant(QStringLiteral("Right")) << QVariant(QStringLiteral("Like it"))
                                          << QVariant(article) << QVariant(true) << "Right" << "Like it" << article;
        // An empty caption is written as given, leaving the frame title empty, while the page
        // still loads.
        QTest::newRow("empty caption clears the frame caption")
            << QVariant(QString()) << QVariant(QStringLiteral("CWGC")) << QVariant(QStringLiteral("final"))
            << QVariant(false) << QString() << "CWGC" << RiddleSite::baseAddress + QStringLiteral("final.htm");
        // An omitted flag is neither false nor true, as the truth table below shows, so no page is
        // opened.
        QTest::newRow("absolute omitted") << QVariant(QStringLiteral("c")) << QVariant(QStringLiteral("t"))
                                          << QVariant(QStringLiteral("traffic")) << QVariant() << "c" << "t"
                                          << QString();
        QTest::newRow("absolute neither: a word") << QVariant(QStringLiteral("c")) << QVariant(QStringLiteral("t"))
                                                  << QVariant(article) << QVariant(QStringLiteral("maybe")) << "c"
                                                  << "t" << QString();
        // The number 2 is neither false nor true either, so nothing navigates.
        QTest::newRow("absolute neither: 2") << QVariant(QStringLiteral("c")) << QVariant(QStringLiteral("t"))
                                             << QVariant(QStringLiteral("traffic")) << QVariant(2) << "c" << "t"
                                             << QString();
    }

    void modes()
    {
        QFETCH(QVariant, caption);
        QFETCH(QVariant, text);
        QFETCH(QVariant, page);
        QFETCH(QVariant, absolute);
        QFETCH(QString, frameCaption);
        QFETCH(QString, info);
        QFETCH(QString, address);
        GameFixture game;
        Quiz quiz(game.context());
        QVERIFY(quiz.Info->text().startsWith(helpStart));
        QSignalSpy completed(quiz.WebBrowser, &WebBrowser::NavigateComplete2);

        // ShowResult answers "ok" in every row, including rows that navigate nowhere.
        QCOMPARE(ShowResult(quiz, caption, text, page, absolute), QStringLiteral("ok"));
        QCOMPARE(quiz.Info_Frame->title(), frameCaption);
        QCOMPARE(quiz.Info->text(), info);
        if (address.isEmpty()) {
            // Not even a request reached the engine, not merely no finished navigation.
            QCOMPARE(game.engine->requests, QStringList());
            QCOMPARE(quiz.addressbar->text(), startAddress);
        } else {
            // Exactly one navigation, to the expected address, with nothing before or after it.
            QCOMPARE(game.engine->navigated, QList<QUrl>{QUrl(address)});
            // Shown at once, before the page has loaded ...
            QCOMPARE(quiz.addressbar->text(), address);
            // ... and still shown once it has.
            QTRY_COMPARE(completed.size(), 1);
            QCOMPARE(quiz.addressbar->text(), address);
        }
    }

    // The address box shows the address asked for even where the browser
    // reaches a different form of it later.
    void addressBoxShowsThePageAsGiven()
    {
        GameFixture game;
        Quiz quiz(game.context());
        // The trailing '#' gives an address the browser may report in another form once loaded.
        // The bar must keep the form given.
        const QString films = QStringLiteral("http://www.bbc.co.uk/history/war/wwone/launch_ani_wwone_movies.shtml#");
        ShowResult(quiz, QStringLiteral("Films"), QStringLiteral("t"), films, true);
        QCOMPARE(quiz.addressbar->text(), films);
        ShowResult(quiz, QStringLiteral("c"), QStringLiteral("t"), QStringLiteral("two words"), false);
        // The space is put into the address unchanged, because the name is used as given.
        QCOMPARE(quiz.addressbar->text(), RiddleSite::baseAddress + QStringLiteral("two words.htm"));
    }

    // The caption and text are whatever the values read as text.
    void valuesAreShownAsText()
    {
        GameFixture game;
        Quiz quiz(game.context());
        // A number and a bool are shown as their text forms, "1914" and "true". With no page
        // given, the engine sees no request.
        ShowResult(quiz, QVariant(1914), QVariant(true));
        QCOMPARE(quiz.Info_Frame->title(), QStringLiteral("1914"));
        QCOMPARE(quiz.Info->text(), QStringLiteral("true"));
        QCOMPARE(game.engine->requests, QStringList());
    }

    // Truth rules, as the rows show. Bools read as themselves, 0 is false and -1 is true. The
    // numbers 1 and 2 are neither. Words match "false" or "true" regardless of case, so "False"
    // and "TRUE" count. Empty text and an omitted value are neither.
    void truthOfTheAbsoluteFlag_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("isFalse");
        QTest::addColumn<bool>("isTrue");
        QTest::newRow("false") << QVariant(false) << true << false;
        QTest::newRow("true") << QVariant(true) << false << true;
        QTest::newRow("0") << QVariant(0) << true << false;
        QTest::newRow("-1") << QVariant(-1) << false << true;
        QTest::newRow("1") << QVariant(1) << false << false;
        QTest::newRow("2") << QVariant(2) << false << false;
        QTest::newRow("\"False\"") << QVariant(QStringLiteral("False")) << true << false;
        QTest::newRow("\"TRUE\"") << QVariant(QStringLiteral("TRUE")) << false << true;
        QTest::newRow("\"maybe\"") << QVariant(QStringLiteral("maybe")) << false << false;
        QTest::newRow("empty text") << QVariant(QString()) << false << false;
        QTest::newRow("omitted") << QVariant() << false << false;
    }

    void truthOfTheAbsoluteFlag()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, isFalse);
        QFETCH(bool, isTrue);
        // Both tests are checked on every value, because a value can be neither false nor true.
        QCOMPARE(equalsFalse(value), isFalse);
        QCOMPARE(equalsTrue(value), isTrue);
    }
};

QTEST_MAIN(TestShowResult)
#include "tst_showresult.moc"
