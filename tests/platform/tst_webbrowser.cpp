/*
 * Drives WebBrowser against a local PageServer and checks when NavigateComplete2 fires: once for
 * each navigation that reaches a page, under its final address, and not for frames, unusable
 * addresses or empty history. init gives every test a new server holding pages A, B and C. Each
 * page asks for its own "-shown" marker, and open counts that marker to know the page was really
 * displayed. Further tests cover loading the engine from a plugin, errors while loading it, the
 * message shown after the page process dies, and leaving nothing on disk. main sets up folders for
 * this test alone and OpenGL context sharing before the application exists.
 */
#include "platform/webbrowser.h"
#include "support/fakebrowserengine.h"
#include "support/pageprocess.h"
#include "support/enginetesthome.h"
#include "support/pageserver.h"
#include "support/spyurls.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Starting Chromium on a busy machine can take a long while.
constexpr int engineTimeout = 60000;

} // namespace

class TestWebBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pluginEngineFillsTheControl();
    void chromiumIsPreparedBeforeItStarts();
    void navigateReportsTheAddressReached();
    void bareHostNamesAreCompleted_data();
    void bareHostNamesAreCompleted();
    void redirectReportsTheFinalAddress();
    void everyNavigationIsReportedOnce_data();
    void everyNavigationIsReportedOnce();
    void sameAddressWhileStillLoading();
    void pageIsReportedOnlyOnceReached();
    void unusableAddressesDoNothing_data();
    void unusableAddressesDoNothing();
    void unusableAddressesNeverReachTheEngine_data();
    void unusableAddressesNeverReachTheEngine();
    void nothingHappensWithoutHistoryOrPage();
    void backAndForwardFollowTheHistory();
    void refreshRequestsThePageAgain();
    void framesNeverReportTheirAddress();
    void standInPageIsShownUnderItsAddress();
    void navigatesWhileHidden();
    void killedPageProcessShowsOurOwnPage_data();
    void killedPageProcessShowsOurOwnPage();
    void missingPluginIsReported();
    void brokenPluginIsReported();
    void failedEngineShowsWhyAndDoesNothing();
    void nothingIsWrittenToDisk();

private:
    // A browser over the real engine, sized like the quiz window's pane.
    std::unique_ptr<WebBrowser> makeBrowser();
    // Navigates and waits until the page has been shown.
    void open(WebBrowser &browser, QSignalSpy &spy, const QString &path);

    // Server for the current test. init builds it and cleanup drops it, so request counts,
    // redirects and held replies never leak from one test into the next.
    std::unique_ptr<PageServer> m_server;
    // Chromium flags that were already set when the run began, if any.
    // chromiumIsPreparedBeforeItStarts uses them to confirm the browser left them untouched.
    std::optional<QByteArray> m_flagsBefore;
};

// Runs once, before any browser exists. It records the environment as it was before the browser
// can change it.
void TestWebBrowser::initTestCase()
{
    // Nothing of the engine is loaded until a browser loads the plugin.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // The engine library is not mapped into the process yet, so only loading the plugin can bring
    // it in.
    QVERIFY(!maps.readAll().contains("libQt6WebEngine"));
    QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    // Saved now because creating a browser may set this variable itself.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"))
        m_flagsBefore = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
}

void TestWebBrowser::init()
{
    m_server = std::make_unique<PageServer>();
    // If listening fails, every address built from the server would be meaningless, so the test
    // stops here.
    QVERIFY(m_server->listen());
    // Each page asks for its marker once displayed, e.g. "/a.htm" requests "/a-shown".
    m_server->setPage(QStringLiteral("/a.htm"), PageServer::page(QStringLiteral("A"), QStringLiteral("/a-shown")));
    m_server->setPage(QStringLiteral("/b.htm"), PageServer::page(QStringLiteral("B"), QStringLiteral("/b-shown")));
    m_server->setPage(QStringLiteral("/c.htm"), PageServer::page(QStringLiteral("C"), QStringLiteral("/c-shown")));
}

void TestWebBrowser::cleanup()
{
    // Destroying the server also ends any reply still held back by hold().
    m_server.reset();
}

std::unique_ptr<WebBrowser> TestWebBrowser::makeBrowser()
{
    auto browser = std::make_unique<WebBrowser>();
    browser->resize(576, 561);
    return browser;
}

void TestWebBrowser::open(WebBrowser &browser, QSignalSpy &spy, const QString &path)
{
    // Derives the marker from the path, e.g. "/b.htm" gives "/b-shown".
    const QString marker = QString(path).replace(QStringLiteral(".htm"), QStringLiteral("-shown"));
    // Counted before navigating so that a page already shown still needs one fresh marker request:
    // a count of 1 means waiting for 2.
    const int shown = m_server->requestCount(marker);
    browser.Navigate(m_server->address(path));
    // Looks at the last report rather than any report, because the spy may already hold reports
    // from earlier navigations.
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).toString() == m_server->address(path),
                             engineTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(marker), shown + 1, engineTimeout);
}

void TestWebBrowser::pluginEngineFillsTheControl()
{
    auto browser = makeBrowser();
    // On failure this prints why the engine could not be created.
    QVERIFY2(browser->engine(), qPrintable(browser->engineError()));
    QCOMPARE(browser->engineError(), QString());
    // No label means neither an error message nor the stopped-page message is covering the pane.
    QVERIFY(!browser->findChild<QLabel *>());

    QWidget *view = browser->engine()->view();
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), browser.get());
    browser->show();
    // The engine view fills the browser, and after a resize it follows the new size.
    QCOMPARE(view->geometry(), browser->rect());
    browser->resize(300, 200);
    QCOMPARE(view->geometry(), QRect(0, 0, 300, 200));
}

void TestWebBrowser::chromiumIsPreparedBeforeItStarts()
{
    auto browser = makeBrowser();
    QVERIFY2(browser->engine(), qPrintable(browser->engineError()));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    // Creating a browser has now loaded the engine core, which initTestCase showed was absent at
    // the start.
    QVERIFY(maps.readAll().contains("libQt6WebEngineCore"));

    // Chromium will not run as root with its sandbox; anyone else keeps it.
    if (geteuid() == 0)
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
    else
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"));
    // Flags given by whoever started the program are left as they are;
    // without any, the browser is kept from calling home.
    if (m_flagsBefore)
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"), *m_flagsBefore);
    else
        QVERIFY(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--disable-background-networking"));
}

// The basic case: one navigation gives one report and one request for the page.
void TestWebBrowser::navigateReportsTheAddressReached()
{
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/a.htm"))});
    // The page was fetched once, not again for the report.
    QCOMPARE(m_server->requestCount(QStringLiteral("/a.htm")), 1);
}

void TestWebBrowser::bareHostNamesAreCompleted_data()
{
    QTest::addColumn<QString>("typed");
    // "%1" is filled with the server's host and port, leaving an address with no scheme.
    QTest::newRow("host, port and path") << QStringLiteral("%1/b.htm");
    // Blanks on both sides must be ignored, giving the same address as the previous row.
    QTest::newRow("surrounded by blanks") << QStringLiteral("  %1/b.htm ");
}

void TestWebBrowser::bareHostNamesAreCompleted()
{
    QFETCH(QString, typed);
    auto browser = makeBrowser();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    // The typed text has no scheme, yet the report must carry the full address that
    // m_server->address builds.
    browser->Navigate(typed.arg(m_server->hostAndPort()));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/b-shown")), 1, engineTimeout);
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/b.htm"))});
}

void TestWebBrowser::redirectReportsTheFinalAddress()
{
    m_server->setRedirect(QStringLiteral("/old.htm"), QStringLiteral("/c.htm"));
    auto browser = makeBrowser();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    // The browser asks for "/old.htm" and the server sends it on to "/c.htm".
    browser->Navigate(m_server->address(QStringLiteral("/old.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/c-shown")), 1, engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), engineTimeout);
    // A short pause so that a late report of the old address would show up before the comparison.
    QTest::qWait(300);
    // Only the address finally reached is reported, never the one that redirected.
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/c.htm"))});
}

// The page already shown, opened again: reported again, once, although its
// address did not change.
void TestWebBrowser::everyNavigationIsReportedOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("same address again") << QStringLiteral("navigate");
    QTest::newRow("same address as typed") << QStringLiteral("typed");
    QTest::newRow("reload") << QStringLiteral("reload");
}

void TestWebBrowser::everyNavigationIsReportedOnce()
{
    QFETCH(QString, how);
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    const QString a = m_server->address(QStringLiteral("/a.htm"));
    QCOMPARE(completedUrls(spy), QStringList{a});

    // Three ways of reaching the page already shown: the same full address, the bare host and
    // path, or a reload.
    if (how == QLatin1String("navigate"))
        browser->Navigate(a);
    else if (how == QLatin1String("typed"))
        browser->Navigate(m_server->hostAndPort() + QStringLiteral("/a.htm"));
    else
        browser->Refresh();
    // A second marker request proves the page was displayed again, even though the address stayed
    // the same.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a-shown")), 2, engineTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, engineTimeout);
    // Give a second report every chance to arrive.
    QTest::qWait(300);
    // Exactly two reports, both of A; a third would mean the repeat was reported twice.
    QCOMPARE(completedUrls(spy), (QStringList{a, a}));

    // And the next page still once.
    open(*browser, spy, QStringLiteral("/b.htm"));
    QTest::qWait(300);
    QCOMPARE(completedUrls(spy), (QStringList{a, a, m_server->address(QStringLiteral("/b.htm"))}));
}

void TestWebBrowser::pageIsReportedOnlyOnceReached()
{
    // The server keeps back its reply to "/b.htm" until release, so the navigation starts but
    // cannot reach the page.
    m_server->hold(QStringLiteral("/b.htm"));
    auto browser = makeBrowser();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));

    browser->Navigate(m_server->address(QStringLiteral("/b.htm")));
    // The request has arrived while its reply is still held.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/b.htm")), 1, engineTimeout);
    QTest::qWait(300);
    // Only A has been reported: asking for B does not count as reaching it.
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/a.htm"))});

    m_server->release();
    // Once the reply goes out, B is reached and reported as the second entry.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, engineTimeout);
    QCOMPARE(spy.last().at(0).toString(), m_server->address(QStringLiteral("/b.htm")));
}

// The page has been reached but is still loading (a picture is on its way)
// when it is opened again: both navigations reached it.
void TestWebBrowser::sameAddressWhileStillLoading()
{
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    const QString a = m_server->address(QStringLiteral("/a.htm"));
    // Holding the marker lets the page arrive while its loading never finishes.
    m_server->hold(QStringLiteral("/a-shown"));
    browser->Navigate(a);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a-shown")), 1, engineTimeout);
    // The report has already come while the marker is still held, so reaching the page is enough
    // and the load need not finish.
    QCOMPARE(completedUrls(spy), QStringList{a});

    // Same address again while the first load is still under way.
    browser->Navigate(a);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a.htm")), 2, engineTimeout);
    // Both the page and its marker are asked for a second time, which shows a real second
    // navigation happened.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a-shown")), 2, engineTimeout);
    m_server->release();
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, engineTimeout);
    QTest::qWait(300);
    // Each navigation is reported once. The first is not dropped and the second is not merged into
    // it.
    QCOMPARE(completedUrls(spy), (QStringList{a, a}));
}

void TestWebBrowser::unusableAddressesDoNothing_data()
{
    QTest::addColumn<QString>("address");
    // Each row must be rejected without navigating and without adding a history entry.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("   ");
    QTest::newRow("blank inside") << QStringLiteral("a b");
    QTest::newRow("lone bracket") << QStringLiteral("[");
    // A scheme with no host, which leaves nowhere to go.
    QTest::newRow("scheme without host") << QStringLiteral("http://");
}

void TestWebBrowser::unusableAddressesDoNothing()
{
    QFETCH(QString, address);
    auto browser = makeBrowser();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    // Nothing may be reported for this address, so the next report must be A's.
    browser->Navigate(address);
    // The next real navigation is the first thing the browser reports, and
    // it leaves nothing to go back to.
    open(*browser, spy, QStringLiteral("/a.htm"));
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/a.htm"))});
    // If the unusable address had made a history entry, GoBack would go there. Instead nothing
    // happens, and B follows A directly in the reports.
    browser->GoBack();
    open(*browser, spy, QStringLiteral("/b.htm"));
    QCOMPARE(completedUrls(spy),
             (QStringList{m_server->address(QStringLiteral("/a.htm")), m_server->address(QStringLiteral("/b.htm"))}));
}

void TestWebBrowser::unusableAddressesNeverReachTheEngine_data()
{
    // Same rows, now checked against a fake engine instead of the real one.
    unusableAddressesDoNothing_data();
}

void TestWebBrowser::unusableAddressesNeverReachTheEngine()
{
    QFETCH(QString, address);
    FakeBrowserEngine *fake = nullptr;
    // The browser builds its engine through this factory; the lambda keeps a pointer to the fake
    // so its recorded requests can be read afterwards.
    WebBrowser browser([&fake](QWidget *parent) { return fake = new FakeBrowserEngine(parent); });
    browser.Navigate(address);
    // Not a single request reached the engine, so WebBrowser itself turns these addresses away.
    QCOMPARE(fake->requests, QStringList());
}

void TestWebBrowser::nothingHappensWithoutHistoryOrPage()
{
    auto browser = makeBrowser();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    // With no page loaded, back, forward and reload all have nothing to act on.
    browser->GoBack();
    browser->GoForward();
    browser->Refresh();
    // Leaves 200 ms for any stray request or report to appear.
    QTest::qWait(200);
    QVERIFY(spy.isEmpty());
    QVERIFY(m_server->requests().isEmpty());

    // The browser still works, and one page alone leaves no way back or forward.
    open(*browser, spy, QStringLiteral("/a.htm"));
    // With only A in the history, back and forward have nowhere to go, so the next report is B's.
    browser->GoBack();
    browser->GoForward();
    open(*browser, spy, QStringLiteral("/b.htm"));
    QCOMPARE(completedUrls(spy),
             (QStringList{m_server->address(QStringLiteral("/a.htm")), m_server->address(QStringLiteral("/b.htm"))}));
}

void TestWebBrowser::backAndForwardFollowTheHistory()
{
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    open(*browser, spy, QStringLiteral("/b.htm"));

    browser->GoBack();
    // Going back is reported under A's address like any other navigation.
    QTRY_COMPARE_WITH_TIMEOUT(spy.last().at(0).toString(), m_server->address(QStringLiteral("/a.htm")), engineTimeout);
    // Pages are served "no-store", so going back loads A again.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a-shown")), 2, engineTimeout);

    browser->GoForward();
    QTRY_COMPARE_WITH_TIMEOUT(spy.last().at(0).toString(), m_server->address(QStringLiteral("/b.htm")), engineTimeout);
    // Forward loads B again as well, for the same no-store reason.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/b-shown")), 2, engineTimeout);

    // At the newest page there is nothing to go forward to: the next
    // navigation is the next thing reported.
    browser->GoForward();
    open(*browser, spy, QStringLiteral("/c.htm"));
    const QString a = m_server->address(QStringLiteral("/a.htm"));
    const QString b = m_server->address(QStringLiteral("/b.htm"));
    const QString c = m_server->address(QStringLiteral("/c.htm"));
    // Back and forward are each reported, so the list runs A, B, A, B, C; the last GoForward adds
    // nothing.
    QCOMPARE(completedUrls(spy), (QStringList{a, b, a, b, c}));
}

void TestWebBrowser::refreshRequestsThePageAgain()
{
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    // One request so far, which the reload must raise to two.
    QCOMPARE(m_server->requestCount(QStringLiteral("/a.htm")), 1);

    browser->Refresh();
    // The reload goes to the server again instead of being answered from a cache.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a.htm")), 2, engineTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/a-shown")), 2, engineTimeout);
    // The page stays where it was.
    QCOMPARE(spy.last().at(0).toString(), m_server->address(QStringLiteral("/a.htm")));
}

void TestWebBrowser::framesNeverReportTheirAddress()
{
    // The frame first loads one page, which then moves the frame on to a
    // second; only the second asks for its marker.
    m_server->setPage(QStringLiteral("/outer.htm"),
                      PageServer::page(QStringLiteral("Outer"), QStringLiteral("/outer-shown"),
                           QStringLiteral("<iframe src=\"/inner.htm\"></iframe>")));
    m_server->setPage(QStringLiteral("/inner.htm"),
                      QByteArrayLiteral("<html><body><script>location.href = '/inner2.htm';</script></body></html>"));
    m_server->setPage(QStringLiteral("/inner2.htm"),
                      PageServer::page(QStringLiteral("Inner"), QStringLiteral("/inner2-shown")));

    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    // open waits for the outer page's marker, so the page holding the frame is fully shown.
    open(*browser, spy, QStringLiteral("/outer.htm"));
    // The frame asks for its first page.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/inner.htm")), 1, engineTimeout);
    // The frame has moved on to its second page and displayed it.
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(QStringLiteral("/inner2-shown")), 1, engineTimeout);
    // Give a stray report from the frame every chance to arrive.
    QTest::qWait(300);
    // Only the top-level page is reported. Neither of the frame's two navigations appears.
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/outer.htm"))});
}

void TestWebBrowser::standInPageIsShownUnderItsAddress()
{
    auto browser = makeBrowser();
    browser->show();
    const QString unreachable = m_server->address(QStringLiteral("/c.htm"));
    browser->setStandIn([unreachable](const QUrl &address) {
        return address.toString() == unreachable
                   ? QStringLiteral("<!DOCTYPE html><html><head><title>Ours</title></head><body>Not here</body></html>")
                   : QString();
    });
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    browser->Navigate(unreachable);
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty() && spy.last().at(0).toString() == unreachable, engineTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(browser->engine()->view()->property("title").toString(), QStringLiteral("Ours"),
                              engineTimeout);
    QCOMPARE(m_server->requestCount(QStringLiteral("/c.htm")), 0);

    // Other addresses are loaded as ever.
    open(*browser, spy, QStringLiteral("/a.htm"));
    QTRY_COMPARE_WITH_TIMEOUT(browser->engine()->view()->property("title").toString(), QStringLiteral("A"),
                              engineTimeout);
}

void TestWebBrowser::navigatesWhileHidden()
{
    QWidget window;
    window.resize(800, 600);
    // The parent window owns the browser, so it is not freed separately.
    auto *browser = new WebBrowser({}, &window);
    browser->setGeometry(10, 10, 576, 561);
    // Hidden before the window is shown, so the browser never becomes visible.
    browser->hide();
    window.show();
    QVERIFY2(browser->engine(), qPrintable(browser->engineError()));

    QSignalSpy spy(browser, &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    // Navigating did not make the browser visible.
    QVERIFY(!browser->isVisible());
    open(*browser, spy, QStringLiteral("/b.htm"));
    browser->GoBack();
    // History works while hidden too: going back is reported under A's address.
    QTRY_COMPARE_WITH_TIMEOUT(spy.last().at(0).toString(), m_server->address(QStringLiteral("/a.htm")), engineTimeout);
}

// The page process dies: the pane shows our own short page until a page is
// reached again, by reloading or by opening any page.
void TestWebBrowser::killedPageProcessShowsOurOwnPage_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("reload") << QStringLiteral("reload");
    // Opening the page that was showing when the process died.
    QTest::newRow("same page again") << QStringLiteral("/a.htm");
    QTest::newRow("another page") << QStringLiteral("/b.htm");
}

void TestWebBrowser::killedPageProcessShowsOurOwnPage()
{
    QFETCH(QString, how);
    auto browser = makeBrowser();
    browser->show();
    QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
    open(*browser, spy, QStringLiteral("/a.htm"));
    QVERIFY(!browser->findChild<QLabel *>());
    // Process id of the page renderer, compared below with the one that replaces it.
    const qint64 before = PageProcess::pid(*browser);
    QVERIFY(before > 0);

    // The kill must succeed, or the rest of the test has nothing to check.
    QVERIFY(PageProcess::kill(*browser));
    QLabel *stopped = nullptr;
    // The assignment inside the condition keeps the label so it can be inspected once it shows up.
    QTRY_VERIFY_WITH_TIMEOUT((stopped = browser->findChild<QLabel *>()) && stopped->isVisible(), engineTimeout);
    QCOMPARE(stopped->text(), QStringLiteral("This page stopped working. Click Reload or Go to open it again."));
    // The message covers the whole pane.
    QCOMPARE(stopped->geometry(), browser->rect());
    // The crash itself adds no report.
    QCOMPARE(completedUrls(spy), QStringList{m_server->address(QStringLiteral("/a.htm"))});

    // A reload has to reach A again, while the other rows name their page directly.
    const QString page = how == QLatin1String("reload") ? QStringLiteral("/a.htm") : how;
    const QString marker = QString(page).replace(QStringLiteral(".htm"), QStringLiteral("-shown"));
    const int shown = m_server->requestCount(marker);
    if (how == QLatin1String("reload"))
        browser->Refresh();
    else
        browser->Navigate(m_server->address(page));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->requestCount(marker), shown + 1, engineTimeout);
    // The message goes away once a page is reached again.
    QTRY_VERIFY_WITH_TIMEOUT(stopped->isHidden(), engineTimeout);
    // Exactly one new report for the page reached after the crash.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, engineTimeout);
    QCOMPARE(spy.last().at(0).toString(), m_server->address(page));
    const qint64 after = PageProcess::pid(*browser);
    // A new page process with a different id is now running.
    QVERIFY(after > 0 && after != before);

    // Killed again, it says so again.
    QVERIFY(PageProcess::kill(*browser));
    // The same label object comes back, because the pointer taken earlier still shows it.
    QTRY_VERIFY_WITH_TIMEOUT(stopped->isVisible(), engineTimeout);
}

void TestWebBrowser::missingPluginIsReported()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QWidget parent;
    QString error;
    // The empty folder is the only place searched, so there is no plugin to find and nullptr comes
    // back.
    QCOMPARE(WebBrowser::loadPluginEngine(&parent, &error, {empty.path()}), nullptr);
    // The message names both the missing file and the folder searched.
    QVERIFY2(error.contains(WebBrowser::pluginFileName()), qPrintable(error));
    QVERIFY2(error.contains(empty.path()), qPrintable(error));
    // A failed load leaves nothing behind under the parent.
    QVERIFY(parent.children().isEmpty());
}

void TestWebBrowser::brokenPluginIsReported()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A file with the plugin's name but no library inside.
    QFile broken(folder.filePath(WebBrowser::pluginFileName()));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a shared library");
    broken.close();

    QWidget parent;
    QString error;
    // The file is found but cannot be loaded, so nullptr comes back.
    QCOMPARE(WebBrowser::loadPluginEngine(&parent, &error, {folder.path()}), nullptr);
    QVERIFY2(error.contains(QStringLiteral("could not be loaded")), qPrintable(error));
    // The message gives the full path of the file that failed.
    QVERIFY2(error.contains(broken.fileName()), qPrintable(error));
}

void TestWebBrowser::failedEngineShowsWhyAndDoesNothing()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    WebBrowser browser([&empty](QWidget *parent) {
        // No error string is passed here; the browser still records an error of its own, as
        // checked below.
        return WebBrowser::loadPluginEngine(parent, nullptr, {empty.path()});
    });
    browser.resize(576, 561);
    browser.show();
    QCOMPARE(browser.engine(), nullptr);
    QVERIFY(!browser.engineError().isEmpty());

    auto *label = browser.findChild<QLabel *>();
    QVERIFY(label);
    // The label opens with a fixed sentence and then contains the recorded error.
    QVERIFY2(label->text().startsWith(QStringLiteral("The web browser could not be started")), qPrintable(label->text()));
    QVERIFY(label->text().contains(browser.engineError()));
    // The message fills the whole pane, as the engine view would.
    QCOMPARE(label->geometry(), browser.rect());

    QSignalSpy spy(&browser, &WebBrowser::NavigateComplete2);
    // With no engine, every command is ignored quietly instead of failing.
    browser.Navigate(m_server->address(QStringLiteral("/a.htm")));
    browser.GoBack();
    browser.GoForward();
    browser.Refresh();
    QTest::qWait(200);
    QVERIFY(spy.isEmpty());
    // Nothing reached the server, so no command got past the browser.
    QVERIFY(m_server->requests().isEmpty());
}

void TestWebBrowser::nothingIsWrittenToDisk()
{
    // The page leaves a lasting cookie and local storage behind.
    m_server->setPage(QStringLiteral("/keep.htm"),
                      PageServer::page(QStringLiteral("Keep"), QStringLiteral("/keep-shown"),
                           QStringLiteral("<script>document.cookie = 'kept=1; max-age=86400';"
                                          "localStorage.setItem('kept', '1');</script>")));
    {
        // The browser lives only inside this block, so anything it writes as it shuts down has
        // already happened when the folders are checked.
        auto browser = makeBrowser();
        browser->show();
        QSignalSpy spy(browser.get(), &WebBrowser::NavigateComplete2);
        open(*browser, spy, QStringLiteral("/keep.htm"));
        // Opening another page gives the cookie and storage writes from the first page time to
        // finish.
        open(*browser, spy, QStringLiteral("/a.htm"));
    }
    // Extra time for late writes from the engine.
    QTest::qWait(500);
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
        const QString folder = qEnvironmentVariable(variable);
        // The folders must be set. Otherwise the check would walk an empty path and prove nothing.
        QVERIFY(!folder.isEmpty());
        // Walks every entry, hidden ones included, in every subfolder.
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList written;
        while (it.hasNext())
            written.append(it.next());
        // On failure, lists every path that was written.
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char(' '))));
    }
}

int main(int argc, char *argv[])
{
    // Whatever the engine might keep goes to folders of this test alone.
    EngineTestHome home;
    // Without its own folders the test cannot isolate the engine, so it exits with 1 before any
    // test runs.
    if (!home.isValid())
        return 1;

    // The browser engine shares OpenGL contexts with the windows, as in the game.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebBrowser test;
    // The application object has to be created before the test object, because the tests create
    // widgets.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webbrowser.moc"
