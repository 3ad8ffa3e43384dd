/*
 * Pins how text becomes numbers. ParseNumber gives a double or nothing, ParseWhole rounds and
 * clamps to 32 bits, WholeLowBits keeps the low bits of the rounded value, and WholeOr and
 * IsNonZeroNumber give a plain answer even for text that is no number. Tables of cases drive the
 * first three, and the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

// Blanks around a number are accepted, blanks inside it are not, and the whole text has to be a
// number: "12abc" gives nothing rather than 12.
TEST(NumberText, WhatCountsAsANumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"2", 2.0},
      {"-15", -15.0},
      {"+7", 7.0},
      {"  42\t", 42.0},
      {"2.5", 2.5},
      {".5", 0.5},
      {"5.", 5.0},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {"-0", 0.0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"&H10", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e", std::nullopt},
      {"e5", std::nullopt},
      {".", std::nullopt},
      {"--1", std::nullopt},
      {"1,000", std::nullopt},
      // However long, a number is a number: beyond a double it is an infinity of its sign.
      {"1e999", HUGE_VAL},
      {"-1e999", -HUGE_VAL},
      {"1e99999999999999999999", HUGE_VAL},
      {"1e-99999999999999999999", 0.0},
  };
  // The comparison takes -0.0 and 0.0 as equal, so the case "-0" does not fix the sign of the
  // zero.
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
  EXPECT_EQ(ParseNumber(std::string(400, '9')), HUGE_VAL);
  EXPECT_EQ(ParseNumber("-" + std::string(400, '9')), -HUGE_VAL);
}

// An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the
// half and gives 3.
TEST(NumberText, WholeNumbersRoundHalfToEven) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0.5", 0},
      {"1.5", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"2.51", 3},
      {"2.49", 2},
      {"1e2", 100},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      // Beyond 32 bits: the nearest end of the range.
      {"2147483648", INT32_MAX},
      {"99999999999999999999", INT32_MAX},
      {"-2147483649", INT32_MIN},
      {"-1e400", INT32_MIN},
      {"junk", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWhole(c.text), c.value) << '"' << c.text << '"';
}

// The bits are those of the two's complement value after rounding: -3.5 becomes -4, whose low
// three bits are 100, so 4; 9 is 1001 and leaves 1.
TEST(NumberText, LowBitsOfTheRoundedWholeNumberAreExactHoweverLongTheNumber) {
  struct Case {
    const char* text;
    int bits;
    std::optional<uint32_t> low;
  } cases[] = {
      {"5", 3, 5},
      {"9", 3, 1},
      {"-1", 3, 7},
      {"2.5", 3, 2},  // half to the even neighbour
      {"3.5", 3, 4},
      {"-3.5", 3, 4},  // -4
      {"2.5000001", 3, 3},
      {"1e1", 3, 2},
      {"0.7e1", 3, 7},
      {"1e300", 3, 0},
      {"9007199254740993", 1, 1},  // 2^53 + 1: a double would have made it even
      {"100000000000000000001", 3, 1},
      {"-99999999999999999999", 3, 1},
      {"100000000000000000002.5", 3, 2},
      {"100000000000000000003.5", 3, 4},
      {"12345678901234567890123456789", 31, 0x6E398115},
      {"5e-99999999999", 1, 0},
      {"x", 3, std::nullopt},
      {"", 3, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(WholeLowBits(c.text, c.bits), c.low) << c.text << " " << c.bits;
}

TEST(NumberText, NonZeroNumberAndFallbacks) {
  EXPECT_TRUE(IsNonZeroNumber("2"));
  EXPECT_TRUE(IsNonZeroNumber("-1"));
  EXPECT_TRUE(IsNonZeroNumber("0.25"));
  EXPECT_FALSE(IsNonZeroNumber("0"));
  EXPECT_FALSE(IsNonZeroNumber("0.0"));
  EXPECT_FALSE(IsNonZeroNumber(""));
  EXPECT_FALSE(IsNonZeroNumber("yes"));
  EXPECT_EQ(WholeOr("junk", 7), 7);
  EXPECT_EQ(WholeOr("", 7), 7);
  // Too large is still a number, so the end of the range comes back and not the fallback 7.
  EXPECT_EQ(WholeOr(std::string(100000, '9'), 7), INT32_MAX);
  EXPECT_TRUE(IsNonZeroNumber(std::string(400, '9')));
  EXPECT_EQ(ToDecimalText(-1234), "-1234");
}

}  // namespace
}  // namespace orv
