// Tonalo's platform on Win32: the frame's requests, and Tonalo's own on its hidden window, named
// objects, the Open dialog and the code page's letter case.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "frame/win/Handles.h"
#include "frame/win/Win32TrayTool.h"
#include "soundplayer/core/TonaloPlatform.h"
#include "soundplayer/win/frmMain.h"

namespace orv {

class TonaloWin32Platform : public TonaloPlatform, public Win32TrayToolPlatform {
 public:
  explicit TonaloWin32Platform(frmMain& main) : Win32TrayToolPlatform("Tonalo", main, main), m_main(main) {}

  uint32_t IconHandle(TonaloFrame frame) override { return HandleValue(m_main.IconFor(frame)); }
  void SetCaption(std::string_view caption) override { m_main.SetCaption(std::string(caption)); }
  void SetTimerEnabled(bool enabled) override { m_main.Timer1.SetEnabled(enabled); }
  CopyClaim ClaimCopyNumber(int32_t number) override;
  uint32_t InstanceHandle() override { return HandleValue(Window::Instance()); }
  int32_t ShowOpenDialog(OpenFileNameRecord& record) override;
  int32_t ShowSaveDialog(OpenFileNameRecord& record) override;
  // The user's ANSI code page decides which bytes are letters and what their partners are.
  void UpperCase(std::string& text) override {
    if (!text.empty()) CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
  }
  void LowerCase(std::string& text) override {
    if (!text.empty()) CharLowerBuffA(text.data(), static_cast<DWORD>(text.size()));
  }

 private:
  frmMain& m_main;
  std::vector<UniqueKernelHandle> m_copyNumbers;  // held until the process ends
};

}  // namespace orv
