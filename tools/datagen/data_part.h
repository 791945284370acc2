// The data generator is made of parts (the world, the HUD pictures, the sounds,
// the intro film), each in its own folder, each registering itself here.
#pragma once

#include <filesystem>

struct DataPart {
    const char* name;
    void (*generate)(const std::filesystem::path& root);  // root: the data folder
};

// Called from a namespace-scope initialiser in each part's main file.
int registerDataPart(DataPart part);
