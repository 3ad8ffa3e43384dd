#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "FakeWakelyPlatform.h"
#include "launcher/core/InstalledTools.h"
#include "launcher/core/Launcher.h"
#include "launcher/core/SetupDialog.h"
#include "launcher/core/StartFlags.h"
#include "launcher/core/StartupChoices.h"
#include "support/FakeHelpPlatform.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

using Write = MemorySettings::Write;

// One tool (Glimmet, index 1): its key as stored or missing, and its program beside Wakely or not;
// what the setup dialog's box and the launcher's flag make of it.
TEST(InstalledTools, AMissingKeyCountsAsInstalledNotChosenWhenTheProgramIsBesideWakely) {
  const auto missing = std::nullopt;
  struct Case {
    std::optional<const char*> stored;
    bool beside;
    std::optional<std::string> choice;
    ChoiceBox box;
    bool started;
  } cases[] = {
      // clang-format off
      {missing, false, std::nullopt, {"Wakely Glimmet (not installed)", false, BoxValue::Cleared}, false},
      {missing, true,  "0",          {"Wakely Glimmet", true, BoxValue::Cleared}, false},  // a copied folder
      {"1",     false, "1",          {"Wakely Glimmet", true, BoxValue::Checked}, true},   // stored: as stored
      {"1",     true,  "1",          {"Wakely Glimmet", true, BoxValue::Checked}, true},
      {"0",     true,  "0",          {"Wakely Glimmet", true, BoxValue::Cleared}, false},
      {"2",     true,  "2",          {"Wakely Glimmet (not installed)", false, BoxValue::Cleared}, true},
      {"",      true,  "",           {"Wakely Glimmet", true, BoxValue::Cleared}, false},
      {"0",     false, "0",          {"Wakely Glimmet", true, BoxValue::Cleared}, false},  // read with the "0" default
      // clang-format on
  };
  // Box and flag can disagree: a stored "2" disables the box as not installed, yet the launcher
  // starts the tool because the value is not 0.
  for (const Case& c : cases) {
    MemorySettings settings;
    // A missing key and a stored empty text are different cases: only the missing one lets the
    // program beside Wakely decide.
    if (c.stored) settings.WriteSetting("Glimmet", "Wakely", *c.stored);
    // True for index 1 alone, so the other tools count as absent and cannot affect the result.
    const ProgramBeside beside = [&](std::size_t i) { return i == 1 && c.beside; };
    const std::string what = std::string(c.stored ? *c.stored : "(missing)") + (c.beside ? " beside" : " absent");
    EXPECT_EQ(ReadWakelyChoice(settings, 1, beside), c.choice) << what;
    EXPECT_EQ(ReadStartupChoices(settings, beside)[1], c.box) << what;
    EXPECT_EQ(ReadStartFlags(settings, beside)[1], c.started) << what;
    EXPECT_EQ(settings.Writes().size(), c.stored ? 1u : 0u) << what;  // reading writes nothing
  }
}

// A folder copied from dist/: no keys at all, Glimmet.exe and Framlet.exe beside Wakely.
struct CopiedFolder {
  MemorySettings settings;
  // These paths match the fixed folder of the setup fake; the launcher fake has to be given the
  // same folder.
  std::set<std::string> files = {"C:\\Program Files\\Orvanta\\Glimmet.exe", "C:\\Program Files\\Orvanta\\Framlet.exe"};
};

TEST(InstalledTools, ACopiedFolderOffersItsToolsAndOkWritesTheirKeys) {
  CopiedFolder folder;
  testing::FakeSetupPlatform platform;
  platform.files = folder.files;
  testing::FakeHelpPlatform helpPlatform;
  HelpAccess help(helpPlatform);
  SetupDialog dialog(platform, folder.settings, help);
  platform.dialog = &dialog;
  dialog.Form_Load();
  EXPECT_EQ(platform.boxes[0], (ChoiceBox{"Wakely Scrivelle (not installed)", false, BoxValue::Cleared}));
  EXPECT_EQ(platform.boxes[1], (ChoiceBox{"Wakely Glimmet", true, BoxValue::Cleared}));
  EXPECT_EQ(platform.boxes[2], (ChoiceBox{"Wakely Tonalo (not installed)", false, BoxValue::Cleared}));
  EXPECT_EQ(platform.boxes[3], (ChoiceBox{"Wakely Framlet", true, BoxValue::Cleared}));
  EXPECT_TRUE(folder.settings.Writes().empty());

  platform.boxes[1].value = BoxValue::Checked;
  dialog.cmdButtons_Click(kButtonOk);
  EXPECT_EQ(folder.settings.Writes(), (std::vector<Write>{{"Glimmet", "Wakely", "1"}, {"Framlet", "Wakely", "0"}}));

  // The next launch run starts what was chosen.
  testing::FakeWakelyPlatform launcher;
  launcher.folder = "C:\\Program Files\\Orvanta";
  launcher.files = folder.files;
  Main(launcher, folder.settings);
  EXPECT_EQ(
      std::count(launcher.log.begin(), launcher.log.end(), "start \"C:\\Program Files\\Orvanta\\Glimmet.exe\" /NoMsg"),
      1);
  EXPECT_EQ(launcher.log.back(), "end");
}

TEST(InstalledTools, ACopiedFolderWithNothingChosenStartsNothing) {
  CopiedFolder folder;
  testing::FakeWakelyPlatform launcher;
  launcher.folder = "C:\\Program Files\\Orvanta";
  launcher.files = folder.files;
  Main(launcher, folder.settings);
  EXPECT_EQ(launcher.log, (std::vector<std::string>{"load splash", "end"}));
  EXPECT_TRUE(folder.settings.Writes().empty());
}

}  // namespace
}  // namespace orv
