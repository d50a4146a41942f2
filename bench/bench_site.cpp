// The riddle site in the game, in the real browser engine:
//  - from a click on the "Go" of the "Looking for soldiers" tab to the page
//    "traffic" loaded from the game's own server, against the same page
//    loaded from its file (with its pictures and styles beside it) in the
//    same browser, alternately, as a ratio of medians (target at most 1.10);
//  - what the site's server adds to the game's memory at the first quiz
//    window: the game's process with the server started against one
//    without, each in fresh processes, as medians of its private memory,
//    PSS and RSS in MiB.
// Needs port 1910 free. Run on a display, as the game (offscreen drawing is
// slower and weighs on the server, which answers on the same thread):
//   xvfb-run -a ./bench_site [--runs N] [--memory-runs N]
#include "quietmessageboxes.h"

#include "main_window/main.h"
#include "platform/formcontext.h"
#include "platform/forms.h"
#include "platform/webbrowser.h"
#include "quiz_window/answertable.h"
#include "quiz_window/quiz.h"
#include "results/resulttexts.h"
#include "results/showresult.h"
#include "site/siteservice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int engineTimeout = 60000;
const QStringList yearAnswers{"quillobar", "plumbstone", "wisps",   "harbour",   "gallimore",
                              "veranda",   "kettle",     "seagull", "tapmarble", "atfpsfjuvrtrcztd"};
const char *const memoryChild = "--memory-child";

qreal median(QList<qreal> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int option(const QStringList &arguments, const QString &name, int fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? std::max(1, arguments[at + 1].toInt()) : fallback;
}

// The game as main() makes it, with its riddle site when one is given and
// the real browser engine, driven to the first quiz window.
class Game
{
public:
    explicit Game(SiteService *site)
    {
        if (!m_folder.isValid())
            qFatal("no temporary folder");
        FormContext context{m_forms, m_messages, m_folder.path()};
        if (site)
            context.browserStandIn = [site](const QUrl &address) { return site->standInPage(address); };
        m_main = new Main(context);
        m_main->Show();
    }

    // Saved quiz answers: the first count boxes right.
    void saveRightQuizAnswers(int count)
    {
        const AnswerTable table = AnswerTables::accepted();
        QByteArray lines;
        for (int k = 0; k < Quiz::boxCount; ++k)
            lines += (k < count ? table[1][k].toLatin1() : QByteArray()) + "\r\n";
        QFile file(m_folder.filePath(QStringLiteral("Answers.txt")));
        if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    // Checks ten right year answers and waits until the quiz window's
    // browser has finished with its start page.
    QWebEngineView *openQuiz()
    {
        for (int i = 0; i < Main::rowCount; ++i)
            m_main->box[i]->setText(yearAnswers[i]);
        m_main->check_Click();
        m_quiz = qobject_cast<Quiz *>(m_forms.find(QStringLiteral("Quiz")));
        if (!m_quiz || !m_quiz->isVisible())
            qFatal("the all-right year check did not open the quiz window");
        BrowserEngine *engine = m_quiz->WebBrowser->engine();
        auto *view = engine ? qobject_cast<QWebEngineView *>(engine->view()) : nullptr;
        if (!view)
            qFatal("no browser engine: %s", qPrintable(m_quiz->WebBrowser->engineError()));
        // The start page is a search engine, out of reach here: wait until
        // the browser has given up on it.
        QSignalSpy started(view, &QWebEngineView::loadStarted);
        QSignalSpy finished(view, &QWebEngineView::loadFinished);
        if (!QTest::qWaitFor([&] { return !started.isEmpty() && finished.size() >= started.size(); }, engineTimeout))
            qWarning("the start page did not finish loading");
        return view;
    }

    Quiz *quiz() const { return m_quiz; }

private:
    QTemporaryDir m_folder;
    QuietMessageBoxes m_messages; // outlives the forms
    Forms m_forms;
    Main *m_main = nullptr;
    Quiz *m_quiz = nullptr;
};

// Milliseconds from start() to the page loaded in view, or nothing when it
// fails or takes too long. A plain event loop, as the game's, waits: the
// server answers on this thread, and a wait that sleeps between its turns
// would delay each of its answers.
std::optional<qreal> timeLoad(QWebEngineView *view, const std::function<void()> &start)
{
    QEventLoop loop;
    std::optional<bool> ok;
    const QMetaObject::Connection finished = QObject::connect(view, &QWebEngineView::loadFinished, &loop, [&](bool done) {
        ok = done;
        loop.quit();
    });
    QTimer::singleShot(engineTimeout, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    start();
    if (!ok)
        loop.exec();
    const qreal elapsed = timer.nsecsElapsed() / 1e6;
    QObject::disconnect(finished);
    if (!ok || !*ok)
        return std::nullopt;
    return elapsed;
}

int benchmarkGo(int runs)
{
    SiteService site;
    site.start();
    if (!QTest::qWaitFor([&] { return site.state() != SiteService::State::Asking; }, 10000)
        || site.state() != SiteService::State::Serving) {
        std::fprintf(stderr, "bench_site: the game cannot serve its pages on port %d (%s); is it taken?\n",
                     site.port(), qPrintable(site.errorString()));
        return 1;
    }
    // Where that Go can be clicked: fourteen right answers have opened its
    // tab and the browser pane is on the screen.
    Game game(&site);
    game.saveRightQuizAnswers(14);
    QWebEngineView *view = game.openQuiz();
    if (!view->isVisible())
        qFatal("the browser pane is hidden");
    Quiz *quiz = game.quiz();

    const QString pageFile = QStringLiteral(DEVUVOZ_SITE_PAGES "/traffic.htm");
    if (!QFile::exists(pageFile))
        qFatal("%s is missing", qPrintable(pageFile));
    const QString fileTraffic = QUrl::fromLocalFile(pageFile).toString();
    const QString fileIndex = QUrl::fromLocalFile(QStringLiteral(DEVUVOZ_SITE_PAGES "/index.htm")).toString();
    const QString servedTraffic = RiddleSite::pageAddress(QStringLiteral("traffic"));
    const QString servedIndex = RiddleSite::pageAddress(QStringLiteral("index"));

    // Each timed load starts from another page of its own kind, as a
    // player's Go does from a riddle page: a change of site would add the
    // start of a new page process to either. Two rounds warm up; the three
    // ways take turns.
    const auto navigate = [quiz](const QString &address) {
        return [quiz, address] { quiz->WebBrowser->Navigate(address); };
    };
    const auto after = [&](const QString &previous, const std::function<void()> &action) {
        return timeLoad(view, navigate(previous)) ? timeLoad(view, action) : std::nullopt;
    };
    QList<qreal> go;
    QList<qreal> handler;
    QList<qreal> served;
    QList<qreal> file;
    QList<qreal> goFile;
    for (int round = -2; round < runs; ++round) {
        qreal clickMs = 0;
        const auto viaGo = after(servedIndex, [quiz, &clickMs] {
            QElapsedTimer click;
            click.start();
            quiz->Command15->click();
            clickMs = click.nsecsElapsed() / 1e6;
        });
        const bool wentThere = view->url() == QUrl(servedTraffic);
        const auto viaAddress = after(servedIndex, navigate(servedTraffic));
        const auto viaFile = after(fileIndex, navigate(fileTraffic));
        // The same Go, with its verdict shown, pointed at the file.
        const auto viaGoToFile = after(fileIndex, [quiz, fileTraffic] {
            ShowResult(*quiz, ResultTexts::unknown, ResultTexts::unknown, fileTraffic, true);
        });
        if (!viaGo || !wentThere || !viaAddress || !viaFile || !viaGoToFile) {
            std::fprintf(stderr, "bench_site: a page did not load (Go %s, address %s, file %s, Go to the file %s)\n",
                         viaGo && wentThere ? "ok" : "failed", viaAddress ? "ok" : "failed",
                         viaFile ? "ok" : "failed", viaGoToFile ? "ok" : "failed");
            return 1;
        }
        if (round >= 0) {
            go << *viaGo;
            handler << clickMs;
            served << *viaAddress;
            file << *viaFile;
            goFile << *viaGoToFile;
        }
    }
    const qreal ratio = median(go) / median(file);
    std::printf("The traffic page loaded in the quiz window's browser, median of %d runs each:\n", runs);
    std::printf("  Go clicked, from the game's server       %7.2f ms\n", median(go));
    std::printf("    of which the click's own handler         %7.2f ms (verdict and progress; drawn after it)\n",
                median(handler));
    std::printf("  its address opened, from the server      %7.2f ms   ratio to the file %.3f\n", median(served),
                median(served) / median(file));
    std::printf("  its file opened                          %7.2f ms\n", median(file));
    std::printf("  the same Go pointed at the file          %7.2f ms\n", median(goFile));
    std::printf("  Go against the file opened: ratio %.3f (%s the target of 1.10)\n", ratio,
                ratio <= 1.10 ? "within" : "above");
    const qreal sameGo = median(go) / median(goFile);
    std::printf("  Go against the same Go to the file: ratio %.3f (%s the target of 1.10)\n", sameGo,
                sameGo <= 1.10 ? "within" : "above");
    std::fflush(stdout);
    return 0;
}

// In a fresh process: the game at its first quiz window, with or without
// its site's server; prints the process's private memory, PSS and RSS in kB.
int memoryAtFirstQuizWindow(bool withSite)
{
    std::unique_ptr<SiteService> site;
    if (withSite) {
        // Any free port: what the server costs does not depend on it.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost))
            qFatal("no free port");
        const quint16 port = probe.serverPort();
        probe.close();
        site = std::make_unique<SiteService>(port);
        site->start();
        if (site->state() != SiteService::State::Serving)
            qFatal("the site's server did not start: %s", qPrintable(site->errorString()));
    }
    Game game(site.get());
    game.openQuiz();
    QTest::qWait(1000);

    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/smaps_rollup");
    const QString text = QString::fromLatin1(rollup.readAll());
    const auto kilobytes = [&text](const char *field) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^%1:\\s+(\\d+) kB").arg(QLatin1String(field)),
                               QRegularExpression::MultilineOption)
                .match(text);
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    };
    // Private pages are the process's own; PSS also shares out the libraries
    // it has in common with the engine's other processes, so it moves with them.
    std::printf("memory %lld %lld %lld\n", kilobytes("Private_Clean") + kilobytes("Private_Dirty"), kilobytes("Pss"),
                kilobytes("Rss"));
    std::fflush(stdout);
    return 0;
}

int benchmarkMemory(int runs)
{
    QList<qreal> own[2];
    QList<qreal> pss[2];
    QList<qreal> rss[2];
    for (int run = 0; run < 2 * runs; ++run) {
        // Alternately without and with the server.
        const int withSite = run % 2;
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(memoryChild), withSite ? QStringLiteral("with") : QStringLiteral("without")});
        if (!child.waitForFinished(3 * engineTimeout) || child.exitCode() != 0) {
            std::fprintf(stderr, "bench_site: a memory run failed\n");
            return 1;
        }
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput())
                                        .section(QStringLiteral("memory "), 1)
                                        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (figures.size() < 3) {
            std::fprintf(stderr, "bench_site: a memory run gave no figures\n");
            return 1;
        }
        own[withSite] << figures[0].toDouble() / 1024;
        pss[withSite] << figures[1].toDouble() / 1024;
        rss[withSite] << figures[2].toDouble() / 1024;
    }
    std::printf("The game's process at the first quiz window, median of %d runs each:\n", runs);
    std::printf("  own (private) without the site's server %7.1f MiB, with %7.1f MiB: %+.1f MiB\n",
                median(own[0]), median(own[1]), median(own[1]) - median(own[0]));
    std::printf("  PSS  without the site's server %7.1f MiB, with %7.1f MiB: %+.1f MiB\n", median(pss[0]),
                median(pss[1]), median(pss[1]) - median(pss[0]));
    std::printf("  RSS  without the site's server %7.1f MiB, with %7.1f MiB: %+.1f MiB\n", median(rss[0]),
                median(rss[1]), median(rss[1]) - median(rss[0]));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 && arguments[1] == QLatin1String(memoryChild))
        return memoryAtFirstQuizWindow(arguments[2] == QLatin1String("with"));

    if (const int status = benchmarkGo(option(arguments, QStringLiteral("--runs"), 15)))
        return status;
    return benchmarkMemory(option(arguments, QStringLiteral("--memory-runs"), 3));
}
