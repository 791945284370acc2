// Measures of decoded sounds for the tests (see signal_measures.h).
// Depends on the C++ standard library only.
#include "tests/datagen_sounds/signal_measures.h"

#include <algorithm>
#include <cmath>

// Dividing by 32768 maps -32768 to exactly -1, while the highest sample, 32767, stays just below
// 1.
std::vector<double> toUnit(const std::vector<std::int16_t>& samples) {
    std::vector<double> x(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) x[i] = samples[i] / 32768.0;
    return x;
}

double peakLevel(const std::vector<double>& x) {
    double peak = 0.0;
    for (double v : x) peak = std::max(peak, std::fabs(v));
    return peak;
}

// Covers the half-open range from..to. An end beyond the sound is cut back to its length, and an
// empty range gives 0 instead of dividing by zero.
double rmsLevel(const std::vector<double>& x, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (from >= to) return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / (to - from));
}

// Size of the jump between neighbouring samples that a share q of all jumps stays below or equals.
// With 100 steps and q = 0.5, k is 50, the 51st smallest; q = 1 is limited to the last index and
// gives the largest.
double stepQuantile(const std::vector<double>& x, double q) {
    if (x.size() < 2) return 0.0;
    std::vector<double> steps(x.size() - 1);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) steps[i] = std::fabs(x[i + 1] - x[i]);
    const std::size_t k = std::min(steps.size() - 1, static_cast<std::size_t>(q * steps.size()));
    // Only the element at k has to be in its sorted place, so a full sort is not needed.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(k), steps.end());
    return steps[k];
}

// Compares the window with a copy of itself shifted by each lag and turns the best-fitting lag
// into a frequency. At 44100 samples per second, 20 to 150 Hz means lags from 2205 down to 294.
double periodicityHz(const std::vector<double>& x, int rate, std::size_t from, std::size_t to, double lowHz,
                     double highHz) {
    to = std::min(to, x.size());
    const std::size_t shortest = static_cast<std::size_t>(rate / highHz);
    const std::size_t longest = static_cast<std::size_t>(rate / lowHz);
    if (to <= from + longest) return 0.0;
    // The same number of samples is compared at each lag, so the scores can be set against each
    // other.
    const std::size_t span = to - from - longest;
    std::vector<double> score(longest + 2, 0.0);
    for (std::size_t lag = shortest; lag <= longest + 1; ++lag) {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (std::size_t i = from; i < from + span; ++i) {
            xy += x[i] * x[i + lag];
            xx += x[i] * x[i];
            yy += x[i + lag] * x[i + lag];
        }
        score[lag] = xy / std::sqrt(xx * yy + 1e-30);
    }
    double best = 0.0;
    for (std::size_t lag = shortest; lag <= longest; ++lag) best = std::max(best, score[lag]);
    // Multiples of the true period fit almost as well: a 100 Hz tone also matches at the lag for
    // 50 Hz. Taking the first local peak within 90% of the best picks the shorter period.
    for (std::size_t lag = shortest + 1; lag <= longest; ++lag)
        if (score[lag] >= 0.9 * best && score[lag] >= score[lag - 1] && score[lag] >= score[lag + 1])
            return static_cast<double>(rate) / lag;
    return 0.0;
}

double onsetCorrelation(const std::vector<double>& x, int rate, double lagSeconds) {
    const std::size_t frame = static_cast<std::size_t>(rate / 100);
    std::vector<double> energy;
    for (std::size_t at = 0; at + frame <= x.size(); at += frame) energy.push_back(rmsLevel(x, at, at + frame));
    std::vector<double> onset(energy.size(), 0.0);
    // Only rises in loudness count, so a note dying away leaves no mark.
    for (std::size_t i = 1; i < energy.size(); ++i) onset[i] = std::max(0.0, energy[i] - energy[i - 1]);
    double mean = 0.0;
    for (double v : onset) mean += v;
    mean /= std::max<std::size_t>(1, onset.size());
    // Without removing the mean, the values would all be zero or above and would correlate at any
    // lag.
    for (double& v : onset) v -= mean;
    // Energy frames last 10 ms, so 0.5 seconds is a lag of 50 frames and 0.37 seconds is 37.
    const std::size_t lag = static_cast<std::size_t>(std::lround(lagSeconds * 100));
    double atLag = 0.0, atZero = 0.0;
    for (std::size_t i = 0; i < onset.size(); ++i) {
        atZero += onset[i] * onset[i];
        atLag += onset[i] * onset[(i + lag) % onset.size()];  // the pieces loop
    }
    return atZero > 0.0 ? atLag / atZero : 0.0;
}
