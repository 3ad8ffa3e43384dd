/*
 * Checks how HelpAccess turns its operations into WinHelp requests. InitHelp records the owner and
 * builds the file path without calling anything; each later operation then sends one request
 * through the platform, which the fake keeps for inspection. A request carries a number, a text or
 * a window record, and its kind tells which of them counts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "frame/core/HelpAccess.h"
#include "support/FakeHelpPlatform.h"

namespace orv {
namespace {

using testing::FakeHelpPlatform;
using Data = HelpRequest::Data;

TEST(HelpAccess, PathRule) {
  // A folder that already ends in a backslash gets no second one.
  EXPECT_EQ(MakeHelpFilePath("C:\\", "ORVKIT.HLP"), "C:\\ORVKIT.HLP");
  EXPECT_EQ(MakeHelpFilePath("C:\\Apps", "ORVKIT.HLP"), "C:\\Apps\\ORVKIT.HLP");
  EXPECT_EQ(MakeHelpFilePath("C:\\Apps", kHelpFileNameTonalo), "C:\\Apps\\Orvkit.HLP");
  // The blanks are removed only for the test; the folder is used as given.
  EXPECT_EQ(MakeHelpFilePath("C:\\ ", "ORVKIT.HLP"), "C:\\ ORVKIT.HLP");
  EXPECT_EQ(MakeHelpFilePath("C:\\My Apps", "ORVKIT.HLP"), "C:\\My Apps\\ORVKIT.HLP");
}

TEST(HelpAccess, EveryOperationMakesOneCallWithItsArguments) {
  FakeHelpPlatform platform;
  HelpAccess help(platform);
  help.InitHelp(0x99, "C:\\Apps");
  // InitHelp must come first but opens nothing itself.
  EXPECT_TRUE(platform.calls.empty());
  const std::string path = "C:\\Apps\\ORVKIT.HLP";

  struct Expect {
    std::string file;
    uint32_t command;
    Data kind;
    uint32_t number;
    std::string text;
  };
  help.HelpQuit();
  help.HelpContext(20);
  help.HelpContextWnd02(920);
  // The part after ">" names the help window that is to show the topic.
  help.HelpContextWnd03(5);
  // Sent as an ordinary context request, with the fixed topic number 64000.
  help.HelpDefaultTopic();
  help.HelpPopup(30);
  help.HelpMacro("CloseWindow()");
  help.HelpContents();
  help.HelpSearch();
  // Blanks around the key are trimmed; HelpSearch sends the same command with an empty key.
  help.HelpSearchKey("  zoom  ");
  const Expect expected[] = {
      {path, 2, Data::Number, 0, ""},
      {path, 1, Data::Number, 20, ""},
      {path + ">HlpWnd02", 1, Data::Number, 920, ""},
      {path + ">HlpWnd03", 1, Data::Number, 5, ""},
      {path, 1, Data::Number, 64000, ""},
      {path, 8, Data::Number, 30, ""},
      {path, 0x102, Data::Text, 0, "CloseWindow()"},
      {path, 3, Data::Number, 0, ""},
      {path, 0x105, Data::Text, 0, ""},
      {path, 0x105, Data::Text, 0, "zoom"},
  };
  ASSERT_EQ(platform.calls.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const HelpRequest& r = platform.calls[i].request;
    EXPECT_EQ(r.owner, 0x99u) << i;
    EXPECT_EQ(r.file, expected[i].file) << i;
    EXPECT_EQ(r.command, expected[i].command) << i;
    EXPECT_EQ(r.kind, expected[i].kind) << i;
    // Only the field that kind selects is compared.
    if (r.kind == Data::Number) {
      EXPECT_EQ(r.number, expected[i].number) << i;
    } else {
      EXPECT_EQ(r.text, expected[i].text) << i;
    }
  }
}

TEST(HelpAccess, SetWindowPosSendsThePacked26ByteRecord) {
  FakeHelpPlatform platform;
  HelpAccess help(platform);
  help.InitHelp(1, "C:\\");
  // Starting values of the record, before any position is set.
  EXPECT_EQ(help.WindowInfo().x, 256);
  EXPECT_EQ(help.WindowInfo().dy, 512);
  help.HelpSetWindowPos(-10, 0, 300, 200);
  ASSERT_EQ(platform.calls.size(), 1u);
  const auto& call = platform.calls[0];
  EXPECT_EQ(call.request.command, 0x203u);
  EXPECT_EQ(call.request.kind, Data::WindowInfo);
  EXPECT_EQ(call.request.file, "C:\\ORVKIT.HLP");
  unsigned char bytes[26];
  std::memcpy(bytes, &call.info, 26);
  // Little-endian fields: the size 26, then x = -10 as F6 FF FF FF, y = 0, dx = 300 as 2C 01 00 00
  // and dy = 200. The last six bytes are one more four-byte field and two characters. Natural
  // alignment would pad the record to 28 bytes, so it has to be packed.
  const unsigned char expected[26] = {26, 0, 0, 0,   0xF6, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0x2C,
                                      1,  0, 0, 200, 0,    0,    0,    0,    0, 0, 0, 0, 0};
  EXPECT_EQ(0, std::memcmp(bytes, expected, 26));
  EXPECT_EQ(help.WindowInfo().x, -10);  // the values stay in the record
}

TEST(HelpAccess, QuitWithoutAnyHelpOpenedStillCallsWinHelp) {
  FakeHelpPlatform platform;
  HelpAccess help(platform);
  help.InitHelp(7, "D:\\Tools");
  help.HelpQuit();
  ASSERT_EQ(platform.calls.size(), 1u);
  // HelpQuit keeps no count of opened topics; the request goes out regardless.
  EXPECT_EQ(platform.calls[0].request.command, kHelpQuit);
}

}  // namespace
}  // namespace orv
