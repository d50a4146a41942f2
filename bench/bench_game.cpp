// Micro-benchmarks of the game's handlers: a quiz "Check" click from the
// handler to the verdict shown, the progress update, loading and saving both
// answers files, and the all-right year check up to the quiz window shown.
// Run offscreen: QT_QPA_PLATFORM=offscreen ./bench_game [-median 9]
#include "idlebrowserengine.h"
#include "quietmessageboxes.h"

#include "main_window/main.h"
#include "platform/formcontext.h"
#include "platform/forms.h"
#include "platform/multilinetextbox.h"
#include "platform/textfile.h"
#include "quiz_window/answertable.h"
#include "quiz_window/quiz.h"
#include "results/showresult.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const QStringList yearAnswers{"quillobar", "plumbstone", "wisps",   "harbour",   "gallimore",
                              "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};

// The accepted answer of every quiz box.
QStringList quizAnswers()
{
    const AnswerTable table = AnswerTables::accepted();
    QStringList texts;
    for (int k = 0; k < Quiz::boxCount; ++k)
        texts << table[1][k];
    return texts;
}

QByteArray lines(const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts)
        bytes += text.toLatin1() + "\r\n";
    return bytes;
}

// The program around the windows: its own folder, message boxes that never
// open and a browser engine that loads nothing.
struct Game
{
    Game()
    {
        if (!folder.isValid())
            qFatal("no temporary folder");
    }

    FormContext context()
    {
        return FormContext{forms, messages, folder.path(), [this](QWidget *parent) {
                               engine = new IdleBrowserEngine(parent);
                               return engine;
                           }};
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path(name)));
    }

    QTemporaryDir folder;
    QuietMessageBoxes messages; // outlives the forms
    Forms forms;
    IdleBrowserEngine *engine = nullptr;
};

// The quiz window, with its activation (which loads Answers.txt) callable
// on its own.
class ActivatableQuiz : public Quiz
{
public:
    using Quiz::Quiz;
    using Quiz::Form_Activate;
};

// The year-answers window with ten right answers, checked: the quiz window
// is open and activated.
struct Session
{
    explicit Session(Game &game)
        : main(new Main(game.context()))
    {
        main->Show();
        for (int i = 0; i < Main::rowCount; ++i)
            main->box[i]->setText(yearAnswers[i]);
        main->check_Click();
        quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
        if (!quiz || !quiz->isVisible())
            qFatal("the all-right year check did not open the quiz window");
    }

    Main *main = nullptr;
    Quiz *quiz = nullptr;
};

// Processes events until the widget has been painted once, or a timeout.
bool waitForFirstPaint(QWidget *widget, int timeoutMs = 5000)
{
    struct PaintWatch : QObject
    {
        bool painted = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    widget->removeEventFilter(&watch);
    return watch.painted;
}

qreal median(QList<qreal> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

class BenchGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            qWarning("bench_game is meant to run with QT_QPA_PLATFORM=offscreen (now: %s)",
                     qPrintable(QGuiApplication::platformName()));
    }

    // A quiz "Check" button, clicked: its tracker step, the judging, the
    // verdict in Info_Frame and Info, and the progress update.
    void checkClick_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Command10 right") << "Command10" << 8 << "Pebble" << "Right";
        QTest::newRow("Command10 wrong") << "Command10" << 8 << "pebbles" << "Wrong";
        QTest::newRow("PW_check right (opens a page)") << "PW_check" << 0 << "1862" << "The Entente Cordiale";
        QTest::newRow("PW_check wrong") << "PW_check" << 0 << "1863" << "Wrong";
    }

    void checkClick()
    {
        QFETCH(QString, button);
        QFETCH(int, box);
        QFETCH(QString, answer);
        QFETCH(QString, caption);
        Game game;
        Session session(game);
        Quiz *quiz = session.quiz;
        QPushButton *check = button == QLatin1String("PW_check") ? quiz->PW_check : quiz->Command10;
        QVERIFY(check);
        quiz->PW_answer[box]->setText(answer);

        // The handlers are wired as they land; until then there is nothing
        // to time.
        const QString before = QStringLiteral("not judged yet");
        quiz->Info->setText(before);
        check->click();
        if (quiz->Info->text() == before)
            QSKIP(qPrintable(button + QStringLiteral("'s check is not wired to its button yet")));
        QCOMPARE(quiz->Info_Frame->title(), caption);

        QString shown;
        QBENCHMARK {
            check->click();
            shown = quiz->Info->text();
        }
        QVERIFY(!shown.isEmpty());
    }

    // The result display alone, with and without a page to open.
    void showResult_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("absolute");
        QTest::newRow("right, no page") << "Right" << QString() << true;
        QTest::newRow("right, riddle page") << "Right" << "soldier1" << false;
        QTest::newRow("wrong") << "Wrong" << QString() << true;
    }

    void showResult()
    {
        QFETCH(QString, caption);
        QFETCH(QString, page);
        QFETCH(bool, absolute);
        Game game;
        Session session(game);
        Quiz *quiz = session.quiz;
        const QString text = QStringLiteral("He thinks he's a pebble, the poor fellow.");
        QString shown;
        QBENCHMARK {
            ShowResult(*quiz, caption, text, page, absolute);
            shown = quiz->Info->text();
        }
        QCOMPARE(shown, caption == QLatin1String("Wrong") ? QStringLiteral("Wrong answer") : text);
    }

    // The progress update with the full table, as every check runs it.
    void updateProgress_data()
    {
        QTest::addColumn<int>("right");
        QTest::newRow("none right") << 0;
        QTest::newRow("seven right") << 7;
        QTest::newRow("all seventeen right") << 17;
    }

    void updateProgress()
    {
        QFETCH(int, right);
        Game game;
        Session session(game);
        Quiz *quiz = session.quiz;
        const QStringList accepted = quizAnswers();
        for (int k = 0; k < Quiz::boxCount; ++k)
            quiz->PW_answer[k]->setText(k < right ? accepted[k] : QStringLiteral("nope"));
        QBENCHMARK {
            quiz->UpdateProgress(quiz->answerTable);
        }
        QCOMPARE(quiz->laststep->isHidden(), right != Quiz::boxCount);
    }

    // Creating the year-answers window, which loads Devuvoz.txt.
    void loadYearAnswers()
    {
        Game game;
        game.write(QStringLiteral("Devuvoz.txt"), lines(yearAnswers));
        QString last;
        QBENCHMARK {
            Main main(game.context());
            last = main.box[9]->text();
        }
        QCOMPARE(last, yearAnswers[9]);
    }

    // Reading Devuvoz.txt alone, without the window around it.
    void readYearAnswersFile()
    {
        Game game;
        game.write(QStringLiteral("Devuvoz.txt"), lines(yearAnswers));
        TextFile::ReadResult read;
        QBENCHMARK {
            read = TextFile::readLines(game.path(QStringLiteral("Devuvoz.txt")), Main::rowCount);
        }
        QCOMPARE(read.lines, yearAnswers);
    }

    // "Save answers" on the year-answers window.
    void saveYearAnswers()
    {
        Game game;
        Main main(game.context());
        for (int i = 0; i < Main::rowCount; ++i)
            main.box[i]->setText(yearAnswers[i]);
        QBENCHMARK {
            main.Command1_Click();
        }
        QCOMPARE(game.messages.warnings, 0);
        QFile file(game.path(QStringLiteral("Devuvoz.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), lines(yearAnswers));
    }

    // The quiz window's activation: the accepted-answers table, Answers.txt
    // into the boxes, the tab locks, the progress update, the start page.
    void quizActivation()
    {
        Game game;
        game.write(QStringLiteral("Answers.txt"), lines(quizAnswers()));
        ActivatableQuiz quiz(game.context());
        QBENCHMARK {
            quiz.Form_Activate();
        }
        QCOMPARE(quiz.PW_answer[16]->text(), quizAnswers()[16]);
        QVERIFY(!quiz.laststep->isHidden());
        QCOMPARE(game.messages.warnings, 0);
    }

    // Reading Answers.txt alone.
    void readQuizAnswersFile()
    {
        Game game;
        game.write(QStringLiteral("Answers.txt"), lines(quizAnswers()));
        TextFile::ReadResult read;
        QBENCHMARK {
            read = TextFile::readLines(game.path(QStringLiteral("Answers.txt")), Quiz::boxCount);
        }
        QCOMPARE(read.lines, quizAnswers());
    }

    // The quiz window's "Save" picture: Answers.txt and "Save succesful".
    void saveQuizAnswers()
    {
        Game game;
        Session session(game);
        const QStringList accepted = quizAnswers();
        for (int k = 0; k < Quiz::boxCount; ++k)
            session.quiz->PW_answer[k]->setText(accepted[k]);
        QBENCHMARK {
            session.quiz->Image2_Click();
        }
        QCOMPARE(game.messages.warnings, 0);
        QCOMPARE(game.messages.lastText, QStringLiteral("Save succesful"));
        QFile file(game.path(QStringLiteral("Answers.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), lines(accepted));
    }

    // From "Check" with ten right year answers to the quiz window shown
    // (the handler returns with the window visible) and painted once. The
    // first time creates the quiz window; later times show it again after
    // the "Main" picture handed back. Each measurement starts from a fresh
    // state, so the figure is the median of single runs, in milliseconds.
    void yearCheckToQuizShown_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("painted");
        QTest::newRow("first time, shown") << true << false;
        QTest::newRow("first time, painted") << true << true;
        QTest::newRow("again, shown") << false << false;
        QTest::newRow("again, painted") << false << true;
    }

    void yearCheckToQuizShown()
    {
        QFETCH(bool, first);
        QFETCH(bool, painted);
        const int runs = 21;
        QList<qreal> times;
        for (int run = 0; run < runs; ++run) {
            Game game;
            game.write(QStringLiteral("Answers.txt"), lines(quizAnswers()));
            auto *main = new Main(game.context());
            main->Show();
            for (int i = 0; i < Main::rowCount; ++i)
                main->box[i]->setText(yearAnswers[i]);
            if (!first) {
                main->check_Click();
                auto *quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
                QVERIFY(quiz && quiz->isVisible());
                quiz->Image3_Click(); // "Save answers?" is answered No
                QVERIFY(main->isVisible());
            }
            QVERIFY(waitForFirstPaint(main));

            QElapsedTimer timer;
            timer.start();
            main->check_Click();
            auto *quiz = qobject_cast<Quiz *>(game.forms.find(QStringLiteral("Quiz")));
            QVERIFY(quiz && quiz->isVisible());
            if (painted)
                QVERIFY(waitForFirstPaint(quiz));
            times << timer.nsecsElapsed() / 1e6;
            QVERIFY(!main->isVisible());
        }
        QTest::setBenchmarkResult(median(times) * 1e6, QTest::WalltimeNanoseconds);
    }
};

QTEST_MAIN(BenchGame)
#include "bench_game.moc"
