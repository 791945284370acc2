// Fuzz target: the OBJ reader on arbitrary text. Beyond "no crash, no sanitizer
// report" it checks that every index names a vertex slot, that the counts agree
// with the layout, and that the number scanner agrees with stream extraction.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "assets/number_text.h"
#include "assets/obj_reader.h"
#include "fuzz_check.h"

namespace {

void checkNumberScan(std::string_view text) {
    // The token is the first line, cut at 48 characters. Without a newline find returns npos, and
    // the minimum then picks 48.
    const std::string token(text.substr(0, std::min<std::size_t>(text.find('\n'), 48)));
    {
        std::istringstream in(token);
        float expected = 0.0f;
        const bool ok = static_cast<bool>(in >> expected);
        const std::optional<float> ours = assets::extractFloat(token);
        FUZZ_CHECK(ours.has_value() == ok);
        // NaN never equals itself, so two NaN results are accepted as agreement by the second half
        // of the condition.
        if (ok) FUZZ_CHECK(*ours == expected || (*ours != *ours && expected != expected));
    }
    {
        std::istringstream in(token);
        short expected = 0;
        const bool ok = static_cast<bool>(in >> expected);
        // Stream extraction fails on a number outside the range of short, so for "40000" the
        // scanner has to return no value as well.
        const std::optional<int16_t> ours = assets::extractShort(token);
        FUZZ_CHECK(ours.has_value() == ok);
        if (ok) FUZZ_CHECK(*ours == expected);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkNumberScan(text);

    Mesh mesh;
    assets::parseObjText(mesh, text);
    FUZZ_CHECK(mesh.positionCount >= 0 && mesh.positionCount % 3 == 0);
    FUZZ_CHECK(mesh.indexCount >= 0 && mesh.normalCount >= 0 && mesh.texCoordCount >= 0);
    FUZZ_CHECK(mesh.positions && mesh.normals && mesh.indices);
    FUZZ_CHECK(mesh.hasTexCoords == (mesh.texCoordCount > 0));
    FUZZ_CHECK(mesh.hasTexCoords == (mesh.texCoords != nullptr));
    if (mesh.hasTexCoords) {
        FUZZ_CHECK(mesh.texCoordCount % 2 == 0);
        // Each slot has two texture coordinates and three position values: 8 texture values mean 4
        // slots and 12 position values.
        FUZZ_CHECK(mesh.positionCount == mesh.texCoordCount / 2 * 3);
        FUZZ_CHECK(mesh.normalCount == mesh.positionCount);
    }
    // With no positions there are no slots, so a single index is enough to fail the check in the
    // loop.
    const int32_t slots = mesh.positionCount / 3;
    double sum = 0.0;
    for (int32_t k = 0; k < mesh.indexCount; ++k) {
        const int16_t index = mesh.indices[k];
        FUZZ_CHECK(index >= 0 && index < slots);
        // Reads the first and last coordinate of the slot, after the range check, so a position
        // buffer shorter than its count shows up as a bad read under a sanitizer.
        sum += mesh.positions[3 * index] + mesh.positions[3 * index + 2];
    }
    // These loops touch each counted value, which tests the claimed counts against the memory
    // really allocated.
    for (int32_t i = 0; i < mesh.normalCount; ++i) sum += mesh.normals[i];
    for (int32_t i = 0; i < mesh.texCoordCount; ++i) sum += mesh.texCoords[i];
    if (slots > 0) FUZZ_CHECK(mesh.extent >= 0.0f);
    FUZZ_CHECK(sum == sum || sum != sum);  // keeps the reads
    return 0;
}
