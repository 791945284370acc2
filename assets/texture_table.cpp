// Texture table: the level's textures, one texture object per name (duplicates
// included), reloaded from disk with every filter change, and the filter policy.
// Without an OpenGL context nothing is generated or decoded, but the texture
// lists of the objects are shaped exactly as with a window: the missions count
// on them.
//
// Depends on: texture_file (loadTextureFile), model_cache (attachTexture),
// the platform layer (hasGraphics), OpenGL.
#include <GL/gl.h>

#include <iostream>

#include "assets/assets.h"
#include "platform/platform.h"

TextureFilters textureFilters(bool bilinear, MipmapMode mipmapMode) {
    const int base = bilinear ? GL_LINEAR : GL_NEAREST;
    switch (mipmapMode) {
        case MipmapMode::Off: return {base, base};
        case MipmapMode::Nearest: return {base, bilinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST};
        case MipmapMode::Linear: return {base, bilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR};
    }
    return {base, 0};  // an unknown mode leaves the minification filter alone
}

const std::vector<std::string>& textureNames() { return levelState().textureNames; }

const std::vector<uint32_t>& textureIds() { return levelState().textureIds; }

void loadTextures(bool bilinear, MipmapMode mipmapMode) {
    LevelState& state = levelState();
    const bool graphics = platform::hasGraphics();
    const GLsizei count = static_cast<GLsizei>(state.textureNames.size());

    if (graphics && state.textureIdsCreated && !state.textureIds.empty())
        glDeleteTextures(static_cast<GLsizei>(state.textureIds.size()), state.textureIds.data());
    state.textureIds.assign(state.textureNames.size(), 0);
    if (graphics && count > 0) glGenTextures(count, state.textureIds.data());
    state.textureIdsCreated = true;

    // The game plays on a copy of the object list taken after the first load;
    // attaching again on a reload would only lengthen lists nobody draws.
    const bool attach = !state.textureListsShaped;
    state.alternativesReached = 0;
    const TextureFilters filters = textureFilters(bilinear, mipmapMode);

    for (GLsizei i = 0; i < count; ++i) {
        const std::string path = "models/" + state.textureNames[i];
        if (graphics) glBindTexture(GL_TEXTURE_2D, state.textureIds[i]);
        std::cout << "loading texture" << i << ": " << path << std::endl;
        if (graphics) {
            if (!loadTextureFile(path)) std::cout << "Error reading texture." << std::endl;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filters.magFilter);
            if (filters.minFilter != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters.minFilter);
        }
        if (attach) attachTexture(i);
    }
    state.textureListsShaped = true;
}
