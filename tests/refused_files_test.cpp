// Names a load or a save refuses: files too short to be a save state and names that are no
// regular file. A refusal changes no byte, creates nothing, leaves no descriptor open and never
// waits. What a name leads to is examined through a look (O_PATH) before anything is opened for
// reading or writing, so nothing refused is opened at all: opening a device or a FIFO can have
// effects of its own.

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/state_error.h"
#include "system_features.h"

namespace Process::testing {
namespace {

struct RefusedName {
    const char* label;
    // Puts the thing to refuse in `folder` (or names one elsewhere) and returns its name.
    std::function<std::string(const std::filesystem::path& folder)> make;
    Failure kind;
    std::size_t size = 0;  // of a file too short
    int code = 0;          // the system's reason, for a name that cannot be looked at
};

void PrintTo(const RefusedName& refused, std::ostream* out) {
    *out << refused.label;
}

RefusedName TooShort(const char* label, std::size_t size) {
    return {label,
            [size](const std::filesystem::path& folder) {
                const auto file = folder / "short.zst";
                WriteAll(file, SeededBytes(size, static_cast<std::uint32_t>(size)));
                return file.string();
            },
            Failure::TooShort, size};
}

const RefusedName kRefusedNames[] = {
    TooShort("Empty", 0),
    TooShort("OneByte", 1),
    TooShort("EndsAfterGold", 3979),
    TooShort("OneByteShort", 5522),
    {"Folder",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "folder.zst");
         return (folder / "folder.zst").string();
     },
     Failure::NotRegularFile},
    {"FifoWithNoWriter",
     [](const std::filesystem::path& folder) {
         const auto fifo = folder / "pipe.zst";
         EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
         return fifo.string();
     },
     Failure::NotRegularFile},
    {"DevNull", [](const std::filesystem::path&) { return std::string("/dev/null"); },
     Failure::NotRegularFile},
    {"DanglingSymlink",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_symlink(folder / "gone.zst", folder / "dangling.zst");
         return (folder / "dangling.zst").string();
     },
     Failure::Open, 0, ENOENT},
};

enum class Operation { Load, Save };

void PrintTo(Operation operation, std::ostream* out) {
    *out << (operation == Operation::Load ? "load" : "save");
}

class RefusedFilesTest : public SaveStateTest,
                         public ::testing::WithParamInterface<std::tuple<RefusedName, Operation>> {
protected:
    // The names in the folder and the bytes of each regular file there.
    [[nodiscard]] std::map<std::string, Bytes> Contents() const {
        std::map<std::string, Bytes> contents;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            contents[entry.path().filename().string()] =
                entry.is_regular_file() ? ReadAll(entry.path()) : Bytes();
        }
        return contents;
    }
};

TEST_P(RefusedFilesTest, IsRefusedAndLeftAsItWas) {
    const auto& [refused, operation] = GetParam();
    if (std::string_view(refused.label).starts_with("Fifo")) {
        SKIP_WITHOUT(HasLookOnlyDescriptors);  // a FIFO opened for reading waits for a writer
    }
    const std::string fileName = refused.make(folder);
    const auto before = Contents();
    ScriptedFileSystem files;
    EditorValues values{"1500", "80", "120"};
    std::optional<StateError> error;
    try {
        if (operation == Operation::Load) {
            static_cast<void>(ReadState(fileName, values, files));
        } else {
            static_cast<void>(WriteState(fileName, values, {}, files));
        }
    } catch (const StateError& thrown) {
        error = thrown;
    }
    ASSERT_TRUE(error.has_value()) << "not refused";

    EXPECT_EQ(error->kind, refused.kind);
    EXPECT_EQ(error->file, fileName);
    if (refused.kind == Failure::TooShort) {
        EXPECT_EQ(error->size, refused.size);
        EXPECT_EQ(error->minimum, 5523u);
    }
    EXPECT_EQ(error->code.value(), refused.code);
    EXPECT_EQ(error->saving, operation == Operation::Save);
    EXPECT_TRUE(error->written.empty());
    EXPECT_EQ(error->flushed, 0u);
    if (operation == Operation::Save) {
        EXPECT_EQ(error->unwritten, (std::vector<SavePart>{SavePart::Gold, SavePart::LeftHitPoints,
                                                           SavePart::RightHitPoints}));
    }
    EXPECT_EQ(values.gold, "1500");
    EXPECT_EQ(values.hitPointsLeft, "80");
    EXPECT_EQ(values.hitPointsRight, "120");

    EXPECT_EQ(files.Count("look"), 1u);
    EXPECT_EQ(files.Count("open"), 0u) << "opened for reading or writing";
    EXPECT_EQ(files.OpenDescriptors(), 0u);
    EXPECT_EQ(files.Count("write"), 0u);
    EXPECT_EQ(Contents(), before) << "a file changed or was created";
}

INSTANTIATE_TEST_SUITE_P(NamesTimesOperations, RefusedFilesTest,
                         ::testing::Combine(::testing::ValuesIn(kRefusedNames),
                                            ::testing::Values(Operation::Load, Operation::Save)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    (std::get<1>(info.param) == Operation::Load ? "Load" : "Save");
                         });

// Counts the opens inotify reports of the files and folders it watches. Linux reports no look
// (O_PATH) as an open from 6.5 on; an older kernel reports looks too.
class OpenWitness {
public:
    OpenWitness() : fd_(Init()) {}
    ~OpenWitness() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenWitness(const OpenWitness&) = delete;
    OpenWitness& operator=(const OpenWitness&) = delete;

    [[nodiscard]] bool Watch(const std::filesystem::path& watched) const {
#if defined(__EMSCRIPTEN__)
        static_cast<void>(watched);
        return false;
#else
        return fd_ >= 0 && ::inotify_add_watch(fd_, watched.c_str(), IN_OPEN) >= 0;
#endif
    }

    // Whether this system reports opens at all (WebAssembly has no inotify).
    [[nodiscard]] bool Available() const {
        return fd_ >= 0;
    }

    // The opens reported since the last call.
    [[nodiscard]] std::size_t Opens() const {
        std::size_t opens = 0;
        std::array<char, 4096> buffer{};
        ssize_t length = 0;
        while ((length = ::read(fd_, buffer.data(), buffer.size())) > 0) {
            for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
                inotify_event event{};
                std::memcpy(&event, buffer.data() + at, sizeof event);
                opens += (event.mask & IN_OPEN) != 0 ? 1 : 0;
                at += sizeof event + event.len;
            }
        }
        return opens;
    }

private:
    [[nodiscard]] static int Init() {
#if defined(__EMSCRIPTEN__)
        return -1;
#else
        return ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
#endif
    }

    int fd_;
};

// The descriptors this process has open, as the system lists them.
[[nodiscard]] std::size_t DescriptorsOfThisProcess() {
    const auto listed = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(listed), end(listed)));
}

class NeverOpenedTest : public SaveStateTest {};

// Real names and the real calls (recorded on their way): a FIFO with no writer, a folder and
// /dev/null, by name and through a symbolic link, loaded and saved, are refused having only been
// looked at. Witnesses: every descriptor the calls returned, examined by the real fstat and fcntl
// at once, is a look (O_PATH) unless it stands for a regular file; inotify saw no open of the
// FIFO or the folder (when the kernel tells a look from an open); and the process has no more
// descriptors open afterwards than before.
TEST_F(NeverOpenedTest, AFifoAFolderAndANullDeviceAreOnlyLookedAt) {
    const OpenWitness witness;
    if (!witness.Available()) {
        GTEST_SKIP() << "this system has no inotify to witness opens";
    }
    const auto fifo = folder / "pipe.zst";
    const auto subfolder = folder / "folder.zst";
    const auto nullLink = folder / "null.zst";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(subfolder);
    std::filesystem::create_symlink("/dev/null", nullLink);

    ASSERT_TRUE(witness.Watch(fifo));
    ASSERT_TRUE(witness.Watch(subfolder));
    const int look = ::open(fifo.c_str(), O_PATH | O_CLOEXEC);
    ASSERT_GE(look, 0);
    ::close(look);
    const bool looksReported = witness.Opens() != 0;
    const int opened = ::open(subfolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(opened, 0);
    ::close(opened);
    ASSERT_EQ(witness.Opens(), 1u) << "inotify does not see an open of the folder";

    struct Case {
        std::filesystem::path name;
        bool isFolder;
    };
    const Case cases[] = {
        {fifo, false}, {subfolder, true}, {"/dev/null", false}, {nullLink, false}};
    const std::size_t before = DescriptorsOfThisProcess();
    for (const Case& c : cases) {
        for (const Operation operation : {Operation::Load, Operation::Save}) {
            SCOPED_TRACE(::testing::Message()
                         << c.name << (operation == Operation::Load ? ", load" : ", save"));
            ScriptedFileSystem files;
            EditorValues values{"1", "2", "3"};
            try {
                if (operation == Operation::Load) {
                    static_cast<void>(LoadState(c.name.string(), files));
                } else {
                    static_cast<void>(SaveState(c.name.string(), values, {}, files));
                }
                ADD_FAILURE() << "not refused";
            } catch (const StateError& error) {
                EXPECT_EQ(error.kind, Failure::NotRegularFile);
                EXPECT_EQ(error.folder, c.isFolder);
            }
            EXPECT_EQ(files.Trace(), "look stat close(look)");
            ASSERT_FALSE(files.Calls().empty());
            EXPECT_TRUE(files.Calls().front().pathOnly);
            EXPECT_NE(files.Calls().front().type, S_IFREG);
            EXPECT_EQ(files.OpenDescriptors(), 0u);
            if (!looksReported) {
                EXPECT_EQ(witness.Opens(), 0u) << "the FIFO or the folder was opened";
            }
            EXPECT_EQ(DescriptorsOfThisProcess(), before);
        }
    }
}

}  // namespace
}  // namespace Process::testing
