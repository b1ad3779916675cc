/*
 * Holds one temporary file per process. The constructor makes a uniquely named empty file with
 * mkstemp and keeps only its path. Write truncates and refills the file, Read returns all of its
 * bytes, and the destructor removes it. Copying is deleted, so only one object removes the file.
 */
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>  // mkstemp
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "check.h"

// A file of its own in $TMPDIR, or else in the tmpfs /dev/shm, that is rewritten for each input
// and removed with this object.
class ScratchFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    ScratchFile() {
        const char* const tmp = std::getenv("TMPDIR");
        // The folder is TMPDIR when it is set and non-empty, otherwise /dev/shm when it exists,
        // otherwise /tmp.
        const std::string folder = tmp != nullptr && *tmp != '\0'              ? tmp
                                   : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                               : "/tmp";
        std::string pattern = folder + "/tolvrane-fuzz-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        CHECK(fd >= 0);
        ::close(fd);
        path_ = pattern;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

    void Write(const Bytes& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // The stream is closed before the fail check, so a write that fails while flushing on
        // close is also caught.
        out.close();
        CHECK(!out.fail());
    }

    [[nodiscard]] Bytes Read() const {
        std::ifstream in(path_, std::ios::binary);
        CHECK(in.is_open());
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::string path_;
};
