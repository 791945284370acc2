// Measures the tests take of a decoded sound: levels, the sample-to-sample
// steps a click would stand out from, an engine's firing rate and how strongly
// a piece repeats at a beat period.
// Depends on the C++ standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

std::vector<double> toUnit(const std::vector<std::int16_t>& samples);  // -1..1
double peakLevel(const std::vector<double>& x);
double rmsLevel(const std::vector<double>& x, std::size_t from, std::size_t to);
// The q-quantile (0..1) of |x[i+1] − x[i]| over the whole sound.
double stepQuantile(const std::vector<double>& x, double q);
// The strongest periodicity between lowHz and highHz in x[from, to), by
// normalised autocorrelation; the shortest lag within 90 % of the best wins so
// a repeating four-cylinder pattern is not taken for a four times slower rate.
double periodicityHz(const std::vector<double>& x, int rate, std::size_t from, std::size_t to, double lowHz,
                     double highHz);
// Autocorrelation of the onset strength (rises of the 10 ms energy envelope)
// at the given lag in seconds, normalised by the value at lag 0.
double onsetCorrelation(const std::vector<double>& x, int rate, double lagSeconds);
