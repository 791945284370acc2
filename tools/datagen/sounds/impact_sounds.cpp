// Things hitting and breaking: the toy car's crash, the glass that shatters on
// the floor, the clink of the car pushing a glass, and the cup breaking. Each
// is an impact (a noise burst and a few ringing modes of the material) followed
// by smaller hits scattered in time: bouncing parts or falling shards. Glass
// rings high, long and bright; the cup is duller and shorter; the toy car is a
// hollow plastic knock with a low thud.
// Depends on synth.h and sound_recipes.h.
#include <cmath>

#include "tools/datagen/sounds/sound_recipes.h"

namespace sounds {

namespace {

// A small hit of a fragment: a click and two or three inharmonic modes.
std::vector<float> fragmentHit(double rate, Rng& rng, double lowHz, double highHz, double shortestDecay,
                               double longestDecay) {
    const double hz = between(rng, lowHz, highHz);
    const double decay = between(rng, shortestDecay, longestDecay);
    std::vector<float> out = ringing(rate,
                                     {{hz, 1.0, decay, between(rng, 0, 2 * pi)},
                                      {hz * between(rng, 1.4, 1.6), 0.5, decay * 0.7, between(rng, 0, 2 * pi)},
                                      {hz * between(rng, 2.0, 2.4), 0.3, decay * 0.5, between(rng, 0, 2 * pi)}},
                                     decay * 6);
    std::vector<float> click = noiseBurst(rate, rng, 0.0006, 0.004);
    filterSamples(click, highPass(rate, lowHz, 0.7));
    addAt(out, 0, click, 0.5f);
    return out;
}

}  // namespace

Sound makeToyCrash() {
    constexpr int rate = 22050;
    Rng rng = makeRng(901);
    std::vector<float> out(secondsToSamples(rate, 0.7), 0.0f);

    // The thud: a low knock whose pitch falls as the impact spends itself.
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / rate;
        phase += 2.0 * pi * (60.0 + 70.0 * std::exp(-t / 0.04)) / rate;
        out[n] += static_cast<float>(std::sin(phase) * std::exp(-t / 0.09));
    }
    // The hollow plastic body.
    addAt(out, 0, ringing(rate, {{520, 0.6, 0.06}, {1230, 0.4, 0.04}, {2150, 0.3, 0.03}, {3400, 0.2, 0.02}}, 0.4),
          1.0f);
    std::vector<float> smack = noiseBurst(rate, rng, 0.01, 0.08);
    filterSamples(smack, lowPass(rate, 3000, 0.7));
    addAt(out, 0, smack, 0.6f);
    // Loose parts rattling and settling, further apart and softer each time.
    double t = 0.03;
    float level = 0.45f;
    for (int k = 0; k < 8; ++k) {
        addAt(out, static_cast<long>(t * rate), fragmentHit(rate, rng, 1200, 4500, 0.01, 0.03),
              level * static_cast<float>(between(rng, 0.6, 1.0)));
        t += between(rng, 0.03, 0.07) * (1.0 + 0.25 * k);
        level *= 0.8f;
    }
    fadeOut(out, secondsToSamples(rate, 0.03));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

Sound makeGlassBreak() {
    constexpr int rate = 44100;  // shards ring up to 10 kHz
    Rng rng = makeRng(1001);
    std::vector<float> out(secondsToSamples(rate, 1.6), 0.0f);

    // The crack of the first impact.
    std::vector<float> crack = noiseBurst(rate, rng, 0.006, 0.05);
    filterSamples(crack, highPass(rate, 1500, 0.7));
    addAt(out, 0, crack, 1.0f);
    addAt(out, 0, ringing(rate, {{3100, 0.4, 0.03}, {4700, 0.3, 0.025}, {6200, 0.25, 0.02}}, 0.2), 1.0f);
    std::vector<float> crunch = noiseBurst(rate, rng, 0.08, 0.4);
    filterSamples(crunch, highPass(rate, 2500, 0.7));
    addAt(out, 0, crunch, 0.3f);
    // Shards: dense at first, thinning out as the pieces come to rest.
    for (int k = 0; k < 70; ++k) {
        const double u = uniform(rng);
        const double t = 0.01 + 1.3 * u * u;
        const float level = static_cast<float>(0.35 * std::exp(-t / 0.5) * between(rng, 0.4, 1.0));
        addAt(out, static_cast<long>(t * rate), fragmentHit(rate, rng, 2500, 9000, 0.02, 0.12), level);
    }
    // A few larger pieces.
    for (int k = 0; k < 6; ++k) {
        const double t = between(rng, 0.05, 0.6);
        addAt(out, static_cast<long>(t * rate), fragmentHit(rate, rng, 900, 2000, 0.03, 0.06), 0.3f);
    }
    fadeOut(out, secondsToSamples(rate, 0.05));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

Sound makeGlassClink() {
    constexpr int rate = 44100;
    Rng rng = makeRng(1101);
    // A drinking glass's modes; the two nearly equal lowest ones beat slowly,
    // which is what makes a clink shimmer.
    std::vector<float> out = ringing(
        rate, {{1850, 1.0, 0.6}, {1853.5, 0.6, 0.6, 1.0}, {4292, 0.45, 0.25}, {7862, 0.25, 0.1}, {12265, 0.12, 0.05}},
        1.0);
    std::vector<float> tap = noiseBurst(rate, rng, 0.0008, 0.006);
    filterSamples(tap, highPass(rate, 3000, 0.7));
    addAt(out, 0, tap, 0.8f);
    fadeOut(out, secondsToSamples(rate, 0.1));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

Sound makeCupBreak() {
    constexpr int rate = 44100;
    Rng rng = makeRng(1201);
    std::vector<float> out(secondsToSamples(rate, 1.2), 0.0f);

    std::vector<float> impact = noiseBurst(rate, rng, 0.015, 0.1);
    filterSamples(impact, lowPass(rate, 4000, 0.7));
    addAt(out, 0, impact, 0.8f);
    addAt(out, 0, ringing(rate, {{1150, 0.7, 0.09}, {2630, 0.5, 0.06}, {4100, 0.35, 0.04}, {5900, 0.2, 0.03}}, 0.5),
          1.0f);
    std::vector<float> crunch = noiseBurst(rate, rng, 0.05, 0.3);
    filterSamples(crunch, bandPass(rate, 2500, 0.8));
    addAt(out, 0, crunch, 0.6f);
    // Ceramic fragments: lower and much shorter rings than glass.
    for (int k = 0; k < 30; ++k) {
        const double t = 0.02 + 0.9 * std::pow(uniform(rng), 1.6);
        const float level = static_cast<float>(0.4 * std::exp(-t / 0.4) * between(rng, 0.4, 1.0));
        addAt(out, static_cast<long>(t * rate), fragmentHit(rate, rng, 1200, 5000, 0.015, 0.05), level);
    }
    // The handle and the larger halves landing.
    for (int k = 0; k < 3; ++k) {
        const double t = between(rng, 0.15, 0.5);
        addAt(out, static_cast<long>(t * rate), fragmentHit(rate, rng, 600, 900, 0.03, 0.045), 0.4f);
    }
    fadeOut(out, secondsToSamples(rate, 0.05));

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(out);
    return sound;
}

}  // namespace sounds
