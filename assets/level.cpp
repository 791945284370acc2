// Level: the process-wide level record and loadLevel, which reads the level
// file and then runs the model cache and the first texture load, in that order
// (the texture load attaches alternatives by object name, so the objects and
// their names must exist first).
//
// Depends on: level_file (grammar), model_cache (loadModels, attachTexture),
// texture_table (loadTextures), file_bytes, OpenGL (resetLevel frees the table).
#include <GL/gl.h>

#include <iostream>
#include <utility>

#include "assets/assets.h"
#include "assets/file_bytes.h"
#include "assets/level_file.h"
#include "assets/texture_budget.h"
#include "platform/platform.h"

LevelState& levelState() {
    static LevelState state;
    return state;
}

void resetLevel() {
    LevelState& state = levelState();
    if (platform::hasGraphics() && !state.textureIds.empty())
        glDeleteTextures(static_cast<GLsizei>(state.textureIds.size()), state.textureIds.data());
    assets::releaseTextureMemory(state.textureBytes);
    state = LevelState{};
}

void loadLevel() {
    LevelState& state = levelState();
    // Start from an empty record but keep the texture names of an earlier load,
    // so that the first loadTextures call below deletes them.
    LevelState fresh;
    fresh.textureIds = std::move(state.textureIds);
    fresh.textureIdsCreated = state.textureIdsCreated;
    fresh.textureBytes = state.textureBytes;
    state = std::move(fresh);

    std::string text;
    if (!assets::readFileBytes(names::levelFile, text, assets::maxLevelFileBytes)) {
        std::cout << "Can not open level file" << std::endl;
        text.clear();
    }
    assets::LevelFile level = assets::parseLevelText(text);
    state.objects = std::move(level.objects);
    state.modelNames = std::move(level.modelNames);
    state.textureNames = std::move(level.textureNames);
    state.opaqueEnd = level.opaqueEnd;
    state.transparentEnd = level.transparentEnd;

    loadModels(state.modelNames);

    for (const char* name : alternativeTextureNames) state.textureNames.emplace_back(name);
    state.alternativeTextureCount = alternativeTextureTableSize;

    loadTextures(true, MipmapMode::Off);
}

std::vector<SceneObject> levelObjects() { return levelState().objects; }

GroupBounds groupBounds() { return {levelState().opaqueEnd, levelState().transparentEnd}; }
