// Data names: the file names a level file gives are relative to the data
// folder's "models/" and must stay inside it.
#pragma once

#include <string_view>

namespace assets {

// False for an absolute name, a name with a ".." component or a NUL byte (which
// would cut the name short where the system reads it).
bool staysInDataFolder(std::string_view name);

}  // namespace assets
