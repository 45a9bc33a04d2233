#include "app/commandline.h"

#include <QByteArrayView>
#include <QCommandLineParser>

CommandLineOutcome parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillbox, a private note keeper."));
    const QCommandLineOption dirOption(QStringLiteral("dir"),
                                       QStringLiteral("Keep the notes and quillbox.ini in DIRECTORY."),
                                       QStringLiteral("DIRECTORY"));
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version and exit."));
    parser.addOption(dirOption);
    parser.addOption(helpOption);
    parser.addOption(versionOption);

    if (!parser.parse(arguments))
        return {std::nullopt, 2, parser.errorText() + QStringLiteral("\n") + parser.helpText()};
    if (parser.isSet(helpOption))
        return {std::nullopt, 0, parser.helpText()};
    if (parser.isSet(versionOption))
        return {std::nullopt, 0, QStringLiteral("quillbox %1\n").arg(QStringLiteral(QUILLBOX_VERSION))};
    if (!parser.positionalArguments().isEmpty())
        return {std::nullopt, 2,
                QStringLiteral("Unexpected argument: %1\n").arg(parser.positionalArguments().first()) +
                    parser.helpText()};
    if (parser.isSet(dirOption) && parser.value(dirOption).isEmpty())
        return {std::nullopt, 2, QStringLiteral("--dir needs a directory\n")};
    return {CommandLine{parser.value(dirOption)}, 0, {}};
}

bool asksForHelpOrVersion(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--")
            return false;
        if (argument == "-h" || argument == "--help" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}
