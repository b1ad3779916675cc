/*
 * Reads the gold and both hit-point words of a save state and turns them into editor texts.
 * LoadState does all the file work and builds a fresh EditorValues. ReadState copies only its
 * three texts into the caller's values.
 */
#include <array>

#include "state/hex.h"
#include "state/little_endian.h"
#include "state/process.h"
#include "state/state_file.h"

namespace Process {

LoadedState LoadState(const std::string& fileName, FileSystem& files) {
    std::array<std::uint8_t, kGoldWidth> gold{};
    std::array<std::uint8_t, 2 * kWordWidth> words{};  // the left word, then the right one
    StateFile file(files, fileName, StateFile::Access::Read);
    file.Read(kGoldPosition, gold);
    // One read covers both hit-point words, so the right word must follow the left directly in the
    // file. It is decoded kWordWidth bytes further on.
    file.Read(kHitPointsLeftPosition, words);
    // Closing before any text is built means a failed close throws before anything is converted.
    file.Close();

    EditorValues values;
    values.gold = std::to_string(Int32FromLittleEndian(gold.data()));
    values.hitPointsLeft = std::to_string(UnsignedWord(Int16FromLittleEndian(words.data())));
    values.hitPointsRight =
        std::to_string(UnsignedWord(Int16FromLittleEndian(words.data() + kWordWidth)));
    return {std::move(values), file.Hold()};
}

std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    // Everything that can throw happens here, before any field of `values` is assigned; that is
    // what leaves them unchanged on failure.
    LoadedState loaded = LoadState(fileName, files);
    values.gold = std::move(loaded.values.gold);
    values.hitPointsLeft = std::move(loaded.values.hitPointsLeft);
    values.hitPointsRight = std::move(loaded.values.hitPointsRight);
    return loaded.file.Stamp();
}

}  // namespace Process
