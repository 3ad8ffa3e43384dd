// The round watch window: Glimmet's tray owner and magnifier, turning its messages into calls of the core.
#pragma once
#include <windows.h>

#include "frame/win/Form.h"
#include "frame/win/Handles.h"
#include "frame/win/Pane.h"
#include "frame/win/Timer.h"
#include "magnifier/core/Glimmet.h"

namespace orv {

inline constexpr int32_t kWatchDesignSizeTwips = 2200;
inline constexpr UINT kTrackingIntervalMs = 60;

class frmWatchWindow : public Form {
 public:
  void Attach(Glimmet& core) { m_core = &core; }

  // Glimmet's main action, as a left click on the tray icon performs it.
  void TrayIconClick() { m_core->TrayIconClick(); }
  void ShowModeless();
  HICON IconFor(GlimmetIcon icon) const { return icon == GlimmetIcon::Sleeping ? m_sleeping.get() : m_watching.get(); }

  PictureBox picScreen;
  Timer Timer1{*this, kTrackingIntervalMs};

 protected:
  WindowSpec Spec() override;
  void Form_Load() override;
  void Form_Unload() override;
  void Form_Resize() override;
  void Form_MouseDown(int button, int shift, int x, int y) override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void picScreen_MouseDown(int button, int shift, int x, int y);
  void picScreen_KeyDown(int keyCode, int shift);
  void Timer1_Timer();

  Glimmet* m_core = nullptr;
  UniqueIcon m_programIcon, m_programIconSmall, m_sleeping, m_watching;
  UniqueCursor m_hand, m_lens;
};

}  // namespace orv
