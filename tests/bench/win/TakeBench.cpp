// Click to frozen window painted, timed from outside the programs. For each program, named by its tray
// window, the tray callback's left button up is posted (what the shell sends on a click); the time runs
// until a full-screen window of that window's thread is visible with nothing left to paint, and one more
// message round trip has come back (it waits for a paint still under way). The next click takes the
// freeze back. The first program is the bare freeze; each other one is held against it, in runs that
// alternate the order.
//   TakeBench.exe RUNS NAME=HWND...   (one ROW line per program after the first)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/bench/win/BenchTiming.h"

namespace orv::bench {
namespace {

constexpr UINT kTrayCallback = 0x601;
constexpr double kTakeTimeout = 20;  // seconds
constexpr DWORD kSettleMs = 300;     // the desktop beneath repaints after a freeze is taken back

struct Program {
  std::string name;
  HWND tray = nullptr;
  DWORD thread = 0;
};

RECT g_screen;  // read once: each read of the screen's size costs a round trip

// Every message sent before this one has been handled, and the program's thread is between messages.
bool RoundTrip(const Program& program) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(program.tray, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

struct Search {
  RECT screen;
  HWND found;
};

BOOL CALLBACK CheckWindow(HWND hwnd, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  RECT r;
  if (IsWindowVisible(hwnd) && GetWindowRect(hwnd, &r) && EqualRect(&r, &search->screen)) {
    search->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

// The program's visible window that covers the whole screen, if any.
HWND FullScreenWindow(const Program& program) {
  Search search{g_screen, nullptr};
  EnumThreadWindows(program.thread, CheckWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void Click(const Program& program) { PostMessageA(program.tray, kTrayCallback, 0, WM_LBUTTONUP); }

// Seconds from the click to the frozen window painted; negative when it never came.
double Take(const Program& program) {
  const double start = Seconds();
  Click(program);
  bool painted = false;
  while (Seconds() - start < kTakeTimeout) {
    if (!RoundTrip(program)) return -1;
    const HWND frozen = FullScreenWindow(program);
    const bool done = frozen && !GetUpdateRect(frozen, nullptr, FALSE);
    if (done && painted) return Seconds() - start;
    painted = done;
    if (!done) Sleep(0);  // the program's thread, not this loop, has the work to do
  }
  return -1;
}

bool TakeBack(const Program& program) {
  const double start = Seconds();
  Click(program);
  while (Seconds() - start < kTakeTimeout) {
    if (!RoundTrip(program)) return false;
    if (!FullScreenWindow(program)) {
      Sleep(kSettleMs);
      SettleScreen();
      return true;
    }
    Sleep(1);
  }
  return false;
}

double TakeAndBack(const Program& program) {
  const double seconds = Take(program);
  if (!TakeBack(program)) {
    std::fprintf(stderr, "%s: the freeze was not taken back\n", program.name.c_str());
    return -1;
  }
  return seconds;
}

int Run(int runs, std::vector<Program> programs) {
  g_screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const std::string size = std::to_string(g_screen.right) + "x" + std::to_string(g_screen.bottom);
  for (Program& p : programs) {
    p.thread = GetWindowThreadProcessId(p.tray, nullptr);
    if (!p.thread) {
      std::fprintf(stderr, "%s: no window %p\n", p.name.c_str(), static_cast<void*>(p.tray));
      return 1;
    }
    if (TakeAndBack(p) < 0) {  // once each first: the image is made, the code paged in
      std::fprintf(stderr, "%s: no frozen window within %.0f s\n", p.name.c_str(), kTakeTimeout);
      return 1;
    }
  }
  std::vector<std::vector<double>> seconds(programs.size()), ratios(programs.size());
  for (int run = 0; run < runs; ++run) {
    std::vector<double> times(programs.size(), -1);
    for (size_t k = 0; k < programs.size(); ++k) {
      const size_t i = run % 2 == 0 ? k : programs.size() - 1 - k;  // the bare one first, then last
      times[i] = TakeAndBack(programs[i]);
    }
    if (times[0] <= 0) continue;
    for (size_t i = 0; i < programs.size(); ++i) {
      if (times[i] <= 0) continue;
      seconds[i].push_back(times[i]);
      ratios[i].push_back(times[i] / times[0]);
    }
  }
  std::printf("# screen %s, %d runs\n", size.c_str(), runs);
  for (size_t i = 0; i < programs.size(); ++i) {
    std::printf("# %s: click to frozen window painted, median %.1f ms\n", programs[i].name.c_str(),
                Median(seconds[i]) * 1000);
  }
  for (size_t i = 1; i < programs.size(); ++i) {
    const std::string row = programs[i].name + " take at " + size + " vs " + programs[0].name;
    PrintRow(row.c_str(), ratios[i]);
  }
  return 0;
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: TakeBench RUNS NAME=HWND...\n");
    return 2;
  }
  std::vector<orv::bench::Program> programs;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) return 2;
    programs.push_back(
        {arg.substr(0, equals), reinterpret_cast<HWND>(std::strtoul(arg.c_str() + equals + 1, nullptr, 0)), 0});
  }
  return orv::bench::Run(std::max(1, std::atoi(argv[1])), programs);
}
