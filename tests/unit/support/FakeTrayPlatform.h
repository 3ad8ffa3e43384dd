// A recording fake of the tray platform: every request in order, with scripted answers.
#pragma once
#include <string>
#include <vector>

#include "frame/core/HelpAccess.h"
#include "frame/core/TrayPlatform.h"

namespace orv::testing {

class FakeTrayPlatform : public TrayPlatform {
 public:
  // Scripted answers.
  uint32_t taskbarAnswer = 1;
  bool otherCopy = false;
  std::string args;

  // What happened, in order, as readable lines ("message 64 Title|Text", "notify 0", "end").
  std::vector<std::string> log;
  std::vector<TrayIconData> notified;
  bool ended = false;

  uint32_t AppBarGetTaskbarPos(AppBarData& data) override {
    log.push_back("appbar " + std::to_string(data.cbSize));
    return taskbarAnswer;
  }
  bool OtherCopyRunning() override {
    log.push_back("copy?");
    return otherCopy;
  }
  std::string CommandLineArgs() override { return args; }
  void ShowMessage(uint32_t icon, std::string_view title, std::string_view text) override {
    log.push_back("message " + std::to_string(icon) + " " + std::string(title) + "|" + std::string(text));
  }
  void NotifyIcon(uint32_t message, const TrayIconData& data) override {
    log.push_back("notify " + std::to_string(message) + " flags " + std::to_string(data.uFlags));
    notified.push_back(data);
  }
  void EndProgram() override {
    log.push_back("end");
    ended = true;
  }
};

class FakeHelpPlatform : public HelpPlatform {
 public:
  struct Call {
    HelpRequest request;
    HelpWindowInfo info;  // copy of the record at the time of the call
  };
  std::vector<Call> calls;
  void CallWinHelp(const HelpRequest& request) override {
    Call call{request, {}};
    if (request.windowInfo) call.info = *request.windowInfo;
    calls.push_back(call);
  }
};

}  // namespace orv::testing
