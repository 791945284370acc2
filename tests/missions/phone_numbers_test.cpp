// The phone numbers: one note carried at a time, a delivered note cannot be
// taken again, and the third delivery rings the phone.
#include <gtest/gtest.h>

#include "gameplay/hud.h"
#include "tests/missions/mission_game.h"

namespace {

class PhoneNumbers : public testing::Test {
protected:
    // The game member is complete before this body runs, so these six objects replace the list its
    // start-up left. Finding them again also hides the delivered numbers.
    PhoneNumbers() {
        std::vector<SceneObject> objects;
        for (int k = 0; k < 3; ++k) objects.push_back(missionObjectNamed(names::phoneNotes[k]));
        for (int k = 0; k < 3; ++k) objects.push_back(missionObjectNamed(names::deliveredNumbers[k]));
        useObjects(objects);
    }

    // The frame spent outside makes every visit a fresh entry, even when the same target is
    // visited twice in a row.
    void visit(const std::string& target) {
        placeOutside(game);
        game.frame();
        placeInTarget(game, targetIndex(target));
        game.frame();
    }
    void pickUp(int k) { visit("phone number " + std::to_string(k)); }

    // Notes count from 1 here, as in the target names, while the name arrays count from 0. The
    // result is dereferenced unchecked, so k must be 1 to 3.
    SceneObject& note(int k) { return *objectNamed(names::phoneNotes[k - 1]); }
    SceneObject& delivered(int k) { return *objectNamed(names::deliveredNumbers[k - 1]); }

    MissionGame game;
};

TEST_F(PhoneNumbers, DeliveredNumbersAreHiddenAtStart) {
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(note(k).visible);
        EXPECT_FALSE(delivered(k).visible);
    }
}

TEST_F(PhoneNumbers, OneNoteAtATime) {
    pickUp(2);
    EXPECT_EQ(missionState().heldNumber, 2);
    EXPECT_EQ(hud().carriedNumber, 2);
    EXPECT_FALSE(note(2).visible);
    // Refused because note 2 is still in hand: the held number stays 2 and note 1 stays in the
    // scene.
    pickUp(1);
    EXPECT_EQ(missionState().heldNumber, 2);
    EXPECT_TRUE(note(1).visible);
}

TEST_F(PhoneNumbers, AVisitToThePhoneWithoutANoteDoesNothing) {
    visit("reached phone");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(delivered(k).visible);
    EXPECT_EQ(missionState().delivered, (std::array<bool, 3>{false, false, false}));
}

TEST_F(PhoneNumbers, ThreeDeliveredNumbersRingThePhone) {
    // Out of numerical order, so that a slot filled by order of arrival would show: the first
    // delivery, 3, must set delivered[2].
    const int order[] = {3, 1, 2};
    for (int i = 0; i < 3; ++i) {
        const int k = order[i];
        pickUp(k);
        visit("reached phone");
        EXPECT_TRUE(missionState().delivered[k - 1]);
        EXPECT_TRUE(delivered(k).visible);
        EXPECT_EQ(missionState().heldNumber, 0);
        // Empty hands are 0 in the mission state but -1 in the HUD; both must be cleared on
        // delivery.
        EXPECT_EQ(hud().carriedNumber, -1);
        if (i < 2) {
            EXPECT_FALSE(soundPlayed(SoundId::PhoneCall));
            EXPECT_EQ(hud().score, 0);
            // A delivered note cannot be taken again.
            pickUp(k);
            // The hands were empty before this attempt, so the refusal comes from the delivery
            // itself and not from the one-note rule.
            EXPECT_EQ(missionState().heldNumber, 0);
        }
    }
    EXPECT_TRUE(missionProgress().flags[NumbersDelivered]);
    EXPECT_TRUE(soundPlayed(SoundId::PhoneCall));
    // The whole reward comes with the third delivery; the score was still 0 after the first two.
    EXPECT_EQ(hud().score, 2000);
    EXPECT_EQ(hud().rewards[2], 2);
    EXPECT_DOUBLE_EQ(hud().announceDelay, 0.8);
}

}  // namespace
