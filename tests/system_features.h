#pragma once

// What some tests need of the system beyond reading and writing files. WebAssembly under node
// (NODERAWFS) has none of these: each test that needs one checks for it and is skipped, saying why.
namespace Process::testing {

// A second name for a file (link()).
[[nodiscard]] bool HasHardLinks();
// Descriptors that only look at a file (O_PATH): they can neither read nor write, and never open
// what they look at, so a look at a FIFO does not wait for a writer.
[[nodiscard]] bool HasLookOnlyDescriptors();
// An open descriptor that still examines its file after the name is removed (fstat).
[[nodiscard]] bool DescriptorsOutliveNames();
// An open descriptor whose file's link count falls to 0 once its last name is removed.
[[nodiscard]] bool CountsLinks();

}  // namespace Process::testing

// Skips the test, with the reason, on a system without `feature`.
#define SKIP_WITHOUT(feature)                                               \
    do {                                                                    \
        if (!::Process::testing::feature()) {                               \
            GTEST_SKIP() << "this system lacks " #feature " for this test"; \
        }                                                                   \
    } while (false)
