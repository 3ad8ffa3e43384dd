// Shared helpers of the end-to-end probe: argument parsing and line output.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace probe {

using Args = std::vector<std::string>;

// One answer: lines of tab-separated fields, written to stdout in one piece.
class Out {
 public:
  Out& Field(const std::string& text);  // escaped: backslash, tab, CR and LF
  Out& Num(long long value);
  Out& Hex(unsigned long value);
  Out& Colour(COLORREF colour);  // RRGGBB
  void End();                    // ends the line
  void Flush();                  // writes what has been collected
  static void Line(const std::string& text);  // writes and flushes one plain line at once

 private:
  std::string m_text;
  bool m_lineStart = true;
};

std::string Escape(const std::string& text);
std::string Utf8(const std::wstring& text);
std::wstring Wide(const std::string& text);
long long Number(const std::string& text);  // decimal, 0x hex, or negative
HWND Window(const std::string& text);
COLORREF ParseColour(const std::string& text);  // RRGGBB

// The probe's commands; each returns the process exit code.
// The screen's pixels in a rectangle (0x00RRGGBB, top row first), as Wine's GDI sees it, and the
// answer "G w h" with one line of RRGGBB hex per row.
std::vector<uint32_t> GrabScreen(int x, int y, int w, int h);
void PrintPixels(Out& out, int w, int h, const std::vector<uint32_t>& pixels);

int RunQuery(const Args& args, Out& out);       // answers and returns at once
int RunStaying(const Args& args);               // windows and waits that stay until killed or ended
int WatchCommand(const Args& args);             // a program's top-level windows until it ends

}  // namespace probe
