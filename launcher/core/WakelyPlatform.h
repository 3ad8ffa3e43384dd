// What the launcher's start-up run asks of the platform; the shell implements it, tests record it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

class WakelyPlatform {
 public:
  virtual ~WakelyPlatform() = default;
  // The text after the program name.
  virtual std::string CommandLineArgs() = 0;
  // The folder that holds the running program, as the system gives it (a drive
  // root keeps its backslash).
  virtual std::string ProgramFolder() = 0;
  // An existing file (not a folder) at this path.
  virtual bool ProgramFileExists(std::string_view path) = 0;

  // Creates the splash window hidden; its load handler centres it.
  virtual void LoadSplash() = 0;
  virtual void ShowSplash() = 0;
  // Height of one line of the splash window's font, in twips.
  virtual int32_t SplashLineHeight() = 0;
  // Draws one line of text onto the splash picture, its top-left corner at (x, y) twips.
  virtual void PrintSplashLine(int32_t x, int32_t y, std::string_view text) = 0;
  virtual void CloseSplash() = 0;

  // Lets pending window messages run.
  virtual void DoEvents() = 0;
  // Creates the process minimised and does not wait for it; false when it could not be created.
  virtual bool StartProgram(std::string_view commandLine) = 0;

  // Opens the setup dialog modeless; from then on the dialog ends the program.
  virtual void OpenSetupDialog() = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;
};

}  // namespace orv
