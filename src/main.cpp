#include "main_window/main.h"
#include "platform/commandline.h"
#include "platform/forms.h"
#include "platform/installlayout.h"
#include "platform/programidentity.h"
#include "platform/qtmessageboxes.h"
#include "site/siteservice.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display the game cannot show a window: say so plainly instead of
// letting Qt abort with its own message.
bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    ProgramIdentity::apply();
    if (const std::optional<int> status = CommandLine::handle(argc, argv))
        return *status;
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "devuvoz: no display found. Devuvoz is a desktop game and needs a graphical session\n"
                     "(X11 or Wayland). Without one, run it under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "devuvoz");
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Installed, the answers go to the player's data folder, made on first
    // start; a failure there is reported by the window that reads the file.
    const QString answers = InstallLayout::answersFolder();
    QDir().mkpath(answers);

    Forms forms;
    QtMessageBoxes messages;
    QObject::connect(&forms, &Forms::lastFormUnloaded, &app, &QCoreApplication::quit, Qt::QueuedConnection);

    // The riddle site's server starts only once the first window is on the
    // screen; until then nothing of it is loaded.
    SiteService site;
    FormContext context{forms, messages, answers};
    context.browserStandIn = [&site](const QUrl &address) { return site.standInPage(address); };

    auto *main = new Main(context);
    main->Show();
    // Both windows take the icon; set once the first is on its way, so that
    // reading and sending it does not hold that window up.
    QApplication::setWindowIcon(ProgramIdentity::icon());
    site.startWhenShown(main);
    const int status = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
