// Motion-JPEG AVI writer: RIFF 'AVI ' with hdrl (avih, one strl with strh and
// a BITMAPINFOHEADER strf, and for a film with sound a second strl with a PCM
// WAVEFORMATEX), movi with one '00dc' chunk per frame (each followed by its
// '01wb' sound), and idx1.
// Depends on stb_image_write (implementation in libstb).
#include "tools/datagen/video/avi_writer.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include <stb/stb_image_write.h>

namespace {

void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xff));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void putFourCc(std::vector<uint8_t>& out, const char* code) { out.insert(out.end(), code, code + 4); }

void patch32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Opens a chunk or list and returns where its size field is, to be patched
// by closeChunk once the contents are written.
size_t openChunk(std::vector<uint8_t>& out, const char* id, const char* listType = nullptr) {
    putFourCc(out, id);
    const size_t sizeAt = out.size();
    put32(out, 0);
    if (listType) putFourCc(out, listType);
    return sizeAt;
}

void closeChunk(std::vector<uint8_t>& out, size_t sizeAt) {
    patch32(out, sizeAt, static_cast<uint32_t>(out.size() - sizeAt - 4));
    if (out.size() % 2) out.push_back(0);  // RIFF chunks are word aligned
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodeJpeg(const Image& image, int quality) {
    std::vector<uint8_t> rgbPixels;
    rgbPixels.reserve(static_cast<size_t>(image.width) * image.height * 3);
    for (size_t i = 0; i < image.pixels.size(); i += 4)
        rgbPixels.insert(rgbPixels.end(), &image.pixels[i], &image.pixels[i] + 3);
    std::vector<uint8_t> jpeg;
    if (!stbi_write_jpg_to_func(appendBytes, &jpeg, image.width, image.height, 3, rgbPixels.data(), quality))
        throw std::runtime_error("JPEG encoding failed");
    return jpeg;
}

namespace {

// The sound that goes beside frame `frame`: the samples from its start to the
// next frame's start, so that the two streams stay in step.
std::pair<size_t, size_t> soundSpan(const MjpegVideo& video, size_t frame) {
    auto at = [&](size_t f) {
        return std::min(video.sound.size(), f * static_cast<size_t>(video.soundRate) / video.framesPerSecond);
    };
    const bool last = frame + 1 == video.frames.size();
    return {at(frame), last ? video.sound.size() : at(frame + 1)};
}

void putStreamHeader(std::vector<uint8_t>& out, const char* type, const char* handler, uint32_t scale, uint32_t rate,
                     uint32_t length, uint32_t bufferSize, uint32_t sampleSize, const MjpegVideo& video) {
    const size_t strh = openChunk(out, "strh");
    putFourCc(out, type);
    putFourCc(out, handler);
    put32(out, 0);      // flags
    put16(out, 0);      // priority
    put16(out, 0);      // language
    put32(out, 0);      // initial frames
    put32(out, scale);  // rate / scale = units per second
    put32(out, rate);
    put32(out, 0);       // start
    put32(out, length);  // length in units
    put32(out, bufferSize);
    put32(out, 0xffffffff);  // quality: driver default
    put32(out, sampleSize);  // 0 when the units vary in size
    put16(out, 0);           // frame rectangle: left, top, right, bottom
    put16(out, 0);
    put16(out, static_cast<uint16_t>(video.width));
    put16(out, static_cast<uint16_t>(video.height));
    closeChunk(out, strh);
}

}  // namespace

std::vector<uint8_t> buildAvi(const MjpegVideo& video) {
    const bool hasSound = !video.sound.empty();
    const uint32_t frameCount = static_cast<uint32_t>(video.frames.size());
    // A lengthless film tells nobody how long it is.
    const uint32_t toldFrames = video.lengthless ? 0 : frameCount;
    const uint32_t toldSamples = video.lengthless ? 0 : static_cast<uint32_t>(video.sound.size());
    size_t largest = 0;
    size_t total = 0;
    for (const auto& frame : video.frames) largest = std::max(largest, frame.size()), total += frame.size();
    const uint32_t bufferSize = static_cast<uint32_t>(largest + 8);
    uint32_t bytesPerSecond =
        frameCount ? static_cast<uint32_t>(total / frameCount * static_cast<size_t>(video.framesPerSecond)) : 0;
    if (hasSound) bytesPerSecond += static_cast<uint32_t>(video.soundRate * 2);

    std::vector<uint8_t> out;
    const size_t riff = openChunk(out, "RIFF", "AVI ");

    const size_t hdrl = openChunk(out, "LIST", "hdrl");
    const size_t avih = openChunk(out, "avih");
    put32(out, static_cast<uint32_t>(1000000 / video.framesPerSecond));  // microseconds per frame
    put32(out, bytesPerSecond);                                          // max bytes per second
    put32(out, 0);                                                       // padding granularity
    put32(out, video.lengthless ? 0 : 0x10);                             // AVIF_HASINDEX
    put32(out, toldFrames);                                              // total frames
    put32(out, 0);                                                       // initial frames
    put32(out, hasSound ? 2 : 1);                                        // streams
    put32(out, bufferSize);                                              // suggested buffer size
    put32(out, static_cast<uint32_t>(video.width));
    put32(out, static_cast<uint32_t>(video.height));
    for (int i = 0; i < 4; ++i) put32(out, 0);  // reserved
    closeChunk(out, avih);

    const size_t strl = openChunk(out, "LIST", "strl");
    putStreamHeader(out, "vids", "MJPG", 1, static_cast<uint32_t>(video.framesPerSecond), toldFrames, bufferSize, 0,
                    video);
    const size_t strf = openChunk(out, "strf");  // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, static_cast<uint32_t>(video.width));
    put32(out, static_cast<uint32_t>(video.height));
    put16(out, 1);   // planes
    put16(out, 24);  // bits per pixel once decoded
    putFourCc(out, "MJPG");
    put32(out, static_cast<uint32_t>(video.width * video.height * 3));
    for (int i = 0; i < 4; ++i) put32(out, 0);  // resolution and palette: unused
    closeChunk(out, strf);
    closeChunk(out, strl);

    if (hasSound) {
        const size_t soundList = openChunk(out, "LIST", "strl");
        const uint32_t rate = static_cast<uint32_t>(video.soundRate);
        putStreamHeader(out, "auds", "\0\0\0\0", 1, rate, toldSamples, rate / video.framesPerSecond * 2 + 16, 2, video);
        const size_t waveFormat = openChunk(out, "strf");  // WAVEFORMATEX, plain PCM
        put16(out, 1);                                     // PCM
        put16(out, 1);                                     // channels
        put32(out, rate);                                  // samples per second
        put32(out, rate * 2);                              // bytes per second
        put16(out, 2);                                     // block align
        put16(out, 16);                                    // bits per sample
        put16(out, 0);                                     // no extra format bytes
        closeChunk(out, waveFormat);
        closeChunk(out, soundList);
    }
    closeChunk(out, hdrl);

    const size_t movi = openChunk(out, "LIST", "movi");
    const size_t moviType = movi + 4;  // index offsets count from the 'movi' type code
    struct IndexEntry {
        const char* id;
        uint32_t offset, size;
    };
    std::vector<IndexEntry> index;
    for (size_t i = 0; i < video.frames.size(); ++i) {
        const auto& frame = video.frames[i];
        index.push_back({"00dc", static_cast<uint32_t>(out.size() - moviType), static_cast<uint32_t>(frame.size())});
        const size_t chunk = openChunk(out, "00dc");
        out.insert(out.end(), frame.begin(), frame.end());
        closeChunk(out, chunk);
        if (!hasSound) continue;
        const auto [from, to] = soundSpan(video, i);
        index.push_back({"01wb", static_cast<uint32_t>(out.size() - moviType), static_cast<uint32_t>((to - from) * 2)});
        const size_t samples = openChunk(out, "01wb");
        for (size_t k = from; k < to; ++k) put16(out, static_cast<uint16_t>(video.sound[k]));
        closeChunk(out, samples);
    }
    closeChunk(out, movi);

    if (!video.lengthless) {
        const size_t idx1 = openChunk(out, "idx1");
        for (const IndexEntry& entry : index) {
            putFourCc(out, entry.id);
            put32(out, 0x10);  // AVIIF_KEYFRAME: every JPEG frame and every sound block stands alone
            put32(out, entry.offset);
            put32(out, entry.size);
        }
        closeChunk(out, idx1);
    }
    closeChunk(out, riff);
    return out;
}

void writeAvi(const std::filesystem::path& path, const MjpegVideo& video) {
    const std::vector<uint8_t> bytes = buildAvi(video);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}
