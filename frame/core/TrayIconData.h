// The tray icon record in its 88-byte form, and the rules for filling its tip.
#pragma once
#include <cstdint>
#include <string_view>

namespace orv {

inline constexpr uint32_t kTrayCallbackMessage = 0x601;
inline constexpr uint32_t kNimAdd = 0, kNimModify = 1, kNimDelete = 2;
inline constexpr uint32_t kNifMessage = 1, kNifIcon = 2, kNifTip = 4;

// Same layout as the platform's first NOTIFYICONDATAA on 32-bit Windows; handles
// are 32 bits there, so the record is plain data that the shell copies as is.
struct TrayIconData {
  uint32_t cbSize = 88;
  uint32_t hWnd = 0;
  uint32_t uID = 0;
  uint32_t uFlags = 0;
  uint32_t uCallbackMessage = 0;
  uint32_t hIcon = 0;
  char szTip[64] = {};

  // At most 63 characters, a NUL, then blanks to the end of the field.
  void SetTip(std::string_view text);
  std::string_view Tip() const;
};
static_assert(sizeof(TrayIconData) == 88, "NOTIFYICONDATAA first form is 88 bytes");

// The taskbar record: only cbSize is ever set; what the shell writes back is not read.
struct AppBarData {
  uint32_t cbSize = 36;
  uint32_t hWnd = 0;
  uint32_t uCallbackMessage = 0;
  uint32_t uEdge = 0;
  int32_t rc[4] = {};
  int32_t lParam = 0;
};
static_assert(sizeof(AppBarData) == 36, "APPBARDATA is 36 bytes");

}  // namespace orv
