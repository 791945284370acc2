// The intro film: a Motion-JPEG AVI whose headers, index and frames agree, read
// back with our own RIFF walk and stb_image as the JPEG decoder. The writer is
// also checked on a tiny film made here.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tests/datagen_hud/test_support.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/video/avi_writer.h"

namespace {

// RIFF numbers are stored low byte first. The top byte is cast before the shift because it would
// otherwise be promoted to a signed int, and a value of 0x80 or more would reach the sign bit. The
// caller must make sure that four bytes are present at the offset.
uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

std::string fourCc(const std::vector<uint8_t>& b, size_t at) {
    return std::string(reinterpret_cast<const char*>(&b[at]), 4);
}

// Places are kept as offsets into AviFile::bytes rather than pointers, so they stay valid when the
// AviFile is copied or moved.
struct Chunk {
    std::string id;
    size_t data;  // offset of the chunk's data (after id and size; for lists after the list type)
    uint32_t size;
};

// Everything a player needs from the file, found by walking the RIFF tree.
struct AviFile {
    bool riffOk = false;
    // Keyed by id, so a later chunk with the same id replaces the earlier one. That is enough for
    // a film with a single stream.
    std::map<std::string, Chunk> chunks;  // avih, strh, strf, movi (the list), idx1
    // Kept in file order, which checkAvi relies on when it compares frame i with index entry i.
    std::vector<Chunk> frames;            // the '00dc' chunks in movi
    std::vector<uint8_t> bytes;
};

// Visits the chunks between two offsets and calls itself for each list. The results go into the
// reference parameter because GoogleTest's ASSERT macros need a function that returns void. A
// failed ASSERT leaves only the current call, not the callers above it.
void walk(AviFile& avi, size_t from, size_t to, bool inMovi) {
    size_t at = from;
    while (at + 8 <= to) {
        const std::string id = fourCc(avi.bytes, at);
        const uint32_t size = read32(avi.bytes, at + 4);
        ASSERT_LE(at + 8 + size, to) << "chunk " << id << " runs past its parent";
        if (id == "LIST") {
            const std::string type = fourCc(avi.bytes, at + 8);
            // The size field of a list includes its four type bytes, which data skips, so they are
            // subtracted. A list at offset 12 with size 20 has its data at 24 and 16 bytes of it,
            // ending at 40 = 12 + 8 + 20.
            avi.chunks[type] = {type, at + 12, size - 4};
            walk(avi, at + 12, at + 8 + size, type == "movi");
        } else if (inMovi) {
            avi.frames.push_back({id, at + 8, size});
        } else {
            avi.chunks[id] = {id, at + 8, size};
        }
        // Chunks start on even offsets, but the pad byte is not part of the stored size. A chunk
        // of size 5 takes 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
}

// A file that is too short or has the wrong signature comes back with riffOk false and no chunks,
// so callers check riffOk before they use anything else.
AviFile readAvi(std::vector<uint8_t> bytes) {
    AviFile avi;
    avi.bytes = std::move(bytes);
    if (avi.bytes.size() < 12 || fourCc(avi.bytes, 0) != "RIFF" || fourCc(avi.bytes, 8) != "AVI ") return avi;
    // The RIFF size leaves out its own id and size fields, hence the 8. Bytes missing from the end
    // or added to it make this false.
    avi.riffOk = read32(avi.bytes, 4) + 8 == avi.bytes.size();
    walk(avi, 12, avi.bytes.size(), false);
    return avi;
}

// A file that cannot be opened gives an empty vector, which readAvi then reports through riffOk.
std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Expected {
    int width, height, fps;
    size_t frames;
};

// Checks the headers, the index and every frame of an MJPEG AVI.
void checkAvi(const AviFile& avi, const Expected& want) {
    ASSERT_TRUE(avi.riffOk);
    // These are ASSERTs because the lookups with at() below would throw if an entry were missing.
    // The lists hdrl, strl and movi are found under their type, as walk() stores them.
    for (const char* id : {"hdrl", "strl", "avih", "strh", "strf", "movi", "idx1"})
        ASSERT_TRUE(avi.chunks.count(id)) << id;
    const auto& b = avi.bytes;

    const size_t avih = avi.chunks.at("avih").data;
    EXPECT_EQ(avi.chunks.at("avih").size, 56u);
    // Microseconds per frame: 40000 at 25 frames per second, 100000 at 10.
    EXPECT_EQ(read32(b, avih), static_cast<uint32_t>(1000000 / want.fps));
    EXPECT_TRUE(read32(b, avih + 12) & 0x10) << "AVIF_HASINDEX";
    EXPECT_EQ(read32(b, avih + 16), want.frames) << "total frames";
    EXPECT_EQ(read32(b, avih + 24), 1u) << "streams";
    EXPECT_EQ(read32(b, avih + 32), static_cast<uint32_t>(want.width));
    EXPECT_EQ(read32(b, avih + 36), static_cast<uint32_t>(want.height));

    const size_t strh = avi.chunks.at("strh").data;
    EXPECT_EQ(fourCc(b, strh), "vids");
    EXPECT_EQ(fourCc(b, strh + 4), "MJPG");
    // The frame rate is stored as a fraction, so 25 / 1 and 2500 / 100 would both pass.
    EXPECT_EQ(read32(b, strh + 24) / read32(b, strh + 20), static_cast<uint32_t>(want.fps)) << "rate / scale";
    EXPECT_EQ(read32(b, strh + 32), want.frames) << "stream length";

    const size_t strf = avi.chunks.at("strf").data;
    EXPECT_EQ(read32(b, strf), 40u) << "BITMAPINFOHEADER size";
    EXPECT_EQ(read32(b, strf + 4), static_cast<uint32_t>(want.width));
    EXPECT_EQ(read32(b, strf + 8), static_cast<uint32_t>(want.height));
    EXPECT_EQ(fourCc(b, strf + 16), "MJPG");

    ASSERT_EQ(avi.frames.size(), want.frames);
    const Chunk& idx1 = avi.chunks.at("idx1");
    ASSERT_EQ(idx1.size, want.frames * 16) << "one index entry per frame";
    // Index offsets are expected to count from the 'movi' type word, four bytes before the list's
    // data. The first frame therefore has offset 4.
    const size_t moviType = avi.chunks.at("movi").data - 4;
    for (size_t i = 0; i < want.frames; ++i) {
        const size_t entry = idx1.data + i * 16;
        EXPECT_EQ(fourCc(b, entry), "00dc");
        EXPECT_TRUE(read32(b, entry + 4) & 0x10) << "key frame";
        const size_t chunk = moviType + read32(b, entry + 8);
        ASSERT_EQ(fourCc(b, chunk), "00dc") << "index entry " << i << " points at a frame";
        EXPECT_EQ(chunk + 8, avi.frames[i].data);
        // Both sizes leave out the pad byte, so an odd frame must appear with its odd size in the
        // index too.
        EXPECT_EQ(read32(b, entry + 12), avi.frames[i].size);

        int w = 0, h = 0, n = 0;
        // Asks for three channels whatever the file stores; n receives the stored count. The
        // buffer belongs to stb_image and has to be released with stbi_image_free.
        unsigned char* pixels =
            stbi_load_from_memory(&b[avi.frames[i].data], static_cast<int>(avi.frames[i].size), &w, &h, &n, 3);
        ASSERT_NE(pixels, nullptr) << "frame " << i << ": " << stbi_failure_reason();
        EXPECT_EQ(w, want.width);
        EXPECT_EQ(h, want.height);
        stbi_image_free(pixels);
    }
}

TEST(AviWriter, TinyFilmIsWellFormed) {
    MjpegVideo video;
    video.width = 32;
    video.height = 16;
    video.framesPerSecond = 10;
    for (int i = 0; i < 3; ++i) {
        Image frame = makeImage(32, 16, rgb(i * 100, 50, 200));
        fillCircle(frame, {8.0f + i * 8, 8}, 5, rgb(255, 255, 0));
        video.frames.push_back(encodeJpeg(frame, 90));
    }
    // An odd-sized frame needs a pad byte, which the index must not count.
    video.frames[1].push_back(0);
    // Leaves the size odd in both cases: 700 becomes 701 and stays, while 701 becomes 702 and then
    // 703. The extra zeros follow the end of the JPEG data, so the picture still decodes. Using
    // the middle frame means that the offset of the third depends on correct padding.
    if (video.frames[1].size() % 2 == 0) video.frames[1].push_back(0);
    checkAvi(readAvi(buildAvi(video)), {32, 16, 10, 3});
}

TEST(AviWriter, JpegKeepsTheColours) {
    Image frame = makeImage(16, 16, rgb(200, 40, 30));
    const std::vector<uint8_t> jpeg = encodeJpeg(frame, 95);
    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load_from_memory(jpeg.data(), static_cast<int>(jpeg.size()), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    // JPEG is lossy, so a small error is allowed. Swapped red and blue would still fail by about
    // 170. The picture is one flat colour, so its first pixel speaks for all.
    EXPECT_NEAR(pixels[0], 200, 6);
    EXPECT_NEAR(pixels[1], 40, 6);
    EXPECT_NEAR(pixels[2], 30, 6);
    stbi_image_free(pixels);
}

const std::filesystem::path introPath = generatedData() / "video" / "fullVideo_r.AVI";

TEST(IntroFilm, IsAWellFormedMotionJpegAvi) {
    ASSERT_TRUE(std::filesystem::exists(introPath));
    checkAvi(readAvi(fileBytes(introPath)), {640, 480, 25, 100});
}

TEST(IntroFilm, LastsThreeToFiveSecondsAndStaysSmall) {
    const AviFile avi = readAvi(fileBytes(introPath));
    ASSERT_TRUE(avi.riffOk);
    // The rate of 25 is fixed here and matches the one checkAvi is given for this film: 100 frames
    // last 4 seconds.
    const double seconds = static_cast<double>(avi.frames.size()) / 25.0;
    EXPECT_GE(seconds, 3.0);
    EXPECT_LE(seconds, 5.0);
    EXPECT_LT(avi.bytes.size(), 6u * 1024 * 1024);
}

// Fades in from black and out to black, with the room, the car and the title
// in between.
TEST(IntroFilm, FadesInAndOut) {
    const AviFile avi = readAvi(fileBytes(introPath));
    ASSERT_EQ(avi.frames.size(), 100u);
    // Decodes frame i to one grey channel and returns its mean, scaled so that 0 is black and 1 is
    // white.
    auto meanBrightness = [&](size_t i) {
        int w = 0, h = 0, n = 0;
        unsigned char* p =
            stbi_load_from_memory(&avi.bytes[avi.frames[i].data], static_cast<int>(avi.frames[i].size), &w, &h, &n, 1);
        double sum = 0;
        for (int k = 0; k < w * h; ++k) sum += p[k];
        stbi_image_free(p);
        return sum / (w * h * 255.0);
    };
    EXPECT_LT(meanBrightness(0), 0.05);
    // Frame 70 is shown 2.8 seconds in, between the two fades.
    EXPECT_GT(meanBrightness(70), 0.4);
    EXPECT_LT(meanBrightness(99), 0.05);
}

}  // namespace
