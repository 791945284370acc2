// TGA payload: walks the file as the decoder reads it, counting bytes instead
// of reading pixels: the ID field, for colour-mapped files the palette (after
// as many bytes as the first entry's index, as the decoder skips them), then
// width x height pixels, raw or in run-length packets (one pixel per repeat
// packet, `count` pixels per raw packet, the last packet cut at the image's end).
#include "assets/tga_payload.h"

namespace assets {
namespace {

int le16(const uint8_t* p) { return p[0] | (p[1] << 8); }

constexpr std::size_t headerBytes = 18;

// Channels of a pixel of `bits` (0 when the decoder refuses it); 15- and 16-bit
// colour is read as two bytes per pixel.
int channelsOf(int bits, bool grey) {
    switch (bits) {
    case 8: return 1;
    case 16: return grey ? 2 : 3;
    case 15: return 3;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

int bytesPerEntry(int bits, bool grey) {
    if (bits == 15 || (bits == 16 && !grey)) return 2;
    return channelsOf(bits, grey);
}

}  // namespace

bool looksLikeTga(const uint8_t* data, std::size_t size) {
    if (!data || size < headerBytes) return false;
    const int colourMapType = data[1];
    const int imageType = data[2];
    if (colourMapType > 1) return false;
    if (colourMapType == 1) {
        if (imageType != 1 && imageType != 9) return false;
        const int paletteBits = data[7];
        if (paletteBits != 8 && paletteBits != 15 && paletteBits != 16 && paletteBits != 24 && paletteBits != 32)
            return false;
    } else if (imageType != 2 && imageType != 3 && imageType != 10 && imageType != 11) {
        return false;
    }
    if (le16(data + 12) < 1 || le16(data + 14) < 1) return false;
    const int bits = data[16];
    if (colourMapType == 1 && bits != 8 && bits != 16) return false;
    return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool tgaPayloadComplete(const uint8_t* data, std::size_t size) {
    if (!looksLikeTga(data, size)) return false;
    const bool indexed = data[1] != 0;
    const int imageType = data[2];
    const bool rle = imageType >= 8;
    const bool grey = (imageType & 7) == 3;
    const uint64_t width = static_cast<uint64_t>(le16(data + 12));
    const uint64_t height = static_cast<uint64_t>(le16(data + 14));
    const int bits = data[16];

    uint64_t pos = headerBytes + data[0];  // the ID field
    uint64_t pixelBytes = 0;
    if (indexed) {
        const int paletteBits = data[7];
        const uint64_t paletteLength = static_cast<uint64_t>(le16(data + 5));
        if (paletteLength == 0) return false;
        pos += static_cast<uint64_t>(le16(data + 3)) + paletteLength * bytesPerEntry(paletteBits, false);
        pixelBytes = bits == 8 ? 1 : 2;
    } else {
        pixelBytes = static_cast<uint64_t>(bytesPerEntry(bits, grey));
    }
    if (pixelBytes == 0) return false;

    const uint64_t pixels = width * height;
    if (!rle) return pos + pixels * pixelBytes <= size;
    for (uint64_t done = 0; done < pixels;) {
        if (pos >= size) return false;
        const int command = data[pos++];
        const uint64_t count = 1 + static_cast<uint64_t>(command & 127);
        const uint64_t taken = count < pixels - done ? count : pixels - done;
        pos += (command & 128) ? pixelBytes : taken * pixelBytes;
        if (pos > size) return false;
        done += taken;
    }
    return true;
}

}  // namespace assets
