// A recording fake of Scrivelle's platform: the frame's fake plus the surface's figures, the menu font
// and the menu pictures, in one log. Bitmaps are numbered from 500; each deletion is counted.
#pragma once
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drawboard/core/ScrivellePlatform.h"
#include "support/FakeTrayToolPlatform.h"

namespace orv::testing {

inline std::string Pt(PointPx p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }
// Pads to six digits, so 0xFF becomes 0000FF. A full 32-bit value gives eight digits, which the
// buffer also holds.
inline std::string Hex(uint32_t c) {
  char buffer[16];
  std::snprintf(buffer, sizeof(buffer), "%06X", static_cast<unsigned>(c));
  return buffer;
}
inline std::string ModeName(PenMode m) { return m == PenMode::Xor ? "xor" : "copy"; }

class FakeScrivellePlatform : public ScrivellePlatform, public FakeTrayToolPlatform {
 public:
  // Scripted answers.
  std::map<int, uint32_t> sysColors{{kColorMenu, 0xFFFFFF}, {kColorMenuText, 0x000000}};
  std::optional<std::vector<uint8_t>> menuFontValue;  // missing, as on a modern system's 92-byte record
  MenuFontChoice defaultFont{"Tahoma", -11, false, false};
  std::map<std::string, SizePx> textSizes{{"Navy Blue", {52, 13}}, {"Arrow Heads", {61, 13}}};
  // When set, both picture makers still log their request but return 0, and the bitmap numbering
  // does not advance.
  bool picturesFail = false;

  // Records.
  std::vector<MenuFontChoice> fontsUsed;
  std::vector<RectPx> bars;
  // Counts by handle, so a bitmap deleted twice shows up as 2.
  std::map<uint32_t, int> deletions;
  int made = 0;
  // Turning this off silences lines, boxes, circles and heads only; pen widths and the other calls
  // are still logged.
  bool logFigures = true;

  uint32_t IconHandle(ScrivelleIcon icon) override { return icon == ScrivelleIcon::Idle ? 11 : 22; }
  uint32_t GetSysColor(int index) override { return sysColors[index]; }
  void PlaceSurface() override { log.push_back("surface place"); }
  void CopyScreenToSurface() override { log.push_back("surface copy screen"); }
  void ShowSurface() override { log.push_back("surface show"); }
  std::function<void()> onLetMenuGo;  // what other events run while the menu goes
  void LetMenuGo() override {
    log.push_back("let the menu go");
    if (onLetMenuGo) onLetMenuGo();
  }
  void HideSurface() override { log.push_back("hide surface"); }

  std::optional<std::vector<uint8_t>> ReadMenuFontValue() override {
    log.push_back("read MenuFont");
    return menuFontValue;
  }
  MenuFontChoice DefaultMenuFont() override { return defaultFont; }
  SizePx MeasureText(const MenuFontChoice& font, std::string_view text) override {
    fontsUsed.push_back(font);
    // A text without a scripted size measures 0 by 0, so a test that depends on a size has to add
    // the text to textSizes.
    return textSizes[std::string(text)];
  }
  uint32_t MakeTextPicture(const MenuFontChoice& font, SizePx size, uint32_t back, std::string_view text,
                           uint32_t color) override {
    fontsUsed.push_back(font);
    log.push_back("text picture " + std::to_string(size.width) + "x" + std::to_string(size.height) + " " + Hex(back) +
                  " " + std::string(text) + " " + Hex(color));
    // Successful pictures get 500, 501 and so on. Text and bar pictures share the counter, so a
    // number shows the order of creation across both kinds.
    return picturesFail ? 0 : 500 + static_cast<uint32_t>(made++);
  }
  uint32_t MakeBarPicture(SizePx size, uint32_t back, const RectPx& bar, uint32_t color) override {
    bars.push_back(bar);
    log.push_back("bar picture " + std::to_string(size.width) + "x" + std::to_string(size.height) + " " + Hex(back) +
                  " " + Hex(color));
    return picturesFail ? 0 : 500 + static_cast<uint32_t>(made++);
  }
  void DeleteBitmap(uint32_t bitmap) override {
    log.push_back("delete bitmap " + std::to_string(bitmap));
    ++deletions[bitmap];
  }

  // ScrivelleCanvas
  int penWidth = 0;
  // The last width is kept as well as logged, so that a test can check it without taking the log.
  void SetPenWidth(int width) override {
    penWidth = width;
    log.push_back("pen width " + std::to_string(width));
  }
  void DrawLine(PointPx from, PointPx to, uint32_t color, PenMode mode) override {
    Figure("line " + Pt(from) + "-" + Pt(to) + " " + Hex(color) + " " + ModeName(mode));
  }
  void DrawBox(PointPx p, PointPx q, uint32_t color, PenMode mode) override {
    Figure("box " + Pt(p) + "-" + Pt(q) + " " + Hex(color) + " " + ModeName(mode));
  }
  void DrawCircle(PointPx c, double r, uint32_t color, PenMode mode) override {
    char radius[32];
    // This format drops trailing zeros and keeps six significant digits: a radius of 5 is logged
    // as 5, and the root of 800 as 28.2843.
    std::snprintf(radius, sizeof(radius), "%g", r);
    Figure("circle " + Pt(c) + " r " + radius + " " + Hex(color) + " " + ModeName(mode));
  }
  void FillArrowHead(const ArrowHead& h, uint32_t color) override {
    Figure("head " + Pt(h[0]) + Pt(h[1]) + Pt(h[2]) + Pt(h[3]) + " " + Hex(color));
  }

 private:
  // The figure methods all log through here, which lets one flag mute them together.
  void Figure(std::string line) {
    if (logFigures) log.push_back(std::move(line));
  }
};

}  // namespace orv::testing
