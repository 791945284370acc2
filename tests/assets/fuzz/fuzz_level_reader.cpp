// Fuzz target: the level grammar on arbitrary text, followed by the attachment
// of the alternative textures as the first texture load does it. Checks the
// group bounds, the parallel name lists and that every texture index an object
// can show exists in the table.
#include <cstdint>
#include <string_view>

#include "assets/assets.h"
#include "assets/level_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > (1u << 18)) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    assets::LevelFile file = assets::parseLevelText(text);
    FUZZ_CHECK(0 <= file.opaqueEnd && file.opaqueEnd <= file.transparentEnd);
    FUZZ_CHECK(file.transparentEnd <= static_cast<int32_t>(file.objects.size()));
    FUZZ_CHECK(file.modelNames.size() == file.objects.size());
    FUZZ_CHECK(file.textureNames.size() == file.objects.size());
    for (std::size_t i = 0; i < file.objects.size(); ++i) {
        const SceneObject& object = file.objects[i];
        FUZZ_CHECK(object.name == file.textureNames[i]);
        FUZZ_CHECK(object.isPointer == !object.visible);
        FUZZ_CHECK(!object.isPointer ||
                   (static_cast<int32_t>(i) >= file.opaqueEnd && static_cast<int32_t>(i) < file.transparentEnd));
    }

    LevelState& level = levelState();
    level = LevelState{};
    level.objects = std::move(file.objects);
    level.textureNames = std::move(file.textureNames);
    for (const char* name : alternativeTextureNames) level.textureNames.emplace_back(name);
    level.alternativeTextureCount = alternativeTextureTableSize;
    const int32_t total = static_cast<int32_t>(level.textureNames.size());
    for (int32_t i = 0; i < total; ++i) attachTexture(i);
    for (std::size_t i = 0; i < level.objects.size(); ++i) {
        const SceneObject& object = level.objects[i];
        FUZZ_CHECK(object.textureCount == static_cast<int32_t>(object.textureIndices->size()));
        FUZZ_CHECK((*object.textureIndices)[0] == static_cast<int32_t>(i));
        for (int32_t index : *object.textureIndices) FUZZ_CHECK(0 <= index && index < total);
    }
    level = LevelState{};
    return 0;
}
