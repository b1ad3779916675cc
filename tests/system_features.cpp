#include "system_features.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace Process::testing {
namespace {

// A scratch folder with one small file in it, removed when the check is done.
class Scratch {
public:
    Scratch() {
        std::string folderTemplate =
            (std::filesystem::temp_directory_path() / "tolvrane-feature-XXXXXX").string();
        if (::mkdtemp(folderTemplate.data()) != nullptr) {
            folder_ = folderTemplate;
            std::ofstream(File()) << "x";
        }
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    [[nodiscard]] std::filesystem::path File() const { return folder_ / "file"; }
    [[nodiscard]] std::filesystem::path Other() const { return folder_ / "other"; }

private:
    std::filesystem::path folder_;
};

// What an open descriptor says of its file once the file's name is unlinked; nothing when the
// file cannot be opened or unlinked, or the descriptor no longer answers.
std::optional<struct stat> LookAfterUnlink() {
    const Scratch scratch;
    const int fd = ::open(scratch.File().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    const bool looked = ::unlink(scratch.File().c_str()) == 0 && ::fstat(fd, &info) == 0;
    ::close(fd);
    return looked ? std::optional(info) : std::nullopt;
}

}  // namespace

bool HasHardLinks() {
    static const bool has = [] {
        const Scratch scratch;
        return ::link(scratch.File().c_str(), scratch.Other().c_str()) == 0;
    }();
    return has;
}

bool HasLookOnlyDescriptors() {
    static const bool has = [] {
        const Scratch scratch;
        const int look = ::open(scratch.File().c_str(), O_PATH | O_CLOEXEC);
        if (look < 0) {
            return false;
        }
        char byte = 0;
        const bool readable = ::read(look, &byte, 1) >= 0;
        ::close(look);
        return !readable;
    }();
    return has;
}

bool DescriptorsOutliveNames() {
    static const bool has = LookAfterUnlink().has_value();
    return has;
}

bool CountsLinks() {
    static const bool has = [] {
        const std::optional<struct stat> info = LookAfterUnlink();
        return info.has_value() && info->st_nlink == 0;
    }();
    return has;
}

}  // namespace Process::testing
