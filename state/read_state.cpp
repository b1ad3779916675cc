#include <array>

#include "state/hex.h"
#include "state/little_endian.h"
#include "state/process.h"
#include "state/state_file.h"

namespace Process {

void ReadState(const std::string& fileName, EditorValues& values, FileSystem& files) {
    if (fileName.empty()) {
        return;
    }
    std::array<std::uint8_t, kGoldWidth> gold{};
    std::array<std::uint8_t, 2 * kWordWidth> words{};  // the left word, then the right one
    StateFile file(files, fileName, StateFile::Access::Read);
    file.Read(kGoldPosition, gold);
    file.Read(kHitPointsLeftPosition, words);
    file.Close();

    values.gold = std::to_string(Int32FromLittleEndian(gold.data()));
    values.hitPointsLeft = std::to_string(UnsignedWord(Int16FromLittleEndian(words.data())));
    values.hitPointsRight =
        std::to_string(UnsignedWord(Int16FromLittleEndian(words.data() + kWordWidth)));
}

}  // namespace Process
