// The peer of the soak's memory comparison: one QWebEngineView of the quiz
// pane's size showing one page, written straight with Qt. It links no game
// code and sets up the engine as plainly as Qt allows (an off-the-record
// profile, as the game's).
//
//   bench_bare_browser <url> <width>x<height>
//
// Prints "loaded" once the page has loaded, then runs until stdin closes.
#include <QApplication>
#include <QSocketNotifier>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QStringList size = args.value(2).split(QLatin1Char('x'));
    if (args.size() != 3 || size.size() != 2) {
        std::fputs("usage: bench_bare_browser <url> <width>x<height>\n", stderr);
        return 2;
    }

    QWebEngineProfile profile;
    QWebEngineView view(&profile);
    view.resize(size[0].toInt(), size[1].toInt());
    QObject::connect(view.page(), &QWebEnginePage::loadFinished, [](bool ok) {
        std::puts(ok ? "loaded" : "failed");
        std::fflush(stdout);
    });
    view.load(QUrl(args[1]));
    view.show();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    return app.exec();
}
