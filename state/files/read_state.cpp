#include <fcntl.h>

#include <array>
#include <cerrno>

#include "state/files/descriptor.h"
#include "state/files/process.h"
#include "state/files/state_file.h"
#include "state/format/save_texts.h"

namespace Process {
namespace {

// From gold to the end of the item list: every place, in one read.
constexpr std::size_t kSpanWidth = kLastPosition - kGoldPosition + 1;
using PlaceSpan = std::array<std::uint8_t, kSpanWidth>;

// Reads the span until two reads in a row agree, so that the values shown are ones the file held
// at one moment; another program writing it meanwhile makes the reads disagree.
[[nodiscard]] PlaceSpan ReadAgreed(StateFile& file, const std::string& fileName) {
    constexpr int kDisagreements = 3;
    PlaceSpan before{};
    PlaceSpan now{};
    file.Read(kGoldPosition, before);
    for (int disagreed = 0;; ++disagreed) {
        file.Read(kGoldPosition, now);
        if (now == before) {
            return now;
        }
        if (disagreed + 1 == kDisagreements) {
            throw StateError({.kind = Failure::BeingWritten, .file = fileName});
        }
        before = now;
    }
}

}  // namespace

LoadedState LoadState(const std::string& fileName, FileSystem& files) {
    StateFile file(files, fileName, StateFile::Access::Read);
    const PlaceSpan span = ReadAgreed(file, fileName);
    file.Close();
    const Places places = *PlacesOf(span, kGoldPosition);
    const ValueBytes bytes{places.gold, places.left, places.right};
    return {TextsOf(bytes), places, file.Hold()};
}

std::optional<Places> ReadPlaces(FileSystem& files, int lookFd, const FileSystem::Status& status) {
    if (!status.regular || status.stamp.size < kMinimumSize) {
        return std::nullopt;
    }
    const Descriptor file(files, files.Reopen(lookFd, O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        return std::nullopt;
    }
    PlaceSpan span{};
    std::size_t done = 0;
    while (done < span.size()) {
        const ssize_t moved = files.ReadAt(file.get(), span.data() + done, span.size() - done,
                                           static_cast<off_t>(kGoldPosition - 1 + done));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(moved);
    }
    return PlacesOf(span, kGoldPosition);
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
