// Head-up display bookkeeping: score and its pulse, rewards and their
// announcement, the menu, help and end-screen rules, and the five-second
// pointer hiding. Runs on a virtual clock without a window.
#include <gtest/gtest.h>

#include <vector>

#include "assets/scene_object.h"
#include "gameplay/game_state.h"
#include "gameplay/hud.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"

namespace {

// Checks the HUD's bookkeeping by calling its functions and reading the shared hud() and
// gameState() back, with nothing drawn. Both are globals, so SetUp puts them back to a fresh start
// before a test touches them. Time reaches the code by two routes: updateHud and
// hidePointersAfterReveal take it as an argument, while announceReward takes none and depends on
// the platform clock, which the fixture replaces with its own. A test that mixes the two has to
// move the clock with at() first, so that both tell the same time.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameState() = GameState{};
        initHud(1024, 768);
        platform::useBackend(clock);
        clock.init();
    }
    // The clock is a member and dies with the fixture, so the platform must be given another
    // backend before that happens.
    void TearDown() override { platform::useBackend(platform::glfwBackend()); }

    // Takes an absolute time and advances by the difference, so a time earlier than the clock's
    // present one would ask for a negative step.
    void at(double seconds) { clock.advance(seconds - clock.now()); }

    platform::HeadlessBackend clock{60.0};
};

// The returned value is start plus points even when the purchase is refused: 5 - 10 returns -5
// while the score stays at 5. A negative result is therefore how a caller learns that nothing was
// bought. A balance of exactly 0 is still affordable, and adding 0 points pulses too.
TEST_F(HudTest, AddScore) {
    struct Case {
        const char* name;
        int32_t start, points;
        int32_t score, returned;
        bool pulses;
    };
    const Case cases[] = {
        {"a reward", 0, 100, 100, 100, true},
        {"a purchase the player can afford", 25, -10, 15, 15, true},
        {"spending everything", 10, -10, 0, 0, true},
        {"a purchase the player cannot afford", 5, -10, 5, -5, false},
        {"nothing", 7, 0, 7, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A pulse left over from the previous case would make the refused purchase seem to pulse,
        // so each case starts from a new HUD.
        initHud(1024, 768);
        hud().score = c.start;
        EXPECT_EQ(addScore(c.points), c.returned);
        EXPECT_EQ(hud().score, c.score);
        EXPECT_EQ(hud().scoreChanged, c.pulses);
    }
}

TEST_F(HudTest, ScorePulseEndsAfterThreeTenthsOfASecond) {
    std::vector<SceneObject> objects;
    at(10.0);
    addScore(100);
    updateHud(objects, 10.0);  // the pulse starts with the first drawn frame
    EXPECT_TRUE(hud().scoreChanged);
    EXPECT_DOUBLE_EQ(hud().scoreChangedAt, 10.0);
    updateHud(objects, 10.3);  // not more than 0.3 s yet
    EXPECT_TRUE(hud().scoreChanged);
    updateHud(objects, 10.31);
    EXPECT_FALSE(hud().scoreChanged);
    // The end of a pulse also clears its start time, leaving no old time behind for the next one.
    EXPECT_DOUBLE_EQ(hud().scoreChangedAt, 0.0);
}

TEST_F(HudTest, AnnounceRewardMarksTheRowAndOpensTheMenuAfterTheDelay) {
    std::vector<SceneObject> objects;
    hud().missionMenu = false;
    hud().helpScreen = true;
    // The clock must stand at 20 before the announcement: the first update comes only at 20.3, so
    // the start of the delay can't have come from a frame.
    at(20.0);
    announceReward(3, 0.3);
    // The row is marked at once; only the opening of the menu waits for the delay.
    EXPECT_EQ(hud().rewards[3], 2);
    EXPECT_FALSE(hud().allRewardsEarned);
    updateHud(objects, 20.3);  // exactly the delay: not yet
    EXPECT_FALSE(hud().missionMenu);
    EXPECT_TRUE(hud().helpScreen);
    updateHud(objects, 20.31);
    EXPECT_TRUE(hud().missionMenu);
    EXPECT_FALSE(hud().helpScreen);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.0);
    // Closed again by the player, the menu stays closed: the announcement is spent.
    hud().missionMenu = false;
    updateHud(objects, 25.0);
    EXPECT_FALSE(hud().missionMenu);
}

// The flag turns with the announcement itself, without an updateHud in between. Checking it after
// each of the slots 1 to 8 shows that it doesn't come early.
TEST_F(HudTest, AllNineRewardsEndTheGame) {
    for (int slot = 1; slot <= 8; ++slot) {
        announceReward(slot, 0.5);
        EXPECT_FALSE(hud().allRewardsEarned) << slot;
    }
    announceReward(9, 0.5);
    EXPECT_TRUE(hud().allRewardsEarned);
    // Entry 0 belongs to no row and plays no part.
    EXPECT_EQ(hud().rewards[0], 0);
}

// The two screens exclude each other: opening one closes the other, but closing one doesn't bring
// the other back. A close-up picture blocks only the opening of the menu, so a menu that is
// already open can still be closed over it.
TEST_F(HudTest, MenuAndHelpToggles) {
    struct Case {
        const char* name;
        bool menu, help;
        FixtureOverlay overlay;
        bool menuAfter, helpAfter;
    };
    const Case menuCases[] = {
        {"open menu closes", true, false, FixtureOverlay::None, false, false},
        {"closed menu opens and closes help", false, true, FixtureOverlay::None, true, false},
        {"not over a close-up picture", false, false, FixtureOverlay::Radio, false, false},
        {"but closes over one", true, false, FixtureOverlay::Record, false, false},
    };
    for (const Case& c : menuCases) {
        SCOPED_TRACE(c.name);
        initHud(1024, 768);
        hud().missionMenu = c.menu;
        hud().helpScreen = c.help;
        // Set after initHud, which would otherwise be free to overwrite the case's starting state.
        hud().fixtureOverlay = c.overlay;
        toggleMissionMenu();
        EXPECT_EQ(hud().missionMenu, c.menuAfter);
        EXPECT_EQ(hud().helpScreen, c.helpAfter);
    }
    const Case helpCases[] = {
        {"help opens and closes the menu", true, false, FixtureOverlay::None, false, true},
        {"help closes, the menu stays closed", false, true, FixtureOverlay::None, false, false},
    };
    for (const Case& c : helpCases) {
        SCOPED_TRACE(c.name);
        initHud(1024, 768);
        hud().missionMenu = c.menu;
        hud().helpScreen = c.help;
        toggleHelp();
        EXPECT_EQ(hud().missionMenu, c.menuAfter);
        EXPECT_EQ(hud().helpScreen, c.helpAfter);
    }
}

TEST_F(HudTest, EndScreenKeepsTheMenuClosed) {
    std::vector<SceneObject> objects;
    hud().endScreen = 2;
    updateHud(objects, 1.0);
    EXPECT_FALSE(hud().missionMenu);
    // Neither the Tab key nor a reward announcement can bring it back for long.
    toggleMissionMenu();
    // The toggle itself knows nothing of the end screen and does open the menu. It is the next
    // updateHud that closes it, so the flag can be true between two frames.
    EXPECT_TRUE(hud().missionMenu);
    updateHud(objects, 1.1);
    EXPECT_FALSE(hud().missionMenu);
    announceReward(1, 0.1);
    updateHud(objects, 1.5);
    EXPECT_FALSE(hud().missionMenu);
    // With the end screen gone, updateHud leaves an opened menu alone again.
    hud().endScreen = 0;
    toggleMissionMenu();
    updateHud(objects, 2.0);
    EXPECT_TRUE(hud().missionMenu);
}

// The expected -0.5 is 2 x 0.25 with the sign turned: two updates, with the 0.1 s between them
// playing no part in the sum.
TEST_F(HudTest, HeartMonitorScrollsByTheMonitorSpeed) {
    std::vector<SceneObject> objects;
    gameState().clock.monitorSpeed = 0.25;
    updateHud(objects, 1.0);
    updateHud(objects, 1.1);
    EXPECT_DOUBLE_EQ(hud().heartScroll, -0.5);
}

TEST_F(HudTest, PointersHideFiveSecondsAfterTheLastReveal) {
    std::vector<SceneObject> objects(4);
    for (SceneObject& o : objects) o.visible = true;
    // Each entry holds the position in the object list of the pointer with that name, so hiding
    // goes through this table and not through the objects' own names.
    hud().pointerIndex[0] = 2;  // "lamp"
    hud().pointerIndex[5] = 3;  // "radio"
    // Every other name is missing from the level (-1): object 0 is left alone.
    hud().lastRevealTime = 100.0;

    struct Step {
        double now;
        bool pointersVisible;
    };
    // The limit is strict: 5.0 s after the reveal at 100 the pointers still show, at 5.01 s they
    // are gone.
    const Step steps[] = {{100.0, true}, {104.9, true}, {105.0, true}, {105.01, false}};
    for (const Step& s : steps) {
        // The rule hides pointers but is not expected to show them, so both are switched on again
        // to keep the steps independent.
        objects[2].visible = objects[3].visible = true;
        hidePointersAfterReveal(objects, s.now);
        EXPECT_EQ(objects[2].visible, s.pointersVisible) << s.now;
        EXPECT_EQ(objects[3].visible, s.pointersVisible) << s.now;
        EXPECT_TRUE(objects[0].visible) << s.now;
        EXPECT_TRUE(objects[1].visible) << s.now;
    }
    // The frame's HUD update runs the same rule, every frame from then on.
    objects[2].visible = true;
    updateHud(objects, 200.0);
    EXPECT_FALSE(objects[2].visible);
}

// Index 7 in a list of two would reach past the end of the vector. The reveal lies 10 s back, so
// hiding is due and the bad index is really met, not skipped because it is too early.
TEST_F(HudTest, PointerIndicesOutsideTheListAreIgnored) {
    std::vector<SceneObject> objects(2);
    hud().pointerIndex[0] = 7;
    hud().lastRevealTime = 0.0;
    hidePointersAfterReveal(objects, 10.0);
    EXPECT_TRUE(objects[0].visible);
    EXPECT_TRUE(objects[1].visible);
}

}  // namespace
