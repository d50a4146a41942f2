/*
 * answer decides every reply, in this order: a wrong Host gets 403, any method other than GET or
 * HEAD gets 405, the base path without its slash is redirected, and anything else is either a file
 * or 404. handleRequest writes that answer with its length. missingHandler sends its answer the
 * same way. The port given to setPort must match the listening port, or every Host check fails.
 */
#include "site/server/sitehttpserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString base = QStringLiteral("/vb/Devuvoz/");
const QString firstPage = QStringLiteral("index.htm");

// The names of the site's files: letters, digits, dots, dashes and
// underscores, with slashes between folder names. Anything else (encoded
// characters, backslashes, control characters) is no file of the site.
bool isPlainName(const QString &name)
{
    // Each part must start with a letter, digit, dash or underscore, so no part is hidden or
    // empty. ".." is refused even inside a part, as in "a..b".
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9._-]*(/[A-Za-z0-9_-][A-Za-z0-9._-]*)*$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

} // namespace

SiteHttpServer::SiteHttpServer(QObject *parent)
    : QAbstractHttpServer(parent)
{
}

SiteAnswer SiteHttpServer::answer(const QHttpServerRequest &request) const
{
    if (!isSiteHost(request.value(QByteArrayLiteral("host"))))
        return SiteAnswer::statusPage(403);

    const auto method = request.method();
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
        SiteAnswer refused = SiteAnswer::statusPage(405);
        refused.extraHeaders.append(SiteAnswer::Header("Allow", "GET, HEAD"));
        return refused;
    }

    const QString path = request.url().path(QUrl::FullyEncoded);
    // Only "/vb/Devuvoz" exactly is redirected; other paths outside the base fall through to 404.
    if (path == base.chopped(1)) {
        SiteAnswer moved = SiteAnswer::statusPage(308);
        moved.extraHeaders.append(SiteAnswer::Header("Location", base.toLatin1()));
        return moved;
    }
    const QString name = fileOf(path);
    if (name.isEmpty())
        return SiteAnswer::statusPage(404);
    return SiteAnswer{200, m_files.contentType(name), m_files.contents(name), {}};
}

bool SiteHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const SiteAnswer reply = answer(request);
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    for (const SiteAnswer::Header &header : reply.headers())
        responder.writeHeader(header.first, header.second);
    responder.writeHeader(QByteArrayLiteral("Content-Length"), QByteArray::number(reply.body.size()));
    // A HEAD answer says how long the page is, without the page.
    responder.writeBody(request.method() == QHttpServerRequest::Method::Head ? QByteArray() : reply.body);
    return true;
}

void SiteHttpServer::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    // Every request is handled above; this is Qt HTTP Server's fallback.
    handleRequest(request, socket);
}

bool SiteHttpServer::isSiteHost(const QByteArray &host) const
{
    // The Host header must carry the port: with m_port 8080, "LOCALHOST:8080" passes, while a
    // plain "localhost" or another port is refused.
    const QByteArray port = ':' + QByteArray::number(m_port);
    for (const char *name : {"devuvoz.localhost", "localhost", "127.0.0.1", "[::1]"}) {
        if (host.compare(QByteArray(name) + port, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString SiteHttpServer::fileOf(const QString &encodedPath) const
{
    // The path is still percent-encoded, so "%2e%2e" is never turned into ".."; it fails the
    // plain-name test instead.
    if (encodedPath.size() > maxPathLength || !encodedPath.startsWith(base))
        return {};
    // The base path itself serves index.htm, and any name must also be one that SiteFiles listed.
    const QString name = encodedPath == base ? firstPage : encodedPath.mid(base.size());
    if (!isPlainName(name) || m_files.contentType(name).isEmpty())
        return {};
    return name;
}
