/*
 * Tests the riddle-site HTTP server end to end over real loopback connections. initTestCase starts
 * one HttpSiteServer on a free port, and every test shares it through m_port. Each test builds raw
 * requests with get() and host(), sends them through SiteClient (via ask() or its own client), and
 * compares the status, the headers checked by verifyGuardHeaders and the body against the file
 * read from the :/devuvoz-site resources. Tests that send refused or malformed requests end with
 * stillServes(), so one bad connection is shown to leave the server answering new ones. One test
 * goes through QNetworkAccessManager instead, and the last two check the listening addresses and a
 * second server on the taken port.
 */
#include "questions/questiontexts.h"
#include "results/resulttexts.h"
#include "results/showresult.h"
#include "site/server/guardedsocket.h"
#include "site/server/httpsiteserver.h"
#include "site/server/siteanswer.h"
#include "site/server/sitefiles.h"
#include "site/server/sitehttpserver.h"
#include "support/freeport.h"
#include "support/siteclient.h"

#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Exact Content-Security-Policy value every answer must carry. It is compared byte for byte, so
// any change to the server's policy has to be repeated here.
const QByteArray policy = "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; "
                          "object-src 'none'; base-uri 'none'; form-action 'self'; frame-ancestors 'self'";
// Expected type of HTML pages and also of every status page (400, 403, 404, 405, 411, 413, 414,
// 431), since the refusal tests compare against it.
const QByteArray htmlType = "text/html; charset=utf-8";

// Every page the game opens on the riddle site, by the names it opens them.
QStringList pagesTheGameOpens()
{
    // Each name is a page name without extension; the test adds ".htm" before comparing with the
    // resource. "index" is the level page.
    return {ResultTexts::trafficPage,  ResultTexts::weaponsPage,  ResultTexts::finalPage,
            ResultTexts::soldier2Page, ResultTexts::soldier3Page, QuestionTexts::planPage,
            QuestionTexts::killedPage, QuestionTexts::soldier1Page, QStringLiteral("index")};
}

// Takes only the path of the game's page address, kept percent-encoded, so it can go on a request
// line as is and the port in the address does not matter.
QByteArray pagePath(const QString &name)
{
    return QUrl(RiddleSite::pageAddress(name)).path(QUrl::FullyEncoded).toLatin1();
}

// Expected content comes straight from the resource tree the server serves. A missing file gives
// an empty array, so callers that need real content also check the body itself.
QByteArray resource(const QString &name)
{
    QFile file(QStringLiteral(":/devuvoz-site/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSiteServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesTheGameOpensAreServed_data();
    void pagesTheGameOpensAreServed();
    void baseAddressServesTheLevelPage();
    void everyFileOfTheSiteIsServedWithItsType();
    void siteHostsAreServed_data();
    void siteHostsAreServed();
    void otherHostsAreForbidden_data();
    void otherHostsAreForbidden();
    void onlyGetAndHeadAreAllowed_data();
    void onlyGetAndHeadAreAllowed();
    void headGivesTheHeadersWithoutTheBody();
    void unknownPagesAreNotFound();
    void hostilePathsNeverLeaveTheSite_data();
    void hostilePathsNeverLeaveTheSite();
    void requestsArriveInPiecesAndInRows();
    void malformedRequestsAreRefused_data();
    void malformedRequestsAreRefused();
    void oversizedRequestsAreRefusedAtTheLimit_data();
    void oversizedRequestsAreRefusedAtTheLimit();
    void listensOnLoopbackOnly();
    void takenPortIsReported();

private:
    // Host value the server accepts: the site name plus the port the test server listens on.
    // otherHostsAreForbidden shows that no port or another port gets 403.
    QByteArray host() const { return "devuvoz.localhost:" + QByteArray::number(m_port); }
    QByteArray get(const QByteArray &path, const QByteArray &method = "GET") const
    {
        // Builds a complete request head with no body. For example, with port 5000,
        // get("/vb/Devuvoz/") gives "GET /vb/Devuvoz/ HTTP/1.1\r\nHost:
        // devuvoz.localhost:5000\r\n\r\n".
        return method + ' ' + path + " HTTP/1.1\r\nHost: " + host() + "\r\n\r\n";
    }
    // Sends raw on a new connection and reads the answer.
    std::optional<SiteReply> ask(const QByteArray &raw, bool head = false);
    // The server still answers a new client with the level page.
    bool stillServes();
    // Header names are looked up in lower case, as SiteReply stores them. The server header is
    // checked only by its prefix, so anything may follow the slash.
    void verifyGuardHeaders(const SiteReply &reply, const QByteArray &type);

    // One server for the whole test case, kept until the test object ends. A test that leaves it
    // broken makes the later tests fail too.
    std::unique_ptr<HttpSiteServer> m_server;
    quint16 m_port = 0;
};

void TestSiteServer::initTestCase()
{
    m_server = std::make_unique<HttpSiteServer>();
    // listenOnFreePort gives 0 when no port could be taken; the check then prints the server's own
    // error string.
    m_port = listenOnFreePort(*m_server);
    QVERIFY2(m_port && m_server->isListening(), qPrintable(m_server->errorString()));
}

std::optional<SiteReply> TestSiteServer::ask(const QByteArray &raw, bool head)
{
    // A new client per call, so each ask uses its own connection. head tells next() that the
    // answer carries no body to read.
    SiteClient client(m_port);
    client.send(raw);
    return client.next(head);
}

bool TestSiteServer::stillServes()
{
    // The base path with its slash serves index.htm, the level page.
    const auto reply = ask(get("/vb/Devuvoz/"));
    return reply && reply->status == 200 && reply->body == resource(QStringLiteral("index.htm"));
}

void TestSiteServer::verifyGuardHeaders(const SiteReply &reply, const QByteArray &type)
{
    QCOMPARE(reply.headers.value("content-type"), type);
    QCOMPARE(reply.headers.value("x-content-type-options"), QByteArray("nosniff"));
    QCOMPARE(reply.headers.value("content-security-policy"), policy);
    QCOMPARE(reply.headers.value("cache-control"), QByteArray("no-cache"));
    QVERIFY(reply.headers.value("server").startsWith("Devuvoz/"));
}

void TestSiteServer::pagesTheGameOpensAreServed_data()
{
    QTest::addColumn<QString>("name");
    // Each row is named after its page, so a failure names the page.
    for (const QString &name : pagesTheGameOpens())
        QTest::newRow(qPrintable(name)) << name;
}

void TestSiteServer::pagesTheGameOpensAreServed()
{
    QFETCH(QString, name);
    // Through Qt's own HTTP client, as a browser would ask.
    QNetworkAccessManager network;
    // Without NoProxy, a system proxy could take the loopback request and the server would never
    // see it.
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QString(pagePath(name)))));
    request.setRawHeader("Host", host());
    // The reply is owned here and deleted when the test returns, on failure as well.
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    // The wait lasts at most 10 seconds; a hung server fails here instead of blocking the run.
    QVERIFY(finished.wait(10000));

    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    QCOMPARE(reply->rawHeader("Content-Type"), htmlType);
    QCOMPARE(reply->rawHeader("X-Content-Type-Options"), QByteArray("nosniff"));
    QCOMPARE(reply->rawHeader("Content-Security-Policy"), policy);
    const QByteArray body = reply->readAll();
    QCOMPARE(body, resource(name + QStringLiteral(".htm")));
    // Guards against both sides being empty, which the comparison above would let pass.
    QVERIFY(body.contains("<title>"));
}

void TestSiteServer::baseAddressServesTheLevelPage()
{
    // The game's address is fixed on port 1910, while the test server runs on a free port. Only
    // the path is taken from the address.
    QCOMPARE(QUrl(RiddleSite::baseAddress).port(), 1910);
    const auto reply = ask(get(QUrl(RiddleSite::baseAddress).path().toLatin1()));
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    verifyGuardHeaders(*reply, htmlType);
    QCOMPARE(reply->body, resource(QStringLiteral("index.htm")));

    // Without its slash the address is sent on to the site.
    const auto moved = ask(get("/vb/Devuvoz"));
    QVERIFY(moved);
    // 308 keeps the method on the second request. The location is a bare path, so the browser
    // stays on the same host and port.
    QCOMPARE(moved->status, 308);
    QCOMPARE(moved->headers.value("location"), QByteArray("/vb/Devuvoz/"));
}

void TestSiteServer::everyFileOfTheSiteIsServedWithItsType()
{
    // A file a page author adds that the server would not serve fails here.
    QStringList resources;
    // Lists files in all subfolders. The mid() below strips the prefix, so
    // ":/devuvoz-site/img/a.png" becomes "img/a.png", the same form as in a request path.
    QDirIterator files(QStringLiteral(":/devuvoz-site"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        resources.append(files.next().mid(QStringLiteral(":/devuvoz-site/").size()));
    // Without this check, an empty listing would let the loop pass with nothing tested.
    QVERIFY(resources.contains(QStringLiteral("site.css")));

    for (const QString &name : std::as_const(resources)) {
        const QByteArray type = SiteFiles::typeOf(name);
        // An empty type from typeOf means the server refuses that kind of file.
        QVERIFY2(!type.isEmpty(), qPrintable(name + QStringLiteral(" is of a kind the site does not serve")));
        const auto reply = ask(get("/vb/Devuvoz/" + name.toLatin1()));
        QVERIFY2(reply, qPrintable(name));
        QCOMPARE(reply->status, 200);
        verifyGuardHeaders(*reply, type);
        QCOMPARE(reply->body, resource(name));
    }
    // Fixed types per extension, checked apart from which files the site happens to hold.
    QCOMPARE(SiteFiles::typeOf(QStringLiteral("a.css")), QByteArray("text/css; charset=utf-8"));
    QCOMPARE(SiteFiles::typeOf(QStringLiteral("a.js")), QByteArray("text/javascript; charset=utf-8"));
    QCOMPARE(SiteFiles::typeOf(QStringLiteral("img/a.svg")), QByteArray("image/svg+xml; charset=utf-8"));
    QCOMPARE(SiteFiles::typeOf(QStringLiteral("img/a.png")), QByteArray("image/png"));
}

void TestSiteServer::siteHostsAreServed_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("devuvoz.localhost") << QStringLiteral("devuvoz.localhost");
    // The host name is matched without regard to case.
    QTest::newRow("upper case") << QStringLiteral("DEVUVOZ.LocalHost");
    QTest::newRow("localhost") << QStringLiteral("localhost");
    QTest::newRow("127.0.0.1") << QStringLiteral("127.0.0.1");
    // The IPv6 loopback address, in brackets as it must appear in a Host header.
    QTest::newRow("[::1]") << QStringLiteral("[::1]");
}

void TestSiteServer::siteHostsAreServed()
{
    QFETCH(QString, name);
    const auto reply = ask("GET /vb/Devuvoz/ HTTP/1.1\r\nHost: " + name.toLatin1() + ':' + QByteArray::number(m_port)
                           + "\r\n\r\n");
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
}

void TestSiteServer::otherHostsAreForbidden_data()
{
    // Each row holds the whole header line with its CRLF, so the "none" row sends a request with
    // no Host header at all.
    QTest::addColumn<QByteArray>("hostLine");
    const QByteArray port = QByteArray::number(m_port);
    QTest::newRow("another site") << QByteArray("Host: example.com\r\n");
    QTest::newRow("another site on the port") << "Host: example.com:" + port + "\r\n";
    // Starts with an accepted name but belongs to another domain, so a prefix or suffix match on
    // the name must not let it through.
    QTest::newRow("rebinding name") << "Host: devuvoz.localhost.example.com:" + port + "\r\n";
    QTest::newRow("no port") << QByteArray("Host: devuvoz.localhost\r\n");
    QTest::newRow("other port") << QByteArray("Host: devuvoz.localhost:1\r\n");
    // The trailing dot names the same host in DNS, but the server still refuses it.
    QTest::newRow("trailing dot") << "Host: localhost.:" + port + "\r\n";
    QTest::newRow("user part") << "Host: x@localhost:" + port + "\r\n";
    QTest::newRow("empty") << QByteArray("Host: \r\n");
    QTest::newRow("none") << QByteArray();
}

void TestSiteServer::otherHostsAreForbidden()
{
    QFETCH(QByteArray, hostLine);
    // The blank line after hostLine ends the head.
    const auto reply = ask("GET /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "\r\n");
    QVERIFY(reply);
    QCOMPARE(reply->status, 403);
    verifyGuardHeaders(*reply, htmlType);
    QCOMPARE(reply->body, SiteAnswer::statusPage(403).body);
}

void TestSiteServer::onlyGetAndHeadAreAllowed_data()
{
    QTest::addColumn<QByteArray>("request");
    // Shared middle of each request: path, version and Host header. Each row adds its own end,
    // with a body as long as its Content-Length where one is given.
    const QByteArray head = " /vb/Devuvoz/index.htm HTTP/1.1\r\nHost: " + host() + "\r\n";
    // "x=1&y" is 5 bytes, matching Content-Length: 5.
    QTest::newRow("POST") << "POST" + head + "Content-Length: 5\r\n\r\nx=1&y";
    QTest::newRow("PUT") << "PUT" + head + "Content-Length: 3\r\n\r\nabc";
    QTest::newRow("DELETE") << "DELETE" + head + "\r\n";
    QTest::newRow("PATCH") << "PATCH" + head + "Content-Length: 0\r\n\r\n";
    QTest::newRow("OPTIONS") << "OPTIONS" + head + "\r\n";
    QTest::newRow("TRACE") << "TRACE" + head + "\r\n";
    QTest::newRow("unknown") << "BREW" + head + "\r\n";
}

void TestSiteServer::onlyGetAndHeadAreAllowed()
{
    QFETCH(QByteArray, request);
    SiteClient client(m_port);
    client.send(request);
    const auto reply = client.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, 405);
    QCOMPARE(reply->headers.value("allow"), QByteArray("GET, HEAD"));
    verifyGuardHeaders(*reply, htmlType);
    QCOMPARE(reply->body, SiteAnswer::statusPage(405).body);
    // The connection goes on serving.
    client.send(get("/vb/Devuvoz/site.css"));
    const auto next = client.next();
    QVERIFY(next);
    QCOMPARE(next->status, 200);
}

void TestSiteServer::headGivesTheHeadersWithoutTheBody()
{
    SiteClient client(m_port);
    // Both on one connection: a body after the HEAD answer would be read as
    // the start of the next answer.
    client.send(get("/vb/Devuvoz/traffic.htm", "HEAD") + get("/vb/Devuvoz/site.css"));
    // true makes next() read only the head of the HEAD answer.
    const auto head = client.next(true);
    QVERIFY(head);
    QCOMPARE(head->status, 200);
    verifyGuardHeaders(*head, htmlType);
    // HEAD reports the length the GET of the same page would send.
    QCOMPARE(head->headers.value("content-length").toLongLong(), resource(QStringLiteral("traffic.htm")).size());
    const auto next = client.next();
    QVERIFY(next);
    QCOMPARE(next->status, 200);
    QCOMPARE(next->headers.value("content-type"), QByteArray("text/css; charset=utf-8"));
    QCOMPARE(next->body, resource(QStringLiteral("site.css")));
}

void TestSiteServer::unknownPagesAreNotFound()
{
    // Each path misses by a little: the case of a file or folder, the bare root, a favicon, a
    // slash after a file name. Matching is exact and case-sensitive.
    for (const QByteArray &path : {QByteArray("/vb/Devuvoz/nosuchpage.htm"), QByteArray("/vb/Devuvoz/INDEX.HTM"),
                                   QByteArray("/vb/devuvoz/index.htm"), QByteArray("/"), QByteArray("/favicon.ico"),
                                   QByteArray("/vb/Devuvoz/index.htm/")}) {
        const auto reply = ask(get(path));
        QVERIFY2(reply, path.constData());
        QCOMPARE(reply->status, 404);
        verifyGuardHeaders(*reply, htmlType);
        QCOMPARE(reply->body, SiteAnswer::statusPage(404).body);
    }
}

void TestSiteServer::hostilePathsNeverLeaveTheSite_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("dot dot") << QByteArray("/vb/Devuvoz/../../etc/passwd");
    QTest::newRow("dot dot to another resource") << QByteArray("/vb/Devuvoz/../../assets/main.png");
    // Even though it resolves back to a real page, a path with dot segments gets 404; it is not
    // normalised.
    QTest::newRow("dot dot back into the site") << QByteArray("/vb/Devuvoz/../Devuvoz/index.htm");
    QTest::newRow("encoded dots") << QByteArray("/vb/Devuvoz/%2e%2e/%2e%2e/etc/passwd");
    QTest::newRow("encoded dots, upper case") << QByteArray("/vb/Devuvoz/%2E%2E/index.htm");
    QTest::newRow("encoded slash") << QByteArray("/vb/Devuvoz/..%2f..%2fetc%2fpasswd");
    QTest::newRow("encoded slash in a name") << QByteArray("/vb/Devuvoz/img%2Findex.htm");
    QTest::newRow("backslash") << QByteArray("/vb/Devuvoz/..\\..\\etc\\passwd");
    QTest::newRow("encoded backslash") << QByteArray("/vb/Devuvoz/%5c..%5cindex.htm");
    // %00 is a NUL once decoded, which would cut the name at "index.htm" wherever it is read as a
    // C string.
    QTest::newRow("encoded NUL") << QByteArray("/vb/Devuvoz/index.htm%00.png");
    QTest::newRow("double slash") << QByteArray("/vb/Devuvoz//index.htm");
    QTest::newRow("leading double slash") << QByteArray("//vb/Devuvoz/index.htm");
    QTest::newRow("dot segment") << QByteArray("/vb/Devuvoz/./index.htm");
    QTest::newRow("trailing dot dot") << QByteArray("/vb/Devuvoz/..");
    // The Qt resource prefix written into a path must not reach the resource tree.
    QTest::newRow("resource path") << QByteArray("/vb/Devuvoz/:/devuvoz-site/index.htm");
    QTest::newRow("absolute file") << QByteArray("/vb/Devuvoz//etc/passwd");
    QTest::newRow("proc") << QByteArray("/vb/Devuvoz/../../../../proc/self/environ");
    // maxPathLength letters, plus the prefix and ".htm", make a path longer than the limit. It is
    // still expected to give 404 here.
    QTest::newRow("over-long") << "/vb/Devuvoz/" + QByteArray(SiteHttpServer::maxPathLength, 'a') + ".htm";
    // 400 times "../" is 1200 bytes of dot segments.
    QTest::newRow("over-long dots") << "/vb/Devuvoz/" + QByteArray("../").repeated(400) + "etc/passwd";
}

void TestSiteServer::hostilePathsNeverLeaveTheSite()
{
    QFETCH(QByteArray, path);
    const auto reply = ask(get(path));
    QVERIFY(reply);
    QCOMPARE(reply->status, 404);
    verifyGuardHeaders(*reply, htmlType);
    QCOMPARE(reply->body, SiteAnswer::statusPage(404).body);
    // A new connection is still answered after the refusal.
    QVERIFY(stillServes());
}

void TestSiteServer::requestsArriveInPiecesAndInRows()
{
    // Byte by byte: the head is only complete at the end.
    SiteClient slow(m_port);
    // Each byte goes out in its own send call, so the server may get the head in many reads.
    for (const char byte : get("/vb/Devuvoz/traffic.htm"))
        slow.send(QByteArray(1, byte));
    auto reply = slow.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(reply->body, resource(QStringLiteral("traffic.htm")));

    // Three requests in one piece, a POST with a body among them, and bare
    // line feeds, which HTTP allows.
    SiteClient rows(m_port);
    // The server has to skip the POST body "abcd" (Content-Length: 4) to find the third request.
    // The third uses bare line feeds.
    rows.send(get("/vb/Devuvoz/") + "POST /vb/Devuvoz/ HTTP/1.1\r\nHost: " + host()
              + "\r\nContent-Length: 4\r\n\r\nabcd" + "GET /vb/Devuvoz/site.css HTTP/1.1\nHost: " + host() + "\n\n");
    // Answers come back in request order, and the refused POST does not end the connection.
    for (const int status : {200, 405, 200}) {
        reply = rows.next();
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
    }
}

void TestSiteServer::malformedRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    const QByteArray hostLine = "Host: " + host() + "\r\n";
    QTest::newRow("not HTTP") << QByteArray("HELLO\r\n\r\n") << 400;
    QTest::newRow("NUL in the path") << "GET /vb/Devuvoz/index.htm\0.png HTTP/1.1\r\n" + hostLine + "\r\n" << 400;
    QTest::newRow("space in the path") << "GET /vb/Devuvoz/index .htm HTTP/1.1\r\n" + hostLine + "\r\n" << 400;
    QTest::newRow("header without colon") << "GET /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "Broken\r\n\r\n" << 400;
    // A blank between the header name and its colon.
    QTest::newRow("blank in a header name") << "GET /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "Content-Length : 9\r\n\r\n"
                                            << 400;
    // A line starting with a space continues the previous header (obsolete line folding). It is
    // refused instead of being joined.
    QTest::newRow("folded header") << "GET /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "X-A: 1\r\n Content-Length: 9\r\n\r\n"
                                   << 400;
    // The length is given explicitly, because built from a C string alone the array would stop at
    // the NUL. "X-A: a\0b\r\n\r\n" is 12 bytes.
    QTest::newRow("NUL in a header") << "GET /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + QByteArray("X-A: a\0b\r\n\r\n", 12)
                                     << 400;
    QTest::newRow("negative length") << "POST /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "Content-Length: -1\r\n\r\n" << 400;
    // Two different lengths leave the body's end undecided.
    QTest::newRow("two lengths") << "POST /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine
                                        + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab"
                                 << 400;
    // A chunked body gets 411 Length Required.
    QTest::newRow("chunked body") << "POST /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine
                                         + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n"
                                  << 411;
    // Qt HTTP Server alone would reserve memory for the whole claimed body.
    QTest::newRow("huge body claimed") << "POST /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine
                                              + "Content-Length: 2000000000\r\n\r\nabc"
                                       << 413;
    // One byte over maxBodySize and no body sent: the refusal is decided from the header alone.
    QTest::newRow("body over the limit") << "POST /vb/Devuvoz/ HTTP/1.1\r\n" + hostLine + "Content-Length: "
                                                + QByteArray::number(GuardedSocket::maxBodySize + 1) + "\r\n\r\n"
                                         << 413;
}

void TestSiteServer::malformedRequestsAreRefused()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    SiteClient client(m_port);
    client.send(request);
    const auto reply = client.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    verifyGuardHeaders(*reply, htmlType);
    QCOMPARE(reply->body, SiteAnswer::statusPage(status).body);
    // Unlike a 405, these refusals close the connection after the answer.
    QVERIFY(client.closedByServer());
    QVERIFY(stillServes());
}

void TestSiteServer::oversizedRequestsAreRefusedAtTheLimit_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<int>("status");
    // The filler grows the path, so the head never gets past the request line, and 414 is
    // expected. The other rows grow the header block and expect 431.
    QTest::newRow("request line") << QByteArray("GET /vb/Devuvoz/") << QByteArray("a") << 414;
    QTest::newRow("many headers") << "GET /vb/Devuvoz/ HTTP/1.1\r\nHost: " + host() + "\r\n"
                                  << QByteArray("X-Filler: 0123456789012345678901234567890123456789\r\n") << 431;
    QTest::newRow("one long header") << "GET /vb/Devuvoz/ HTTP/1.1\r\nHost: " + host() + "\r\nCookie: "
                                     << QByteArray("c") << 431;
}

void TestSiteServer::oversizedRequestsAreRefusedAtTheLimit()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, filler);
    QFETCH(int, status);

    // Another client in the middle of its request all along.
    SiteClient other(m_port);
    // Head left unfinished (no Host, no blank line) while the other client is refused. It is
    // completed below to show the refusal did not touch it.
    other.send("GET /vb/Devuvoz/site.css HTTP/1.1\r\n");

    // One byte over the limit, and the head still not ended: refused right
    // there, not buffered until the client stops.
    QByteArray request = start;
    // With a limit of L bytes, the filler is added until the request is longer than L, then cut to
    // exactly L + 1 bytes.
    while (request.size() <= GuardedSocket::maxHeadSize)
        request += filler;
    request.truncate(GuardedSocket::maxHeadSize + 1);
    SiteClient client(m_port);
    // The first L bytes are still within the limit. The connection must still be open 50 ms later,
    // with no early refusal.
    client.send(request.left(GuardedSocket::maxHeadSize));
    QTest::qWait(50);
    QVERIFY(client.isConnected());
    // The single last byte crosses the limit and should bring the refusal at once.
    client.send(request.mid(GuardedSocket::maxHeadSize));
    const auto reply = client.next();
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    verifyGuardHeaders(*reply, htmlType);
    QVERIFY(client.closedByServer());

    other.send("Host: " + host() + "\r\n\r\n");
    const auto served = other.next();
    QVERIFY(served);
    QCOMPARE(served->status, 200);
    QVERIFY(stillServes());
}

void TestSiteServer::listensOnLoopbackOnly()
{
    // Checks every QTcpServer the server owns, in case it listens on more than one address.
    for (QTcpServer *server : m_server->findChildren<QTcpServer *>())
        QVERIFY2(server->serverAddress().isLoopback(), qPrintable(server->serverAddress().toString()));
    // Without this check, an empty list would let the loop pass with nothing checked.
    QVERIFY(!m_server->findChildren<QTcpServer *>().isEmpty());
}

void TestSiteServer::takenPortIsReported()
{
    HttpSiteServer second;
    // The second server gets PortInUse, and its error text names the port.
    QCOMPARE(second.listen(m_port), SiteServer::ListenResult::PortInUse);
    QVERIFY(!second.isListening());
    QVERIFY(second.errorString().contains(QString::number(m_port)));

    // Asked, the holder of the port says it is the game.
    QSignalSpy known(&second, &SiteServer::portHolderKnown);
    // The answer comes later through portHolderKnown; true means the holder answered as this
    // game's server.
    second.askPortHolder(m_port);
    QVERIFY(known.wait(10000));
    QCOMPARE(known.constFirst().at(0).toBool(), true);
    QVERIFY(stillServes());
}

// No widgets here, so no GUI application object is created.
QTEST_GUILESS_MAIN(TestSiteServer)
#include "tst_siteserver.moc"
