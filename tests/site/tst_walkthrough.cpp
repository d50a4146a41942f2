// The maintainers' walkthrough against the program: every answer it gives is
// accepted by the check of its row, every accepted form of every row has its
// clue there, and every page it cites exists on the riddle site.
#include "main_window/yearanswers.h"
#include "questions/quizquestions.h"
#include "results/quizpasswords.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// The macro names the source tree root; both docs/walkthrough.md and src/site/pages are found
// under it.
const QString sourceDir = QStringLiteral(DEVUVOZ_SOURCE_DIR);
const int yearCount = 10;
// Boxes run from 0 to lastBox inclusive; those from QuizQuestions::boxCount up are password boxes,
// as acceptedBy and formsOf treat them.
const int boxCount = QuizPasswords::lastBox + 1;

// A row of the year window (row 0 is 1910) or a box of the quiz window.
struct Where
{
    bool year = false;
    // A default Where (not a year, index -1) marks text that parseWhere could not read; the tests
    // check index >= 0 before using it.
    int index = -1;

    bool operator==(const Where &other) const { return year == other.year && index == other.index; }
    QString label() const
    {
        // For example {true, 3} gives "year 1913" and {false, 4} gives "box 4".
        return year ? QStringLiteral("year %1").arg(1910 + index) : QStringLiteral("box %1").arg(index);
    }
};

struct Row
{
    Where where;
    QString whereText;
    QString answer; // empty when the cell holds no text in backticks
    QStringList pages;
    QString clue;
};

// "year 1910" to "year 1919", "box 0" to "box 16"; index -1 otherwise.
Where parseWhere(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(year|box) (\\d+)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const bool year = match.captured(1) == QLatin1String("year");
    const int number = match.captured(2).toInt();
    // "year 1915" gives index 5; "year 1920" gives 10, which is not below yearCount, so it is
    // refused.
    const int index = year ? number - 1910 : number;
    if (index < 0 || index >= (year ? yearCount : boxCount))
        return {};
    return {year, index};
}

// Splits one table line into trimmed cells, dropping the leading character and a trailing '|'. "|
// a | b |" becomes ["a", "b"]; a cell cannot hold a '|' of its own.
QStringList cellsOf(const QString &line)
{
    QString inner = line.trimmed();
    inner = inner.mid(1, inner.endsWith(QLatin1Char('|')) ? inner.size() - 2 : -1);
    QStringList cells = inner.split(QLatin1Char('|'));
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The rows of the table headed "Where | Answer | Page | Clue"; an error
// message instead when there is no such table.
QList<Row> readWalkthrough(QString *error)
{
    QFile file(sourceDir + QStringLiteral("/docs/walkthrough.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read ") + file.fileName();
        return {};
    }
    // Text mode turns CRLF into '\n', so splitting on '\n' alone gives the lines.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList header{"Where", "Answer", "Page", "Clue"};
    qsizetype at = 0;
    // The table starts at the first line beginning with '|' whose cells equal the header exactly,
    // in order.
    while (at < lines.size() && !(lines[at].startsWith(QLatin1Char('|')) && cellsOf(lines[at]) == header))
        ++at;
    if (at == lines.size()) {
        *error = QStringLiteral("no table headed Where | Answer | Page | Clue");
        return {};
    }
    QList<Row> rows;
    // The whole cell must be one backtick span, so "`a` or `b`" does not match and leaves the
    // answer empty.
    static const QRegularExpression answerPattern(QStringLiteral("^`([^`]+)`$"));
    // The header, then the separator line, then the rows up to the first line
    // that is not part of the table.
    for (at += 2; at < lines.size() && lines[at].startsWith(QLatin1Char('|')); ++at) {
        const QStringList cells = cellsOf(lines[at]);
        Row row;
        row.whereText = cells.value(0);
        row.where = parseWhere(row.whereText);
        // captured(1) of a failed match is an empty string, which rowsAreComplete then reports.
        row.answer = answerPattern.match(cells.value(1)).captured(1);
        // "a, b," gives "a" and "b"; empty parts from stray commas are dropped.
        for (const QString &page : cells.value(2).split(QLatin1Char(','), Qt::SkipEmptyParts))
            row.pages << page.trimmed();
        row.clue = cells.value(3);
        // A row with too few or too many cells loses its clue, so rowsAreComplete fails it.
        if (cells.size() != header.size())
            row.clue.clear();
        rows << row;
    }
    return rows;
}

// The text as the check of its row judges it.
bool acceptedBy(const Where &where, const QString &text)
{
    // A year row counts as accepted only on Verdict::Right; any other verdict is a refusal.
    if (where.year)
        return YearAnswers::judge(where.index, text) == YearAnswers::Verdict::Right;
    if (where.index < QuizQuestions::boxCount)
        return QuizQuestions::ofBox(where.index).accepts(text);
    return QuizPasswords::accepts(where.index, text);
}

// The forms the row accepts, each with a test of whether a typed text is that
// form under the row's own rule (case counts or not).
QList<std::pair<QString, std::function<bool(const QString &)>>> formsOf(const Where &where)
{
    QList<std::pair<QString, std::function<bool(const QString &)>>> forms;
    if (where.year) {
        // Year forms are matched exactly, so case counts there.
        for (const QString &form : YearAnswers::acceptedForms(where.index))
            forms.append({form, [form](const QString &text) { return text == form; }});
    } else if (where.index < QuizQuestions::boxCount) {
        const QuestionCheck &check = QuizQuestions::ofBox(where.index);
        for (const QString &form : check.accepted) {
            // A check holding only this form but keeping the row's rule tests that one form under
            // the row's own case handling.
            QuestionCheck single;
            single.accepted = {form};
            single.rule = check.rule;
            forms.append({form, [single](const QString &text) { return single.accepts(text); }});
        }
    } else {
        const int box = where.index;
        // A password box has a single form: its password.
        forms.append({QuizPasswords::ofBox(box), [box](const QString &text) { return QuizPasswords::accepts(box, text); }});
    }
    return forms;
}

// Every year row and then every box, yearCount + boxCount places in all, whether or not the
// walkthrough mentions them.
QList<Where> everyRow()
{
    QList<Where> all;
    for (int row = 0; row < yearCount; ++row)
        all.append({true, row});
    for (int box = 0; box < boxCount; ++box)
        all.append({false, box});
    return all;
}

} // namespace

// QtTest runs initTestCase before any _data function, so rows is already filled when the data
// tables are built.
class TestWalkthrough : public QObject
{
    Q_OBJECT

private:
    QList<Row> rows;
    QString error;

private slots:
    void initTestCase()
    {
        // A missing file or table fails the whole run here.
        rows = readWalkthrough(&error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!rows.isEmpty());
    }

    void rowsAreComplete_data()
    {
        QTest::addColumn<int>("row");
        for (qsizetype i = 0; i < rows.size(); ++i)
            QTest::addRow("line %d: %s", int(i + 1), qPrintable(rows[i].whereText)) << int(i);
    }

    void rowsAreComplete()
    {
        QFETCH(int, row);
        const Row &r = rows[row];
        QVERIFY2(r.where.index >= 0, qPrintable(QStringLiteral("unknown Where: ") + r.whereText));
        QVERIFY2(!r.answer.isEmpty(), "the Answer is no text in backticks");
        QVERIFY2(!r.pages.isEmpty(), "no Page");
        QVERIFY2(!r.clue.isEmpty(), "no Clue, or the row has not four cells");
    }

    void everyAnswerIsAccepted_data()
    {
        QTest::addColumn<int>("row");
        for (qsizetype i = 0; i < rows.size(); ++i)
            QTest::addRow("%s %s", qPrintable(rows[i].whereText), qPrintable(rows[i].answer)) << int(i);
    }

    void everyAnswerIsAccepted()
    {
        QFETCH(int, row);
        const Row &r = rows[row];
        // A row with an unknown Where fails here rather than being judged at index -1.
        QVERIFY(r.where.index >= 0);
        QVERIFY2(acceptedBy(r.where, r.answer), qPrintable(r.where.label() + QStringLiteral(" refuses ") + r.answer));
    }

    void everyFormHasAClue_data()
    {
        QTest::addColumn<bool>("year");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("form");
        // Starts from the program's own forms, not from the rows, so a form the walkthrough leaves
        // out still gets a test row.
        for (const Where &where : everyRow()) {
            const auto forms = formsOf(where);
            // A row with no form would make its coverage meaningless.
            if (forms.isEmpty())
                QTest::addRow("%s has no form", qPrintable(where.label())) << where.year << where.index << -1;
            for (qsizetype f = 0; f < forms.size(); ++f)
                QTest::addRow("%s form %d", qPrintable(where.label()), int(f + 1)) << where.year << where.index << int(f);
        }
    }

    void everyFormHasAClue()
    {
        QFETCH(bool, year);
        QFETCH(int, index);
        QFETCH(int, form);
        const Where where{year, index};
        // -1 is the marker row added when a place accepts no form.
        QVERIFY2(form >= 0, "the program accepts nothing here");
        const auto forms = formsOf(where);
        const auto &isThisForm = forms.at(form).second;
        // Covered when some row for the same place gives an answer that is this form under the
        // place's rule. With a rule that ignores case, an answer in capitals covers the mixed-case
        // form.
        const bool covered = std::any_of(rows.cbegin(), rows.cend(), [&](const Row &r) {
            return r.where == where && isThisForm(r.answer);
        });
        QVERIFY2(covered, qPrintable(where.label() + QStringLiteral(" accepts ") + forms.at(form).first +
                                     QStringLiteral(", which the walkthrough never gives")));
    }

    void citedPagesExist_data()
    {
        QTest::addColumn<QString>("page");
        // Each distinct page is tested once, however many rows cite it.
        QStringList pages;
        for (const Row &r : rows) {
            for (const QString &page : r.pages) {
                if (!pages.contains(page))
                    pages << page;
            }
        }
        for (const QString &page : pages)
            QTest::newRow(qPrintable(page)) << page;
    }

    void citedPagesExist()
    {
        QFETCH(QString, page);
        // Only lowercase letters, digits and underscores, so a path or an extension is refused
        // before the file lookup.
        static const QRegularExpression pageName(QStringLiteral("^[a-z0-9_]+$"));
        QVERIFY2(pageName.match(page).hasMatch(), "not a page name of the site");
        QVERIFY2(QFile::exists(sourceDir + QStringLiteral("/src/site/pages/") + page + QStringLiteral(".htm")),
                 qPrintable(page + QStringLiteral(".htm is not on the site")));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestWalkthrough)
#include "tst_walkthrough.moc"
