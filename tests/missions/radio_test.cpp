// Radio tuning: the close-up, the dial and pointer, the station and near
// bands with their gains, the three seconds on the station, and leaving with
// Tab (silent until the car has left the cube, or the Z key was pressed).
#include <gtest/gtest.h>

#include <cstdlib>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

// Drives the radio through whole game frames and reads the outcome back from the mission state,
// the camera, the HUD and the sound gains. The constructor puts the car in the radio's cube and
// runs one frame, so the tests on this fixture start in radio mode with the dial at 0. They then
// move the dial with turnTo or with timed key holds, and a change shows only after further frames.
// The LeaveFixture test does without the fixture and builds its own game.
class RadioTuning : public testing::Test {
protected:
    RadioTuning() {
        // The needle starts at z -5, the base from which the dial test works out its travel.
        useObjects({missionObjectNamed(names::radioDial), missionObjectNamed(names::radioNeedle, 1, {0, 0, -5})});
        placeInTarget(game, radio, 30.0f);
        game.frame();
    }

    // Turns the dial with A or D to `position`. At 40 frames per second every
    // frame has an input step, and a key held for n frames turns the dial by
    // n (the dispatch reads the input of the step before it).
    void turnTo(int position) {
        // The sign picks the key and the size gives the number of frames: from -180 to -184 is -4,
        // so A is held for four frames. A distance of 0 holds no key and only runs the two frames
        // at the end.
        const int steps = position - missionState().dialPosition;
        const int key = steps < 0 ? 'A' : 'D';
        for (int i = 0; i < std::abs(steps); ++i) {
            holdForNextFrame(game, key);
            game.frame();
        }
        // The last key press has not reached the dispatch yet when the loop ends, so frames
        // without a key follow to let it land.
        game.frame();
        game.frame();
    }

    MissionGame game{40.0};  // built first: it builds the mission table
    // Must stay below game: members are initialised in the order of their declaration, and this
    // lookup by name needs the mission table.
    const int radio = targetIndex("reached radio");
};

TEST_F(RadioTuning, EnteringClosesUpOnTheRadio) {
    const CarState& car = game.car();
    EXPECT_TRUE(missionState().radioMode);
    EXPECT_TRUE(game.camera().closeUp);
    EXPECT_EQ(game.camera().closeUpKind, CloseUpKind::Radio);
    const std::array<float, 7> expected = {
        car.x - 7.0f, car.wheelHeights[FrontLeft] - 38.0f, car.z + 105.0f, 0.0f, -30.0f, 20.0f, -80.0f};
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(game.camera().closeUpTarget[i], expected[i]) << i;
    // After a single frame the camera already stands at its goal, with no glide towards it.
    EXPECT_EQ(game.camera().closeUpCurrent, game.camera().closeUpTarget);
    EXPECT_EQ(hud().fixtureOverlay, FixtureOverlay::Radio);
    EXPECT_FALSE(hud().missionMenu);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), 0.2f);
    EXPECT_EQ(missionState().dialPosition, 0);
}

TEST_F(RadioTuning, TheDialTurnsWithAAndDAndStopsAtTwoHundred) {
    // Five seconds at 40 frames per second make about 200 steps, enough to bring the dial from 0
    // to its stop at -200.
    game.hold('A', game.now(), game.now() + 5.0);
    game.runUntil(game.now() + 5.1);
    EXPECT_EQ(missionState().dialPosition, -200);
    EXPECT_DOUBLE_EQ(objectNamed(names::radioDial)->rotationZ, 400.0);
    // Each step moves the needle 0.02 against the sign of the dial: -200 gives -5 + 4 = -1, and
    // 200 further down gives -5 - 4 = -9.
    EXPECT_NEAR(objectNamed(names::radioNeedle)->position[2], -5.0 + 200 * 0.02, 1e-9);
    // From one stop to the other is 400 steps, hence the ten seconds.
    game.hold('D', game.now(), game.now() + 10.0);
    game.runUntil(game.now() + 10.1);
    EXPECT_EQ(missionState().dialPosition, 200);
    EXPECT_DOUBLE_EQ(objectNamed(names::radioDial)->rotationZ, -400.0);
    EXPECT_NEAR(objectNamed(names::radioNeedle)->position[2], -5.0 - 200 * 0.02, 1e-9);
    EXPECT_TRUE(missionState().radioMode) << "the car stood still in the cube all along";
}

struct BandCase {
    int dial;
    float noise, music;
    bool timerRunning;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BandCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BandCase& c, std::ostream* out) { *out << "dial " << c.dial; }

class RadioBands : public RadioTuning, public testing::WithParamInterface<BandCase> {};

TEST_P(RadioBands, SetTheGainsAndTheTunedTimer) {
    const BandCase& c = GetParam();
    turnTo(-185);  // through the near band into the music's first play
    turnTo(-180);
    game.frame();  // the music plays now; the gains follow from here
    turnTo(c.dial);
    EXPECT_EQ(missionState().dialPosition, c.dial);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), c.noise);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioMusic), c.music);
    EXPECT_EQ(missionState().tunedTimerRunning, c.timerRunning);
}

// The station band includes both its ends, -182 and -178; one step further out, at -183 and -177,
// the noise is back, the music is mute and the timer has stopped. The last three cases expect the
// same gains further away, once the music has been started.
INSTANTIATE_TEST_SUITE_P(Dial, RadioBands,
                         testing::Values(BandCase{-182, 0.0f, 0.5f, true}, BandCase{-178, 0.0f, 0.5f, true},
                                         BandCase{-183, 0.2f, 0.0f, false}, BandCase{-177, 0.2f, 0.0f, false},
                                         BandCase{-189, 0.2f, 0.0f, false}, BandCase{-171, 0.2f, 0.0f, false},
                                         BandCase{-170, 0.2f, 0.0f, false}));

TEST_F(RadioTuning, ThreeSecondsOnTheStationTuneIt) {
    turnTo(-180);
    // Asserted, because tunedSince means something only once the timer runs.
    ASSERT_TRUE(game.runUntil([] { return missionState().tunedTimerRunning; }, game.now() + 1.0));
    const double since = missionState().tunedSince;
    // Whether the music was really played can be asked only of an open audio device; the gains and
    // the timer are checked without one too.
    if (soundBank().deviceOpen) {
        EXPECT_TRUE(soundPlayed(SoundId::RadioMusic));
    }
    ASSERT_TRUE(game.runUntil([] { return missionProgress().flags[RadioTuned]; }, game.now() + 5.0));
    // A frame lasts 0.025 s here, so the task must finish after the full three seconds but within
    // about two frames of them.
    EXPECT_GT(game.now(), since + 3.0);
    EXPECT_LT(game.now(), since + 3.0 + 0.06);
    EXPECT_EQ(hud().score, 1000);
    EXPECT_EQ(hud().rewards[3], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.3);
    EXPECT_FALSE(missionState().radioMode);
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_EQ(hud().fixtureOverlay, FixtureOverlay::None);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioMusic), 0.3f);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), 0.0f);

    // A tuned radio no longer closes up.
    game.frame();
    // The car has not moved and the radio's target is continuous, so without the tuned flag this
    // frame would open the close-up again and could pay twice.
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_EQ(hud().score, 1000);
}

TEST_F(RadioTuning, LeavingTheStationRestartsTheThreeSeconds) {
    turnTo(-180);
    game.runUntil(game.now() + 2.0);
    // Two steps below the band's edge at -182 is enough to stop the timer. The two stays last over
    // four seconds together but neither reaches three, so a timer that merely paused would
    // complete the task here.
    turnTo(-184);
    turnTo(-180);
    game.runUntil(game.now() + 2.0);
    EXPECT_FALSE(missionProgress().flags[RadioTuned]);
}

TEST_F(RadioTuning, TabLeavesAndTheRadioStaysSilentUntilTheCarLeavesTheCube) {
    // A speed well above 0, so that the 0 expected below shows that Tab stops the car.
    game.car().speed = 400;
    game.press(platform::KeyTab, game.now());
    game.frame();
    EXPECT_FALSE(missionState().radioMode);
    EXPECT_FALSE(game.camera().closeUp);
    EXPECT_EQ(game.car().speed, 0);
    EXPECT_TRUE(missionTable().targets[radio].suppressed);
    EXPECT_EQ(hud().fixtureOverlay, FixtureOverlay::None);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), 0.1f);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioMusic), 0.0f);

    // One second of A would turn the dial by about 40 steps if the close-up had come back, so a
    // dial still at 0 shows that the radio ignores the key.
    game.hold('A', game.now(), game.now() + 1.0);
    game.runUntil(game.now() + 1.0);
    EXPECT_FALSE(missionState().radioMode);
    EXPECT_EQ(missionState().dialPosition, 0);

    // A frame with the car outside the cube clears the suppression; only then can the next entry
    // open the close-up again.
    placeOutside(game);
    game.frame();
    EXPECT_FALSE(missionTable().targets[radio].suppressed);
    placeInTarget(game, radio, 30.0f);
    game.frame();
    EXPECT_TRUE(missionState().radioMode);
    EXPECT_TRUE(game.camera().closeUp);
}

TEST_F(RadioTuning, TheZKeyLiftsTheSuppressionOfBothFixtures) {
    game.press(platform::KeyTab, game.now());
    game.frame();
    // Set by hand, because the car has visited only the radio.
    missionTable().targets[target::record].suppressed = true;
    game.press('Z', game.now());
    game.frame();
    EXPECT_FALSE(missionTable().targets[radio].suppressed);
    EXPECT_FALSE(missionTable().targets[target::record].suppressed);
    // The same key also moves the car, which ends up at x 0 and z -15.
    EXPECT_FLOAT_EQ(game.car().x, 0.0f);
    EXPECT_FLOAT_EQ(game.car().z, -15.0f);
}

TEST(LeaveFixture, TabWithoutACloseUpStillSetsTheRadioGains) {
    MissionGame game;
    game.press(platform::KeyTab, 0.5);
    game.runUntil(0.6);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), 0.1f);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioMusic), 0.0f);
    EXPECT_FALSE(hud().missionMenu) << "Tab also toggles the mission menu";
    // The flag alone decides which gains Tab leaves behind: noise 0.1 and no music before the
    // radio is tuned, music 0.3 and no noise afterwards.
    missionProgress().flags[RadioTuned] = true;
    game.press(platform::KeyTab, 0.7);
    game.runUntil(0.8);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioMusic), 0.3f);
    EXPECT_FLOAT_EQ(soundGain(SoundId::RadioNoise), 0.0f);
    EXPECT_TRUE(hud().missionMenu);
}

}  // namespace
