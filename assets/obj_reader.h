// OBJ reader internals, open to the tests, the fuzz targets and the benchmark:
// the reader works on the whole file text in memory.
#pragma once

#include <cstddef>
#include <string_view>

#include "assets/mesh.h"

namespace assets {

// Larger model files are treated as files that cannot be opened; the counts
// of a Mesh are 32-bit.
inline constexpr std::size_t maxModelFileBytes = std::size_t{1} << 30;

// Fills `mesh` from OBJ text as Mesh::load does from a file (messages included).
void parseObjText(Mesh& mesh, std::string_view text);

// One face token as the reader reads it.
FaceElement parseFaceElement(std::string_view token);

}  // namespace assets
