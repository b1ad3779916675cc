// Inputs on which fuzz/fuzz-save found the library breaking a property, kept so that they stay
// fixed.

#include <cerrno>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

// A file refused after it was opened (too short, not a regular file, or one whose fstat fails)
// kept its descriptor open: the refusal is thrown from StateFile's constructor, where its
// destructor never runs. fuzz-save ran out of descriptors after about 337,000 inputs; the first
// input that shows it is an empty one, which saves to an empty file.
class RefusedFileTest : public SaveStateTest {
protected:
    // Runs a refused load or save and checks that it closed every descriptor it opened.
    static void ExpectRefusedAndClosed(const std::function<void(FileSystem&)>& run,
                                       ScriptedFileSystem files = {}) {
        EXPECT_THROW(run(files), StateError);
        EXPECT_EQ(files.Count("open"), 1u);
        EXPECT_EQ(files.Count("close"), files.Count("open"));
    }

    static void Load(const std::string& fileName, FileSystem& files) {
        EditorValues values;
        ReadState(fileName, values, files);
    }

    static void Save(const std::string& fileName, FileSystem& files) {
        WriteState(fileName, EditorValues{"9999", "80", "120"}, {}, files);
    }
};

TEST_F(RefusedFileTest, TooShortFilesAreClosed) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{100}, std::size_t{5522}}) {
        SCOPED_TRACE(size);
        WriteAll(path, Bytes(size, 0xA5));
        ExpectRefusedAndClosed([&](FileSystem& files) { Load(name, files); });
        ExpectRefusedAndClosed([&](FileSystem& files) { Save(name, files); });
        EXPECT_EQ(ReadAll(path), Bytes(size, 0xA5));
    }
}

TEST_F(RefusedFileTest, AFolderIsClosed) {
    // Only a load opens a folder: opening it for writing already fails.
    ExpectRefusedAndClosed([&](FileSystem& files) { Load(folder.string(), files); });
}

TEST_F(RefusedFileTest, AFileWhoseStatusCannotBeReadIsClosed) {
    constexpr std::size_t kStatCall = 2;  // open, then fstat
    ExpectRefusedAndClosed([&](FileSystem& files) { Load(name, files); },
                           ScriptedFileSystem(kStatCall, EIO));
    ExpectRefusedAndClosed([&](FileSystem& files) { Save(name, files); },
                           ScriptedFileSystem(kStatCall, EIO));
    EXPECT_EQ(ReadAll(path), original);
}

}  // namespace
}  // namespace Process::testing
