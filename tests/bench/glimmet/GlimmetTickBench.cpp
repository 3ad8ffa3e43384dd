// Cost of Glimmet's tracking tick on the host: the decision with a still pointer, and planning a repaint.
#include <benchmark/benchmark.h>

#include "magnifier/FakeGlimmetPlatform.h"
#include "magnifier/core/Glimmet.h"
#include "magnifier/core/ViewPlan.h"
#include "magnifier/core/WatchState.h"

namespace orv {
namespace {

WatchState StillState(int16_t zoom) {
  WatchState s;
  s.screenWPx = 1280;
  s.screenHPx = 800;
  s.picture = {200, 200};
  s.zoom = zoom;
  ComputeSourceSize(s);
  s.curPos = s.lastPos = {640, 400};
  CenterOnCursor(s);
  return s;
}

// The pure decision: a still pointer, the forcing counter spent.
void BM_TrackingStepStill(benchmark::State& state) {
  WatchState s = StillState(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(TrackingStep(s, PointPx{640, 400}));
  }
}
BENCHMARK(BM_TrackingStepStill);

// A whole tick through the core and its platform interface: one pointer read,
// and no paint request (so the shell never takes the screen's DC).
void BM_GlimmetTickStill(benchmark::State& state) {
  testing::FakeGlimmetPlatform platform;
  testing::RecordingSettings settings(platform.log);
  Glimmet glimmet(platform, settings, platform);
  glimmet.Form_Load();
  glimmet.TrayIconClick();
  glimmet.Timer1_Timer();
  glimmet.Timer1_Timer();  // the two forced repaints are spent
  const size_t paints = platform.paints.size();
  for (auto _ : state) glimmet.Timer1_Timer();
  if (platform.paints.size() != paints) state.SkipWithError("a still pointer asked for a paint");
}
BENCHMARK(BM_GlimmetTickStill);

// Planning a repaint of 200 x 200 at zoom 1 to 6 (the drawing itself is measured under Wine).
void BM_PlanView(benchmark::State& state) {
  const WatchState s = StillState(static_cast<int16_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PlanView(s));
}
BENCHMARK(BM_PlanView)->DenseRange(1, 6);

// The bottom-right corner case: the longest plan, four requests.
void BM_PlanViewCorner(benchmark::State& state) {
  WatchState s = StillState(static_cast<int16_t>(state.range(0)));
  s.curPos = {1279, 799};
  CenterOnCursor(s);
  for (auto _ : state) benchmark::DoNotOptimize(PlanView(s));
}
BENCHMARK(BM_PlanViewCorner)->DenseRange(1, 6);

}  // namespace
}  // namespace orv
