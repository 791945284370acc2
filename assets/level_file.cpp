// Level file: the grammar of the level text. A header line names the kind of
// one entry; the seven lines after it are taken as they come (model, texture,
// scale, turn, x, y, z). Objects keep file order inside their draw group; the
// groups are concatenated opaque, transparent, glowing.
//
// Depends on: number_text (number lines read like a stream extraction),
// scene_object.
#include "assets/level_file.h"

#include <array>
#include <iostream>

#include "assets/number_text.h"

namespace assets {
namespace {

// The file's lines one at a time, so that a file of nothing but line breaks
// costs no more than its text. A line ends at CR LF, at LF or at a lone CR
// (files from every system); a final line break does not start another line.
struct LineReader {
    std::string_view text;
    std::size_t pos = 0;

    bool done() const { return pos >= text.size(); }

    std::string_view next() {
        const std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            const std::string_view line = text.substr(pos);
            pos = text.size();
            return line;
        }
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
        return line;
    }
};

// The fields of one entry. They persist from entry to entry: a number that
// cannot be read, or a line missing at the end of the file, keeps the value of
// the previous entry (0 or empty before the first).
struct EntryFields {
    std::string modelName;
    std::string textureName;
    std::array<float, 5> numbers{};  // scale, rotationY, x, y, z
};

constexpr std::array<const char*, 5> numberErrors = {
    "Error reading position x!", "Error reading position x!", "Error reading position x!",
    "Error reading position y!", "Error reading position z!",
};

struct Group {
    std::vector<SceneObject> objects;
    std::vector<std::string> modelNames;
    std::vector<std::string> textureNames;

    void appendTo(LevelFile& level) const {
        level.objects.insert(level.objects.end(), objects.begin(), objects.end());
        level.modelNames.insert(level.modelNames.end(), modelNames.begin(), modelNames.end());
        level.textureNames.insert(level.textureNames.end(), textureNames.begin(), textureNames.end());
    }
};

bool drawsAsQuads(const std::string& modelName) {
    // The whole line, so a folder in front of the name does not count.
    return modelName == "cube-1_xxx.obj" || modelName == "cube_xxx.obj";
}

}  // namespace

std::optional<LevelHeader> readLevelHeader(std::string_view line) {
    if (line.empty() || line[0] != '#') return std::nullopt;
    const std::string_view rest = line.substr(1);
    if (rest == "GameObject") return LevelHeader{SceneObjectKind::Opaque, {}};
    if (rest == "TransparentObject") return LevelHeader{SceneObjectKind::Transparent, {}};
    if (rest == "TransparentGlowingObject") return LevelHeader{SceneObjectKind::TransparentGlowing, {}};
    if (rest.substr(0, 8) == "Pointer_") return LevelHeader{SceneObjectKind::Pointer, std::string(rest.substr(8))};
    return std::nullopt;  // a comment
}

LevelFile parseLevelText(std::string_view text) {
    LineReader lines{text};
    Group opaque, transparent, glowing;
    EntryFields fields;

    std::size_t entries = 0;
    while (!lines.done()) {
        const std::optional<LevelHeader> header = readLevelHeader(lines.next());
        if (!header) continue;
        if (entries == maxLevelEntries) {
            std::cout << "Level file: more than " << maxLevelEntries << " entries, the rest are left out." << std::endl;
            break;
        }
        ++entries;

        // The seven lines after a header belong to the entry whatever they hold,
        // even a line starting with "#".
        for (int field = 0; field < 7 && !lines.done(); ++field) {
            const std::string_view line = lines.next();
            if (field == 0) {
                fields.modelName.assign(line);
            } else if (field == 1) {
                fields.textureName.assign(line);
            } else if (const std::optional<float> value = extractFloat(line)) {
                fields.numbers[field - 2] = *value;
            } else {
                std::cout << numberErrors[field - 2] << std::endl;
            }
        }

        Group& group = header->kind == SceneObjectKind::Opaque               ? opaque
                       : header->kind == SceneObjectKind::TransparentGlowing ? glowing
                                                                             : transparent;
        const std::array<double, 3> position = {fields.numbers[2], fields.numbers[3], fields.numbers[4]};
        group.objects.emplace_back(fields.textureName, fields.numbers[0], fields.numbers[1], position,
                                   drawsAsQuads(fields.modelName));
        group.modelNames.push_back(fields.modelName);
        group.textureNames.push_back(fields.textureName);
        if (header->kind == SceneObjectKind::Pointer) {
            SceneObject& pointer = group.objects.back();
            pointer.setPointer(header->pointerName);
            pointer.visible = false;
        }
    }

    LevelFile level;
    level.opaqueEnd = static_cast<int32_t>(opaque.objects.size());
    level.transparentEnd = level.opaqueEnd + static_cast<int32_t>(transparent.objects.size());
    opaque.appendTo(level);
    transparent.appendTo(level);
    glowing.appendTo(level);
    return level;
}

}  // namespace assets
