// The record: a cheerful 16-bar tune in G major at 120 beats a minute (32 s),
// with a steady kick-snare beat, a bouncing bass, off-beat chords and a reed
// melody. The player judges the record's speed by ear, so the beat has to be
// plain and the melody held long enough for a wrong pitch to be heard. The game
// starts it 10 s in and loops it, so the whole piece is one seamless loop.
// Depends on music_voices.h and sound_recipes.h.
#include <cmath>

#include "tools/datagen/sounds/music_voices.h"
#include "tools/datagen/sounds/sound_recipes.h"

namespace sounds {

namespace {

constexpr int rate = 22050;
constexpr double bpm = 120.0;
constexpr int bars = 16;

// Melody, bar by bar, in eighths; 0 is a rest.
const std::vector<Step> melody = {
    {71, 2}, {74, 2}, {79, 2}, {74, 2},           // 1  G
    {76, 2}, {74, 1}, {71, 1}, {67, 4},           // 2  Em
    {72, 2}, {76, 2}, {79, 3}, {76, 1},           // 3  C
    {74, 4}, {0, 2},  {74, 1}, {76, 1},           // 4  D
    {79, 2}, {78, 1}, {76, 1}, {74, 2}, {71, 2},  // 5  G
    {76, 2}, {74, 2}, {71, 2}, {67, 2},           // 6  Em
    {72, 2}, {71, 1}, {72, 1}, {74, 2}, {78, 2},  // 7  C D
    {79, 6}, {0, 2},                              // 8  G
    {76, 1}, {76, 1}, {79, 2}, {76, 2}, {72, 2},  // 9  C
    {74, 1}, {74, 1}, {79, 2}, {74, 2}, {71, 2},  // 10 G
    {72, 2}, {76, 2}, {81, 3}, {79, 1},           // 11 Am
    {78, 2}, {74, 2}, {78, 2}, {81, 2},           // 12 D
    {83, 2}, {81, 1}, {79, 1}, {78, 2}, {79, 2},  // 13 G
    {76, 2}, {79, 2}, {83, 2}, {79, 2},           // 14 Em
    {81, 2}, {79, 1}, {76, 1}, {74, 2}, {78, 2},  // 15 Am D
    {79, 4}, {0, 2},  {74, 2},                    // 16 G, leading back to bar 1
};

constexpr int G = 55, E = 52, C = 48, D = 50, A = 57;

const std::vector<Chord> chords = {
    {0, 4, G, false},  {4, 4, E, true},   {8, 4, C, false},  {12, 4, D, false}, {16, 4, G, false}, {20, 4, E, true},
    {24, 2, C, false}, {26, 2, D, false}, {28, 4, G, false}, {32, 4, C, false}, {36, 4, G, false}, {40, 4, A, true},
    {44, 4, D, false}, {48, 4, G, false}, {52, 4, E, true},  {56, 2, A, true},  {58, 2, D, false}, {60, 4, G, false},
};

// Root, fifth, octave, fifth on the beats; a half-bar chord gets root and fifth.
std::vector<Note> bassLine() {
    static const int pattern[4] = {0, 2, 3, 2};
    std::vector<Note> notes;
    for (const Chord& chord : chords)
        for (int b = 0; b < static_cast<int>(chord.beats); ++b)
            notes.push_back({chord.beat + b, 0.8, chordTone(chord, pattern[b]) - 12, b % 2 ? 0.8f : 1.0f});
    return notes;
}

// Off-beat stabs, every chord voiced within one octave from G3 so the chords
// move by small steps.
std::vector<Note> offBeatChords() {
    std::vector<Note> notes;
    for (const Chord& chord : chords)
        for (int b = 0; b < static_cast<int>(chord.beats); ++b)
            for (int degree = -3; degree < 6; ++degree) {
                const int tone = chordTone(chord, degree);
                if (tone >= 55 && tone < 67) notes.push_back({chord.beat + b + 0.5, 0.15, tone, 1.0f});
            }
    return notes;
}

struct DrumHits {
    std::vector<Note> kick, snare, hat, openHat;
};

// Kick on 1 and 3 (and a push before 3 in every second bar), snare on 2 and 4,
// eighth-note hats with the off-beats leaning; a snare fill closes each half.
DrumHits drumPattern() {
    DrumHits hits;
    for (int bar = 0; bar < bars; ++bar) {
        const double b = bar * 4.0;
        hits.kick.push_back({b, 0.1, 0, 1.0f});
        hits.kick.push_back({b + 2, 0.1, 0, 0.9f});
        if (bar % 2 == 1) hits.kick.push_back({b + 1.5, 0.1, 0, 0.6f});
        hits.snare.push_back({b + 1, 0.1, 0, 1.0f});
        const bool fill = bar % 8 == 7;
        if (fill) {
            hits.snare.push_back({b + 3, 0.1, 0, 0.8f});
            hits.snare.push_back({b + 3.25, 0.1, 0, 0.6f});
            hits.snare.push_back({b + 3.5, 0.1, 0, 0.85f});
            hits.snare.push_back({b + 3.75, 0.1, 0, 1.0f});
            hits.openHat.push_back({b + 3.5, 0.3, 0, 0.9f});
        } else {
            hits.snare.push_back({b + 3, 0.1, 0, 1.0f});
        }
        for (int e = 0; e < 8; ++e)
            if (!(fill && e == 7)) hits.hat.push_back({b + e * 0.5, 0.05, 0, e % 2 ? 0.9f : 0.55f});
    }
    return hits;
}

}  // namespace

Sound makeRecordTune() {
    Rng rng = makeRng(701);
    const double seconds = bars * 4 * 60.0 / bpm;
    std::vector<float> loop(secondsToSamples(rate, seconds), 0.0f);

    const std::vector<Note> lead = melodyNotes(melody, 1.0f, 0.92);
    renderNotes(loop, rate, bpm, lead, reedVoice, 0.30f, rng);
    // A glockenspiel doubles the melody an octave up in the second half.
    std::vector<Note> sparkle;
    for (Note note : lead)
        if (note.beat >= 32) {
            note.midi += 12;
            sparkle.push_back(note);
        }
    renderNotes(loop, rate, bpm, sparkle, bellVoice, 0.10f, rng);
    renderNotes(loop, rate, bpm, bassLine(), bassVoice, 0.38f, rng);
    renderNotes(loop, rate, bpm, offBeatChords(), keysVoice, 0.09f, rng);

    const DrumHits drums = drumPattern();
    renderNotes(loop, rate, bpm, drums.kick, kickDrum, 0.55f, rng);
    renderNotes(loop, rate, bpm, drums.snare, snareDrum, 0.28f, rng);
    renderNotes(loop, rate, bpm, drums.hat, hiHat, 0.09f, rng);
    renderNotes(loop, rate, bpm, drums.openHat, hiHat, 0.07f, rng);

    removeDc(loop);
    normalisePeak(loop, 1.0f);
    for (float& s : loop) s = softClip(s, 1.2f);

    Sound sound;
    sound.sampleRate = rate;
    sound.samples = std::move(loop);
    return sound;
}

}  // namespace sounds
