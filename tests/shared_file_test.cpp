// The emulator shares the save state and may rename another file over it, relink its name,
// delete it and write it again, or truncate it at any moment. A save then reports what happened
// instead of splitting itself over two files or lengthening a truncated file, and never claims
// success; each handle writes only into the file its own look found, so a device put at the name
// is never opened.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/layout.h"
#include "state/format/state_error.h"
#include "system_features.h"
#include "undo_save_fixture.h"

namespace Process::testing {
namespace {

const EditorValues kEdit{"9999", "80", "120"};

// kEdit with every box ticked: all six parts.
[[nodiscard]] EditorValues Everything() {
    EditorValues values = kEdit;
    values.items.fill(true);
    values.spells = true;
    return values;
}

class SharedFileTest : public SaveStateTest {
protected:
    using SaveStateTest::SaveStateTest;

    void SetUp() override {
        SaveStateTest::SetUp();
        kept = folder / "kept.zst";
        other = folder / "other.zst";
        otherBytes = SeededBytes(original.size(), 7);
    }

    // The calls of a save of `values` that nothing disturbs; the file is put back afterwards.
    [[nodiscard]] ScriptedFileSystem Undisturbed(const EditorValues& values) {
        ScriptedFileSystem recorded;
        static_cast<void>(SaveState(name, values, {}, recorded));
        WriteAll(path, original);
        return recorded;
    }

    // What a save of `values` that nothing disturbs writes; the file is put back afterwards.
    [[nodiscard]] SaveRecord Written(const EditorValues& values) {
        SaveRecord record = SaveState(name, values).record;
        WriteAll(path, original);
        return record;
    }

    // Saves `values` through `files` and returns the failure, or nothing when it succeeded.
    [[nodiscard]] static std::optional<StateError> Outcome(const EditorValues& values,
                                                           ScriptedFileSystem& files,
                                                           const std::string& fileName) {
        try {
            static_cast<void>(SaveState(fileName, values, {}, files));
        } catch (const StateError& error) {
            return error;
        }
        return std::nullopt;
    }

    // Outcome(), where a save that succeeds fails the test.
    [[nodiscard]] static std::optional<StateError> FailedSave(const EditorValues& values,
                                                              ScriptedFileSystem& files,
                                                              const std::string& fileName) {
        auto failure = Outcome(values, files, fileName);
        if (!failure) {
            ADD_FAILURE() << "the save reported success";
        }
        return failure;
    }

    // A fresh folder with the save state, a second name for it (`kept`) and another file of the
    // same size (`other`).
    void Refill() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        std::filesystem::create_hard_link(path, kept);
        WriteAll(other, otherBytes);
    }

    std::filesystem::path kept;   // a second name of the save state
    std::filesystem::path other;  // another file of the same size
    Bytes otherBytes;
};

// The name stands for another file by the time a word's handle looks at it: renamed over, or
// replaced by a symbolic link, just before that handle's look, and the handle refuses it. Just
// before its open, the handle opens the file its look found, the save's own; the next handle's
// look, or after the last handle the look that proves the save at the name, then finds the other
// file: the save is all in its own file, but that is no longer at the name.
TEST_F(SharedFileTest, AHandleWritesOnlyIntoTheFileItsLookFound) {
    SKIP_WITHOUT(HasHardLinks);
    enum class Swap { RenamedOver, Symlinked };
    struct Case {
        Swap swap;
        std::size_t handle;     // 2: the left word's, 3: the right word's
        const char* operation;  // the call of that handle the swap comes before
        std::vector<SavePart> written;
        bool refused;
    };
    const std::vector<SavePart> gold{SavePart::Gold};
    const std::vector<SavePart> goldAndLeft{SavePart::Gold, SavePart::LeftHitPoints};
    const std::vector<SavePart> all{SavePart::Gold, SavePart::LeftHitPoints,
                                    SavePart::RightHitPoints};
    const Case cases[] = {
        {Swap::RenamedOver, 2, "look", gold, true},
        {Swap::RenamedOver, 2, "open", goldAndLeft, true},
        {Swap::RenamedOver, 3, "look", goldAndLeft, true},
        {Swap::RenamedOver, 3, "open", all, true},
        {Swap::Symlinked, 2, "look", gold, true},
        {Swap::Symlinked, 2, "open", goldAndLeft, true},
        {Swap::Symlinked, 3, "look", goldAndLeft, true},
        {Swap::Symlinked, 3, "open", all, true},
    };
    const auto recorded = Undisturbed(kEdit);
    const SaveRecord record = Written(kEdit);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.swap == Swap::RenamedOver ? "renamed over" : "symlinked") +
                     " before the " + c.operation + " of handle " + std::to_string(c.handle));
        Refill();
        ScriptedFileSystem files;
        files.Before(recorded.Numbers(c.operation).at(c.handle - 1), [&] {
            if (c.swap == Swap::RenamedOver) {
                std::filesystem::rename(other, path);
            } else {
                std::filesystem::remove(path);
                std::filesystem::create_symlink(other, path);
            }
        });
        const auto error = Outcome(kEdit, files, name);
        ASSERT_EQ(error.has_value(), c.refused);
        if (error) {
            EXPECT_EQ(error->kind, Failure::Replaced);
            EXPECT_EQ(error->file, name);
            EXPECT_EQ(error->written, c.written);
            EXPECT_EQ(error->flushed, c.written.size());
        }
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(ReadAll(kept), WithRanges(original, record, c.written, false)))
            << "the parts are not in the save's own file";
        EXPECT_EQ(ReadAll(path), otherBytes) << "a part went into the other file";
    }
}

// Deleted between two handles and a copy of another file of the same size put at the name: once
// nothing holds the first file, the copy can be given its device and inode numbers, and a check
// of the numbers alone would take it for the first file. The first handle's file stays held, so
// the later handle refuses, and the report says that the file written was deleted, naming the
// parts it got though none of them is at the name.
TEST_F(SharedFileTest, AFileDeletedAndReplacedBetweenHandlesIsRefused) {
    struct Case {
        std::size_t handle;  // the handle whose look comes after the replacement
        std::vector<SavePart> written;
    };
    const Case cases[] = {
        {2, {SavePart::Gold}},
        {3, {SavePart::Gold, SavePart::LeftHitPoints}},
    };
    const auto recorded = Undisturbed(kEdit);
    const SaveRecord record = Written(kEdit);
    for (const Case& c : cases) {
        SCOPED_TRACE("replaced before the look of handle " + std::to_string(c.handle));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteAll(path, original);
        WriteAll(other, otherBytes);
        Bytes first;  // the first file's bytes as it lost its name, which no handle reaches then
        ScriptedFileSystem files;
        files.Before(recorded.Numbers("look").at(c.handle - 1), [&] {
            first = ReadAll(path);
            std::filesystem::remove(path);
            std::filesystem::copy_file(other, path);
        });
        const auto error = FailedSave(kEdit, files, name);
        ASSERT_TRUE(error.has_value());
        // Without link counts, the file that lost its name is only known to be another file.
        EXPECT_EQ(error->kind, CountsLinks() ? Failure::Deleted : Failure::Replaced);
        EXPECT_EQ(error->written, c.written);
        EXPECT_EQ(error->flushed, c.written.size());
        EXPECT_FALSE(error->partly.has_value());
        EXPECT_EQ(files.Count("open"), c.handle - 1) << "the copy was opened";
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(first, WithRanges(original, record, c.written, false)));
        EXPECT_EQ(ReadAll(path), otherBytes) << "a part went into the copy";
    }
}

// The name replaced by a symbolic link to a character device just before a handle's look or
// just before its open. A look that finds the device refuses it (NotRegularFile) before anything
// is opened for reading or writing; an open after a look that found the save state opens that
// file, through the look, not what the name leads to by then. So the device is only ever looked
// at (O_PATH, which runs none of its code), and every part written is in the save state; after the
// last handle, the look that proves the save at the name finds the device and says so.
TEST_F(SharedFileTest, ADeviceSwappedInIsNeverOpened) {
    SKIP_WITHOUT(HasHardLinks);
    // Opening /dev/ptmx makes a new pseudo-terminal: an open would have an effect of its own.
    const char* const device =
        std::filesystem::is_character_file("/dev/ptmx") ? "/dev/ptmx" : "/dev/null";
    struct Case {
        std::size_t handle;
        const char* operation;
        std::vector<SavePart> written;
        bool refused;
    };
    const Case cases[] = {
        {1, "look", {}, true},
        {1, "open", {SavePart::Gold}, true},
        {2, "look", {SavePart::Gold}, true},
        {2, "open", {SavePart::Gold, SavePart::LeftHitPoints}, true},
        {3, "look", {SavePart::Gold, SavePart::LeftHitPoints}, true},
        {3, "open", {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints}, true},
    };
    const auto recorded = Undisturbed(kEdit);
    const SaveRecord record = Written(kEdit);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(device) + " before the " + c.operation + " of handle " +
                     std::to_string(c.handle));
        Refill();
        ScriptedFileSystem files;
        files.Before(recorded.Numbers(c.operation).at(c.handle - 1), [&] {
            std::filesystem::remove(path);
            std::filesystem::create_symlink(device, path);
        });
        const auto error = Outcome(kEdit, files, name);
        ASSERT_EQ(error.has_value(), c.refused);
        if (error) {
            EXPECT_EQ(error->kind, Failure::NotRegularFile);
            EXPECT_FALSE(error->folder);
            EXPECT_EQ(error->written, c.written);
            EXPECT_EQ(error->flushed, c.written.size());
        }
        bool deviceLookedAt = false;
        for (const auto& call : files.Calls()) {
            if ((call.operation == "look" || call.operation == "open") && call.fd >= 0) {
                EXPECT_TRUE(call.type != S_IFCHR || call.pathOnly) << "the device was opened";
                EXPECT_TRUE(call.operation == "look" || call.type == S_IFREG);
                deviceLookedAt = deviceLookedAt || call.type == S_IFCHR;
            }
        }
        EXPECT_EQ(deviceLookedAt, c.refused) << "the device was looked at only to refuse it";
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_TRUE(SameBytes(ReadAll(kept), WithRanges(original, record, c.written, false)));
        EXPECT_TRUE(std::filesystem::is_symlink(path));
    }
}

class ShrinkingFileTest : public SharedFileTest {
protected:
    // Long enough that no write of a save brings a truncated file back to its size.
    ShrinkingFileTest() : SharedFileTest(6000) {}
};

// Another program truncates the file after a handle checked its size, just before one of the
// save's reads or writes. A read of a range the file no longer reaches ends early; a write
// lengthens the file again, and the check after the handle's writes sees the new size, which
// the write's own end explains. Either way the save stops there and says which parts went in.
TEST_F(ShrinkingFileTest, AFileTruncatedDuringASaveIsReported) {
    const EditorValues values = Everything();
    const auto recorded = Undisturbed(values);
    ASSERT_EQ(recorded.Count("read"), 12u);  // one before each write, then six read back
    ASSERT_EQ(recorded.Count("write"), 6u);
    struct Case {
        const char* operation;  // truncated before this call
        std::size_t part;       // of the part's read or write, counting from 1 in the save's order
        std::size_t length;     // truncated to
        Failure kind;
        std::uint64_t at;     // EndedEarly: the position; SizeChanged: the new size
        std::size_t written;  // parts written before the save stopped
        std::optional<SavePart> lengthenedBy{};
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
        {"write", 4, 0, Failure::SizeChanged, 5523, 4, SavePart::ItemList},
        {"write", 4, 5000, Failure::SizeChanged, 5523, 4, SavePart::ItemList},
        {"read", 5, 0, Failure::EndedEarly, 5334, 4},
        {"read", 5, 5000, Failure::EndedEarly, 5334, 4},
        {"write", 5, 0, Failure::SizeChanged, 5335, 5, SavePart::LeftHitPoints},
        {"write", 5, 5000, Failure::SizeChanged, 5335, 5, SavePart::LeftHitPoints},
        {"read", 6, 0, Failure::EndedEarly, 5336, 5},
        {"read", 6, 5000, Failure::EndedEarly, 5336, 5},
        {"write", 6, 0, Failure::SizeChanged, 5337, 6, SavePart::RightHitPoints},
        {"write", 6, 5000, Failure::SizeChanged, 5337, 6, SavePart::RightHitPoints},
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
        EXPECT_EQ(error->lengthenedBy, c.lengthenedBy);
        EXPECT_EQ(error->written.size(), c.written);
        EXPECT_EQ(error->written.size() + error->unwritten.size(), 6u);
        EXPECT_LT(std::filesystem::file_size(path), 6000u) << "the save went on past the cut";
        EXPECT_EQ(files.OpenDescriptors(), 0u);
    }
}

// Cut just before a part's write, at or before its start, so that every part written before it
// is still in the file: the write lengthens the file to the part's end, and the failure says so,
// with the size found, the size now and the part; the file holds exactly the parts listed as
// written. A cut that no write of the handle explains names no part.
TEST_F(ShrinkingFileTest, AWriteThatLengthensAFileCutShorterSaysSo) {
    struct Case {
        const char* label;
        EditorValues values;
        const char* operation;  // truncated before this call
        std::size_t index;      // of those calls, counting from 1
        std::size_t length;     // truncated to
        std::vector<SavePart> written;
        std::optional<SavePart> lengthenedBy;
        std::uint64_t newSize;
    };
    const Case cases[] = {
        {"the item list's write, cut at its start",
         Everything(),
         "write",
         4,
         5427,
         {SavePart::Gold, SavePart::SpellCount, SavePart::SpellList, SavePart::ItemList},
         SavePart::ItemList,
         5523},
        {"the left word's write, cut at its start",
         kEdit,
         "write",
         2,
         5333,
         {SavePart::Gold, SavePart::LeftHitPoints},
         SavePart::LeftHitPoints,
         5335},
        {"the left word's write, cut well before it",
         kEdit,
         "write",
         2,
         5000,
         {SavePart::Gold, SavePart::LeftHitPoints},
         SavePart::LeftHitPoints,
         5335},
        {"the right word's write, cut at its start",
         kEdit,
         "write",
         3,
         5335,
         {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints},
         SavePart::RightHitPoints,
         5337},
        {"the first flush", kEdit, "flush", 1, 5800, {SavePart::Gold}, std::nullopt, 5800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto recorded = Undisturbed(c.values);
        const SaveRecord record = Written(c.values);
        ScriptedFileSystem files;
        files.Before(recorded.Numbers(c.operation).at(c.index - 1),
                     [&] { std::filesystem::resize_file(path, c.length); });
        const auto error = FailedSave(c.values, files, name);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::SizeChanged);
        EXPECT_EQ(error->size, 6000u);
        EXPECT_EQ(error->newSize, c.newSize);
        EXPECT_EQ(error->newSize, std::filesystem::file_size(path));
        EXPECT_EQ(error->lengthenedBy, c.lengthenedBy);
        EXPECT_EQ(error->written, c.written);
        EXPECT_FALSE(error->partly.has_value());
        EXPECT_EQ(files.OpenDescriptors(), 0u);

        // The parts written, then the cut's zeros up to the last part's range, cut at its end.
        Bytes expected = WithRanges(original, record, c.written, false);
        if (c.lengthenedBy) {
            const Position start = RangeOf(*c.lengthenedBy).position;
            std::fill(expected.begin() + static_cast<std::ptrdiff_t>(c.length),
                      expected.begin() + static_cast<std::ptrdiff_t>(start - 1), 0);
        }
        expected.resize(c.newSize);
        EXPECT_TRUE(SameBytes(ReadAll(path), expected));
        WriteAll(path, original);
    }
}

// Truncated between two handles: the later handle's look finds a file of another size than the
// first handle saw, and it is refused before anything is opened through it.
TEST_F(ShrinkingFileTest, AFileTruncatedBetweenHandlesIsReported) {
    const auto recorded = Undisturbed(kEdit);
    for (const std::size_t handle : {2u, 3u}) {
        const std::size_t look = recorded.Numbers("look").at(handle - 1);
        SCOPED_TRACE("truncated before call " + std::to_string(look));
        WriteAll(path, original);
        ScriptedFileSystem files;
        files.Before(look, [&] { std::filesystem::resize_file(path, 5800); });
        const auto error = FailedSave(kEdit, files, name);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::SizeChanged);
        EXPECT_EQ(error->size, 6000u);
        EXPECT_EQ(error->newSize, 5800u);
        EXPECT_FALSE(error->lengthenedBy.has_value());
        EXPECT_EQ(error->flushed, error->written.size()) << "only finished handles wrote";
        EXPECT_EQ(files.Count("open"), handle - 1);
        EXPECT_EQ(std::filesystem::file_size(path), 5800u);
    }
}

// Reports a file of another device with the inode number of the save state: one file system may
// give any number to its files, so two files on two devices can share one.
class InodeTwin final : public FileSystem {
public:
    InodeTwin(const FileStamp& saveState, std::uint64_t twinInode, bool sameDevice)
        : saveState_(saveState), twinInode_(twinInode), sameDevice_(sameDevice) {}

    int Look(const char* path) override { return real_.Look(path); }
    int Reopen(int lookFd, int flags) override { return real_.Reopen(lookFd, flags); }
    int Stat(int fd, Status& status) override {
        const int result = real_.Stat(fd, status);
        if (result == 0 && status.stamp.inode == twinInode_) {
            status.stamp.inode = saveState_.inode;
            status.stamp.device = saveState_.device + (sameDevice_ ? 0 : 1);
        }
        return result;
    }
    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        return real_.ReadAt(fd, buffer, count, offset);
    }
    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        return real_.WriteAt(fd, buffer, count, offset);
    }
    int Flush(int fd) override { return real_.Flush(fd); }
    int Close(int fd) override { return real_.Close(fd); }

private:
    FileSystem& real_ = SystemFileSystem();
    FileStamp saveState_;
    std::uint64_t twinInode_;
    bool sameDevice_;
};

// Another file put at the name after the load, with the loaded file's inode number on another
// device: the save refuses it and writes nothing. The same numbers on the same device would be
// taken for the loaded file, which shows that the device is what tells the two apart.
TEST_F(SharedFileTest, AFileWithTheSameInodeOnAnotherDeviceIsAnotherFile) {
    SKIP_WITHOUT(HasHardLinks);
    for (const bool sameDevice : {false, true}) {
        SCOPED_TRACE(sameDevice ? "same device" : "another device");
        Refill();
        const LoadedState loaded = LoadState(name);
        struct stat twin {};
        ASSERT_EQ(::stat(other.c_str(), &twin), 0);
        InodeTwin files(loaded.file.Stamp(), twin.st_ino, sameDevice);
        std::filesystem::rename(other, path);  // `kept` keeps the loaded file

        std::optional<StateError> error;
        try {
            static_cast<void>(SaveState(name, kEdit, {}, files,
                                        ExpectedFile{loaded.file, loaded.file.Stamp().size}));
        } catch (const StateError& caught) {
            error = caught;
        }
        EXPECT_TRUE(SameBytes(ReadAll(kept), original)) << "a part went into the loaded file";
        if (sameDevice) {
            EXPECT_FALSE(error.has_value()) << "the forged numbers took no effect";
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind, Failure::Replaced);
        EXPECT_TRUE(error->written.empty());
        EXPECT_EQ(ReadAll(path), otherBytes) << "a part went into the other file";
    }
}

}  // namespace
}  // namespace Process::testing
