#include "site/server/guardedsocket.h"

#include "site/server/siteanswer.h"

#include <QRegularExpression>

namespace {

// More than enough for the largest request the site can answer, yet the
// socket never holds an unbounded amount of one request.
constexpr qint64 bufferLimit = 64 * 1024;

// Where the head that starts at the beginning of bytes ends (just after its
// empty line, with or without carriage returns), searching from from; -1
// while it has not ended.
qsizetype headEnd(const QByteArray &bytes, qsizetype from)
{
    for (qsizetype i = bytes.indexOf('\n', from); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (bytes.mid(i + 1, 1) == "\n")
            return i + 2;
        if (bytes.mid(i + 1, 2) == "\r\n")
            return i + 3;
    }
    return -1;
}

bool isToken(const QByteArray &name)
{
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9!#$%&'*+.^_`|~-]+$"));
    return token.match(QLatin1String(name)).hasMatch();
}

bool hasControlCharacters(const QByteArray &value)
{
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7f)
            return true;
    }
    return false;
}

} // namespace

GuardedSocket::GuardedSocket(QObject *http, QObject *parent)
    : QTcpSocket(parent)
    , m_http(http)
{
    setReadBufferSize(bufferLimit);
    // Connected before Qt HTTP Server connects, so it runs first.
    connect(this, &QIODevice::readyRead, this, &GuardedSocket::inspect);
    m_idle.setSingleShot(true);
    m_idle.setInterval(idleTimeout);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        abort();
        deleteLater();
    });
    m_idle.start();
}

void GuardedSocket::inspect()
{
    if (m_refused)
        return;
    m_idle.start();
    // What Qt HTTP Server has not read yet is exactly what is new.
    const QByteArray fresh = peek(bytesAvailable());
    qsizetype at = 0;
    while (at < fresh.size()) {
        if (m_bodyLeft > 0) {
            const qint64 skipped = qMin<qint64>(m_bodyLeft, fresh.size() - at);
            m_bodyLeft -= skipped;
            at += skipped;
            continue;
        }
        const qsizetype searchFrom = qMax<qsizetype>(0, m_head.size() - 2);
        const qsizetype taken = qMin<qsizetype>(fresh.size() - at, maxHeadSize + 1 - m_head.size());
        m_head += fresh.mid(at, taken);
        const qsizetype end = headEnd(m_head, searchFrom);
        if (end < 0) {
            if (m_head.size() > maxHeadSize) {
                refuse(m_head.contains('\n') ? 431 : 414);
                return;
            }
            at += taken;
            continue;
        }
        at += taken - (m_head.size() - end);
        const QByteArray head = m_head.left(end);
        m_head.clear();
        if (const int status = verdictOn(head, &m_bodyLeft)) {
            refuse(status);
            return;
        }
    }
}

int GuardedSocket::verdictOn(const QByteArray &head, qint64 *bodyLength)
{
    *bodyLength = 0;
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // Empty lines before a request are allowed; after them the request
    // line, the header lines and the empty line that ends them.
    while (!lines.isEmpty() && lines.constFirst().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return 0;

    static const QRegularExpression requestLine(QStringLiteral("^[A-Z]+ [\\x21-\\x7e]+ HTTP/[0-9]\\.[0-9]$"));
    if (!requestLine.match(QLatin1String(lines.constFirst())).hasMatch())
        return 400;

    qint64 length = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return 400;
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (hasControlCharacters(value))
            return 400;
        if (name == "transfer-encoding")
            return 411;
        if (name == "content-length") {
            static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
            if (!digits.match(QLatin1String(value)).hasMatch())
                return 400;
            const qint64 declared = value.toLongLong();
            if (length >= 0 && declared != length)
                return 400;
            if (declared > maxBodySize)
                return 413;
            length = declared;
        }
    }
    *bodyLength = qMax<qint64>(length, 0);
    return 0;
}

void GuardedSocket::refuse(int status)
{
    m_refused = true;
    // Qt HTTP Server never reads what is left of this request.
    if (m_http)
        disconnect(this, &QIODevice::readyRead, m_http, nullptr);
    write(SiteAnswer::statusPage(status).closingResponse());
    disconnectFromHost();
}
