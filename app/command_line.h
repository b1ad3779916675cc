#pragma once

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
    // asked to; ends it with status 1 and one line on stderr when there is no display to show
    // the window on. Other options wait for AnswerFileName, where Qt has taken its own.
    void AnswerWithoutWindow(const QStringList& arguments);

    // With the window's application: the FILE to load at start, empty when none is given. An
    // unknown option or a second FILE is reported and ends the program with status 1.
    [[nodiscard]] QString AnswerFileName(const QStringList& arguments);

private:
    QCommandLineParser parser_;
};
