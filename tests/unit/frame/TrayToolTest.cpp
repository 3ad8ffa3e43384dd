/*
 * Drives a tray tool through its life against a fake platform: start checks, icon and message
 * hook, mouse and menu, help, and close. LoggingTool's overrides, the platform and the settings
 * all write into one log, so a test can check the order of steps across the three. Rig ties them
 * together, and Take is called after the start so that the next check sees later lines only. The
 * last tests drop the tool and check the icon's record by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "frame/core/TrayIcon.h"
#include "frame/core/TrayTool.h"
#include "support/FakeTrayToolPlatform.h"

namespace orv {
namespace {

using testing::FakeTrayToolPlatform;
using testing::Log;
using testing::RecordingSettings;

// Common settings for the tests; only the start checks vary. The texts and numbers come back in
// the expected logs, so a change here has to be made there too.
TrayToolSpec SpecFor(StartChecks checks) {
  TrayToolSpec spec;
  spec.section = "Tool";
  spec.checks = checks;
  spec.explorerText = "needs the shell";
  spec.runningTitle = "Tool already running";
  spec.runningText = "one copy";
  // The start log shows this one as "hook message 36", between the tray callback and the taskbar's
  // message.
  spec.furtherMessages = {kWmGetMinMaxInfo};
  spec.helpTopic = 20;
  spec.popupName = "mnuPopup";
  // Names the item shown as the popup's default; it has to match the name the tool gives its Go
  // item.
  spec.defaultItem = "mnuGo";
  return spec;
}

// A tool with one main-action item that logs its own steps into the platform's log.
class LoggingTool : public TrayTool {
 public:
  // The fake stands in for two of the base's parameters, so the platform is passed twice. The tool
  // keeps a reference to its log, hence the platform has to outlive the tool.
  LoggingTool(TrayToolSpec spec, FakeTrayToolPlatform& p, SettingsStore& s)
      : TrayTool(std::move(spec), p, s, p), m_log(p.log) {
    MenuItem popup = MakeItem("mnuPopup", "Popup");
    popup.items.push_back(MakeItem("mnuGo", "Go", [this] { TrayIconClick(); }));
    AppendCommonItems(popup, "mnuSep1", "mnuSep3");
    Menu().Add(std::move(popup));
  }
  // Both are set by a test before the call that reads them: the first makes BeforeTrayIcon refuse
  // the start, the second is what TrayWindowSizeLimits answers.
  bool endInBeforeIcon = false;
  std::optional<SizeLimits> limits;

 protected:
  // Returning false makes TrayWindow_Load stop before an icon is added.
  bool BeforeTrayIcon() override {
    m_log.push_back("tool before icon");
    return !endInBeforeIcon;
  }
  TrayPicture FirstPicture() override { return {11, "Tool - Idle"}; }
  void AfterTrayIcon() override {
    m_log.push_back("tool after icon");
    WriteHwnd();
  }
  void AfterHelp() override { m_log.push_back("tool after help"); }
  void MainAction() override { m_log.push_back("tool main action"); }
  void PreparePopup() override { m_log.push_back("tool prepare popup"); }
  // An empty answer means that the tool sets no limits; the question is logged either way.
  std::optional<SizeLimits> TrayWindowSizeLimits() override {
    m_log.push_back("tool limits");
    return limits;
  }
  // Sets the result to 0 so that a test starting from another value can tell that the message came
  // here.
  void OtherMessage(uint32_t msg, uint32_t, uintptr_t lParam, int32_t& result) override {
    m_log.push_back("tool message " + std::to_string(msg) + " " + std::to_string(lParam));
    result = 0;
  }
  void ReleaseResources() override { m_log.push_back("tool release"); }
  void BeforeIconRemoval() override { m_log.push_back("tool before removal"); }
  void SaveSettings() override { m_log.push_back("tool save"); }

 private:
  Log& m_log;
};

struct Rig {
  // The platform's unload request is wired to the tool's TrayWindow_Unload, so within Close the
  // unload steps are logged between "unload all" and "end". The lambda holds this rig's address,
  // so a rig has to stay where it was built.
  explicit Rig(StartChecks checks = StartChecks::ExplorerThenCopy) : tool(SpecFor(checks), platform, settings) {
    platform.onUnloadAll = [this] { tool.TrayWindow_Unload(); };
  }
  // The order of the three members matters: the settings need the platform's log and the tool
  // needs both, and destruction runs the other way round.
  FakeTrayToolPlatform platform;
  RecordingSettings settings{platform.log};
  LoggingTool tool;
};

TEST(TrayToolStart, ChecksThenToolStepsAroundTheIconAndHook) {
  Rig rig;
  EXPECT_TRUE(rig.tool.TrayWindow_Load());
  // Every check comes before the icon, so a refused start has nothing to undo. 0 is the add
  // request and flags 7 means callback, icon and tip together; 1537 is the tray callback 0x601 and
  // 49374 is 0xC0DE, the taskbar message used further down.
  EXPECT_EQ(rig.platform.Take(), (Log{"appbar 36", "copy?", "tool before icon", "notify 0 flags 7 icon 11 Tool - Idle",
                                      "hook window 4242", "hook message 1537", "hook message 36", "hook message 49374",
                                      "tool after icon", "write Tool/hWnd = 4242", "tool after help"}));
  // InitHelp only records owner and file; the first help request shows them.
  rig.tool.mnuHelp_Click();
  // Command 1 asks for a topic by number, here the 20 from the spec.
  EXPECT_EQ(rig.platform.Take(), Log{"winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 1 20"});
}

// The first failing check ends the start, so later ones are not even asked: without a taskbar the
// log has no "copy?" although another copy is set. The switch silences the message about a second
// copy, but not the one shown when the question cannot be answered. Icon 16 marks an error, 64 an
// information.
TEST(TrayToolStart, EachCheckOrderAndItsFailures) {
  struct Case {
    const char* name;
    StartChecks checks;
    uint32_t taskbar;
    CopyState copy;
    std::string args;
    Log expected;
  } cases[] = {
      {"no taskbar",
       StartChecks::ExplorerThenCopy,
       0,
       CopyState::OtherCopy,
       "",
       {"appbar 36", "message 16 Explorer not present|needs the shell", "end"}},
      {"second copy",
       StartChecks::ExplorerThenCopy,
       1,
       CopyState::OtherCopy,
       "",
       {"appbar 36", "copy?", "message 64 Tool already running|one copy", "end"}},
      {"second copy, switch",
       StartChecks::ExplorerThenCopy,
       1,
       CopyState::OtherCopy,
       "/NoMsg",
       {"appbar 36", "copy?", "end"}},
      {"copy first: the copy message even without a taskbar",
       StartChecks::CopyThenExplorer,
       0,
       CopyState::OtherCopy,
       "",
       {"copy?", "message 64 Tool already running|one copy", "end"}},
      {"copy first, then no taskbar",
       StartChecks::CopyThenExplorer,
       0,
       CopyState::NoOtherCopy,
       "",
       {"copy?", "appbar 36", "message 16 Explorer not present|needs the shell", "end"}},
      {"the copy question refused: fail closed",
       StartChecks::ExplorerThenCopy,
       1,
       CopyState::CannotTell,
       "/NoMsg",
       {"appbar 36", "copy?", "message 16 Tool|Tool cannot tell whether another copy of it is running, and will close.",
        "end"}},
  };
  for (const Case& c : cases) {
    // A new rig for each case, so no log line or setting carries over from the last one.
    Rig rig(c.checks);
    rig.platform.taskbarAnswer = c.taskbar;
    rig.platform.copyState = c.copy;
    rig.platform.args = c.args;
    EXPECT_FALSE(rig.tool.TrayWindow_Load()) << c.name;
    EXPECT_EQ(rig.platform.Take(), c.expected) << c.name;
    // Nothing left a trace: no icon, no setting.
    EXPECT_TRUE(rig.platform.notified.empty()) << c.name;
    EXPECT_TRUE(rig.settings.Writes().empty()) << c.name;
  }
}

TEST(TrayToolStart, ExplorerOnlyNeverAsksForACopyAndAToolStepMayEnd) {
  Rig rig(StartChecks::ExplorerOnly);
  rig.platform.copyState = CopyState::OtherCopy;
  rig.tool.endInBeforeIcon = true;
  EXPECT_FALSE(rig.tool.TrayWindow_Load());
  // There is no "end" in the log: when the tool's own step refuses, the frame just returns false.
  // The other copy goes unnoticed, as this check mode does not ask for one.
  EXPECT_EQ(rig.platform.Take(), (Log{"appbar 36", "tool before icon"}));
}

TEST(TrayToolStart, NoMessageSwitchRules) {
  struct Case {
    const char* args;
    bool lowerCased;
    bool exact;
  } cases[] = {
      {"/NoMsg", true, true},     {"/nomsg", true, false},   {"/NOMSG", true, false},
      {"foo /NoMsg", true, true}, {"/NoMsg ", false, false}, {"", false, false},
      {"NoMs", false, false},     {"xnomsg", true, false},   {"NoMsg", true, true},
  };
  // The word has to stand at the very end: "/NoMsg " with a blank after it fails, while "xnomsg"
  // passes because nothing is asked of what comes before. Lowering the case first lets "/NOMSG"
  // through; the exact rule refuses it.
  for (const auto& c : cases) {
    EXPECT_EQ(IsNoMessageSwitch(c.args, NoMsgRule::LowerCased), c.lowerCased) << c.args;
    EXPECT_EQ(IsNoMessageSwitch(c.args, NoMsgRule::ExactCase), c.exact) << c.args;
  }
}

// Only the two button releases act: 0x202, left, runs the main action and 0x205, right, opens the
// popup. Moves, presses and double clicks do nothing.
TEST(TrayToolCallback, MouseMessagesInLParam) {
  struct Case {
    uint32_t mouse;
    Log expected;
  } cases[] = {
      {0x200, {}}, {0x201, {}}, {0x202, {"tool main action"}},
      {0x203, {}}, {0x204, {}}, {0x205, {"tool prepare popup", "foreground 4242", "popup mnuPopup default mnuGo"}},
      {0x206, {}}, {0x207, {}},
  };
  for (const Case& c : cases) {
    Rig rig;
    rig.tool.TrayWindow_Load();
    rig.platform.Take();
    int32_t result = 77;
    // The mouse message travels in lParam, so wParam is given an arbitrary value. For the popup
    // the window is brought to the foreground first; otherwise Windows would leave the menu open
    // when the user clicks elsewhere.
    rig.tool.Msghook1_Message(kTrayCallbackMessage, 0x1234, c.mouse, result);
    EXPECT_EQ(rig.platform.Take(), c.expected) << c.mouse;
    EXPECT_EQ(result, 77) << "the tray branch leaves result as it came";
  }
}

TEST(TrayToolCallback, FurtherMessagesGoToTheToolAndTrayIconClickIsALeftClick) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  int32_t result = 5;
  // The spec's furtherMessages does not list this message, yet it reaches OtherMessage: the list
  // is no filter on what is passed on.
  rig.tool.Msghook1_Message(kWmSysColorChange, 0, 4660, result);
  EXPECT_EQ(result, 0);
  rig.tool.TrayIconClick();
  EXPECT_EQ(rig.platform.Take(), (Log{"tool message 21 4660", "tool main action"}));
}

TEST(TrayToolCallback, SizeLimitsGoIntoTheRecordBehindLParamAndTheResultBecomesZero) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  // In the order of Win32's record: reserved, maximized size, maximized position, smallest and
  // largest tracking size. The values all differ, so a write to the wrong field would show.
  const MinMaxInfo given{{1, 2}, {1288, 808}, {-4, -5}, {10, 10}, {1300, 820}};
  rig.platform.minMax = given;
  int32_t result = 5;
  // A tool without limits of its own leaves the record and the result as they came.
  rig.tool.Msghook1_Message(kWmGetMinMaxInfo, 0, 4660, result);
  // Without limits the record is not even read: no "minmax in" line.
  EXPECT_EQ(rig.platform.Take(), Log{"tool limits"});
  EXPECT_EQ(rig.platform.minMax, given);
  EXPECT_EQ(result, 5);

  rig.tool.limits = SizeLimits{{30, 40}, {300, 400}};
  rig.tool.Msghook1_Message(kWmGetMinMaxInfo, 0, 4660, result);
  EXPECT_EQ(rig.platform.Take(), (Log{"tool limits", "minmax in 4660", "minmax out 4660"}));
  // The upper limit goes into both the maximized size and the largest tracking size, the lower one
  // into the smallest tracking size. The reserved point and the position keep what the system
  // gave, which is why the record is read before it is written.
  EXPECT_EQ(rig.platform.minMax, (MinMaxInfo{{1, 2}, {300, 400}, {-4, -5}, {30, 40}, {300, 400}}));
  EXPECT_EQ(result, 0);
}

// A restarted Explorer has lost its tray icons and broadcasts this message, so the tool has to add
// its own again. It is an add, request 0, with the full flags 7.
TEST(TrayToolCallback, TaskbarCreatedAddsTheIconAgainAsItStandsNow) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  int32_t result = 0;
  rig.tool.Msghook1_Message(0xC0DE, 0, 0, result);
  EXPECT_EQ(rig.platform.Take(), Log{"notify 0 flags 7 icon 11 Tool - Idle"});
  EXPECT_EQ(rig.platform.notified.back().uCallbackMessage, kTrayCallbackMessage);
  EXPECT_EQ(rig.platform.notified.back().hWnd, 4242u);
}

TEST(TrayToolMenu, ChosenItemRunsAndCommonItemsServeHelpAboutClose) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();

  int32_t r = 0;
  // The name scripted here is what the fake popup answers, as if the user had picked that item.
  rig.platform.popupChoice = "mnuGo";
  rig.tool.Msghook1_Message(kTrayCallbackMessage, 0, kWmRButtonUp, r);
  // Opening the popup logs several lines first; the chosen item's effect is the last.
  EXPECT_EQ(rig.platform.Take().back(), "tool main action");
  // Captions in order, separators where the frame puts them.
  std::string captions;
  for (const MenuItem& item : rig.platform.lastPopup.items) captions += item.caption + ";";
  // The tool's own Go comes first, and a separator shows as "-". The two separator names given to
  // AppendCommonItems stand before Help and before Close.
  EXPECT_EQ(captions, "Go;-;Help;About;-;Close;");

  rig.platform.popupChoice = "mnuHelp";
  rig.tool.Msghook1_Message(kTrayCallbackMessage, 0, kWmRButtonUp, r);
  EXPECT_EQ(rig.platform.Take().back(), "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 1 20");

  rig.platform.popupChoice = "mnuAbout";
  rig.tool.Msghook1_Message(kTrayCallbackMessage, 0, kWmRButtonUp, r);
  EXPECT_EQ(rig.platform.Take().back(), "about");

  rig.platform.popupChoice = "mnuExit";
  rig.tool.Msghook1_Message(kTrayCallbackMessage, 0, kWmRButtonUp, r);
  // Resources are released before the windows are unloaded, and the icon is removed (request 2)
  // before the settings are saved. The window handle is then written as 0, help is closed with
  // command 2, and only then does the program end.
  EXPECT_EQ(rig.platform.Take(),
            (Log{"tool prepare popup", "foreground 4242", "popup mnuPopup default mnuGo", "tool release", "unload all",
                 "tool before removal", "notify 2 flags 7 icon 11 Tool - Idle", "tool save", "write Tool/hWnd = 0",
                 "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 2 0", "end"}));
}

TEST(TrayToolClose, RunsOnceHoweverItStarts) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  // The rig's unload hook runs TrayWindow_Unload inside this call, so the direct call below is
  // already the second one.
  rig.tool.Close();
  rig.tool.Close();  // a second request while closing (a message box's loop) does nothing more
  rig.tool.TrayWindow_Unload();
  const Log log = rig.platform.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "tool release"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "unload all"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "tool save"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "end"), 1);
}

TEST(TrayToolClose, UnloadFromOutsideAtTheSessionsEndSavesAndReleasesToo) {
  Rig rig;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  rig.tool.TrayWindow_Unload();
  // The same steps as a close from the menu, without "unload all" and "end", which belong to
  // Close.
  EXPECT_EQ(rig.platform.Take(), (Log{"tool release", "tool before removal", "notify 2 flags 7 icon 11 Tool - Idle",
                                      "tool save", "write Tool/hWnd = 0", "winhelp 4242 C:\\Orvanta\\ORVKIT.HLP 2 0"}));
  EXPECT_FALSE(rig.platform.ended) << "the platform ends the process after the session's unloads";
}

TEST(TrayToolClose, AProgramEndedAtACheckUnloadsWithoutATrace) {
  Rig rig;
  rig.platform.taskbarAnswer = 0;
  rig.tool.TrayWindow_Load();
  rig.platform.Take();
  rig.tool.TrayWindow_Unload();
  // The start stopped before an icon was added, so there is nothing to remove, save or write back,
  // and the unload logs nothing.
  EXPECT_TRUE(rig.platform.Take().empty());
}

TEST(TrayToolHelp, MenuWindowOwnerAndTheHelpFileName) {
  // Help belongs to the menu window here instead of the tray window, so its requests have to carry
  // 5151 and not 4242. The spec also changes the help file's name and switches off the writing of
  // the handle.
  TrayToolSpec spec = SpecFor(StartChecks::CopyThenExplorer);
  spec.helpOwner = HelpOwner::MenuWindow;
  spec.helpFileName = "Orvkit.HLP";
  spec.writesHwnd = false;
  FakeTrayToolPlatform platform;
  RecordingSettings settings{platform.log};
  LoggingTool tool(spec, platform, settings);
  tool.TrayWindow_Load();
  Log log = platform.Take();
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.rfind("winhelp", 0) == 0; }), 0);
  tool.MenuWindow_Load(5151);
  tool.mnuHelp_Click();
  tool.TrayWindow_Unload();
  tool.MenuWindow_Unload();
  log = platform.Take();
  // The first line of all, so loading the menu window logs nothing itself; the file name replaces
  // the one used by default.
  EXPECT_EQ(log.front(), "winhelp 5151 C:\\Orvanta\\Orvkit.HLP 1 20");
  // Help is closed for the same owner that opened it, as the very last step.
  EXPECT_EQ(log.back(), "winhelp 5151 C:\\Orvanta\\Orvkit.HLP 2 0");
  EXPECT_EQ(std::count(log.begin(), log.end(), "write Tool/hWnd = 0"), 0);
}

TEST(TrayIconRecord, AddChangeRemoveFillTheRecord) {
  FakeTrayToolPlatform platform;
  TrayIcon icon(platform);
  // Has to leave no line: the expected log starts with the add of icon 77.
  icon.AddAgain();  // nothing to add again before the first add
  icon.Add(0x1234, 77, "Sleeping");
  icon.Change(78, "Watching");
  icon.ChangeIcon(79);
  icon.ChangeTip("Tip");
  icon.Remove();
  // Flags name the fields that count: 1 callback, 2 icon, 4 tip, so Change sends 2 + 4 = 6. The
  // record keeps its values between calls, so ChangeIcon still shows "Watching". Remove leaves the
  // flags of the last change, here 4.
  EXPECT_EQ(platform.log,
            (Log{"notify 0 flags 7 icon 77 Sleeping", "notify 1 flags 6 icon 78 Watching",
                 "notify 1 flags 2 icon 79 Watching", "notify 1 flags 4 icon 79 Tip", "notify 2 flags 4 icon 79 Tip"}));
  const TrayIconData& added = platform.notified[0];
  // Six fields of 4 bytes and a tip of 64 bytes: 24 + 64 = 88, the size of the record's first
  // 32-bit layout.
  EXPECT_EQ(added.cbSize, 88u);
  EXPECT_EQ(added.hWnd, 0x1234u);
  EXPECT_EQ(added.uID, 0u);
  EXPECT_EQ(added.uCallbackMessage, 0x601u);
}

// The tip has 64 places, one of them for the ending NUL. "Glimmet - Sleeping" has 18 characters,
// so the NUL stands at 18 and blanks fill 19 to 63.
TEST(TrayIconData, TipKeepsSixtyThreeCharactersThenNulThenBlanks) {
  TrayIconData data;
  data.SetTip("Glimmet - Sleeping");
  EXPECT_EQ(data.Tip(), "Glimmet - Sleeping");
  EXPECT_EQ(data.szTip[18], '\0');
  for (size_t i = 19; i < 64; ++i) EXPECT_EQ(data.szTip[i], ' ') << i;

  // The longest tip that fits whole: its NUL takes the last place, 63, and no blanks follow.
  const std::string exact(63, 'a');
  data.SetTip(exact);
  EXPECT_EQ(data.Tip(), exact);
  EXPECT_EQ(data.szTip[63], '\0');

  // 66 characters are cut to 63, so the XYZ is lost and the NUL keeps its place.
  data.SetTip(std::string(63, 'b') + "XYZ");
  EXPECT_EQ(data.Tip(), std::string(63, 'b'));
}

}  // namespace
}  // namespace orv
