/*
 * Checks the small parts a tray program is built from: the icon record, the two start-up checks,
 * the command line switch that silences a message, and the dispatch of mouse messages. The checks
 * return true when the program may go on; otherwise they have already told the platform to end it.
 * FakeTrayPlatform logs each call as text, so comparing the whole log also proves that nothing
 * else was called.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/core/TrayShell.h"
#include "support/FakeTrayPlatform.h"

namespace orv {
namespace {

using testing::FakeTrayPlatform;

TEST(TrayIconData, TipKeepsSixtyThreeCharactersThenNulThenBlanks) {
  TrayIconData data;
  data.SetTip("Glimmet - Sleeping");
  EXPECT_EQ(data.Tip(), "Glimmet - Sleeping");
  EXPECT_EQ(data.szTip[18], '\0');
  // The text is 18 characters long, so the NUL is at 18 and blanks fill 19 to 63.
  for (size_t i = 19; i < 64; ++i) EXPECT_EQ(data.szTip[i], ' ') << i;

  const std::string exact(63, 'a');
  data.SetTip(exact);
  EXPECT_EQ(data.Tip(), exact);
  // 63 characters are the most that fit; the last place is kept for the NUL.
  EXPECT_EQ(data.szTip[63], '\0');

  data.SetTip(std::string(63, 'b') + "XYZ");
  EXPECT_EQ(data.Tip(), std::string(63, 'b'));

  data.SetTip("");
  // The NUL now comes first, so nothing of the previous tip can be read.
  EXPECT_EQ(data.Tip(), "");
  EXPECT_EQ(data.szTip[1], ' ');
}

TEST(TrayShell, ExplorerCheckShowsStopMessageAndEndsWhenAnswerIsNotOne) {
  // Only the answer 1 counts as a taskbar; 2 and 0xFFFFFFFF fail just as 0 does.
  for (uint32_t answer : {0u, 2u, 0xFFFFFFFFu}) {
    FakeTrayPlatform platform;
    platform.taskbarAnswer = answer;
    EXPECT_FALSE(ExplorerCheck(platform, "needs the shell"));
    EXPECT_EQ(platform.log,
              (std::vector<std::string>{"appbar 36", "message 16 Explorer not present|needs the shell", "end"}));
  }
  FakeTrayPlatform platform;
  EXPECT_TRUE(ExplorerCheck(platform, "x"));
  EXPECT_EQ(platform.log, std::vector<std::string>{"appbar 36"});
}

// The last five characters decide, so "foo /NoMsg" and even "xnomsg" match, while a trailing blank
// spoils the match. Texts shorter than five characters do not match. The rules differ only in
// whether case is ignored.
TEST(TrayShell, NoMessageSwitchRules) {
  struct Case {
    const char* args;
    bool lowerCased;
    bool exact;
  } cases[] = {
      {"/NoMsg", true, true},     {"/nomsg", true, false},   {"/NOMSG", true, false},
      {"foo /NoMsg", true, true}, {"/NoMsg ", false, false}, {"", false, false},
      {"NoMs", false, false},     {"xnomsg", true, false},   {"NoMsg", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsNoMessageSwitch(c.args, NoMsgRule::LowerCased), c.lowerCased) << c.args;
    EXPECT_EQ(IsNoMessageSwitch(c.args, NoMsgRule::ExactCase), c.exact) << c.args;
  }
}

TEST(TrayShell, SingleCopyCheck) {
  {
    FakeTrayPlatform platform;  // first copy: command line not even read
    platform.args = "junk";
    EXPECT_TRUE(SingleCopyCheck(platform, NoMsgRule::LowerCased, "T", "X"));
    EXPECT_EQ(platform.log, std::vector<std::string>{"copy?"});
  }
  {
    FakeTrayPlatform platform;
    platform.otherCopy = true;
    platform.args = "/nomsg";
    EXPECT_FALSE(SingleCopyCheck(platform, NoMsgRule::LowerCased, "T", "X"));
    // A second copy ends either way; the switch only leaves out the message.
    EXPECT_EQ(platform.log, (std::vector<std::string>{"copy?", "end"}));
  }
  {
    FakeTrayPlatform platform;
    platform.otherCopy = true;
    platform.args = "/nomsg";
    // The same arguments as above, but the exact rule does not accept lower case, so the message
    // appears.
    EXPECT_FALSE(SingleCopyCheck(platform, NoMsgRule::ExactCase, "Scrivelle already running", "X"));
    EXPECT_EQ(platform.log, (std::vector<std::string>{"copy?", "message 64 Scrivelle already running|X", "end"}));
  }
}

// Only the release of a button acts: 0x202 for the left and 0x205 for the right. Presses, double
// clicks and the middle button do nothing.
TEST(TrayShell, CallbackDispatch) {
  struct Case {
    uint32_t message;
    TrayAction action;
  } cases[] = {
      {0x200, TrayAction::None}, {0x201, TrayAction::None}, {0x202, TrayAction::MainAction},
      {0x203, TrayAction::None}, {0x204, TrayAction::None}, {0x205, TrayAction::PopupMenu},
      {0x206, TrayAction::None}, {0x207, TrayAction::None}, {0x208, TrayAction::None},
  };
  for (const auto& c : cases) EXPECT_EQ(DispatchTrayCallback(c.message), c.action) << c.message;
}

TEST(TrayShell, IconRecordAddChangeRemove) {
  FakeTrayPlatform platform;
  TrayIcon icon(platform);
  icon.Add(0x1234, 77, "Sleeping");
  icon.Change(78, "Watching");
  icon.ChangeIcon(79);
  icon.ChangeTip("Tip");
  icon.Remove();
  // The flags name the fields that count: 2 for the icon, 4 for the tip, and 7 for both plus the
  // callback message. Remove sets none of its own and sends the 4 left by ChangeTip.
  EXPECT_EQ(platform.log, (std::vector<std::string>{"notify 0 flags 7", "notify 1 flags 6", "notify 1 flags 2",
                                                    "notify 1 flags 4", "notify 2 flags 4"}));
  const TrayIconData& added = platform.notified[0];
  EXPECT_EQ(added.cbSize, 88u);
  EXPECT_EQ(added.hWnd, 0x1234u);
  EXPECT_EQ(added.uID, 0u);
  EXPECT_EQ(added.uCallbackMessage, 0x601u);
  EXPECT_EQ(added.hIcon, 77u);
  EXPECT_EQ(added.Tip(), "Sleeping");
  // The whole record travels each time, so the icon set earlier is still in it.
  EXPECT_EQ(platform.notified[3].hIcon, 79u);
  EXPECT_EQ(platform.notified[3].Tip(), "Tip");
}

}  // namespace
}  // namespace orv
