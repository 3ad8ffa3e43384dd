/*
 * Checks the settings store's rules for defaults, empty values and letter case on the in-memory
 * store.
 */
#include <gtest/gtest.h>

#include "support/MemorySettings.h"

namespace orv {
namespace {

TEST(SettingsStore, MissingKeyGivesDefaultButEmptyTextIsKept) {
  MemorySettings store;
  // A numeric default comes back as its decimal text.
  EXPECT_EQ(store.ReadSetting("Glimmet", "WIDTH", 2200), "2200");
  EXPECT_EQ(store.ReadSetting("Glimmet", "X", "abc"), "abc");
  store.WriteSetting("Glimmet", "X", "");
  EXPECT_EQ(store.ReadSetting("Glimmet", "X", "abc"), "");
}

TEST(SettingsStore, NamesIgnoreCaseValuesDoNot) {
  MemorySettings store;
  store.WriteSetting("tonalo", "loop3", "Yes It Is");
  EXPECT_EQ(store.ReadSetting("Tonalo", "Loop3", "0"), "Yes It Is");
  // A third spelling replaces the same entry instead of adding another.
  store.WriteSetting("TONALO", "LOOP3", "x");
  EXPECT_EQ(store.ReadSetting("tonalo", "loop3", "0"), "x");
  EXPECT_EQ(store.ReadSetting("tonalo", "loop4", "0"), "0");
}

}  // namespace
}  // namespace orv
