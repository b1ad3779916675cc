#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "app/translations.h"

namespace {

using namespace Qt::StringLiterals;

// The options that QApplication 6 takes out of its arguments on Linux, with one dash or two,
// wherever they are, even after "--". These take the next argument as their value, when there is
// one; so do the X11 platform's own.
constexpr std::array kQtOptionsWithValue{
    "platform"_L1,        "platformpluginpath"_L1, "platformtheme"_L1, "plugin"_L1,
    "qwindowgeometry"_L1, "qwindowicon"_L1,        "qwindowtitle"_L1,  "session"_L1,
    "style"_L1,           "stylesheet"_L1,         "qmljsdebugger"_L1};
constexpr std::array kX11OptionsWithValue{"display"_L1,  "name"_L1,  "visual"_L1,
                                          "geometry"_L1, "title"_L1, "icon"_L1};
// These also take their value after "=", in the same argument.
constexpr std::array kQtOptionsWithJoinedValue{"style="_L1, "stylesheet="_L1, "qmljsdebugger="_L1};
constexpr std::array kQtFlags{"reverse"_L1,     "widgetcount"_L1, "nograb"_L1, "dograb"_L1,
                              "testability"_L1, "qdebug"_L1,      "qdevel"_L1};

template <typename Names>
[[nodiscard]] bool IsOneOf(const QStringView option, const Names& names) {
    return std::find(names.begin(), names.end(), option) != names.end();
}

// The folder the program was started in, as getcwd gives it; nothing when it is gone or cannot be
// reached.
[[nodiscard]] std::optional<std::string> CurrentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error) {
        return std::nullopt;
    }
    return folder.native();
}

}  // namespace

CommandLine::CommandLine() {
    parser_.setApplicationDescription(
        tr("Edits the gold, hit points and inventory of a Tolvrane save state."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    const QString file = tr("FILE");
    parser_.addPositionalArgument(file, tr("Save state to load at start, as if chosen with Load."),
                                  u'[' + file + u']');
}

// An unknown option is reported when the arguments are processed, so only the answer is looked at.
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

QStringList CommandLine::WithoutQtOptions(const QStringList& arguments) {
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || !argument.startsWith(u'-')) {
            kept.append(argument);
            continue;
        }
        const QStringView option = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        const bool joined =
            std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                        [option](const QLatin1String name) { return option.startsWith(name); });
        if (joined || IsOneOf(option, kQtFlags)) {
            continue;
        }
        if ((IsOneOf(option, kQtOptionsWithValue) || IsOneOf(option, kX11OptionsWithValue)) &&
            i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

std::string CommandLine::AbsoluteName(std::string_view name, const std::string_view folder) {
    if (name.empty() || name.starts_with('/')) {
        return std::string(name);
    }
    while (name.starts_with("./")) {
        const std::size_t rest = name.find_first_not_of('/', 2);
        if (rest == std::string_view::npos) {
            break;  // "./" alone names the folder itself
        }
        name.remove_prefix(rest);
    }
    std::string absolute(folder);
    if (!absolute.ends_with('/')) {
        absolute += '/';
    }
    absolute += name;
    return absolute;
}

std::string CommandLine::NameToOpen(const std::string_view name, const std::string_view folder) {
    std::string absolute = AbsoluteName(name, folder);
    // PATH_MAX counts the null character that ends the name.
    if (absolute.size() >= PATH_MAX) {
        return std::string(name);
    }
    return absolute;
}

// Qt's own options are taken out first, as QApplication would: the parser knows none of them, and
// would take "-reverse" for -r -e -v -e -r -s -e, which asks for the version.
std::optional<int> CommandLine::AnswerWithoutWindow(int& argc, char* argv[], bool canShowWindows) {
    const QStringList arguments = WithoutQtOptions(Arguments(argc, argv));
    const bool asksForText = CommandLine().AsksForText(arguments);
    if (!asksForText && canShowWindows) {
        return std::nullopt;
    }

    const QCoreApplication application(argc, argv);
    const Translations translations;
    CommandLine commandLine;
    // Prints and ends the program when asked for text, or given an option it does not know.
    commandLine.parser_.process(arguments);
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
    // Absolute where it can be, since the Open dialog starts on the loaded file and takes a
    // relative name against a folder of its own.
    const std::string_view file = argv[PositionalIndex(arguments)];
    const std::optional<std::string> folder = CurrentFolder();
    return folder ? NameToOpen(file, *folder) : std::string(file);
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
