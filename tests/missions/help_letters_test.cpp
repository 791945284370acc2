// The HELP letters: carried one at a time to the notebook, placed in order,
// all sent back on a wrong one.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

using Position = std::array<double, 3>;

// Listed in spelling order. Index 0 to 3 here, and in the two position tables, is letter 1 to 4 in
// the game state.
const char* letterTargets[4] = {"reached H", "reached E", "reached L", "reached P"};
const Position placed[4] = {
    {69.19, 2.77, -204.9}, {63.12, 2.77, -203.27}, {74.87, 2.77, -208.85}, {74.39, 2.77, -211.14}};
// Serves twice: the fixture puts the letters here, and the wrong-order test expects them back at
// exactly these values.
const Position start[4] = {{40.75, 0, -192.5}, {45.8, 12.09, -228.5}, {3.25, 21, -226.5}, {146.25, 11.94, -207.5}};

class HelpLetters : public testing::Test {
protected:
    HelpLetters() {
        std::vector<SceneObject> objects;
        for (int i = 0; i < 4; ++i) {
            objects.push_back(missionObjectNamed(names::letterKeys[i], 1, start[i]));
            objects.back().rotationY = 10.0 * (i + 1);  // not the start rotations, so a reset shows
        }
        // Five textures, one for each number of letters placed, 0 to 4.
        objects.push_back(missionObjectNamed(names::notebook, 5));
        useObjects(objects);
    }

    // The frame outside lets the car enter the target anew, even when the previous visit was to
    // the same one.
    void visit(const char* target) {
        placeOutside(game);
        game.frame();
        placeInTarget(game, targetIndex(target));
        game.frame();
    }
    // Takes the 1-based letter number, fetches the letter and then delivers it to the notebook.
    void carry(int letter) {
        visit(letterTargets[letter - 1]);
        visit("reached laptop");
    }

    SceneObject& letter(int k) { return *objectNamed(names::letterKeys[k - 1]); }
    SceneObject& notebook() { return *objectNamed(names::notebook); }

    MissionGame game;
};

TEST_F(HelpLetters, PickingUpALetterHidesItAndShowsItOnTheDisplay) {
    visit("reached L");
    EXPECT_EQ(missionState().heldLetter, 3);
    EXPECT_EQ(hud().carriedLetter, 3);
    EXPECT_FALSE(letter(3).visible);
    visit("reached E");
    EXPECT_EQ(missionState().heldLetter, 3) << "one letter at a time";
    EXPECT_TRUE(letter(2).visible);
}

TEST_F(HelpLetters, InOrderTheySpellHelp) {
    for (int k = 1; k <= 4; ++k) {
        carry(k);
        EXPECT_EQ(missionState().lettersPlaced, k);
        EXPECT_EQ(notebook().currentTexture, k);
        // The display uses -1 for no letter, while heldLetter uses 0.
        EXPECT_EQ(hud().carriedLetter, -1);
        EXPECT_TRUE(letter(k).visible);
        EXPECT_EQ(letter(k).position, placed[k - 1]);
        // E keeps the rotation it had; the others lie at 35 degrees.
        EXPECT_DOUBLE_EQ(letter(k).rotationY, k == 2 ? 20.0 : 35.0);
        // Single letters earn nothing; the 2000 points come in one sum with the fourth.
        if (k < 4) {
            EXPECT_EQ(hud().score, 0);
        }
    }
    EXPECT_TRUE(missionProgress().flags[HelpSpelled]);
    EXPECT_EQ(hud().score, 2000);
    EXPECT_EQ(hud().rewards[5], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.7);

    visit("reached H");
    EXPECT_EQ(missionState().heldLetter, 0) << "nothing moves once HELP is spelled";
}

struct WrongOrder {
    const char* name;
    // In {1, 4} H is accepted, then P arrives where E is due and both go back.
    std::vector<int> sequence;  // letters carried to the notebook, the last one out of order
};

void PrintTo(const WrongOrder& c, std::ostream* out) { *out << c.name; }

// Reuses the fixture's scene and helpers and adds the parameter; GoogleTest does not allow TEST_F
// and TEST_P on the same fixture class.
class HelpLettersWrongOrder : public HelpLetters, public testing::WithParamInterface<WrongOrder> {};

TEST_P(HelpLettersWrongOrder, SendsEveryLetterBack) {
    for (int k : GetParam().sequence) carry(k);
    EXPECT_EQ(missionState().lettersPlaced, 0);
    EXPECT_EQ(missionState().heldLetter, 0);
    EXPECT_EQ(hud().carriedLetter, -1);
    EXPECT_EQ(notebook().currentTexture, 0);
    // H and L began at 10 and 30 degrees, so they must turn to 30 and 40 even in the case that
    // carries only E. E stays at the 20 the fixture gave it.
    const double startRotation[4] = {30.0, 20.0, 40.0, 40.0};  // E keeps its own
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(letter(k).visible) << k;
        EXPECT_EQ(letter(k).position, start[k - 1]) << k;
        EXPECT_DOUBLE_EQ(letter(k).rotationY, startRotation[k - 1]) << k;
    }
    EXPECT_EQ(hud().score, 0);
}

// The last case picks up an H already lying on the notebook and delivers it again where L is due.
INSTANTIATE_TEST_SUITE_P(Cases, HelpLettersWrongOrder,
                         testing::Values(WrongOrder{"EFirst", {2}}, WrongOrder{"PAfterH", {1, 4}},
                                         WrongOrder{"HTakenBackFromTheNotebook", {1, 2, 1}}));

}  // namespace
