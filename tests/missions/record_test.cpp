// The record player: the close-up, the pitch drift and the W and S nudges,
// the count in the good band, the finish at ten at two frame rates, the
// heading window, and Tab. Runs with and without an audio device: without
// one the sound bank keeps the pitch itself.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

// Places the car at the record player and follows the pitch, the count and the close-up frame by
// frame. The pitch sinks by itself in every frame, W and S push it up or down, and the count goes
// on while the speed stays in the good band. Each test builds its own MissionGame first and then
// calls enterRecordPlayer, which only sets the scene: the close-up starts with the next frame.
// Results are read from the mission state, the HUD, the camera and the sound bank.
const int recordTarget = target::record;

// The default heading of 210 lies in the middle of the range in which the record player works, 200
// to 220.
void enterRecordPlayer(MissionGame& game, float heading = 210.0f) {
    useObjects({missionObjectNamed(names::record)});
    placeInTarget(game, recordTarget, heading);
}

class RecordAtFrameRate : public testing::TestWithParam<double> {};

// The player watches the speed and holds W whenever it has dropped below 1.
TEST_P(RecordAtFrameRate, HeldInTheBandItCountsToTenAndFinishes) {
    MissionGame game(GetParam());
    enterRecordPlayer(game);
    game.frame();
    ASSERT_TRUE(missionState().recordMode);
    ASSERT_TRUE(missionState().recordInTune);
    // The ten seconds are measured from here, the moment the speed counts as in tune, and not from
    // the start of the game.
    const double tunedFrom = missionState().recordTuneTime;
    EXPECT_TRUE(game.camera().closeUp);
    EXPECT_EQ(game.camera().closeUpKind, CloseUpKind::Record);
    EXPECT_EQ(hud().fixtureOverlay, FixtureOverlay::Record);
    EXPECT_FALSE(hud().missionMenu);

    int lowestCount = 0;
    // The limit of 15 seconds ends the loop if the task never completes; the assertion after it
    // then reports the failure.
    while (!missionProgress().flags[RecordPlayed] && game.now() < tunedFrom + 15.0) {
        ASSERT_TRUE(missionState().recordInTune) << "left the band at " << missionState().recordSpeed;
        ASSERT_GE(missionState().recordCount, lowestCount);
        lowestCount = missionState().recordCount;
        // Without a key the pitch falls by 0.003 a frame and with W it rises by 0.003, so pressing
        // W only below 1 keeps it swinging closely around 1.
        if (missionState().recordSpeed < 1.0) holdForNextFrame(game, 'W');
        game.frame();
    }
    ASSERT_TRUE(missionProgress().flags[RecordPlayed]);
    // The same bounds hold at 60 and at 30 frames per second, so the count has to follow the clock
    // and not the number of frames.
    EXPECT_GT(game.now(), tunedFrom + 10.0);
    EXPECT_LT(game.now(), tunedFrom + 10.5);
    EXPECT_EQ(missionState().recordCount, 10);
    // Completing the record task adds no points of its own, so these 1000 were paid while the
    // count ran.
    EXPECT_EQ(hud().score, 5 * 200);
    EXPECT_EQ(hud().rewards[9], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.5);
    // Wherever the last nudge left the pitch, the finish sets it back to exactly 1.
    EXPECT_FLOAT_EQ(soundPitch(SoundId::RecordMusic), 1.0f);
    EXPECT_FALSE(missionState().recordMode);
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_EQ(hud().fixtureOverlay, FixtureOverlay::None);
    // W built up speed during the close-up; the finish stopped the car (one
    // input step may have followed).
    EXPECT_LE(game.car().speed, 50);

    // The record keeps turning at its own speed.
    ASSERT_EQ(objectAnimations().size(), 1u);
    const ObjectAnimation& spin = objectAnimations()[0];
    EXPECT_TRUE(spin.spinning);
    EXPECT_FLOAT_EQ(spin.speed, -2.0f);
    // The animation carries the frame factor of the running game, and one frame turns the record
    // by speed / frameFactor. With the speed at -2 the angle therefore falls by 2 / frameFactor.
    EXPECT_DOUBLE_EQ(spin.frameFactor, game.state().timing.frameFactor);
    const double before = objectNamed(names::record)->rotationY;
    game.frame();
    EXPECT_NEAR(objectNamed(names::record)->rotationY, before - 2.0 / spin.frameFactor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, RecordAtFrameRate, testing::Values(60.0, 30.0));

// One key held for a number of frames, with the pitch and the gauge expected afterwards. The pitch
// starts at 1 and the gauge at 0.
struct DriftCase {
    const char* name;
    int key;  // 0: none
    int frames;
    double pitch;
    double gauge;
};

void PrintTo(const DriftCase& c, std::ostream* out) { *out << c.name; }

class RecordDrift : public testing::TestWithParam<DriftCase> {};

TEST_P(RecordDrift, MovesThePitchPerFrame) {
    const DriftCase& c = GetParam();
    MissionGame game;
    if (c.key) game.hold(c.key, 0.0, 100.0);
    game.runUntil(0.5);  // the key is already down when the car arrives
    enterRecordPlayer(game);
    for (int i = 0; i < c.frames; ++i) game.frame();
    EXPECT_NEAR(soundPitch(SoundId::RecordMusic), c.pitch, 1e-4);
    EXPECT_NEAR(hud().recordGauge, c.gauge, 1e-6);
    // The last change made to the pitch in a frame: the key's nudge if one is held, otherwise the
    // drift. recordSpeed was taken just before it, so with W held a pitch of 1.06 goes with a
    // recordSpeed of 1.054.
    const double lastNudge = c.key == 'W' ? 0.006 : c.key == 'S' ? -0.006 : -0.003;
    EXPECT_NEAR(missionState().recordSpeed, soundPitch(SoundId::RecordMusic) - lastNudge, 1e-6)
        << "recordSpeed lags one nudge behind the music";
}

// The drift of -0.003 acts in every case and a key adds 0.006 either way, which makes +0.003 a
// frame with W and -0.009 with S. Fifty frames of S thus bring the pitch from 1 to 0.55. The gauge
// works alike with -0.002 and 0.004.
INSTANTIATE_TEST_SUITE_P(Keys, RecordDrift,
                         testing::Values(DriftCase{"Drift", 0, 10, 1.0 - 0.003 * 10, -0.002 * 10},
                                         DriftCase{"Forward", 'W', 20, 1.0 + 0.003 * 20, 0.002 * 20},
                                         DriftCase{"Back", 'S', 50, 1.0 - 0.009 * 50, -0.006 * 50}));

TEST(RecordPlayer, BelowATenthOnlyTheForwardKeyActs) {
    MissionGame game;
    game.hold('S', 0.0, 100.0);
    game.runUntil(0.5);
    enterRecordPlayer(game);
    // At 0.009 a frame the pitch needs about 100 frames to fall from 1 to 0.1, so 150 are enough
    // to reach the lowest value.
    for (int i = 0; i < 150; ++i) game.frame();
    const float lowest = soundPitch(SoundId::RecordMusic);
    EXPECT_LT(lowest, 0.1f);
    // The fall ends only after a step has gone below 0.1. As a step is 0.009, the pitch comes to
    // rest slightly under 0.1 and not exactly on it.
    EXPECT_GT(lowest, 0.08f);
    for (int i = 0; i < 50; ++i) game.frame();
    // Fifty more frames with S held change nothing: neither the key nor the drift acts down here.
    EXPECT_FLOAT_EQ(soundPitch(SoundId::RecordMusic), lowest);
    EXPECT_FALSE(missionState().recordInTune);
}

struct HeadingCase {
    float heading;
    bool works;
};

void PrintTo(const HeadingCase& c, std::ostream* out) { *out << "heading " << c.heading; }

class RecordHeading : public testing::TestWithParam<HeadingCase> {};

TEST_P(RecordHeading, OnlyStrictlyBetween200And220) {
    MissionGame game;
    enterRecordPlayer(game, GetParam().heading);
    game.frame();
    EXPECT_EQ(missionState().recordMode, GetParam().works);
    EXPECT_EQ(game.camera().closeUp, GetParam().works);
    // The spin is created when the record player first works, so a wrong heading must leave the
    // list empty.
    EXPECT_EQ(objectAnimations().size(), GetParam().works ? 1u : 0u);
}

// Both ends are excluded, so 200 and 220 fail while half a degree further in works. 30 is the
// direction opposite to 210.
INSTANTIATE_TEST_SUITE_P(Headings, RecordHeading,
                         testing::Values(HeadingCase{200.0f, false}, HeadingCase{200.5f, true},
                                         HeadingCase{219.5f, true}, HeadingCase{220.0f, false},
                                         HeadingCase{30.0f, false}));

TEST(RecordPlayer, TheCountSurvivesLeavingWithTabAndComingBack) {
    MissionGame game;
    enterRecordPlayer(game);
    game.frame();
    game.runUntil(game.now() + 2.1);  // the speed drifts out of the band meanwhile
    // Set by hand to a value that a fresh start would not give. The speed is out of the band by
    // now, so the count does not move on from 4.
    missionState().recordCount = 4;
    game.press(platform::KeyTab, game.now());
    game.frame();
    EXPECT_FALSE(missionState().recordMode);
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_TRUE(missionTable().targets[recordTarget].suppressed);
    game.frame();
    EXPECT_FALSE(missionState().recordMode) << "silent while the car is still inside";
    // Only a frame outside the cube clears the suppression that Tab has set.
    placeOutside(game);
    game.frame();
    placeInTarget(game, recordTarget, 210.0f);
    game.frame();
    EXPECT_TRUE(missionState().recordMode);
    EXPECT_EQ(missionState().recordCount, 4);
    EXPECT_EQ(objectAnimations().size(), 1u) << "the spin is created on the first visit only";
}

}  // namespace
