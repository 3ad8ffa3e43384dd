// The probe's commands that stay: the desktop keeper, the test pattern, a tray icon and an event window
// that report what they receive, a message box, and starting a program and waiting for its end.
#include "Probe.h"

#include <shellapi.h>

#include <cstdio>
#include <cstring>

namespace probe {
namespace {

// Runs the commands that keep the process alive: each prints an OK or PID line once it is set up,
// then sits in a message loop, a sleep, a message box or a wait for another program. RunStaying
// picks the command and returns its exit code, or -1 so that main goes on to the ordinary queries.
// The window procedures get their data from the globals, which therefore must be filled before the
// window or icon is made. Output is flushed line by line, because a reader follows it while the
// process is still running.
constexpr UINT kTrayCallback = 0x601;
// Must not be 0, as TrackPopupMenu returns 0 when the menu is closed without a choice. The items
// are 100, 101 and 102.
constexpr UINT kMenuFirst = 100;

// Position and size are in screen pixels, and pixels holds w * h entries once FillPattern has run.
struct Pattern {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top row first
};

Pattern g_pattern;
// Made before the window, because PatternProc selects it on every paint.
HBITMAP g_patternBitmap = nullptr;
std::string g_trayTip;

// Turns a COLORREF back into the 0x00RRGGBB order of the bitmap: 0x000080ff becomes 0xff8000.
uint32_t Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

// Computes every pixel of g_pattern, whose position and size must be set and positive beforehand;
// args must reach at least to the kind in args[5]. An unknown kind or missing colours show at the
// first pixel, and then why holds the usage text.
bool FillPattern(const Args& args, std::string& why) {
  std::string kind = args[5];
  // Only the shape of the window differs for these, so "round-solid" is filled just like "solid".
  if (kind.rfind("round-", 0) == 0) kind = kind.substr(6);
  auto colour = [&](size_t i) { return Rgb(ParseColour(args[i])); };
  Pattern& p = g_pattern;
  p.pixels.assign(static_cast<size_t>(p.w) * p.h, 0);
  for (int j = 0; j < p.h; ++j) {
    for (int i = 0; i < p.w; ++i) {
      uint32_t value = 0;
      if (kind == "solid" && args.size() >= 7) {
        value = colour(6);
      } else if (kind == "checker" && args.size() >= 9) {
        int cell = static_cast<int>(Number(args[6]));
        // Guards the divisions below against a cell size of zero.
        if (cell <= 0) cell = 1;
        // With cells of 8, pixel (3, 3) gives 0 + 0 and the first colour, while (9, 3) gives 1 +
        // 0, which is odd, and the second.
        value = ((i / cell + j / cell) % 2 == 0) ? colour(7) : colour(8);
      } else if (kind == "quad" && args.size() >= 10) {
        // The colours run upper left, upper right, lower left, lower right: the right half adds 1
        // and the lower half 2. In a 100 x 100 pattern pixel (50, 10) takes args[7].
        value = colour(6 + (i >= p.w / 2 ? 1 : 0) + (j >= p.h / 2 ? 2 : 0));
      } else if (kind == "coords") {
        // Each pixel names its own screen position: R = x & 255, G = y & 255, B = (x >> 8) << 4 | (y >> 8).
        unsigned sx = static_cast<unsigned>(p.x + i), sy = static_cast<unsigned>(p.y + j);
        // Screen position (300, 70) gives 0x2c4610: 300 is 0x12c, so red is 2c and its high part 1
        // goes to blue, and 70 is 0x46. Four high bits per axis keep positions distinct up to
        // 4095.
        value = ((sx & 0xff) << 16) | ((sy & 0xff) << 8) | (((sx >> 8) & 0xf) << 4) | ((sy >> 8) & 0xf);
      } else {
        why = "pattern X Y W H solid C | checker CELL C1 C2 | quad C1 C2 C3 C4 | coords";
        return false;
      }
      p.pixels[static_cast<size_t>(j) * p.w + i] = value;
    }
  }
  return true;
}

LRESULT CALLBACK PatternProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as painted. Without it Windows would keep sending WM_PAINT.
    HDC dc = BeginPaint(hwnd, &paint);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, g_patternBitmap);
    BitBlt(dc, 0, 0, g_pattern.w, g_pattern.h, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    EndPaint(hwnd, &paint);
    return 0;
  }
  // A click on the pattern must not take the activation from the program under test.
  if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Registers the class and creates the window in one go. The class has no background brush, so
// nothing is erased before a window paints itself. The window stays hidden unless the style says
// otherwise or the caller shows it.
HWND MakeWindow(const wchar_t* className, WNDPROC proc, DWORD exStyle, DWORD style, const wchar_t* title, int x, int y,
                int w, int h, HWND parent = nullptr) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.lpszClassName = className;
  RegisterClassW(&windowClass);
  return CreateWindowExW(exStyle, className, title, style, x, y, w, h, parent, nullptr, windowClass.hInstance, nullptr);
}

int MessageLoop() {
  MSG msg;
  // The comparison matters, as GetMessageW returns 0 for WM_QUIT but -1 for an error, and a plain
  // truth test would loop on the error.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

// Tells the reader that setup is done, with the window handle and the process id. The id lets it
// end this process later with the kill command.
void Ready(HWND hwnd) {
  Out out;
  out.Field("OK").Hex(reinterpret_cast<uintptr_t>(hwnd)).Num(GetCurrentProcessId()).End();
  out.Flush();
}

int PatternCommand(const Args& args) {
  if (args.size() < 6) {
    Out::Line("ERR\tpattern X Y W H KIND ...");
    return 1;
  }
  g_pattern.x = static_cast<int>(Number(args[1]));
  g_pattern.y = static_cast<int>(Number(args[2]));
  g_pattern.w = static_cast<int>(Number(args[3]));
  g_pattern.h = static_cast<int>(Number(args[4]));
  std::string why;
  if (g_pattern.w <= 0 || g_pattern.h <= 0 || !FillPattern(args, why)) {
    // A reason is set only by FillPattern. When the size check fails first, why is still empty and
    // the size is to blame.
    Out::Line("ERR\t" + Escape(why.empty() ? "bad size" : why));
    return 1;
  }
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = g_pattern.w;
  info.bmiHeader.biHeight = -g_pattern.h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  g_patternBitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // One copy is enough, since both sides are top row first and 32-bit rows have no padding.
  std::memcpy(bits, g_pattern.pixels.data(), g_pattern.pixels.size() * sizeof(uint32_t));
  HWND hwnd = MakeWindow(L"OrvProbePattern", PatternProc, WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, WS_POPUP,
                         L"probe pattern", g_pattern.x, g_pattern.y, g_pattern.w, g_pattern.h);
  // "round-KIND": an elliptic window region, as the round magnifier has (the window owns the region).
  if (args[5].rfind("round-", 0) == 0) SetWindowRgn(hwnd, CreateEllipticRgn(0, 0, g_pattern.w, g_pattern.h), FALSE);
  ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  // Forces the first paint before Ready, so a screen grab taken after the OK line finds the
  // pattern and not an empty window.
  UpdateWindow(hwnd);
  Ready(hwnd);
  return MessageLoop();
}

// The keeper holds the desktop up for a whole test run. A message-only window is in no window list,
// so a session end (wineboot -e) neither asks nor ends it.
int KeeperCommand() {
  // Called for its effect and not its result: under Wine it brings up the desktop if there is none
  // yet.
  GetDesktopWindow();
  HWND hwnd = MakeWindow(L"OrvProbeKeeper", DefWindowProcW, 0, 0, L"probe keeper", 0, 0, 0, 0, HWND_MESSAGE);
  Ready(hwnd);
  return MessageLoop();
}

// Holds an event of the given name, so that a program asking for a mutex of that name is refused.
int NamedEventCommand(const Args& args) {
  if (args.size() < 2) {
    Out::Line("ERR\tnamedevent NAME");
    return 2;
  }
  // Events and mutexes share one set of names, so while this handle is open CreateMutex with the
  // same name fails. The handle lasts as long as the process, hence the endless sleep.
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, args[1].c_str());
  if (!event) {
    Out::Line("ERR\tCreateEventA failed " + std::to_string(GetLastError()));
    return 1;
  }
  Ready(nullptr);
  Sleep(INFINITE);
  return 0;
}

// Fills unused numbers with 0, so each event line has the same five fields whatever its kind.
void Report(const char* kind, long long a, long long b = 0, long long c = 0) {
  Out out;
  out.Field("E").Field(kind).Num(a).Num(b).Num(c).End();
  out.Flush();
}

// A tray icon like the tools': reports every callback; on a right button up opens a menu at the
// pointer (foreground first, TPM_RIGHTBUTTON, first item default) and reports the chosen item.
LRESULT CALLBACK TrayProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == kTrayCallback) {
    // For this kind of icon lParam is the mouse message itself: a right button up is reported as
    // 517, a left button down as 513.
    Report("tray", static_cast<long long>(lParam));
    if (lParam == WM_RBUTTONUP) {
      HMENU menu = CreatePopupMenu();
      AppendMenuW(menu, MF_STRING, kMenuFirst, L"Alpha");
      AppendMenuW(menu, MF_STRING, kMenuFirst + 1, L"Beta");
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      AppendMenuW(menu, MF_STRING, kMenuFirst + 2, L"Gamma");
      SetMenuDefaultItem(menu, kMenuFirst, FALSE);
      POINT point;
      GetCursorPos(&point);
      // Without the foreground the menu would not close when the user clicks elsewhere. The
      // WM_NULL posted after it belongs to the same well-known pattern and makes the menu's task
      // switch complete.
      SetForegroundWindow(hwnd);
      // Blocks in the menu's own loop until it closes. TPM_RETURNCMD makes the choice the return
      // value instead of a WM_COMMAND message, so 102 means Gamma and 0 means no choice.
      UINT chosen = TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, 0, hwnd,
                                   nullptr);
      PostMessageW(hwnd, WM_NULL, 0, 0);
      DestroyMenu(menu);
      Report("menu", chosen);
    }
    return 0;
  }
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

NOTIFYICONDATAW TrayData(HWND hwnd) {
  NOTIFYICONDATAW data = {};
  // The size tells the shell which layout is meant. This one has a tip of 64 characters, hence the
  // copy of at most 63 below; the zeroed structure supplies the terminator.
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = hwnd;
  data.uID = 0;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = kTrayCallback;
  data.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  std::wstring tip = Wide(g_trayTip);
  wcsncpy(data.szTip, tip.c_str(), 63);
  return data;
}

int TrayCommand(const Args& args) {
  // Must come before TrayData, which reads the tip from here.
  g_trayTip = args.size() >= 2 ? args[1] : "probe tray";
  HWND hwnd = MakeWindow(L"OrvProbeTray", TrayProc, 0, WS_OVERLAPPED, L"probe tray", 0, 0, 100, 100);
  NOTIFYICONDATAW data = TrayData(hwnd);
  if (!Shell_NotifyIconW(NIM_ADD, &data)) {
    Out::Line("ERR\tShell_NotifyIcon failed");
    return 1;
  }
  Ready(hwnd);
  int code = MessageLoop();
  // The same window and id as in the add. It is reached only when the message loop ends, so a
  // killed process leaves this step out and traydel has to do it.
  Shell_NotifyIconW(NIM_DELETE, &data);
  return code;
}

// A plain visible window that reports keys, characters and mouse buttons and moves (client coordinates).
LRESULT CALLBACK EventsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The halves are signed: while the mouse is captured the pointer may be left of or above the
  // window, and 0xFFFB must read as -5, not 65531. For messages without coordinates the two values
  // go unused.
  auto x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  switch (msg) {
    case WM_KEYDOWN: Report("keydown", static_cast<long long>(wParam)); return 0;
    case WM_KEYUP: Report("keyup", static_cast<long long>(wParam)); return 0;
    // These messages exist because MessageLoop calls TranslateMessage, which makes them from the
    // key presses.
    case WM_CHAR: Report("char", static_cast<long long>(wParam)); return 0;
    // The capture keeps moves and the button up coming here even when a drag leaves the window.
    case WM_LBUTTONDOWN: SetCapture(hwnd); Report("ldown", x, y); return 0;
    case WM_LBUTTONUP: ReleaseCapture(); Report("lup", x, y); return 0;
    case WM_RBUTTONDOWN: Report("rdown", x, y); return 0;
    case WM_RBUTTONUP: Report("rup", x, y); return 0;
    case WM_MOUSEMOVE: Report("move", x, y, static_cast<long long>(wParam)); return 0;
    case WM_SETFOCUS: Report("focus", 1); return 0;
    case WM_KILLFOCUS: Report("focus", 0); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

int EventsCommand(const Args& args) {
  if (args.size() < 5) {
    Out::Line("ERR\tevents X Y W H [TITLE]");
    return 1;
  }
  std::wstring title = Wide(args.size() >= 6 ? args[5] : "probe events");
  HWND hwnd = MakeWindow(L"OrvProbeEvents", EventsProc, 0, WS_POPUP | WS_BORDER, title.c_str(),
                         static_cast<int>(Number(args[1])), static_cast<int>(Number(args[2])),
                         static_cast<int>(Number(args[3])), static_cast<int>(Number(args[4])));
  Ready(hwnd);  // first, so that the focus and mouse reports come after it
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  return MessageLoop();
}

int MessageBoxCommand(const Args& args) {
  if (args.size() < 3) {
    Out::Line("ERR\tmsgbox TITLE TEXT [FLAGS]");
    return 1;
  }
  UINT flags = args.size() >= 4 ? static_cast<UINT>(Number(args[3])) : MB_OK;
  // Printed before the box, which blocks until it is closed. The fields match those of Ready, with
  // 0x0 because the handle of the box is not known yet.
  Out::Line("OK\t0x0\t" + std::to_string(GetCurrentProcessId()));
  int result = MessageBoxW(nullptr, Wide(args[2]).c_str(), Wide(args[1]).c_str(), flags);
  Out::Line("RESULT\t" + std::to_string(result));
  return 0;
}

// run [-show N] [-cwd DIR] [-desktop NAME] COMMANDLINE: starts the program, prints PID, waits for its
// end and prints EXIT with the full exit code (the Unix status keeps only 8 bits).
int RunCommand(const Args& args) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  std::string cwd, desktop;
  size_t i = 1;
  // Takes options in pairs and stops before the last argument, so that one is always the command
  // line even if it looks like an option. With "run -show 7 prog" the loop ends with i at 3.
  for (; i + 1 < args.size(); i += 2) {
    if (args[i] == "-show") {
      startup.dwFlags |= STARTF_USESHOWWINDOW;
      startup.wShowWindow = static_cast<WORD>(Number(args[i + 1]));
    } else if (args[i] == "-cwd") {
      cwd = args[i + 1];
    } else if (args[i] == "-desktop") {
      desktop = args[i + 1];
    } else {
      break;
    }
  }
  if (i >= args.size()) {
    Out::Line("ERR\trun [-show N] [-cwd DIR] [-desktop NAME] COMMANDLINE");
    return 1;
  }
  std::string commandLine = args[i];
  // Points into the local string, which therefore has to live until CreateProcessA has returned.
  if (!desktop.empty()) startup.lpDesktop = desktop.data();
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      cwd.empty() ? nullptr : cwd.c_str(), &startup, &process)) {
    Out::Line("ERR\tCreateProcess failed " + std::to_string(GetLastError()));
    return 1;
  }
  Out::Line("PID\t" + std::to_string(process.dwProcessId));
  // Only the process handle is needed for the wait and the exit code.
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  Out::Line("EXIT\t" + std::to_string(code));
  // The mask also keeps the result from being negative: an exit code of 0xffffffff would otherwise
  // become -1, which main takes to mean that the command was not handled here.
  return static_cast<int>(code & 0xff);
}

}  // namespace

// Returns only when the chosen command has ended, with its exit code. The -1 is reserved for a
// name not listed here.
int RunStaying(const Args& args) {
  const std::string& command = args[0];
  if (command == "pattern") return PatternCommand(args);
  if (command == "keeper") return KeeperCommand();
  if (command == "tray") return TrayCommand(args);
  if (command == "events") return EventsCommand(args);
  if (command == "msgbox") return MessageBoxCommand(args);
  if (command == "run") return RunCommand(args);
  if (command == "namedevent") return NamedEventCommand(args);
  if (command == "watch") return WatchCommand(args);
  return -1;
}

}  // namespace probe
