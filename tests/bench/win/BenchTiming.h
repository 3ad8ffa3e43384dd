// Timing for the benchmarks under Wine: a clock, a subject and its bare platform call measured in
// alternating runs, and the "ROW name | min | median | max" line that scripts/bench collects.
#pragma once
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace orv::bench {

inline double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / frequency;
}

template <typename F>
double SecondsPerCall(int iterations, F&& f) {
  const double start = Seconds();
  for (int i = 0; i < iterations; ++i) f();
  GdiFlush();
  return (Seconds() - start) / iterations;
}

struct Comparison {
  std::vector<double> ratios;       // subject / bare, one per run
  std::vector<double> bareSeconds;  // per call, one per run
};

// The ratio subject / bare of each run; the two take turns going first, so that a drift of the machine
// (another process, the X server catching up) weighs on both alike.
template <typename Subject, typename Bare>
Comparison AlternatingRatios(int runs, int iterations, Subject&& subject, Bare&& bare) {
  SecondsPerCall(iterations, subject);  // warm up: caches, first-use allocations
  SecondsPerCall(iterations, bare);
  Comparison result;
  for (int run = 0; run < runs; ++run) {
    double s = 0, b = 0;
    if (run % 2 == 0) {
      s = SecondsPerCall(iterations, subject);
      b = SecondsPerCall(iterations, bare);
    } else {
      b = SecondsPerCall(iterations, bare);
      s = SecondsPerCall(iterations, subject);
    }
    if (b > 0) {
      result.ratios.push_back(s / b);
      result.bareSeconds.push_back(b);
    }
  }
  return result;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One row of the table: the name says what is compared with what.
inline void PrintRow(const char* name, const std::vector<double>& ratios) {
  if (ratios.empty()) {
    std::printf("ROW %s | - | - | -\n", name);
  } else {
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("ROW %s | %.2f | %.2f | %.2f\n", name, *low, Median(ratios), *high);
  }
  std::fflush(stdout);
}

// The row, after a comment line with the bare call's median time.
inline void PrintRow(const char* name, const Comparison& comparison) {
  std::printf("# %s: the bare call takes %.2f us (median)\n", name, Median(comparison.bareSeconds) * 1e6);
  PrintRow(name, comparison.ratios);
}

}  // namespace orv::bench
