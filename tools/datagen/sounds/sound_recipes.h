// The recipes of the game's thirteen sounds, one function per sound. Each
// recipe seeds its own random source, so changing one sound never changes
// another; levels are set by the caller (sounds_part.cpp) in one place.
// Depends on synth.h.
#pragma once

#include "tools/datagen/sounds/synth.h"

namespace sounds {

// engine_sounds.cpp
Sound makeEngineIdle();        // loop
Sound makeEngineAccelerate();  // one-shot, idle rising to the drive note
Sound makeEngineDrive();       // loop
Sound makeEngineBrake();       // one-shot, drive note falling back to idle

// radio_sounds.cpp
Sound makeRadioNoise();    // loop
Sound makeStationIdent();  // loop

// record_tune.cpp
Sound makeRecordTune();  // loop, 32 s

// impact_sounds.cpp
Sound makeToyCrash();
Sound makeGlassBreak();
Sound makeGlassClink();
Sound makeCupBreak();

// signal_sounds.cpp
Sound makeButtonClick();
Sound makePhoneRing();

}  // namespace sounds
