#include <array>
#include <cerrno>
#include <system_error>

#include "state/hex.h"
#include "state/little_endian.h"
#include "state/process.h"
#include "state/state_file.h"

namespace Process {

std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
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
    return file.Stamp();
}

std::optional<FileStamp> CurrentStamp(const std::string& fileName, FileSystem& files) {
    FileSystem::Status status;
    if (fileName.empty() || files.Look(fileName.c_str(), status) != 0) {
        return std::nullopt;
    }
    return status.stamp;
}

}  // namespace Process
