// Texture table: the level's textures, one texture object per name (duplicates
// included), and the filter policy. A file named by several entries is read,
// decoded and reduced to its mip chain once per load and uploaded into each of
// their objects; the filter keys only set the filters again, since every
// object already holds its whole chain. Without an OpenGL context nothing is
// generated or decoded, but the texture lists of the objects are shaped exactly
// as with a window: the missions count on them. Every upload takes its share
// of the texture budget, so a file named by thousands of entries is refused
// once the budget is spent; a name that climbs out of the data folder is a
// file that cannot be read.
//
// Depends on: texture_file (reading and uploading), mip_chain, texture_budget,
// data_name, console_text, model_cache (attachTexture), the platform layer
// (hasGraphics), OpenGL.
#include <GL/gl.h>

#include <iostream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/assets.h"
#include "assets/console_text.h"
#include "assets/data_name.h"
#include "assets/mip_chain.h"
#include "assets/texture_budget.h"
#include "assets/texture_file.h"
#include "platform/platform.h"

namespace {

// A file's decoded chain, kept from the first entry naming it to the last.
struct DecodedFile {
    bool read = false;
    bool readable = false;
    bool overBudget = false;  // refused before decoding: the chain would not fit
    std::vector<assets::TextureImage> chain;
    uint64_t bytes = 0;
    int32_t lastEntry = 0;
};

void setFilters(const TextureFilters& filters) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filters.magFilter);
    if (filters.minFilter != 0) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filters.minFilter);
}

std::string texturePath(const std::string& name) { return "models/" + name; }

}  // namespace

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
    assets::releaseTextureMemory(state.textureBytes);
    state.textureBytes = 0;
    state.textureIds.assign(state.textureNames.size(), 0);
    state.textureLoaded.assign(state.textureNames.size(), false);
    if (graphics && count > 0) glGenTextures(count, state.textureIds.data());
    state.textureIdsCreated = true;

    // The game plays on a copy of the object list taken after the first load;
    // attaching again on a reload would only lengthen lists nobody draws.
    const bool attach = !state.textureListsShaped;
    state.alternativesReached = 0;
    const TextureFilters filters = textureFilters(bilinear, mipmapMode);

    // Keyed by name: the path is "models/" + name, so equal names are one file.
    std::unordered_map<std::string, DecodedFile> files;
    if (graphics)
        for (GLsizei i = 0; i < count; ++i) files[state.textureNames[i]].lastEntry = i;

    for (GLsizei i = 0; i < count; ++i) {
        const std::string& name = state.textureNames[i];
        const std::string path = texturePath(name);
        if (graphics) glBindTexture(GL_TEXTURE_2D, state.textureIds[i]);
        std::cout << "loading texture" << i << ": " << assets::printableText(path) << std::endl;
        if (graphics) {
            const auto file = files.find(name);
            DecodedFile& decoded = file->second;
            // Only the first entry of a name reads the file; the later ones
            // reuse its chain, or its failure.
            if (!decoded.read) {
                decoded.read = true;
                if (assets::staysInDataFolder(name)) {
                    std::optional<assets::TextureImage> image =
                        assets::readTextureImage(path, assets::textureMemoryLeft(), &decoded.overBudget);
                    decoded.readable = image.has_value();
                    if (image) {
                        decoded.chain = assets::buildMipChain(std::move(*image));
                        decoded.bytes = assets::chainBytes(decoded.chain);
                    }
                }
            }
            // The filters first: the driver lays out a texture's storage by
            // what it knows of the texture when its first level arrives.
            setFilters(filters);
            bool loaded = false;
            if (decoded.readable) {
                // Each entry has a texture object of its own, and each costs
                // its upload.
                loaded = assets::reserveTextureMemory(decoded.bytes);
                if (loaded) {
                    assets::uploadTextureChain(decoded.chain);
                    state.textureBytes += decoded.bytes;
                }
            } else if (decoded.overBudget) {
                assets::reportTextureBudgetExceeded();
            }
            if (!loaded) std::cout << "Error reading texture." << std::endl;
            state.textureLoaded[i] = loaded;
            // The chain of a large file is megabytes: let it go after its last entry.
            if (decoded.lastEntry == i) files.erase(file);
        }
        if (attach) attachTexture(i);
    }
    state.textureListsShaped = true;
}

void applyTextureFilters(bool bilinear, MipmapMode mipmapMode) {
    LevelState& state = levelState();
    if (!state.textureListsShaped || state.textureLoaded.size() != state.textureNames.size()) {
        loadTextures(bilinear, mipmapMode);
        return;
    }
    const bool graphics = platform::hasGraphics();
    const TextureFilters filters = textureFilters(bilinear, mipmapMode);
    const std::size_t count = state.textureNames.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (graphics) glBindTexture(GL_TEXTURE_2D, state.textureIds[i]);
        std::cout << "loading texture" << i << ": " << assets::printableText(texturePath(state.textureNames[i]))
                  << std::endl;
        if (graphics) {
            // A file that did not load at the start is not tried again: the
            // player sees the same report a reload from disk would give.
            if (!state.textureLoaded[i]) std::cout << "Error reading texture." << std::endl;
            setFilters(filters);
        }
    }
}
