// OBJ reader: snippets of model files with the arrays and console lines they
// must give, including the tolerant handling of malformed numbers and faces.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <optional>
#include <vector>

#include "assets/mesh.h"
#include "assets/number_text.h"
#include "assets/obj_reader.h"
#include "assets_test_support.h"

namespace {

using assets_test::CoutCapture;
using Floats = std::vector<float>;
using Indices = std::vector<int16_t>;
using Lines = std::vector<std::string>;

// Copies an array into a vector so that gtest can compare and print it. The count is in elements,
// not in triples or pairs. An empty array returns early, so its pointer may be null.
template <typename T>
std::vector<T> toVector(const std::shared_ptr<T[]>& array, int32_t count) {
    if (count == 0) return {};
    return std::vector<T>(array.get(), array.get() + count);
}

// Whatever the input, the renderer and the collision code may use every index.
void expectIndicesNameSlots(const Mesh& mesh) {
    // positionCount counts floats, three to a slot: 9 floats make 3 slots, and the valid indices
    // are 0 to 2.
    const int32_t slots = mesh.positionCount / 3;
    for (int32_t k = 0; k < mesh.indexCount; ++k) {
        // An ASSERT in a helper leaves only the helper, so the first bad index is reported and the
        // calling test goes on.
        ASSERT_GE(mesh.indices[k], 0) << "index " << k;
        ASSERT_LT(mesh.indices[k], slots) << "index " << k;
    }
    // In the textured layout there is one slot for each texture coordinate pair. Six texture
    // floats are 3 pairs, so 3 slots and 9 position floats, with just as many normal floats, even
    // if the text had fewer normals.
    if (mesh.hasTexCoords) {
        EXPECT_EQ(mesh.texCoordCount / 2 * 3, mesh.positionCount);
        EXPECT_EQ(mesh.normalCount, mesh.positionCount);
    }
}

// One snippet and all it must give. Empty lists are expectations too: an empty messages list means
// that the parser must stay silent, and an empty indices list that no index is kept.
struct ObjCase {
    const char* name;
    const char* text;
    Floats positions;
    Floats normals;
    std::optional<Floats> texCoords;  // nullopt: untextured
    Indices indices;
    Lines messages;
};

// clang-format off
const ObjCase objCases[] = {
    {"plain triangle", "v 1 2 3\nv 4 5 6\nv 7 8 9\nf 1 2 3\n",
     {1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, std::nullopt, {0, 1, 2}, {}},
    {"two blanks after the keyword", "v  1 2 3\n", {1, 2, 3}, {}, std::nullopt, {}, {}},
    {"two blanks between numbers make token 2 empty", "v 1  2 3\n",
     {1, 1, 2}, {}, std::nullopt, {}, {"Error reading vertex: ''"}},
    {"only two numbers repeat the second", "v 1 2\n", {1, 2, 2}, {}, std::nullopt, {}, {}},
    {"only one number repeats it", "v 1\n", {1, 1, 1}, {}, std::nullopt, {}, {}},
    {"first number of the file fails", "v x 2 3\n",
     {0, 2, 3}, {}, std::nullopt, {}, {"Error reading vertices!"}},
    {"failed token takes the last good value", "v 1 2 3\nv 4 5 abc\n",
     {1, 2, 3, 4, 5, 5}, {}, std::nullopt, {}, {"Error reading vertex: 'abc'"}},
    {"each line kind keeps its own last value", "vn 7 8 9\nv 1 2 3\nvn q 1 1\n",
     {1, 2, 3}, {7, 8, 9, 9, 1, 1}, std::nullopt, {}, {"Error reading normals!"}},
    {"normal token 3 fails with its text", "vn 1 2 z z\n",
     {}, {1, 2, 2}, std::nullopt, {}, {"Error reading normals: 'z z'"}},
    {"third token runs to the end of the line", "v 1 2 3 4\n", {1, 2, 3}, {}, std::nullopt, {}, {}},
    {"trailing text after a number is ignored", "v 1.5abc 2cm 3\n", {1.5f, 2, 3}, {}, std::nullopt, {}, {}},
    {"trailing blank makes token 3 empty", "v 1 2 \n",
     {1, 2, 2}, {}, std::nullopt, {}, {"Error reading vertex: ''"}},
    {"empty vertex line", "v \n", {0, 0, 0}, {}, std::nullopt, {},
     {"Error reading vertices!", "Error reading vertex: ''", "Error reading vertex: ''"}},
    {"keyword with a tab is ignored", "v\t1 2 3\nvn\t1 2 3\n", {}, {}, std::nullopt, {}, {}},
    {"comments and other keywords are ignored", "# c\no box\ng g\ns 1\nmtllib a.mtl\n\nv 1 2 3\n",
     {1, 2, 3}, {}, std::nullopt, {}, {}},
    {"CR LF line ends", "v 1 2 3\r\nv 4 5 6\r\nf 1 2 1\r\n",
     {1, 2, 3, 4, 5, 6}, {}, std::nullopt, {0, 1, 0}, {}},
    {"last line without a line break", "v 1 2 3\nv 4 5 6\nf 2 1 2", {1, 2, 3, 4, 5, 6}, {}, std::nullopt, {1, 0, 1}, {}},
    {"last line without a line break after CR", "v 1 2 3\nv 4 5 6\nf 2 1 2 \r",
     {1, 2, 3, 4, 5, 6}, {}, std::nullopt, {1, 0, 1, 0}, {"Error reading vertex index."}},
    {"last number line without a line break", "v 1 2 3\nv 4 5 6.5", {1, 2, 3, 4, 5, 6.5f}, {}, std::nullopt, {}, {}},
    {"texture line with one number", "vt 0.5\n", {0, 0, 0}, {0, 0, 0}, Floats{0.5f, 0.5f}, {}, {}},
    {"texture line reads two numbers only", "vt 0.1 0.2 0.3\n",
     {0, 0, 0}, {0, 0, 0}, Floats{0.1f, 0.2f}, {}, {}},
    {"texture coordinate failures", "vt zz 0.5\nvt 0.25 q\n",
     {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Floats{0, 0.5f, 0.25f, 0.25f}, {},
     {"Error reading texture coordinates!", "Error reading texture coordinate: 'q'"}},
    {"quads stay quads", "v 0 0 1\nv 0 1 0\nv 1 0 0\nv 1 1 1\nf 1 2 3 4\n",
     {0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1, 1}, {}, std::nullopt, {0, 1, 2, 3}, {}},
    {"trailing blank on a face line adds an element", "v 0 0 1\nv 0 1 0\nv 1 0 0\nf 1 2 3 \n",
     {0, 0, 1, 0, 1, 0, 1, 0, 0}, {}, std::nullopt, {0, 1, 2, 0}, {"Error reading vertex index."}},
    {"doubled blank on a face line adds an element", "v 0 0 1\nv 0 1 0\nf 1  2\n",
     {0, 0, 1, 0, 1, 0}, {}, std::nullopt, {0, 0, 1}, {"Error reading vertex index."}},
    {"face indices beyond the vertices name slot 0", "v 1 2 3\nv 4 5 6\nf 2 5 -3\n",
     {1, 2, 3, 4, 5, 6}, {}, std::nullopt, {1, 0, 0}, {}},
    {"face index 0 and 32768", "v 1 2 3\nf 0 32768 1\n",
     {1, 2, 3}, {}, std::nullopt, {0, 0, 0}, {"Error reading vertex index."}},
    {"faces without vertices keep no index", "f 1 2 3\n", {}, {}, std::nullopt, {}, {}},
    {"textured layout: slots by texture index, normals by vertex number",
     "v 1 2 3\nv 4 5 6\nvn 0 0 1\nvn 0 1 0\nvt 0.1 0.2\nvt 0.3 0.4\nvt 0.5 0.6\nf 1/3 2/1 1/2\n",
     {4, 5, 6, 1, 2, 3, 1, 2, 3}, {0, 1, 0, 0, 0, 1, 0, 0, 1}, Floats{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
     {2, 0, 1}, {}},
    {"textured layout: the face's own normal index is not used",
     "v 1 1 1\nvn 0 0 1\nvn 1 0 0\nvt 0 0\nf 1/1/2\n",
     {1, 1, 1}, {0, 0, 1}, Floats{0, 0}, {0}, {}},
    {"textured layout: a slot keeps the last element's data",
     "v 1 1 1\nv 2 2 2\nvt 0 0\nf 1/1 2/1\n", {2, 2, 2}, {0, 0, 0}, Floats{0, 0}, {0, 0}, {}},
    {"textured layout: a bare vertex number has a negative texture index",
     "v 1 1 1\nvt 0 0\nvt 1 1\nf 1 1/2\n", {0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, Floats{0, 0, 1, 1},
     {0, 1}, {"error negativ index"}},
    {"textured layout: fewer normals than vertices gives zero normals",
     "v 1 2 3\nv 4 5 6\nvn 0 0 1\nvt 0 0\nvt 1 1\nf 1/1 2/2\n",
     {1, 2, 3, 4, 5, 6}, {0, 0, 1, 0, 0, 0}, Floats{0, 0, 1, 1}, {0, 1}, {}},
    {"textured layout: indices beyond the lists write nothing outside",
     "v 1 2 3\nvt 0 0\nvt 1 1\nf 9/2 1/7 1/1\n",
     {1, 2, 3, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, Floats{0, 0, 1, 1}, {1, 0, 0}, {}},
    {"texture lines without faces", "vt 0 0\nvt 1 1\nvt 2 2\n",
     Floats(9, 0.0f), Floats(9, 0.0f), Floats{0, 0, 1, 1, 2, 2}, {}, {}},
};
// clang-format on

// Test names and failure reports show the case by its name.
void PrintTo(const ObjCase& c, std::ostream* out) { *out << c.name; }

// Holds no state of its own; it only ties the table's record type to the parameterized test.
class ObjSnippet : public testing::TestWithParam<ObjCase> {};

// Runs once for each row of the table. The mesh and the capture are new each time, so neither
// arrays nor messages carry over from another row.
TEST_P(ObjSnippet, GivesItsArraysAndMessages) {
    const ObjCase& c = GetParam();
    Mesh mesh;
    // Must exist before the parse, whose messages are compared below.
    CoutCapture console;
    assets::parseObjText(mesh, c.text);
    EXPECT_EQ(console.lines(), c.messages);
    EXPECT_EQ(toVector(mesh.positions, mesh.positionCount), c.positions);
    EXPECT_EQ(toVector(mesh.normals, mesh.normalCount), c.normals);
    EXPECT_EQ(toVector(mesh.indices, mesh.indexCount), c.indices);
    // Whether the mesh is textured is checked apart from the array, as the optional tells "no
    // texture coordinates" from a list of them.
    EXPECT_EQ(mesh.hasTexCoords, c.texCoords.has_value());
    if (c.texCoords) {
        EXPECT_EQ(toVector(mesh.texCoords, mesh.texCoordCount), *c.texCoords);
    } else {
        // Untextured, the array must be absent and not merely empty, since other code may test the
        // pointer.
        EXPECT_EQ(mesh.texCoordCount, 0);
        EXPECT_EQ(mesh.texCoords, nullptr);
    }
    // Comes on top of the exact comparison: it checks the rule that every index names a slot, so a
    // table row that expects a bad index fails here.
    expectIndicesNameSlots(mesh);
}

INSTANTIATE_TEST_SUITE_P(Table, ObjSnippet, testing::ValuesIn(objCases),
                         [](const testing::TestParamInfo<ObjCase>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so blanks and punctuation become underscores: "quads stay quads"
                             // turns into "quads_stay_quads". Names must also stay different after
                             // this change, or gtest refuses the suite. The cast is needed because
                             // std::isalnum is undefined for negative char values.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Expected parts of one face token, counted from 0 where the file counts from 1: "7" gives 6, "0"
// gives -1 and "-1" gives -2. A part that is missing or unreadable gives -1. In "1/2", which has
// no third part, the normal takes the second part's value. Only a failure of the vertex part
// prints a message: "abc/2/3" does, "1/x/3" does not.
struct FaceCase {
    const char* token;
    int vertex, texCoord, normal;
    bool message;
};

// clang-format off
const FaceCase faceCases[] = {
    {"1/2/3", 0, 1, 2, false},   {"1//3", 0, -1, 2, false},   {"1/2", 0, 1, 1, false},
    {"7", 6, -1, -1, false},     {"0", -1, -1, -1, false},    {"32767", 32766, -1, -1, false},
    {"32768", -1, -1, -1, true}, {"", -1, -1, -1, true},      {"abc/2/3", -1, 1, 2, true},
    {"1/x/3", 0, -1, 2, false},  {"1/2/3/4", 0, 1, 2, false}, {"-1", -2, -1, -1, false},
    {"4/", 3, -1, -1, false},    {"/5/6", -1, 4, 5, true},    {"2x/3y/4z", 1, 2, 3, false},
};
// clang-format on

TEST(ObjFaceToken, PartsReadAsShortIndices) {
    for (const FaceCase& c : faceCases) {
        SCOPED_TRACE(std::string("token: '") + c.token + "'");
        // A new capture for each token, so a message is counted for the token that caused it.
        CoutCapture console;
        const FaceElement element = assets::parseFaceElement(c.token);
        EXPECT_EQ(element.vertexIndex, c.vertex);
        EXPECT_EQ(element.texCoordIndex, c.texCoord);
        EXPECT_EQ(element.normalIndex, c.normal);
        EXPECT_EQ(console.lines(), c.message ? Lines{"Error reading vertex index."} : Lines{});
    }
}

// Face lines read the plain tokens in one pass of their own; whatever a token
// holds, the elements and messages are those of the token reader.
TEST(ObjFaceToken, FaceLinesReadEveryTokenAsTheTokenReaderDoes) {
    // The table's tokens are used again, with more that sit at the edge between plain and odd:
    // leading zeros, a number that is too large, signs, a tab, and empty or extra parts.
    std::vector<std::string> tokens;
    for (const FaceCase& c : faceCases) tokens.push_back(c.token);
    for (const char* extra : {"1/", "1/2/", "000001", "00007", "32767/32767/32767", "12345/6", "99999", "5/-2/3",
                              "1/+2", "3/4//", "6/\t7", "8/9/10x"})
        tokens.push_back(extra);
    for (const std::string& token : tokens) {
        SCOPED_TRACE("token: '" + token + "'");
        Lines expectedLines;
        FaceElement expected;
        {
            // What the token reader says is the expectation here, so the added tokens need no
            // columns of expected values. The lines are copied out because the capture ends with
            // this block.
            CoutCapture console;
            expected = assets::parseFaceElement(token);
            expectedLines = console.lines();
        }
        // Twice, then a plain token: the line goes on after any kind of token.
        const std::string faceLine = "f " + token + " " + token + " 1\n";
        // Twelve vertices and twelve texture pairs give most small indices a slot of their own,
        // while 12345 or 32767 fall outside. The coordinates themselves are not compared, only the
        // indices.
        std::string vertices, texCoords;
        for (int i = 0; i < 12; ++i) {
            vertices += "v " + std::to_string(i + 1) + " 0 0\n";
            texCoords += "vt 0." + std::to_string(i) + " 0\n";
        }
        // The token stands twice on the line, so its messages must come twice. The closing "1" is
        // plain and adds none while reading.
        Lines twice = expectedLines;
        twice.insert(twice.end(), expectedLines.begin(), expectedLines.end());
        {
            // Untextured, the index is the vertex part (slot 0 when it names none).
            CoutCapture console;
            Mesh mesh;
            assets::parseObjText(mesh, vertices + faceLine);
            EXPECT_EQ(console.lines(), twice);
            // A vertex part that names none of the 12 vertices gives slot 0: "00007" reads as 6
            // and stays 6, while "32767/32767/32767" reads as 32766 and becomes 0. The last index
            // is 0 because the bare "1" names the first vertex.
            const int16_t v = expected.vertexIndex >= 0 && expected.vertexIndex < 12 ? expected.vertexIndex : 0;
            ASSERT_EQ(mesh.indexCount, 3);
            EXPECT_EQ(toVector(mesh.indices, mesh.indexCount), (Indices{v, v, 0}));
        }
        {
            // Textured, it is the texture-coordinate part.
            CoutCapture console;
            // A new mesh, so nothing of the untextured run can stand in for a result of this one.
            Mesh mesh;
            assets::parseObjText(mesh, vertices + texCoords + faceLine);
            const int16_t t = expected.texCoordIndex;
            // The reading messages first; the layout's come after the last line,
            // one per element without a texture part (the bare "1" included).
            Lines lines = twice;
            // With a negative texture part all three elements complain, otherwise only the bare
            // "1". For "5/-2/3" the part is -3, so three lines are expected; for "12345/6" it is
            // 5, so one.
            for (int k = 0; k < (t < 0 ? 3 : 1); ++k) lines.push_back("error negativ index");
            EXPECT_EQ(console.lines(), lines);
            ASSERT_EQ(mesh.indexCount, 3);
            // Same fallback as for vertices: a texture part outside 0 to 11 ends up in slot 0.
            const int16_t slot = t >= 0 && t < 12 ? t : 0;
            EXPECT_EQ(mesh.indices[0], slot);
            EXPECT_EQ(mesh.indices[1], slot);
        }
    }
}

// Plain numbers take a short way to their value; it must be the value the
// stream rules give, to the last bit, also where rounding to float is close.
TEST(ObjReader, NumbersConvertAsTheStreamDoes) {
    // Several entries lie exactly halfway between two floats, where the tie goes to the even one:
    // 16777217 becomes 16777216, 16777219 becomes 16777220 and 33554431 becomes 33554432. A
    // conversion that cuts off or rounds twice can miss these by one step. Others have exponents,
    // many digits or trailing text.
    const char* numbers[] = {"0.1",
                             "-0.5",
                             "123.456789",
                             "-249.999999",
                             "16777217",
                             "16777219",
                             "0.30000001192092896",
                             "1e3",
                             "1.5E-2",
                             ".5",
                             "-.25",
                             "1.",
                             "007.50",
                             "999999999999999",
                             "9999999999999999",
                             "3.4028235e38",
                             "1.17549435e-38",
                             "0.000000000000001",
                             "2.5x",
                             "-0",
                             "0.000000059604644775390625",
                             "1.000000059604644775390625",
                             "33554431",
                             "0.1234567"};
    for (const char* number : numbers) {
        SCOPED_TRACE(std::string("number: ") + number);
        // The expected value comes from the text reader, which has its own tests against the
        // stream. The assertion below guards the later *value, as reading an empty optional is
        // undefined.
        const std::optional<float> value = assets::extractFloat(number);
        ASSERT_TRUE(value.has_value());
        CoutCapture console;
        Mesh mesh;
        const std::string n = number;
        // The number fills all three places of a vertex line and of a normal line, so both line
        // kinds are covered by one parse.
        assets::parseObjText(mesh, "v " + n + " " + n + " " + n + "\nvn " + n + " " + n + " " + n + "\n");
        EXPECT_TRUE(console.lines().empty());
        // The counts are asserted before the loop, which would otherwise read past the arrays when
        // a line was dropped.
        ASSERT_EQ(mesh.positionCount, 3);
        ASSERT_EQ(mesh.normalCount, 3);
        for (int i = 0; i < 3; ++i) {
            // Compared as bits: -0 and 0 differ, and so do neighbouring floats.
            EXPECT_EQ(std::bit_cast<uint32_t>(mesh.positions[i]), std::bit_cast<uint32_t>(*value)) << i;
            EXPECT_EQ(std::bit_cast<uint32_t>(mesh.normals[i]), std::bit_cast<uint32_t>(*value)) << i;
        }
    }
}

// Numbers are converted without watching for the end of the text where a line
// break is known to follow; the last line of a file may lack one. Either way
// every number in every place of a line must give the stream's value.
TEST(ObjReader, NumbersConvertAsTheStreamDoesInEveryPlace) {
    // The list crosses lengths where a short way may stop being exact: 15 and 16 digits, with and
    // without a point, and 9007199254740993, which is 2^53 + 1, the first whole number a double
    // cannot hold. "7.5x" and "1.5.5" end before their text does.
    const char* numbers[] = {"0",
                             "7",
                             "-3",
                             "0.5",
                             "-0.7468",
                             "4.2035",
                             "0.00750",
                             "249.999999",
                             "-249.999999",
                             "123456789012345",
                             "1234567890123456",
                             "0.123456789012345",
                             "0.1234567890123456",
                             "1234567.1234567",
                             "12345678.12345678",
                             "000000000000001",
                             ".5",
                             "-.25",
                             "1.",
                             "-0",
                             "-0.0",
                             "16777216",
                             "16777217",
                             "16777219",
                             "33554431",
                             "0.30000001192092896",
                             "1e3",
                             "1.5E-2",
                             "7.5x",
                             "3.4028235e38",
                             "0.000000000000001",
                             "0.000000059604644775390625",
                             "1.000000059604644775390625",
                             "9007199254740993",
                             "0.1234567",
                             "99999999.99999999",
                             "1.5.5"};
    for (const char* number : numbers) {
        const std::optional<float> value = assets::extractFloat(number);
        ASSERT_TRUE(value.has_value()) << number;
        const std::string n = number;
        // The number in every place of a line, the others plain.
        const std::string vertexLines =
            "v " + n + " 1 1\nv 1 " + n + " 1\nv 1 1 " + n + "\nvn 1 1 " + n + "\nvn " + n + " 1 1\n";
        const std::string texCoordLines = "vt " + n + " 1\nvt 1 " + n + "\n";
        // Each number is read with and without a closing line break, since the end of the text may
        // be handled by other code than a line in the middle.
        for (const bool lastBreak : {true, false}) {
            SCOPED_TRACE("number: " + n + (lastBreak ? "" : ", no last line break"));
            // Two copies: read in the middle of the text and at its end.
            const auto text = [&](const std::string& lines) {
                // Without the last break only the final character is cut, so the second copy's
                // last line ends the text. In the texture lines the number itself is then the last
                // thing in the text.
                const std::string twice = lines + lines;
                return lastBreak ? twice : twice.substr(0, twice.size() - 1);
            };
            CoutCapture console;
            Mesh mesh;
            assets::parseObjText(mesh, text(vertexLines));
            // Two copies of three vertex lines with three numbers each are 18 floats; two copies
            // of two normal lines are 12. The loops below depend on these counts.
            ASSERT_EQ(mesh.positionCount, 18);
            ASSERT_EQ(mesh.normalCount, 12);
            for (int i = 0; i < 18; ++i) {
                const float expected = i % 9 % 4 == 0 ? *value : 1.0f;  // places 0, 4 and 8 of each copy
                EXPECT_EQ(std::bit_cast<uint32_t>(mesh.positions[i]), std::bit_cast<uint32_t>(expected)) << i;
            }
            for (int i = 0; i < 12; ++i) {
                // Each copy holds 6 normal floats: the first line has the number last, at place 2,
                // and the second has it first, at place 3.
                const float expected = i % 6 == 2 || i % 6 == 3 ? *value : 1.0f;
                EXPECT_EQ(std::bit_cast<uint32_t>(mesh.normals[i]), std::bit_cast<uint32_t>(expected)) << i;
            }
            // The texture lines go into a mesh of their own. In the first one they would switch
            // the layout and with it the position and normal arrays checked above.
            Mesh textured;
            assets::parseObjText(textured, text(texCoordLines));
            // Two copies of two lines with two numbers each. In a copy of 4 floats the number
            // stands at places 0 and 3.
            ASSERT_EQ(textured.texCoordCount, 8);
            for (int i = 0; i < 8; ++i) {
                const float expected = i % 4 == 0 || i % 4 == 3 ? *value : 1.0f;
                EXPECT_EQ(std::bit_cast<uint32_t>(textured.texCoords[i]), std::bit_cast<uint32_t>(expected)) << i;
            }
            // Covers both parses: text after a number, as in "7.5x", must not cause a message.
            EXPECT_TRUE(console.lines().empty());
        }
    }
}

// The name runs to the end of the line, blanks included, and a later line replaces an earlier one.
// The last line has a tab after the keyword, so it is ignored and must not clear or change the
// name.
TEST(ObjReader, KeepsTheLastMaterialName) {
    Mesh mesh;
    assets::parseObjText(mesh, "usemtl first\nv 1 2 3\nusemtl second name\nusemtl\tno\n");
    EXPECT_EQ(mesh.materialName, "second name");
}

// A coordinate of exactly 0 is left out of the bounds. If all are 0 on an axis, that axis keeps
// its starting values, with the minimum above the maximum, so code that uses the bounds must
// expect this.
TEST(ObjReader, BoundsSkipZeroCoordinates) {
    Mesh mesh;
    assets::parseObjText(mesh, "v 2 0 -3\nv -4 0 1\nv 0 0 5\n");
    EXPECT_EQ(mesh.boundsMin[0], -4.0f);
    EXPECT_EQ(mesh.boundsMax[0], 2.0f);
    EXPECT_EQ(mesh.boundsMin[1], FLT_MAX);  // every y is 0
    EXPECT_EQ(mesh.boundsMax[1], -FLT_MAX);
    EXPECT_EQ(mesh.boundsMin[2], -3.0f);
    EXPECT_EQ(mesh.boundsMax[2], 5.0f);
    // The extent is the largest distance of a counted coordinate from 0, not the size of the box:
    // z runs from -3 to 5, which is 8 wide, yet the result is 5. The starting values left on the y
    // axis must not enter it.
    EXPECT_EQ(mesh.extent, 5.0f);
}

// Three texture pairs make three slots: "1/1" puts vertex 1 into slot 0 and "2/3" puts vertex 2
// into slot 2. The z of vertex 2 is 0 and is skipped, so both z bounds are 3. The extent 7 comes
// from y = -7, so the sign does not count.
TEST(ObjReader, BoundsInTheTexturedLayoutCoverEverySlot) {
    Mesh mesh;
    // Slot 1 is never named by a face: it holds zeros and is skipped.
    assets::parseObjText(mesh, "v -1 2 3\nv 6 -7 0\nvt 0 0\nvt 1 1\nvt 2 2\nf 1/1 2/3\n");
    EXPECT_EQ(mesh.boundsMin[0], -1.0f);
    EXPECT_EQ(mesh.boundsMax[0], 6.0f);
    EXPECT_EQ(mesh.boundsMin[1], -7.0f);
    EXPECT_EQ(mesh.boundsMax[1], 2.0f);
    EXPECT_EQ(mesh.boundsMin[2], 3.0f);
    EXPECT_EQ(mesh.boundsMax[2], 3.0f);
    EXPECT_EQ(mesh.extent, 7.0f);
}

// A failed load prints one line and returns a mesh that can still be used: all counts are 0, and
// the bounds are at their starting values, as after a parse without coordinates. No exception is
// expected.
TEST(ObjReader, MissingFileGivesAnEmptyMesh) {
    assets_test::TempWorkDir work;
    CoutCapture console;
    const Mesh mesh = loadMesh("models/none.obj");
    EXPECT_EQ(console.lines(), Lines{"Can not open model file"});
    EXPECT_EQ(mesh.positionCount, 0);
    EXPECT_EQ(mesh.normalCount, 0);
    EXPECT_EQ(mesh.indexCount, 0);
    EXPECT_EQ(mesh.texCoordCount, 0);
    EXPECT_FALSE(mesh.hasTexCoords);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(mesh.boundsMin[axis], FLT_MAX);
        EXPECT_EQ(mesh.boundsMax[axis], -FLT_MAX);
    }
    EXPECT_EQ(mesh.extent, -FLT_MAX);
}

// On Linux a folder can be opened for reading and only the read fails, so a successful open does
// not prove that there is a file. The message must be the same as for a missing one.
TEST(ObjReader, AFolderIsNotAModelFile) {
    assets_test::TempWorkDir work;
    std::filesystem::create_directories("models/sub");
    CoutCapture console;
    const Mesh mesh = loadMesh("models/sub");
    EXPECT_EQ(console.lines(), Lines{"Can not open model file"});
    EXPECT_EQ(mesh.positionCount, 0);
}

// The second file has neither a material nor texture coordinates, so everything the first one set
// must be cleared by the load itself. Otherwise the name "A" or the old texture array would stay
// with the new positions.
TEST(ObjReader, LoadReadsAFileAndReplacesEarlierContents) {
    assets_test::TempWorkDir work;
    assets_test::writeFile("models/a.obj", "usemtl A\nv 1 2 3\nvt 0 1\nf 1/1\n");
    assets_test::writeFile("models/b.obj", "v 4 5 6\nf 1\n");
    Mesh mesh;
    mesh.load("models/a.obj");
    EXPECT_EQ(mesh.materialName, "A");
    EXPECT_TRUE(mesh.hasTexCoords);
    mesh.load("models/b.obj");
    EXPECT_EQ(mesh.materialName, "");
    EXPECT_FALSE(mesh.hasTexCoords);
    EXPECT_EQ(mesh.texCoords, nullptr);
    EXPECT_EQ(toVector(mesh.positions, mesh.positionCount), (Floats{4, 5, 6}));
}

// Copying a mesh copies pointers, not numbers. That makes copies cheap, but a write through one
// mesh is seen by every copy, and the arrays live until the last copy is gone.
TEST(ObjReader, CopiesShareTheArrays) {
    Mesh mesh;
    assets::parseObjText(mesh, "v 1 2 3\nf 1 1 1\n");
    const Mesh copy = mesh;
    EXPECT_EQ(copy.positions.get(), mesh.positions.get());
    EXPECT_EQ(copy.indices.get(), mesh.indices.get());
}

}  // namespace
