/*
 * Checks how small fields share one 32-bit word: a value is shifted to its field's place and cut
 * to its width, and reading undoes the shift. The cases start from an empty word and from a full
 * one, so a stray bit set outside the field shows up as well as one wrongly cleared.
 */
#include <gtest/gtest.h>

#include "freeze/core/ViewFlags.h"

namespace orv {
namespace {

TEST(ViewFlags, EachFieldReadsBackAtItsBitsAndLeavesTheOthers) {
  struct Case {
    const char* name;
    FlagField field;
    int32_t value;
    int32_t word;
  } cases[] = {
      {"Zoom", kZoom, 6, 0x6},
      {"TipSeconds", kTipSeconds, 7, 0x1C0},
      {"TipSeconds 3", kTipSeconds, 3, 0xC0},
      {"ShowTips", kShowTips, 1, 0x200},
      {"TipColor", kTipColor, 1, 0x400},
      {"CenterOnResize", kCenterOnResize, 1, 0x800},
      {"Busy", kBusy, 1, 0x4000},
      {"RedrawReason Panned", kRedrawReason, 5, 0x500000},
  };
  for (const Case& c : cases) {
    ViewFlags f;
    f.Set(c.field, c.value);
    EXPECT_EQ(f.Word(), c.word) << c.name;
    EXPECT_EQ(f.Get(c.field), c.value) << c.name;
    // Set over a full word: only the field's bits change.
    ViewFlags full;
    full.SetWord(-1);
    full.Set(c.field, 0);
    EXPECT_EQ(full.Word(), ~c.field.mask) << c.name;
    full.Set(c.field, c.value);
    // For TipSeconds 3 the mask is 0x1C0, so this expects 0xFFFFFE3F | 0xC0 = 0xFFFFFEFF.
    EXPECT_EQ(full.Word(), ~c.field.mask | c.word) << c.name;
  }
}

TEST(ViewFlags, AValueWiderThanItsFieldKeepsItsLowBitsAndSpillsNowhere) {
  ViewFlags f;
  f.Set(kTipColor, 3);  // 1 bit: 3 keeps 1 and does not touch CenterOnResize
  EXPECT_EQ(f.Word(), 0x400);
  f.Set(kZoom, 9);  // 3 bits: 9 keeps 1
  EXPECT_EQ(f.Get(kZoom), 1);
  EXPECT_EQ(f.Word(), 0x401);
}

TEST(ViewFlags, ReasonsAndTheBadgeIntervalComeFromTheirFields) {
  ViewFlags f;
  f.Set(kZoom, 3);
  f.Set(kTipSeconds, 3);
  f.SetReason(RedrawReason::Zoomed);
  EXPECT_EQ(f.Reason(), RedrawReason::Zoomed);
  EXPECT_EQ(f.Get(kZoom), 3);
  // The field is used in place, without shifting down: 3 at bit 6 is 192, and 15 x 192 = 2880.
  EXPECT_EQ(15 * (f.Word() & kTipSeconds.mask), 2880);  // 3 x 960 ms
  f.SetReason(RedrawReason::RedrawOnly);
  EXPECT_EQ(f.Word(), 0x1000C3);
}

}  // namespace
}  // namespace orv
