// Every path of a piece of GDI work, balanced: the work run on a fresh recording fake once as it is, then
// once more for each fallible call it made, with that call failing.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingGdi.h"

namespace orv::testing {

// `work(gdi)` makes, uses and lets go of everything itself; after each run nothing may be held, nothing
// deleted twice, and nothing done that the system would refuse.
template <typename Work>
void ExpectBalancedOnEveryPath(Work&& work) {
  int calls = 0;
  {
    RecordingGdi gdi;
    work(gdi);
    EXPECT_EQ(gdi.Imbalance(), std::vector<std::string>{}) << "with nothing failing";
    calls = gdi.fallibleCalls;
  }
  for (int n = 1; n <= calls; ++n) {
    RecordingGdi gdi;
    gdi.failCall = n;
    work(gdi);
    EXPECT_EQ(gdi.Imbalance(), std::vector<std::string>{}) << "with call " << n << " failing: " << gdi.failedCall;
  }
}

}  // namespace orv::testing
