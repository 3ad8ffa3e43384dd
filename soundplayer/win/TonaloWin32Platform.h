// Tonalo's platform on Win32: the frame's requests, and Tonalo's own on its hidden window, named
// objects and the Open dialog.
#pragma once
#include <windows.h>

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

 private:
  frmMain& m_main;
  std::vector<UniqueKernelHandle> m_copyNumbers;  // held until the process ends
};

}  // namespace orv
