// Sound bank fixtures for tests: the thirteen stand-in WAV files, a temp
// folder and a working-directory switch.
//
// Depends on the WAV writer beside it and POSIX mkdtemp.
#include "tests/audio/sound_fixtures.h"

#include <cstdlib>

#include "contract/sound_files.h"

namespace {

// Lengths differ file by file. The accelerate and brake sounds are short so
// that tests see them end quickly; the brake is longer than the 0.83 s attack
// skip; the record music is longer than its 10 s start offset.
constexpr std::array<SoundFixtureFile, 13> fixtures = {{
    {names::engineIdleSound, {1.00, 22050, 440.0, 0.5}},
    {names::engineAccelerateSound, {0.30, 22050, 330.0, 0.5}},
    {names::engineDriveSound, {0.50, 22050, 550.0, 0.5}},
    {names::engineBrakeSound, {1.10, 22050, 220.0, 0.5}},
    {names::radioNoiseSound, {0.40, 22050, 1000.0, 0.3}},
    {names::radioStationSound, {0.60, 22050, 660.0, 0.5}},
    {names::buttonSound, {0.10, 22050, 880.0, 0.5}},
    {names::recordTuneSound, {12.00, 22050, 392.0, 0.5}},
    {names::crashSound, {0.20, 22050, 150.0, 0.5}},
    {names::glassBreakSound, {0.25, 22050, 1200.0, 0.5}},
    {names::glassHitSound, {0.15, 22050, 1500.0, 0.5}},
    {names::cupBreakSound, {0.35, 22050, 1300.0, 0.5}},
    {names::phoneRingSound, {0.45, 22050, 700.0, 0.5}},
}};

}  // namespace

const std::array<SoundFixtureFile, 13>& soundFixtureFiles() { return fixtures; }

const SoundFixtureFile* findSoundFixture(const std::string& path) {
    for (const SoundFixtureFile& f : fixtures) {
        if (path == f.path) return &f;
    }
    return nullptr;
}

TempFolder::TempFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

bool writeSoundFolder(const std::filesystem::path& root, const std::vector<std::string>& skip) {
    std::error_code error;
    std::filesystem::create_directories(root / "sound", error);
    if (error) return false;
    for (const SoundFixtureFile& f : fixtures) {
        bool skipped = false;
        for (const std::string& s : skip) skipped = skipped || s == f.path;
        if (!skipped && !writeToneWav(root / f.path, f.tone)) return false;
    }
    return true;
}

WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

WorkingDirectory::~WorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}
