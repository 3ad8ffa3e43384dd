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

// Waits until the X server has drawn everything asked of it so far (a pixel read from the screen is
// answered only after that), so that a window shown for a batch does not weigh on the batch itself.
inline void SettleScreen() {
  HDC screen = GetDC(nullptr);
  GetPixel(screen, 0, 0);
  ReleaseDC(nullptr, screen);
}

template <typename F>
double SecondsPerCall(int iterations, F&& f) {
  const double start = Seconds();
  for (int i = 0; i < iterations; ++i) f();
  GdiFlush();
  return (Seconds() - start) / iterations;
}

struct Comparison {
  std::vector<double> ratios;          // subject / bare, one per run
  std::vector<double> bareSeconds;     // per call, one per run
  std::vector<double> subjectSeconds;  // per call, one per run
};

// The ratio subject / bare of each run; the two take turns going first, so that a drift of the machine
// (another process, the X server catching up) weighs on both alike. prepare(true) runs before each batch
// of the subject and prepare(false) before each of the bare side, outside the time (to bring that side's
// own window to the top, for example).
template <typename Subject, typename Bare, typename Prepare>
Comparison AlternatingRatios(int runs, int iterations, Subject&& subject, Bare&& bare, Prepare&& prepare) {
  const auto timeSubject = [&] {
    prepare(true);
    return SecondsPerCall(iterations, subject);
  };
  const auto timeBare = [&] {
    prepare(false);
    return SecondsPerCall(iterations, bare);
  };
  timeSubject();  // warm up: caches, first-use allocations
  timeBare();
  Comparison result;
  for (int run = 0; run < runs; ++run) {
    double s = 0, b = 0;
    if (run % 2 == 0) {
      s = timeSubject();
      b = timeBare();
    } else {
      b = timeBare();
      s = timeSubject();
    }
    if (b > 0) {
      result.ratios.push_back(s / b);
      result.bareSeconds.push_back(b);
      result.subjectSeconds.push_back(s);
    }
  }
  return result;
}

template <typename Subject, typename Bare>
Comparison AlternatingRatios(int runs, int iterations, Subject&& subject, Bare&& bare) {
  return AlternatingRatios(runs, iterations, subject, bare, [](bool) {});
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

// The row, after a comment line with both sides' median times.
inline void PrintRow(const char* name, const Comparison& comparison) {
  std::printf("# %s: %.1f us against the bare side's %.1f us (medians)\n", name,
              Median(comparison.subjectSeconds) * 1e6, Median(comparison.bareSeconds) * 1e6);
  PrintRow(name, comparison.ratios);
}

}  // namespace orv::bench
