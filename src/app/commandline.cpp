/*
 * Turns the process's argument list into a CommandLineOutcome without needing an application
 * object. A QCommandLineParser learns the program's own options plus Qt's options, which are
 * hidden from help. The checks then run in a fixed order: a parse error is refused first, then
 * help and version are answered, and only after that are stray arguments and a bad --dir refused.
 * Refusals carry exit code 2 and end with the usage line, help and version exit with 0, and a run
 * outcome carries the --dir and -platform values on to main.
 */
#include "app/commandline.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

// Written out rather than taken from the parser, whose help text needs the application object.
constexpr QLatin1StringView HelpText("Quillbox, a private note keeper.\n\n"
                                     "Options:\n"
                                     "  --dir DIRECTORY  Keep the notes and quillbox.ini in DIRECTORY.\n"
                                     "  -h, --help       Show this help and exit.\n"
                                     "  -v, --version    Show the version and exit.\n");

// Options the application object reads itself; they are accepted here and left to it.
void addQtOptions(QCommandLineParser &parser)
{
    // Without these, parse() would refuse "-platform xcb" or "-reverse" as unknown options. Giving
    // the first group a value keeps the word after them from being taken as a positional argument.
    const char *const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qmljsdebugger", "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",      "name",
        "style",       "stylesheet"};
    const char *const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char *name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("VALUE"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// For example, "quillbox foo" yields exit code 2 and the text "quillbox: Unexpected argument:
// foo", a newline and then the usage line.
CommandLineOutcome refusal(const QString &error)
{
    return {std::nullopt, 2, QStringLiteral("quillbox: ") + error + QLatin1Char('\n') + UsageLine};
}

} // namespace

CommandLineOutcome parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's own options come with one dash ("-platform xcb"); --dir may have one too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption dirOption(QStringLiteral("dir"), QString(), QStringLiteral("DIRECTORY"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(dirOption);
    parser.addOption(helpOption);
    parser.addOption(versionOption);
    addQtOptions(parser);

    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    if (parser.isSet(helpOption))
        return {std::nullopt, 0, UsageLine + HelpText};
    if (parser.isSet(versionOption))
        return {std::nullopt, 0, QStringLiteral("quillbox %1\n").arg(QStringLiteral(QUILLBOX_VERSION))};
    // Reached only when neither help nor version was asked for, so "quillbox --help extra" still
    // prints help with exit code 0.
    if (!parser.positionalArguments().isEmpty())
        return refusal(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
    // parser.value() would quietly keep the last of several values. Counting them refuses "--dir a
    // --dir b" instead of picking b.
    if (parser.values(dirOption).size() > 1)
        return refusal(QStringLiteral("--dir given more than once"));
    // "--dir=" sets the option with an empty value, which would otherwise look just like no --dir
    // at all.
    if (parser.isSet(dirOption) && parser.value(dirOption).isEmpty())
        return refusal(QStringLiteral("--dir needs a directory"));
    // platform is read through the hidden option added in addQtOptions, and it is empty when
    // -platform was not given.
    return {CommandLine{parser.value(dirOption), parser.value(QStringLiteral("platform"))}, 0, {}};
}

QStringList argumentsOf(int argc, const char *const *argv)
{
    QStringList arguments;
    // argv[0] is included because QCommandLineParser::parse treats the first entry as the program
    // name and skips it.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int printCommandLineAnswer(const CommandLineOutcome &outcome)
{
    // Exit code 0 (help, version) goes to stdout, and every other exit code goes to stderr.
    std::fputs(outcome.output.toLocal8Bit().constData(), outcome.exitCode == 0 ? stdout : stderr);
    return outcome.exitCode;
}
