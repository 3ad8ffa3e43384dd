// WinHelpA and SetTopmost.
#include "frame/win/Win32Platform.h"

namespace orv {

// Turns a help request into one WinHelpA call, whose last argument is a number or a pointer
// according to the request's kind, and puts windows topmost. The text pointer is borrowed from the
// request, which therefore must stay alive during the call.
void Win32HelpPlatform::CallWinHelp(const HelpRequest& request) {
  ULONG_PTR data = 0;
  switch (request.kind) {
    case HelpRequest::Data::Number:
      data = request.number;
      break;
    case HelpRequest::Data::Text:
      data = reinterpret_cast<ULONG_PTR>(request.text.c_str());
      break;
    case HelpRequest::Data::WindowInfo:
      data = reinterpret_cast<ULONG_PTR>(request.windowInfo);
      break;
  }
  WinHelpA(HandleFrom<HWND>(request.owner), request.file.c_str(), request.command, data);
}

void SetTopmost(HWND window) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

}  // namespace orv
