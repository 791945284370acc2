// TGA payload: whether a file the decoder takes for a TGA holds every byte its
// header promises (palette, pixels, run-length packets). The decoder reads
// missing bytes as zeros without a word, which would turn a 100-byte file
// claiming thousands of pixels a side into a huge picture of nothing.
#pragma once

#include <cstddef>
#include <cstdint>

namespace assets {

// The header test the decoder applies (stb_image's, which tries TGA last: every
// other format it knows starts with a second byte above 1, which no TGA has).
bool looksLikeTga(const uint8_t* data, std::size_t size);

// The file is a TGA and holds its whole payload.
bool tgaPayloadComplete(const uint8_t* data, std::size_t size);

}  // namespace assets
