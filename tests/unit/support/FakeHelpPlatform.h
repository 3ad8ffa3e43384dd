// A fake help platform that keeps every WinHelpA call with a copy of its window record.
#pragma once
#include <vector>

#include "frame/core/HelpAccess.h"

namespace orv::testing {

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
