#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine
{
    QString dataDirectory; // from --dir, empty when not given
};

struct CommandLineOutcome
{
    std::optional<CommandLine> run; // empty: the program ends with exitCode after printing output
    int exitCode = 0;
    QString output;
};

// quillbox [--dir DIR] [--help] [--version]
CommandLineOutcome parseCommandLine(const QStringList &arguments);

// Whether the raw arguments ask for --help or --version, which need no window system.
bool asksForHelpOrVersion(int argc, const char *const *argv);
