// Building blocks of the synthesised sounds (see synth.h).
// Depends on the C++ standard library only.
#include "tools/datagen/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

Rng makeRng(std::uint64_t seed) {
    // A zero state would stay zero for ever.
    Rng rng;
    // Multiplying by an odd constant and adding another maps 64-bit values one to one, so
    // different seeds start from different states; only the seed that lands on zero is moved to 1.
    rng.state = seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
    if (rng.state == 0) rng.state = 1;
    return rng;
}

// Each xor-shift step is reversible, so a non-zero state never turns into zero. The result is the
// top half of the multiplied state, and the state itself stays unmultiplied.
std::uint32_t nextBits(Rng& rng) {
    rng.state ^= rng.state >> 12;
    rng.state ^= rng.state << 25;
    rng.state ^= rng.state >> 27;
    return static_cast<std::uint32_t>((rng.state * 0x2545F4914F6CDD1Dull) >> 32);
}

// Dividing by 2^32 gives 0 up to but not including 1, so scaling by a length and truncating stays
// below that length.
double uniform(Rng& rng) { return nextBits(rng) / 4294967296.0; }

double bipolar(Rng& rng) { return uniform(rng) * 2.0 - 1.0; }

double between(Rng& rng, double low, double high) { return low + (high - low) * uniform(rng); }

namespace {

// Dividing by a0 here lets runFilter leave that coefficient out of its sum.
Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    Biquad f;
    f.b0 = b0 / a0;
    f.b1 = b1 / a0;
    f.b2 = b2 / a0;
    f.a1 = a1 / a0;
    f.a2 = a2 / a0;
    return f;
}

}  // namespace

Biquad lowPass(double rate, double hz, double q) {
    const double w = 2.0 * pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad highPass(double rate, double hz, double q) {
    const double w = 2.0 * pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The gain is 1 at hz itself and falls off on both sides, faster for a larger q.
Biquad bandPass(double rate, double hz, double q) {
    const double w = 2.0 * pi * hz / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// The last two inputs and outputs live in f, so a stream must pass through the same Biquad sample
// by sample. The older value is shifted before the newer one overwrites it.
float runFilter(Biquad& f, float x) {
    const double y = f.b0 * x + f.b1 * f.x1 + f.b2 * f.x2 - f.a1 * f.y1 - f.a2 * f.y2;
    f.x2 = f.x1;
    f.x1 = x;
    f.y2 = f.y1;
    f.y1 = y;
    return static_cast<float>(y);
}

// The filter is taken by value: its memory advances in this copy, and the caller's filter can be
// reused for another sound.
void filterSamples(std::vector<float>& samples, Biquad filter) {
    for (float& s : samples) s = runFilter(filter, s);
}

namespace {

// Samples the filter's memory needs to fade below 1e-7: from the larger pole
// radius r of 1 + a1 z⁻¹ + a2 z⁻², it fades by r per sample.
double settlingSamples(const Biquad& f) {
    const double discriminant = f.a1 * f.a1 - 4.0 * f.a2;
    double radius;
    if (discriminant < 0.0) {
        // Complex poles come as a conjugate pair whose product is a2, so each has radius sqrt(a2).
        radius = std::sqrt(f.a2);
    } else {
        const double root = std::sqrt(discriminant);
        radius = std::max(std::fabs((-f.a1 + root) / 2.0), std::fabs((-f.a1 - root) / 2.0));
    }
    if (radius <= 0.0) return 0.0;
    if (radius >= 1.0) return 1e9;
    // For example, a radius of 0.99 gives about 1604 samples.
    return std::log(1e-7) / std::log(radius);
}

}  // namespace

void filterLoop(std::vector<float>& loop, Biquad filter) {
    if (loop.empty()) return;
    // Settle on as many passes of the loop as the filter's memory is long
    // (at least one), then filter for real.
    const double settle = std::min(settlingSamples(filter), 1e8);
    double settled = 0.0;
    do {
        // The output is dropped; only the memory counts. Afterwards the filter stands as if the
        // loop had been playing for ever, so the filtered end joins the head. A settle of 1604 on
        // a 1000-sample loop takes two passes.
        for (float s : loop) runFilter(filter, s);
        settled += static_cast<double>(loop.size());
    } while (settled < settle);
    for (float& s : loop) s = runFilter(filter, s);
}

std::vector<float> ringing(double rate, const std::vector<Partial>& partials, double seconds) {
    std::vector<float> out(secondsToSamples(rate, seconds), 0.0f);
    for (const Partial& p : partials) {
        if (p.hz >= rate * 0.48) continue;  // would fold back as a false tone
        // Recurrences instead of sin/exp per sample: a rotating phasor and a
        // decay factor, each one multiplication per sample.
        const double step = 2.0 * pi * p.hz / rate;
        const double cosStep = std::cos(step), sinStep = std::sin(step);
        // decay is the time in seconds to fall to 1/e, about 37 percent.
        const double fall = std::exp(-1.0 / (p.decay * rate));
        double re = std::cos(p.phase), im = std::sin(p.phase), level = p.amplitude;
        for (float& s : out) {
            s += static_cast<float>(level * im);
            // The new im still needs the old re, hence the temporary.
            const double nextRe = re * cosStep - im * sinStep;
            im = re * sinStep + im * cosStep;
            re = nextRe;
            level *= fall;
        }
    }
    return out;
}

std::vector<float> noiseBurst(double rate, Rng& rng, double decay, double seconds) {
    std::vector<float> out(secondsToSamples(rate, seconds));
    const double fall = std::exp(-1.0 / (decay * rate));
    double level = 1.0;
    for (float& s : out) {
        s = static_cast<float>(bipolar(rng) * level);
        level *= fall;
    }
    return out;
}

std::size_t secondsToSamples(double rate, double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * rate));
}

void addAt(std::vector<float>& out, long start, const std::vector<float>& grain, float gain) {
    const long size = static_cast<long>(out.size());
    for (std::size_t i = 0; i < grain.size(); ++i) {
        const long at = start + static_cast<long>(i);
        // What runs past the end is cut off, and a negative start drops the grain's front.
        if (at >= size) break;
        if (at >= 0) out[at] += grain[i] * gain;
    }
}

void addWrapped(std::vector<float>& loop, long start, const std::vector<float>& grain, float gain) {
    const long size = static_cast<long>(loop.size());
    if (size == 0) return;
    // The remainder of a negative start is negative, so size is added: -1 in a loop of 100 gives
    // -1, 99, 99.
    long at = ((start % size) + size) % size;
    for (float g : grain) {
        loop[at] += g * gain;
        if (++at == size) at = 0;
    }
}

std::vector<float> crossfadeLoop(const std::vector<float>& stream, std::size_t loopLength) {
    // The stream must hold at least loopLength samples; the surplus is the tail for the fade.
    std::vector<float> loop(stream.begin(), stream.begin() + static_cast<long>(loopLength));
    const std::size_t fade = std::min(stream.size() - loopLength, loopLength);
    for (std::size_t i = 0; i < fade; ++i) {
        // The head starts almost entirely as the sample that followed the loop's last one, so the
        // join is continuous. Squared sine and cosine add up to 1, which keeps the loudness of
        // noise steady.
        const double x = (i + 0.5) / fade * (pi / 2);
        loop[i] = static_cast<float>(stream[i] * std::sin(x) + stream[loopLength + i] * std::cos(x));
    }
    return loop;
}

void fadeIn(std::vector<float>& samples, std::size_t count) {
    count = std::min(count, samples.size());
    for (std::size_t i = 0; i < count; ++i) samples[i] *= static_cast<float>(i) / count;
}

void fadeOut(std::vector<float>& samples, std::size_t count) {
    count = std::min(count, samples.size());
    const std::size_t first = samples.size() - count;
    // With a count of 4 the factors are 3/4, 2/4, 1/4 and 0, so the sound ends on exact silence.
    for (std::size_t i = 0; i < count; ++i) samples[first + i] *= static_cast<float>(count - 1 - i) / count;
}

void normalisePeak(std::vector<float>& samples, float peak) {
    float highest = 0.0f;
    for (float s : samples) highest = std::max(highest, std::fabs(s));
    // Silence stays as it is instead of being divided by zero.
    if (highest <= 0.0f) return;
    const float scale = peak / highest;
    for (float& s : samples) s *= scale;
}

void removeDc(std::vector<float>& samples) {
    if (samples.empty()) return;
    double sum = 0.0;
    for (float s : samples) sum += s;
    const float mean = static_cast<float>(sum / samples.size());
    for (float& s : samples) s -= mean;
}

// Dividing by tanh(drive) keeps 1 at 1 while quieter samples are lifted: at drive 1.8, 0.5 becomes
// about 0.76.
float softClip(float x, float drive) { return static_cast<float>(std::tanh(x * drive) / std::tanh(drive)); }

}  // namespace sounds
