// Instruments and score helpers of the music (see music_voices.h). The tonal
// voices are additive: each harmonic below the Nyquist limit is a sine, so no
// voice folds back into false tones however high it plays.
// Depends on synth.h.
#include "tools/datagen/sounds/music_voices.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

double smoothRamp(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

// Attack, decay to a sustain level, hold, then release after the held time.
double adsr(double t, double held, double attack, double decay, double sustain, double release) {
    double level;
    if (t < attack)
        level = t / attack;
    else
        level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    if (t > held) level *= std::exp(-(t - held) / release);
    return level;
}

// Harmonic k's amplitude, given the note's brightness now; the voices differ in this.
using Spectrum = double (*)(int k, double brightness);

// An additive tone with a per-sample envelope and brightness and an optional
// delayed vibrato. The fundamental's phase is integrated so vibrato is smooth;
// harmonic k runs at k times that phase, found with the recurrence
// sin(kθ) = 2 cos θ sin((k−1)θ) − sin((k−2)θ) rather than a sine per harmonic.
// The spectrum changes slowly, so it is re-evaluated every 16 samples.
std::vector<float> additiveTone(double rate, double hz, double seconds, Spectrum spectrum,
                                double (*envelope)(double t, double held), double (*brightness)(double level),
                                double held, double vibratoDepth, float velocity) {
    std::vector<float> out(secondsToSamples(rate, seconds), 0.0f);
    const int harmonics = std::max(1, static_cast<int>(rate * 0.45 / hz));
    std::vector<double> amplitude(harmonics + 1, 0.0);
    int audible = 1;  // highest harmonic worth computing
    double phase = 0.0;
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / rate;
        const double level = envelope(t, held);
        if (n % 16 == 0) {
            const double bright = brightness(level);
            audible = 1;
            for (int k = 1; k <= harmonics; ++k) {
                amplitude[k] = spectrum(k, bright);
                if (amplitude[k] > 1e-4) audible = k;
            }
        }
        const double s1 = std::sin(phase), twoCos = 2.0 * std::cos(phase);
        double previous = 0.0, current = s1, sum = amplitude[1] * s1;
        for (int k = 2; k <= audible; ++k) {
            const double next = twoCos * current - previous;
            previous = current;
            current = next;
            sum += amplitude[k] * current;
        }
        out[n] = static_cast<float>(sum * level * velocity);
        const double vibrato = 1.0 + vibratoDepth * smoothRamp((t - 0.15) / 0.2) * std::sin(2.0 * pi * 5.5 * t);
        phase += 2.0 * pi * hz * vibrato / rate;
        if (phase > 2.0 * pi) phase -= 2.0 * pi;
    }
    return out;
}

}  // namespace

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

std::vector<float> reedVoice(double rate, double hz, double held, float velocity, Rng&) {
    // Clarinet-like: odd harmonics strong, even ones faint, falling off gently.
    auto spectrum = [](int k, double bright) { return (k % 2 ? 1.0 : 0.35) / k * std::pow(bright, k - 1); };
    auto envelope = [](double t, double h) { return adsr(t, h, 0.015, 0.12, 0.75, 0.06); };
    auto brightness = [](double level) { return 0.55 + 0.25 * level; };
    return additiveTone(rate, hz, held + 0.35, spectrum, envelope, brightness, held, 0.004, velocity);
}

std::vector<float> brassVoice(double rate, double hz, double held, float velocity, Rng&) {
    // Brass brightens as it gets louder: the spectrum opens with the envelope.
    auto spectrum = [](int k, double bright) { return 1.0 / k * std::pow(bright, k - 1); };
    auto envelope = [](double t, double h) { return adsr(t, h, 0.03, 0.15, 0.8, 0.08); };
    auto brightness = [](double level) { return 0.35 + 0.5 * level; };
    return additiveTone(rate, hz, held + 0.4, spectrum, envelope, brightness, held, 0.005, velocity);
}

std::vector<float> stringPadVoice(double rate, double hz, double held, float velocity, Rng& rng) {
    // Two slightly detuned soft saws with a slow swell.
    auto spectrum = [](int k, double) { return k > 12 ? 0.0 : 1.0 / (k * k * 0.5 + k * 0.5); };
    auto envelope = [](double t, double h) { return adsr(t, h, 0.25, 1.0, 1.0, 0.3); };
    auto brightness = [](double) { return 1.0; };
    const double detune = 1.0 + between(rng, 0.002, 0.004);
    std::vector<float> a =
        additiveTone(rate, hz * detune, held + 1.2, spectrum, envelope, brightness, held, 0.0, velocity * 0.5f);
    const std::vector<float> b =
        additiveTone(rate, hz / detune, held + 1.2, spectrum, envelope, brightness, held, 0.0, velocity * 0.5f);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}

std::vector<float> bassVoice(double rate, double hz, double held, float velocity, Rng&) {
    // Plucked bass: a round fundamental with a few harmonics and a fast decay.
    auto spectrum = [](int k, double bright) { return k > 5 ? 0.0 : std::pow(0.45 * bright, k - 1); };
    auto envelope = [](double t, double h) { return adsr(t, h, 0.006, 0.35, 0.3, 0.05); };
    auto brightness = [](double level) { return 0.6 + 0.4 * level; };
    return additiveTone(rate, hz, held + 0.25, spectrum, envelope, brightness, held, 0.0, velocity);
}

std::vector<float> keysVoice(double rate, double hz, double held, float velocity, Rng&) {
    // A short electric-piano stab for the off-beat chords.
    std::vector<float> out =
        ringing(rate, {{hz, 1.0, 0.25}, {hz * 2, 0.45, 0.12}, {hz * 3, 0.2, 0.07}, {hz * 4, 0.12, 0.05}}, held + 0.3);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / rate;
        double level = std::min(1.0, t / 0.003);
        if (t > held) level *= std::exp(-(t - held) / 0.04);
        out[n] *= static_cast<float>(level * velocity);
    }
    return out;
}

std::vector<float> bellVoice(double rate, double hz, double held, float velocity, Rng&) {
    // Glockenspiel: a bar's inharmonic overtones.
    std::vector<float> out =
        ringing(rate, {{hz, 1.0, 0.5}, {hz * 2.76, 0.35, 0.15}, {hz * 5.4, 0.15, 0.06}}, std::max(held, 0.8));
    fadeOut(out, secondsToSamples(rate, 0.05));
    for (float& s : out) s *= velocity;
    return out;
}

std::vector<float> kickDrum(double rate, double, double, float velocity, Rng& rng) {
    std::vector<float> out(secondsToSamples(rate, 0.35));
    double phase = 0.0;
    std::vector<float> click = noiseBurst(rate, rng, 0.002, 0.01);
    for (std::size_t n = 0; n < out.size(); ++n) {
        const double t = static_cast<double>(n) / rate;
        const double hz = 48.0 + 110.0 * std::exp(-t / 0.03);  // the pitch drop is the punch
        phase += 2.0 * pi * hz / rate;
        out[n] = static_cast<float>(std::sin(phase) * std::exp(-t / 0.12) * std::min(1.0, t / 0.002));
        if (n < click.size()) out[n] += click[n] * 0.3f;
        out[n] *= velocity;
    }
    return out;
}

std::vector<float> snareDrum(double rate, double, double, float velocity, Rng& rng) {
    std::vector<float> out = noiseBurst(rate, rng, 0.07, 0.25);
    Biquad bright = highPass(rate, 1800, 0.7);
    filterSamples(out, bright);
    const std::vector<float> body = ringing(rate, {{185, 0.8, 0.05}, {330, 0.4, 0.03}}, 0.25);
    for (std::size_t n = 0; n < out.size(); ++n) out[n] = (out[n] * 1.2f + body[n]) * velocity;
    return out;
}

std::vector<float> hiHat(double rate, double, double held, float velocity, Rng& rng) {
    // held > 0.2 s makes an open hat.
    std::vector<float> out = noiseBurst(rate, rng, held > 0.2 ? 0.15 : 0.025, held > 0.2 ? 0.5 : 0.1);
    filterSamples(out, highPass(rate, 6500, 0.7));
    for (float& s : out) s *= velocity;
    return out;
}

std::vector<float> timpani(double rate, double hz, double, float velocity, Rng& rng) {
    std::vector<float> out =
        ringing(rate, {{hz, 1.0, 0.7}, {hz * 1.5, 0.45, 0.4}, {hz * 1.99, 0.25, 0.25}, {hz * 2.44, 0.12, 0.15}}, 1.4);
    std::vector<float> mallet = noiseBurst(rate, rng, 0.008, 0.04);
    filterSamples(mallet, lowPass(rate, 900, 0.7));
    addAt(out, 0, mallet, 0.6f);
    fadeOut(out, secondsToSamples(rate, 0.1));
    for (float& s : out) s *= velocity;
    return out;
}

std::vector<Note> melodyNotes(const std::vector<Step>& steps, float velocity, double legato) {
    std::vector<Note> notes;
    double beat = 0.0;
    for (const Step& step : steps) {
        const double beats = step.eighths * 0.5;
        if (step.midi > 0) notes.push_back({beat, beats * legato, step.midi, velocity});
        beat += beats;
    }
    return notes;
}

int chordTone(const Chord& chord, int degree) {
    static const int major[3] = {0, 4, 7};
    static const int minor[3] = {0, 3, 7};
    const int octave = degree >= 0 ? degree / 3 : -((2 - degree) / 3);
    const int index = degree - octave * 3;
    return chord.root + 12 * octave + (chord.minor ? minor : major)[index];
}

void renderNotes(std::vector<float>& loop, double rate, double bpm, const std::vector<Note>& notes, Voice voice,
                 float gain, Rng& rng) {
    const double secondsPerBeat = 60.0 / bpm;
    for (const Note& note : notes) {
        const std::vector<float> sound =
            voice(rate, midiToHz(note.midi), note.beats * secondsPerBeat, note.velocity, rng);
        addWrapped(loop, std::lround(note.beat * secondsPerBeat * rate), sound, gain);
    }
}

}  // namespace sounds
