// What the About box asks of the platform; the Win32 box implements it, tests record it.
#pragma once
#include <cstdint>
#include <string>

#include "frame/core/AboutText.h"

namespace orv {

// The program's own facts: its title, where it lives, and its version information.
struct ProgramFacts {
  std::string title;
  std::string folder;   // the program folder, no backslash at the end but at a drive root
  std::string exeName;  // the file name without extension
  uint32_t major = 0, minor = 0, revision = 0;
  std::string legalCopyright;
  std::string comments;
};

// SHGetFileInfoA with SHGFI_SYSICONINDEX | SHGFI_LARGEICON: the system image list and the icon's index.
struct SystemIcon {
  uintptr_t imageList = 0;  // 0 when no icon was found
  int32_t index = 0;
};

struct AboutTexts {
  std::string program;    // lbProgram
  std::string version;    // lbVersion
  std::string copyright;  // lbCopyright
  std::string comment;    // lbComment
};

inline constexpr uint32_t kShgfiSysIconIndexLargeIcon = 0x4000;  // SHGFI_SYSICONINDEX | SHGFI_LARGEICON
inline constexpr uint32_t kIldTransparent = 1;
inline constexpr uint32_t kTopmostFlags = 0x53;  // SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW
inline constexpr uint32_t kInfoTextColor = 0x000000;

class AboutPlatform {
 public:
  virtual ~AboutPlatform() = default;
  virtual ProgramFacts ReadProgramFacts() = 0;
  virtual LocaleSeparators ReadLocaleSeparators() = 0;  // of the user default locale
  virtual void CreateBox() = 0;                         // the window and its controls, hidden
  virtual SystemIcon GetFileIcon(const std::string& path, uint32_t flags) = 0;
  virtual int32_t ScreenWidthTwips() = 0;
  virtual int32_t ScreenHeightTwips() = 0;
  virtual int32_t BoxOuterWidthTwips() = 0;
  virtual int32_t BoxOuterHeightTwips() = 0;
  virtual void MoveBox(TwipsPoint topLeft) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void ClearIconPicture(uint32_t color) = 0;  // picture removed, filled with the colour
  virtual int32_t IconPictureClientWidth() = 0;       // pixels, inside the border
  // ImageList_Draw into the picture's kept image, then a repaint of the picture.
  virtual void DrawIcon(const SystemIcon& icon, int32_t x, int32_t y, uint32_t style) = 0;
  virtual void SetTexts(const AboutTexts& texts) = 0;
  virtual void SetOkButton(const std::string& caption) = 0;  // default and cancel roles
  virtual SystemFacts QuerySystem() = 0;                     // GetVersionExA, GetSystemInfo, GlobalMemoryStatus
  virtual void SetInfo(const std::string& text, uint32_t color) = 0;
  virtual void ShowBox() = 0;                   // not modal, cmdOK focused
  virtual void SetTopmost(uint32_t flags) = 0;  // SetWindowPos(box, HWND_TOPMOST, 0, 0, 0, 0, flags)
  virtual void HideBox() = 0;
  virtual void DoEvents() = 0;        // lets every pending message run
  virtual void WaitForMessage() = 0;  // blocks until a message is queued
  virtual bool BoxExists() = 0;
};

}  // namespace orv
