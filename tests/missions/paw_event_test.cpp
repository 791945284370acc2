// The cat's paw: the strike that hits on its 13th frame at frame factor 1,
// the dodge with S, the two misses of an event, the paw key and its cancel,
// and the automatic event every 125 seconds.
#include <gtest/gtest.h>

#include "tests/missions/mission_game.h"

namespace {

// A reference into the global game state, not a copy, which lets the captureless conditions given
// to runUntil see each frame's changes.
PawEvent& paw() { return gameState().paw; }

// Presses C and runs the frame in which the key arrives.
void callPaw(GameHarness& game) {
    // A frame runs its paw step before its input step, so the frame that takes the key only starts
    // the event: the angle is still 40 afterwards and the first swing step comes one frame later.
    game.press('C', game.now());
    game.frame();
}

TEST(PawEvent, AStrikeHitsOnItsThirteenthFrameAtFrameFactorOne) {
    MissionGame game;
    fixFrameFactor(game, 1.0);
    game.car().speed = 300;
    callPaw(game);
    ASSERT_TRUE(paw().active);
    EXPECT_DOUBLE_EQ(paw().angle, 40.0);
    // Calling the paw by key adds 30 seconds at once; an event that comes by itself adds none.
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 30.0);
    // Each frame takes 2.5 degrees off at factor 1, so frame 12 ends at 40 - 30 = 10 without a
    // hit.
    for (int frame = 1; frame <= 12; ++frame) {
        game.frame();
        EXPECT_DOUBLE_EQ(paw().angle, 40.0 - 2.5 * frame);
        EXPECT_FALSE(paw().hit) << frame;
    }
    EXPECT_FALSE(soundPlayed(SoundId::Crash));
    // The thirteenth step brings the angle to 7.5, where the strike lands.
    game.frame();
    EXPECT_TRUE(paw().hit);
    // The hit replaces the speed outright; the 300 set above leaves no trace.
    EXPECT_EQ(game.car().speed, -1000);
    EXPECT_EQ(game.car().boostLevel, 0);
    EXPECT_EQ(game.car().topSpeed, 1000);
    EXPECT_TRUE(soundPlayed(SoundId::Crash));
    EXPECT_FLOAT_EQ(soundGain(SoundId::Crash), 1.0f);
    // Three more steps of 2.5 take the angle from 7.5 to 0.
    for (int frame = 14; frame <= 16; ++frame) game.frame();
    EXPECT_DOUBLE_EQ(paw().angle, 0.0) << "the bottom of the swing on the 16th frame";
    EXPECT_FALSE(paw().returning);
    game.frame();
    EXPECT_TRUE(paw().returning);
    EXPECT_DOUBLE_EQ(paw().angle, 2.5) << "turned back up in the same frame";

    // After the swing the car is put back at the start and the event ends.
    ASSERT_TRUE(game.runUntil([] { return !paw().active; }, game.now() + 3.0));
    // This is the start position the reset restores.
    EXPECT_FLOAT_EQ(game.car().x, 0.0f);
    EXPECT_FLOAT_EQ(game.car().z, -10.0f);
    EXPECT_EQ(game.car().speed, 0);
    EXPECT_FALSE(paw().visible);
    EXPECT_EQ(paw().strikes, 0);
    EXPECT_DOUBLE_EQ(paw().angle, 40.0);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 30.0) << "a hit takes nothing off";
}

TEST(PawEvent, BackingAwayDodgesBothStrikesAndEachMissTakesThirtySecondsOff) {
    MissionGame game;
    fixFrameFactor(game, 1.0);
    callPaw(game);
    // Ten seconds outlast both strikes, so S is never released during the event.
    game.hold('S', game.now(), game.now() + 10.0);
    game.frame();
    game.frame();
    // The input step sets this flag after the paw step, so the slide can begin only in the next
    // frame.
    EXPECT_TRUE(paw().dodged);
    // The first strike misses; the second follows at once.
    ASSERT_TRUE(game.runUntil([] { return paw().strikes == 1; }, game.now() + 3.0));
    EXPECT_TRUE(paw().active);
    EXPECT_DOUBLE_EQ(paw().angle, 40.0);
    EXPECT_DOUBLE_EQ(paw().sideOffset, 0.0);
    // A miss is subtracted from the 30 seconds the key added: 0 after the first, -30 after the
    // second. The penalty may therefore go negative, which is a gain for the player.
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 30.0 - 30.0);
    // The second strike starts with its offset back at 0 and has to be dodged anew; the key still
    // held does that within these two frames.
    game.frame();
    game.frame();
    EXPECT_GT(paw().sideOffset, 0.0) << "dodged again: the paw slides aside";
    ASSERT_TRUE(game.runUntil([] { return !paw().active; }, game.now() + 3.0));
    EXPECT_FALSE(paw().hit);
    // The strike count returns to 0 with the end of the event, so it reads 1 only between the two
    // strikes.
    EXPECT_EQ(paw().strikes, 0);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 30.0 - 60.0);
    EXPECT_NE(game.car().z, -10.0f) << "a missed paw does not put the car back";
}

TEST(PawEvent, TheSlideIsFourTenthsPerFrameDividedByTheFrameFactor) {
    MissionGame game;
    fixFrameFactor(game, 2.0);
    callPaw(game);
    game.hold('S', game.now(), game.now() + 10.0);
    game.frame();  // this frame's input step sets dodged, after the paw step
    game.frame();
    // Taken once the slide is under way, so that the difference covers exactly one full step: 0.4
    // / 2 = 0.2.
    const double before = paw().sideOffset;
    game.frame();
    EXPECT_NEAR(paw().sideOffset - before, 0.2, 1e-12);
}

TEST(PawEvent, ThePawKeyCancelsAKeyStartedEventForGood) {
    MissionGame game;
    fixFrameFactor(game, 1.0);
    callPaw(game);
    // Five frames, plus the swing step of the cancelling frame, leave the angle at 40 - 6 * 2.5 =
    // 25, well before the hit at 7.5.
    for (int i = 0; i < 5; ++i) game.frame();
    callPaw(game);
    EXPECT_FALSE(paw().active);
    EXPECT_FALSE(paw().visible);
    const double angle = paw().angle;
    // Ten seconds stay far below the 125-second wait, so no automatic event can interfere with
    // this check.
    game.runUntil(game.now() + 10.0);
    EXPECT_FALSE(paw().active);
    EXPECT_DOUBLE_EQ(paw().angle, angle);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 30.0) << "cancelling costs and returns nothing";
}

TEST(PawEvent, ThePawKeyDoesNothingDuringACloseUp) {
    MissionGame game;
    // Reaching the radio opens its close-up, in which the paw key must neither start an event nor
    // charge the 30 seconds.
    placeInTarget(game, target::radio);
    game.frame();
    ASSERT_TRUE(game.camera().closeUp);
    callPaw(game);
    EXPECT_FALSE(paw().active);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 0.0);
}

TEST(PawEvent, ComesByItselfEvery125Seconds) {
    // Half the usual frame rate halves the work: 125 seconds take 3750 frames instead of 7500.
    MissionGame game(30.0);
    ASSERT_TRUE(game.runUntil([] { return paw().active; }, 130.0));
    EXPECT_GT(game.now(), 125.0);
    EXPECT_LT(game.now(), 125.0 + 2.0 / 30.0);
    // Not dodged: the first strike hits and the event ends after it.
    ASSERT_TRUE(game.runUntil([] { return !paw().active; }, game.now() + 5.0));
    EXPECT_FLOAT_EQ(game.car().z, -10.0f);
    // The next wait is counted from the end of the event, not from its beginning, so the second
    // one is measured from here.
    const double ended = paw().phaseStart;
    ASSERT_TRUE(game.runUntil([] { return paw().active; }, ended + 130.0));
    EXPECT_GT(game.now(), ended + 125.0);
    EXPECT_LT(game.now(), ended + 125.0 + 2.0 / 30.0);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 0.0);
}

TEST(PawEvent, AnAutomaticEventCancelledWithThePawKeyResumesWhereItWas) {
    MissionGame game(30.0);
    ASSERT_TRUE(game.runUntil([] { return paw().active; }, 130.0));
    // The frame factor is not fixed in this test, so angles are only compared with each other,
    // never with exact values.
    for (int i = 0; i < 4; ++i) game.frame();
    callPaw(game);  // the paw step of this frame ran before the key
    const double angle = paw().angle;
    EXPECT_FALSE(paw().active);
    // Unlike an event started by key, this one comes back, because the automatic wait is still
    // over when the key cancels it.
    game.frame();
    EXPECT_TRUE(paw().active);
    EXPECT_TRUE(paw().visible);
    EXPECT_DOUBLE_EQ(paw().angle, angle) << "re-started by the wait check after this frame's swing";
    game.frame();
    EXPECT_LT(paw().angle, angle);
    EXPECT_DOUBLE_EQ(game.state().clock.timePenalty, 0.0);
}

TEST(PawEvent, AHiddenPawStillHits) {
    MissionGame game;
    fixFrameFactor(game, 1.0);
    callPaw(game);
    game.press('L', game.now());
    game.frame();
    EXPECT_FALSE(paw().visible);
    EXPECT_TRUE(paw().active);
    // The frame that took L was already the first of the swing, so twelve more reach the
    // thirteenth, the one that hits.
    for (int i = 0; i < 12; ++i) game.frame();
    EXPECT_TRUE(paw().hit);
}

}  // namespace
