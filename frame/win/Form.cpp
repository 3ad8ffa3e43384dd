// Form lifecycle: load hidden, unload (also at session end), system close.
#include "frame/win/Form.h"

#include "frame/win/Program.h"

namespace orv {

void Form::Load() {
  if (m_loaded) return;
  if (!Exists()) {
    WindowSpec spec = Spec();
    spec.style &= ~WS_VISIBLE;
    if (!Create(spec)) {
      // A program without its window could never be reached or closed: say so and end.
      MessageBoxA(nullptr, "Windows could not create one of this program's windows, so it will close.",
                  ProgramName().c_str(), MB_OK | MB_ICONSTOP | MB_SETFOREGROUND);
      Program::EndProgram();
    }
  }
  m_loaded = true;
  Program::Current().FormLoaded(*this);
  Form_Load();
}

void Form::Unload() {
  if (!m_loaded) return;
  m_loaded = false;
  Form_Unload();
  Program::Current().FormUnloaded(*this);
  Destroy();
}

void Form::Form_QueryClose() { Program::Current().RequestClose(*this); }

void Form::SetCaption(const std::string& caption) {
  if (Hwnd()) SetWindowTextA(Hwnd(), caption.c_str());
}

WindowSpec Form::FullScreenSpec(const char* className) {
  WindowSpec spec;
  spec.className = className;
  spec.style = WS_POPUP | WS_CLIPCHILDREN;
  spec.exStyle = WS_EX_TOOLWINDOW;
  spec.x = spec.y = 0;
  spec.width = GetSystemMetrics(SM_CXSCREEN);
  spec.height = GetSystemMetrics(SM_CYSCREEN);
  return spec;
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      for (const auto& control : m_commandControls) {
        if (control(wParam, lParam)) return 0;
      }
      break;
    case WM_CLOSE:
      Form_QueryClose();
      return 0;
    case WM_ACTIVATE:
      // A plain window takes the focus itself when activated again; a dialog keeps its control's.
      if (m_dialogKeys && LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Hwnd(), focus)) m_lastFocus = focus;
      }
      break;
    case WM_SETFOCUS:
      if (m_dialogKeys) {
        const HWND lost = reinterpret_cast<HWND>(wParam);
        const HWND back = lost && IsChild(Hwnd(), lost) ? lost : m_lastFocus;
        if (back && IsChild(Hwnd(), back) && IsWindowEnabled(back)) {
          SetFocus(back);
          return 0;
        }
      }
      break;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      // The system ends the process after this without WM_DESTROY: save now.
      if (wParam) Program::Current().UnloadAll();
      return 0;
    default:
      break;
  }
  return Pane::HandleMessage(message, wParam, lParam);
}

}  // namespace orv
