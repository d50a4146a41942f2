#include "results/showresult.h"
#include "site/siteservice.h"
#include "support/enginetesthome.h"
#include "support/freeport.h"

#include <QApplication>
#include <QDir>
#include <QMutex>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineView>

#include <memory>

#include <unistd.h>

// The riddle site's pages in the real browser engine, served by the game's
// own server: each loads whole, with no script error and no request that
// leaves the site, and the weapons game plays by mouse and keyboard.

namespace {

constexpr int engineTimeout = 60000;
const QString sitePath = QStringLiteral("/vb/Devuvoz/");

// Every console message of error level, CSP violations included.
class ConsolePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;

    QStringList errors;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int line,
                                  const QString &source) override
    {
        if (level == ErrorMessageLevel)
            errors.append(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message));
    }
};

// Every request the engine makes, pages, pictures, styles and scripts alike.
class RequestLog : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QMutexLocker lock(&m_mutex);
        m_urls.append(info.requestUrl());
    }
    QList<QUrl> take()
    {
        const QMutexLocker lock(&m_mutex);
        return std::exchange(m_urls, {});
    }

private:
    QMutex m_mutex;
    QList<QUrl> m_urls;
};

QString pagesFolder()
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/site/pages");
}

} // namespace

class TestSitePages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void everyPageLoadsWhole_data();
    void everyPageLoadsWhole();
    void weaponsGameRefusesWrongDropsAndRevealsThePassword();

private:
    QString address(const QString &file) const;
    bool isOnSite(const QUrl &url) const;
    // Loads address and waits until the page and its scripts have run.
    void load(const QString &address);
    // Runs script in the page and waits for its value.
    QVariant js(const QString &script);
    // Where element id is shown in the view, scrolled into sight first.
    QPoint centreOf(const QString &id);
    // A click of button on element id, once it is on the screen.
    void click(const QString &id, Qt::MouseButton button = Qt::LeftButton);
    void dragAndDrop(const QString &weapon, const QString &army);
    QWidget *input() const { return m_view->focusProxy(); }

    QObject m_owner;
    SiteServer *m_server = nullptr;
    quint16 m_port = 0;
    RequestLog m_requests;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEngineView> m_view;
    ConsolePage *m_page = nullptr;
};

void TestSitePages::initTestCase()
{
    QString error;
    m_server = SiteService::loadPluginServer(&m_owner, &error);
    QVERIFY2(m_server, qPrintable(error));
    m_port = listenOnFreePort(*m_server);
    QVERIFY2(m_port && m_server->isListening(), qPrintable(m_server->errorString()));

    // As in the game: off the record, at the pane's size.
    m_profile = std::make_unique<QWebEngineProfile>();
    m_profile->setUrlRequestInterceptor(&m_requests);
    m_view = std::make_unique<QWebEngineView>();
    m_page = new ConsolePage(m_profile.get(), m_view.get());
    m_view->setPage(m_page);
    m_view->resize(595, 426);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestSitePages::cleanupTestCase()
{
    // The page goes before its profile.
    m_view.reset();
    m_profile.reset();
}

void TestSitePages::init()
{
    m_page->errors.clear();
    m_requests.take();
}

QString TestSitePages::address(const QString &file) const
{
    return QStringLiteral("http://devuvoz.localhost:%1%2%3").arg(m_port).arg(sitePath, file);
}

bool TestSitePages::isOnSite(const QUrl &url) const
{
    if (url.scheme() != QLatin1String("http") || url.host() != QLatin1String("devuvoz.localhost")
        || url.port() != m_port)
        return false;
    // The engine itself asks the server for its default icon, since the
    // pages name none; the server answers that it has none.
    return url.path().startsWith(sitePath) || url.path() == QLatin1String("/favicon.ico");
}

void TestSitePages::load(const QString &address)
{
    QSignalSpy finished(m_page, &QWebEnginePage::loadFinished);
    m_view->load(QUrl(address));
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), engineTimeout);
    QVERIFY2(finished.last().at(0).toBool(), qPrintable(address));
    // Deferred scripts have run once the document is complete; a turn of the
    // page's own event loop lets their first timers and errors through.
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.readyState")).toString(), QStringLiteral("complete"),
                              engineTimeout);
    js(QStringLiteral("new Promise(function (done) { setTimeout(function () { done(1); }, 50); })"));
}

QVariant TestSitePages::js(const QString &script)
{
    QVariant value;
    bool answered = false;
    m_page->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, engineTimeout))
        qWarning("No answer from the page to: %s", qPrintable(script));
    return value;
}

QPoint TestSitePages::centreOf(const QString &id)
{
    // Scrolled so that nothing covers the element's centre (the weapons
    // page keeps its flags on top of what scrolls beneath them).
    const QVariantList box = js(QStringLiteral("(function () {"
                                               "  var e = document.getElementById('%1');"
                                               "  var blocks = ['center', 'end', 'start', 'nearest'];"
                                               "  for (var i = 0; i < blocks.length; ++i) {"
                                               "    e.scrollIntoView({block: blocks[i], inline: 'nearest'});"
                                               "    var r = e.getBoundingClientRect();"
                                               "    var x = r.left + r.width / 2, y = r.top + r.height / 2;"
                                               "    if (e.contains(document.elementFromPoint(x, y)))"
                                               "      return [x, y];"
                                               "  }"
                                               "  return [];"
                                               "})()")
                                    .arg(id))
                                 .toList();
    return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint(-1, -1);
}

void TestSitePages::click(const QString &id, Qt::MouseButton button)
{
    const QPoint where = centreOf(id);
    QVERIFY2(where.x() >= 0, qPrintable(id));
    // Scrolling is drawn on the next frames; input before them can land on
    // what was there before.
    js(QStringLiteral("new Promise(function (done) {"
                      "  requestAnimationFrame(function () { requestAnimationFrame(function () { done(1); }); });"
                      "})"));
    QTest::mouseClick(input(), button, {}, where);
}

// Offscreen, a real drag cannot be made: the engine sees the press and
// starts the page's drag (dragstart), but Qt's drag ends at once without a
// target. So the drag and the drop are the page's own DOM events, with a
// DataTransfer as a browser fills it.
void TestSitePages::dragAndDrop(const QString &weapon, const QString &army)
{
    js(QStringLiteral("(function () {"
                      "  var weapon = document.getElementById('%1');"
                      "  var column = document.getElementById('army-%2');"
                      "  var data = new DataTransfer();"
                      "  function fire(target, type) {"
                      "    target.dispatchEvent(new DragEvent(type, {bubbles: true, cancelable: true, dataTransfer: data}));"
                      "  }"
                      "  fire(weapon, 'dragstart');"
                      "  fire(column, 'dragenter');"
                      "  fire(column, 'dragover');"
                      "  fire(column, 'drop');"
                      "  fire(weapon, 'dragend');"
                      "  return 1;"
                      "})()")
           .arg(weapon, army));
}

void TestSitePages::everyPageLoadsWhole_data()
{
    QTest::addColumn<QString>("file");
    const QStringList pages = QDir(pagesFolder()).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    QVERIFY2(pages.size() >= 11, qPrintable(pagesFolder()));
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << page;
    // The site's own address answers with the level page.
    QTest::newRow("base address") << QString();
}

void TestSitePages::everyPageLoadsWhole()
{
    QFETCH(QString, file);
    load(address(file));
    if (QTest::currentTestFailed())
        return;

    // Ours, not a browser's error page.
    QCOMPARE(m_view->url(), QUrl(address(file)));
    QVERIFY(!m_view->title().isEmpty());
    QVERIFY2(!m_view->title().contains(address(file)), qPrintable(m_view->title()));
    QVERIFY2(js(QStringLiteral("document.querySelector('link[rel=stylesheet][href=\"site.css\"]') !== null")).toBool(),
             "every page uses the site's stylesheet");

    // Every picture and stylesheet arrived.
    const QStringList missing =
        js(QStringLiteral("Array.prototype.slice.call(document.images)"
                          ".filter(function (i) { return !(i.complete && i.naturalWidth > 0); })"
                          ".map(function (i) { return i.src; })"
                          ".concat(Array.prototype.slice.call(document.querySelectorAll('link[rel=stylesheet]'))"
                          "  .filter(function (l) { return !l.sheet; }).map(function (l) { return l.href; }))"))
            .toStringList();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));

    QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));

    const QList<QUrl> requests = m_requests.take();
    QVERIFY(!requests.isEmpty());
    for (const QUrl &url : requests)
        QVERIFY2(isOnSite(url), qPrintable(url.toString()));
}

void TestSitePages::weaponsGameRefusesWrongDropsAndRevealsThePassword()
{
    load(address(QStringLiteral("weapons.htm")));
    if (QTest::currentTestFailed())
        return;
    const auto game = [this](const QString &attribute) {
        return js(QStringLiteral("document.getElementById('weapons-game').getAttribute('%1')").arg(attribute))
            .toString();
    };
    const auto placedWith = [this](const QString &weapon) {
        return js(QStringLiteral("document.getElementById('%1').getAttribute('data-placed')").arg(weapon)).toString();
    };
    const auto message = [this] {
        return js(QStringLiteral("document.getElementById('message').textContent")).toString();
    };
    const QString unsolved = js(QStringLiteral("document.body.innerText")).toString();
    QVERIFY(!unsolved.contains(QStringLiteral("walrus"), Qt::CaseInsensitive));

    // A right click zooms a weapon; Escape closes the view.
    click(QStringLiteral("w-smle"), Qt::RightButton);
    QTRY_VERIFY_WITH_TIMEOUT(js(QStringLiteral("document.getElementById('zoom').open")).toBool(), engineTimeout);
    QCOMPARE(js(QStringLiteral("document.getElementById('zoom-name').textContent")).toString(),
             QStringLiteral("Short Magazine Lee–Enfield rifle"));
    QTest::keyClick(input(), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!js(QStringLiteral("document.getElementById('zoom').open")).toBool(), engineTimeout);

    // Dragged onto the wrong flag, a weapon is refused and stays in the armoury.
    dragAndDrop(QStringLiteral("w-mark1"), QStringLiteral("germany"));
    QTRY_VERIFY_WITH_TIMEOUT(message().startsWith(QStringLiteral("No: the Mark I tank")), engineTimeout);
    QCOMPARE(game(QStringLiteral("data-last-drop")), QStringLiteral("refused"));
    QCOMPARE(placedWith(QStringLiteral("w-mark1")), QString());
    QCOMPARE(game(QStringLiteral("data-placed-count")), QStringLiteral("0"));

    // By mouse: a click on a weapon picks it up, a click on a flag drops it.
    click(QStringLiteral("w-lebel"));
    QTRY_VERIFY_WITH_TIMEOUT(message().startsWith(QStringLiteral("Picked up the Lebel rifle")), engineTimeout);
    click(QStringLiteral("flag-uk"));
    QTRY_VERIFY_WITH_TIMEOUT(message().startsWith(QStringLiteral("No: the Lebel rifle")), engineTimeout);
    QCOMPARE(placedWith(QStringLiteral("w-lebel")), QString());
    click(QStringLiteral("w-lebel"));
    QTRY_VERIFY_WITH_TIMEOUT(message().startsWith(QStringLiteral("Picked up the Lebel rifle")), engineTimeout);
    click(QStringLiteral("flag-france"));
    QTRY_COMPARE_WITH_TIMEOUT(placedWith(QStringLiteral("w-lebel")), QStringLiteral("france"), engineTimeout);
    QCOMPARE(game(QStringLiteral("data-placed-count")), QStringLiteral("1"));

    // By keyboard: Enter picks the weapon up and goes to the first flag (the
    // United Kingdom's); the arrows move between flags, Enter drops.
    js(QStringLiteral("document.getElementById('w-mg08').focus(); 1"));
    m_view->setFocus();
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("flag-uk"),
                              engineTimeout);
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(message().startsWith(QStringLiteral("No: the MG 08")), engineTimeout);
    QCOMPARE(placedWith(QStringLiteral("w-mg08")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("w-mg08"),
                              engineTimeout);
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("flag-uk"),
                              engineTimeout);
    QTest::keyClick(input(), Qt::Key_Right);
    QTest::keyClick(input(), Qt::Key_Right);
    QTRY_COMPARE_WITH_TIMEOUT(js(QStringLiteral("document.activeElement.id")).toString(),
                              QStringLiteral("flag-germany"), engineTimeout);
    QTest::keyClick(input(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(placedWith(QStringLiteral("w-mg08")), QStringLiteral("germany"), engineTimeout);

    // The rest by drag and drop; the password shows only with the last one.
    const QList<std::pair<QString, QString>> rest{
        {QStringLiteral("w-mark1"), QStringLiteral("uk")},         {QStringLiteral("w-gewehr98"), QStringLiteral("germany")},
        {QStringLiteral("w-canon75"), QStringLiteral("france")},   {QStringLiteral("w-vickers"), QStringLiteral("uk")},
        {QStringLiteral("w-bigbertha"), QStringLiteral("germany")}, {QStringLiteral("w-renaultft"), QStringLiteral("france")},
        {QStringLiteral("w-smle"), QStringLiteral("uk")}};
    for (const auto &[weapon, army] : rest) {
        QCOMPARE(game(QStringLiteral("data-solved")), QStringLiteral("false"));
        QVERIFY(js(QStringLiteral("document.getElementById('solved').hidden")).toBool());
        dragAndDrop(weapon, army);
        QTRY_COMPARE_WITH_TIMEOUT(placedWith(weapon), army, engineTimeout);
    }
    QTRY_COMPARE_WITH_TIMEOUT(game(QStringLiteral("data-solved")), QStringLiteral("true"), engineTimeout);
    QCOMPARE(game(QStringLiteral("data-placed-count")), QStringLiteral("9"));
    QCOMPARE(js(QStringLiteral("document.getElementById('password').textContent")).toString(),
             QStringLiteral("walrus is wet"));
    // Shown on the page, not only present in it.
    QVERIFY(js(QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("walrus is wet")));

    QVERIFY2(m_page->errors.isEmpty(), qPrintable(m_page->errors.join(QLatin1Char('\n'))));
    for (const QUrl &url : m_requests.take())
        QVERIFY2(isOnSite(url), qPrintable(url.toString()));
}

int main(int argc, char *argv[])
{
    EngineTestHome home;
    if (!home.isValid())
        return 1;
    // The engine is used directly here, not through the game's plugin, which
    // would do the same: Chromium refuses to run as root with its sandbox.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestSitePages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sitepages.moc"
