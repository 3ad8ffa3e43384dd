// The end-to-end probe: looks at and pokes other programs' windows from inside Wine for the rig.
// Usage: probe COMMAND ARGS...   or   probe serve   (commands read from stdin, one per line,
// fields separated by tabs; each answer ends with a line ".").  See tests/e2e/README.md.
#include "Probe.h"

#include <shellapi.h>
#include <tlhelp32.h>

#include <fcntl.h>
#include <io.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace probe {

// Escapes the three characters that carry the line format, plus the backslash that introduces the
// escapes. A title made of a, tab, b comes out as the four characters a\tb, so a field holding
// tabs or line breaks still takes one field on one line. Field passes all its text through here.
std::string Escape(const std::string& text) {
  std::string result;
  for (char c : text) {
    switch (c) {
      case '\\': result += "\\\\"; break;
      case '\t': result += "\\t"; break;
      case '\n': result += "\\n"; break;
      case '\r': result += "\\r"; break;
      default: result += c;
    }
  }
  return result;
}

// The reverse of Escape. It takes each backslash together with the character after it, so an
// escaped backslash followed by t gives a backslash and a t, not a tab. A backslash before any
// other character is dropped, and a lone one at the very end is kept.
static std::string Unescape(const std::string& text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      char next = text[++i];
      result += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    } else {
      result += text[i];
    }
  }
  return result;
}

// Converts in two passes: the first call has no buffer and only returns the size, the second fills
// a string of that size. The length is passed explicitly, so no terminator is counted and NULs
// inside the text survive. Empty text returns early because the API treats a length of 0 as an
// error.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
  return result;
}

std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

// Base 0 lets the prefix decide: "16" and "0x10" both give 16, while "010" is octal and gives 8.
// Text that is no number gives 0 rather than an error.
long long Number(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 0); }

// Reads the 0x form that Out::Hex prints, so a handle from one answer can be passed back in the
// next command.
HWND Window(const std::string& text) {
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(text.c_str(), nullptr, 0)));
}

// A COLORREF keeps red in its lowest byte, the opposite of RRGGBB. "ff8000" parses to 0xff8000,
// splits into red ff, green 80 and blue 00, and is returned as 0x0080ff.
COLORREF ParseColour(const std::string& text) {
  unsigned long rgb = std::strtoul(text.c_str(), nullptr, 16);
  return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

// The tab is written before a field, not after it, so a line never ends in a stray separator. An
// empty text still counts as a field and keeps the later columns in place.
Out& Out::Field(const std::string& text) {
  if (!m_lineStart) m_text += '\t';
  m_text += Escape(text);
  m_lineStart = false;
  return *this;
}

Out& Out::Num(long long value) { return Field(std::to_string(value)); }

// unsigned long has 32 bits on Windows, so the longest result is ten characters and fits the
// buffer. Window handles passed in are narrowed to those 32 bits, which are the only significant
// ones even in a 64-bit process.
Out& Out::Hex(unsigned long value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%lx", value);
  return Field(buffer);
}

Out& Out::Colour(COLORREF colour) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return Field(buffer);
}

void Out::End() {
  m_text += '\n';
  m_lineStart = true;
}

// Writes the whole collected answer at once, then resets the object so that Serve can use the same
// one for the next command.
void Out::Flush() {
  std::fwrite(m_text.data(), 1, m_text.size(), stdout);
  std::fflush(stdout);
  m_text.clear();
  m_lineStart = true;
}

// Goes straight to stdout without escaping and without touching any collected text. The caller
// puts in its own tabs and must keep line breaks out of the text.
void Out::Line(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

namespace {

std::string ClassOf(HWND hwnd) {
  wchar_t name[256] = {};
  GetClassNameW(hwnd, name, 256);
  return Utf8(name);
}

std::string TitleOf(HWND hwnd) {
  wchar_t title[1024] = {};
  GetWindowTextW(hwnd, title, 1024);
  return Utf8(title);
}

// WM_GETTEXT reaches controls of other processes, which GetWindowText does not.
std::string TextOf(HWND hwnd) {
  DWORD_PTR length = 0;
  // Both messages are limited to a second and give up early on a hung window. If the length cannot
  // be had, the title serves instead.
  if (!SendMessageTimeoutW(hwnd, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 1000, &length)) return TitleOf(hwnd);
  // WM_GETTEXT counts the terminator in its buffer size but not in its result. For "Save" the
  // length is 4, the buffer 5 and the copied count 4, to which the text is then cut.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 1000,
                      &copied);
  text.resize(copied);
  return Utf8(text);
}

// W hwnd pid tid visible topmost left top right bottom exstyle style owner parent id class title
void WindowLine(Out& out, HWND hwnd, bool child) {
  DWORD pid = 0;
  DWORD tid = GetWindowThreadProcessId(hwnd, &pid);
  RECT rect = {};
  GetWindowRect(hwnd, &rect);
  LONG exStyle = GetWindowLongW(hwnd, GWL_EXSTYLE);
  out.Field("W").Hex(reinterpret_cast<uintptr_t>(hwnd)).Num(pid).Num(tid).Num(IsWindowVisible(hwnd) ? 1 : 0);
  out.Num((exStyle & WS_EX_TOPMOST) ? 1 : 0).Num(rect.left).Num(rect.top).Num(rect.right).Num(rect.bottom);
  out.Hex(static_cast<unsigned long>(exStyle)).Hex(static_cast<unsigned long>(GetWindowLongW(hwnd, GWL_STYLE)));
  // Owner and parent are separate columns: GW_OWNER gives the owner of a popup or dialog, while
  // GA_PARENT never gives the owner and names the desktop window for a top-level window.
  out.Hex(reinterpret_cast<uintptr_t>(GetWindow(hwnd, GW_OWNER)));
  out.Hex(reinterpret_cast<uintptr_t>(GetAncestor(hwnd, GA_PARENT)));
  // Titles of top-level windows are read without sending a message, so one hung program does not
  // hold up the whole list. Children need the slower TextOf.
  out.Num(GetWindowLongW(hwnd, GWL_ID)).Field(ClassOf(hwnd)).Field(child ? TextOf(hwnd) : TitleOf(hwnd));
  out.End();
}

// The Out travels through the callback's context parameter. Returning TRUE keeps the enumeration
// going.
BOOL CALLBACK ListTopLevel(HWND hwnd, LPARAM context) {
  WindowLine(*reinterpret_cast<Out*>(context), hwnd, false);
  return TRUE;
}

BOOL CALLBACK ListChild(HWND hwnd, LPARAM context) {
  WindowLine(*reinterpret_cast<Out*>(context), hwnd, true);
  return TRUE;
}

// The 1 returned becomes the exit code of a single command. Serve ignores it, and there the ERR
// line alone tells of the failure.
int Fail(Out& out, const std::string& why) {
  out.Field("ERR").Field(why).End();
  return 1;
}

// The count leaves out the command name in args[0]: Need(args, 1) asks for a size of at least 2.
bool Need(const Args& args, size_t count) { return args.size() >= count + 1; }

int Windows(Out& out) {
  EnumWindows(ListTopLevel, reinterpret_cast<LPARAM>(&out));
  return 0;
}

int Children(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "children HWND");
  // The enumeration also goes down into children of children, so the list is flat and the parent
  // column is needed to rebuild the tree.
  EnumChildWindows(Window(args[1]), ListChild, reinterpret_cast<LPARAM>(&out));
  return 0;
}

int Region(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "region HWND [X Y]");
  // GetWindowRgn copies into a region that must already exist, hence the empty one made first and
  // deleted at the end. The box and the X Y point count from the window's top left corner, not the
  // screen's. A window without a region gives ERROR, and its box stays all zero.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  int type = GetWindowRgn(Window(args[1]), region);
  RECT box = {};
  if (type != ERROR) GetRgnBox(region, &box);
  out.Field("R").Num(type).Num(box.left).Num(box.top).Num(box.right).Num(box.bottom);
  if (Need(args, 3)) {
    out.Num(type != ERROR && PtInRegion(region, static_cast<int>(Number(args[2])), static_cast<int>(Number(args[3])))
                ? 1
                : 0);
  }
  out.End();
  DeleteObject(region);
  return 0;
}

int PostOrSend(const Args& args, Out& out) {
  if (!Need(args, 4)) return Fail(out, args[0] + " HWND MSG WPARAM LPARAM");
  HWND hwnd = Window(args[1]);
  auto msg = static_cast<UINT>(Number(args[2]));
  auto wParam = static_cast<WPARAM>(Number(args[3]));
  auto lParam = static_cast<LPARAM>(Number(args[4]));
  // Posting only reports whether the message was queued. Sending waits for the window's answer,
  // 5000 ms unless a fifth argument says otherwise, and a first number of 0 means that no answer
  // came.
  if (args[0] == "post") {
    out.Field("OK").Num(PostMessageW(hwnd, msg, wParam, lParam) ? 1 : 0).End();
  } else {
    DWORD_PTR result = 0;
    UINT timeout = Need(args, 5) ? static_cast<UINT>(Number(args[5])) : 5000;
    LRESULT ok = SendMessageTimeoutW(hwnd, msg, wParam, lParam, SMTO_NORMAL, timeout, &result);
    // The cast through LONG_PTR keeps the sign, so a window procedure that returns -1 is printed
    // as -1 and not as a huge number.
    out.Field("OK").Num(ok ? 1 : 0).Num(static_cast<long long>(static_cast<LONG_PTR>(result))).End();
  }
  return 0;
}

// "raisetaskbar 0" puts it below every window instead, as Windows does under a full-screen foreground one.
int RaiseTaskbar(const Args& args, Out& out) {
  HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
  if (!taskbar) return Fail(out, "no Shell_TrayWnd");
  // Without an argument, or with any number but 0, the taskbar goes on top. HWND_BOTTOM also takes
  // away its topmost state, and SWP_NOACTIVATE in the call below leaves the foreground window as
  // it was.
  const HWND where = args.size() > 1 && Number(args[1]) == 0 ? HWND_BOTTOM : HWND_TOPMOST;
  BOOL ok = SetWindowPos(taskbar, where, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  out.Field("OK").Hex(reinterpret_cast<uintptr_t>(taskbar)).Num(ok ? 1 : 0).End();
  return 0;
}

int SysColour(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "syscolor INDEX [RRGGBB]");
  int index = static_cast<int>(Number(args[1]));
  // Read before any change, so the answer holds the earlier colour and the caller can put it back.
  // Without a second argument both colours come from plain reads.
  COLORREF old = GetSysColor(index);
  if (Need(args, 2)) {
    COLORREF colour = ParseColour(args[2]);
    if (!SetSysColors(1, &index, &colour)) return Fail(out, "SetSysColors failed");
  }
  out.Field("C").Num(index).Colour(old).Colour(GetSysColor(index)).End();
  return 0;
}

int WinHelpCall(const Args& args, Out& out) {
  if (!Need(args, 4)) return Fail(out, "winhelp HWND FILE COMMAND DATA");
  // An empty FILE field becomes a null pointer, the only way to pass one in a line of text.
  const char* file = args[2].empty() ? nullptr : args[2].c_str();
  BOOL result = WinHelpA(Window(args[1]), file, static_cast<UINT>(Number(args[3])),
                         static_cast<ULONG_PTR>(Number(args[4])));
  out.Field("OK").Num(result ? 1 : 0).End();
  return 0;
}

int Pixel(const Args& args, Out& out) {
  if (!Need(args, 2)) return Fail(out, "pixel X Y");
  HDC screen = GetDC(nullptr);
  COLORREF colour = GetPixel(screen, static_cast<int>(Number(args[1])), static_cast<int>(Number(args[2])));
  ReleaseDC(nullptr, screen);
  out.Field("P").Colour(colour).End();
  return 0;
}

}  // namespace

std::vector<uint32_t> GrabScreen(int x, int y, int w, int h) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  // A negative height makes the bitmap top-down, so the first row in memory is the top of the
  // picture and pixel (i, j) is at j * w + i.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel, rows need no padding, which is why the whole picture can be copied as one
  // block below.
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, x, y, SRCCOPY);
  // GDI may batch its drawing. The bits are read directly from memory next, so the copy must be
  // finished first.
  GdiFlush();
  std::vector<uint32_t> pixels;
  // No bits means that the bitmap could not be made. The result then stays empty, which callers
  // take as failure.
  if (bits) {
    const auto* p = static_cast<const uint32_t*>(bits);
    pixels.assign(p, p + static_cast<size_t>(w) * h);
  }
  // A bitmap cannot be deleted while selected into a device context, so the old one goes back
  // first. The pixels were copied before this because deleting the bitmap frees their memory.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// The caller must supply at least w * h pixels, as nothing here checks. Each is held as 0xRRGGBB
// below an unused top byte. The mask removes that byte, so six digits always suffice.
void PrintPixels(Out& out, int w, int h, const std::vector<uint32_t>& pixels) {
  out.Field("G").Num(w).Num(h).End();
  std::string row;
  char hex[8];
  for (int j = 0; j < h; ++j) {
    row.clear();
    for (int i = 0; i < w; ++i) {
      std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(pixels[j * w + i] & 0xffffff));
      row += hex;
    }
    out.Field(row).End();
  }
}

namespace {

// G width height, then one line of RRGGBB hex per row: the screen as Wine's GDI sees it.
int Grab(const Args& args, Out& out) {
  if (!Need(args, 4)) return Fail(out, "grab X Y W H");
  int x = static_cast<int>(Number(args[1])), y = static_cast<int>(Number(args[2]));
  int w = static_cast<int>(Number(args[3])), h = static_cast<int>(Number(args[4]));
  // The upper limit also keeps the index arithmetic within an int: 4096 by 4096 is 16,777,216
  // pixels.
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return Fail(out, "bad size");
  const std::vector<uint32_t> pixels = GrabScreen(x, y, w, h);
  if (pixels.empty()) return Fail(out, "no picture");
  PrintPixels(out, w, h, pixels);
  return 0;
}

int Foreground(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "foreground HWND");
  HWND hwnd = Window(args[1]);
  BOOL ok = SetForegroundWindow(hwnd);
  BringWindowToTop(hwnd);
  // The system may refuse a change of foreground, so the window actually in front is read back and
  // reported beside the result.
  out.Field("OK").Num(ok ? 1 : 0).Hex(reinterpret_cast<uintptr_t>(GetForegroundWindow())).End();
  return 0;
}

int Cursor(const Args& args, Out& out) {
  // Moves only when both coordinates are given. The position is read afterwards in either case, so
  // the answer shows where the pointer really ended up.
  if (Need(args, 2)) SetCursorPos(static_cast<int>(Number(args[1])), static_cast<int>(Number(args[2])));
  POINT point = {};
  GetCursorPos(&point);
  out.Field("P").Num(point.x).Num(point.y).End();
  return 0;
}

int Processes(Out& out) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return Fail(out, "no snapshot");
  PROCESSENTRY32W entry = {};
  // The size must be set before the first call, or Process32FirstW fails and the list comes out
  // empty.
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    out.Field("Q").Num(entry.th32ProcessID).Num(entry.th32ParentProcessID).Field(Utf8(entry.szExeFile)).End();
  }
  CloseHandle(snapshot);
  return 0;
}

int Kill(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "kill PID [CODE]");
  HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, static_cast<DWORD>(Number(args[1])));
  // Termination is only started here, so the process may still exist for a moment after an answer
  // of 1. The alive command can tell when it has gone. The exit code is 1 unless given.
  BOOL ok = process && TerminateProcess(process, Need(args, 2) ? static_cast<UINT>(Number(args[2])) : 1);
  if (process) CloseHandle(process);
  out.Field("OK").Num(ok ? 1 : 0).End();
  return 0;
}

// A alive exitcode: alive 1 while the process runs, 0 with its exit code once ended (or -1 unknown).
int Alive(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "alive PID");
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, static_cast<DWORD>(Number(args[1])));
  if (!process) {
    out.Field("A").Num(0).Num(-1).End();
    return 0;
  }
  DWORD code = 0;
  // A wait of zero time only looks at the state, and needs the SYNCHRONIZE right asked for above.
  // The exit code alone would not do: a running process reports 259, which a program may also
  // return as its own code.
  bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  out.Field("A").Num(running ? 1 : 0).Num(running ? -1 : static_cast<long long>(code)).End();
  return 0;
}

// F face truetype height ascent pitchAndFamily charset aveCharWidth maxCharWidth
int Font(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "font FACE [HEIGHT]");
  LOGFONTW logFont = {};
  // A negative height asks for the height of the characters, a positive one for that of the whole
  // cell including internal leading.
  logFont.lfHeight = Need(args, 2) ? static_cast<LONG>(Number(args[2])) : -13;
  logFont.lfCharSet = DEFAULT_CHARSET;
  std::wstring face = Wide(args[1]);
  // At most 31 characters are copied into a zeroed array of 32, so a longer face name is cut but
  // still terminated.
  wcsncpy(logFont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&logFont);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  wchar_t name[LF_FACESIZE] = {};
  // Gives the face that the font mapper really chose. When the requested one is missing, the
  // answer names its substitute.
  GetTextFaceW(screen, LF_FACESIZE, name);
  TEXTMETRICW metrics = {};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  out.Field("F").Field(Utf8(name)).Num((metrics.tmPitchAndFamily & TMPF_TRUETYPE) ? 1 : 0).Num(metrics.tmHeight);
  out.Num(metrics.tmAscent).Num(metrics.tmPitchAndFamily).Num(metrics.tmCharSet).Num(metrics.tmAveCharWidth);
  out.Num(metrics.tmMaxCharWidth).End();
  return 0;
}

int Metrics(Out& out) {
  HDC screen = GetDC(nullptr);
  int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  out.Field("M").Num(GetSystemMetrics(SM_CXSCREEN)).Num(GetSystemMetrics(SM_CYSCREEN)).Num(dpiX).Num(dpiY);
  out.Num(GetSystemMetrics(SM_CXSMICON)).Num(GetSystemMetrics(SM_CYSMICON)).End();
  return 0;
}

// B result left top right bottom edge state
int AppBar(Out& out) {
  APPBARDATA data = {};
  data.cbSize = sizeof data;
  UINT_PTR result = SHAppBarMessage(ABM_GETTASKBARPOS, &data);
  APPBARDATA stateData = {};
  stateData.cbSize = sizeof stateData;
  // The position comes back in the structure, but the state is the return value itself, so
  // stateData is there only because the call needs one.
  UINT_PTR state = SHAppBarMessage(ABM_GETSTATE, &stateData);
  out.Field("B").Num(static_cast<long long>(result)).Num(data.rc.left).Num(data.rc.top).Num(data.rc.right);
  out.Num(data.rc.bottom).Num(data.uEdge).Num(static_cast<long long>(state)).End();
  return 0;
}

// Registry paths as the rig writes them: HKCU\Software\Orvanta\Glimmet (or HKEY_CURRENT_USER\..., HKLM\...).
bool SplitKey(const std::string& path, HKEY& root, std::wstring& subKey) {
  size_t slash = path.find('\\');
  std::string head = path.substr(0, slash);
  for (auto& c : head) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  if (head == "HKCU" || head == "HKEY_CURRENT_USER") {
    root = HKEY_CURRENT_USER;
  } else if (head == "HKLM" || head == "HKEY_LOCAL_MACHINE") {
    root = HKEY_LOCAL_MACHINE;
  } else {
    return false;
  }
  subKey = slash == std::string::npos ? std::wstring() : Wide(path.substr(slash + 1));
  return true;
}

// The size is passed beside the data because callers allocate two bytes more than the value holds.
// A REG_DWORD shorter than four bytes is printed as hex like the binary types.
void ValueFields(Out& out, DWORD type, const std::vector<BYTE>& data, DWORD size) {
  out.Num(type);
  if (type == REG_DWORD && size >= 4) {
    DWORD value;
    std::memcpy(&value, data.data(), 4);
    out.Num(value);
  } else if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
    // The size is in bytes, hence the division. The registry keeps terminators as they were
    // written, with or without, so all trailing NULs are removed. Those between the strings of a
    // REG_MULTI_SZ stay.
    std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    out.Field(Utf8(text));
  } else {
    std::string hex;
    char byte[4];
    for (DWORD i = 0; i < size; ++i) {
      std::snprintf(byte, sizeof byte, "%02x", data[i]);
      hex += byte;
    }
    out.Field(hex);
  }
}

// V type value, or V -1 when the key or value is missing.
int RegGet(const Args& args, Out& out) {
  if (!Need(args, 2)) return Fail(out, "regget KEY NAME");
  HKEY root, key;
  std::wstring subKey;
  if (!SplitKey(args[1], root, subKey)) return Fail(out, "bad key " + args[1]);
  if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
    out.Field("V").Num(-1).End();
    return 0;
  }
  std::wstring name = Wide(args[2]);
  DWORD type = 0, size = 0;
  LONG status = RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size);
  // The extra bytes keep the buffer from being empty for a value of no length. A null data pointer
  // would turn the second query into another question for the size.
  std::vector<BYTE> data(size + 2);
  if (status == ERROR_SUCCESS) status = RegQueryValueExW(key, name.c_str(), nullptr, &type, data.data(), &size);
  RegCloseKey(key);
  out.Field("V");
  if (status != ERROR_SUCCESS) {
    out.Num(-1).End();
    return 0;
  }
  ValueFields(out, type, data, size);
  out.End();
  return 0;
}

int RegSet(const Args& args, Out& out) {
  if (!Need(args, 3)) return Fail(out, "regset KEY NAME VALUE [sz|dword]");
  HKEY root, key;
  std::wstring subKey;
  if (!SplitKey(args[1], root, subKey)) return Fail(out, "bad key " + args[1]);
  // Opens the key if it exists and otherwise creates it, along with any missing keys above it.
  if (RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return Fail(out, "cannot create " + args[1]);
  }
  std::wstring name = Wide(args[2]);
  LONG status;
  // Any other type word, or none, stores a string. A dword of -1 is stored as 0xffffffff, and
  // regget prints it as 4294967295.
  if (Need(args, 4) && args[4] == "dword") {
    DWORD value = static_cast<DWORD>(Number(args[3]));
    status = RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  } else {
    std::wstring value = Wide(args[3]);
    // The stored size is in bytes and includes the terminator: "ab" takes (2 + 1) * 2 = 6.
    status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
  out.Field("OK").Num(status == ERROR_SUCCESS ? 1 : 0).End();
  return 0;
}

// Empties the key depth first, because RegDeleteKeyW refuses a key that still has subkeys. If a
// child cannot be deleted, that refusal is also the status returned here.
LONG DeleteTree(HKEY root, const std::wstring& subKey) {
  HKEY key;
  LONG status = RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ | KEY_WRITE, &key);
  if (status != ERROR_SUCCESS) return status;
  wchar_t child[256];
  for (;;) {
    DWORD length = 256;
    // The index stays 0 because each deletion moves the next subkey into first place. For the same
    // reason a failed deletion must end the loop, or it would meet the same child for ever.
    if (RegEnumKeyExW(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    if (DeleteTree(key, child) != ERROR_SUCCESS) break;
  }
  RegCloseKey(key);
  return RegDeleteKeyW(root, subKey.c_str());
}

// regdel KEY NAME deletes one value; regdel KEY the key with everything below it. OK 1 deleted, 0 missing.
int RegDel(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "regdel KEY [NAME]");
  HKEY root, key;
  std::wstring subKey;
  // A bare root is refused, since DeleteTree would otherwise start on everything below HKCU or
  // HKLM.
  if (!SplitKey(args[1], root, subKey) || subKey.empty()) return Fail(out, "bad key " + args[1]);
  LONG status;
  if (Need(args, 2)) {
    status = RegOpenKeyExW(root, subKey.c_str(), 0, KEY_WRITE, &key);
    if (status == ERROR_SUCCESS) {
      status = RegDeleteValueW(key, Wide(args[2]).c_str());
      RegCloseKey(key);
    }
  } else {
    status = DeleteTree(root, subKey);
  }
  out.Field("OK").Num(status == ERROR_SUCCESS ? 1 : 0).End();
  return 0;
}

// K subkey lines, then V name type value lines; nothing when the key is missing.
int RegList(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "reglist KEY");
  HKEY root, key;
  std::wstring subKey;
  if (!SplitKey(args[1], root, subKey)) return Fail(out, "bad key " + args[1]);
  if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  // Room for the longest value name the registry allows, 16,383 characters, and its terminator.
  wchar_t name[16384];
  for (DWORD i = 0;; ++i) {
    DWORD length = 16384;
    if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    out.Field("K").Field(Utf8(name)).End();
  }
  for (DWORD i = 0;; ++i) {
    DWORD length = 16384, type = 0, size = 0;
    if (RegEnumValueW(key, i, name, &length, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
    std::vector<BYTE> data(size + 2);
    // The first call replaced the buffer size with the length of the name found, so it must be set
    // again before the second call fetches the data.
    length = 16384;
    if (RegEnumValueW(key, i, name, &length, nullptr, &type, data.data(), &size) != ERROR_SUCCESS) break;
    out.Field("V").Field(Utf8(name));
    ValueFields(out, type, data, size);
    out.End();
  }
  RegCloseKey(key);
  return 0;
}

// Removes a tray icon by its owner window and id (for icons left behind by a program that was killed).
int TrayDelete(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "traydel HWND [ID]");
  NOTIFYICONDATAW data = {};
  data.cbSize = NOTIFYICONDATAW_V1_SIZE;
  data.hWnd = Window(args[1]);
  data.uID = Need(args, 2) ? static_cast<UINT>(Number(args[2])) : 0;
  out.Field("OK").Num(Shell_NotifyIconW(NIM_DELETE, &data) ? 1 : 0).End();
  return 0;
}

// What the shell does when it (re)starts: "TaskbarCreated" (or another registered message) to every
// top-level window.
int Broadcast(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "broadcast NAME");
  const UINT message = RegisterWindowMessageW(Wide(args[1]).c_str());
  // Does not wait for windows of other threads, so a hung program cannot block the broadcast. The
  // answer says only that it was sent, not that anyone handled it.
  const BOOL ok = SendNotifyMessageW(HWND_BROADCAST, message, 0, 0);
  out.Field("OK").Num(message).Num(ok ? 1 : 0).End();
  return 0;
}

// The width and height of a text in the menu font, bold as a default item shows it when asked.
int MenuText(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "menutext TEXT [bold]");
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return Fail(out, "no metrics");
  if (Need(args, 2) && args[2] == "bold") metrics.lfMenuFont.lfWeight = FW_BOLD;
  HFONT font = CreateFontIndirectW(&metrics.lfMenuFont);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  const std::wstring text = Wide(args[1]);
  SIZE size = {};
  GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  out.Field("W").Num(size.cx).Num(size.cy).End();
  return 0;
}

// The number of a registered window message, e.g. the shell's "TaskbarCreated".
int RegisteredMessage(const Args& args, Out& out) {
  if (!Need(args, 1)) return Fail(out, "regmsg NAME");
  out.Field("OK").Num(RegisterWindowMessageA(args[1].c_str())).End();
  return 0;
}

std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find('\t', start);
    // The line is split at real tabs first and unescaped afterwards, so an escaped tab stays
    // inside its field. Backslashes in a registry path must therefore arrive doubled:
    // HKCU\Software sent plainly would become HKCUSoftware. At least one field is always returned,
    // so args[0] exists.
    fields.push_back(Unescape(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start)));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return fields;
}

// Answers commands from stdin until it closes, so the rig pays one process start for many questions.
int Serve() {
  Out out;
  std::string line;
  while (std::getline(std::cin, line)) {
    // stdin is in binary mode, so a CRLF line end leaves its CR here. An empty line gets no answer
    // at all, not even the closing ".", and neither does quit.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    Args args = SplitFields(line);
    if (args[0] == "quit") break;
    if (args[0] == "winhelp") {
      Fail(out, "winhelp may wait for a box: run it in a probe process of its own");  // never block the server
    } else {
      RunQuery(args, out);
    }
    // Also follows an ERR line, so the reader can always read up to the "." whatever the outcome.
    out.Field(".").End();
    out.Flush();
  }
  return 0;
}

}  // namespace

// Needs at least the command name in args; both callers see to that. The answer is only collected
// in out, and the caller must flush it.
int RunQuery(const Args& args, Out& out) {
  const std::string& command = args[0];
  if (command == "windows") return Windows(out);
  if (command == "children") return Children(args, out);
  if (command == "text") {
    if (!Need(args, 1)) return Fail(out, "text HWND");
    out.Field("T").Field(TextOf(Window(args[1]))).End();
    return 0;
  }
  if (command == "region") return Region(args, out);
  if (command == "post" || command == "send") return PostOrSend(args, out);
  if (command == "raisetaskbar") return RaiseTaskbar(args, out);
  if (command == "syscolor") return SysColour(args, out);
  if (command == "winhelp") return WinHelpCall(args, out);
  if (command == "pixel") return Pixel(args, out);
  if (command == "grab") return Grab(args, out);
  if (command == "foreground") return Foreground(args, out);
  if (command == "cursor") return Cursor(args, out);
  if (command == "procs") return Processes(out);
  if (command == "kill") return Kill(args, out);
  if (command == "alive") return Alive(args, out);
  if (command == "font") return Font(args, out);
  if (command == "metrics") return Metrics(out);
  if (command == "appbar") return AppBar(out);
  if (command == "regget") return RegGet(args, out);
  if (command == "regset") return RegSet(args, out);
  if (command == "regdel") return RegDel(args, out);
  if (command == "reglist") return RegList(args, out);
  if (command == "traydel") return TrayDelete(args, out);
  if (command == "broadcast") return Broadcast(args, out);
  if (command == "menutext") return MenuText(args, out);
  if (command == "regmsg") return RegisteredMessage(args, out);
  if (command == "ping") {
    out.Field("OK").Num(GetCurrentProcessId()).End();
    return 0;
  }
  return Fail(out, "unknown command " + command);
}

}  // namespace probe

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: probe COMMAND [ARGS] | probe serve\n", stderr);
    return 2;
  }
  // Binary streams: the rig reads LF line ends (text mode would turn them into CRLF).
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  probe::Args args(argv + 1, argv + argc);
  if (args[0] == "serve") return probe::Serve();
  // A result of 0 or more ends the process with that exit code. A negative one leaves the command
  // to RunQuery.
  int staying = probe::RunStaying(args);
  if (staying >= 0) return staying;
  probe::Out out;
  int code = probe::RunQuery(args, out);
  out.Flush();
  return code;
}
