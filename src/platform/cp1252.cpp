/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 text, one unit per byte, so a text and its
 * bytes are always the same length. Bytes outside 0x80 to 0x9F map to the same code point, and the
 * others go through the 32-entry table. byteFor undoes both mappings, and toUpper only makes
 * changes that byteFor accepts.
 */
#include "platform/cp1252.h"

#include <array>

namespace {

// 0x80 ... 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Gives the byte for one UTF-16 unit, or -1 when there is none. A surrogate never matches, so a
// character outside the basic plane can never be encoded.
int byteFor(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(high.size()); ++i) {
        if (high[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

namespace Cp1252 {

QString decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? high[u - 0x80] : char16_t(u));
    }
    return text;
}

qsizetype firstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (byteFor(text[i].unicode()) < 0)
            return i;
    }
    return -1;
}

QString firstUnencodableCharacter(QStringView text)
{
    const qsizetype bad = firstUnencodable(text);
    if (bad < 0)
        return {};
    const bool pair = text[bad].isHighSurrogate() && bad + 1 < text.size() && text[bad + 1].isLowSurrogate();
    return text.mid(bad, pair ? 2 : 1).toString();
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteFor(text[i].unicode());
        // A unit with no byte becomes '?', so the byte count still equals the text's length.
        bytes[i] = char(b < 0 ? '?' : b);
    }
    return bytes;
}

QString toUpper(QStringView text)
{
    QString upper(text.size(), Qt::Uninitialized);
    QChar *out = upper.data();
    for (const QChar c : text) {
        // QChar's own mapping is Unicode's simple one, one unit to one;
        // it is taken only where both ends lie in the code page.
        const char16_t capital = c.toUpper().unicode();
        // For example µ (U+00B5) has the capital U+039C, which the code page lacks, so µ is left
        // as it is.
        const bool inCodePage = byteFor(c.unicode()) >= 0 && byteFor(capital) >= 0;
        *out++ = inCodePage ? QChar(capital) : c;
    }
    return upper;
}

} // namespace Cp1252
