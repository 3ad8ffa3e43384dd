// Launch to tray icon: from CreateProcess until the new icon shows in the tray, for each program given,
// as a ratio to a minimal tray program, in alternating runs.
//   LaunchBench.exe RUNS BASELINE.exe PROGRAM.exe...   (one ROW line per program)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/bench/win/BenchTiming.h"

namespace orv::bench {
namespace {

constexpr double kIconTimeout = 20, kGoneTimeout = 10;  // seconds

// The right end of the taskbar, where the tray's icons stand, as pixels.
class TrayArea {
 public:
  bool Locate() {
    const HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    RECT r;
    if (!taskbar || !GetWindowRect(taskbar, &r)) return false;
    const int slot = GetSystemMetrics(SM_CXSMICON) + 4;
    m_width = std::min<int>(slot * 24, r.right - r.left);
    m_height = r.bottom - r.top;
    m_left = r.right - m_width;
    m_top = r.top;
    return m_width > 0 && m_height > 0;
  }

  std::vector<DWORD> Capture() const {
    std::vector<DWORD> pixels(static_cast<size_t>(m_width) * m_height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = m_width;
    info.bmiHeader.biHeight = -m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory && bitmap && bits) {
      HGDIOBJ old = SelectObject(memory, bitmap);
      BitBlt(memory, 0, 0, m_width, m_height, screen, m_left, m_top, SRCCOPY);
      GdiFlush();
      std::memcpy(pixels.data(), bits, pixels.size() * sizeof(DWORD));
      SelectObject(memory, old);
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
  }

 private:
  int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

template <typename Condition>
bool WaitFor(double timeout, Condition&& condition) {
  const double deadline = Seconds() + timeout;
  while (!condition()) {
    if (Seconds() > deadline) return false;
    Sleep(1);
  }
  return true;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string Stem(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Seconds from CreateProcess to the first change of the tray; the program is ended afterwards and its
// icon has gone again. A negative result: it did not start or showed no icon.
double LaunchToIcon(const TrayArea& tray, const std::string& exe) {
  const std::vector<DWORD> before = tray.Capture();
  std::string commandLine = "\"" + exe + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const double start = Seconds();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, Folder(exe).c_str(), &startup,
                      &process)) {
    return -1;
  }
  const bool shown = WaitFor(kIconTimeout, [&] { return tray.Capture() != before; });
  const double elapsed = Seconds() - start;
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!WaitFor(kGoneTimeout, [&] { return tray.Capture() == before; })) {
    std::fprintf(stderr, "%s: its icon did not leave the tray\n", exe.c_str());
  }
  return shown ? elapsed : -1;
}

int Run(int runs, const std::string& baseline, const std::vector<std::string>& given) {
  TrayArea tray;
  if (!tray.Locate()) {
    std::fprintf(stderr, "no taskbar (Shell_TrayWnd)\n");
    return 1;
  }
  // Once each first: the first start of a program also pays for reading its file from the disk. A
  // program that shows no icon then (a box of its own in the way) is left out.
  if (LaunchToIcon(tray, baseline) < 0) {
    std::fprintf(stderr, "the minimal tray program showed no icon\n");
    return 1;
  }
  std::vector<std::string> programs;
  for (const std::string& exe : given) {
    if (LaunchToIcon(tray, exe) >= 0) {
      programs.push_back(exe);
    } else {
      std::printf("# %s: no icon within %.0f s, left out\n", Stem(exe).c_str(), kIconTimeout);
    }
  }

  std::vector<std::vector<double>> ratios(programs.size());
  std::vector<std::vector<double>> seconds(programs.size() + 1);
  for (int run = 0; run < runs; ++run) {
    // The baseline goes first in even runs and last in odd ones.
    double bare = run % 2 == 0 ? LaunchToIcon(tray, baseline) : -1;
    std::vector<double> times;
    for (const std::string& exe : programs) times.push_back(LaunchToIcon(tray, exe));
    if (run % 2 != 0) bare = LaunchToIcon(tray, baseline);
    if (bare <= 0) continue;
    seconds.back().push_back(bare);
    for (size_t i = 0; i < programs.size(); ++i) {
      if (times[i] <= 0) continue;
      ratios[i].push_back(times[i] / bare);
      seconds[i].push_back(times[i]);
    }
  }
  std::printf("# the minimal tray program: median %.0f ms to its icon\n", Median(seconds.back()) * 1000);
  for (size_t i = 0; i < programs.size(); ++i) {
    const std::string name = Stem(programs[i]);
    std::printf("# %s: median %.0f ms to its icon\n", name.c_str(), Median(seconds[i]) * 1000);
    PrintRow((name + " launch to tray icon vs a minimal tray program").c_str(), ratios[i]);
  }
  return 0;
}

}  // namespace
}  // namespace orv::bench

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: LaunchBench RUNS BASELINE.exe PROGRAM.exe...\n");
    return 2;
  }
  return orv::bench::Run(std::max(1, std::atoi(argv[1])), argv[2], std::vector<std::string>(argv + 3, argv + argc));
}
