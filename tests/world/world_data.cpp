// The world tests' data folders. Depends on world_data.h; the generator's and
// the data folder's paths come from the build (DATAGEN_EXE, ROOMDRIVE_DATA_DIR).
#include "tests/world/world_data.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

bool runDatagen(const std::string& folder, const std::string& parts) {
    const std::string command = std::string("\"") + DATAGEN_EXE + "\" \"" + folder + "\" " + parts + " > /dev/null";
    return std::system(command.c_str()) == 0;
}

std::string scratchFolder(const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("roomdrive_world_" + std::to_string(getpid())) / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

const std::string& worldDataFolder() {
    static const std::string folder = [] {
        // The build generates every part into its data folder; use that when it is
        // there, so each test process does not generate the world again.
        if (std::filesystem::exists(std::filesystem::path(fullDataFolder()) / "levels" / "Level.txt"))
            return fullDataFolder();
        const std::string f = scratchFolder("data");
        if (!runDatagen(f, "world vehicles")) return std::string();
        return f;
    }();
    return folder;
}

std::string fullDataFolder() { return ROOMDRIVE_DATA_DIR; }

std::vector<std::string> filesBelow(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}
