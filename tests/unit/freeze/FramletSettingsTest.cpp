/*
 * Feeds settings text to the readers through an in-memory store and checks the bit fields and
 * sizes that come out, then does the reverse for the writer. Each test builds its own store, so no
 * key leaks from one to the next. Values are packed into a ViewFlags word that the readers add to
 * rather than replace.
 */
#include <gtest/gtest.h>

#include <string>

#include "freeze/core/FramletSettings.h"
#include "support/MemorySettings.h"

namespace orv {
namespace {

// A null text leaves the key unwritten, which is a different case from writing an empty string.
int32_t ZoomFrom(const char* text) {
  MemorySettings store;
  if (text) store.WriteSetting("Framlet", "Zoom_Factor", text);
  return ReadZoom(store);
}

int16_t SizeFrom(const char* text) {
  MemorySettings store;
  if (text) store.WriteSetting("Framlet", "Framlet_Size", text);
  return ReadViewSize(store);
}

TEST(FramletSettings, ZoomKeepsThreeLowBitsAndOutsideOneToSixIsThree) {
  struct Case {
    const char* text;
    int32_t zoom;
  } cases[] = {
      {nullptr, 3}, {"1", 1},  {"6", 6},  {"0", 3},   {"7", 3},   {"9", 1}, {"14", 6}, {"15", 3},    {"2.5", 2},
      {"3.5", 4},   {"-2", 6}, {"-1", 3}, {"1e1", 2}, {"abc", 3}, {"", 3},  {"4x", 3}, {"1e300", 3}, {"  5 ", 5},
  };
  // 9 is 1001 in binary, so its low three bits give 1. 15 gives 7, which is out of range and
  // becomes 3. Halves round to the even number: 2.5 to 2, 3.5 to 4.
  for (const Case& c : cases) EXPECT_EQ(ZoomFrom(c.text), c.zoom) << (c.text ? c.text : "(missing)");
  // The low bits are those of the number however long it is.
  EXPECT_EQ(ZoomFrom("100000000000000000001"), 1);
  // -99999999999999999999 leaves 1 modulo 8. A double could not hold that last digit.
  EXPECT_EQ(ZoomFrom("-99999999999999999999"), 1);
  EXPECT_EQ(ZoomFrom("100000000000000000003.5"), 4);
}

TEST(FramletSettings, SizeIsInchesHeldBetweenHalfAnInchAndFiveInches) {
  struct Case {
    const char* text;
    int16_t twips;
  } cases[] = {
      {nullptr, 1440}, {"1", 1440},   {"0.25", 720}, {"0.5", 720},    {"2.5", 3600},   {"1.0001", 1440},
      {"10", 7200},    {"5", 7200},   {"0", 720},    {"-3", 720},     {"30", 7200},    {"1e9", 7200},
      {"1e300", 7200}, {"two", 1440}, {"", 1440},    {"1.5in", 1440}, {"0.5003", 720}, {"0.5007", 721},
  };
  // 0.5007 inch is 721.008 twips, so 721, while 0.5003 gives 720.432 and stays at 720. Text that
  // is not a number gives the default inch, 1440.
  for (const Case& c : cases) EXPECT_EQ(SizeFrom(c.text), c.twips) << (c.text ? c.text : "(missing)");
  // Beyond a double's range a size is still a number, held at the nearest limit.
  EXPECT_EQ(SizeFrom(std::string(400, '9').c_str()), 7200);
  EXPECT_EQ(SizeFrom(("-" + std::string(400, '9')).c_str()), 720);
  EXPECT_EQ(SizeFrom("1e400"), 7200);
}

TEST(FramletSettings, BadgeFieldsAreCutToTheirBitsAndOredInOnTopOfWhatIsThere) {
  MemorySettings store;
  store.WriteSetting("Framlet", "Show_Zoom_Tips", "3");     // 1 bit: 1
  store.WriteSetting("Framlet", "Zoom_Tip_Seconds", "10");  // 3 bits: 2
  store.WriteSetting("Framlet", "Zoom_Tip_Color", "2");     // 1 bit: 0
  store.WriteSetting("Framlet", "Center_On_Resize", "no");  // not a number: the default 1
  ViewFlags flags;
  flags.Set(kZoom, 5);
  ReadBadgeSettings(store, flags);
  EXPECT_EQ(flags.Get(kShowTips), 1);
  EXPECT_EQ(flags.Get(kTipSeconds), 2);
  EXPECT_EQ(flags.Get(kTipColor), 0);
  EXPECT_EQ(flags.Get(kCenterOnResize), 1);
  EXPECT_EQ(flags.Get(kZoom), 5);
}

TEST(FramletSettings, DefaultsAreTipsOnForThreeUnitsBlackOnYellowAndCentring) {
  MemorySettings store;
  ViewFlags flags;
  ReadBadgeSettings(store, flags);
  // Comparing the whole word also proves that no other field, such as the zoom, was touched.
  EXPECT_EQ(flags.Word(), 0x200 | 0xC0 | 0x800);
}

TEST(FramletSettings, TheFiveKeysAreWrittenAsTheirFieldsDecimalText) {
  MemorySettings store;
  ViewFlags flags;
  flags.Set(kZoom, 6);
  flags.Set(kTipSeconds, 7);
  flags.Set(kTipColor, 1);
  flags.Set(kBusy, 1);
  WriteFramletSettings(store, flags);
  EXPECT_EQ(store.ReadSetting("Framlet", "Zoom_Factor", ""), "6");
  EXPECT_EQ(store.ReadSetting("Framlet", "Show_Zoom_Tips", ""), "0");
  EXPECT_EQ(store.ReadSetting("Framlet", "Zoom_Tip_Seconds", ""), "7");
  EXPECT_EQ(store.ReadSetting("Framlet", "Zoom_Tip_Color", ""), "1");
  EXPECT_EQ(store.ReadSetting("Framlet", "Center_On_Resize", ""), "0");
  // The size is not among the keys written, so the fallback text comes back.
  EXPECT_EQ(store.ReadSetting("Framlet", "Framlet_Size", "missing"), "missing");
}

}  // namespace
}  // namespace orv
