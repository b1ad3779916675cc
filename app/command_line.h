#pragma once

#include <optional>
#include <string>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The editor's command line: tolvrane-editor [FILE], --help, --version.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Its texts are in the language of the translations installed when it is made.
    CommandLine();

    // The program's arguments as Qt reads them.
    [[nodiscard]] static QStringList Arguments(int argc, char* argv[]);

    // Before any application exists: prints the help or the version, or one line saying that
    // there is no display to show the window on (`canShowWindows` false, from DisplayCheck),
    // through a QCoreApplication of its own, since QApplication aborts without a display. The
    // status to end the program with, or nothing when the window can start. Other options wait
    // for FileToLoad, once Qt has taken its own out.
    [[nodiscard]] static std::optional<int> AnswerWithoutWindow(int& argc, char* argv[],
                                                                bool canShowWindows);

    // With the window's application, on the arguments it left: the FILE to load at start, in the
    // bytes it was given, empty when none is given. An unknown option ends the program with
    // status 1, as QCommandLineParser does; a second FILE is reported on stderr and gives nothing.
    [[nodiscard]] std::optional<std::string> FileToLoad(int argc, char* argv[]);

private:
    [[nodiscard]] bool AsksForText(const QStringList& arguments);
    [[nodiscard]] qsizetype PositionalIndex(QStringList arguments);

    QCommandLineParser parser_;
};
