// The whole game, heard: `game` runs in a real window with OpenAL Soft's
// wave-file output, and the recording must carry the idle engine.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/audio/wave_capture.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

// Starts the game in `folder` with its console going to `log`.
pid_t startGame(const fs::path& folder, const fs::path& log) {
    const std::string command =
        "cd '" + folder.string() + "' && exec '" GAME_EXECUTABLE "' > '" + log.string() + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ);
    return pid;
}

}  // namespace

TEST(GameSound, TheIdleEngineIsAudibleFromTheStart) {
    const fs::path work = fs::temp_directory_path() / ("roomdrive_sound_" + std::to_string(getpid()));
    fs::create_directories(work);
    const fs::path config = work / "alsoft.conf";
    const fs::path recording = work / "game.wav";
    const fs::path log = work / "game.log";
    ASSERT_TRUE(writeWaveCaptureConfig(config, recording));
    useOpenAlConfig(config);  // the child inherits it

    const pid_t game = startGame(ROOMDRIVE_DATA_DIR, log);
    ASSERT_GT(game, 0);
    ASSERT_TRUE(waitFor([&] { return readFile(log).find("starting game loop...") != std::string::npos; }, 120))
        << readFile(log);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::system("xdotool search --name Roomdrive windowfocus --sync key Escape > /dev/null 2>&1");
    int status = 0;
    const bool ended = waitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, 30);
    if (!ended) kill(game, SIGKILL);
    ASSERT_TRUE(ended) << readFile(log);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string console = readFile(log);
    EXPECT_EQ(console.find("error loading sounds"), std::string::npos) << console;
    const std::optional<RecordedWav> wav = readWav(recording);
    ASSERT_TRUE(wav.has_value());
    ASSERT_GT(wav->seconds(), 2.0);
    // The engine idles at gain 0.05 from the first frame; the radio hiss at 0.05 joins it.
    const double level = rmsLevel(*wav, wav->seconds() - 2.0, 1.5);
    EXPECT_GT(level, 0.005) << "recorded " << wav->seconds() << " s";
    fs::remove_all(work);
}
