// File bytes: POSIX open/fstat/read of one regular file into memory.
#include "assets/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace assets {
namespace {

// Opens `path` when it is a regular file of at most maxBytes; -1 otherwise.
int openRegularFile(const std::string& path, std::size_t maxBytes, std::size_t& size) {
    // Non-blocking, so that opening a named pipe or a device returns at once
    // instead of waiting for a writer; fstat then turns it away. A regular
    // file reads the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat info {};
    // Only regular files: a level naming "/dev/zero", a folder or a pipe must
    // not make the game read forever or fail half-way through.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return -1;
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}

// Reads up to `size` bytes; the count read (short when the file shrank since
// fstat), or -1 on a read error. Closes the file.
long long readAll(int fd, char* data, std::size_t size) {
    std::size_t filled = 0;
    bool ok = true;
    while (filled < size) {
        const ssize_t got = ::read(fd, data + filled, size - filled);
        if (got < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return ok ? static_cast<long long>(filled) : -1;
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    std::size_t size = 0;
    const int fd = openRegularFile(path, maxBytes, size);
    if (fd < 0) return false;
    bytes.resize(size);
    const long long filled = readAll(fd, bytes.data(), size);
    if (filled < 0) {
        bytes.clear();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(filled));
    return true;
}

bool readFileBuffer(const std::string& path, FileBuffer& buffer, std::size_t maxBytes) {
    buffer.size = 0;
    std::size_t size = 0;
    const int fd = openRegularFile(path, maxBytes, size);
    if (fd < 0) return false;
    if (!buffer.bytes || buffer.capacity < size) {
        // new char[] leaves the bytes as they are; only the read fills them.
        buffer.bytes.reset();
        buffer.bytes.reset(new char[size > 0 ? size : 1]);
        buffer.capacity = size;
    }
    const long long filled = readAll(fd, buffer.bytes.get(), size);
    if (filled < 0) return false;
    buffer.size = static_cast<std::size_t>(filled);
    return true;
}

}  // namespace assets
