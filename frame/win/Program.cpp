// Message loop with dialog keys for forms that ask for them, DoEvents, the end of the program.
#include "frame/win/Program.h"

#include <algorithm>

#include "frame/core/CommandLine.h"
#include "frame/win/Form.h"

namespace orv {
namespace {
Program* g_current = nullptr;  // the one program object of the process
}

Program::Program() { g_current = this; }
Program::~Program() {
  if (g_current == this) g_current = nullptr;
}

Program& Program::Current() { return *g_current; }

bool Program::PreTranslate(MSG& msg) {
  if (!msg.hwnd) return false;
  const HWND top = GetAncestor(msg.hwnd, GA_ROOT);
  for (Form* form : m_forms) {
    if (form->Hwnd() == top && form->DialogKeys()) return IsDialogMessageA(top, &msg) != FALSE;
  }
  return false;
}

int Program::Run() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return static_cast<int>(msg.wParam);
}

void Program::DoEvents() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void Program::EndProgram() { ExitProcess(0); }

void Program::UnloadAll() {
  // Copy: unloading removes forms from the list.
  const std::vector<Form*> forms = m_forms;
  for (Form* form : forms) form->Unload();
}

void Program::RequestClose(Form& form) {
  if (m_closeRequest) {
    m_closeRequest();
  } else {
    form.Unload();
  }
}

void Program::SetMousePointer(HCURSOR pointer) {
  m_pointer = pointer;
  if (pointer) SetCursor(pointer);  // at once; the windows' WM_SETCURSOR keeps it from here on
}

void Program::FormLoaded(Form& form) { m_forms.push_back(&form); }

void Program::FormUnloaded(Form& form) {
  m_forms.erase(std::remove(m_forms.begin(), m_forms.end(), &form), m_forms.end());
  if (m_forms.empty()) EndProgram();
}

std::string ProgramPath() {
  char buffer[MAX_PATH * 2] = {};
  const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof(buffer));
  return std::string(buffer, n < sizeof(buffer) ? n : 0);
}

std::string ProgramName() {
  const std::string path = ProgramPath();
  const size_t slash = path.find_last_of('\\');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::string ProgramFolder() {
  const std::string path = ProgramPath();
  const size_t slash = path.find_last_of('\\');
  if (slash == std::string::npos) return path;
  // A drive root keeps its backslash ("C:\"), as the system gives it.
  if (slash == 2 && path[1] == ':') return path.substr(0, 3);
  return path.substr(0, slash);
}

std::string CommandLineArguments() { return ArgumentsOf(GetCommandLineA() ? GetCommandLineA() : ""); }

}  // namespace orv
