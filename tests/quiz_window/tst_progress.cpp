/*
 * Tests the answer-checking rules with no windows. AnswerTables::accepted supplies the table of
 * accepted answers, Progress::isRight compares one box with one entry, and countRight counts the
 * right boxes. tabsUnlockedBy and showsLastStep turn that count into unlocked tabs and the final
 * step. firstRight builds inputs whose right count is known in advance, so countRight can be
 * checked against it.
 */
#include "quiz_window/answertable.h"
#include "quiz_window/progress.h"

#include <QTest>

namespace {

// The accepted answers of the first n boxes, the rest wrong.
QStringList firstRight(int n)
{
    // Row 1 of the table holds box k's accepted text at column k.
    const AnswerTable table = AnswerTables::accepted();
    QStringList texts;
    // Boxes past n get "Answer", which matches no accepted entry, so countRight should return
    // exactly n.
    for (int k = 0; k < 17; ++k)
        texts << (k < n ? table[1][k] : QStringLiteral("Answer"));
    return texts;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    // The seventeen accepted answers, written out here: entry (1, k) for box k.
    void acceptedTable_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("accepted");
        // The mixed case is deliberate: isRight ignores case, so "Marrowbone" and "CRisp" are
        // stored exactly as they appear here.
        const char *const rows[] = {
            "1862",   "1873",        "Marrowbone", "Plums",        "gallimore", "meadows",   "blue caps",
            "lark",   "pebble",      "copper bell", "waxed",       "sleeting",  "breezy",    "walrus is wet",
            "walnut", "TORVASKEN",   "CRisp",
        };
        for (int k = 0; k < 17; ++k)
            QTest::addRow("box %d", k) << k << QString::fromLatin1(rows[k]);
    }

    void acceptedTable()
    {
        QFETCH(int, box);
        QFETCH(QString, accepted);
        QCOMPARE(AnswerTables::accepted()[1][box], accepted);
    }

    // Nothing else of the 21 x 21 table is filled.
    void acceptedTableHoldsNothingElse()
    {
        const AnswerTable table = AnswerTables::accepted();
        for (int i = 0; i < 21; ++i) {
            for (int j = 0; j < 21; ++j) {
                // Only row 1, columns 0 to 16, may be filled. Every other entry must be a null
                // QString, not merely an empty one.
                if (i != 1 || j > 16)
                    QVERIFY2(table[i][j].isNull(), qPrintable(QStringLiteral("entry (%1, %2)").arg(i).arg(j)));
            }
        }
    }

    void isRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<bool>("right");
        // isRight ignores case only: blanks, extra letters or a second form make the answer wrong.
        // An empty box is never right, even against an empty entry.
        QTest::newRow("same") << "walnut" << "walnut" << true;
        QTest::newRow("all capitals") << "MARROWBONE" << "Marrowbone" << true;
        QTest::newRow("mixed case entry") << "crisp" << "CRisp" << true;
        QTest::newRow("any mix") << "cRIsP" << "CRisp" << true;
        QTest::newRow("leading blank") << " walnut" << "walnut" << false;
        QTest::newRow("trailing blank") << "walnut " << "walnut" << false;
        QTest::newRow("contains") << "walnuts" << "walnut" << false;
        QTest::newRow("empty entry, empty box") << "" << "" << false;
        QTest::newRow("empty entry, text") << "x" << "" << false;
        QTest::newRow("empty box") << "" << "walnut" << false;
        QTest::newRow("second form of box 11") << "sleet" << "sleeting" << false;
        // Upper case one character to one, within Windows-1252.
        QTest::newRow("accented capitals") << "ÉTÉ ŸSER" << "été ÿser" << true;
        QTest::newRow("s caron") << "šipka" << "ŠIPKA" << true;
        QTest::newRow("long s is not s") << "ſleeting" << "sleeting" << false;
        QTest::newRow("dotless i is not i") << "crıſp" << "CRisp" << false;
        QTest::newRow("dotless i alone is not i") << "CRıSP" << "CRisp" << false;
        QTest::newRow("sharp s is not SS") << "STRASSE" << "straße" << false;
        QTest::newRow("sharp s is itself") << "STRAßE" << "straße" << true;
    }

    void isRight()
    {
        QFETCH(QString, text);
        QFETCH(QString, accepted);
        QFETCH(bool, right);
        QCOMPARE(Progress::isRight(text, accepted), right);
    }

    // Thresholds traced by the rows: 6 right opens tab 1, 7 opens tab 2, and 14 opens tab 3. The
    // last step appears only when all 17 of 17 are right.
    void countAndUnlock_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<QList<int>>("tabs");
        QTest::addColumn<bool>("lastStep");
        QTest::newRow("0") << 0 << QList<int>{} << false;
        QTest::newRow("5") << 5 << QList<int>{} << false;
        QTest::newRow("6") << 6 << QList<int>{1} << false;
        QTest::newRow("7") << 7 << QList<int>{1, 2} << false;
        QTest::newRow("13") << 13 << QList<int>{1, 2} << false;
        QTest::newRow("14") << 14 << QList<int>{1, 2, 3} << false;
        QTest::newRow("16") << 16 << QList<int>{1, 2, 3} << false;
        QTest::newRow("17") << 17 << QList<int>{1, 2, 3} << true;
    }

    void countAndUnlock()
    {
        QFETCH(int, right);
        QFETCH(QList<int>, tabs);
        QFETCH(bool, lastStep);
        // firstRight(right) makes countRight's result equal to "right" by construction, so the
        // next two checks depend only on the count.
        const int count = Progress::countRight(firstRight(right), AnswerTables::accepted());
        QCOMPARE(count, right);
        QCOMPARE(Progress::tabsUnlockedBy(count), tabs);
        QCOMPARE(Progress::showsLastStep(count, 17), lastStep);
    }

    void emptyTableCountsNothing()
    {
        // With an empty table nothing counts, whether the boxes hold the accepted texts or the 17
        // null strings of QStringList(17).
        QCOMPARE(Progress::countRight(firstRight(17), AnswerTable{}), 0);
        QCOMPARE(Progress::countRight(QStringList(17), AnswerTable{}), 0);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object, which is enough
// because these functions touch no widgets.
QTEST_APPLESS_MAIN(TestProgress)
#include "tst_progress.moc"
