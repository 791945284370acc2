// The radio's two loops: the static heard off-station, and the station's ident
// tune heard once the dial is in the band. The tune is squeezed through a
// narrow "loudspeaker" band with a little hiss and saturation, so it sounds as
// if it comes out of the radio, not out of a record.
// Depends on music_voices.h and sound_recipes.h.
#include <cmath>

#include "tools/datagen/sounds/music_voices.h"
#include "tools/datagen/sounds/sound_recipes.h"

namespace sounds {

namespace {

constexpr int rate = 22050;

}  // namespace

Sound makeRadioNoise() {
    // Hiss that swells and fades as the signal drifts, crackles, and a faint
    // whistle of a distant carrier. Noise has no period, so the loop is
    // rendered with a tail that is crossfaded into its head.
    Rng rng = makeRng(401);
    const std::size_t loopLength = secondsToSamples(rate, 4.0);
    const std::size_t length = loopLength + secondsToSamples(rate, 0.3);
    std::vector<float> stream(length, 0.0f);

    // The signal's drift: slow random wandering, scaled to -1..1.
    std::vector<float> drift(length + rate);
    for (float& s : drift) s = static_cast<float>(bipolar(rng));
    filterSamples(drift, lowPass(rate, 2.5, 0.7));
    drift.erase(drift.begin(), drift.begin() + rate);  // the filter's settling second
    removeDc(drift);
    normalisePeak(drift, 1.0f);

    Biquad hissBand = bandPass(rate, 1800, 0.45);
    Biquad crackleTone = highPass(rate, 900, 0.7);
    double whistlePhase = 0.0;
    for (std::size_t n = 0; n < length; ++n) {
        const double t = static_cast<double>(n) / rate;
        const double swell = 0.7 + 0.3 * drift[n];
        const double hiss = runFilter(hissBand, static_cast<float>(bipolar(rng)));
        whistlePhase += 2.0 * pi * (2300.0 + 250.0 * std::sin(2.0 * pi * 0.3 * t)) / rate;
        stream[n] = static_cast<float>(hiss * swell + 0.02 * (1.0 - drift[n]) * std::sin(whistlePhase));
    }
    // About six crackles a second, each a tiny decaying spark.
    const double expected = 6.0 * length / rate;
    for (int k = 0; k < static_cast<int>(expected); ++k) {
        std::vector<float> spark = noiseBurst(rate, rng, between(rng, 0.0005, 0.002), 0.01);
        filterSamples(spark, crackleTone);
        addAt(stream, static_cast<long>(uniform(rng) * length), spark, static_cast<float>(between(rng, 0.3, 1.2)));
    }

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = crossfadeLoop(stream, loopLength);
    removeDc(sound.samples);
    return sound;
}

Sound makeStationIdent() {
    // Four bars of a brass fanfare in D major over strings, bass and timpani,
    // ending on a held top D with a timpani roll that leads back to the start.
    Rng rng = makeRng(601);
    constexpr double bpm = 120.0;
    std::vector<float> loop(secondsToSamples(rate, 4 * 4 * 60.0 / bpm), 0.0f);

    const std::vector<Step> fanfare = {
        {74, 1}, {78, 1}, {81, 2}, {81, 1}, {83, 1}, {81, 2},  // D
        {79, 3}, {78, 1}, {76, 2}, {74, 2},                    // G
        {78, 1}, {81, 1}, {86, 2}, {85, 1}, {83, 1}, {81, 2},  // Bm A
        {86, 6}, {0, 2},                                       // D
    };
    // A second horn a third or fourth below the tune's long notes thickens the fanfare.
    const std::vector<Step> harmony = {
        {0, 2}, {78, 2}, {0, 2}, {78, 2}, {74, 3}, {0, 5}, {0, 2}, {81, 2}, {0, 2}, {76, 2}, {78, 6}, {0, 2},
    };
    const std::vector<Chord> chords = {
        {0, 4, 50, false}, {4, 4, 55, false}, {8, 2, 59, true}, {10, 2, 57, false}, {12, 4, 50, false},
    };

    renderNotes(loop, rate, bpm, melodyNotes(fanfare, 1.0f, 0.9), brassVoice, 0.32f, rng);
    renderNotes(loop, rate, bpm, melodyNotes(harmony, 0.8f, 0.9), brassVoice, 0.22f, rng);

    std::vector<Note> pad, bass, drums;
    for (const Chord& chord : chords) {
        for (int degree = -3; degree < 6; ++degree) {
            const int tone = chordTone(chord, degree);
            if (tone >= 57 && tone < 69) pad.push_back({chord.beat, chord.beats, tone, 1.0f});
        }
        bass.push_back({chord.beat, chord.beats * 0.45, chordTone(chord, 0) - 12, 1.0f});
        bass.push_back({chord.beat + chord.beats / 2, chord.beats * 0.45, chordTone(chord, 2) - 24, 0.8f});
    }
    renderNotes(loop, rate, bpm, pad, stringPadVoice, 0.12f, rng);
    renderNotes(loop, rate, bpm, bass, bassVoice, 0.35f, rng);

    // Timpani on the downbeats, and a roll over the held last note.
    for (int bar = 0; bar < 4; ++bar) drums.push_back({bar * 4.0, 0.1, bar == 1 ? 43 : 38, 1.0f});
    for (int hit = 0; hit < 8; ++hit) drums.push_back({14.0 + hit * 0.25, 0.1, 45, 0.35f + 0.08f * hit});
    renderNotes(loop, rate, bpm, drums, timpani, 0.5f, rng);
    renderNotes(loop, rate, bpm, {{0, 0.4, 0, 1.0f}}, hiHat, 0.12f, rng);

    // The loudspeaker: a band from about 280 Hz to 3.4 kHz, a little hiss, and
    // the gentle overdrive of a small amplifier.
    normalisePeak(loop, 1.0f);
    for (float& s : loop) s += static_cast<float>(0.006 * bipolar(rng));
    filterLoop(loop, highPass(rate, 280, 0.7));
    filterLoop(loop, highPass(rate, 280, 0.7));
    filterLoop(loop, lowPass(rate, 3400, 0.7));
    filterLoop(loop, lowPass(rate, 3400, 0.7));
    normalisePeak(loop, 1.0f);
    for (float& s : loop) s = softClip(s, 1.8f);

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(loop);
    return sound;
}

}  // namespace sounds
