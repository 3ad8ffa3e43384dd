// The probe's watch command: starts a program and reports each top-level window of its process as it
// is created (a WinEvent hook) and as it is seen shown (a look every millisecond), until the program ends.
#include <windows.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Probe.h"

namespace probe {
namespace {

DWORD g_pid = 0;

bool TopLevel(HWND hwnd) { return hwnd && GetAncestor(hwnd, GA_PARENT) == GetDesktopWindow(); }

std::string ClassName(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return Utf8(name);
}

// E kind hwnd visible left top right bottom class; what is gone by the time it is reported shows as
// it is then (an empty class, an empty rectangle).
void ReportWindow(const char* kind, HWND hwnd) {
  RECT rect = {};
  GetWindowRect(hwnd, &rect);
  Out out;
  out.Field("E").Field(kind).Hex(reinterpret_cast<uintptr_t>(hwnd)).Num(IsWindowVisible(hwnd) ? 1 : 0);
  out.Num(rect.left).Num(rect.top).Num(rect.right).Num(rect.bottom).Field(ClassName(hwnd)).End();
  out.Flush();
}

// Out of context: the events come to this thread's queue while the program runs on, and nothing is
// injected into it.
void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (object != OBJID_WINDOW || child != CHILDID_SELF || !hwnd) return;
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != g_pid && pid != 0) return;
  // A window destroyed before its event is read has no parent any more: report it all the same.
  if (IsWindow(hwnd) && !TopLevel(hwnd)) return;
  const char* kind = event == EVENT_OBJECT_CREATE    ? "create"
                     : event == EVENT_OBJECT_DESTROY ? "destroy"
                     : event == EVENT_OBJECT_SHOW    ? "show"
                                                     : "hide";
  ReportWindow(kind, hwnd);
}

// The same seen from outside between events: each top-level window of the process once when first
// seen, and again whenever it becomes visible, so that a lost event cannot hide a window.
struct Poll {
  std::set<HWND> seen, visible;
  std::string grabClass;         // -grab: the class of the window whose picture is kept
  std::vector<uint32_t> pixels;  // its last whole picture seen on the screen, top row first
  int width = 0, height = 0;
};

// The window's area of the screen, kept only when the window was visible before and after the copy.
void GrabWindow(Poll& poll, HWND hwnd) {
  RECT r = {};
  GetWindowRect(hwnd, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return;
  std::vector<uint32_t> pixels = GrabScreen(r.left, r.top, w, h);
  if (!pixels.empty() && IsWindowVisible(hwnd)) {
    poll.pixels = std::move(pixels);
    poll.width = w;
    poll.height = h;
  }
}

// G w h, then one row of RRGGBB hex per line.
void PrintGrab(const Poll& poll) {
  if (poll.pixels.empty()) return;
  Out out;
  PrintPixels(out, poll.width, poll.height, poll.pixels);
  out.Flush();
}

BOOL CALLBACK PollWindow(HWND hwnd, LPARAM context) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid != g_pid) return TRUE;
  auto& poll = *reinterpret_cast<Poll*>(context);
  if (poll.seen.insert(hwnd).second) ReportWindow("seen", hwnd);
  if (IsWindowVisible(hwnd) && poll.visible.insert(hwnd).second) ReportWindow("seenvisible", hwnd);
  if (!poll.grabClass.empty() && IsWindowVisible(hwnd) && ClassName(hwnd) == poll.grabClass) GrabWindow(poll, hwnd);
  return TRUE;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

}  // namespace

// watch [-show N] [-cwd DIR] [-grab CLASS] COMMANDLINE: PID pid hooked, then E lines, then (with
// -grab) the last picture of the window of that class as the screen showed it, then EXIT code.
int WatchCommand(const Args& args) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::string cwd;
  Poll poll;
  size_t i = 1;
  for (; i + 1 < args.size(); i += 2) {
    if (args[i] == "-show") {
      startup.dwFlags |= STARTF_USESHOWWINDOW;
      startup.wShowWindow = static_cast<WORD>(Number(args[i + 1]));
    } else if (args[i] == "-cwd") {
      cwd = args[i + 1];
    } else if (args[i] == "-grab") {
      poll.grabClass = args[i + 1];
    } else {
      break;
    }
  }
  if (i >= args.size()) {
    Out::Line("ERR\twatch [-show N] [-cwd DIR] [-grab CLASS] COMMANDLINE");
    return 1;
  }
  std::string commandLine = args[i];
  PROCESS_INFORMATION process = {};
  // Suspended until the hook is in place, so that not even the first window goes unseen.
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      cwd.empty() ? nullptr : cwd.c_str(), &startup, &process)) {
    Out::Line("ERR\tCreateProcess failed " + std::to_string(GetLastError()));
    return 1;
  }
  g_pid = process.dwProcessId;
  HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_HIDE, nullptr, OnWinEvent, g_pid, 0, WINEVENT_OUTOFCONTEXT);
  Out::Line("PID\t" + std::to_string(g_pid) + "\t" + (hook ? "1" : "0"));
  ResumeThread(process.hThread);
  CloseHandle(process.hThread);

  for (;;) {
    DWORD woken = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 1, QS_ALLINPUT);
    Pump();
    if (woken == WAIT_OBJECT_0) break;
    EnumWindows(PollWindow, reinterpret_cast<LPARAM>(&poll));
  }
  // Events of the last moments may still be queued.
  Sleep(50);
  Pump();
  if (hook) UnhookWinEvent(hook);
  PrintGrab(poll);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  Out::Line("EXIT\t" + std::to_string(code));
  return static_cast<int>(code & 0xff);
}

}  // namespace probe
