// The instruments and the score helpers of the two pieces of music (the radio
// station's ident and the record). Notes are rendered one by one and added
// into a loop buffer with wrap-around, so a note still ringing at the loop
// point carries on at the loop's head and the loop joins without a click.
// Depends on synth.h.
#pragma once

#include <vector>

#include "tools/datagen/sounds/synth.h"

namespace sounds {

// A voice renders one note: frequency, how long it is held, and its velocity.
// The result may ring on past the held time (release, decay).
using Voice = std::vector<float> (*)(double rate, double hz, double heldSeconds, float velocity, Rng& rng);

std::vector<float> reedVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> brassVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> stringPadVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> bassVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> keysVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> bellVoice(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
// Drums ignore the frequency except the timpani, which is tuned.
std::vector<float> kickDrum(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> snareDrum(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> hiHat(double rate, double hz, double heldSeconds, float velocity, Rng& rng);
std::vector<float> timpani(double rate, double hz, double heldSeconds, float velocity, Rng& rng);

double midiToHz(double midi);

struct Note {
    double beat;   // start, in beats from the loop's start
    double beats;  // held length
    int midi;      // pitch
    float velocity;
};

// A melody written bar by bar: pitch and length in eighths; pitch 0 is a rest.
struct Step {
    int midi;
    int eighths;
};

// Lays the steps end to end from beat 0 (four beats to the bar).
std::vector<Note> melodyNotes(const std::vector<Step>& steps, float velocity, double legato);

// A chord for a stretch of the piece: root pitch and whether it is minor.
struct Chord {
    double beat;
    double beats;
    int root;
    bool minor;
};

int chordTone(const Chord& chord, int degree);  // 0 root, 1 third, 2 fifth, wrapping up in octaves

// Renders every note with the voice and adds it, wrapped, into the loop.
void renderNotes(std::vector<float>& loop, double rate, double bpm, const std::vector<Note>& notes, Voice voice,
                 float gain, Rng& rng);

}  // namespace sounds
