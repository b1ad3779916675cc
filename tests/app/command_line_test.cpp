/*
 * Tests how the command line yields the save state to load and the arguments left for the editor.
 * FileToLoad gets an argv built from raw bytes, run inside scratch folders whose names are not
 * UTF-8, hold symlinks or reach near PATH_MAX. The name it returns must match byte for byte or
 * open through the system. NameToOpen, AbsoluteName and WithoutQtOptions are checked as pure
 * functions over data rows. ScratchFolder, FolderChange and DeepFolder undo their changes in their
 * destructors, so each is declared after the folder it enters, and it is left before that folder
 * is removed.
 */
#include "app/command_line.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <QTest>

// QFETCH of an optional column needs that type registered with Qt's meta-type system.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

namespace {

// A new folder under the system's temporary one, removed with everything in it, whatever its names'
// bytes.
class ScratchFolder {
public:
    ScratchFolder() : path_(Made()) {}
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

private:
    // mkdtemp replaces the six X's in place, hence the writable string. canonical resolves any
    // symlink in the temporary folder's own path, so names built from Path() match the folder the
    // system reports as current.
    [[nodiscard]] static std::filesystem::path Made() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "command-line-XXXXXX").native();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        }
        return std::filesystem::canonical(pattern);
    }

    const std::filesystem::path path_;
};

// Runs in `folder` for the lifetime of the object.
class FolderChange {
public:
    explicit FolderChange(const std::filesystem::path& folder)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~FolderChange() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    FolderChange(const FolderChange&) = delete;
    FolderChange& operator=(const FolderChange&) = delete;

private:
    const std::filesystem::path previous_;
};

// A folder name of 100 bytes.
constexpr std::string_view kLevel =
    "a-folder-name-of-one-hundred-bytes-of-which-a-chain-makes-names-longer-than-the-system-takes-"
    "at-once";

// A chain of kLevel folders below the current one, as deep as keeps its absolute name shorter
// than `length` bytes, which the test is in while the object lives. Each folder is made, entered
// and at the end removed by its own short name, which the system takes at any depth.
class DeepFolder {
public:
    explicit DeepFolder(const std::size_t length) {
        // For example, with a length of 3996 and a 20-byte current path, each pass adds 101 bytes
        // (a slash and kLevel). Thirty-nine levels are made, ending at 3959 bytes, since a
        // fortieth would reach 4060.
        while (std::filesystem::current_path().native().size() + 1 + kLevel.size() < length) {
            std::filesystem::create_directory(kLevel);
            std::filesystem::current_path(kLevel);
            ++levels_;
        }
    }
    ~DeepFolder() {
        std::error_code ignored;
        // The deepest level's contents go first. Each climb after that removes the folder just
        // left, which is then empty.
        for (const auto& entry : std::filesystem::directory_iterator(".", ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
        for (int level = 0; level < levels_; ++level) {
            std::filesystem::current_path("..", ignored);
            std::filesystem::remove(kLevel, ignored);
        }
    }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

private:
    int levels_ = 0;
};

// argv for `arguments` after the program's name; the bytes stay in `arguments`.
std::vector<char*> Argv(QByteArrayList& arguments) {
    // prepend changes the caller's list, so an argc taken from it afterwards counts the program's
    // name. The pointers point into the list's elements, so the list must outlive argv and stay
    // unchanged.
    arguments.prepend("tolvrane-editor");
    std::vector<char*> argv;
    for (QByteArray& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // FILE comes in the bytes the system gave, which its text would lose when they are not
    // UTF-8: as text, "x\xfe.zst", "x\xff.zst" and "x\xef\xbf\xbd.zst" all read "x\uFFFD.zst".
    void fileToLoadIsTheArgumentsBytes_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<std::optional<QByteArray>>("file");
        const auto row = [](const char* name, const QByteArrayList& arguments,
                            const std::optional<QByteArray>& file) {
            QTest::newRow(name) << arguments << file;
        };
        // No FILE gives an empty name, not none. Only two files make FileToLoad return no value.
        row("none", {}, QByteArray());
        row("a name", {"slot1.zst"}, "slot1.zst");
        row("a name that is not UTF-8", {"x\xff.zst"}, "x\xff.zst");
        // A name already holding the replacement character's UTF-8 bytes must stay apart from the
        // one that is not UTF-8.
        row("its look-alike that is", {"x\xef\xbf\xbd.zst"}, "x\xef\xbf\xbd.zst");
        row("after the end of options", {"--", "x\xfe.zst"}, "x\xfe.zst");
        row("a name like an option after the end of options", {"--", "-x\xff"}, "-x\xff");
        // A -- after the name is not counted as a second file.
        row("the end of options after the name", {"x\xfe.zst", "--"}, "x\xfe.zst");
        row("a lone dash", {"-"}, "-");
        row("two files", {"x\xfe.zst", "x\xff.zst"}, std::nullopt);
    }
    // Run in a folder whose own name is not UTF-8 either, which the FILE is joined to.
    void fileToLoadIsTheArgumentsBytes() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(std::optional<QByteArray>, file);
        const ScratchFolder scratch;
        // A current folder whose name is not UTF-8 makes the test fail if FileToLoad passes that
        // folder's name through text.
        const std::filesystem::path folder = scratch.Path() / "d\xfe";
        QVERIFY(std::filesystem::create_directory(folder));
        const FolderChange inFolder(folder);
        std::vector<char*> argv = Argv(arguments);

        const std::optional<std::string> found =
            CommandLine().FileToLoad(static_cast<int>(arguments.size()), argv.data());

        QCOMPARE(found.has_value(), file.has_value());
        // The "none" row expects an empty name that is not joined to the folder.
        if (file && !file->isEmpty()) {
            const QByteArray absolute = QByteArray::fromStdString(folder.native() + '/') + *file;
            QCOMPARE(QByteArray::fromStdString(*found), absolute);
        } else if (file) {
            QCOMPARE(QByteArray::fromStdString(*found), QByteArray());
        }
    }

    // A FILE given from another folder is named as given there: a symlink stays the link, however
    // it is reached, and ".." is left to the system, which takes it from where a link leads.
    void fileToLoadKeepsSymlinks() {
        const ScratchFolder scratch;
        const std::filesystem::path& root = scratch.Path();
        std::filesystem::create_directories(root / "saves" / "real");
        std::filesystem::create_directories(root / "elsewhere");
        for (const char* file :
             {"saves/real/slot1.zst", "saves/real/slot2.zst", "saves/slot3.zst"}) {
            QVERIFY(std::ofstream(root / file).good());
        }
        std::filesystem::create_directory_symlink(root / "saves" / "real",
                                                  root / "elsewhere" / "link");
        std::filesystem::create_symlink(root / "saves" / "real" / "slot1.zst",
                                        root / "elsewhere" / "slot1.zst");
        const FolderChange inFolder(root / "elsewhere");

        // Each name is expected joined to the current folder unchanged: no link resolved and no ..
        // collapsed. Only by following the link does link/../slot3.zst reach saves/slot3.zst.
        for (const char* name : {"slot1.zst", "link/slot2.zst", "link/../slot3.zst"}) {
            QByteArrayList arguments{name};
            std::vector<char*> argv = Argv(arguments);
            const std::optional<std::string> found =
                CommandLine().FileToLoad(static_cast<int>(arguments.size()), argv.data());
            QVERIFY(found.has_value());
            QCOMPARE(QString::fromStdString(*found),
                     QString::fromStdString((root / "elsewhere").native() + '/' + name));
        }
    }

    // In a folder whose own name is near PATH_MAX, a relative name stays as given once the
    // absolute one would reach it.
    void nameToOpenKeepsTooLongNamesRelative_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("opened");
        // This folder's 4085 bytes, "/" and "slot1.zst" make 4095, one short of PATH_MAX with
        // the null character that ends a name.
        const QByteArray deep = '/' + QByteArray(4084, 'd');
        const auto row = [](const char* title, const QByteArray& name, const QByteArray& folder,
                            const QByteArray& opened) {
            QTest::newRow(title) << name << folder << opened;
        };
        row("a short name", "slot1.zst", "/home/ann", "/home/ann/slot1.zst");
        row("the longest absolute name", "slot1.zst", deep, deep + "/slot1.zst");
        // A folder one byte longer makes the absolute name 4096 bytes, and with its terminating
        // null it no longer fits, so the relative name is kept.
        row("one byte longer", "slot2.zst", deep + 'd', "slot2.zst");
        // Here the absolute name would take 4085 + 1 + 15 = 4101 bytes.
        row("a longer name", "saves/slot1.zst", deep, "saves/slot1.zst");
        // Kept as a relative name, it keeps its leading ./, which AbsoluteName drops.
        row("a leading ./ kept", "./slot10.zst", deep, "./slot10.zst");
        row("an absolute name", "/srv/slot1.zst", deep + 'd', "/srv/slot1.zst");
        row("no name", "", deep + 'd', "");
    }
    void nameToOpenKeepsTooLongNamesRelative() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, opened);

        const std::string chosen =
            CommandLine::NameToOpen(name.toStdString(), folder.toStdString());

        QCOMPARE(QByteArray::fromStdString(chosen), opened);
    }

    // Started in a folder whose absolute name is near PATH_MAX, the FILE given there, two
    // folders further down, is a name the system opens, though its absolute name is too long.
    void fileToLoadOpensBelowADeepFolder() {
        const ScratchFolder scratch;
        const FolderChange inScratch(scratch.Path());
        // This leaves about 100 bytes below PATH_MAX. The two 100-byte levels below and the file's
        // name take the absolute name past it, so only a relative name can open.
        const DeepFolder deep(PATH_MAX - 100);
        const std::filesystem::path below = std::filesystem::path(kLevel) / kLevel;
        std::filesystem::create_directories(below);
        QVERIFY(std::ofstream(below / "slot1.zst").good());
        QByteArrayList arguments{QByteArray::fromStdString((below / "slot1.zst").native())};
        std::vector<char*> argv = Argv(arguments);

        const std::optional<std::string> found =
            CommandLine().FileToLoad(static_cast<int>(arguments.size()), argv.data());

        QVERIFY(found.has_value());
        const int fd = ::open(found->c_str(), O_RDONLY | O_CLOEXEC);
        // errno is read at once, before close can change it.
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        QVERIFY2(fd >= 0, std::generic_category().message(error).c_str());
    }

    void absoluteNameJoinsBytes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("absolute");
        const auto row = [](const char* title, const QByteArray& name, const QByteArray& folder,
                            const QByteArray& absolute) {
            QTest::newRow(title) << name << folder << absolute;
        };
        row("a name", "slot1.zst", "/home/ann", "/home/ann/slot1.zst");
        row("in a folder below", "saves/slot1.zst", "/home/ann", "/home/ann/saves/slot1.zst");
        row("from the root", "slot1.zst", "/", "/slot1.zst");
        // A folder's trailing slash is not doubled.
        row("a folder ending in a slash", "slot1.zst", "/home/ann/", "/home/ann/slot1.zst");
        row("an absolute name", "/srv/slot1.zst", "/home/ann", "/srv/slot1.zst");
        // An absolute name is returned untouched, its leading double slash included.
        row("the root's double slash", "//srv/slot1.zst", "/home/ann", "//srv/slot1.zst");
        row("no name", "", "/home/ann", "");
        row("bytes that are not UTF-8", "x\xff.zst", "/home/\xfe", "/home/\xfe/x\xff.zst");
        row("a leading ./", "./slot1.zst", "/home/ann", "/home/ann/slot1.zst");
        // Leading ./ pieces and the slashes after them are dropped.
        row("leading ./ and slashes", "././/slot1.zst", "/home/ann", "/home/ann/slot1.zst");
        // A ./ that would leave nothing is kept, and so is a lone dot.
        row("./ alone", "./", "/home/ann", "/home/ann/./");
        row("a lone dot", ".", "/home/ann", "/home/ann/.");
        row("a dot name", "./.slot1.zst", "/home/ann", "/home/ann/.slot1.zst");
        // A ./ after the start, and .., are kept and left for the system to resolve.
        row("./ later on", "saves/./slot1.zst", "/home/ann", "/home/ann/saves/./slot1.zst");
        row("..", "../bob/slot1.zst", "/home/ann", "/home/ann/../bob/slot1.zst");
        row("a trailing slash", "slot1.zst/", "/home/ann", "/home/ann/slot1.zst/");
        row("a name like an option", "-x", "/home/ann", "/home/ann/-x");
    }
    void absoluteNameJoinsBytes() {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, absolute);

        const std::string joined =
            CommandLine::AbsoluteName(name.toStdString(), folder.toStdString());

        QCOMPARE(QByteArray::fromStdString(joined), absolute);
    }

    void withoutQtOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("kept");
        const auto row = [](const char* title, const QStringList& arguments,
                            const QStringList& kept) { QTest::newRow(title) << arguments << kept; };
        row("none", {}, {});
        row("a file", {"slot1.zst"}, {"slot1.zst"});
        // A Qt option that takes a value is removed together with that value.
        row("a platform and its name", {"-platform", "xcb", "slot1.zst"}, {"slot1.zst"});
        row("with two dashes", {"--platform", "xcb", "slot1.zst"}, {"slot1.zst"});
        row("a style after the file", {"slot1.zst", "-style", "Fusion"}, {"slot1.zst"});
        row("a style joined to its name", {"-style=Fusion", "--stylesheet=a.qss"}, {});
        row("X11's own", {"-display", ":1", "-name", "ed", "-geometry", "1x1", "a"}, {"a"});
        row("flags", {"-reverse", "--widgetcount", "-nograb", "a"}, {"a"});
        // Qt does not stop at --: the options after it are still removed, while -- itself stays.
        row("after the end of options, as Qt takes them", {"--", "-reverse", "-style", "Fusion"},
            {"--"});
        // The next argument is taken as the value whatever it looks like.
        row("a name's value that looks like an option", {"-qwindowtitle", "--help"}, {});
        // An option that takes a value is kept when no value is left after it.
        row("a value missing at the end", {"slot1.zst", "-style"}, {"slot1.zst", "-style"});
        row("an option of the editor", {"--help", "-v"}, {"--help", "-v"});
        row("an unknown option", {"--bogus", "-bogus"}, {"--bogus", "-bogus"});
        // Here --platform=xcb is kept while -style=Fusion is removed: a joined value counts only
        // for options that Qt reads that way.
        row("a joined value Qt does not take", {"--platform=xcb"}, {"--platform=xcb"});
        row("three dashes", {"---reverse"}, {"---reverse"});
        row("a lone dash and the end of options", {"-", "--"}, {"-", "--"});
    }
    void withoutQtOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, kept);
        // Both lists get the program's name first, which WithoutQtOptions keeps as the first
        // argument.
        arguments.prepend("tolvrane-editor");
        kept.prepend("tolvrane-editor");

        QCOMPARE(CommandLine::WithoutQtOptions(arguments), kept);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
