// The emulator shares the save state and may rename another file over it, relink its name or
// truncate it at any moment. A save then reports what happened instead of splitting itself over
// two files or lengthening a truncated file, and never claims success.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

const EditorValues kEdit{"9999", "80", "120"};

class SharedFileTest : public SaveStateTest {
protected:
    using SaveStateTest::SaveStateTest;

    // The calls of a save of `values` that nothing disturbs; the file is put back afterwards.
    [[nodiscard]] ScriptedFileSystem Undisturbed(const EditorValues& values) {
        ScriptedFileSystem recorded;
        WriteState(name, values, {}, recorded);
        WriteAll(path, original);
        return recorded;
    }

    // Saves `values` through `files` and returns the failure; a save that succeeds fails the test.
    [[nodiscard]] static std::optional<StateError> FailedSave(const EditorValues& values,
                                                              ScriptedFileSystem& files,
                                                              const std::string& fileName) {
        try {
            WriteState(fileName, values, {}, files);
        } catch (const StateError& error) {
            return error;
        }
        ADD_FAILURE() << "the save reported success";
        return std::nullopt;
    }
};

// The name stands for another file by the time a word's handle is opened: renamed over, or
// replaced by a symbolic link, just before that handle's look or just before its open.
TEST_F(SharedFileTest, AWordHandleThatFindsAnotherFileIsRefused) {
    enum class Swap { RenamedOver, Symlinked };
    struct Case {
        Swap swap;
        std::size_t handle;     // 2: the left word's, 3: the right word's
        const char* operation;  // the call of that handle the swap comes before
        std::vector<SavePart> written;
    };
    const std::vector<SavePart> gold{SavePart::Gold};
    const std::vector<SavePart> goldAndLeft{SavePart::Gold, SavePart::LeftHitPoints};
    const Case cases[] = {
        {Swap::RenamedOver, 2, "look", gold},        {Swap::RenamedOver, 2, "open", gold},
        {Swap::RenamedOver, 3, "look", goldAndLeft}, {Swap::RenamedOver, 3, "open", goldAndLeft},
        {Swap::Symlinked, 2, "look", gold},          {Swap::Symlinked, 2, "open", gold},
        {Swap::Symlinked, 3, "look", goldAndLeft},   {Swap::Symlinked, 3, "open", goldAndLeft},
    };
    const auto recorded = Undisturbed(kEdit);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.swap == Swap::RenamedOver ? "renamed over" : "symlinked") +
                     " before the " + c.operation + " of handle " + std::to_string(c.handle));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        const auto kept = folder / "kept.zst";  // the save's own file, whatever its name becomes
        std::filesystem::create_hard_link(path, kept);
        const auto other = folder / "other.zst";
        const Bytes otherBytes = SeededBytes(original.size(), 7);
        WriteAll(other, otherBytes);

        ScriptedFileSystem files;
        files.Before(recorded.Numbers(c.operation).at(c.handle - 1), [&] {
            if (c.swap == Swap::RenamedOver) {
                std::filesystem::rename(other, path);
            } else {
                std::filesystem::remove(path);
                std::filesystem::create_symlink(other, path);
            }
        });
        const auto error = FailedSave(kEdit, files, name);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::Replaced);
        EXPECT_EQ(error->file, name);
        EXPECT_EQ(error->written, c.written);
        EXPECT_EQ(error->flushed, c.written.size());
        EXPECT_EQ(files.OpenDescriptors(), 0u);

        Bytes expected = original;
        const auto put = [&](std::size_t position, const Bytes& bytes) {
            std::copy(bytes.begin(), bytes.end(),
                      expected.begin() + static_cast<std::ptrdiff_t>(position - 1));
        };
        put(3976, {0x0F, 0x27, 0, 0});
        if (c.handle == 3) {
            put(5334, {80, 0});
        }
        EXPECT_EQ(ReadAll(kept), expected) << "the earlier parts are not in the first file";
        EXPECT_EQ(ReadAll(path), otherBytes) << "a part went into the other file";
    }
}

class ShrinkingFileTest : public SharedFileTest {
protected:
    // Long enough that no write of a save brings a truncated file back to its size.
    ShrinkingFileTest() : SharedFileTest(6000) {}
};

// Another program truncates the file after a handle checked its size, just before one of the
// save's reads or writes. A read of a range the file no longer reaches ends early; a write
// lengthens the file again, and the check after the handle's writes sees the new size. Either way
// the save stops there and says which parts went in.
TEST_F(ShrinkingFileTest, AFileTruncatedDuringASaveIsReported) {
    EditorValues values = kEdit;
    values.items.fill(true);
    values.spells = true;
    const auto recorded = Undisturbed(values);
    ASSERT_EQ(recorded.Count("read"), 6u);
    ASSERT_EQ(recorded.Count("write"), 6u);
    struct Case {
        const char* operation;  // truncated before this call
        std::size_t part;       // of the part's read or write, counting from 1 in the save's order
        std::size_t length;     // truncated to
        Failure kind;
        std::uint64_t at;     // EndedEarly: the position; SizeChanged: the new size
        std::size_t written;  // parts written before the save stopped
    };
    // Ranges: gold 3976+4, spell count 5349+1, spell list 5412+13, item list 5428+96, left word
    // 5334+2, right word 5336+2. A truncation to 5000 still leaves gold in reach.
    const Case cases[] = {
        {"read", 1, 0, Failure::EndedEarly, 3976, 0},
        {"read", 1, 5000, Failure::EndedEarly, 5349, 1},
        {"write", 1, 0, Failure::EndedEarly, 5349, 1},
        {"write", 1, 5000, Failure::EndedEarly, 5349, 1},
        {"read", 2, 0, Failure::EndedEarly, 5349, 1},
        {"read", 2, 5000, Failure::EndedEarly, 5349, 1},
        {"write", 2, 0, Failure::EndedEarly, 5412, 2},
        {"write", 2, 5000, Failure::EndedEarly, 5412, 2},
        {"read", 3, 0, Failure::EndedEarly, 5412, 2},
        {"read", 3, 5000, Failure::EndedEarly, 5412, 2},
        {"write", 3, 0, Failure::EndedEarly, 5428, 3},
        {"write", 3, 5000, Failure::EndedEarly, 5428, 3},
        {"read", 4, 0, Failure::EndedEarly, 5428, 3},
        {"read", 4, 5000, Failure::EndedEarly, 5428, 3},
        {"write", 4, 0, Failure::SizeChanged, 5523, 4},
        {"write", 4, 5000, Failure::SizeChanged, 5523, 4},
        {"read", 5, 0, Failure::EndedEarly, 5334, 4},
        {"read", 5, 5000, Failure::EndedEarly, 5334, 4},
        {"write", 5, 0, Failure::SizeChanged, 5335, 5},
        {"write", 5, 5000, Failure::SizeChanged, 5335, 5},
        {"read", 6, 0, Failure::EndedEarly, 5336, 5},
        {"read", 6, 5000, Failure::EndedEarly, 5336, 5},
        {"write", 6, 0, Failure::SizeChanged, 5337, 6},
        {"write", 6, 5000, Failure::SizeChanged, 5337, 6},
    };
    for (const Case& c : cases) {
        const std::size_t call = recorded.Numbers(c.operation).at(c.part - 1);
        SCOPED_TRACE("truncated to " + std::to_string(c.length) + " before call " +
                     std::to_string(call) + ", the " + c.operation + " of part " +
                     std::to_string(c.part));
        WriteAll(path, original);
        ScriptedFileSystem files;
        files.Before(call, [&] { std::filesystem::resize_file(path, c.length); });
        const auto error = FailedSave(values, files, name);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, c.kind);
        if (c.kind == Failure::EndedEarly) {
            EXPECT_EQ(error->position, c.at);
        } else {
            EXPECT_EQ(error->size, 6000u);
            EXPECT_EQ(error->newSize, c.at);
            EXPECT_EQ(std::filesystem::file_size(path), c.at);
        }
        EXPECT_EQ(error->written.size(), c.written);
        EXPECT_EQ(error->written.size() + error->unwritten.size(), 6u);
        EXPECT_LT(std::filesystem::file_size(path), 6000u) << "the save went on past the cut";
        EXPECT_EQ(files.OpenDescriptors(), 0u);
    }
}

// Truncated between two handles: the later handle opens a file of another size than the first
// handle saw, and it is reported before anything is written through it.
TEST_F(ShrinkingFileTest, AFileTruncatedBetweenHandlesIsReported) {
    const auto recorded = Undisturbed(kEdit);
    for (const std::size_t look :
         {recorded.Numbers("look").at(1), recorded.Numbers("look").at(2)}) {
        SCOPED_TRACE("truncated before call " + std::to_string(look));
        WriteAll(path, original);
        ScriptedFileSystem files;
        files.Before(look, [&] { std::filesystem::resize_file(path, 5800); });
        const auto error = FailedSave(kEdit, files, name);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::SizeChanged);
        EXPECT_EQ(error->size, 6000u);
        EXPECT_EQ(error->newSize, 5800u);
        EXPECT_EQ(error->flushed, error->written.size()) << "only finished handles wrote";
        EXPECT_EQ(std::filesystem::file_size(path), 5800u);
    }
}

}  // namespace
}  // namespace Process::testing
