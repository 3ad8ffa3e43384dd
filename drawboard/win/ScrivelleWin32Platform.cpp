// Each request of Scrivelle's core as the Win32 calls that carry it out.
#include "drawboard/win/ScrivelleWin32Platform.h"

#include "drawboard/core/MenuPictureMaker.h"
#include "frame/win/Program.h"
#include "frame/win/Win32Platform.h"

namespace orv {

// Carries out the icon, menu font and menu picture requests with Win32 and GDI calls. Handles
// cross to the core as uint32_t through HandleValue, and DeleteBitmap turns them back with
// HandleFrom. A picture belongs to the core from the moment it is returned until it comes back to
// DeleteBitmap. LetMenuGo runs the message loop, so the core's handlers can be entered again
// before it returns.
uint32_t ScrivelleWin32Platform::IconHandle(ScrivelleIcon icon) { return HandleValue(m_main.IconFor(icon)); }

void ScrivelleWin32Platform::LetMenuGo() {
  // The windows under the menu belong to other programs, which repaint in their own time: messages
  // keep running here meanwhile.
  constexpr DWORD kSettleMs = 250;
  const DWORD start = GetTickCount();
  // The elapsed time is an unsigned difference, so it stays right when the tick count wraps: from
  // 0xFFFFFFF0 to 0x10 is 32 ms. Input can end a wait early, so each pass waits only for the rest,
  // 10 ms after 240.
  for (DWORD waited = 0; waited < kSettleMs; waited = GetTickCount() - start) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kSettleMs - waited, QS_ALLINPUT);
    Program::Current().DoEvents();
  }
}

std::optional<std::vector<uint8_t>> ScrivelleWin32Platform::ReadMenuFontValue() {
  HKEY opened = nullptr;
  // Access 0x3F, as the record's reader has always asked for it.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, "Control Panel\\Desktop\\WindowMetrics", 0, 0x3F, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  UniqueRegKey key(opened);
  DWORD type = REG_BINARY, size = 0;
  // Asked without a buffer first, to learn the size. A value that exists but is empty gives an
  // empty vector, not nullopt.
  if (RegQueryValueExA(key.get(), "MenuFont", nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  if (size > 0 && RegQueryValueExA(key.get(), "MenuFont", nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The second query sets size to the bytes it wrote, so a value that shrank in between leaves no
  // stale tail.
  bytes.resize(size);
  return bytes;
}

MenuFontChoice ScrivelleWin32Platform::DefaultMenuFont() {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof(metrics);
  // Stays in force when the system call fails. A negative height asks for a character height
  // rather than a cell height.
  MenuFontChoice font{"MS Sans Serif", -11, false, false};
  if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    font.face = metrics.lfMenuFont.lfFaceName;
    font.height = metrics.lfMenuFont.lfHeight;
    font.bold = metrics.lfMenuFont.lfWeight >= FW_SEMIBOLD;
    font.italic = metrics.lfMenuFont.lfItalic != 0;
  }
  return font;
}

SizePx ScrivelleWin32Platform::MeasureText(const MenuFontChoice& font, std::string_view text) {
  return MeasureMenuText(font, text);
}

uint32_t ScrivelleWin32Platform::MakeTextPicture(const MenuFontChoice& font, SizePx size, uint32_t back,
                                                 std::string_view text, uint32_t textColor) {
  return HandleValue(MakeTextBitmap(font, size, back, text, textColor));
}

uint32_t ScrivelleWin32Platform::MakeBarPicture(SizePx size, uint32_t back, const RectPx& bar, uint32_t barColor) {
  return HandleValue(MakeBarBitmap(size, back, bar, barColor));
}

void ScrivelleWin32Platform::DeleteBitmap(uint32_t bitmap) { Gdi().DeleteObject(HandleFrom<HBITMAP>(bitmap)); }

}  // namespace orv
