#include <gtest/gtest.h>

#include "FakeWakelyPlatform.h"
#include "launcher/core/Launcher.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

using testing::FakeWakelyPlatform;
using Log = std::vector<std::string>;

// One text per tool, in the order of kLaunchTools. A null leaves the key out altogether, which is
// not the same as storing an empty text. Each stored text counts as one write, which the tests
// below allow for.
MemorySettings Flags(const char* scrivelle, const char* glimmet, const char* tonalo, const char* framlet) {
  MemorySettings settings;
  const char* texts[] = {scrivelle, glimmet, tonalo, framlet};
  for (std::size_t i = 0; i < kToolCount; ++i)
    if (texts[i]) settings.WriteSetting(kLaunchTools[i].section, kWakelyKey, texts[i]);
  return settings;
}

TEST(LauncherMain, NothingChosenEndsAtOnceWithoutShowingAWindow) {
  for (auto settings : {Flags(nullptr, nullptr, nullptr, nullptr), Flags("0", "0", "", "no")}) {
    FakeWakelyPlatform platform;
    const size_t writesBefore = settings.Writes().size();
    Main(platform, settings);
    EXPECT_EQ(platform.log, (Log{"load splash", "end"}));
    EXPECT_EQ(settings.Writes().size(), writesBefore);
  }
}

TEST(LauncherMain, StartsEveryChosenToolInOrderUnderTheSplash) {
  auto settings = Flags("1", "1", "1", "1");
  FakeWakelyPlatform platform;
  platform.lineHeight = 195;
  Main(platform, settings);
  Log expected = {"load splash", "show splash", "events"};
  int32_t y = 1500;
  for (const char* tool : {"Scrivelle", "Glimmet", "Tonalo", "Framlet"}) {
    expected.push_back("print 1650," + std::to_string(y) + " Starting " + tool + "...");
    expected.push_back("events");
    expected.push_back(std::string("start \"C:\\Orvanta\\") + tool + ".exe\" /NoMsg");
    expected.push_back("events");
    y += 195;
  }
  expected.push_back("close splash");
  expected.push_back("end");
  EXPECT_EQ(platform.log, expected);
}

TEST(LauncherMain, OnlyChosenToolsGetALineWithoutGaps) {
  auto settings = Flags("0", "1", nullptr, "2");  // "2" is not 0: started
  FakeWakelyPlatform platform;
  platform.folder = "C:\\Program Files\\Orv Tools";
  Main(platform, settings);
  EXPECT_EQ(platform.log, (Log{
                              "load splash",
                              "show splash",
                              "events",
                              "print 1650,1500 Starting Glimmet...",
                              "events",
                              "start \"C:\\Program Files\\Orv Tools\\Glimmet.exe\" /NoMsg",
                              "events",
                              "print 1650,1740 Starting Framlet...",
                              "events",
                              "start \"C:\\Program Files\\Orv Tools\\Framlet.exe\" /NoMsg",
                              "events",
                              "close splash",
                              "end",
                          }));
}

TEST(LauncherMain, AFailingStartIsSkippedSilently) {
  auto settings = Flags("1", "1", nullptr, nullptr);
  FakeWakelyPlatform platform;
  platform.failingStarts.insert("\"C:\\Orvanta\\Scrivelle.exe\" /NoMsg");
  Main(platform, settings);
  EXPECT_EQ(platform.log, (Log{
                              "load splash",
                              "show splash",
                              "events",
                              "print 1650,1500 Starting Scrivelle...",
                              "events",
                              "start \"C:\\Orvanta\\Scrivelle.exe\" /NoMsg",
                              "events",
                              "print 1650,1740 Starting Glimmet...",
                              "events",
                              "start \"C:\\Orvanta\\Glimmet.exe\" /NoMsg",
                              "events",
                              "close splash",
                              "end",
                          }));
}

TEST(LauncherMain, SetupWordOpensTheDialogAndLeavesTheSplashHidden) {
  for (const char* args : {"setup", "/SETUP", "mysetup"}) {
    auto settings = Flags("1", "1", "1", "1");  // flags are read but not used
    FakeWakelyPlatform platform;
    platform.args = args;
    Main(platform, settings);
    EXPECT_EQ(platform.log, (Log{"load splash", "open setup"})) << args;
    EXPECT_EQ(settings.Writes().size(), 4u);  // the fixture's own writes only
  }
}

TEST(LauncherMain, SetupWordWithSomethingAfterItIsLaunchMode) {
  for (const char* args : {"setup ", "setup now", "set"}) {
    auto settings = Flags(nullptr, nullptr, nullptr, nullptr);
    FakeWakelyPlatform platform;
    platform.args = args;
    Main(platform, settings);
    EXPECT_EQ(platform.log, (Log{"load splash", "end"})) << args;
  }
}

// NextLine adds the line height to y and sets x to 0, not back to its starting value of 1650. The
// launcher's lines above are all printed at 1650, so code that moves on with NextLine must set x
// again before it prints.
TEST(SplashTextPosition, PrintMovesToTheNextLineAtTheLeftEdge) {
  SplashTextPosition position;
  EXPECT_EQ(position.x, 1650);
  EXPECT_EQ(position.y, 1500);
  position.NextLine(240);
  EXPECT_EQ(position.x, 0);
  EXPECT_EQ(position.y, 1740);
}

}  // namespace
}  // namespace orv
