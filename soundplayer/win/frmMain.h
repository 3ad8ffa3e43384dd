// Tonalo's hidden window: tray owner, menu holder, help owner and the file dialog's owner.
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/Timer.h"
#include "soundplayer/core/Tonalo.h"

namespace orv {

inline constexpr UINT kWatchIntervalMs = 250;

class frmMain : public Form {
 public:
  void Attach(Tonalo& core) { m_core = &core; }

  // Tonalo's main action, as a left click on the tray icon performs it.
  void TrayIconClick() { m_core->TrayIconClick(); }
  HICON IconFor(TonaloFrame frame) const { return frame == TonaloFrame::First ? m_first.get() : m_second.get(); }

  Timer Timer1{*this, kWatchIntervalMs};

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void Timer1_Timer() { m_core->Timer1_Timer(); }

  Tonalo* m_core = nullptr;
  UniqueIcon m_programIcon, m_programIconSmall;
  UniqueIcon m_first, m_second;  // imgIcons: the two tray frames
};

}  // namespace orv
