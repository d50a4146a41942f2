// The soak of the browser pane: the quiz window with the real browser engine
// and the real riddle site's server, its pane opening riddle-site pages and
// going back and forward, one navigation at a time. It measures nothing
// itself: bench/soak/run-soak reads the memory of its process tree while it
// waits at each checkpoint.
//
//   bench_soak --port P [--navigations N] [--checkpoints 100,1000]
//
// Talks on stdout and stdin, a line at a time:
//   -> "pane <url> <width>x<height>"   the pane shows the first page; waits
//   <- any line
//   -> "checkpoint <n> <failures>"     after n navigations; waits
//   <- any line
//   -> "done <n> <failures>"           waits for a last line, then quits
#include "../quietmessageboxes.h"

#include "platform/formcontext.h"
#include "platform/forms.h"
#include "platform/webbrowser.h"
#include "quiz_window/answertable.h"
#include "quiz_window/quiz.h"
#include "site/siteservice.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

// The riddle site's pages the soak walks through, in turn.
const QStringList pages{"index",   "codebook", "diary",    "europe_14", "schlieffen", "traffic",
                        "weapons", "soldier1", "soldier2", "soldier3",  "final"};

constexpr int navigationTimeout = 30000;

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// Waits for the driver's next line with the event loop running, so that
// the window, the engine and the riddle site's server go on meanwhile; false
// when the driver has gone. The driver sends a line only when asked to.
bool awaitDriver()
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QEventLoop loop;
    QObject::connect(&input, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    loop.exec();
    std::string line;
    return bool(std::getline(std::cin, line));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"port", "The port the riddle site is served on.", "port"});
    parser.addOption({"navigations", "How many navigations in all.", "n", "1000"});
    parser.addOption({"checkpoints", "After how many navigations to wait, comma-separated.", "list", "100,1000"});
    parser.process(app);
    const auto port = quint16(parser.value("port").toUInt());
    const int navigations = parser.value("navigations").toInt();
    QList<int> checkpoints;
    for (const QString &n : parser.value("checkpoints").split(QLatin1Char(','), Qt::SkipEmptyParts))
        checkpoints << n.toInt();
    if (port == 0 || navigations <= 0) {
        std::fputs("bench_soak: --port is required, --navigations must be positive\n", stderr);
        return 2;
    }

    SiteService site(port);
    site.start();
    if (site.state() != SiteService::State::Serving) {
        std::fprintf(stderr, "bench_soak: the riddle site could not be served on port %u: %s\n", unsigned(port),
                     qPrintable(site.errorString()));
        return 1;
    }

    QTemporaryDir folder;
    Forms forms;
    QuietMessageBoxes messages;
    FormContext context{forms, messages, folder.path()};
    // Shown without activation, which would send the pane to the internet;
    // one right answer opens the pane through the progress update.
    auto *quiz = new Quiz(context);
    quiz->show();
    WebBrowser *browser = quiz->WebBrowser;
    if (!browser->engine()) {
        std::fprintf(stderr, "bench_soak: %s\n", qPrintable(browser->engineError()));
        return 1;
    }
    quiz->PW_answer[0]->setText(AnswerTables::accepted()[1][0]);
    quiz->UpdateProgress(AnswerTables::accepted());
    auto *page = browser->engine()->view()->findChild<QWebEnginePage *>();
    if (!page || browser->isHidden()) {
        std::fputs("bench_soak: the pane or its page is missing\n", stderr);
        return 1;
    }

    // A plain event loop waits, as the game's does: the site's server answers
    // on this thread, and a wait that sleeps between its turns would hold up
    // every answer (and so every navigation) by its sleeps.
    QString reached;
    QString awaited;
    bool loaded = false;
    QEventLoop waiting;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &waiting, &QEventLoop::quit);
    const auto arrived = [&] { return reached == awaited && loaded; };
    QObject::connect(browser, &WebBrowser::NavigateComplete2, [&](const QString &url) {
        reached = url;
        if (arrived())
            waiting.quit();
    });
    QObject::connect(page, &QWebEnginePage::loadFinished, [&](bool) {
        loaded = true;
        if (arrived())
            waiting.quit();
    });
    const auto address = [port](int page) {
        return QStringLiteral("http://127.0.0.1:%1/vb/Devuvoz/%2.htm").arg(port).arg(pages[page % pages.size()]);
    };
    // One navigation: the pane reaches the address and the page's load ends.
    int failures = 0;
    const auto navigate = [&](const std::function<void()> &start, const QString &expected) {
        reached.clear();
        awaited = expected;
        loaded = false;
        start();
        if (!arrived()) {
            deadline.start(navigationTimeout);
            waiting.exec();
            deadline.stop();
        }
        if (!arrived()) {
            ++failures;
            std::fprintf(stderr, "bench_soak: %s not reached in time (reached: %s)\n", qPrintable(expected),
                         qPrintable(reached));
        }
    };

    int current = 0;
    navigate([&] { browser->Navigate(address(current)); }, address(current));
    say(QStringLiteral("pane %1 %2x%3").arg(address(current)).arg(browser->width()).arg(browser->height()));
    if (!awaitDriver())
        return 1;

    // Open the next page, back, forward: each a navigation of its own.
    for (int n = 1; n <= navigations; ++n) {
        switch (n % 3) {
        case 1:
            ++current;
            navigate([&] { browser->Navigate(address(current)); }, address(current));
            break;
        case 2:
            navigate([&] { browser->GoBack(); }, address(current - 1));
            break;
        default:
            navigate([&] { browser->GoForward(); }, address(current));
            break;
        }
        if (checkpoints.contains(n)) {
            say(QStringLiteral("checkpoint %1 %2").arg(n).arg(failures));
            if (!awaitDriver())
                return 1;
        }
    }
    say(QStringLiteral("done %1 %2").arg(navigations).arg(failures));
    awaitDriver();
    delete quiz;
    return failures == 0 ? 0 : 1;
}
