// Sound bank fixtures for tests: a temporary game folder holding "sound/"
// with the bank's thirteen WAV files, and switching the working directory to
// it (the bank reads its files relative to the working directory).
//
// Every file has its own length, so a test can tell from a buffer's size
// which file it was loaded from. Depends on the WAV writer beside it.
#pragma once

#include "tests/audio/wav_fixture.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct SoundFixtureFile {
    const char* path;  // relative to the game folder
    ToneSpec tone;
};

// The thirteen files in the bank's buffer order, with their test tones.
const std::array<SoundFixtureFile, 13>& soundFixtureFiles();

// The fixture entry for a path such as "sound/call.wav"; nullptr if unknown.
const SoundFixtureFile* findSoundFixture(const std::string& path);

// A fresh folder under the system's temp folder, removed with its contents.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "roomdrive-test");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Writes root/sound/ with every fixture file except those listed in skip.
bool writeSoundFolder(const std::filesystem::path& root, const std::vector<std::string>& skip = {});

// Makes folder the working directory until destroyed.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& folder);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};
