/*
 * Tests the Cp1252 codec: decode maps each byte to one QChar, encode maps back, firstUnencodable
 * and firstUnencodableCharacter find text the code page cannot hold, and toUpper capitalizes only
 * within the code page. Decoding is compared with the C library's iconv table as an independent
 * reference, and all 256 bytes are checked to round-trip. The five bytes iconv leaves undefined
 * are expected to decode to the code point of the same number, so every byte maps to a distinct
 * character.
 */
#include "platform/cp1252.h"

#include <QTest>

#include <iconv.h>

namespace {

// Bytes come in ascending order, so index b of the decoded text belongs to byte b.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// The C library's own Windows-1252 table, as an independent reference; it
// leaves the five undefined bytes undecoded (returns -1 for them).
int referenceDecode(unsigned char byte)
{
    // A new converter is opened for each byte, so the calls do not depend on one another; -2 tells
    // the caller this C library lacks the table, and the test is then skipped.
    const iconv_t cd = iconv_open("UTF-32LE", "CP1252");
    if (cd == iconv_t(-1))
        return -2;
    char in = char(byte);
    char *inPtr = &in;
    size_t inLeft = 1;
    unsigned char out[4] = {};
    char *outPtr = reinterpret_cast<char *>(out);
    size_t outLeft = sizeof out;
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == size_t(-1))
        return -1;
    // UTF-32LE puts the least significant byte first, so the four output bytes are joined low to
    // high; the euro sign comes out as AC 20 00 00, giving 0x20AC.
    return out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24;
}

} // namespace

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void decodesBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("NUL") << 0x00 << 0x0000;
        QTest::newRow("LF") << 0x0A << 0x000A;
        QTest::newRow("A") << 0x41 << 0x0041;
        QTest::newRow("DEL") << 0x7F << 0x007F;
        QTest::newRow("euro") << 0x80 << 0x20AC;
        // An undefined byte decodes to the C1 control of the same value, which keeps decoding
        // one-to-one and lets encode restore it.
        QTest::newRow("undefined 0x81") << 0x81 << 0x0081;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("undefined 0x8D") << 0x8D << 0x008D;
        QTest::newRow("undefined 0x8F") << 0x8F << 0x008F;
        QTest::newRow("undefined 0x90") << 0x90 << 0x0090;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("undefined 0x9D") << 0x9D << 0x009D;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }

    void decodesBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, character);
        const char b = char(byte);
        const QString text = Cp1252::decode(QByteArrayView(&b, 1));
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text[0].unicode()), character);
        // The single decoded character must also encode back to the same byte.
        QCOMPARE(Cp1252::encode(text), QByteArray(1, b));
    }

    void namedCharacters()
    {
        // The literal is split after \x80 because the hex escape would otherwise take the
        // following '5' as another digit.
        QCOMPARE(Cp1252::decode("caf\xE9 \x80" "5"), QStringLiteral("café €5"));
        QCOMPARE(Cp1252::encode(u"café €5"), QByteArray("caf\xE9 \x80" "5"));
    }

    void everyByteMatchesTheReferenceTable()
    {
        const QString text = Cp1252::decode(allBytes());
        QCOMPARE(text.size(), 256);
        int compared = 0;
        for (int b = 0; b < 256; ++b) {
            const int expected = referenceDecode(static_cast<unsigned char>(b));
            if (expected == -2)
                QSKIP("The C library has no Windows-1252 table to compare with.");
            if (expected == -1) // undefined there; checked in decodesBytes
                continue;
            QVERIFY2(text[b].unicode() == expected, qPrintable(QStringLiteral("byte 0x%1").arg(b, 2, 16)));
            ++compared;
        }
        // 256 bytes minus the five iconv leaves undefined gives 251; any other count means the
        // reference disagrees about which bytes are defined.
        QCOMPARE(compared, 251);
    }

    void everyByteRoundTrips()
    {
        const QByteArray bytes = allBytes();
        const QString text = Cp1252::decode(bytes);
        QCOMPARE(text.size(), 256);
        // No two bytes share a character, and every decoded character can be stored again.
        QCOMPARE(QSet<QChar>(text.cbegin(), text.cend()).size(), 256);
        // -1 means no character falls outside the code page.
        QCOMPARE(Cp1252::firstUnencodable(text), qsizetype(-1));
        QCOMPARE(Cp1252::encode(text), bytes);
    }

    void firstUnencodable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("index");
        QTest::newRow("empty") << QString() << qsizetype(-1);
        QTest::newRow("ascii") << QStringLiteral("quillobar") << qsizetype(-1);
        QTest::newRow("high characters") << QStringLiteral("é€ŸšŽ™…") << qsizetype(-1);
        // The C1 characters that undefined bytes decode to are encodable, unlike U+0080 below,
        // whose byte is taken by the euro sign.
        QTest::newRow("undefined byte's character") << QStringLiteral("a\u0081\u009D") << qsizetype(-1);
        // The index counts QChars of the text: Ā is the third one, so 2.
        QTest::newRow("latin extended") << QStringLiteral("abĀ") << qsizetype(2);
        // U+0080 is a control character; byte 0x80 is the euro sign.
        QTest::newRow("C1 control U+0080") << QStringLiteral("a\u0080") << qsizetype(1);
        QTest::newRow("C1 control U+0082") << QStringLiteral("\u0082") << qsizetype(0);
        QTest::newRow("cyrillic") << QStringLiteral("xЖy") << qsizetype(1);
        // Of the two unencodable characters, the snowman at index 2 and Ā at index 4, only the
        // first one's index is returned.
        QTest::newRow("first of two") << QStringLiteral("€x☃yĀ") << qsizetype(2);
        // The emoji takes two QChars from index 1, and that first QChar's index is reported.
        QTest::newRow("surrogate pair") << QStringLiteral("x\U0001F600") << qsizetype(1);
    }

    void firstUnencodable()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, index);
        QCOMPARE(Cp1252::firstUnencodable(text), index);
    }

    void firstUnencodableCharacter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        QTest::newRow("none") << QStringLiteral("café €") << QString();
        // The offending character comes back as a string rather than an index, and as an empty
        // string when there is none.
        QTest::newRow("basic plane") << QStringLiteral("gall\u0142more") << QStringLiteral("\u0142");
        // A surrogate pair is returned whole, both QChars, so it reads as one character.
        QTest::newRow("surrogate pair, whole") << QStringLiteral("x\U0001F600y") << QStringLiteral("\U0001F600");
        // A high surrogate with no partner is returned on its own.
        QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) << QString(QChar(0xD83D));
    }

    void firstUnencodableCharacter()
    {
        QFETCH(QString, text);
        QFETCH(QString, character);
        QCOMPARE(Cp1252::firstUnencodableCharacter(text), character);
    }

    void toUpperMapsEveryByteWithinTheCodePage()
    {
        // The code page's own pairs of small and capital letters, written out:
        // a-z, à-þ but ÷, and š, œ, ž, ÿ. Every other byte stays as it is,
        // ß and µ among them (their capitals lie outside the code page).
        const auto capitalOf = [](int b) {
            // Small letters a–z and 0xE0–0xFE, except 0xF7, lie exactly 0x20 above their capitals:
            // é at 0xE9 becomes É at 0xC9.
            if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
                return b - 0x20;
            switch (b) {
            // The remaining pairs lie apart, such as š at 0x9A to Š at 0x8A and ÿ at 0xFF to Ÿ at
            // 0x9F.
            case 0x9A: return 0x8A;
            case 0x9C: return 0x8C;
            case 0x9E: return 0x8E;
            case 0xFF: return 0x9F;
            default: return b;
            }
        };
        const QByteArray bytes = allBytes();
        const QString upper = Cp1252::toUpper(Cp1252::decode(bytes));
        QCOMPARE(upper.size(), 256);
        // The capitalized text must still fit the code page, so no letter is turned into a capital
        // the code page lacks.
        QCOMPARE(Cp1252::firstUnencodable(upper), qsizetype(-1));
        const QByteArray upperBytes = Cp1252::encode(upper);
        for (int b = 0; b < 256; ++b) {
            QVERIFY2(static_cast<unsigned char>(upperBytes[b]) == capitalOf(b),
                     qPrintable(QStringLiteral("byte 0x%1 became 0x%2")
                                    .arg(b, 2, 16, QLatin1Char('0'))
                                    .arg(static_cast<unsigned char>(upperBytes[b]), 2, 16, QLatin1Char('0'))));
        }
    }

    void toUpper_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain") << QStringLiteral("Sleet 1917!") << QStringLiteral("SLEET 1917!");
        QTest::newRow("accents") << QStringLiteral("éàøþ") << QStringLiteral("ÉÀØÞ");
        QTest::newRow("above Latin-1") << QStringLiteral("šœžÿ") << QStringLiteral("ŠŒŽŸ");
        // ß is not expanded to two letters, so the result keeps the input's length and each
        // character maps to exactly one.
        QTest::newRow("sharp s stays, one to one") << QStringLiteral("straße") << QStringLiteral("STRAßE");
        QTest::newRow("micro sign stays") << QStringLiteral("µm") << QStringLiteral("µM");
        QTest::newRow("long s stays") << QStringLiteral("ſleet") << QStringLiteral("ſLEET");
        // ı and ſ lie outside the code page, so they stay as they are even though their Unicode
        // capitals are plain letters.
        QTest::newRow("dotless i stays") << QStringLiteral("crıſp") << QStringLiteral("CRıſP");
        QTest::newRow("letters outside the code page") << QStringLiteral("āжα") << QStringLiteral("āжα");
        QTest::newRow("ligature stays") << QStringLiteral("\uFB00") << QStringLiteral("\uFB00");
        // The character beyond the basic plane passes through as an intact pair while the x before
        // it is capitalized.
        QTest::newRow("surrogate pair stays") << QStringLiteral("x\U00010428") << QStringLiteral("X\U00010428");
    }

    void toUpper()
    {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QCOMPARE(Cp1252::toUpper(text), upper);
    }
};

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
