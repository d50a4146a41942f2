/*
 * Builds the riddle site's answers: the shared list of headers, the small explanatory pages for
 * error and redirect statuses, and a complete raw response for requests refused before the HTTP
 * server reads them. statusPage and closingResponse both look up the same table of words by
 * status.
 */
#include "site/server/siteanswer.h"

#include <QHash>
#include <QString>

namespace {

struct Explanation
{
    const char *reason;
    const char *title;
    const char *text;
};

// The error pages' words, in one place.
const QHash<int, Explanation> &explanations()
{
    // Each entry gives the reason phrase for the status line, then the page's title and its one
    // sentence.
    static const QHash<int, Explanation> table{
        {308, {"Permanent Redirect", "Moved", "The riddle site is at /vb/Devuvoz/"}},
        {400, {"Bad Request", "Bad request", "The riddle site could not understand this request."}},
        {403, {"Forbidden", "Wrong address",
               "The riddle site only answers under its own name: http://devuvoz.localhost:1910/vb/Devuvoz/"}},
        {404, {"Not Found", "No such page", "The riddle site has no page at this address."}},
        {405, {"Method Not Allowed", "Not allowed", "The riddle site only hands out its pages."}},
        {411, {"Length Required", "Bad request", "The riddle site only accepts requests of a stated length."}},
        {413, {"Payload Too Large", "Request too large", "The riddle site does not accept requests this large."}},
        {414, {"URI Too Long", "Address too long", "The riddle site does not accept addresses this long."}},
        {431, {"Request Header Fields Too Large", "Request too large",
               "The riddle site does not accept requests this large."}},
    };
    return table;
}

const QByteArray html = QByteArrayLiteral("text/html; charset=utf-8");

} // namespace

QList<SiteAnswer::Header> SiteAnswer::headers() const
{
    QList<Header> all{
        {"Content-Type", contentType},
        {"X-Content-Type-Options", "nosniff"},
        {"Content-Security-Policy",
         "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; object-src 'none'; "
         "base-uri 'none'; form-action 'self'; frame-ancestors 'self'"},
        {"Cache-Control", "no-cache"},
        {"Server", serverName()},
    };
    // Extra headers such as Allow or Location are appended after the fixed ones, so the guard
    // headers always come first.
    all.append(extraHeaders);
    return all;
}

SiteAnswer SiteAnswer::statusPage(int status)
{
    // A status missing from the table, 500 for example, still gets a page titled "Error".
    const Explanation words = explanations().value(status, {"Error", "Error", "The riddle site could not answer."});
    const QByteArray page = QByteArrayLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n")
                            + "<title>" + words.title + "</title>\n"
                            + "<link rel=\"stylesheet\" href=\"/vb/Devuvoz/site.css\">\n</head>\n<body>\n"
                            + "<h1>" + words.title + "</h1>\n<p>" + words.text + "</p>\n"
                            + "<p><a href=\"/vb/Devuvoz/\">The riddle site</a></p>\n</body>\n</html>\n";
    return SiteAnswer{status, html, page, {}};
}

QByteArray SiteAnswer::closingResponse() const
{
    // Only the reason phrase is used here, so an unknown status gives a line such as "HTTP/1.1 500
    // Error".
    const Explanation words = explanations().value(status, {"Error", "", ""});
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + words.reason + "\r\n";
    for (const Header &header : headers())
        response += header.first + ": " + header.second + "\r\n";
    // Connection: close is the last header, after Content-Length, and the body follows the blank
    // line. GuardedSocket::refuse disconnects right after writing this.
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return response;
}

QByteArray SiteAnswer::serverName()
{
    // DEVUVOZ_VERSION is joined to the "/" literal at compile time, so the value is the product
    // name, a slash and the version.
    return QByteArray(product) + "/" DEVUVOZ_VERSION;
}
