// The start-up run's platform on Win32: the splash window, the setup dialog, process creation.
#pragma once
#include "launcher/core/WakelyPlatform.h"
#include "launcher/win/frmAbout.h"
#include "launcher/win/frmSetup.h"

namespace orv {

// Passes the start-up run's requests on to three objects owned elsewhere: splash requests go to
// frmAbout, the setup request to frmSetup, and message pumping to Program. They are held by
// reference, so the owner must create them before this object and destroy them after it. No state
// is kept here, so the order of the calls is the caller's to keep.
class Program;

class WakelyWin32Platform : public WakelyPlatform {
 public:
  WakelyWin32Platform(Program& program, frmAbout& splash, frmSetup& setup)
      : m_program(program), m_splash(splash), m_setup(setup) {}

  std::string CommandLineArgs() override;
  std::string ProgramFolder() override;
  bool ProgramFileExists(std::string_view path) override;
  void LoadSplash() override { m_splash.Load(); }
  void ShowSplash() override { m_splash.Show(); }
  int32_t SplashLineHeight() override { return m_splash.TextLineHeight(); }
  void PrintSplashLine(int32_t x, int32_t y, std::string_view text) override { m_splash.PrintLine(x, y, text); }
  void CloseSplash() override { m_splash.Unload(); }
  void DoEvents() override;
  bool StartProgram(std::string_view commandLine) override;
  void OpenSetupDialog() override { m_setup.Load(); }
  void EndProgram() override;

 private:
  Program& m_program;
  frmAbout& m_splash;
  frmSetup& m_setup;
};

}  // namespace orv
