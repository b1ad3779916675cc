#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "app/translations.h"

CommandLine::CommandLine() {
    parser_.setApplicationDescription(
        tr("Edits the gold, hit points and inventory of a Tolvrane save state."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    const QString file = tr("FILE");
    parser_.addPositionalArgument(file, tr("Save state to load at start, as if chosen with Load."),
                                  u'[' + file + u']');
}

// Qt's own options ("-platform", "-style") count as unknown here, so only the answer is looked at.
bool CommandLine::AsksForText(const QStringList& arguments) {
    static_cast<void>(parser_.parse(arguments));
    return parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")) ||
           parser_.isSet(QStringLiteral("version"));
}

QStringList CommandLine::Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

std::optional<int> CommandLine::AnswerWithoutWindow(int& argc, char* argv[], bool canShowWindows) {
    const QStringList arguments = Arguments(argc, argv);
    const bool asksForText = CommandLine().AsksForText(arguments);
    if (!asksForText && canShowWindows) {
        return std::nullopt;
    }

    const QCoreApplication application(argc, argv);
    const Translations translations;
    CommandLine commandLine;
    if (asksForText) {
        commandLine.parser_.process(arguments);  // prints and ends the program
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(tr("%1: no display to show the window on (DISPLAY or "
                               "WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1")
                                .arg(QCoreApplication::applicationName())));
    return EXIT_FAILURE;
}

std::optional<std::string> CommandLine::FileToLoad(int argc, char* argv[]) {
    const QStringList arguments = Arguments(argc, argv);
    parser_.process(arguments);
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("%1: at most one save state can be loaded, not %2")
                                    .arg(QCoreApplication::applicationName())
                                    .arg(files.size())));
        return std::nullopt;
    }
    if (files.isEmpty()) {
        return std::string();
    }
    return std::string(argv[PositionalIndex(arguments)]);
}

// The parser gives the FILE as text, which has lost the bytes of a name that is not UTF-8, so its
// place in argv is found instead: the argument that, with a stand-in in its place, the parser takes
// for the FILE. No argument can be the stand-in, since none holds a null character.
qsizetype CommandLine::PositionalIndex(QStringList arguments) {
    const QString standIn(1, QChar::Null);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = std::exchange(arguments[i], standIn);
        if (parser_.parse(arguments) && parser_.positionalArguments() == QStringList{standIn}) {
            return i;
        }
        arguments[i] = std::move(argument);
    }
    throw std::logic_error("CommandLine: the FILE the parser found is in no argument");
}
