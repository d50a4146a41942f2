/*
 * Checks YearAnswers::judge, which takes a row index and the typed text and returns a Verdict, and
 * statusCaption, which turns a Verdict into its status text. The data table pins down exact
 * matching: letter case, surrounding blanks, other spellings and longer words all count as wrong,
 * while some rows accept more than one form.
 */
#include "main_window/yearanswers.h"

#include <QTest>

using YearAnswers::Verdict;

class TestYearAnswers : public QObject
{
    Q_OBJECT

private slots:
    void judge_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Verdict>("verdict");

        // Only text of length zero yields Empty; a lone blank, as in "only a blank", is already
        // Wrong.
        QTest::newRow("empty") << 0 << "" << Verdict::Empty;
        QTest::newRow("1910 first form") << 0 << "quillobar" << Verdict::Right;
        QTest::newRow("1910 second form") << 0 << "quillobur" << Verdict::Right;
        QTest::newRow("capital first letter") << 0 << "Quillobar" << Verdict::Wrong;
        QTest::newRow("trailing blank") << 0 << "quillobar " << Verdict::Wrong;
        QTest::newRow("leading blank") << 0 << " quillobar" << Verdict::Wrong;
        QTest::newRow("only a blank") << 0 << " " << Verdict::Wrong;
        // A form that is right for row 6 is still Wrong on row 0, so each row is judged against
        // its own accepted forms only.
        QTest::newRow("another row's form") << 0 << "kettle" << Verdict::Wrong;
        // The right answer with one more letter is rejected, so matching is whole-text equality
        // rather than a prefix or substring test.
        QTest::newRow("contains the answer") << 1 << "plumbstones" << Verdict::Wrong;
        QTest::newRow("1911") << 1 << "plumbstone" << Verdict::Right;
        QTest::newRow("1912") << 2 << "wisps" << Verdict::Right;
        QTest::newRow("1913") << 3 << "harbour" << Verdict::Right;
        QTest::newRow("1913 other spelling") << 3 << "harbor" << Verdict::Wrong;
        QTest::newRow("1914") << 4 << "gallimore" << Verdict::Right;
        QTest::newRow("1915") << 5 << "veranda" << Verdict::Right;
        QTest::newRow("1916") << 6 << "kettle" << Verdict::Right;
        QTest::newRow("1917 ribbon") << 7 << "ribbon" << Verdict::Right;
        QTest::newRow("1917 seagull") << 7 << "seagull" << Verdict::Right;
        QTest::newRow("1917 seagulls") << 7 << "seagulls" << Verdict::Right;
        QTest::newRow("1918") << 8 << "tapmarble" << Verdict::Right;
        QTest::newRow("1919") << 9 << "atfpsfjuvrtrcztd" << Verdict::Right;
        QTest::newRow("1919 upper case") << 9 << "ATFPSFJUVRTRCZTD" << Verdict::Wrong;
    }

    void judge()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(Verdict, verdict);
        QCOMPARE(YearAnswers::judge(row, text), verdict);
    }

    void statusCaptions()
    {
        QCOMPARE(YearAnswers::statusCaption(Verdict::Right), QStringLiteral("OK"));
        QCOMPARE(YearAnswers::statusCaption(Verdict::Wrong), QStringLiteral("NO"));
        // Empty has no caption and yields a null QString.
        QCOMPARE(YearAnswers::statusCaption(Verdict::Empty), QString());
    }
};

QTEST_APPLESS_MAIN(TestYearAnswers)
#include "tst_yearanswers.moc"
