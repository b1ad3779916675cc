#include <algorithm>
#include <array>

#include "state/files/process.h"
#include "state/files/state_file.h"
#include "state/format/save_texts.h"

namespace Process {

LoadedState LoadState(const std::string& fileName, FileSystem& files) {
    ValueBytes bytes;
    std::array<std::uint8_t, 2 * kWordWidth> words{};  // the left word, then the right one
    StateFile file(files, fileName, StateFile::Access::Read);
    file.Read(kGoldPosition, bytes.gold);
    file.Read(kHitPointsLeftPosition, words);
    file.Close();

    std::copy_n(words.begin(), kWordWidth, bytes.left.begin());
    std::copy_n(words.begin() + kWordWidth, kWordWidth, bytes.right.begin());
    return {TextsOf(bytes), file.Hold()};
}

std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    LoadedState loaded = LoadState(fileName, files);
    values.gold = std::move(loaded.values.gold);
    values.hitPointsLeft = std::move(loaded.values.hitPointsLeft);
    values.hitPointsRight = std::move(loaded.values.hitPointsRight);
    return loaded.file.Stamp();
}

}  // namespace Process
