#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// One answer of the riddle site's server: status, content and the headers
// that go with them. Every answer, errors included, carries the same guard
// headers (content type with charset, no sniffing, a content security policy
// that allows only the site itself) and names its server.
struct SiteAnswer
{
    using Header = std::pair<QByteArray, QByteArray>;

    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<Header> extraHeaders;

    // Every header but Content-Length, in the order they are sent.
    QList<Header> headers() const;

    // A small HTML page of the site's own that explains status (an error,
    // or where the page has moved).
    static SiteAnswer statusPage(int status);

    // The whole HTTP/1.1 response, closing the connection: for the requests
    // refused before Qt HTTP Server reads them.
    QByteArray closingResponse() const;

    static constexpr char product[] = "Devuvoz";
    // The value of the Server header: this game and its version, which is
    // how a copy of the game recognises another one on its port.
    static QByteArray serverName();
};
