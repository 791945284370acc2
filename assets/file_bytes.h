// File bytes: reads a whole regular file into memory. The readers of the asset
// subsystem parse from memory; a directory, a device or a file above the given
// size counts as a file that cannot be opened.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace assets {

bool readFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes);

// The same into a buffer that is not cleared first and is kept for the next
// file when it is large enough: models and textures are megabytes, and zeroing
// fresh memory just before the file overwrites it cost as much as the read.
struct FileBuffer {
    std::unique_ptr<char[]> bytes;
    std::size_t capacity = 0;
    std::size_t size = 0;  // bytes of the last file read
    std::string_view view() const { return {bytes.get(), size}; }
};
// False (and size 0) when the file cannot be read; the buffer keeps its memory.
bool readFileBuffer(const std::string& path, FileBuffer& buffer, std::size_t maxBytes);

}  // namespace assets
