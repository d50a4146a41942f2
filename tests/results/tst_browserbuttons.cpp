#include "platform/multilinetextbox.h"
#include "platform/picturebutton.h"
#include "platform/tabcontrol.h"
#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"
#include "support/gamefixture.h"
#include "support/enginetesthome.h"
#include "support/pageprocess.h"
#include "support/pageserver.h"
#include "support/spyurls.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Starting Chromium on a busy machine can take a long while.
constexpr int engineTimeout = 60000;
// Long enough for a navigation that was wrongly started to be asked for.
constexpr int quietSpell = 500;

const QString startText = QStringLiteral("http//duckduckgo.com");

} // namespace

// The browser pane's pictures and address box over the real browser engine,
// against pages served on 127.0.0.1. The quiz window is made directly and
// shown without activation, which would send the browser to the internet.
class TestBrowserButtons : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingToGoBackOrForwardTo();
    void backAndForwardFollowTheHistory();
    void reloadAsksForThePageAgain();
    void goOpensTheAddressBoxText_data();
    void goOpensTheAddressBoxText();
    void goWithAnEmptyBoxOpensNothing();
    void enterInTheAddressBoxOpensNothing();
    void framesLeaveTheAddressBoxAlone();
    void samePageAgainResetsTheAddressBox();
    void killedPageProcessLeavesTheQuizAsItWas();

private:
    // Waits until path has been shown and the address box shows its address.
    bool shown(const QString &path, int times = 1);
    QString address(const QString &path) const { return m_server->address(path); }
    // Types into the address box and clicks "Go".
    void go(const QString &typed);

    std::unique_ptr<GameFixture> m_game;
    std::unique_ptr<PageServer> m_server;
    std::unique_ptr<Quiz> m_quiz;
    std::unique_ptr<QSignalSpy> m_completed;
};

void TestBrowserButtons::init()
{
    m_server = std::make_unique<PageServer>();
    QVERIFY(m_server->listen());
    for (const char *name : {"a", "b", "c"})
        m_server->setPage(QStringLiteral("/%1.htm").arg(QLatin1String(name)),
                          PageServer::page(QLatin1String(name), QStringLiteral("/%1-shown").arg(QLatin1String(name))));

    m_game = std::make_unique<GameFixture>();
    FormContext context = m_game->context();
    context.browserEngine = {}; // the real engine, from its plugin
    m_quiz = std::make_unique<Quiz>(context);
    m_quiz->show();
    QVERIFY2(m_quiz->WebBrowser->engine(), qPrintable(m_quiz->WebBrowser->engineError()));
    QVERIFY(m_quiz->nav[0]->isVisible());
    m_completed = std::make_unique<QSignalSpy>(m_quiz->WebBrowser, &WebBrowser::NavigateComplete2);
}

void TestBrowserButtons::cleanup()
{
    m_completed.reset();
    m_quiz.reset();
    m_game.reset();
    m_server.reset();
}

bool TestBrowserButtons::shown(const QString &path, int times)
{
    const QString marker = QString(path).replace(QStringLiteral(".htm"), QStringLiteral("-shown"));
    return QTest::qWaitFor([&] { return m_server->requestCount(marker) >= times; }, engineTimeout)
        && QTest::qWaitFor([&] { return m_quiz->addressbar->text() == address(path); }, engineTimeout);
}

void TestBrowserButtons::go(const QString &typed)
{
    m_quiz->addressbar->setText(typed);
    QTest::mouseClick(m_quiz->nav[0], Qt::LeftButton);
}

void TestBrowserButtons::nothingToGoBackOrForwardTo()
{
    for (int index : {1, 2, 3})
        QTest::mouseClick(m_quiz->nav[index], Qt::LeftButton);
    QTest::qWait(quietSpell);
    QVERIFY(m_completed->isEmpty());
    QVERIFY(m_server->requests().isEmpty());
    QCOMPARE(m_quiz->addressbar->text(), startText);

    // One page alone leaves nothing to go back or forward to either: the
    // next thing reported is the next page opened.
    go(address(QStringLiteral("/a.htm")));
    QVERIFY(shown(QStringLiteral("/a.htm")));
    QTest::mouseClick(m_quiz->nav[1], Qt::LeftButton);
    QTest::mouseClick(m_quiz->nav[2], Qt::LeftButton);
    go(address(QStringLiteral("/b.htm")));
    QVERIFY(shown(QStringLiteral("/b.htm")));
    QCOMPARE(completedUrls(*m_completed), (QStringList{address(QStringLiteral("/a.htm")), address(QStringLiteral("/b.htm"))}));
}

void TestBrowserButtons::backAndForwardFollowTheHistory()
{
    // Opened by the program, not the address box: the box follows the pages.
    m_quiz->WebBrowser->Navigate(address(QStringLiteral("/a.htm")));
    QVERIFY(shown(QStringLiteral("/a.htm")));
    m_quiz->WebBrowser->Navigate(address(QStringLiteral("/b.htm")));
    QVERIFY(shown(QStringLiteral("/b.htm")));

    QTest::mouseClick(m_quiz->nav[1], Qt::LeftButton); // back
    // Pages are served "no-store", so going back shows A anew.
    QVERIFY(shown(QStringLiteral("/a.htm"), 2));
    QTest::mouseClick(m_quiz->nav[2], Qt::LeftButton); // forward
    QVERIFY(shown(QStringLiteral("/b.htm"), 2));

    const QString a = address(QStringLiteral("/a.htm"));
    const QString b = address(QStringLiteral("/b.htm"));
    QCOMPARE(completedUrls(*m_completed), (QStringList{a, b, a, b}));
}

void TestBrowserButtons::reloadAsksForThePageAgain()
{
    m_quiz->WebBrowser->Navigate(address(QStringLiteral("/a.htm")));
    QVERIFY(shown(QStringLiteral("/a.htm")));
    QCOMPARE(m_server->requestCount(QStringLiteral("/a.htm")), 1);

    QTest::mouseClick(m_quiz->nav[3], Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a.htm")), 2, engineTimeout);
    QVERIFY(shown(QStringLiteral("/a.htm"), 2));
    QCOMPARE(m_server->requestCount(QStringLiteral("/b.htm")), 0);
}

void TestBrowserButtons::goOpensTheAddressBoxText_data()
{
    QTest::addColumn<QString>("typed"); // %1 is "127.0.0.1:port"
    QTest::newRow("complete address") << QStringLiteral("http://%1/c.htm");
    QTest::newRow("without scheme") << QStringLiteral("%1/c.htm");
}

void TestBrowserButtons::goOpensTheAddressBoxText()
{
    QFETCH(QString, typed);
    go(typed.arg(m_server->hostAndPort()));
    // The browser completes what the box held; the box then shows where it landed.
    QVERIFY(shown(QStringLiteral("/c.htm")));
    QCOMPARE(completedUrls(*m_completed), QStringList{address(QStringLiteral("/c.htm"))});
}

void TestBrowserButtons::goWithAnEmptyBoxOpensNothing()
{
    go(QString());
    QTest::qWait(quietSpell);
    QVERIFY(m_completed->isEmpty());
    QCOMPARE(m_quiz->addressbar->text(), QString());
}

void TestBrowserButtons::enterInTheAddressBoxOpensNothing()
{
    const QString a = address(QStringLiteral("/a.htm"));
    m_quiz->activateWindow();
    m_quiz->addressbar->setFocus();
    m_quiz->addressbar->clear();
    QTest::keyClicks(m_quiz->addressbar, a);
    QTest::keyClick(m_quiz->addressbar, Qt::Key_Return);
    QTest::keyClick(m_quiz->addressbar, Qt::Key_Enter);
    QTest::qWait(quietSpell);
    QVERIFY(m_server->requests().isEmpty());
    QVERIFY(m_completed->isEmpty());
    QCOMPARE(m_quiz->addressbar->text(), a);

    // Only "Go" opens it.
    QTest::mouseClick(m_quiz->nav[0], Qt::LeftButton);
    QVERIFY(shown(QStringLiteral("/a.htm")));
}

void TestBrowserButtons::framesLeaveTheAddressBoxAlone()
{
    m_server->setPage(QStringLiteral("/outer.htm"),
                      PageServer::page(QStringLiteral("Outer"), QStringLiteral("/outer-shown"),
                                       QStringLiteral("<iframe src=\"/b.htm\"></iframe>")));
    go(address(QStringLiteral("/outer.htm")));
    QVERIFY(shown(QStringLiteral("/outer.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/b-shown")), 1, engineTimeout);
    // Give a stray report from the frame every chance to arrive.
    QTest::qWait(quietSpell);
    QCOMPARE(m_quiz->addressbar->text(), address(QStringLiteral("/outer.htm")));
    QCOMPARE(completedUrls(*m_completed), QStringList{address(QStringLiteral("/outer.htm"))});
}

// The player edits the address box, then a button opens the page already
// shown, or the reload picture is clicked: the box shows the page's address
// again.
void TestBrowserButtons::samePageAgainResetsTheAddressBox()
{
    const QString a = address(QStringLiteral("/a.htm"));
    m_quiz->WebBrowser->Navigate(a);
    QVERIFY(shown(QStringLiteral("/a.htm")));

    m_quiz->addressbar->setText(QStringLiteral("edited"));
    m_quiz->WebBrowser->Navigate(a);
    QVERIFY(shown(QStringLiteral("/a.htm"), 2));

    m_quiz->addressbar->setText(QStringLiteral("edited again"));
    QTest::mouseClick(m_quiz->nav[3], Qt::LeftButton);
    QVERIFY(shown(QStringLiteral("/a.htm"), 3));
    QTest::qWait(quietSpell);
    QCOMPARE(completedUrls(*m_completed), (QStringList{a, a, a}));
}

// The page process dies: every box, tab and verdict stays as it was, the
// pane says what happened, and the reload picture or "Go" brings it back.
void TestBrowserButtons::killedPageProcessLeavesTheQuizAsItWas()
{
    m_quiz->PW_answer[0]->setText(QStringLiteral("1862"));
    m_quiz->PW_answer[7]->setText(QStringLiteral("typed"));
    m_quiz->SSTab1->setTabLocked(1, false);
    m_quiz->Info_Frame->setTitle(QStringLiteral("Triple Entente"));
    m_quiz->Info->setText(QStringLiteral("Squeezing the central powers"));
    const auto state = [this] {
        QStringList texts;
        for (const QLineEdit *box : m_quiz->PW_answer)
            texts << box->text();
        for (int tab = 0; tab < m_quiz->SSTab1->count(); ++tab)
            texts << (m_quiz->SSTab1->isTabLocked(tab) ? QStringLiteral("locked") : QStringLiteral("open"));
        return texts << m_quiz->Info_Frame->title() << m_quiz->Info->text() << m_quiz->addressbar->text();
    };
    m_quiz->WebBrowser->Navigate(address(QStringLiteral("/a.htm")));
    QVERIFY(shown(QStringLiteral("/a.htm")));
    const QStringList before = state();

    QVERIFY(PageProcess::kill(*m_quiz->WebBrowser));
    QLabel *stopped = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((stopped = m_quiz->WebBrowser->findChild<QLabel *>()) && stopped->isVisible(), engineTimeout);
    QCOMPARE(stopped->text(), QStringLiteral("This page stopped working. Click Reload or Go to open it again."));
    QCOMPARE(state(), before);
    QVERIFY(m_quiz->isVisible() && m_quiz->WebBrowser->isVisible());
    QVERIFY(m_game->messages.shown().isEmpty());

    QTest::mouseClick(m_quiz->nav[3], Qt::LeftButton); // reload
    QVERIFY(shown(QStringLiteral("/a.htm"), 2));
    QTRY_VERIFY_WITH_TIMEOUT(stopped->isHidden(), engineTimeout);
    QCOMPARE(state(), before);

    QVERIFY(PageProcess::kill(*m_quiz->WebBrowser));
    QTRY_VERIFY_WITH_TIMEOUT(stopped->isVisible(), engineTimeout);
    go(address(QStringLiteral("/b.htm")));
    QVERIFY(shown(QStringLiteral("/b.htm")));
    QTRY_VERIFY_WITH_TIMEOUT(stopped->isHidden(), engineTimeout);
}

int main(int argc, char *argv[])
{
    // Whatever the engine might keep goes to folders of this test alone.
    EngineTestHome home;
    if (!home.isValid())
        return 1;

    QApplication app(argc, argv);
    TestBrowserButtons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_browserbuttons.moc"
