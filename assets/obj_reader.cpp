// OBJ reader: fills a Mesh from the subset of OBJ the game's models use ("v ",
// "vn ", "vt ", "f ", "usemtl "). Tolerant by design: unreadable numbers are
// reported on the console and reading goes on, so one bad line never stops the
// game. The whole file is read into memory and scanned line by line.
//
// Depends on: number_text (stream-extraction rules), file_bytes.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "assets/file_bytes.h"
#include "assets/mesh.h"
#include "assets/number_text.h"
#include "assets/obj_reader.h"

namespace assets {
namespace {

bool startsWith(std::string_view line, std::string_view prefix) {
    return line.size() >= prefix.size() && std::memcmp(line.data(), prefix.data(), prefix.size()) == 0;
}

// Console wording of one kind of number line.
struct NumberLineKind {
    const char* firstTokenFailed;
    const char* laterTokenFailed;  // followed by the token text and "'"
};

constexpr NumberLineKind vertexLine{"Error reading vertices!", "Error reading vertex: '"};
constexpr NumberLineKind normalLine{"Error reading normals!", "Error reading normals: '"};
constexpr NumberLineKind texCoordLine{"Error reading texture coordinates!", "Error reading texture coordinate: '"};

// One token of a number line: where it starts and where it ends.
struct TokenSpan {
    std::size_t begin;
    std::size_t end;
    bool endedByBlank;
};

TokenSpan tokenFrom(std::string_view rest, std::size_t begin, bool toLineEnd) {
    if (toLineEnd) return {begin, rest.size(), false};
    const std::size_t blank = rest.find(' ', begin);
    if (blank == std::string_view::npos) return {begin, rest.size(), false};
    return {begin, blank, true};
}

// Reads the `count` numbers of a "v ", "vn " or "vt " line (after its keyword)
// and appends exactly `count` floats. A token not followed by a blank makes the
// next token start where it started, so "v 1 2" gives 1, 2, 2. A failed token
// appends `lastGood`, the last value read on a line of the same kind, so every
// list stays aligned with its lines.
void readNumberLine(std::string_view rest, int count, float& lastGood, const NumberLineKind& kind,
                    std::vector<float>& out) {
    std::size_t begin = 0;
    while (begin < rest.size() && rest[begin] == ' ') ++begin;
    for (int t = 0; t < count; ++t) {
        const bool last = t == count - 1;
        // The third token of a vertex or normal line runs to the end of the line.
        const TokenSpan span = tokenFrom(rest, begin, last && count == 3);
        const std::string_view token = rest.substr(span.begin, span.end - span.begin);
        if (const std::optional<float> value = extractFloat(token)) {
            lastGood = *value;
        } else if (t == 0) {
            std::cout << kind.firstTokenFailed << std::endl;
        } else {
            std::cout << kind.laterTokenFailed << token << "'" << std::endl;
        }
        out.push_back(lastGood);
        begin = span.endedByBlank ? span.end + 1 : span.begin;
    }
}

// A face index part: the read value - 1, or -1 when it cannot be read.
int16_t faceIndex(std::string_view part, bool& ok) {
    const std::optional<int16_t> value = extractShort(part);
    ok = value.has_value();
    // Stored in 16 bits like the value it came from ("-32768" wraps around;
    // relative indices are not supported and never name a slot anyway).
    return ok ? static_cast<int16_t>(*value - 1) : int16_t{-1};
}

void readFaceLine(std::string_view rest, std::vector<FaceElement>& out) {
    // Every single blank splits: doubled and trailing blanks give empty tokens,
    // which become elements too (polygons are kept as written).
    std::size_t begin = 0;
    while (true) {
        const std::size_t blank = rest.find(' ', begin);
        const std::size_t end = blank == std::string_view::npos ? rest.size() : blank;
        out.push_back(parseFaceElement(rest.substr(begin, end - begin)));
        if (blank == std::string_view::npos) break;
        begin = blank + 1;
    }
}

struct ObjLists {
    std::vector<float> vertices, normals, texCoords;
    std::vector<FaceElement> faces;
    std::string materialName;
};

void readLines(std::string_view text, ObjLists& lists) {
    float lastVertex = 0.0f, lastNormal = 0.0f, lastTexCoord = 0.0f;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const void* newline = std::memchr(text.data() + pos, '\n', text.size() - pos);
        const std::size_t end = newline ? static_cast<const char*>(newline) - text.data() : text.size();
        std::size_t lineEnd = end;
        if (lineEnd > pos && text[lineEnd - 1] == '\r') --lineEnd;  // CR LF files
        const std::string_view line = text.substr(pos, lineEnd - pos);
        pos = end + 1;

        // The order of these tests is part of the format: "v " before "vn ".
        if (startsWith(line, "v ")) {
            readNumberLine(line.substr(2), 3, lastVertex, vertexLine, lists.vertices);
        } else if (startsWith(line, "vn ")) {
            readNumberLine(line.substr(3), 3, lastNormal, normalLine, lists.normals);
        } else if (startsWith(line, "f ")) {
            readFaceLine(line.substr(2), lists.faces);
        } else if (startsWith(line, "usemtl ")) {
            lists.materialName.assign(line.substr(7));
        } else if (startsWith(line, "vt ")) {
            readNumberLine(line.substr(3), 2, lastTexCoord, texCoordLine, lists.texCoords);
        }
    }
}

template <typename T>
std::shared_ptr<T[]> copyToArray(const std::vector<T>& list) {
    std::shared_ptr<T[]> array(new T[list.size()]);
    if (!list.empty()) std::memcpy(array.get(), list.data(), list.size() * sizeof(T));
    return array;
}

template <typename T>
std::shared_ptr<T[]> zeroArray(std::size_t count) {
    return std::shared_ptr<T[]>(new T[count]());
}

// Textured layout: one vertex slot per "vt " line; each face element copies its
// vertex (and the normal of the same number) into the slot of its texture index.
// Elements that name no slot write nothing and point at slot 0, which always
// exists here, so every index can be drawn. Missing vertex or normal data is
// written as zeros.
void buildTexturedLayout(Mesh& mesh, const ObjLists& lists) {
    const std::size_t slots = lists.texCoords.size() / 2;
    mesh.positionCount = static_cast<int32_t>(slots * 3);
    mesh.normalCount = mesh.positionCount;
    mesh.positions = zeroArray<float>(slots * 3);
    mesh.normals = zeroArray<float>(slots * 3);
    mesh.indexCount = static_cast<int32_t>(lists.faces.size());
    mesh.indices = zeroArray<int16_t>(lists.faces.size());

    float* positions = mesh.positions.get();
    float* normals = mesh.normals.get();
    int16_t* indices = mesh.indices.get();
    const std::size_t vertexCount = lists.vertices.size() / 3;
    const std::size_t normalCount = lists.normals.size() / 3;
    for (std::size_t k = 0; k < lists.faces.size(); ++k) {
        const FaceElement& element = lists.faces[k];
        const int t = element.texCoordIndex;
        const int v = element.vertexIndex;
        if (t < 0) {
            std::cout << "error negativ index" << std::endl;
            continue;  // index stays 0
        }
        if (static_cast<std::size_t>(t) >= slots) continue;
        float* position = positions + 3 * static_cast<std::size_t>(t);
        float* normal = normals + 3 * static_cast<std::size_t>(t);
        if (v >= 0 && static_cast<std::size_t>(v) < vertexCount) {
            std::memcpy(position, lists.vertices.data() + 3 * static_cast<std::size_t>(v), 3 * sizeof(float));
        } else {
            std::fill(position, position + 3, 0.0f);
        }
        // The normal is fetched with the vertex number, never the face's normal index.
        if (v >= 0 && static_cast<std::size_t>(v) < normalCount) {
            std::memcpy(normal, lists.normals.data() + 3 * static_cast<std::size_t>(v), 3 * sizeof(float));
        } else {
            std::fill(normal, normal + 3, 0.0f);
        }
        indices[k] = static_cast<int16_t>(t);
    }
}

// Untextured layout: the lists as they are. Indices that name no vertex point
// at slot 0; without any vertex there is nothing to name and no index is kept.
void buildPlainLayout(Mesh& mesh, const ObjLists& lists) {
    mesh.positionCount = static_cast<int32_t>(lists.vertices.size());
    mesh.positions = copyToArray(lists.vertices);
    mesh.normalCount = static_cast<int32_t>(lists.normals.size());
    mesh.normals = copyToArray(lists.normals);
    const std::size_t vertexCount = lists.vertices.size() / 3;
    const std::size_t indexCount = vertexCount == 0 ? 0 : lists.faces.size();
    mesh.indexCount = static_cast<int32_t>(indexCount);
    mesh.indices = zeroArray<int16_t>(indexCount);
    int16_t* indices = mesh.indices.get();
    for (std::size_t k = 0; k < indexCount; ++k) {
        const int v = lists.faces[k].vertexIndex;
        if (v >= 0 && static_cast<std::size_t>(v) < vertexCount) indices[k] = static_cast<int16_t>(v);
    }
}

// Zero coordinates are skipped per axis: a model lying in y = 0 keeps its y
// bounds at +/-FLT_MAX. The extent counts every coordinate, zeros included.
void computeBounds(Mesh& mesh) {
    for (int axis = 0; axis < 3; ++axis) {
        mesh.boundsMin[axis] = FLT_MAX;
        mesh.boundsMax[axis] = -FLT_MAX;
    }
    mesh.extent = -FLT_MAX;
    const float* positions = mesh.positions.get();
    const int32_t slots = mesh.positionCount / 3;
    for (int32_t s = 0; s < slots; ++s) {
        for (int axis = 0; axis < 3; ++axis) {
            const float value = positions[3 * s + axis];
            if (value == 0.0f) continue;
            if (value < mesh.boundsMin[axis]) mesh.boundsMin[axis] = value;
            if (value > mesh.boundsMax[axis]) mesh.boundsMax[axis] = value;
        }
    }
    for (int32_t i = 0; i < mesh.positionCount; ++i) mesh.extent = std::max(mesh.extent, std::fabs(positions[i]));
}

}  // namespace

FaceElement parseFaceElement(std::string_view token) {
    FaceElement element;
    bool ok = false;
    const std::size_t slash = token.find('/');
    if (slash == std::string_view::npos) {
        element.vertexIndex = faceIndex(token, ok);
        if (!ok) std::cout << "Error reading vertex index." << std::endl;
        return element;
    }
    element.vertexIndex = faceIndex(token.substr(0, slash), ok);
    if (!ok) std::cout << "Error reading vertex index." << std::endl;
    const std::size_t second = token.find('/', slash + 1);
    if (second == std::string_view::npos) {
        // "1/2": the one part after the slash serves both.
        element.texCoordIndex = faceIndex(token.substr(slash + 1), ok);
        element.normalIndex = element.texCoordIndex;
    } else {
        element.texCoordIndex = faceIndex(token.substr(slash + 1, second - slash - 1), ok);
        element.normalIndex = faceIndex(token.substr(second + 1), ok);
    }
    return element;
}

void parseObjText(Mesh& mesh, std::string_view text) {
    mesh = Mesh{};
    ObjLists lists;
    // Rough sizes from the text length spare most of the regrowth on big files.
    lists.faces.reserve(text.size() / 16);
    lists.vertices.reserve(text.size() / 24);
    readLines(text, lists);

    mesh.materialName = std::move(lists.materialName);
    mesh.texCoordCount = static_cast<int32_t>(lists.texCoords.size());
    mesh.hasTexCoords = !lists.texCoords.empty();
    if (mesh.hasTexCoords) {
        mesh.texCoords = copyToArray(lists.texCoords);
        buildTexturedLayout(mesh, lists);
    } else {
        buildPlainLayout(mesh, lists);
    }
    computeBounds(mesh);
}

}  // namespace assets

void Mesh::load(const std::string& fileName) {
    std::string text;
    if (!assets::readFileBytes(fileName, text, assets::maxModelFileBytes)) {
        std::cout << "Can not open model file" << std::endl;
        text.clear();
    }
    assets::parseObjText(*this, text);
}

Mesh loadMesh(const std::string& fileName) {
    Mesh mesh;
    mesh.load(fileName);
    return mesh;
}
