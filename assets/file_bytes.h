// File bytes: reads a whole regular file into memory. The readers of the asset
// subsystem parse from memory; a directory, a device or a file above the given
// size counts as a file that cannot be opened.
#pragma once

#include <cstddef>
#include <string>

namespace assets {

bool readFileBytes(const std::string& path, std::string& bytes, std::size_t maxBytes);

}  // namespace assets
