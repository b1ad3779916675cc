#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The editor's command line: tolvrane-editor [FILE], --help, --version. Build it after the
// translations are installed, so that its texts are in the user's language.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // Before any window can be made: prints the help or the version and ends the program when
    // asked to. False, after one line on stderr, when there is no display to show the window on.
    // Other options wait for FileToLoad, where Qt has taken its own out.
    [[nodiscard]] bool AnswerWithoutWindow(const QStringList& arguments);

    // With the window's application: the FILE to load at start, empty when none is given. An
    // unknown option ends the program with status 1, as QCommandLineParser does; a second FILE
    // is reported on stderr and gives nothing.
    [[nodiscard]] std::optional<QString> FileToLoad(const QStringList& arguments);

private:
    QCommandLineParser parser_;
};
