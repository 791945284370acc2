// Stands in for the datagen program's part registry so the sounds part can be
// run in-process, without the other parts of the generator.
// Depends on tools/datagen/data_part.h and the C++ standard library.
#include "tests/datagen_sounds/generated_sounds.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/datagen/data_part.h"

namespace {

std::vector<DataPart>& registeredParts() {
    static std::vector<DataPart> parts;
    return parts;
}

// Removes the temporary folders when the test program ends.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "roomdrive_sounds_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

std::filesystem::path generate(const TemporaryFolder& folder) {
    for (const DataPart& part : registeredParts())
        if (std::strcmp(part.name, "sounds") == 0) part.generate(folder.path);
    return folder.path;
}

}  // namespace

int registerDataPart(DataPart part) {
    registeredParts().push_back(part);
    return static_cast<int>(registeredParts().size());
}

const std::filesystem::path& firstGeneration() {
    static TemporaryFolder folder;
    static const std::filesystem::path path = generate(folder);
    return path;
}

const std::filesystem::path& secondGeneration() {
    static TemporaryFolder folder;
    static const std::filesystem::path path = generate(folder);
    return path;
}

int soundsPartCount() {
    int count = 0;
    for (const DataPart& part : registeredParts()) count += std::strcmp(part.name, "sounds") == 0;
    return count;
}
