// Cat paw event: the swing down, the hit, the swing back, the final phase and
// the end of a strike. Uses the car's reset, boost and bounce, the crash sound
// and the game clock's penalty.
#include "gameplay/paw_event.h"

#include "audio/sound_bank.h"
#include "gameplay/car_motion.h"
#include "gameplay/clock_tuning.h"
#include "gameplay/game_state.h"
#include "gameplay/paw_tuning.h"
#include "platform/platform.h"

namespace {

// The paw throws the car backwards; boost then bounce leaves it at -1000 with
// the normal acceleration and top speed.
void hitCar(PawEvent& paw) {
    gameState().car.speed = tuning::pawHitSpeed;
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
        const tuning::CarPlacement& back = tuning::pawReturnPlacement;
        resetCar(back.x, back.y, back.z, back.heading);
        finished = tuning::pawStrikes;  // a hit ends the event after this strike
    }
    paw.strikes = finished + 1;
    if (paw.strikes < tuning::pawStrikes) {
        paw.active = true;
        paw.visible = true;
    } else {
        paw.active = false;
        paw.visible = false;
        paw.strikes = 0;
    }
    paw.phaseStart = platform::getTime();
    paw.angle = tuning::pawStartAngle;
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
        if (paw.dodged) paw.sideOffset += tuning::pawSlideStep / f;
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
            paw.angle -= tuning::pawAngleStep / f;
            if (paw.dodged) {
                slide();
            } else if (!paw.hit && paw.angle < tuning::pawHitAngle) {
                hitCar(paw);
                slide();
            }
            waitCheck();
            return;
        }
        paw.returning = true;
    }
    if (paw.angle < tuning::pawHitAngle) {
        paw.angle += tuning::pawAngleStep / f;
        slide();
        waitCheck();
        return;
    }
    if (paw.phaseStart == 0.0) paw.phaseStart = now;
    if (now > paw.phaseStart + tuning::pawHideAfter) paw.visible = false;
    if (now > paw.phaseStart + tuning::pawFinishAfter) {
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
    paw.angle = tuning::pawStartAngle;
    g.clock.timePenalty += tuning::pawCallCost;
    paw.active = true;
    paw.visible = true;
}
