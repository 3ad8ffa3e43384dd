#include <gtest/gtest.h>

#include "FakeWakelyPlatform.h"
#include "launcher/core/SetupDialog.h"
#include "support/FakeHelpPlatform.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

using testing::FakeHelpPlatform;
using testing::FakeSetupPlatform;
using Log = std::vector<std::string>;
using Write = MemorySettings::Write;

struct Fixture {
  // Declaration order matters: help and dialog are constructed from the objects above them, so
  // those must already exist and are destroyed after them.
  MemorySettings settings;
  FakeSetupPlatform platform;
  FakeHelpPlatform helpPlatform;
  HelpAccess help{helpPlatform};
  SetupDialog dialog{platform, settings, help};

  // Keys "1", "0", missing, "1" for Scrivelle, Glimmet, Tonalo, Framlet.
  Fixture() {
    platform.dialog = &dialog;
    settings.WriteSetting("Scrivelle", "Wakely", "1");
    settings.WriteSetting("Glimmet", "Wakely", "0");
    settings.WriteSetting("Framlet", "Wakely", "1");
  }
  std::vector<Write> WritesAfterLoad() const {
    // The constructor's three seeding writes are recorded too, so they are skipped here. Seeding
    // another key means changing the 3, and with fewer than three writes the range would start
    // past the end.
    return std::vector<Write>(settings.Writes().begin() + 3, settings.Writes().end());
  }
  std::vector<uint32_t> HelpCommands() const {
    std::vector<uint32_t> commands;
    for (const auto& call : helpPlatform.calls) commands.push_back(call.request.command);
    return commands;
  }
};

TEST(SetupDialog, LoadCentresFillsShowsThenSetsUpHelp) {
  Fixture f;
  f.dialog.Form_Load();
  EXPECT_EQ(f.platform.log, (Log{"move 6510,3645", "box 0", "box 1", "box 2", "box 3", "show"}));
  EXPECT_EQ(f.platform.boxes[0], (ChoiceBox{"Wakely Scrivelle", true, BoxValue::Checked}));
  EXPECT_EQ(f.platform.boxes[1], (ChoiceBox{"Wakely Glimmet", true, BoxValue::Cleared}));
  EXPECT_EQ(f.platform.boxes[2], (ChoiceBox{"Wakely Tonalo (not installed)", false, BoxValue::Cleared}));
  EXPECT_EQ(f.platform.boxes[3], (ChoiceBox{"Wakely Framlet", true, BoxValue::Checked}));
  // Help is set up after the dialog is shown, and opens nothing.
  EXPECT_EQ(f.help.Owner(), 0x1234u);
  EXPECT_EQ(f.help.FilePath(), "C:\\Program Files\\Orvanta\\ORVKIT.HLP");
  EXPECT_TRUE(f.helpPlatform.calls.empty());
  // Loading only reads: opening the dialog and leaving it must not alter a stored choice.
  EXPECT_TRUE(f.WritesAfterLoad().empty());
}

TEST(SetupDialog, OkAfterClearingScrivelleWritesEnabledBoxesThenClosesHelpAndEnds) {
  Fixture f;
  f.dialog.Form_Load();
  f.platform.boxes[0].value = BoxValue::Cleared;
  f.platform.log.clear();
  f.dialog.cmdButtons_Click(kButtonOk);
  // Glimmet and Framlet are written although unchanged. Tonalo's disabled box is skipped, because
  // storing "0" would make the next load show it as installed but unticked.
  EXPECT_EQ(f.WritesAfterLoad(), (std::vector<Write>{
                                     {"Scrivelle", "Wakely", "0"},
                                     {"Glimmet", "Wakely", "0"},
                                     {"Framlet", "Wakely", "1"},
                                 }));
  EXPECT_FALSE(f.settings.Get("Tonalo", "Wakely").has_value());
  EXPECT_EQ(f.platform.log, (Log{"unload", "end"}));
  EXPECT_EQ(f.HelpCommands(), (std::vector<uint32_t>{kHelpQuit}));
}

TEST(SetupDialog, CancelAndSystemCloseWriteNothing) {
  for (bool systemClose : {false, true}) {
    Fixture f;
    f.dialog.Form_Load();
    // Both boxes are flipped away from their loaded state, so a save on either closing path would
    // show up as changed values.
    f.platform.boxes[0].value = BoxValue::Cleared;
    f.platform.boxes[1].value = BoxValue::Checked;
    f.platform.log.clear();
    if (systemClose)
      f.dialog.Form_SystemClose();
    else
      f.dialog.cmdButtons_Click(kButtonCancel);
    EXPECT_TRUE(f.WritesAfterLoad().empty()) << systemClose;
    EXPECT_EQ(f.platform.log, (Log{"unload", "end"})) << systemClose;
    EXPECT_EQ(f.HelpCommands(), (std::vector<uint32_t>{kHelpQuit})) << systemClose;
  }
}

TEST(SetupDialog, HelpButtonAndF1OpenTheSetupTopicAndTheDialogStays) {
  Fixture f;
  f.dialog.Form_Load();
  f.platform.log.clear();
  f.dialog.cmdButtons_Click(kButtonHelp);
  f.dialog.Form_HelpKey();
  ASSERT_EQ(f.helpPlatform.calls.size(), 2u);
  for (const auto& call : f.helpPlatform.calls) {
    EXPECT_EQ(call.request.owner, 0x1234u);
    EXPECT_EQ(call.request.file, "C:\\Program Files\\Orvanta\\ORVKIT.HLP");
    EXPECT_EQ(call.request.command, kHelpContext);
    EXPECT_EQ(call.request.number, 980u);
  }
  EXPECT_TRUE(f.platform.log.empty());
  EXPECT_TRUE(f.WritesAfterLoad().empty());
}

TEST(SetupDialog, AllKeysMissingOkWritesNothing) {
  // Built by hand because Fixture seeds three keys, and this case needs an empty store.
  MemorySettings settings;
  FakeSetupPlatform platform;
  FakeHelpPlatform helpPlatform;
  HelpAccess help(helpPlatform);
  SetupDialog dialog(platform, settings, help);
  platform.dialog = &dialog;
  dialog.Form_Load();
  for (const auto& box : platform.boxes) {
    EXPECT_FALSE(box.enabled);
    EXPECT_TRUE(box.caption.ends_with(" (not installed)")) << box.caption;
  }
  dialog.cmdButtons_Click(kButtonOk);
  EXPECT_TRUE(settings.Writes().empty());
  EXPECT_EQ(platform.log.back(), "end");
}

}  // namespace
}  // namespace orv
