/*
 * Checks the two text rules of the launcher's command lines: which arguments ask for setup, and
 * how the line that starts a tool is put together.
 */
#include <gtest/gtest.h>

#include "launcher/core/CommandLine.h"

namespace orv {
namespace {

// Only the end of the text counts, so "mysetup" matches, while "setup " does not: its last five
// characters are "etup ". Texts shorter than five characters must give false.
TEST(SetupWord, LastFiveCharactersInAnyCase) {
  struct Case {
    const char* args;
    bool setup;
  } cases[] = {
      {"setup", true},     {"SETUP", true},   {"/Setup", true},     {"mysetup", true},
      {"x y setup", true}, {"setup ", false}, {"setup now", false}, {"set", false},
      {"", false},         {"setu", false},   {"setupx", false},    {"etup", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSetupCommandLine(c.args), c.setup) << '"' << c.args << '"';
}

TEST(ToolCommandLine, QuotedFullPathBlankAndSwitch) {
  EXPECT_EQ(ToolCommandLine("C:\\Orvanta", "Scrivelle.exe"), "\"C:\\Orvanta\\Scrivelle.exe\" /NoMsg");
  EXPECT_EQ(ToolCommandLine("C:\\Program Files\\My Tools", "Glimmet.exe"),
            "\"C:\\Program Files\\My Tools\\Glimmet.exe\" /NoMsg");
  // A drive root already ends in its backslash.
  EXPECT_EQ(ToolCommandLine("D:\\", "Framlet.exe"), "\"D:\\Framlet.exe\" /NoMsg");
}

}  // namespace
}  // namespace orv
