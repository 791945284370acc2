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
    if (argc < 2) {
        std::cerr << "usage: datagen DATA_FOLDER [PART...]\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::vector<DataPart> list = parts();
    std::sort(list.begin(), list.end(), [](const DataPart& a, const DataPart& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const DataPart& part : list) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], part.name) == 0;
        if (!wanted) continue;
        std::cout << "generating " << part.name << "..." << std::endl;
        part.generate(root);
    }
    return 0;
}
