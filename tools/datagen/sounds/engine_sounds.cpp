// The car's four engine sounds, all from one engine model: a train of firing
// pulses (four cylinders of slightly different strength) rung through fixed
// exhaust and body resonances, plus mechanical noise. Because the resonances
// stay put while the firing rate moves, the note changes pitch the way an
// engine does instead of sounding like a sped-up tape.
// The accelerate sound ends on the drive loop's firing rate and the brake sound
// on the idle loop's, so the engine state machine's hand-overs are continuous.
// Depends on synth.h and sound_recipes.h.
#include <cmath>
#include <functional>

#include "tools/datagen/sounds/sound_recipes.h"

namespace sounds {

namespace {

constexpr int rate = 22050;
constexpr double loopSeconds = 3.0;
// Whole numbers of firings per loop, and multiples of four so the cylinder
// pattern also repeats exactly.
constexpr int idleFirings = 84;    // 28 Hz: a flat four at 840 rpm
constexpr int driveFirings = 272;  // about 90.7 Hz: 2720 rpm
constexpr double idleHz = idleFirings / loopSeconds;
constexpr double driveHz = driveFirings / loopSeconds;
constexpr float idleLoad = 0.2f;
constexpr float driveLoad = 0.6f;

// The uneven strengths give the idle its lope (a beat at a quarter of the firing rate).
constexpr float cylinderStrength[4] = {1.0f, 0.8f, 0.93f, 0.74f};

struct Resonance {
    double hz;
    double q;
    double level;  // wanted peak ring relative to the lowest resonance
};

constexpr Resonance engineBody[] = {
    {65, 1.0, 1.0}, {160, 1.8, 0.7}, {380, 2.5, 0.4}, {900, 3.0, 0.2}, {2200, 2.0, 0.06},
};

// One cylinder firing: a smooth pressure pulse with a crack of combustion noise.
// Under load (throttle open) the pulse is sharper and the crack louder, which
// brightens the note.
std::vector<float> firingPulse(Rng& rng, float strength, float load) {
    const double width = (1.8 - 1.0 * load) / 1000.0 * rate;
    std::vector<float> out(secondsToSamples(rate, 0.012));
    const double noiseFall = std::exp(-1.0 / (0.0025 * rate));
    double noiseLevel = 0.15 + 0.45 * load;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double pulse = i < width ? 0.5 - 0.5 * std::cos(2.0 * pi * i / width) : 0.0;
        out[i] = static_cast<float>(strength * (pulse + noiseLevel * bipolar(rng)));
        noiseLevel *= noiseFall;
    }
    return out;
}

// Rings the pulse train through the body resonances. A cookbook band-pass rings
// in proportion to its bandwidth, so each level is divided by the bandwidth
// (relative to the lowest band) to get the balance asked for.
std::vector<float> ringBody(const std::vector<float>& pulses, bool loop) {
    std::vector<float> out(pulses.size(), 0.0f);
    const double lowestBandwidth = engineBody[0].hz / engineBody[0].q;
    for (const Resonance& r : engineBody) {
        std::vector<float> band = pulses;
        const Biquad filter = bandPass(rate, r.hz, r.q);
        if (loop)
            filterLoop(band, filter);
        else
            filterSamples(band, filter);
        const float gain = static_cast<float>(r.level * lowestBandwidth / (r.hz / r.q));
        for (std::size_t i = 0; i < out.size(); ++i) out[i] += band[i] * gain;
    }
    // The pressure wave itself: a soft thump at the firing rate.
    std::vector<float> thump = pulses;
    const Biquad filter = lowPass(rate, 120, 0.7);
    if (loop)
        filterLoop(thump, filter);
    else
        filterSamples(thump, filter);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += thump[i] * 0.08f;
    return out;
}

// Valve train and gear whine: band-limited noise, louder at higher revs.
std::vector<float> mechanicalNoise(Rng& rng, std::size_t length, bool loop) {
    std::vector<float> noise(length);
    for (float& s : noise) s = static_cast<float>(bipolar(rng));
    const Biquad filter = bandPass(rate, 1500, 0.8);
    if (loop)
        filterLoop(noise, filter);
    else
        filterSamples(noise, filter);
    return noise;
}

Sound engineLoop(int firings, float load, float noiseLevel, std::uint64_t seed) {
    Rng rng = makeRng(seed);
    const std::size_t length = secondsToSamples(rate, loopSeconds);
    std::vector<float> pulses(length, 0.0f);
    for (int k = 0; k < firings; ++k) {
        // Half a period in, so the loop point falls in the calm between two
        // firings; rounded positions spread the period's fraction of a sample
        // over the loop.
        const long at = std::lround((k + 0.5) * length / firings);
        const float strength = cylinderStrength[k % 4] * static_cast<float>(1.0 + 0.06 * bipolar(rng));
        addWrapped(pulses, at, firingPulse(rng, strength, load), 1.0f);
    }
    Sound sound;
    sound.sampleRate = rate;
    sound.samples = ringBody(pulses, true);
    normalisePeak(sound.samples, 1.0f);
    const std::vector<float> noise = mechanicalNoise(rng, length, true);
    for (std::size_t i = 0; i < length; ++i)
        sound.samples[i] = softClip(sound.samples[i] + noise[i] * noiseLevel, 2.5f);
    removeDc(sound.samples);
    return sound;
}

// A changing engine: firing rate, strength, load and noise follow the given
// curves of time. The firing phase is integrated so the rate glides smoothly.
struct EngineCurve {
    std::function<double(double)> hz;
    std::function<double(double)> strength;
    std::function<double(double)> load;
    std::function<double(double)> noise;
};

Sound engineSweep(double seconds, const EngineCurve& curve, std::uint64_t seed) {
    Rng rng = makeRng(seed);
    const std::size_t length = secondsToSamples(rate, seconds);
    std::vector<float> pulses(length, 0.0f);
    double phase = 1.0;  // fire at once
    int k = 0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        if (phase >= 1.0) {
            phase -= 1.0;
            const float strength =
                cylinderStrength[k++ % 4] * static_cast<float>(curve.strength(t) * (1.0 + 0.06 * bipolar(rng)));
            addAt(pulses, static_cast<long>(n), firingPulse(rng, strength, static_cast<float>(curve.load(t))), 1.0f);
        }
        phase += curve.hz(t) / rate;
    }
    Sound sound;
    sound.sampleRate = rate;
    sound.samples = ringBody(pulses, false);
    normalisePeak(sound.samples, 1.0f);
    const std::vector<float> noise = mechanicalNoise(rng, length, false);
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        sound.samples[n] = softClip(sound.samples[n] + noise[n] * static_cast<float>(curve.noise(t)), 2.5f);
    }
    removeDc(sound.samples);
    fadeIn(sound.samples, secondsToSamples(rate, 0.004));
    fadeOut(sound.samples, secondsToSamples(rate, 0.02));
    return sound;
}

double smoothStep(double x) {
    x = std::fmin(1.0, std::fmax(0.0, x));
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace

Sound makeEngineIdle() { return engineLoop(idleFirings, idleLoad, 0.02f, 101); }

Sound makeEngineDrive() { return engineLoop(driveFirings, driveLoad, 0.06f, 103); }

Sound makeEngineAccelerate() {
    // Revs climb quickly and level off at the drive note by 1.9 s; the throttle
    // eases back to cruising load as they arrive.
    EngineCurve curve;
    curve.hz = [](double t) {
        const double x = std::fmin(1.0, t / 1.9);
        return idleHz + (driveHz - idleHz) * (1.0 - (1.0 - x) * (1.0 - x));
    };
    curve.strength = [](double t) { return 0.7 + 0.3 * smoothStep(t / 0.6); };
    curve.load = [](double t) {
        return idleLoad + (1.0 - idleLoad) * smoothStep(t / 0.15) - (1.0 - driveLoad) * smoothStep((t - 1.7) / 0.4);
    };
    curve.noise = [](double t) { return 0.02 + 0.05 * smoothStep(t / 1.9); };
    return engineSweep(2.2, curve, 102);
}

Sound makeEngineBrake() {
    // Throttle closed: soft pulses, revs falling back to idle. A short tyre
    // squeal sits in the first 0.8 s, which the game skips when braking slowly.
    EngineCurve curve;
    curve.hz = [](double t) {
        return idleHz + (driveHz - idleHz) * std::exp(-t / 0.45) * (1.0 - smoothStep((t - 1.3) / 0.4));
    };
    curve.strength = [](double) { return 0.85; };
    curve.load = [](double t) { return 0.1 + (idleLoad - 0.1) * smoothStep((t - 1.2) / 0.6); };
    curve.noise = [](double t) { return 0.02 + 0.04 * std::exp(-t / 0.5); };
    Sound sound = engineSweep(2.0, curve, 104);

    Rng rng = makeRng(105);
    Biquad hiss = bandPass(rate, 2600, 2.0);
    double phase = 0.0;
    for (std::size_t n = 0; n < sound.samples.size(); ++n) {
        const double t = static_cast<double>(n) / rate;
        if (t > 0.8) break;
        const double envelope = smoothStep(t / 0.04) * (1.0 - smoothStep(t / 0.8));
        phase += 2.0 * pi * 1250.0 * (1.0 + 0.03 * std::sin(2.0 * pi * 9.0 * t) - 0.08 * t) / rate;
        const double squeal = 0.6 * std::sin(phase) + 0.25 * std::sin(2.0 * phase) +
                              1.5 * runFilter(hiss, static_cast<float>(bipolar(rng)));
        sound.samples[n] += static_cast<float>(0.22 * envelope * squeal);
    }
    return sound;
}

}  // namespace sounds
