#include <gtest/gtest.h>

#include "frame/core/CommandLine.h"

namespace orv {
namespace {

TEST(CommandLine, ArgumentsAreTheLineWithoutTheProgramPath) {
  struct Case {
    const char* line;
    const char* args;
  } cases[] = {
      {"\"C:\\My Tools\\Glimmet.exe\" /NoMsg", "/NoMsg"},
      {"C:\\Tools\\Glimmet.exe /NoMsg ", "/NoMsg "},
      {"Glimmet.exe", ""},
      {"\"C:\\a b\\Wakely.exe\"   setup", "setup"},
      // A tab separates as a blank does, and a trailing one stays part of the arguments.
      {"C:\\Tools\\Glimmet.exe\t/NoMsg", "/NoMsg"},
      {"\"C:\\a b\\Wakely.exe\"\t \tsetup\t", "setup\t"},
      {"\"unterminated", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ArgumentsOf(c.line), c.args) << c.line;
}

}  // namespace
}  // namespace orv
