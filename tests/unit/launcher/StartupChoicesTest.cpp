#include <gtest/gtest.h>

#include "launcher/core/StartupChoices.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

using Write = MemorySettings::Write;

TEST(ChoiceBox, StateFromStoredText) {
  const BoxValue cleared = BoxValue::Cleared, checked = BoxValue::Checked, greyed = BoxValue::Greyed;
  struct Case {
    const char* text;
    bool enabled;
    BoxValue value;
  } cases[] = {
      // clang-format off
      {"1", true, checked},
      {"0", true, cleared},
      {"2", false, cleared},     // not installed
      {"1.5", true, greyed},     // a number reading as 2 is the third state, not "not installed"
      {"0.5", true, cleared},    // halves to even
      {"1.0", true, checked},
      {"10", true, cleared},     // passes the order test, reads as another number
      {"1x", true, cleared},     // passes the order test, not a number
      {"0 ", true, cleared},
      {"2.0", true, cleared},    // sorts after "2"
      {"3", true, cleared},      // after "2"
      {"-1", true, cleared},     // before "0"
      {" 1", true, cleared},     // a blank sorts before "0"
      {"", true, cleared},       // empty, before "0"
      {"yes", true, cleared},    // a letter sorts after "2"
      {"\xE9", true, cleared},   // character codes above 127 sort after "2"
      // clang-format on
  };
  for (const auto& c : cases) {
    const ChoiceBox box = ChoiceBoxFromStoredText(2, c.text);
    EXPECT_EQ(box.enabled, c.enabled) << '"' << c.text << '"';
    EXPECT_EQ(box.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(box.caption, c.enabled ? "Wakely Tonalo" : "Wakely Tonalo (not installed)") << '"' << c.text << '"';
  }
}

TEST(ChoiceBox, MissingKeyWithNoProgramBesideMeansNotInstalled) {
  MemorySettings settings;
  settings.WriteSetting("Scrivelle", "Wakely", "1");
  const auto boxes = ReadStartupChoices(settings, [](std::size_t) { return false; });
  EXPECT_EQ(boxes[0], (ChoiceBox{"Wakely Scrivelle", true, BoxValue::Checked}));
  EXPECT_EQ(boxes[1], (ChoiceBox{"Wakely Glimmet (not installed)", false, BoxValue::Cleared}));
  EXPECT_EQ(boxes[2], (ChoiceBox{"Wakely Tonalo (not installed)", false, BoxValue::Cleared}));
  EXPECT_EQ(boxes[3], (ChoiceBox{"Wakely Framlet (not installed)", false, BoxValue::Cleared}));
}

TEST(SaveStartupChoices, WritesOnlyEnabledBoxesGreyedAsChecked) {
  MemorySettings settings;
  const std::array<ChoiceBox, kToolCount> boxes = {{
      {"Wakely Scrivelle", true, BoxValue::Cleared},
      {"Wakely Glimmet", true, BoxValue::Greyed},
      {"Wakely Tonalo (not installed)", false, BoxValue::Checked},
      {"Wakely Framlet", true, BoxValue::Checked},
  }};
  SaveStartupChoices(boxes, settings);
  EXPECT_EQ(settings.Writes(), (std::vector<Write>{
                                   {"Scrivelle", "Wakely", "0"},
                                   {"Glimmet", "Wakely", "1"},
                                   {"Framlet", "Wakely", "1"},
                               }));
}

}  // namespace
}  // namespace orv
