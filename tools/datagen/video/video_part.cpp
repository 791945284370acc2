// The "video" part of the data generator: the intro film
// "video/fullVideo_r.AVI" as Motion-JPEG in an AVI container. Depends on the
// generator frame, the film's frames and the AVI writer.
#include <filesystem>

#include "contract/screen_files.h"
#include "tools/datagen/data_part.h"
#include "tools/datagen/video/avi_writer.h"
#include "tools/datagen/video/intro_film.h"

namespace {

// High enough that the title lettering stays clean, low enough that four
// seconds stay around two megabytes.
constexpr int jpegQuality = 85;

void generateVideo(const std::filesystem::path& root) {
    MjpegVideo video;
    video.width = introWidth;
    video.height = introHeight;
    video.framesPerSecond = introFramesPerSecond;
    const Image backdrop = introBackdrop();
    for (int i = 0; i < introFrameCount; ++i) video.frames.push_back(encodeJpeg(introFrame(i, backdrop), jpegQuality));
    writeAvi(root / names::introFilm, video);
}

[[maybe_unused]] const int registered = registerDataPart({"video", generateVideo});

}  // namespace
