// Tests of the sound bank's set-up: every source's role values, the buffers
// they play, the record's start offset, the listener, and the load's error
// report and repeat behaviour. Runs on OpenAL Soft's null driver.
#include "tests/audio/loaded_bank.h"

#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "contract/sound_files.h"

namespace {

// Checks the loaded bank by querying OpenAL itself and comparing the answers with one table of
// expected values per source. The table drives a parameterised test that runs once per row, and
// the missing-file cases walk through it again to show that roles survive a failed load. Most
// tests use a fixture that has already loaded the bank from a full folder; the missing-file cases
// prepare their own folder and load inside the test body. The bank and the current OpenAL context
// are process-wide, so every test ends by shutting the bank down.
struct SourceRow {
    SoundId id;
    const char* file;
    float gain;
    bool looping;
    std::array<float, 3> position;
};

// Fifteen sources play thirteen files: the two radio noises share one file and the lamp and TV
// buttons another. A changed role value in the bank has to be changed here too.
const SourceRow sourceTable[] = {
    {SoundId::EngineIdle, names::engineIdleSound, 0.05f, true, {0, 0, 0}},
    {SoundId::EngineAccelerate, names::engineAccelerateSound, 0.1f, false, {0, 0, 0}},
    {SoundId::EngineDrive, names::engineDriveSound, 0.085f, true, {0, 0, 0}},
    {SoundId::EngineBrake, names::engineBrakeSound, 0.05f, false, {0, 0, 0}},
    {SoundId::RadioNoise, names::radioNoiseSound, 0.05f, true, {-5.4f, 4.3f, -22.5f}},
    {SoundId::RadioNoiseShort, names::radioNoiseSound, 0.01f, false, {5.04f, -2.0f, -45.5f}},
    {SoundId::LampButton, names::buttonSound, 1.0f, false, {-8.8f, 0, -9.7f}},
    {SoundId::RadioMusic, names::radioStationSound, 0.0f, true, {-5.4f, 4.3f, -22.5f}},
    {SoundId::RecordMusic, names::recordTuneSound, 1.0f, true, {40.0f, -4.5f, -17.4f}},
    {SoundId::Crash, names::crashSound, 0.5f, false, {0, 0, 0}},
    {SoundId::GlassBreak, names::glassBreakSound, 1.0f, false, {0, 0, 0}},
    {SoundId::GlassHit, names::glassHitSound, 1.0f, false, {0, 0, 0}},
    {SoundId::CupBreak, names::cupBreakSound, 1.0f, false, {16.9f, -1.96f, -35.88f}},
    {SoundId::TvButton, names::buttonSound, 1.0f, false, {26.768f, 8.176f, -43.354f}},
    {SoundId::PhoneCall, names::phoneRingSound, 1.0f, false, {-7.4f, 0, -16.0f}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// SourceRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const SourceRow& row, std::ostream* out) { *out << soundIdName(row.id); }

// LoadedSoundBank already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SourceTable : public LoadedSoundBank, public ::testing::WithParamInterface<SourceRow> {};

TEST_P(SourceTable, SourceHasItsRoleValuesAfterLoading) {
    const SourceRow& row = GetParam();
    EXPECT_EQ(loadOutput, "");
    EXPECT_TRUE(alIsSource(alSource(row.id)));
    EXPECT_FLOAT_EQ(sourceFloat(row.id, AL_GAIN), row.gain);
    EXPECT_FLOAT_EQ(sourceFloat(row.id, AL_PITCH), 1.0f);
    EXPECT_EQ(sourceInt(row.id, AL_LOOPING), row.looping ? AL_TRUE : AL_FALSE);
    // Vectors are compared exactly, not within a tolerance, so the table must hold the same float
    // values as the bank.
    EXPECT_EQ(sourceVector(row.id, AL_POSITION), row.position);
    EXPECT_EQ(sourceVector(row.id, AL_VELOCITY), (std::array<float, 3>{0, 0, 0}));
    // A source that had been played and then stopped would read AL_STOPPED, so this shows that
    // loading starts nothing.
    EXPECT_EQ(sourceInt(row.id, AL_SOURCE_STATE), AL_INITIAL);
    // Distance attenuation is left at OpenAL's defaults.
    EXPECT_FLOAT_EQ(sourceFloat(row.id, AL_REFERENCE_DISTANCE), 1.0f);
    EXPECT_FLOAT_EQ(sourceFloat(row.id, AL_ROLLOFF_FACTOR), 1.0f);
    EXPECT_EQ(sourceInt(row.id, AL_SOURCE_RELATIVE), AL_FALSE);

    // The fixture files all differ in length, so the buffer's size and rate
    // tell which file the source plays.
    const SoundFixtureFile* file = findSoundFixture(row.file);
    ASSERT_NE(file, nullptr);
    const ALint buffer = sourceInt(row.id, AL_BUFFER);
    ASSERT_TRUE(alIsBuffer(static_cast<ALuint>(buffer)));
    ALint size = 0, frequency = 0, channels = 0, bits = 0;
    alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
    alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
    // AL_SIZE is in bytes and a 16-bit mono frame takes two: 2205 frames give 4410.
    EXPECT_EQ(size, toneFrameCount(file->tone) * 2);
    EXPECT_EQ(frequency, file->tone.sampleRate);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
}

// The source name becomes the test's suffix, so names must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(AllSources, SourceTable, ::testing::ValuesIn(sourceTable),
                         [](const auto& info) { return soundIdName(info.param.id); });

TEST_F(LoadedSoundBank, SourcesSharingAFileShareOneBuffer) {
    EXPECT_EQ(sourceInt(SoundId::RadioNoise, AL_BUFFER), sourceInt(SoundId::RadioNoiseShort, AL_BUFFER));
    EXPECT_EQ(sourceInt(SoundId::LampButton, AL_BUFFER), sourceInt(SoundId::TvButton, AL_BUFFER));
    for (ALuint buffer : soundBank().buffers) {
        EXPECT_TRUE(alIsBuffer(buffer));
    }
}

TEST_F(LoadedSoundBank, ListenerStartsAtOriginLookingDownNegativeZ) {
    // The -1 start values keep a query that writes nothing from passing as the expected zeros.
    std::array<float, 3> position{-1, -1, -1}, velocity{-1, -1, -1};
    std::array<float, 6> orientation{};
    alGetListenerfv(AL_POSITION, position.data());
    alGetListenerfv(AL_VELOCITY, velocity.data());
    alGetListenerfv(AL_ORIENTATION, orientation.data());
    EXPECT_EQ(position, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(velocity, (std::array<float, 3>{0, 0, 0}));
    // The first three floats are the direction looked in, the last three the up vector.
    EXPECT_EQ(orientation, (std::array<float, 6>{0, 0, -1, 0, 1, 0}));
}

// OpenAL Soft keeps a start offset given to a source that is not playing
// without reporting it (AL_SEC_OFFSET reads 0 until the source plays), so the
// offset is observed on the first play.
TEST_F(LoadedSoundBank, RecordMusicStartsTenSecondsInOnItsFirstPlayOnly) {
    EXPECT_FLOAT_EQ(sourceFloat(SoundId::RecordMusic, AL_SEC_OFFSET), 0.0f);

    playSound(SoundId::RecordMusic);
    const float firstStart = sourceFloat(SoundId::RecordMusic, AL_SEC_OFFSET);
    EXPECT_GE(firstStart, 10.0f);
    // The source mixes in real time, so some playback may pass between the play and the query; the
    // upper bound leaves half a second for it.
    EXPECT_LT(firstStart, 10.5f);

    stopAllSounds();
    playSound(SoundId::RecordMusic);
    // The offset is used up by the first play, so a replay after a stop begins near 0.
    EXPECT_LT(sourceFloat(SoundId::RecordMusic, AL_SEC_OFFSET), 0.5f);
}

TEST_F(LoadedSoundBank, OtherMusicStartsAtTheBeginning) {
    playSound(SoundId::RadioMusic);
    EXPECT_EQ(sourceState(SoundId::RadioMusic), AL_PLAYING);
    // The fixture tone lasts 0.6 s and loops, so the limit is half its length.
    EXPECT_LT(sourceFloat(SoundId::RadioMusic, AL_SEC_OFFSET), 0.3f);
}

TEST_F(LoadedSoundBank, LoadingAgainKeepsTheOpenBank) {
    // This must be a copy: a reference would follow the bank through the second load and compare
    // it with itself.
    const SoundBank before = soundBank();
    ALCcontext* context = alcGetCurrentContext();
    ::testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(alcGetCurrentContext(), context);
    EXPECT_EQ(soundBank().sources, before.sources);
    EXPECT_EQ(soundBank().buffers, before.buffers);
    for (ALuint source : soundBank().sources) {
        EXPECT_TRUE(alIsSource(source));
    }
}

TEST_F(LoadedSoundBank, ShutdownAndLoadAgainGivesAWorkingBank) {
    shutdownSoundBank();
    EXPECT_FALSE(soundBank().deviceOpen);
    // With no current context OpenAL queries have nothing to act on, so no source is read until
    // the bank is loaded again.
    EXPECT_EQ(alcGetCurrentContext(), nullptr);

    ::testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    ASSERT_TRUE(soundBank().deviceOpen);
    // A gain of 0.5 differs from OpenAL's default of 1, so the role values were applied to the new
    // sources as well.
    EXPECT_FLOAT_EQ(sourceFloat(SoundId::Crash, AL_GAIN), 0.5f);
    playSound(SoundId::EngineIdle);
    EXPECT_EQ(sourceState(SoundId::EngineIdle), AL_PLAYING);
}

// Loading with files missing from "sound/".
struct MissingFilesCase {
    const char* name;
    // Entries are matched by text against the fixture paths, so they must be written as the names
    // constants are.
    std::vector<std::string> missing;
    // When false, not even "sound/" is created and the missing list is not consulted.
    bool writeFolder;
    const char* expectedOutput;
};

void PrintTo(const MissingFilesCase& c, std::ostream* out) { *out << c.name; }

// Does not build on LoadedSoundBank, because each case must choose its files before the bank
// loads.
class MissingFiles : public ::testing::TestWithParam<MissingFilesCase> {
protected:
    void TearDown() override { shutdownSoundBank(); }
};

TEST_P(MissingFiles, ReportOnceAndKeepGoing) {
    const MissingFilesCase& c = GetParam();
    // Declared before the working-directory switch so that it is destroyed after it: the process
    // leaves the folder before the folder is deleted.
    TempFolder folder("roomdrive-audio");
    if (c.writeFolder) {
        ASSERT_TRUE(writeSoundFolder(folder.path(), c.missing));
    }
    WorkingDirectory workingDirectory(folder.path());

    ::testing::internal::CaptureStdout();
    loadSoundBank();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.expectedOutput);
    ASSERT_TRUE(soundBank().deviceOpen);

    // The sources exist and keep their roles; a source whose file is missing
    // has no buffer and plays nothing.
    for (const SourceRow& row : sourceTable) {
        EXPECT_TRUE(alIsSource(alSource(row.id))) << soundIdName(row.id);
        EXPECT_FLOAT_EQ(sourceFloat(row.id, AL_GAIN), row.gain) << soundIdName(row.id);
        const bool fileMissing =
            !c.writeFolder || std::find(c.missing.begin(), c.missing.end(), row.file) != c.missing.end();
        // Comparing the two booleans checks both directions: a missing file leaves buffer 0, and a
        // present one must have given a buffer. A missing button file therefore affects both
        // button sources.
        EXPECT_EQ(sourceInt(row.id, AL_BUFFER) == 0, fileMissing) << soundIdName(row.id);
        playSound(row.id);
        if (fileMissing) {
            // OpenAL moves a source played without a buffer straight to stopped, not back to
            // initial.
            EXPECT_EQ(sourceState(row.id), AL_STOPPED) << soundIdName(row.id);
        }
    }
    // No result is checked from here on; the calls only have to run through while some sources
    // have no buffer.
    selectEngineSound(SoundId::EngineAccelerate, false);
    updateListener(10.0, 20.0, 30.0);
    nudgeRecordPitch(0.1);
    stopAllSounds();
}

// The report is one line however many files fail: one, two or all thirteen give the same output.
INSTANTIATE_TEST_SUITE_P(
    SoundFolder, MissingFiles,
    ::testing::Values(
        MissingFilesCase{"NoneMissing", {}, true, ""},
        MissingFilesCase{"OneMissing", {names::crashSound}, true, "error loading sounds\n"},
        MissingFilesCase{"TwoMissing", {names::engineIdleSound, names::phoneRingSound}, true, "error loading sounds\n"},
        MissingFilesCase{"SharedFileMissing", {names::buttonSound}, true, "error loading sounds\n"},
        MissingFilesCase{"NoSoundFolder", {}, false, "error loading sounds\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
