// OBJ reader: fills a Mesh from the subset of OBJ the game's models use ("v ",
// "vn ", "vt ", "f ", "usemtl "). Tolerant by design: unreadable numbers are
// reported on the console and reading goes on, so one bad line never stops the
// game. The whole file is read into memory and scanned line by line.
//
// Almost every line of a real file is plain: numbers that convert whole, one
// blank between them, face indices of digits and slashes. Those lines take a
// single pass that converts as it goes; anything else on a line (a failing
// token, a sign, a tab, a doubled blank, trailing text) sends that line through
// the general path, which applies every rule and prints every message, so the
// result is the same either way.
//
// Every line is scanned with a line break after it (a last line without one is
// read from a copy that has it): digit and blank runs then stop by themselves,
// and the plain pass tests each character once instead of also testing for the
// end of the text.
//
// Depends on: number_text (stream-extraction rules), file_bytes.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "assets/console_text.h"
#include "assets/file_bytes.h"
#include "assets/mesh.h"
#include "assets/number_text.h"
#include "assets/obj_reader.h"

namespace assets {
namespace {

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
            std::cout << kind.laterTokenFailed << printableText(token) << "'" << std::endl;
        }
        out.push_back(lastGood);
        begin = span.endedByBlank ? span.end + 1 : span.begin;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// -value by its sign bit: signs vary from number to number, and a branch on
// them mispredicts where a flipped bit costs one instruction.
inline float withSign(float value, bool negative) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(value) ^ (uint32_t{negative} << 31));
}

// The plain case of a number token: a conversion that takes a whole token
// starting with a digit or '.' (after an optional '-') gives what the stream
// gives. A '+', white space or "inf" first, an exponent mark without digits
// ("1e", which the stream gathers and then fails on) or a value out of range is
// left to the general path.
//
// The commonest case: digits with at most one point, no exponent, at most 15
// digits in all. Then mantissa and power of ten are exact doubles and their
// quotient is the correctly rounded double of the number; rounding that to
// float gives the correctly rounded float, as from_chars does, unless the
// double lies exactly halfway between two floats (then the digits decide,
// and from_chars is asked). With a mantissa up to 2^24 and ten fraction
// digits at most, both are exact floats already and float division does it.
// False when from_chars has to decide.
inline bool decimalValue(uint64_t mantissa, long fractionDigits, bool negative, float& value) {
    static constexpr double powersOfTen[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (mantissa <= (uint64_t{1} << 24) && fractionDigits <= 10) {
        // Both exact as floats: one float division rounds correctly by itself.
        static constexpr float floatPowersOfTen[11] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                       1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        const float result = static_cast<float>(mantissa) / floatPowersOfTen[fractionDigits];
        value = withSign(result, negative);
        return true;
    }
    const double quotient = static_cast<double>(mantissa) / powersOfTen[fractionDigits];
    uint64_t bits = 0;
    std::memcpy(&bits, &quotient, sizeof bits);
    // The 29 mantissa bits a float drops, at exactly one half.
    if ((bits & 0x1fffffffu) == 0x10000000u) return false;
    const float result = static_cast<float>(quotient);
    value = withSign(result, negative);
    return true;
}

// The plain case a character at a time. Returns the end of the number, or null.
const char* shortDecimal(const char* p, const char* end, float& value) {
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Longer digit runs wrap the mantissa around; they are refused by count.
    uint64_t mantissa = 0;
    const char* const integerStart = p;
    while (p < end && isDigit(*p)) mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
    long digits = p - integerStart;
    long fractionDigits = 0;
    if (p < end && *p == '.') {
        const char* const fractionStart = ++p;
        while (p < end && isDigit(*p)) mantissa = mantissa * 10 + static_cast<uint64_t>(*p++ - '0');
        fractionDigits = p - fractionStart;
        digits += fractionDigits;
    }
    if (digits == 0 || digits > 15 || (p < end && (*p == 'e' || *p == 'E'))) return nullptr;
    return decimalValue(mantissa, fractionDigits, negative, value) ? p : nullptr;
}

// The plain case where the text is known to go on with a line break: the digit
// loops need not watch for its end, as they stop at the first other character.
// Gives what shortDecimal gives, or null to leave the token to it. Nearly every
// number of a model file ends here, so it is kept small enough to be inlined
// into the line loop.
inline const char* quickDecimal(const char* p, float& value) {
    const bool negative = *p == '-';
    p += negative;
    uint64_t mantissa = 0;  // wraps only on runs that are refused by count
    unsigned digit = 0;
    const char* const integerStart = p;
    while ((digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
        mantissa = mantissa * 10 + digit;
        ++p;
    }
    long digits = p - integerStart;
    long fractionDigits = 0;
    if (*p == '.') {
        const char* const fractionStart = ++p;
        while ((digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
            mantissa = mantissa * 10 + digit;
            ++p;
        }
        fractionDigits = p - fractionStart;
        digits += fractionDigits;
    }
    if (digits == 0 || digits > 15 || *p == 'e' || *p == 'E') return nullptr;
    return decimalValue(mantissa, fractionDigits, negative, value) ? p : nullptr;
}

// Everything but the quick case; out of line so that it does not crowd the loop.
[[gnu::noinline]] const char* slowPlainFloat(const char* p, const char* end, float& value) {
    const char* mantissa = p < end && *p == '-' ? p + 1 : p;  // "-inf" must not pass
    if (mantissa >= end || !(isDigit(*mantissa) || *mantissa == '.')) return nullptr;
    if (const char* next = shortDecimal(p, end, value)) return next;
    const std::from_chars_result result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec != std::errc() || (result.ptr < end && (*result.ptr == 'e' || *result.ptr == 'E'))) return nullptr;
    return result.ptr;
}

// Returns the end of the number, or null. A quick success implies the token
// starts with a digit or '.' (after '-'), which is all slowPlainFloat checks
// first.
inline const char* plainFloat(const char* p, const char* end, float& value) {
    if (const char* next = quickDecimal(p, value)) return next;
    return slowPlainFloat(p, end, value);
}

// A "v ", "vn " or "vt " line in one pass when it is plain: `count` numbers,
// each but the last ended by exactly one blank. The last token may carry more
// text (it runs to the line end, or is followed by ignored text), of which the
// stream takes the same number prefix. Writes nothing unless the whole line is
// plain. `end` is the text end, past the line's break: a number never takes in
// a line break, and a break where a blank belongs makes the line not plain.
// Returns the end of the last number, or null.
template <int count>
inline const char* readPlainNumberLine(const char* p, const char* end, float& lastGood, std::vector<float>& out) {
    while (*p == ' ') ++p;
    float values[3];
    for (int t = 0; t < count; ++t) {
        const char* next = plainFloat(p, end, values[t]);
        if (!next) return nullptr;
        if (t < count - 1) {
            if (*next != ' ') return nullptr;
            p = next + 1;
        } else {
            p = next;
        }
    }
    out.insert(out.end(), values, values + count);
    lastGood = values[count - 1];
    return p;
}

// Up to five digits with a value of at most 32767, as a short reads it. The
// digits stop at the line's break at the latest.
const char* plainIndex(const char* p, int& value) {
    const char* start = p;
    unsigned read = 0;  // wraps only on runs that are refused by count
    unsigned digit = 0;
    while ((digit = static_cast<unsigned char>(*p) - unsigned{'0'}) < 10) {
        read = read * 10 + digit;
        ++p;
    }
    if (p == start || p - start > 5 || read > 32767) return nullptr;
    value = static_cast<int>(read);
    return p;
}

bool tokenEnds(const char* p, const char* end) { return p == end || *p == ' '; }

// One face token of digits and slashes, ended by a blank or the line end:
// 7, 1/2, 1/2/3, 1//3, 1/ and 1/2/. Returns the token's end, or null for the
// general path (an unreadable or out-of-range part, a sign, other characters).
// `end` is the line end, before its CR and line break.
const char* readPlainFaceToken(const char* p, const char* end, FaceElement& element) {
    int value = 0;
    p = plainIndex(p, value);
    if (!p) return nullptr;
    element.vertexIndex = static_cast<int16_t>(value - 1);
    element.texCoordIndex = element.normalIndex = -1;
    if (tokenEnds(p, end)) return p;
    if (*p != '/') return nullptr;
    ++p;
    int16_t texCoord = -1;  // an empty part fails quietly
    if (isDigit(*p)) {
        p = plainIndex(p, value);
        if (!p) return nullptr;
        texCoord = static_cast<int16_t>(value - 1);
    }
    if (tokenEnds(p, end)) {  // "1/2": the one part after the slash serves both
        element.texCoordIndex = element.normalIndex = texCoord;
        return p;
    }
    if (*p != '/') return nullptr;
    ++p;
    element.texCoordIndex = texCoord;
    if (tokenEnds(p, end)) return p;
    p = plainIndex(p, value);
    if (!p || !tokenEnds(p, end)) return nullptr;
    element.normalIndex = static_cast<int16_t>(value - 1);
    return p;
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
    const char* const line = rest.data();
    const char* const end = line + rest.size();
    const char* begin = line;
    while (true) {
        FaceElement element;
        const char* tokenEnd = readPlainFaceToken(begin, end, element);
        if (!tokenEnd) {
            const void* blank = std::memchr(begin, ' ', static_cast<std::size_t>(end - begin));
            tokenEnd = blank ? static_cast<const char*>(blank) : end;
            element = parseFaceElement(std::string_view(begin, static_cast<std::size_t>(tokenEnd - begin)));
        }
        out.push_back(element);
        if (tokenEnd == end) break;
        begin = tokenEnd + 1;
    }
}

// Models up to this size leave their reading memory for the next one.
constexpr std::size_t retainedTextBytes = std::size_t{16} << 20;

struct ObjLists {
    std::vector<float> vertices, normals, texCoords;
    std::vector<FaceElement> faces;
    std::string materialName;
};

enum class LineKind { vertex, normal, texCoord, face, material, other };

struct Keyword {
    LineKind kind;
    std::size_t length;  // with its blank
};

// A keyword is never a line break, so it can be matched before the line's end
// is known.
Keyword keywordAt(const char* p, const char* end) {
    const std::size_t left = static_cast<std::size_t>(end - p);
    // The order of these tests is part of the format: "v " before "vn ".
    if (left >= 2 && p[0] == 'v' && p[1] == ' ') return {LineKind::vertex, 2};
    if (left >= 3 && p[0] == 'v' && p[1] == 'n' && p[2] == ' ') return {LineKind::normal, 3};
    if (left >= 2 && p[0] == 'f' && p[1] == ' ') return {LineKind::face, 2};
    if (left >= 7 && std::memcmp(p, "usemtl ", 7) == 0) return {LineKind::material, 7};
    if (left >= 3 && p[0] == 'v' && p[1] == 't' && p[2] == ' ') return {LineKind::texCoord, 3};
    return {LineKind::other, 0};
}

// The '\n' ending the line that `p` lies in, or the text end.
const char* lineBreakFrom(const char* p, const char* end) {
    if (p >= end) return end;
    if (*p == '\n') return p;  // where a plain number line stops
    const void* newline = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    return newline ? static_cast<const char*>(newline) : end;
}

// The last value read on lines of each kind, for the failed tokens after it.
struct LastValues {
    float vertex = 0.0f, normal = 0.0f, texCoord = 0.0f;
};

// `text` is empty or ends with a line break, so that digit runs and blank runs
// stop inside it without checking for its end.
void readLines(std::string_view text, ObjLists& lists, LastValues& last) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const Keyword keyword = keywordAt(p, end);
        const char* const rest = p + keyword.length;
        // Plain number lines are read straight from the text, and only their
        // last number is searched past for the line end.
        const char* scanned = rest;
        if (keyword.kind == LineKind::vertex) {
            scanned = readPlainNumberLine<3>(rest, end, last.vertex, lists.vertices);
        } else if (keyword.kind == LineKind::normal) {
            scanned = readPlainNumberLine<3>(rest, end, last.normal, lists.normals);
        } else if (keyword.kind == LineKind::texCoord) {
            scanned = readPlainNumberLine<2>(rest, end, last.texCoord, lists.texCoords);
        }
        const char* const lineBreak = lineBreakFrom(scanned ? scanned : rest, end);
        const char* const next = lineBreak == end ? end : lineBreak + 1;
        if (scanned && keyword.kind != LineKind::face && keyword.kind != LineKind::material) {
            p = next;
            continue;
        }
        const char* lineEnd = lineBreak;
        if (lineEnd > p && lineEnd[-1] == '\r') --lineEnd;  // CR LF files
        const std::string_view line(rest, static_cast<std::size_t>(lineEnd - rest));
        switch (keyword.kind) {
        case LineKind::vertex: readNumberLine(line, 3, last.vertex, vertexLine, lists.vertices); break;
        case LineKind::normal: readNumberLine(line, 3, last.normal, normalLine, lists.normals); break;
        case LineKind::texCoord: readNumberLine(line, 2, last.texCoord, texCoordLine, lists.texCoords); break;
        case LineKind::face: readFaceLine(line, lists.faces); break;
        case LineKind::material: lists.materialName.assign(line); break;
        case LineKind::other: break;
        }
        p = next;
    }
}

// All arrays of a mesh in one allocation: one malloc and one control block
// instead of four, and one piece of memory the allocator can hand on whole to
// the next model. Each array shares the block's ownership, so a copy of any of them keeps
// it alive. The contents are left as they are: the layouts write every entry
// themselves (clearing the memory first cost as much as filling it).
void allocateArrays(Mesh& mesh, std::size_t positionFloats, std::size_t normalFloats, std::size_t texCoordFloats,
                    std::size_t indexCount) {
    const std::size_t floats = positionFloats + normalFloats + texCoordFloats;
    // new[] aligns for any type; the floats come first, the indices after them.
    const std::shared_ptr<std::byte[]> block(new std::byte[floats * sizeof(float) + indexCount * sizeof(int16_t)]);
    float* const first = reinterpret_cast<float*>(block.get());
    mesh.positionCount = static_cast<int32_t>(positionFloats);
    mesh.positions = std::shared_ptr<float[]>(block, first);
    mesh.normalCount = static_cast<int32_t>(normalFloats);
    mesh.normals = std::shared_ptr<float[]>(block, first + positionFloats);
    if (texCoordFloats > 0) mesh.texCoords = std::shared_ptr<float[]>(block, first + positionFloats + normalFloats);
    mesh.indexCount = static_cast<int32_t>(indexCount);
    mesh.indices = std::shared_ptr<int16_t[]>(block, reinterpret_cast<int16_t*>(first + floats));
}

// Textured layout: one vertex slot per "vt " line; each face element copies its
// vertex (and the normal of the same number) into the slot of its texture index.
// Elements that name no slot write nothing and point at slot 0, which always
// exists here, so every index can be drawn. Missing vertex or normal data is
// written as zeros.
void buildTexturedLayout(Mesh& mesh, const ObjLists& lists) {
    const std::size_t slots = lists.texCoords.size() / 2;
    allocateArrays(mesh, slots * 3, slots * 3, lists.texCoords.size(), lists.faces.size());
    std::memcpy(mesh.texCoords.get(), lists.texCoords.data(), lists.texCoords.size() * sizeof(float));

    float* positions = mesh.positions.get();
    float* normals = mesh.normals.get();
    int16_t* indices = mesh.indices.get();
    // Which slots an element wrote; the others are zeros at the end.
    thread_local std::vector<uint8_t> written;
    written.assign(slots, 0);
    const std::size_t vertexCount = lists.vertices.size() / 3;
    const std::size_t normalCount = lists.normals.size() / 3;
    for (std::size_t k = 0; k < lists.faces.size(); ++k) {
        const FaceElement& element = lists.faces[k];
        const int t = element.texCoordIndex;
        const int v = element.vertexIndex;
        indices[k] = 0;
        if (t < 0) {
            std::cout << "error negativ index" << std::endl;
            continue;  // index stays 0
        }
        if (static_cast<std::size_t>(t) >= slots) continue;
        written[static_cast<std::size_t>(t)] = 1;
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
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (written[slot]) continue;
        std::fill(positions + 3 * slot, positions + 3 * slot + 3, 0.0f);
        std::fill(normals + 3 * slot, normals + 3 * slot + 3, 0.0f);
    }
    if (slots > retainedTextBytes / 8) written = std::vector<uint8_t>{};
}

// Untextured layout: the lists as they are. Indices that name no vertex point
// at slot 0; without any vertex there is nothing to name and no index is kept.
void buildPlainLayout(Mesh& mesh, const ObjLists& lists) {
    const std::size_t vertexCount = lists.vertices.size() / 3;
    const std::size_t indexCount = vertexCount == 0 ? 0 : lists.faces.size();
    allocateArrays(mesh, lists.vertices.size(), lists.normals.size(), 0, indexCount);
    if (!lists.vertices.empty())
        std::memcpy(mesh.positions.get(), lists.vertices.data(), lists.vertices.size() * sizeof(float));
    if (!lists.normals.empty())
        std::memcpy(mesh.normals.get(), lists.normals.data(), lists.normals.size() * sizeof(float));
    int16_t* indices = mesh.indices.get();
    for (std::size_t k = 0; k < indexCount; ++k) {
        const int v = lists.faces[k].vertexIndex;
        indices[k] = v >= 0 && static_cast<std::size_t>(v) < vertexCount ? static_cast<int16_t>(v) : int16_t{0};
    }
}

// Zero coordinates are skipped per axis: a model lying in y = 0 keeps its y
// bounds at +/-FLT_MAX. The extent counts every coordinate, zeros included.
void computeBounds(Mesh& mesh) {
    // Kept in locals: written through the mesh, every store would have to wait
    // for the loads of positions it might alias.
    float low[3] = {FLT_MAX, FLT_MAX, FLT_MAX};
    float high[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
    float extent = -FLT_MAX;
    const float* positions = mesh.positions.get();
    const int32_t slots = mesh.positionCount / 3;
    for (int32_t s = 0; s < slots; ++s) {
        for (int axis = 0; axis < 3; ++axis) {
            const float value = positions[3 * s + axis];
            if (value == 0.0f) continue;
            if (value < low[axis]) low[axis] = value;
            if (value > high[axis]) high[axis] = value;
        }
    }
    for (int32_t i = 0; i < mesh.positionCount; ++i) extent = std::max(extent, std::fabs(positions[i]));
    for (int axis = 0; axis < 3; ++axis) {
        mesh.boundsMin[axis] = low[axis];
        mesh.boundsMax[axis] = high[axis];
    }
    mesh.extent = extent;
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
    // The lists keep their memory from one model to the next; only the mesh's
    // own arrays are new.
    thread_local ObjLists lists;
    lists.vertices.clear();
    lists.normals.clear();
    lists.texCoords.clear();
    lists.faces.clear();
    lists.materialName.clear();
    // Rough sizes from the text length spare most of the regrowth on big files.
    lists.faces.reserve(text.size() / 16);
    lists.vertices.reserve(text.size() / 24);
    // A last line without a line break is read from a copy that has one.
    const std::size_t lastBreak = text.rfind('\n');
    const std::size_t broken = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    LastValues last;
    readLines(text.substr(0, broken), lists, last);
    if (broken < text.size()) readLines(std::string(text.substr(broken)) + '\n', lists, last);

    mesh.materialName = std::move(lists.materialName);
    mesh.texCoordCount = static_cast<int32_t>(lists.texCoords.size());
    mesh.hasTexCoords = !lists.texCoords.empty();
    if (mesh.hasTexCoords) {
        buildTexturedLayout(mesh, lists);
    } else {
        buildPlainLayout(mesh, lists);
    }
    computeBounds(mesh);
    // Not worth holding on to what an unusually large model needed.
    if (text.size() > retainedTextBytes) lists = ObjLists{};
}

}  // namespace assets

void Mesh::load(const std::string& fileName) {
    // Kept from file to file: the start-up reads a hundred models in a row.
    thread_local assets::FileBuffer file;
    if (!assets::readFileBuffer(fileName, file, assets::maxModelFileBytes))
        std::cout << "Can not open model file" << std::endl;
    assets::parseObjText(*this, file.view());
    if (file.capacity > assets::retainedTextBytes) file = assets::FileBuffer{};
}

Mesh loadMesh(const std::string& fileName) {
    Mesh mesh;
    mesh.load(fileName);
    return mesh;
}
