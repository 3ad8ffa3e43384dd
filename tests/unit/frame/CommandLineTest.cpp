/*
 * Checks that ArgumentsOf returns what follows the program path, quoted or not.
 */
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
      {"\"unterminated", ""},
      {"", ""},
  };
  // Blanks before the arguments go and those after them stay; an unclosed quote leaves no
  // arguments.
  for (const auto& c : cases) EXPECT_EQ(ArgumentsOf(c.line), c.args) << c.line;
}

}  // namespace
}  // namespace orv
