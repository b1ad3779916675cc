// Inputs on which fuzz/fuzz-save found the library breaking a property, kept so that they stay
// fixed. (The files fuzz-save first found refused with their descriptor left open, empty ones
// among them, are in refused_files_test.)

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/process.h"
#include "state/state_error.h"

namespace Process::testing {
namespace {

// A file refused after it was opened kept its descriptor open: the refusal was thrown from
// StateFile's constructor, where its destructor never runs, and fuzz-save ran out of descriptors
// after about 337,000 inputs. Here the fstat of the open file fails.
class RefusedAfterOpeningTest : public SaveStateTest {};

TEST_F(RefusedAfterOpeningTest, AFileWhoseStatusCannotBeReadIsClosed) {
    const auto statOf = [](auto&& run) {
        ScriptedFileSystem recorded;
        run(recorded);
        return recorded.Numbers("stat").front();
    };
    const auto load = [&](FileSystem& files) {
        EditorValues values;
        ReadState(name, values, files);
    };
    const auto save = [&](FileSystem& files) {
        WriteState(name, EditorValues{"9999", "80", "120"}, {}, files);
    };
    ScriptedFileSystem loading(statOf(load), EIO);
    EXPECT_THROW(load(loading), StateError);
    EXPECT_EQ(loading.Count("open"), 1u);
    EXPECT_EQ(loading.OpenDescriptors(), 0u);

    const std::size_t statOfSave = statOf(save);
    WriteAll(path, original);
    ScriptedFileSystem saving(statOfSave, EIO);
    EXPECT_THROW(save(saving), StateError);
    EXPECT_EQ(saving.Count("open"), 1u);
    EXPECT_EQ(saving.OpenDescriptors(), 0u);
    EXPECT_EQ(ReadAll(path), original);
}

}  // namespace
}  // namespace Process::testing
