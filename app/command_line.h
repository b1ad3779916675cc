#pragma once

#include <optional>
#include <string>
#include <string_view>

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

    // `arguments` without the options that QApplication takes out for itself when it starts
    // ("-platform xcb", "--style=Fusion", "-reverse"), and without their values.
    [[nodiscard]] static QStringList WithoutQtOptions(const QStringList& arguments);

    // `name` as seen from the absolute folder `folder`, both as bytes: a relative name is joined
    // to the folder, once any "./" it starts with is dropped; nothing else is changed, so a
    // symlink in the name stays a link and ".." stays where it is.
    [[nodiscard]] static std::string AbsoluteName(std::string_view name, std::string_view folder);

    // The name the window opens `name` by, given in `folder`: AbsoluteName(name, folder), or
    // `name` as given when the absolute name would be longer than the system takes in one name
    // (PATH_MAX), which the folder's own name can make it. The editor never leaves the folder it
    // starts in, so a relative name reaches from there whatever the system lets it reach.
    [[nodiscard]] static std::string NameToOpen(std::string_view name, std::string_view folder);

    // Before any application exists: prints the help or the version, Qt's message for an unknown
    // option, or one line saying that there is no display to show the window on (`canShowWindows`
    // false, from DisplayCheck), through a QCoreApplication of its own, since QApplication aborts
    // without a display. The status to end the program with, or nothing when the window can
    // start. With a display, an unknown option waits for FileToLoad, once Qt has taken its own
    // out.
    [[nodiscard]] static std::optional<int> AnswerWithoutWindow(int& argc, char* argv[],
                                                                bool canShowWindows);

    // With the window's application, on the arguments it left: the FILE to load at start, in the
    // bytes it was given, made absolute against the current folder as NameToOpen does (kept as
    // given when that folder cannot be had), empty when none is given. An unknown option ends the
    // program with status 1, as QCommandLineParser does; a second FILE is reported on stderr and
    // gives nothing.
    [[nodiscard]] std::optional<std::string> FileToLoad(int argc, char* argv[]);

private:
    [[nodiscard]] bool AsksForText(const QStringList& arguments);
    [[nodiscard]] qsizetype PositionalIndex(QStringList arguments);

    QCommandLineParser parser_;
};
