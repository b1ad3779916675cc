#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "state/file_system.h"
#include "state/layout.h"

namespace Process {

// One open save state: a regular file that is at least as long as the last position the editor
// touches. Reads and writes address it by 1-based position and never go past its end. Every
// failure throws StateError naming the file; the destructor closes a file still open.
class StateFile {
public:
    enum class Access { Read, ReadWrite };

    StateFile(FileSystem& files, std::string name, Access access);
    ~StateFile();
    StateFile(const StateFile&) = delete;
    StateFile& operator=(const StateFile&) = delete;

    void Read(Position position, std::span<std::uint8_t> bytes);
    void Write(Position position, std::span<const std::uint8_t> bytes);
    void Flush();
    void Close();

private:
    [[nodiscard]] std::uint64_t CheckedSize() const;
    template <typename Call>  // ssize_t(std::size_t done, off_t offset)
    void Transfer(const char* operation, Position position, std::size_t count, const Call& call);
    [[noreturn]] void Fail(const char* operation, int error) const;
    void CheckRange(Position position, std::size_t count) const;

    FileSystem& files_;
    const std::string name_;
    std::uint64_t size_ = 0;
    int fd_ = -1;
};

}  // namespace Process
