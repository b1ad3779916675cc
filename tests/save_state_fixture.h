#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace Process::testing {

using Bytes = std::vector<std::uint8_t>;

// The size of a real save state, well past the last position the editor touches.
inline constexpr std::size_t kSaveStateSize = std::size_t{272} * 1024;
// The smallest complete save state: it ends at the last position the editor touches.
inline constexpr std::size_t kShortestSaveState = 5523;

[[nodiscard]] Bytes SeededBytes(std::size_t size, std::uint32_t seed);
[[nodiscard]] Bytes ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const Bytes& bytes);
// Gives the file a modification time long past, as a file the game wrote long ago: any later
// write, however soon, leaves another time.
void Backdate(const std::filesystem::path& path);

// Equal lengths and bytes; otherwise says where they first differ.
[[nodiscard]] ::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected);

// A fresh folder with one save state of seeded random bytes in it, by default the smallest
// complete one, named game.zst.
class SaveStateTest : public ::testing::Test {
protected:
    explicit SaveStateTest(std::size_t size = kShortestSaveState, std::string fileName = "game.zst")
        : size_(size), fileName_(std::move(fileName)) {}

    void SetUp() override;
    void TearDown() override;

    // Sets bytes at a 1-based position in the file.
    void Poke(std::size_t position, const Bytes& bytes);
    // The file's bytes from a 1-based position.
    [[nodiscard]] Bytes Peek(std::size_t position, std::size_t count) const;

    std::filesystem::path folder;
    std::filesystem::path path;
    std::string name;  // path as the library takes it
    Bytes original;    // the file's bytes as SetUp wrote them

private:
    std::size_t size_;
    std::string fileName_;
};

}  // namespace Process::testing
