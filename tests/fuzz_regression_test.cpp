// Inputs on which fuzz/fuzz-save found the library breaking a property, kept so that they stay
// fixed. (The files fuzz-save first found refused with their descriptor left open, empty ones
// among them, are in refused_files_test.)

#include <cerrno>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "scripted_file_system.h"
#include "state/files/process.h"
#include "state/format/state_error.h"

namespace Process::testing {
namespace {

// A file refused after it was opened kept its descriptor open: the refusal was thrown from
// StateFile's constructor, where its destructor never runs, and fuzz-save ran out of descriptors
// after about 337,000 inputs. The constructor now holds a look before it opens anything; here the
// fstat of the look or the open through it fails, for a load and for a save, and every
// descriptor is closed all the same.
class RefusedAfterOpeningTest : public SaveStateTest {};

TEST_F(RefusedAfterOpeningTest, AFileWhoseStatusCannotBeReadOrThatCannotBeOpenedIsClosed) {
    const auto load = [&](FileSystem& files) {
        EditorValues values;
        static_cast<void>(ReadState(name, values, files));
    };
    const auto save = [&](FileSystem& files) {
        static_cast<void>(WriteState(name, EditorValues{"9999", "80", "120"}, {}, files));
    };
    struct Case {
        const char* label;
        std::function<void(FileSystem&)> run;
        const char* failing;  // the first call of this kind fails
    };
    const Case cases[] = {
        {"load, fstat", load, "stat"},
        {"load, open", load, "open"},
        {"save, fstat", save, "stat"},
        {"save, open", save, "open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScriptedFileSystem recorded;
        c.run(recorded);
        WriteAll(path, original);
        ScriptedFileSystem files(recorded.Numbers(c.failing).front(), EIO);
        EXPECT_THROW(c.run(files), StateError);
        EXPECT_EQ(files.Count("look"), 1u);
        EXPECT_EQ(files.Count("close(look)"), 1u);
        EXPECT_EQ(files.OpenDescriptors(), 0u);
        EXPECT_EQ(ReadAll(path), original);
    }
}

}  // namespace
}  // namespace Process::testing
