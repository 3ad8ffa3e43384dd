#include <gtest/gtest.h>

#include <string>

#include "frame/core/NumberText.h"

namespace orv {
namespace {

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
      {"1e999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
}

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
      {"2147483648", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"junk", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWhole(c.text), c.value) << '"' << c.text << '"';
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
  EXPECT_EQ(WholeOr(std::string(100000, '9'), 7), 7);
  EXPECT_EQ(ToDecimalText(-1234), "-1234");
}

}  // namespace
}  // namespace orv
