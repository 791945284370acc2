// The cup: a fast hit aimed from the right side earns 150, anything else
// 100 with a quieter sound; both bounds of the fast branch are strict.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

struct CupCase {
    const char* name;
    float heading;
    int speed;
    // Also selects the expected loudness: 150 goes with full gain, 100 with 0.7.
    int points;
};

// GoogleTest finds this overload by argument type and prints the case name instead of raw bytes
// when a case fails.
void PrintTo(const CupCase& c, std::ostream* out) { *out << c.name; }

class CupHit : public testing::TestWithParam<CupCase> {};

TEST_P(CupHit, BreaksTheCup) {
    const CupCase& c = GetParam();
    MissionGame game;
    useObjects({missionObjectNamed(names::wholeCup), missionObjectNamed(names::brokenCup)});
    EXPECT_FALSE(objectNamed(names::brokenCup)->visible);
    placeInTarget(game, targetIndex("reached cup"), c.heading, c.speed);
    // Placing the car only sets up the hit; the task reacts when the frame runs.
    game.frame();
    EXPECT_TRUE(missionProgress().flags[CupBroken]);
    EXPECT_FALSE(objectNamed(names::wholeCup)->visible);
    EXPECT_TRUE(objectNamed(names::brokenCup)->visible);
    EXPECT_TRUE(soundPlayed(SoundId::GlassHit));
    EXPECT_FLOAT_EQ(soundGain(SoundId::GlassHit), c.points == 150 ? 1.0f : 0.7f);
    EXPECT_EQ(hud().score, c.points);
    EXPECT_EQ(hud().rewards[8], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.5);

    // Broken once and for all.
    placeOutside(game);
    // One frame outside ends the first contact, so the next placement counts as a new hit.
    game.frame();
    // This hit would qualify for 150, so even a cup first broken for 100 must not be upgraded.
    placeInTarget(game, targetIndex("reached cup"), 180.0f, 1000);
    game.frame();
    EXPECT_EQ(hud().score, c.points);
}

// The aimed range lies between 140 and 220 degrees and the speed must exceed 950. 141 with 951
// passes, while each limit value on its own drops the hit to 100.
INSTANTIATE_TEST_SUITE_P(Hits, CupHit,
                         testing::Values(CupCase{"FastAndAimed", 180.0f, 1000, 150},
                                         CupCase{"JustFastEnough", 141.0f, 951, 150},
                                         CupCase{"SpeedExactly950", 180.0f, 950, 100},
                                         CupCase{"Heading220", 220.0f, 1000, 100},
                                         CupCase{"Heading140", 140.0f, 1000, 100},
                                         CupCase{"FromBehind", 0.0f, 1000, 100}, CupCase{"Standing", 180.0f, 0, 100}));

}  // namespace
