// The "vehicles" part of the data generator: the toy car (body with its white
// and red paint, one wheel mesh with four hubcap textures, the glass, the
// shadow caster) and the cat's paw. Depends on the generator frame, beetle.h,
// paw.h and the world part's OBJ writer.
#include <filesystem>
#include <set>

#include "contract/model_files.h"
#include "tools/datagen/common/tga.h"
#include "tools/datagen/data_part.h"
#include "tools/datagen/vehicles/beetle.h"
#include "tools/datagen/vehicles/paw.h"
#include "tools/datagen/world/obj_writer.h"

namespace {

// Looks at every fourth byte from index 3, the alpha of each RGBA pixel, and stops at the first
// value below 255. A picture without pixels counts as opaque.
bool hasTransparency(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return true;
    return false;
}

void writeModelTexture(const std::filesystem::path& root, const std::string& file, const Image& image) {
    writeTexture(root, file, image, hasTransparency(image) ? TgaFormat::Rgba32 : TgaFormat::Rgb24);
}

// The car is lit warm where the lamp does not reach it: its material takes
// the room's ambient light as (1, 0.8, 0.55), so a cream paint turns brown
// there. Where the lamp lights it the light is about neutral. A paint that
// is to read white in both carries a cool tint: a light blue-white in the
// file, a warm grey in the dim room before the lamp is on (a white car in
// shade) and a clean white in the lamp's light.
const Color whitePaint = rgb(200, 220, 255);

void writeCar(const std::filesystem::path& root) {
    const BuiltModel white = buildModel(beetle::bodyModel(whitePaint, "white"));
    const BuiltModel red = buildModel(beetle::bodyModel(rgb(205, 38, 32), "red"));
    writeTexturedObj(root / names::beetleBody, white, "toy beetle body");
    writeModelTexture(root, names::beetleWhiteBody, white.texture);
    writeModelTexture(root, names::beetleRedBody, red.texture);

    for (int w = 0; w < 4; ++w) {
        const BuiltModel wheel = buildModel(beetle::wheelModel(w));
        if (w == 0) writeTexturedObj(root / names::beetleWheel, wheel, "toy beetle wheel, axle along x");
        writeModelTexture(root, names::beetleWheelTextures[w], wheel.texture);
    }

    const BuiltModel glass = buildModel(beetle::glassModel());
    writeTexturedObj(root / names::beetleGlass, glass, "toy beetle windows");
    writeModelTexture(root, names::beetleGlassTexture, glass.texture);

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    beetle::shadowCaster(vertices, triangles);
    writePlainObj(root / names::beetleShadowCaster, vertices, triangles,
                  "toy beetle shadow caster: closed, every face wound outward");
}

void writePaw(const std::filesystem::path& root) {
    std::set<std::string> written;
    for (const paw::PawPart& part : paw::pawParts()) {
        const BuiltModel built = buildModel(part.model);
        if (written.insert(part.modelFile).second)
            writeTexturedObj(root / part.modelFile, built, "cat paw: " + part.model.name);
        writeModelTexture(root, part.textureFile, built.texture);
    }
}

void generateVehicles(const std::filesystem::path& root) {
    writeCar(root);
    writePaw(root);
}

// Initialising this constant is what registers the part; its value is never read. Nothing outside
// can refer to it, so a linker may drop this object file if it sits in a static library.
[[maybe_unused]] const int registered = registerDataPart({"vehicles", generateVehicles});

}  // namespace
