// Sounds that signal something: the click of a push button (the lamp and the
// television) and the old telephone's bell ringing twice.
// Depends on synth.h and sound_recipes.h.
#include <cmath>

#include "tools/datagen/sounds/sound_recipes.h"

namespace sounds {

Sound makeButtonClick() {
    constexpr int rate = 44100;
    Rng rng = makeRng(301);
    std::vector<float> out(secondsToSamples(rate, 0.12), 0.0f);

    // The contact snapping over, then a smaller bounce of the same contact.
    const double hits[2][2] = {{0.0, 1.0}, {0.009, 0.4}};
    for (const auto& hit : hits) {
        std::vector<float> snap = noiseBurst(rate, rng, 0.0015, 0.01);
        filterSamples(snap, highPass(rate, 2000, 0.7));
        addAt(out, static_cast<long>(hit[0] * rate), snap, static_cast<float>(hit[1]));
        addAt(out, static_cast<long>(hit[0] * rate),
              ringing(rate, {{3200, 0.5, 0.006}, {950, 0.6, 0.012}, {5400, 0.25, 0.004}}, 0.08),
              static_cast<float>(hit[1]));
    }
    // The plastic housing's knock.
    addAt(out, 0, ringing(rate, {{420, 0.3, 0.02}}, 0.1), 1.0f);
    fadeOut(out, secondsToSamples(rate, 0.005));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

Sound makePhoneRing() {
    // A mechanical ringer: a clapper swinging at 20 Hz between two bells of
    // different pitch, so each bell is struck twenty times a second. Two rings
    // of 1.2 s with a pause, then the bells die away.
    constexpr int rate = 22050;
    Rng rng = makeRng(1301);
    std::vector<float> out(secondsToSamples(rate, 4.2), 0.0f);
    const double bellHz[2] = {1180, 1420};
    const double ringStarts[2] = {0.0, 2.2};
    const double ringSeconds = 1.2;

    for (double start : ringStarts) {
        for (int stroke = 0; stroke < static_cast<int>(ringSeconds * 40); ++stroke) {
            const int bell = stroke % 2;
            const double t = start + stroke / 40.0;
            const double hz = bellHz[bell];
            std::vector<float> strike =
                ringing(rate, {{hz, 1.0, 0.35}, {hz * 2.7, 0.4, 0.12}, {hz * 4.1, 0.2, 0.06}}, 1.2);
            std::vector<float> tick = noiseBurst(rate, rng, 0.0005, 0.003);
            addAt(strike, 0, tick, 0.3f);
            addAt(out, static_cast<long>(t * rate), strike, static_cast<float>(between(rng, 0.8, 1.0)));
        }
    }
    fadeOut(out, secondsToSamples(rate, 0.1));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

}  // namespace sounds
