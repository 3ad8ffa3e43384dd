/*
 * Pins the text and placement arithmetic of an About box by calling each function with literal
 * values and comparing exact results. The pieces chain: a family name and a version text that ends
 * in its separator become fields of SystemInfo, and SystemInfoText joins them with grouped memory
 * figures. The rounding rules differ on purpose between cases: the icon offset rounds half to
 * even, while centring and kilobytes drop the remainder. SplitModulePath and ProgramExePath undo
 * each other, apart from the case of the extension.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/core/AboutText.h"

namespace orv {
namespace {

// The widths are minimums: 8 becomes 0008, while 12345 and a minor of 123 are written in full. The
// separator is a string, so "::" works as well as one character.
TEST(AboutVersionText, PadsMinorToTwoAndRevisionToFourWithTheLocaleSeparator) {
  struct Case {
    uint32_t major, minor, revision;
    const char* separator;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {2, 1, 8, ".", "2.01.0008"},         {2, 0, 8, ".", "2.00.0008"}, {2, 1, 10, ".", "2.01.0010"},
      {10, 12, 0, ".", "10.12.0000"},      {0, 0, 0, ".", "0.00.0000"}, {2, 1, 12345, ".", "2.01.12345"},
      {2, 123, 65535, ".", "2.123.65535"}, {2, 1, 8, ",", "2,01,0008"}, {2, 1, 8, "::", "2::01::0008"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VersionText(c.major, c.minor, c.revision, c.separator), c.expected) << c.expected;
}

TEST(AboutWindowsVersion, EndsInTheSeparatorAndNamesTheFamilyByPlatformId) {
  // The closing separator belongs to the text; SystemInfoText puts " Build:" straight after it.
  EXPECT_EQ(WindowsVersionText(4, 0, "."), "4.00.");
  EXPECT_EQ(WindowsVersionText(10, 0, ","), "10,00,");
  EXPECT_EQ(WindowsVersionText(5, 1, "."), "5.01.");
  EXPECT_EQ(WindowsName(2), "Microsoft Windows NT");
  for (uint32_t id : {0u, 1u, 3u, 0xFFFFFFFFu}) EXPECT_EQ(WindowsName(id), "Microsoft Windows 95") << id;
}

TEST(AboutGroupedNumber, GroupsByThreeWithAtLeastOneDigit) {
  struct Case {
    int64_t value;
    const char* separator;
    const char* expected;
  };
  // 999 and 1000 lie on either side of the first separator. The minus sign does not count as a
  // digit, so -1234 has one group break.
  const std::vector<Case> cases = {
      {0, ",", "0"},
      {7, ",", "7"},
      {999, ",", "999"},
      {1000, ",", "1,000"},
      {65536, ",", "65,536"},
      {2097024, ",", "2,097,024"},
      {999999999, ",", "999,999,999"},
      {1234567890, ",", "1,234,567,890"},
      {2097024, ".", "2.097.024"},
      {2097024, "", "2097024"},
      {-1234, ",", "-1,234"},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupedNumber(c.value, c.separator), c.expected) << c.expected;
}

TEST(AboutSystemInfo, FourLinesJoinedByCrLfWithNoTrailingBreak) {
  // The 95 family keeps 4.0 in the high word of the build number; 950 below.
  const SystemInfo win95{"Microsoft Windows 95", "4.00.", 0x040003B6, 586, 2097024, 2093055};
  // 0x03B6 is 950; the 0x0400 above it must not reach the text.
  EXPECT_EQ(SystemInfoText(win95, ","),
            "Microsoft Windows 95 Version: 4.00. Build: 950\r\n"
            "Processor: 586\r\n"
            "Total Virtual Memory: 2,097,024\r\n"
            "Available Virtual Memory: 2,093,055");
  // The comma inside the version text and the dot that groups the memory figures are independent
  // of each other.
  const SystemInfo nt{"Microsoft Windows NT", "4,00,", 1381, 586, 2097024, 0};
  EXPECT_EQ(SystemInfoText(nt, "."),
            "Microsoft Windows NT Version: 4,00, Build: 1381\r\n"
            "Processor: 586\r\n"
            "Total Virtual Memory: 2.097.024\r\n"
            "Available Virtual Memory: 0");
}

TEST(AboutSystemInfo, KilobytesDropTheRemainderAndStayPositiveBeyondTwoGigabytes) {
  EXPECT_EQ(WholeKilobytes(2147352576u), 2097024);  // shown as 2,097,024
  // One byte short of 2093056 * 1024, so the last kilobyte is not counted.
  EXPECT_EQ(WholeKilobytes(2143289343u), 2093055);
  EXPECT_EQ(WholeKilobytes(1023u), 0);
  EXPECT_EQ(WholeKilobytes(0xFFFE0000u), 4194176);  // a large-address-aware process's 4 GB less 128 KB
}

TEST(AboutCaptions, CaptionAndVersionLabel) {
  EXPECT_EQ(AboutCaption("Glimmet"), "About Glimmet");
  EXPECT_EQ(VersionCaption("2.00.0008"), "Version: 2.00.0008");
}

TEST(AboutIconOffset, HalfTheClientWidthLessSixteenRoundedHalfToEven) {
  // Nothing is clamped: a width of 0 gives -16.
  struct Case {
    int32_t width, expected;
  };
  // 61: 14.5 -> 14; 63: 15.5 -> 16; 77 (975 twips at 12 twips per pixel, less the border): 22.5 -> 22.
  for (const Case& c : std::vector<Case>{{61, 14}, {62, 15}, {63, 16}, {64, 16}, {77, 22}, {32, 0}, {0, -16}})
    EXPECT_EQ(IconOffset(c.width), c.expected) << c.width;
}

TEST(AboutCentring, HalfTheDifferenceInTwipsDroppingTheRemainder) {
  const TwipsPoint p = CentredOnScreen(19200, 12000, 5355, 4035);
  EXPECT_EQ(p.x, 6922);  // 13845 / 2
  EXPECT_EQ(p.y, 3982);  // 7965 / 2
  const TwipsPoint small = CentredOnScreen(4000, 3001, 5001, 4000);
  // (4000 - 5001) / 2 is -500.5; rounding down would give -501.
  EXPECT_EQ(small.x, -500);  // a box wider than the screen: towards zero, as whole-number division does
  EXPECT_EQ(small.y, -499);
}

TEST(AboutProgramPath, FolderBackslashNameExe) {
  EXPECT_EQ(ProgramExePath("C:\\Program Files\\Orvanta", "Glimmet"), "C:\\Program Files\\Orvanta\\Glimmet.exe");
  // A root folder already ends in a backslash, so no second one is added.
  EXPECT_EQ(ProgramExePath("C:\\", "Glimmet"), "C:\\Glimmet.exe");

  const ProgramLocation location = SplitModulePath("C:\\Program Files\\Orvanta\\Glimmet.EXE");
  EXPECT_EQ(location.folder, "C:\\Program Files\\Orvanta");
  EXPECT_EQ(location.exeName, "Glimmet");
  const ProgramLocation root = SplitModulePath("D:\\traytool.exe");
  // The root keeps its backslash, because "D:" alone means the current folder of that drive.
  EXPECT_EQ(root.folder, "D:\\");
  EXPECT_EQ(ProgramExePath(root.folder, root.exeName), "D:\\traytool.exe");
  // Only the last dot starts the extension.
  EXPECT_EQ(SplitModulePath("C:\\my.tools\\Tool.v2.exe").exeName, "Tool.v2");
}

}  // namespace
}  // namespace orv
