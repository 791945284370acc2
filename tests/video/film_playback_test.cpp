// The intro film player on real films in a virtual X server: films of known
// and unknown length play to their end, a soundtrack is sent to the audio
// output, a missing file is reported as not shown; and the waiting rule as a
// table. Fixture films are written with the data generator's AVI writer.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "shell/intro_video.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/video/avi_writer.h"

namespace {

struct DeadlineCase {
    const char* what;
    FilmWatch watch;
    double expected;
};

class FilmDeadline : public testing::TestWithParam<DeadlineCase> {};

TEST_P(FilmDeadline, WaitsAsLongAsTheFilmNeeds) {
    EXPECT_DOUBLE_EQ(filmDeadline(GetParam().watch), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilmDeadline,
    testing::Values(DeadlineCase{"opening", {false, 0, false, 0, 0}, 10.0},
                    DeadlineCase{"opening ignores a length", {false, 0, true, 60, 0}, 10.0},
                    DeadlineCase{"known length", {true, 1.5, true, 4, 3}, 1.5 + 4 + 5},
                    DeadlineCase{"long known length", {true, 2, true, 120, 50}, 2 + 120 + 5},
                    DeadlineCase{"unknown length, still moving", {true, 1.5, false, 0, 31}, 31 + 10},
                    DeadlineCase{"unknown length, stalled since opening", {true, 1.5, false, 0, 1.5}, 1.5 + 10}),
    [](const testing::TestParamInfo<DeadlineCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A small film: a bright disc crossing a blue field, with an optional tone.
MjpegVideo fixtureFilm(double seconds, bool withSound, bool lengthless = false) {
    MjpegVideo video;
    video.width = 64;
    video.height = 48;
    video.framesPerSecond = 10;
    video.lengthless = lengthless;
    const int frames = static_cast<int>(seconds * video.framesPerSecond);
    for (int i = 0; i < frames; ++i) {
        Image frame = makeImage(64, 48, rgb(40, 60, 200));
        fillCircle(frame, {4.0f + 56.0f * i / frames, 24}, 6, rgb(255, 240, 80));
        video.frames.push_back(encodeJpeg(frame, 80));
    }
    if (withSound) {
        video.soundRate = 22050;
        for (int k = 0; k < static_cast<int>(seconds * video.soundRate); ++k)
            video.sound.push_back(static_cast<int16_t>(8000 * std::sin(2 * 3.141592653589793 * 440 * k / 22050.0)));
    }
    return video;
}

std::filesystem::path writeFixture(const std::string& name, const MjpegVideo& video) {
    const std::filesystem::path path = std::filesystem::path(FILM_TEST_FOLDER) / name;
    writeAvi(path, video);
    return path;
}

TEST(FilmPlayback, SilentFilmOfKnownLengthPlaysToItsEnd) {
    const std::string path = writeFixture("silent.avi", fixtureFilm(1.0, false)).string();
    const FilmPlayback played = playFilm(path.c_str());
    EXPECT_TRUE(played.shown);
    EXPECT_TRUE(played.reachedEnd);
    EXPECT_FALSE(played.gaveUp);
    EXPECT_TRUE(played.lengthKnownWhenOpened);
    EXPECT_NEAR(played.length, 1.0, 0.15);
    EXPECT_FALSE(played.soundPlayed) << "a silent film opens no audio output";
}

TEST(FilmPlayback, SoundtrackIsHeard) {
    const std::string path = writeFixture("sound.avi", fixtureFilm(1.5, true)).string();
    const FilmPlayback played = playFilm(path.c_str());
    EXPECT_TRUE(played.shown);
    EXPECT_TRUE(played.reachedEnd);
    EXPECT_TRUE(played.soundPlayed);
}

// Longer than the margin we allow past a known length: a film whose length
// the player cannot tell must not be cut after it.
TEST(FilmPlayback, FilmOfUnknownLengthIsNotCut) {
    const double seconds = filmEndMargin + 2.5;
    const std::string path = writeFixture("lengthless.avi", fixtureFilm(seconds, false, true)).string();
    const auto start = std::chrono::steady_clock::now();
    const FilmPlayback played = playFilm(path.c_str());
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(played.shown);
    EXPECT_FALSE(played.lengthKnownWhenOpened) << "the fixture should hide its length, told " << played.length;
    EXPECT_FALSE(played.gaveUp);
    EXPECT_TRUE(played.reachedEnd);
    EXPECT_GT(took, seconds - 0.5);
}

TEST(FilmPlayback, MissingFileIsNotShown) {
    const FilmPlayback played = playFilm((std::string(FILM_TEST_FOLDER) + "/no such film.avi").c_str());
    EXPECT_FALSE(played.shown);
    EXPECT_FALSE(played.reachedEnd);
}

}  // namespace
