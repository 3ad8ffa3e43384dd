// The one program object of a process: its loaded forms, the message loop, DoEvents and the end.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {

class Form;

class Program {
 public:
  Program();
  virtual ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  static Program& Current();

  // Runs the message loop until WM_QUIT.
  int Run();
  // Lets every pending window message run, then returns.
  void DoEvents();
  // Ends the program at once: no unload handler runs, no pending event is handled.
  [[noreturn]] static void EndProgram();

  // Unloads every loaded form in load order; the platform does so at log-off or shut-down too.
  void UnloadAll();

  // Where a close request (Alt+F4, the close box) on a form goes: the tool's one close path. With
  // none set, the form unloads itself.
  void SetCloseRequest(std::function<void()> close) { m_closeRequest = std::move(close); }
  void RequestClose(Form& form);

  // The pointer over all the program's windows; nullptr gives each window its own again.
  void SetMousePointer(HCURSOR pointer);
  HCURSOR MousePointer() const { return m_pointer; }

  void FormLoaded(Form& form);
  // A program whose last form is unloaded has nothing left to show: it ends.
  void FormUnloaded(Form& form);

 private:
  bool PreTranslate(MSG& msg);
  std::vector<Form*> m_forms;
  std::function<void()> m_closeRequest;
  HCURSOR m_pointer = nullptr;
};

// The running program's own full path, folder (as the system gives it, no trailing
// backslash unless a drive root) and command-line arguments (without the program path).
std::string ProgramPath();
std::string ProgramName();  // the file name without its extension, e.g. "Glimmet"
std::string ProgramFolder();
std::string CommandLineArguments();

}  // namespace orv
