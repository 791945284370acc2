// Gamepads as keys, through the headless backend: which control holds which
// key, the stick's dead zone, one press event per press, pads plugged in and
// pulled out, two pads at once, and nothing at all without a pad.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/gamepad.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// Feeds scripted pad states into the headless backend and checks which keys the platform layer
// reports, both through getKey and through the key callback. Each state carries a virtual time,
// and swapBuffers moves that clock on, so a state takes effect only as frames run. The callback
// appends to this list, which the Pad tests share and SetUp empties. The last test needs no
// backend and asks keysHeldOn directly.
std::vector<std::pair<int, int>> events;  // key, action, as the key callback got them

// A plain function has no fixture to write to, which is why the list lives outside the class.
void recordKey(int key, int action) { events.emplace_back(key, action); }

class Pad : public testing::Test {
protected:
    // The headless backend has to be in place before init and openWindow, or they would go to the
    // one installed before it. Clearing the list drops what an earlier test recorded.
    void SetUp() override {
        useBackend(backend);
        init();
        openWindow(1024, 768, WindowMode::Windowed);
        events.clear();
        setKeyCallback(recordKey);
    }
    // The backend is a member and dies with the fixture, so the platform layer must be pointed
    // elsewhere before that happens.
    void TearDown() override {
        setKeyCallback(nullptr);
        useBackend(glfwBackend());
    }
    // Frames until the virtual clock has passed `time`.
    void runUntil(double time) {
        while (backend.now() < time) swapBuffers();
    }
    // The keys come back in the order of the list below, whatever order they were pressed in, so
    // expectations have to name W before A and A before D. Esc and Q belong to no control in these
    // tests and are there to catch a stray press.
    std::vector<int> keysHeld() {
        std::vector<int> held;
        // The casts give the braced list a single element type; with char and int mixed it would
        // not compile.
        for (int key : {int('W'), int('S'), int('A'), int('D'), KeySpace, KeyTab, KeyF1, int('Z'), KeyEsc, int('Q')})
            if (getKey(key) == Press) held.push_back(key);
        return held;
    }
    int count(int key, int action) const {
        int n = 0;
        for (const auto& e : events) n += e.first == key && e.second == action;
        return n;
    }

    // At 50 frames per second each swap moves the virtual clock by 0.02 s.
    HeadlessBackend backend{50.0};
};

GamepadState buttonDown(int button) {
    GamepadState state;
    state.buttons[button] = true;
    return state;
}

GamepadState axisAt(int axis, float value) {
    GamepadState state;
    state.axes[axis] = value;
    return state;
}

struct ControlCase {
    const char* name;
    GamepadState state;
    int key;
};

// Thirteen controls for eight keys. The left trigger at 0.6 and the stick at 0.5 show that a
// partial push already holds the key.
std::vector<ControlCase> controlCases() {
    return {
        {"RightTriggerAccelerates", axisAt(PadRightTrigger, 1.0f), 'W'},
        {"AAccelerates", buttonDown(PadA), 'W'},
        {"LeftTriggerBrakes", axisAt(PadLeftTrigger, 0.6f), KeySpace},
        {"BBrakes", buttonDown(PadB), KeySpace},
        {"XReverses", buttonDown(PadX), 'S'},
        {"LeftShoulderReverses", buttonDown(PadLeftBumper), 'S'},
        {"StickLeftSteersLeft", axisAt(PadLeftX, -0.9f), 'A'},
        {"StickRightSteersRight", axisAt(PadLeftX, 0.5f), 'D'},
        {"DpadLeftSteersLeft", buttonDown(PadDpadLeft), 'A'},
        {"DpadRightSteersRight", buttonDown(PadDpadRight), 'D'},
        {"BackIsTheMenu", buttonDown(PadBack), KeyTab},
        {"StartIsTheHelp", buttonDown(PadStart), KeyF1},
        {"YPutsTheCarBack", buttonDown(PadY), 'Z'},
    };
}

class PadControl : public Pad, public testing::WithParamInterface<ControlCase> {};

}  // namespace

TEST_P(PadControl, HoldsItsKeyAndPressesItOnce) {
    const ControlCase& c = GetParam();
    // The pad is plugged in at rest, so that the press at 0.5 comes from the control and not from
    // the pad's arrival.
    backend.setGamepad(0, GamepadState{}, 0.0);
    backend.setGamepad(0, c.state, 0.5);
    backend.setGamepad(0, GamepadState{}, 1.5);
    runUntil(0.45);
    EXPECT_TRUE(keysHeld().empty());
    runUntil(1.0);  // 25 frames held
    EXPECT_EQ(keysHeld(), std::vector<int>{c.key});
    // The key is held over many frames, yet the callback may hear of it only once.
    EXPECT_EQ(count(c.key, Press), 1);
    EXPECT_EQ(count(c.key, Release), 0);
    runUntil(2.0);
    EXPECT_TRUE(keysHeld().empty());
    EXPECT_EQ(count(c.key, Press), 1);
    EXPECT_EQ(count(c.key, Release), 1);
    // One press and one release in all, so the control has touched no other key.
    EXPECT_EQ(events.size(), 2u);
}

// GoogleTest builds the test's name from this string and accepts only letters, digits and
// underscores, so the names in the table must not contain spaces.
INSTANTIATE_TEST_SUITE_P(Controls, PadControl, testing::ValuesIn(controlCases()),
                         [](const testing::TestParamInfo<ControlCase>& info) { return std::string(info.param.name); });

struct DeadZoneCase {
    float stickX;
    std::vector<int> held;
};

class StickDeadZone : public Pad, public testing::WithParamInterface<DeadZoneCase> {};

// A push of 0.24 still steers nothing and 0.3 steers fully, the same on both sides, so the edge of
// the dead zone lies between them.
TEST_P(StickDeadZone, SmallPushesSteerNothing) {
    backend.setGamepad(0, axisAt(PadLeftX, GetParam().stickX), 0.1);
    runUntil(0.5);
    EXPECT_EQ(keysHeld(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Pushes, StickDeadZone,
                         testing::Values(DeadZoneCase{0.0f, {}}, DeadZoneCase{0.1f, {}}, DeadZoneCase{-0.24f, {}},
                                         DeadZoneCase{0.24f, {}}, DeadZoneCase{-0.3f, {'A'}}, DeadZoneCase{0.3f, {'D'}},
                                         DeadZoneCase{-1.0f, {'A'}}, DeadZoneCase{1.0f, {'D'}}));

TEST_F(Pad, TriggersAtRestHoldNothing) {
    // Let go reads -1; some pads read 0 until the trigger first moves.
    for (float rest : {-1.0f, -0.5f, 0.0f}) {
        GamepadState state;
        state.axes[PadLeftTrigger] = rest;
        state.axes[PadRightTrigger] = rest;
        state.axes[PadLeftY] = -1.0f;  // stick up or down steers nothing
        state.axes[PadRightX] = 1.0f;  // nor does the right stick
        // Stamped with the current time, so the single swap that follows already plays this state.
        backend.setGamepad(0, state, backend.now());
        swapBuffers();
        EXPECT_TRUE(keysHeld().empty()) << rest;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(Pad, PullingThePadOutLetsGoOfItsKeys) {
    GamepadState state;
    state.axes[PadRightTrigger] = 1.0f;
    state.axes[PadLeftX] = -1.0f;
    // Uses slot 2 while the lower ones stay empty, so a pad must be found wherever it is plugged
    // in.
    backend.setGamepad(2, state, 0.2);
    backend.unplugGamepad(2, 1.0);
    runUntil(0.6);
    EXPECT_EQ(keysHeld(), (std::vector<int>{'W', 'A'}));
    runUntil(1.5);
    EXPECT_TRUE(keysHeld().empty());
    // Pulling the pad out has to send releases like letting go does; otherwise the game would keep
    // accelerating and steering.
    EXPECT_EQ(count('W', Release), 1);
    EXPECT_EQ(count('A', Release), 1);
    // Plugged in again, it plays again.
    backend.setGamepad(2, state, 2.0);
    runUntil(2.5);
    EXPECT_EQ(keysHeld(), (std::vector<int>{'W', 'A'}));
    EXPECT_EQ(count('W', Press), 2);
}

// Pad 0 holds W from 0.1 to 0.6 and pad 1 from 0.3 to 1.0. At 0.8 only pad 1 is left, and the
// handover must cause neither a release nor a second press.
TEST_F(Pad, TwoPadsHoldAKeyUntilBothLetGo) {
    backend.setGamepad(0, buttonDown(PadA), 0.1);
    backend.setGamepad(1, axisAt(PadRightTrigger, 1.0f), 0.3);
    backend.setGamepad(0, GamepadState{}, 0.6);
    backend.unplugGamepad(1, 1.0);
    runUntil(0.8);
    EXPECT_EQ(keysHeld(), std::vector<int>{'W'});
    EXPECT_EQ(count('W', Press), 1);
    EXPECT_EQ(count('W', Release), 0);
    runUntil(1.2);
    EXPECT_TRUE(keysHeld().empty());
    EXPECT_EQ(count('W', Release), 1);
}

TEST_F(Pad, PressesBetweenFramesAreEachOnePress) {
    // Presses at 0.2, 0.5 and 0.8, each let go 0.15 s later, which leaves several frames between
    // one release and the next press.
    for (int i = 0; i < 3; ++i) {
        backend.setGamepad(0, buttonDown(PadStart), 0.2 + i * 0.3);
        backend.setGamepad(0, GamepadState{}, 0.35 + i * 0.3);
    }
    runUntil(1.5);
    EXPECT_EQ(count(KeyF1, Press), 3);
    EXPECT_EQ(count(KeyF1, Release), 3);
}

TEST_F(Pad, TheKeyboardStillPlaysBesideThePad) {
    backend.hold('D', 0.1, 1.0);
    backend.setGamepad(0, axisAt(PadRightTrigger, 1.0f), 0.1);
    runUntil(0.5);
    EXPECT_EQ(keysHeld(), (std::vector<int>{'W', 'D'}));
    runUntil(1.2);
    // D has been let go on the keyboard by now while the pad still holds W, so the release of one
    // source must not clear the other.
    EXPECT_EQ(keysHeld(), std::vector<int>{'W'});
}

TEST_F(Pad, WithoutAPadNothingChanges) {
    backend.hold('W', 0.1, 0.5);
    runUntil(1.0);
    // Compares the whole list, so an extra event or a wrong order fails too.
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{'W', Press}, {'W', Release}}));
    EXPECT_TRUE(keysHeld().empty());
}

TEST(PadKeys, EachControlStandsForOneKeyOfTheGame) {
    EXPECT_EQ(keysHeldOn(GamepadState{}), 0u);
    for (int key : padKeys) EXPECT_GE(key, 0);
    // Only the buttons are pressed and the axes stay at rest, so the count below shows that each
    // key can be reached without the stick or the triggers.
    GamepadState all;
    all.buttons.fill(true);
    int held = 0;
    // bits & (bits - 1) clears the lowest set bit, so the loop runs once per held key: 1011
    // becomes 1010, 1000 and 0, which counts three.
    for (PadKeyBits bits = keysHeldOn(all); bits; bits &= bits - 1) ++held;
    EXPECT_EQ(held, padKeyCount);
}
