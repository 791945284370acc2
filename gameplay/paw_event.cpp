// Cat paw event: the swing down, the hit, the swing back, the final phase and
// the end of a strike. Uses the car's reset, boost and bounce, the crash sound
// and the game clock's penalty.
#include "gameplay/paw_event.h"

#include "audio/sound_bank.h"
#include "gameplay/car_motion.h"
#include "gameplay/clock_tuning.h"
#include "gameplay/game_state.h"
#include "platform/platform.h"

namespace {

constexpr double startAngle = 40.0;
constexpr double angleStep = 2.5;
constexpr double hitAngle = 10.0;
constexpr double slideStep = 0.4;

// The paw throws the car backwards; boost then bounce leaves it at -1000 with
// the normal acceleration and top speed.
void hitCar(PawEvent& paw) {
    gameState().car.speed = 1000;
    engageBoost();
    reverseOnContact();
    setSoundGain(SoundId::Crash, 1.0f);
    playSound(SoundId::Crash);
    paw.hit = true;
}

void endStrike(PawEvent& paw) {
    GameState& g = gameState();
    int finished;
    if (!paw.hit) {
        g.clock.timePenalty -= tuning::pawMissCredit;
        finished = paw.strikes;
    } else {
        g.car.speed = 0;
        resetCar(0.0f, 0.0f, -10.0f, 0.0f);
        finished = 2;  // a hit ends the event after this strike
    }
    paw.strikes = finished + 1;
    if (paw.strikes < 2) {
        paw.active = true;
        paw.visible = true;
    } else {
        paw.active = false;
        paw.visible = false;
        paw.strikes = 0;
    }
    paw.phaseStart = platform::getTime();
    paw.angle = startAngle;
    paw.returning = false;
    paw.dodged = false;
    paw.hit = false;
    paw.sideOffset = 0.0;
}

}  // namespace

void pawStep() {
    GameState& g = gameState();
    PawEvent& paw = g.paw;
    const double f = g.timing.frameFactor;
    const double now = platform::getTime();

    auto slide = [&] {
        if (paw.dodged) paw.sideOffset += slideStep / f;
    };
    // An automatic event sets phaseStart to 0, so until its final phase takes
    // a new time this keeps re-asserting the (already running) event.
    auto waitCheck = [&] {
        if (now > paw.phaseStart + tuning::pawInterval) {
            paw.phaseStart = 0.0;
            paw.active = true;
            paw.visible = true;
        }
    };

    if (!paw.active) {
        slide();
        waitCheck();
        return;
    }
    if (!paw.returning) {
        if (paw.angle > 0.0) {
            paw.angle -= angleStep / f;
            if (paw.dodged) {
                slide();
            } else if (!paw.hit && paw.angle < hitAngle) {
                hitCar(paw);
                slide();
            }
            waitCheck();
            return;
        }
        paw.returning = true;
    }
    if (paw.angle < hitAngle) {
        paw.angle += angleStep / f;
        slide();
        waitCheck();
        return;
    }
    if (paw.phaseStart == 0.0) paw.phaseStart = now;
    if (now > paw.phaseStart + 0.1) paw.visible = false;
    if (now > paw.phaseStart + 1.0) {
        endStrike(paw);
        waitCheck();
        return;
    }
    slide();
    waitCheck();
}

void togglePaw() {
    GameState& g = gameState();
    PawEvent& paw = g.paw;
    if (paw.active) {
        paw.active = false;
        paw.visible = false;
        return;
    }
    if (g.camera.closeUp) return;
    paw.angle = startAngle;
    g.clock.timePenalty += tuning::pawCallCost;
    paw.active = true;
    paw.visible = true;
}
