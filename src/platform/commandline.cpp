/*
 * Decides, before any window exists, whether the program ends at its command line. With arguments,
 * handle makes a short-lived QCoreApplication and lets QCommandLineParser read them against the
 * two options. It then prints the usage, an error followed by the usage, or the version. When none
 * of these applies it returns nothing and start-up goes on. The usage ends with where the answer
 * files are kept, taken from the install layout.
 */
#include "platform/commandline.h"

#include "platform/installlayout.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

// The command line's own texts.
namespace Text {
const QString description = QStringLiteral("Devuvoz, a riddle-and-quiz game about the years 1910 to 1919.");
const QString help = QStringLiteral("Shows this help and exits.");
const QString version = QStringLiteral("Shows the version and exits.");
// Only the first sentence depends on whether the program is installed; the folder follows it in
// native separators.
QString answers(bool installed, const QString &folder)
{
    const QString where = installed ? QStringLiteral("Your answers are kept in your data folder,\n")
                                    : QStringLiteral("Your answers are kept beside the program, in\n");
    return QStringLiteral("\n%1  %2\nDevuvoz.txt holds the ten year answers, Answers.txt the quiz answers.\n")
        .arg(where, QDir::toNativeSeparators(folder));
}
QString unexpected(const QString &argument)
{
    return QStringLiteral("Unexpected argument '%1': the game takes no arguments.").arg(argument);
}
} // namespace Text

const int usageError = 2;

// toLocal8Bit converts the text to the locale's 8-bit encoding, the form a terminal in that locale
// expects.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

namespace CommandLine {

std::optional<int> handle(int argc, char *argv[])
{
    // A plain start, the usual case, pays nothing for this.
    if (argc <= 1)
        return std::nullopt;

    // The parser reads QCoreApplication::arguments(), which needs an application object; this one
    // lives only until handle returns.
    const QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Text::description);
    const QCommandLineOption help(QStringLiteral("help"), Text::help);
    const QCommandLineOption version(QStringLiteral("version"), Text::version);
    parser.addOption(help);
    parser.addOption(version);

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString usage = parser.helpText()
        + Text::answers(InstallLayout::isInstalled(programFolder), InstallLayout::answersFolder());
    const QString program = QStringLiteral("devuvoz: ");

    // The checks run in this order: a parse error first, then a stray argument, then help, then
    // version. So "devuvoz --help --version" prints the usage and exits 0, while "devuvoz --help
    // extra" prints the error and exits 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, program + parser.errorText() + QLatin1String("\n\n") + usage);
        return usageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, program + Text::unexpected(parser.positionalArguments().constFirst())
                          + QLatin1String("\n\n") + usage);
        return usageError;
    }
    if (parser.isSet(help)) {
        print(stdout, usage);
        return EXIT_SUCCESS;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("devuvoz %1\n").arg(QCoreApplication::applicationVersion()));
        return EXIT_SUCCESS;
    }
    return std::nullopt;
}

} // namespace CommandLine
