// Names a load or a save refuses: files too short to be a save state and names that are no
// regular file. A refusal changes no byte, creates nothing, leaves no descriptor open and never
// waits; what is not a regular file is not even opened, since opening a device or a FIFO can have
// effects of its own.

#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

struct RefusedName {
    const char* label;
    // Puts the thing to refuse in `folder` (or names one elsewhere) and returns its name.
    std::function<std::string(const std::filesystem::path& folder)> make;
    Failure kind;
    std::size_t size = 0;  // of a file too short
    int code = 0;          // the system's reason, for a name that cannot be looked at
    std::size_t opens = 0;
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
            Failure::TooShort,
            size,
            0,
            1};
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
    const std::string fileName = refused.make(folder);
    const auto before = Contents();
    ScriptedFileSystem files;
    EditorValues values{"1500", "80", "120"};
    std::optional<StateError> error;
    try {
        if (operation == Operation::Load) {
            ReadState(fileName, values, files);
        } else {
            WriteState(fileName, values, {}, files);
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

    EXPECT_EQ(files.Count("open"), refused.opens);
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

}  // namespace
}  // namespace Process::testing
