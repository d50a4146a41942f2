#include "platform/webbrowser.h"
#include "quiz_window/quiz.h"
#include "results/resulttexts.h"
#include "results/showresult.h"
#include "site/siteserver.h"
#include "site/siteservice.h"
#include "support/fakebrowserengine.h"
#include "support/gamefixture.h"
#include "support/siteclient.h"

#include <QApplication>
#include <QLineEdit>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A port that nothing listens on right now.
quint16 freePort()
{
    // Listens on an IPv4 loopback port chosen by the system and returns its number. The probe
    // closes on return, so the port is free again, though nothing holds it for the test. Gives 0
    // if listening fails.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
}

QString siteAddress(quint16 port, const QString &page = QStringLiteral("traffic.htm"))
{
    return QStringLiteral("http://devuvoz.localhost:%1/vb/Devuvoz/%2").arg(port).arg(page);
}

// Reads the process's memory map from /proc, so it is true once the plugin library is loaded into
// this process. Where /proc cannot be opened, it gives false.
bool mapsSitePlugin()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(SiteService::pluginFileName().toLatin1());
}

// Another program on the port: it answers every request as a web server of
// its own would, or not at all.
class ForeignProgram : public QObject
{
public:
    // With answers false, each connection is accepted and then left open without a reply. With
    // answers true, it sends a fixed reply naming another server and disconnects.
    explicit ForeignProgram(bool answers)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this, answers] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // The socket is the context object, so the handler goes away with the socket.
                connect(socket, &QTcpSocket::readyRead, socket, [socket, answers] {
                    if (!answers)
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nServer: Another/2.0\r\nContent-Length: 0\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
    }
    bool listen(quint16 port) { return m_server.listen(QHostAddress::LocalHost, port); }
    void close() { m_server.close(); }

private:
    QTcpServer m_server;
};

// A server whose port another program always holds.
class TakenPortServer : public SiteServer
{
public:
    using SiteServer::SiteServer;
    ListenResult listen(quint16) override { return ListenResult::PortInUse; }
    bool isListening() const override { return false; }
    QString errorString() const override { return QStringLiteral("Address in use"); }
    void askPortHolder(quint16) override
    {
        // Queued so the signal arrives after askPortHolder returns, as a real network answer
        // would. false means the holder is not this game.
        QMetaObject::invokeMethod(this, [this] { emit portHolderKnown(false); }, Qt::QueuedConnection);
    }
};

} // namespace

class TestSiteService : public QObject
{
    Q_OBJECT

private slots:
    void startsOnlyOnceTheWindowIsShown();
    void portTakenByAnotherProgramShowsOurPage_data();
    void portTakenByAnotherProgramShowsOurPage();
    void portHeldByAnotherCopyIsUsed();
    void quizPaneShowsOurPageWhenThePortIsTaken();
    void onlySiteAddressesAreStoodIn_data();
    void onlySiteAddressesAreStoodIn();
    void missingPluginIsReported();
};

void TestSiteService::startsOnlyOnceTheWindowIsShown()
{
    const quint16 port = freePort();
    QWidget window;
    window.resize(400, 300);
    SiteService service(port);
    service.startWhenShown(&window);
    // Gives the service time in which it must not start while the window is still hidden.
    QTest::qWait(200);
    QCOMPARE(service.state(), SiteService::State::NotStarted);
    // The plugin is not loaded before the window is shown.
    QVERIFY(!mapsSitePlugin());

    window.show();
    QTRY_COMPARE(service.state(), SiteService::State::Serving);
    QVERIFY(mapsSitePlugin());
    QVERIFY(service.errorString().isEmpty());

    SiteClient client(port);
    client.send("GET /vb/Devuvoz/ HTTP/1.1\r\nHost: devuvoz.localhost:" + QByteArray::number(port) + "\r\n\r\n");
    const auto reply = client.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QVERIFY(reply->body.contains("<title>"));
    // While serving, standInPage is empty, so the browser loads the real address.
    QVERIFY(service.standInPage(QUrl(siteAddress(port))).isEmpty());
}

void TestSiteService::portTakenByAnotherProgramShowsOurPage_data()
{
    QTest::addColumn<bool>("answers");
    QTest::newRow("a web server") << true;
    QTest::newRow("a silent program") << false;
}

void TestSiteService::portTakenByAnotherProgramShowsOurPage()
{
    QFETCH(bool, answers);
    const quint16 port = freePort();
    ForeignProgram other(answers);
    QVERIFY(other.listen(port));

    SiteService service(port);
    QSignalSpy states(&service, &SiteService::stateChanged);
    service.start();
    // start() returns while the holder is still being asked; the answer comes later.
    QCOMPARE(service.state(), SiteService::State::Asking);
    // The silent row must also reach PortInUse, so the service stops waiting on a holder that
    // never answers.
    QTRY_COMPARE_WITH_TIMEOUT(service.state(), SiteService::State::PortInUse, 10000);
    const QString reason = QStringLiteral("port %1 is in use by another program").arg(port);
    QCOMPARE(service.errorString(), reason);

    // The game goes on; a riddle page in the browser shows our page.
    WebBrowser browser([](QWidget *parent) { return new FakeBrowserEngine(parent); });
    browser.setStandIn([&service](const QUrl &address) { return service.standInPage(address); });
    auto *engine = qobject_cast<FakeBrowserEngine *>(browser.engine());
    QSignalSpy reached(&browser, &WebBrowser::NavigateComplete2);
    browser.Navigate(siteAddress(port));
    // The site address is handed to the engine as HTML to show under that address, not navigated.
    QCOMPARE(engine->requests, QStringList{QStringLiteral("html ") + siteAddress(port)});
    QVERIFY2(engine->shownHtml.constLast().contains(QStringLiteral("The riddle pages could not be served: ") + reason),
             qPrintable(engine->shownHtml.constLast()));
    // NavigateComplete2 still fires once with the site address, as if the page had loaded.
    QTRY_COMPARE(reached.size(), 1);
    QCOMPARE(reached.constFirst().at(0).toString(), siteAddress(port));

    // Other addresses load as ever.
    browser.Navigate(QStringLiteral("http://example.com/"));
    QCOMPARE(engine->requests.constLast(), QStringLiteral("navigate http://example.com/"));

    // Once the other program is gone, the site is served on the same port.
    browser.Navigate(siteAddress(port, QStringLiteral("weapons.htm")));
    QCOMPARE(engine->requests.constLast(), QStringLiteral("html ") + siteAddress(port, QStringLiteral("weapons.htm")));
    other.close();
    browser.Refresh();
    QCOMPARE(engine->requests.constLast(), QStringLiteral("navigate ") + siteAddress(port, QStringLiteral("weapons.htm")));
    QCOMPARE(service.state(), SiteService::State::Serving);
    QVERIFY(service.errorString().isEmpty());
}

void TestSiteService::portHeldByAnotherCopyIsUsed()
{
    const quint16 port = freePort();
    // Held by pointer so it can be destroyed mid-test, freeing the port.
    auto first = std::make_unique<SiteService>(port);
    first->start();
    QCOMPARE(first->state(), SiteService::State::Serving);

    SiteService second(port);
    second.start();
    // The holder answers as this game, so the second copy uses it and reports no error.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), SiteService::State::ServedByAnotherCopy, 10000);
    QVERIFY(second.errorString().isEmpty());
    QVERIFY(second.standInPage(QUrl(siteAddress(port))).isEmpty());

    // When the other copy ends, this one takes over.
    first.reset();
    // This standInPage call, made after the first copy is gone, comes before the service is found
    // Serving.
    QVERIFY(second.standInPage(QUrl(siteAddress(port))).isEmpty());
    QCOMPARE(second.state(), SiteService::State::Serving);
    SiteClient client(port);
    client.send("GET /vb/Devuvoz/traffic.htm HTTP/1.1\r\nHost: localhost:" + QByteArray::number(port) + "\r\n\r\n");
    const auto reply = client.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
}

void TestSiteService::quizPaneShowsOurPageWhenThePortIsTaken()
{
    // The game's own port, which the message below names as 1910. TakenPortServer never binds, so
    // no real port is taken.
    SiteService service(SiteService::gamePort(), [](QObject *parent) { return new TakenPortServer(parent); });
    service.start();
    QTRY_COMPARE(service.state(), SiteService::State::PortInUse);

    GameFixture game;
    FormContext context = game.context();
    context.browserStandIn = [&service](const QUrl &address) { return service.standInPage(address); };
    Quiz quiz(context);
    QCOMPARE(ShowResult(quiz, QStringLiteral("Right"), QStringLiteral("On to the hunt."), ResultTexts::trafficPage, false),
             QStringLiteral("ok"));
    const QString address = RiddleSite::pageAddress(ResultTexts::trafficPage);
    QCOMPARE(game.engine->requests, QStringList{QStringLiteral("html ") + address});
    QVERIFY(game.engine->shownHtml.constLast().contains(
        QStringLiteral("The riddle pages could not be served: port 1910 is in use by another program")));
    QCOMPARE(quiz.addressbar->text(), address);
}

void TestSiteService::onlySiteAddressesAreStoodIn_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("stoodIn");
    // No server ever listens in these rows, so any port number works.
    const quint16 port = 47913;
    QTest::newRow("page") << siteAddress(port) << true;
    QTest::newRow("host in capitals") << QStringLiteral("http://DEVUVOZ.LOCALHOST:%1/vb/Devuvoz/").arg(port) << true;
    // A root path on the port counts too; the path is not checked, only the scheme, host and port.
    QTest::newRow("localhost") << QStringLiteral("http://localhost:%1/").arg(port) << true;
    QTest::newRow("127.0.0.1") << QStringLiteral("http://127.0.0.1:%1/vb/Devuvoz/x.htm").arg(port) << true;
    QTest::newRow("::1") << QStringLiteral("http://[::1]:%1/vb/Devuvoz/").arg(port) << true;
    QTest::newRow("other port") << QStringLiteral("http://devuvoz.localhost:%1/vb/Devuvoz/").arg(port + 1) << false;
    QTest::newRow("no port") << QStringLiteral("http://devuvoz.localhost/vb/Devuvoz/") << false;
    // Only http counts; https on the same host and port is not stood in.
    QTest::newRow("https") << QStringLiteral("https://devuvoz.localhost:%1/vb/Devuvoz/").arg(port) << false;
    QTest::newRow("other host") << QStringLiteral("http://example.com:%1/vb/Devuvoz/").arg(port) << false;
}

void TestSiteService::onlySiteAddressesAreStoodIn()
{
    QFETCH(QString, address);
    QFETCH(bool, stoodIn);
    // A server that can never listen: the site is unavailable.
    SiteService service(47913, [](QObject *) { return nullptr; });
    service.start();
    QCOMPARE(service.state(), SiteService::State::Unavailable);
    QCOMPARE(!service.standInPage(QUrl(address)).isEmpty(), stoodIn);
}

void TestSiteService::missingPluginIsReported()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QObject parent;
    QString error;
    // The search path is only the empty folder. The error must name both the plugin file and the
    // folder searched.
    QCOMPARE(SiteService::loadPluginServer(&parent, &error, {empty.path()}), nullptr);
    QVERIFY2(error.contains(SiteService::pluginFileName()), qPrintable(error));
    QVERIFY2(error.contains(empty.path()), qPrintable(error));

    SiteService service(47914, [&empty](QObject *parent) {
        // A null error pointer is allowed.
        return SiteService::loadPluginServer(parent, nullptr, {empty.path()});
    });
    // start() is never called here: standInPage alone leaves the service Unavailable and gives the
    // failure page.
    const QString page = service.standInPage(QUrl(siteAddress(47914)));
    QCOMPARE(service.state(), SiteService::State::Unavailable);
    QVERIFY2(page.contains(QStringLiteral("The riddle pages could not be served: ")), qPrintable(page));
}

// A full application object, since Quiz and the browser build widgets.
QTEST_MAIN(TestSiteService)
#include "tst_siteservice.moc"
