/*
 * Runs the About box against a fake platform that logs its requests in order. The flow gathers the
 * facts, fills a hidden box, shows it, then alternates between handling queued messages and
 * waiting until OK is clicked or the window is gone. Tests steer that loop with functions the fake
 * runs inside its message handling, which is the only place a click can come from while the call
 * blocks. Several checks read the log by position, so an added or dropped request shifts them. A
 * small launcher test covers opening a new box against raising the one already open.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/core/AboutFlow.h"

namespace orv {
namespace {

// Records every request of the box as one line; answers from its fields.
class FakeAboutPlatform : public AboutPlatform {
 public:
  std::vector<std::string> log;
  ProgramFacts program{"Glimmet", "C:\\Orvanta", "Glimmet", 2, 0, 8, "(c) Orvanta", "Part of Orvanta 2.1"};
  LocaleSeparators separators;
  SystemIcon icon{0x1234, 7};
  SystemFacts system{2, 5, 1, 2600, 586, 2147352576, 1048576};
  int32_t pictureWidth = 61;
  bool exists = true;
  // Runs inside DoEvents, as a queued message would: the nth call runs events[n].
  std::vector<std::function<void()>> events;
  int doEventsCalls = 0;

  ProgramFacts ReadProgramFacts() override { return program; }
  LocaleSeparators ReadLocaleSeparators() override { return separators; }
  void CreateBox() override { log.push_back("create hidden"); }
  SystemIcon GetFileIcon(const std::string& path, uint32_t flags) override {
    log.push_back("fileicon " + path + " " + std::to_string(flags));
    return icon;
  }
  int32_t ScreenWidthTwips() override { return 19200; }
  int32_t ScreenHeightTwips() override { return 12000; }
  int32_t BoxOuterWidthTwips() override { return 5355; }
  int32_t BoxOuterHeightTwips() override { return 4035; }
  void MoveBox(TwipsPoint p) override { log.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  void SetCaption(const std::string& caption) override { log.push_back("caption " + caption); }
  void ClearIconPicture(uint32_t color) override { log.push_back("clear picture " + std::to_string(color)); }
  int32_t IconPictureClientWidth() override { return pictureWidth; }
  void DrawIcon(const SystemIcon& i, int32_t x, int32_t y, uint32_t style) override {
    log.push_back("drawicon " + std::to_string(i.imageList) + " " + std::to_string(i.index) + " " + std::to_string(x) +
                  "," + std::to_string(y) + " " + std::to_string(style));
  }
  void SetTexts(const AboutTexts& t) override {
    log.push_back("texts " + t.program + "|" + t.version + "|" + t.copyright + "|" + t.comment);
  }
  void SetOkButton(const std::string& caption) override { log.push_back("ok " + caption); }
  SystemFacts QuerySystem() override {
    log.push_back("query system");
    return system;
  }
  void SetInfo(const std::string& text, uint32_t color) override {
    log.push_back("info " + std::to_string(color) + " " + text);
  }
  void ShowBox() override { log.push_back("show"); }
  void SetTopmost(uint32_t flags) override { log.push_back("topmost " + std::to_string(flags)); }
  void HideBox() override { log.push_back("hide"); }
  void DoEvents() override {
    log.push_back("doevents");
    // The counter moves on before the event runs, so an event that handled messages itself would
    // get the next entry. Empty entries and calls past the end of the list do nothing.
    const int n = doEventsCalls++;
    if (n < static_cast<int>(events.size()) && events[n]) events[n]();
  }
  void WaitForMessage() override { log.push_back("wait"); }
  bool BoxExists() override { return exists; }
};

TEST(AboutFlow, FillsHiddenShowsTopmostThenWaitsUntilOk) {
  FakeAboutPlatform platform;
  AboutFlow box(platform);
  // Set after the box exists because the function refers to it. Two empty rounds come first, so
  // the loop must wait twice before the click in the third.
  platform.events = {nullptr, nullptr, [&] {
                       EXPECT_TRUE(box.Waiting());
                       box.cmdOK_Click();
                     }};
  EXPECT_EQ(box.ShellAbout(), 1);
  EXPECT_EQ(box.StateText(), "1");
  // Centring drops the half: (19200 - 5355) / 2 = 6922 and (12000 - 4035) / 2 = 3982. The image
  // list 0x1234 prints as 4660. Minor version and revision are padded to two and four digits, and
  // memory is shown in units of 1024 bytes: 2147352576 / 1024 = 2,097,024. After the click there
  // is no further wait, only the hide.
  EXPECT_EQ(platform.log, (std::vector<std::string>{
                              "create hidden",
                              "fileicon C:\\Orvanta\\Glimmet.exe 16384",
                              "move 6922,3982",
                              "caption About Glimmet",
                              "drawicon 4660 7 14,14 1",
                              "texts Glimmet|Version: 2.00.0008|(c) Orvanta|Part of Orvanta 2.1",
                              "ok OK",
                              "query system",
                              "info 0 Microsoft Windows NT Version: 5.01. Build: 2600\r\nProcessor: 586\r\n"
                              "Total Virtual Memory: 2,097,024\r\nAvailable Virtual Memory: 1,024",
                              "show",
                              "topmost 83",
                              "doevents",
                              "wait",
                              "doevents",
                              "wait",
                              "doevents",
                              "hide",
                          }));
}

TEST(AboutFlow, LocaleSeparatorsReachVersionAndFigures) {
  FakeAboutPlatform platform;
  platform.program.minor = 1;
  // The first separator is the decimal one and the second groups thousands. The decimal one also
  // replaces the dot after the Windows version, giving "5,01,".
  platform.separators = {",", "."};
  AboutFlow box(platform);
  platform.events = {[&] { box.cmdOK_Click(); }};
  box.ShellAbout();
  EXPECT_EQ(platform.log[5], "texts Glimmet|Version: 2,01,0008|(c) Orvanta|Part of Orvanta 2.1");
  EXPECT_EQ(platform.log[8],
            "info 0 Microsoft Windows NT Version: 5,01, Build: 2600\r\nProcessor: 586\r\n"
            "Total Virtual Memory: 2.097.024\r\nAvailable Virtual Memory: 1.024");
}

TEST(AboutFlow, BackColourClearsThePictureBeforeTheIconAndNoIconDrawsNothing) {
  FakeAboutPlatform platform;
  platform.icon = {};
  AboutFlow box(platform);
  platform.events = {[&] { box.cmdOK_Click(); }};
  box.ShellAbout(0x00FF8000u);
  // Position 3 is the caption in both cases; the clearing takes position 4, where the icon would
  // otherwise be drawn, and the texts follow directly.
  EXPECT_EQ(platform.log[3], "caption About Glimmet");
  EXPECT_EQ(platform.log[4], "clear picture " + std::to_string(0x00FF8000u));
  EXPECT_EQ(platform.log[5].rfind("texts ", 0), 0u) << "no icon, no drawing";
}

TEST(AboutFlow, OkFromAQueuedMessageEndsTheWaitWithoutBlockingAgain) {
  FakeAboutPlatform platform;
  AboutFlow box(platform);
  // The click arrives in the first round, before any wait. The flow has to test its state after
  // handling messages, or it would block for a message that need not come.
  platform.events = {[&] { box.cmdOK_Click(); }};
  EXPECT_EQ(box.ShellAbout(), 1);
  EXPECT_EQ(platform.log.back(), "hide");
  EXPECT_EQ(platform.doEventsCalls, 1);
}

TEST(AboutFlow, AWindowDestroyedWhileWaitingEndsTheWaitWithZero) {
  FakeAboutPlatform platform;
  AboutFlow box(platform);
  // The window vanishes in the second round without a click. The loop notices that the box no
  // longer exists and returns 0, where OK returns 1.
  platform.events = {nullptr, [&] { platform.exists = false; }};
  EXPECT_EQ(box.ShellAbout(), 0);
  EXPECT_EQ(platform.doEventsCalls, 2);
}

TEST(AboutFlow, FailedQueriesShowZerosAndNoIcon) {
  FakeAboutPlatform platform;
  platform.system = {};
  platform.icon = {};
  AboutFlow box(platform);
  platform.events = {[&] { box.cmdOK_Click(); }};
  box.ShellAbout();
  // Without an icon there is no drawing line, so the information moves from position 8 to 7. A
  // platform number of 0 reads as Windows 95, and the zeros are shown as figures instead of being
  // left out.
  EXPECT_EQ(platform.log[7],
            "info 0 Microsoft Windows 95 Version: 0.00. Build: 0\r\nProcessor: 0\r\n"
            "Total Virtual Memory: 0\r\nAvailable Virtual Memory: 0");
}

TEST(AboutFlow, EachOpeningReadsTheSystemAnew) {
  FakeAboutPlatform platform;
  for (uint64_t avail : {1048576u, 3145728u}) {
    platform.log.clear();
    // The events are picked by this counter, so without the reset the second box would find no
    // click and keep waiting.
    platform.doEventsCalls = 0;
    platform.system.availVirtual = avail;
    AboutFlow box(platform);
    platform.events = {[&] { box.cmdOK_Click(); }};
    box.ShellAbout();
    // The comma goes in after the first digit, which suits four-digit results: 1048576 / 1024
    // gives 1,024 and 3145728 / 1024 gives 3,072.
    EXPECT_NE(platform.log[8].find("Available Virtual Memory: " + std::to_string(avail / 1024).insert(1, ",")),
              std::string::npos)
        << platform.log[8];
  }
}

// Opening a box does not change the open flag here; the test sets it, so both answers can be tried
// without a real window.
class FakeLauncher : public AboutLauncher {
 public:
  bool open = false;
  std::vector<std::string> log;
  bool BoxOpen() override { return open; }
  void BringOpenBoxToFront() override { log.push_back("front"); }
  void ShellAboutOnFreshBox() override { log.push_back("fresh"); }
};

TEST(AboutMenu, OpensAFreshBoxOrBringsTheWaitingOneForward) {
  FakeLauncher launcher;
  mnuAbout_Click(launcher);
  launcher.open = true;
  mnuAbout_Click(launcher);
  // One line for each click: a waiting box is brought forward and no second one is opened.
  EXPECT_EQ(launcher.log, (std::vector<std::string>{"fresh", "front"}));
}

}  // namespace
}  // namespace orv
