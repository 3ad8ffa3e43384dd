// The one program object of a process: its loaded forms, the message loop, DoEvents and the end.
#pragma once
#include <windows.h>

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

  // The platform unloads the windows at log-off or shut-down, in load order.
  void EndSession();

  void FormLoaded(Form& form);
  void FormUnloaded(Form& form);

 private:
  bool PreTranslate(MSG& msg);
  std::vector<Form*> m_forms;
};

// The running program's own full path, folder (as the system gives it, no trailing
// backslash unless a drive root) and command-line arguments (without the program path).
std::string ProgramPath();
std::string ProgramFolder();
std::string CommandLineArguments();

}  // namespace orv
