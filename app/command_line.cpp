#include "app/command_line.h"

#include <cstdio>

#include "app/display_check.h"

CommandLine::CommandLine() {
    parser_.setApplicationDescription(
        tr("Edits the gold, hit points and inventory of a Tolvrane save state."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    const QString file = tr("FILE");
    parser_.addPositionalArgument(file, tr("Save state to load at start, as if chosen with Load."),
                                  u'[' + file + u']');
}

bool CommandLine::AnswerWithoutWindow(const QStringList& arguments) {
    // Qt's own options ("-platform", "-style") are unknown until a QApplication takes them out.
    static_cast<void>(parser_.parse(arguments));
    if (parser_.isSet(QStringLiteral("help"))) {
        parser_.showHelp();
    }
    if (parser_.isSet(QStringLiteral("help-all"))) {
        parser_.process(arguments);
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        parser_.showVersion();
    }
    if (CanShowWindows(arguments)) {
        return true;
    }
    std::fprintf(stderr, "%s\n",
                 qPrintable(tr("%1: no display to show the window on (DISPLAY or "
                               "WAYLAND_DISPLAY); to run it headless, use: xvfb-run %1")
                                .arg(QCoreApplication::applicationName())));
    return false;
}

std::optional<QString> CommandLine::FileToLoad(const QStringList& arguments) {
    parser_.process(arguments);
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("%1: at most one save state can be loaded, not %2")
                                    .arg(QCoreApplication::applicationName())
                                    .arg(files.size())));
        return std::nullopt;
    }
    return files.value(0);
}
