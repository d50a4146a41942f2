/*
 * Tests LineSplitter, which is fed raw bytes in pieces, decodes them as Windows-1252 and splits
 * lines at CR or CR LF while a lone LF stays inside the line. It stops wanting input once maxLines
 * lines are complete or a line exceeds maxLineLength, reporting that line's 1-based number through
 * overlongLine. Most cases are rerun with the input cut at every position, showing the pieces do
 * not change the result.
 */
#include "platform/linesplitter.h"

#include <QTest>

namespace {

// What the tests read back after finish.
struct Split
{
    QStringList lines;
    int overlongLine = 0;
};

// Each cut is an absolute byte offset, in ascending order: a piece runs from the previous cut to
// this one and the tail after the last cut goes last; finish must come before the results are
// read.
Split splitInPieces(const QByteArray &bytes, const QList<qsizetype> &cuts, int maxLines, qsizetype maxLineLength)
{
    LineSplitter splitter(maxLines, maxLineLength);
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        splitter.feed(QByteArrayView(bytes).sliced(from, cut - from));
        from = cut;
    }
    splitter.feed(QByteArrayView(bytes).sliced(from));
    splitter.finish();
    return {splitter.lines(), splitter.overlongLine()};
}

} // namespace

class TestLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    // The same lines however the input is cut into pieces: a CR LF pair or
    // a line may straddle two reads.
    void piecesDoNotMatter_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("ab\r\ncd\r\n") << 10 << QStringList{"ab", "cd"};
        QTest::newRow("CR only") << QByteArray("ab\rcd\r") << 10 << QStringList{"ab", "cd"};
        // A lone LF is no line break and stays in the text; only an LF right after a CR is
        // dropped.
        QTest::newRow("lone LF") << QByteArray("a\nb\r\n\nc") << 10 << QStringList{"a\nb", "\nc"};
        // The second CR ends an empty line, and the LF after it belongs to that CR.
        QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << 10 << QStringList{"a", "", "b"};
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << 10 << QStringList{"a\n", "b"};
        QTest::newRow("CR LF LF") << QByteArray("a\r\n\n") << 10 << QStringList{"a", "\n"};
        QTest::newRow("high bytes") << QByteArray("\xE9\x80\r\n\x81") << 10 << QStringList{"é€", "\u0081"};
        // Lines after the second are dropped though more input follows.
        QTest::newRow("cut at max lines") << QByteArray("1\r\n2\r\n3\r\n4") << 2 << QStringList{"1", "2"};
    }

    void piecesDoNotMatter()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(QStringList, lines);
        // The input is split three ways: all at once, in two pieces at each cut including an empty
        // first or last piece, and one byte at a time.
        QCOMPARE(splitInPieces(bytes, {}, maxLines, 100).lines, lines);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            QCOMPARE(splitInPieces(bytes, {cut}, maxLines, 100).lines, lines);
        QList<qsizetype> everyByte;
        for (qsizetype cut = 1; cut < bytes.size(); ++cut)
            everyByte << cut;
        QCOMPARE(splitInPieces(bytes, everyByte, maxLines, 100).lines, lines);
    }

    void stopsWantingInputAtMaxLines()
    {
        LineSplitter splitter(2, 100);
        // feed returns whether more input is wanted.
        QVERIFY(splitter.feed("one\r"));
        // The LF of the second pair is never looked at: nothing more is wanted.
        QVERIFY(!splitter.feed("\ntwo\r"));
        QVERIFY(!splitter.wantsMore());
        QVERIFY(!splitter.feed("\nthree\r\n"));
        splitter.finish();
        QCOMPARE(splitter.lines(), (QStringList{"one", "two"}));
    }

    void noLinesWanted()
    {
        LineSplitter splitter(0, 100);
        QVERIFY(!splitter.feed("text\r\n"));
        splitter.finish();
        QVERIFY(splitter.lines().isEmpty());
    }

    void lineLengthLimit_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("overlongLine");
        // A line of exactly maxLineLength bytes is accepted; 0 means no line was too long.
        QTest::newRow("at the limit") << QByteArray("12345\r\n12345") << 5 << 0;
        QTest::newRow("first line over") << QByteArray("123456\r\n") << 5 << 1;
        QTest::newRow("third line over") << QByteArray("a\r\nb\r\n123456") << 5 << 3;
        QTest::newRow("unterminated last line over") << QByteArray("1\r123456") << 5 << 2;
        // The first line, "12\n\n\n6", is seven bytes with its lone LFs, so it exceeds the limit
        // of five.
        QTest::newRow("lone LF counts") << QByteArray("12\n\n\n6\r\n") << 5 << 1;
        // Only lines within maxLines are measured, so the long third line is never reached.
        QTest::newRow("beyond the wanted lines") << QByteArray("a\r\nb\r\n123456") << 2 << 0;
    }

    void lineLengthLimit()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, maxLines);
        QFETCH(int, overlongLine);
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            QCOMPARE(splitInPieces(bytes, {cut}, maxLines, 5).overlongLine, overlongLine);
    }

    void overlongLineStopsTheSplit()
    {
        LineSplitter splitter(10, 3);
        QVERIFY(!splitter.feed("ok\r\ntoo long\r\nnext\r\n"));
        splitter.finish();
        // The split ends at the long second line, so "next" is never read and only the line before
        // it is kept.
        QCOMPARE(splitter.overlongLine(), 2);
        QCOMPARE(splitter.lines(), QStringList{"ok"});
    }
};

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
