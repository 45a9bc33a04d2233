#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine
{
    QString dataDirectory; // from --dir, empty when not given
    QString platform;      // from -platform, empty when not given
};

struct CommandLineOutcome
{
    std::optional<CommandLine> run; // empty: the program ends with exitCode after printing output
    int exitCode = 0;
    QString output;
};

inline constexpr QLatin1StringView UsageLine("Usage: quillbox [--dir DIRECTORY] [--help] [--version]\n");

// quillbox [--dir DIR] [--help] [--version], and the options Qt itself takes (-platform, -session,
// -display ...), which pass on to the application. Needs no application object, so it runs before
// the window system starts.
CommandLineOutcome parseCommandLine(const QStringList &arguments);

// The command line as the process got it.
QStringList argumentsOf(int argc, const char *const *argv);

// Prints what a command line that does not run the program answers (help, version or an error:
// errors on stderr) and returns its exit code.
int printCommandLineAnswer(const CommandLineOutcome &outcome);
