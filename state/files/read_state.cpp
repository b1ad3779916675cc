#include <algorithm>
#include <array>

#include "state/files/process.h"
#include "state/files/state_file.h"
#include "state/format/save_texts.h"

namespace Process {

// Two reads: gold, then everything from the left hit-point word to the end of the item list,
// which holds the right word, the spell count and the item list too.
LoadedState LoadState(const std::string& fileName, FileSystem& files) {
    ValueBytes bytes;
    std::array<std::uint8_t, kLastPosition - kHitPointsLeftPosition + 1> tail{};
    StateFile file(files, fileName, StateFile::Access::Read);
    file.Read(kGoldPosition, bytes.gold);
    file.Read(kHitPointsLeftPosition, tail);
    file.Close();

    const auto at = [&](Position position) {
        return tail.begin() + (position - kHitPointsLeftPosition);
    };
    std::copy_n(at(kHitPointsLeftPosition), kWordWidth, bytes.left.begin());
    std::copy_n(at(kHitPointsRightPosition), kWordWidth, bytes.right.begin());
    InventoryBytes inventory{.spellCount = *at(kSpellCountPosition)};
    std::copy_n(at(kItemListPosition), kItemListWidth, inventory.itemList.begin());
    return {TextsOf(bytes), inventory, file.Hold()};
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
