#include <gtest/gtest.h>

#include "launcher/core/StartFlags.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

TEST(StartFlag, NonZeroWholeNumberStartsTheTool) {
  struct Case {
    const char* text;
    bool set;
  } cases[] = {
      {"1", true},   {"0", false},   {"2", true},  // the dialog's mark for a tool not installed
      {"-1", true},  {"0.5", false},               // halves go to the even neighbour
      {"1.5", true}, {"0.6", true},  {" 1 ", true}, {"1e12", true}, {"1e400", true},  // a number however long
      {"", false},   {"yes", false}, {"1x", false}, {"0x1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsStartFlagSet(c.text), c.set) << '"' << c.text << '"';
}

TEST(StartFlag, ReadInTableOrderWithMissingAsZero) {
  MemorySettings settings;
  settings.WriteSetting("glimmet", "WAKELY", "1");  // names compare without case
  settings.WriteSetting("Tonalo", "Wakely", "junk");
  settings.WriteSetting("Framlet", "Wakely", "1");
  const std::array<bool, kToolCount> expected = {false, true, false, true};
  EXPECT_EQ(ReadStartFlags(settings, [](std::size_t) { return true; }), expected);
}

}  // namespace
}  // namespace orv
