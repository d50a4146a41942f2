/*
 * Data-driven tests for three click-order trackers, each used without any window. Each soldier1 or
 * soldier2 row sends a list of button names to a fresh Soldier1Steps or Soldier2Steps, calling the
 * method of the same name for each click. The row then checks the counters() the object reports
 * and how many times its final method returned true. The rows encode the rules of each order: a
 * click out of place clears every counter, and a starting click restarts at step one.
 * Soldier3Steps is checked separately by clicking Command18 a set number of times, asking
 * revealsSoldier3, then calling reset() and clicking again.
 */
#include "questions/soldier1steps.h"
#include "questions/soldier2steps.h"
#include "questions/soldier3steps.h"

#include <QTest>

namespace {

// Splits a space-separated list of button names into clicks. SkipEmptyParts makes "" an empty list
// and stops a doubled space from yielding an empty name, which the dispatch loops would reject
// with QFAIL.
QStringList clicks(const char *sequence)
{
    return QString::fromLatin1(sequence).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Copies whatever range counters() returns into a QList<int>, so QCOMPARE can match it against the
// QList<int> data column whatever container type the steps class uses.
template<typename Counters>
QList<int> toList(const Counters &counters)
{
    return QList<int>(counters.begin(), counters.end());
}

// The complete first order: PW_check, three Command3, two Command1, then Command2. After it every
// counter reads zero and Command2 has returned true once.
const char *const soldier1Order = "PW_check Command3 Command3 Command3 Command1 Command1 Command2";
// The complete second order: Command10 and Command13 alternating twice, then Command6, Command7
// and Command8. It leaves the counters at {2, 2, 1, 1, 0, 0}, the "complete" list in
// soldier2_data.
const char *const soldier2Order = "Command10 Command13 Command10 Command13 Command6 Command7 Command8";

} // namespace

class TestSoldierSteps : public QObject
{
    Q_OBJECT

private slots:
    // Click sequences -> counters afterwards and how often Command2 found
    // the order complete.
    void soldier1_data()
    {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QList<int>>("counters");
        QTest::addColumn<int>("revealed");
        // Expected after a success or after any out-of-order click: all four counters back to
        // zero.
        const QList<int> cleared{0, 0, 0, 0};

        QTest::newRow("nothing yet") << QStringList() << cleared << 0;
        // PW_check only sets the first counter; nothing can reveal before Command2.
        QTest::newRow("PW_check starts the order") << clicks("PW_check") << QList<int>{1, 0, 0, 0} << 0;
        // Counters traced: PW_check puts 1 in slot 0, three Command3 put 3 in slot 1, and two
        // Command1 put 2 in slot 3. Slot 2 stays 0, giving {1, 3, 0, 2}.
        QTest::newRow("up to the last step")
            << clicks("PW_check Command3 Command3 Command3 Command1 Command1") << QList<int>{1, 3, 0, 2} << 0;
        QTest::newRow("full order") << clicks(soldier1Order) << cleared << 1;
        // The cleared state after a success lets the same order run and reveal again, so two runs
        // count 2.
        QTest::newRow("full order twice") << clicks(soldier1Order) + clicks(soldier1Order) << cleared << 2;
        // After a success the counters are already clear, so a further Command2 is out of order
        // and returns false.
        QTest::newRow("Command2 repeated after the order")
            << clicks(soldier1Order) + clicks("Command2") << cleared << 1;
        // Command3 is accepted exactly three times; a fourth clears the order.
        QTest::newRow("fourth Command3 resets")
            << clicks("PW_check Command3 Command3 Command3 Command3") << cleared << 0;
        // Once cleared, the remaining clicks cannot reveal, because the order must begin again
        // with PW_check.
        QTest::newRow("fourth Command3, then the rest")
            << clicks("PW_check Command3 Command3 Command3 Command3 Command1 Command1 Command2") << cleared << 0;
        // The rows from here to "no PW_check first" each put one click out of place: too few or
        // too many of a step, a step out of sequence, or a missing PW_check. Each one ends cleared
        // and reveals nothing.
        QTest::newRow("Command1 too early") << clicks("PW_check Command3 Command3 Command1") << cleared << 0;
        QTest::newRow("third Command1")
            << clicks("PW_check Command3 Command3 Command3 Command1 Command1 Command1 Command2") << cleared << 0;
        QTest::newRow("Command3 after Command1")
            << clicks("PW_check Command3 Command3 Command3 Command1 Command3") << cleared << 0;
        QTest::newRow("Command2 too early")
            << clicks("PW_check Command3 Command3 Command3 Command1 Command2") << cleared << 0;
        QTest::newRow("Command2 in the middle clears the order")
            << clicks("PW_check Command3 Command3 Command3 Command2 Command1 Command1 Command2") << cleared << 0;
        QTest::newRow("no PW_check first") << clicks("Command3 Command3 Command3 Command1 Command1 Command2")
                                           << cleared << 0;
        // The second PW_check resets the counters to {1, 0, 0, 0} rather than clearing them. The
        // three Command3, two Command1 and Command2 that follow then complete the order once.
        QTest::newRow("PW_check in the middle restarts at step one")
            << clicks("PW_check Command3 Command3 PW_check Command3 Command3 Command3 Command1 Command1 Command2")
            << cleared << 1;
        // Confirms the restart state directly: a PW_check even after Command1 leaves exactly {1,
        // 0, 0, 0}.
        QTest::newRow("PW_check after Command1 restarts")
            << clicks("PW_check Command3 Command3 Command3 Command1 PW_check") << QList<int>{1, 0, 0, 0} << 0;
        // mid(1) drops the order's own leading PW_check, so exactly two PW_check clicks come
        // before the Command3 clicks, and the second restarts at step one.
        QTest::newRow("PW_check repeated at the start")
            << clicks("PW_check PW_check") + clicks(soldier1Order).mid(1) << cleared << 1;
    }

    // Replays one row's clicks. Only Command2 returns a verdict, and the number of true results is
    // compared with the "revealed" column.
    void soldier1()
    {
        QFETCH(QStringList, sequence);
        QFETCH(QList<int>, counters);
        QFETCH(int, revealed);
        Soldier1Steps steps;
        int shown = 0;
        for (const QString &click : sequence) {
            // Any name outside the four buttons fails the row with that name as the message, so a
            // typo in the data shows up instead of being skipped.
            if (click == QLatin1String("PW_check"))
                steps.PW_check();
            else if (click == QLatin1String("Command3"))
                steps.Command3();
            else if (click == QLatin1String("Command1"))
                steps.Command1();
            else if (click == QLatin1String("Command2"))
                shown += steps.Command2() ? 1 : 0;
            else
                QFAIL(qPrintable(click));
        }
        QCOMPARE(toList(steps.counters()), counters);
        QCOMPARE(shown, revealed);
    }

    // Unlike soldier1, a completed second order is not cleared by Command8. The counters stay at
    // "complete" until a wrong click or a reset.
    void soldier2_data()
    {
        QTest::addColumn<QStringList>("sequence");
        QTest::addColumn<QList<int>>("counters");
        QTest::addColumn<int>("revealed");
        const QList<int> cleared{0, 0, 0, 0, 0, 0};
        // Slot by slot: Command10 twice, Command13 twice, Command6 once and Command7 once; the
        // last two slots stay zero.
        const QList<int> complete{2, 2, 1, 1, 0, 0};

        QTest::newRow("first step") << clicks("Command10") << QList<int>{1, 0, 0, 0, 0, 0} << 0;
        QTest::newRow("three steps") << clicks("Command10 Command13 Command10") << QList<int>{2, 1, 0, 0, 0, 0}
                                     << 0;
        QTest::newRow("up to Command6") << clicks("Command10 Command13 Command10 Command13 Command6")
                                        << QList<int>{2, 2, 1, 0, 0, 0} << 0;
        QTest::newRow("full order") << clicks(soldier2Order) << complete << 1;
        // Command8 leaves the order complete: each further click shows the page.
        QTest::newRow("Command8 again") << clicks(soldier2Order) + clicks("Command8 Command8") << complete << 3;
        // A repeat of Command6 or Command7 right at its own place is tolerated; the order still
        // completes and reveals once.
        QTest::newRow("Command6 repeated at its place")
            << clicks("Command10 Command13 Command10 Command13 Command6 Command6 Command7 Command8") << complete
            << 1;
        QTest::newRow("Command7 repeated at its place")
            << clicks("Command10 Command13 Command10 Command13 Command6 Command7 Command7 Command8") << complete
            << 1;
        // Command6 after Command7 is tolerated too, and the counters still end at "complete".
        QTest::newRow("Command6 again once t3 is set")
            << clicks("Command10 Command13 Command10 Command13 Command6 Command7 Command6 Command8") << complete
            << 1;
        // Command10 must alternate with Command13, so a second Command10 in a row clears
        // everything.
        QTest::newRow("Command10 twice resets") << clicks("Command10 Command10") << cleared << 0;
        // Trace: the second Command10 clears the counters, then Command13 comes first, which
        // clears them again. Every later step is out of place and Command8 never reveals.
        QTest::newRow("Command10 twice, then the rest")
            << clicks("Command10 Command10 Command13 Command10 Command13 Command6 Command7 Command8") << cleared
            << 0;
        // The rows down to "Command8 alone" each place one click too early or repeat the wrong
        // step; every one ends cleared with nothing shown.
        QTest::newRow("Command13 first") << clicks("Command13") << cleared << 0;
        QTest::newRow("Command13 twice") << clicks("Command10 Command13 Command13") << cleared << 0;
        QTest::newRow("Command6 too early") << clicks("Command10 Command13 Command10 Command6") << cleared << 0;
        QTest::newRow("Command7 before Command6")
            << clicks("Command10 Command13 Command10 Command13 Command7") << cleared << 0;
        QTest::newRow("Command8 before Command7")
            << clicks("Command10 Command13 Command10 Command13 Command6 Command8") << cleared << 0;
        QTest::newRow("Command8 alone") << clicks("Command8") << cleared << 0;
        // The first Command8 reveals. The following Command10 breaks the completed order and
        // clears it, so the second Command8 shows nothing and the total stays 1.
        QTest::newRow("Command10 after the order")
            << clicks(soldier2Order) + clicks("Command10 Command8") << cleared << 1;
        // The dispatch in soldier2 routes these four buttons to reset(). Inserted just before
        // Command8, each clears a nearly complete order, so Command8 reveals nothing.
        for (const char *reset : {"Command9", "Command11", "Command12", "Command14"}) {
            QTest::addRow("%s before Command8", reset)
                << clicks("Command10 Command13 Command10 Command13 Command6 Command7") + clicks(reset)
                       + clicks("Command8")
                << cleared << 0;
        }
        // reset() clears the partial order, and the full order that follows completes normally.
        QTest::newRow("Command9 in the middle starts again")
            << clicks("Command10 Command13 Command9") + clicks(soldier2Order) << complete << 1;
        // Trace: after reset, Command10 and Command13 fill the first two slots, but Command6
        // arrives before the second Command10 and clears everything. Command7 and Command8 are
        // then out of place as well.
        QTest::newRow("Command9 in the middle, order continued")
            << clicks("Command10 Command13 Command9 Command10 Command13 Command6 Command7 Command8") << cleared
            << 0;
    }

    // Same replay as soldier1, with four more buttons that only call reset().
    void soldier2()
    {
        QFETCH(QStringList, sequence);
        QFETCH(QList<int>, counters);
        QFETCH(int, revealed);
        Soldier2Steps steps;
        int shown = 0;
        for (const QString &click : sequence) {
            if (click == QLatin1String("Command10"))
                steps.Command10();
            else if (click == QLatin1String("Command13"))
                steps.Command13();
            else if (click == QLatin1String("Command6"))
                steps.Command6();
            else if (click == QLatin1String("Command7"))
                steps.Command7();
            else if (click == QLatin1String("Command8"))
                shown += steps.Command8() ? 1 : 0;
            else if (QStringList{"Command9", "Command11", "Command12", "Command14"}.contains(click))
                steps.reset();
            else
                QFAIL(qPrintable(click));
        }
        QCOMPARE(toList(steps.counters()), counters);
        QCOMPARE(shown, revealed);
    }

    // Command18 clicks since the last Command17 -> whether Command17 now
    // shows the page.
    void soldier3_data()
    {
        // Five Command18 clicks reveal, but four, six and eleven do not, so it is an exact count,
        // not a threshold.
        QTest::addColumn<int>("goClicks");
        QTest::addColumn<bool>("reveals");
        QTest::newRow("none") << 0 << false;
        QTest::newRow("four") << 4 << false;
        QTest::newRow("five") << 5 << true;
        QTest::newRow("six") << 6 << false;
        QTest::newRow("eleven") << 11 << false;
    }

    // counters()[1] counts Command18 clicks and counters()[0] stays 0 throughout. After reset()
    // both are zero, and five new clicks reveal again.
    void soldier3()
    {
        QFETCH(int, goClicks);
        QFETCH(bool, reveals);
        Soldier3Steps steps;
        for (int i = 0; i < goClicks; ++i)
            steps.Command18();
        QCOMPARE(steps.counters()[1], goClicks);
        QCOMPARE(steps.counters()[0], 0);
        QCOMPARE(steps.revealsSoldier3(), reveals);
        // Every Command17 click starts the count again.
        steps.reset();
        // The extra parentheses keep the comma inside the braced list from splitting the QCOMPARE
        // macro's arguments.
        QCOMPARE(toList(steps.counters()), (QList<int>{0, 0}));
        QVERIFY(!steps.revealsSoldier3());
        for (int i = 0; i < 5; ++i)
            steps.Command18();
        QVERIFY(steps.revealsSoldier3());
    }
};

// QTEST_MAIN creates a QApplication before running the slots; soldier tests need no widgets but
// share the usual test entry point.
QTEST_MAIN(TestSoldierSteps)
#include "tst_soldiersteps.moc"
