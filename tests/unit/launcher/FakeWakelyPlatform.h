// Recording fakes of the launcher's and the setup dialog's platforms: every request in order as a readable line.
#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

#include "launcher/core/SetupDialog.h"
#include "launcher/core/SetupPlatform.h"
#include "launcher/core/WakelyPlatform.h"

namespace orv::testing {

class FakeWakelyPlatform : public WakelyPlatform {
 public:
  std::string args;
  std::string folder = "C:\\Orvanta";
  int32_t lineHeight = 240;
  std::set<std::string> failingStarts;  // command lines whose start fails
  std::set<std::string> files;          // paths of the program files that exist
  std::vector<std::string> log;

  std::string CommandLineArgs() override { return args; }
  std::string ProgramFolder() override { return folder; }
  bool ProgramFileExists(std::string_view path) override { return files.count(std::string(path)) > 0; }
  void LoadSplash() override { log.push_back("load splash"); }
  void ShowSplash() override { log.push_back("show splash"); }
  int32_t SplashLineHeight() override { return lineHeight; }
  void PrintSplashLine(int32_t x, int32_t y, std::string_view text) override {
    log.push_back("print " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
  }
  void CloseSplash() override { log.push_back("close splash"); }
  void DoEvents() override { log.push_back("events"); }
  bool StartProgram(std::string_view commandLine) override {
    log.push_back("start " + std::string(commandLine));
    return failingStarts.count(std::string(commandLine)) == 0;
  }
  void OpenSetupDialog() override { log.push_back("open setup"); }
  void EndProgram() override { log.push_back("end"); }
};

class FakeSetupPlatform : public SetupPlatform {
 public:
  double screenWidth = 19200, screenHeight = 12000;
  double dialogWidth = 6180, dialogHeight = 4710;
  std::array<ChoiceBox, kToolCount> boxes;
  std::set<std::string> files;    // paths of the program files that exist
  SetupDialog* dialog = nullptr;  // its unload handler runs inside UnloadDialog, as in the shell
  std::vector<std::string> log;

  double ScreenWidth() override { return screenWidth; }
  double ScreenHeight() override { return screenHeight; }
  double DialogWidth() override { return dialogWidth; }
  double DialogHeight() override { return dialogHeight; }
  void MoveDialog(int32_t left, int32_t top) override {
    log.push_back("move " + std::to_string(left) + "," + std::to_string(top));
  }
  void SetBox(std::size_t index, const ChoiceBox& box) override {
    boxes[index] = box;
    log.push_back("box " + std::to_string(index));
  }
  ChoiceBox GetBox(std::size_t index) override { return boxes[index]; }
  void ShowDialog() override { log.push_back("show"); }
  uint32_t DialogHandle() override { return 0x1234; }
  std::string ProgramFolder() override { return "C:\\Program Files\\Orvanta"; }
  bool ProgramFileExists(std::string_view path) override { return files.count(std::string(path)) > 0; }
  void UnloadDialog() override {
    log.push_back("unload");
    if (dialog) dialog->Form_Unload();
  }
  void EndProgram() override { log.push_back("end"); }
};

}  // namespace orv::testing
