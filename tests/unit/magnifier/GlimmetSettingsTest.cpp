/*
 * Checks how Glimmet's stored texts become usable settings and how they are written back. The
 * reading tests fill an in-memory store, read it against a screen size and a loaded window size,
 * and compare the result; one of them records the reads instead, to fix their order and default
 * texts. A text that is no number gives the default, and a zoom or size out of range ends as a
 * usable value. The last test writes settings and reads them back, so both directions have to
 * agree on keys and number format.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FakeGlimmetPlatform.h"
#include "magnifier/core/GlimmetSettings.h"

namespace orv {
namespace {

constexpr int32_t kSw = 19200, kSh = 12000;

// Reads from a fresh store on each call, so no case sees another's values. Keys left out of stored
// fall back to their defaults, which lets a test name only what it is about.
GlimmetSettings ReadWith(std::vector<std::pair<const char*, const char*>> stored, int32_t loadedW = 2200,
                         int32_t loadedH = 2200) {
  MemorySettings store;
  for (auto& [key, value] : stored) store.WriteSetting("Glimmet", key, value);
  return ReadGlimmetSettings(store, kSw, kSh, loadedW, loadedH);
}

TEST(GlimmetSettings, DefaultsWithNothingStoredCentreTheLoadedWindow) {
  const GlimmetSettings s = ReadWith({});
  EXPECT_TRUE(s.trackOnlyWhenMoving);
  EXPECT_TRUE(s.useLocationScreen);
  EXPECT_EQ(s.zoom, 2);
  EXPECT_EQ(s.window, (TwipsBox{9600 - 1100, 6000 - 1100, 2200, 2200}));
  // Whole-number division of each part: 19201 \ 2 - 2197 \ 2 = 9600 - 1098.
  MemorySettings store;
  EXPECT_EQ(ReadGlimmetSettings(store, 19201, 12001, 2197, 2199).window, (TwipsBox{8502, 4901, 2200, 2200}));
}

TEST(GlimmetSettings, ReadsInOrderWithNumberDefaults) {
  std::vector<std::string> log;
  testing::RecordingSettings store(log);
  ReadGlimmetSettings(store, kSw, kSh, 2200, 2200);
  EXPECT_EQ(
      log, (std::vector<std::string>{"read Glimmet/TRACK_ONLY_WHEN_MOVING default 1",
                                     "read Glimmet/USE_LOCATION_SCREEN default 1", "read Glimmet/ZOOM_FACTOR default 2",
                                     "read Glimmet/X_POS default 8500", "read Glimmet/Y_POS default 4900",
                                     "read Glimmet/WIDTH default 2200", "read Glimmet/HEIGHT default 2200"}));
}

// The number is compared with zero unrounded, so 0.3 is true although rounding would make it 0.
// The word False is no number either and therefore gives the default, true.
TEST(GlimmetSettings, FlagsAreTrueForNumbersOtherThanZeroAndDefaultOtherwise) {
  struct Case {
    const char* text;
    bool value;
  } cases[] = {{"0", false},   {"1", true},   {"2", true}, {"-1", true},  {" 0 ", false},
               {"0.0", false}, {"0.3", true}, {"", true},  {"yes", true}, {"False", true}};
  for (const Case& c : cases) {
    const GlimmetSettings s = ReadWith({{"TRACK_ONLY_WHEN_MOVING", c.text}, {"USE_LOCATION_SCREEN", c.text}});
    EXPECT_EQ(s.trackOnlyWhenMoving, c.value) << c.text;
    EXPECT_EQ(s.useLocationScreen, c.value) << c.text;
  }
}

// Rounding comes before the lower limit: 0.5 goes to the even 0 and is then raised to 1. Upwards
// only the 16-bit range limits the value.
TEST(GlimmetSettings, ZoomRoundsHalfEvenRaisesBelowOneAndKeepsAboveSix) {
  struct Case {
    const char* text;
    int16_t zoom;
  } cases[] = {{"3", 3}, {"0", 1},   {"-4", 1}, {"2.5", 2}, {"3.5", 4},       {"0.5", 1},
               {"9", 9}, {"abc", 2}, {"", 2},   {"4x", 2},  {"32767", 32767}, {"40000", 32767}};
  for (const Case& c : cases) EXPECT_EQ(ReadWith({{"ZOOM_FACTOR", c.text}}).zoom, c.zoom) << c.text;
  // However long the number, it is one: beyond the 16-bit zoom it is held at the nearest end.
  EXPECT_EQ(ReadWith({{"ZOOM_FACTOR", "99999999999"}}).zoom, 32767);
  EXPECT_EQ(ReadWith({{"ZOOM_FACTOR", "-99999999999999999999"}}).zoom, 1);
  EXPECT_EQ(ReadWith({{"ZOOM_FACTOR", "-1e400"}}).zoom, 1);
}

TEST(GlimmetSettings, PositionsAsStoredSizesNotBelowZero) {
  GlimmetSettings s = ReadWith({{"X_POS", "-3000"}, {"Y_POS", "99999"}, {"WIDTH", "1500"}, {"HEIGHT", "0"}});
  EXPECT_EQ(s.window, (TwipsBox{-3000, 99999, 1500, 0}));  // off-screen positions are used as stored
  // A negative size is replaced by the default rather than raised to 0, so -15 gives 2200, while
  // the stored 0 above is kept.
  s = ReadWith({{"X_POS", "left"}, {"Y_POS", "1e3"}, {"WIDTH", "-15"}, {"HEIGHT", "big"}});
  EXPECT_EQ(s.window, (TwipsBox{8500, 1000, 2200, 2200}));
  // Numbers beyond 32 bits are held at the nearest end, so a huge size is the largest window, not the default.
  s = ReadWith({{"X_POS", "-99999999999"}, {"Y_POS", "1e400"}, {"WIDTH", "99999999999"}, {"HEIGHT", "-1e20"}});
  EXPECT_EQ(s.window, (TwipsBox{INT32_MIN, INT32_MAX, INT32_MAX, 2200}));
  // The default position comes from the loaded size, not from the stored one.
  s = ReadWith({{"WIDTH", "3000"}, {"HEIGHT", "1000"}}, 2200, 2200);
  EXPECT_EQ(s.window, (TwipsBox{8500, 4900, 3000, 1000}));
}

TEST(GlimmetSettings, WritesZoomPositionAndSizeInOrderAsDecimalText) {
  MemorySettings store;
  WriteGlimmetSettings(store, 9, TwipsBox{-45, 300, 3000, 750});
  EXPECT_EQ(store.Writes(), (std::vector<MemorySettings::Write>{{"Glimmet", "ZOOM_FACTOR", "9"},
                                                                {"Glimmet", "X_POS", "-45"},
                                                                {"Glimmet", "Y_POS", "300"},
                                                                {"Glimmet", "WIDTH", "3000"},
                                                                {"Glimmet", "HEIGHT", "750"}}));
  // What is written reads back unchanged.
  const GlimmetSettings s = ReadGlimmetSettings(store, kSw, kSh, 2200, 2200);
  EXPECT_EQ(s.zoom, 9);
  EXPECT_EQ(s.window, (TwipsBox{-45, 300, 3000, 750}));
}

}  // namespace
}  // namespace orv
