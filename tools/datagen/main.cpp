// Data generator: writes the game's data tree (models/, levels/, sound/, video/)
// into the folder named on the command line. Every part is deterministic, so two
// runs give the same bytes.
#include <algorithm>
#include <cstring>
#include <iostream>
#include <vector>

#include "tools/datagen/data_part.h"

namespace {

std::vector<DataPart>& parts() {
    static std::vector<DataPart> list;
    return list;
}

}  // namespace

int registerDataPart(DataPart part) {
    parts().push_back(part);
    return static_cast<int>(parts().size());
}

int main(int argc, char** argv) {
    std::vector<DataPart> list = parts();
    std::sort(list.begin(), list.end(),
              [](const DataPart& a, const DataPart& b) { return std::strcmp(a.name, b.name) < 0; });
    auto usage = [&list](std::ostream& out) {
        out << "usage: datagen DATA_FOLDER [PART...]\nparts:";
        for (const DataPart& part : list) out << ' ' << part.name;
        out << '\n';
    };
    // An option is never a folder: "datagen --help" would otherwise fill a
    // folder of that name with the whole game's data.
    const bool help = argc >= 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0);
    if (help) {
        usage(std::cout);
        return 0;
    }
    if (argc < 2 || argv[1][0] == '-') {
        usage(std::cerr);
        return 2;
    }
    // A misspelt part would otherwise generate nothing and report success.
    for (int i = 2; i < argc; ++i) {
        const bool known = std::any_of(list.begin(), list.end(),
                                       [&](const DataPart& part) { return std::strcmp(argv[i], part.name) == 0; });
        if (!known) {
            std::cerr << "datagen: no part named " << argv[i] << '\n';
            usage(std::cerr);
            return 2;
        }
    }
    const std::filesystem::path root = argv[1];
    for (const DataPart& part : list) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], part.name) == 0;
        if (!wanted) continue;
        std::cout << "generating " << part.name << "..." << std::endl;
        part.generate(root);
    }
    return 0;
}
