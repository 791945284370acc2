// Data names: judged by their text alone. A symbolic link inside the folder is
// the data's own business; a name that climbs out of it is not.
#include "assets/data_name.h"

namespace assets {

bool staysInDataFolder(std::string_view name) {
    if (name.empty()) return true;  // names the folder itself, which no reader takes
    if (name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    std::size_t begin = 0;
    while (begin <= name.size()) {
        std::size_t end = name.find('/', begin);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(begin, end - begin) == "..") return false;
        begin = end + 1;
    }
    return true;
}

}  // namespace assets
