// Test WAV writer: small mono 16-bit PCM files (sine tones or silence) that
// stand in for the game's sounds in tests.
//
// Depends on the standard library only.
#pragma once

#include <filesystem>

struct ToneSpec {
    double seconds = 1.0;
    int sampleRate = 22050;
    double frequency = 440.0;  // Hz
    double amplitude = 0.5;    // of full scale; 0 writes silence
};

// Number of sample frames this tone holds.
int toneFrameCount(const ToneSpec& tone);

// Writes a mono 16-bit PCM WAV; false when the file cannot be written.
bool writeToneWav(const std::filesystem::path& file, const ToneSpec& tone);
