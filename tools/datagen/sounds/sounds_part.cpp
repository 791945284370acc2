// The data generator's "sounds" part: synthesises the thirteen WAV files the
// sound bank loads and writes them under <data folder>/sound/.
// The levels are set here, side by side, because the game plays the files at
// very different gains: the engine sounds play at 0.05 to 0.1, so they are
// written near full scale; the one-shots played at gain 1 (button, glass, cup,
// telephone, record) are written lower so they do not drown the rest; the crash
// plays at |speed| / 3000, so it is written loud too.
// Depends on data_part.h, sound_recipes.h, wav_writer.h.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "contract/sound_files.h"
#include "tools/datagen/data_part.h"
#include "tools/datagen/sounds/sound_recipes.h"
#include "tools/datagen/sounds/wav_writer.h"

namespace {

struct SoundFile {
    const char* name;  // under the data folder
    sounds::Sound (*make)();
    float peak;  // written peak level, 1 = full scale
};

// In the order the sound bank loads them.
const SoundFile soundFiles[] = {
    {names::engineIdleSound, sounds::makeEngineIdle, 0.94f},
    {names::engineAccelerateSound, sounds::makeEngineAccelerate, 0.94f},
    {names::engineDriveSound, sounds::makeEngineDrive, 0.94f},
    {names::engineBrakeSound, sounds::makeEngineBrake, 0.94f},
    {names::radioNoiseSound, sounds::makeRadioNoise, 0.8f},
    {names::radioStationSound, sounds::makeStationIdent, 0.85f},
    {names::buttonSound, sounds::makeButtonClick, 0.6f},
    {names::recordTuneSound, sounds::makeRecordTune, 0.8f},
    {names::crashSound, sounds::makeToyCrash, 0.94f},
    {names::glassBreakSound, sounds::makeGlassBreak, 0.7f},
    {names::glassHitSound, sounds::makeGlassClink, 0.5f},
    {names::cupBreakSound, sounds::makeCupBreak, 0.7f},
    {names::phoneRingSound, sounds::makePhoneRing, 0.6f},
};

void generateSounds(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::create_directories(root / "sound", error);
    for (const SoundFile& file : soundFiles) {
        sounds::Sound sound = file.make();
        sounds::normalisePeak(sound.samples, file.peak);
        if (!sounds::writeWav(root / file.name, sound))
            std::cerr << "Can not write sound file " << (root / file.name).string() << std::endl;
    }
}

[[maybe_unused]] const int registered = registerDataPart({"sounds", generateSounds});

}  // namespace
