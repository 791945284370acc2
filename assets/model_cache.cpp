// Model cache: every distinct model file of the level is read once and all the
// objects naming it share that Mesh; and the attachment of the alternative
// textures (darkened books and table, the TV screen, the notebook letters) to
// the objects they belong to, while the first texture load of a level runs.
//
// Depends on: obj_reader (loadMesh), data_name, console_text, the level record.
#include <algorithm>
#include <iostream>
#include <string>
#include <unordered_map>

#include "assets/assets.h"
#include "assets/console_text.h"
#include "assets/data_name.h"

void loadModels(const std::vector<std::string>& modelNames) {
    LevelState& state = levelState();
    std::unordered_map<std::string, std::size_t> slotOf;
    // Names compare whole and case-sensitive: "a.obj" and "x/../a.obj" are two models.
    for (const std::string& name : modelNames) {
        if (slotOf.emplace(name, state.distinctModelNames.size()).second) {
            std::cout << "loaded " << assets::printableText(name) << "..." << std::endl;
            state.distinctModelNames.push_back(name);
        }
    }
    state.meshes.assign(state.distinctModelNames.size(), Mesh{});
    for (std::size_t j = 0; j < state.distinctModelNames.size(); ++j) {
        const std::string& name = state.distinctModelNames[j];
        std::cout << "loading model: " << assets::printableText(name) << std::endl;
        // A name that climbs out of the data folder is a file the game cannot
        // open: reported as such, with an empty mesh.
        if (assets::staysInDataFolder(name))
            state.meshes[j] = loadMesh("models/" + name);
        else
            std::cout << "Can not open model file" << std::endl;
    }
    for (std::size_t i = 0; i < state.objects.size() && i < modelNames.size(); ++i)
        state.objects[i].mesh = state.meshes[slotOf.at(modelNames[i])];
}

void attachTexture(int32_t index) {
    LevelState& state = levelState();
    const int32_t total = static_cast<int32_t>(state.textureNames.size());
    const int32_t perObject = total - state.alternativeTextureCount;
    const int32_t objectCount = static_cast<int32_t>(state.objects.size());
    if (index < 0 || index >= total) return;

    if (index < perObject) {
        if (index < objectCount) (*state.objects[index].textureIndices)[0] = index;
        return;
    }
    if (state.alternativeTextureCount != alternativeTextureTableSize) return;

    if (index < total - 4) {
        // Alternatives 0 to 5: only the last object of the owner's name gets it.
        const int32_t row = state.alternativesReached++;
        if (row >= static_cast<int32_t>(alternativeTextureOwners.size())) return;
        const std::string owner = alternativeTextureOwners[row];
        for (int32_t d = std::min(perObject, objectCount) - 1; d >= 0; --d) {
            if (state.objects[d].name != owner) continue;
            std::cout << "loading secondary texture for: " << owner << " at: " << d << std::endl;
            state.objects[d].addTexture(index);
            break;
        }
        return;
    }
    if (index == total - 1 && perObject > 0) {
        // The notebook letters go to every notebook, once all four are loaded.
        for (int32_t d = 0; d < std::min(perObject, objectCount); ++d) {
            if (state.objects[d].name != notebookTextureName) continue;
            for (int32_t letters = total - 4; letters < total; ++letters) state.objects[d].addTexture(letters);
        }
    }
}
