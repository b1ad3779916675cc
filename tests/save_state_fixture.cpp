/*
 * Helpers for save-state tests: seeded random bytes, whole-file reads and writes, a comparison
 * that names the first differing byte, and backdating a file. SaveStateTest::SetUp makes a fresh
 * temporary folder, writes a seeded file into it and keeps those bytes in original. Poke and Peek
 * address that file by 1-based position, and Poke moves original along with the file. TearDown
 * gives the owner full rights to the folder before removing it, so a test that took those rights
 * away still leaves nothing behind.
 */
#include "save_state_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace Process::testing {

Bytes SeededBytes(std::size_t size, std::uint32_t seed) {
    // std::mt19937 is fully specified by the standard, so a size and seed give the same bytes on
    // any platform; each byte is the low 8 bits of one draw.
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    return bytes;
}

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A fatal assertion here ends only this helper; the calling test goes on.
    ASSERT_TRUE(out.good()) << path;
}

::testing::AssertionResult SameBytes(const Bytes& actual, const Bytes& expected) {
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "the file has " << actual.size() << " bytes, not " << expected.size();
    }
    const auto [differs, unused] =
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (differs != actual.end()) {
        // The position is 1-based to match Poke and Peek: a mismatch at index 0 is position 1.
        const auto position = differs - actual.begin() + 1;
        return ::testing::AssertionFailure()
               << "position " << position << " holds " << int{*differs} << ", not "
               << int{expected[static_cast<std::size_t>(position - 1)]};
    }
    return ::testing::AssertionSuccess();
}

void Backdate(const std::filesystem::path& path) {
    const timespec newYear2020{1577836800, 0};
    const timespec times[2] = {newYear2020, newYear2020};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

void SaveStateTest::SetUp() {
    std::string folderTemplate =
        (std::filesystem::temp_directory_path() / "tolvrane-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why the template is a writable string.
    ASSERT_NE(::mkdtemp(folderTemplate.data()), nullptr);
    folder = folderTemplate;
    path = folder / fileName_;
    name = path.string();
    original = SeededBytes(size_, 20261212);
    WriteAll(path, original);
}

void SaveStateTest::TearDown() {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
}

void SaveStateTest::Poke(std::size_t position, const Bytes& bytes) {
    Bytes contents = ReadAll(path);
    // Position 1 is the first byte; the bytes must fit inside the file, which is never grown here.
    std::copy(bytes.begin(), bytes.end(),
              contents.begin() + static_cast<std::ptrdiff_t>(position - 1));
    WriteAll(path, contents);
    original = contents;
}

Bytes SaveStateTest::Peek(std::size_t position, std::size_t count) const {
    const Bytes contents = ReadAll(path);
    const auto first = contents.begin() + static_cast<std::ptrdiff_t>(position - 1);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Process::testing
