// The About box's texts and geometry: version, system information, caption, icon offset, centring.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/core/Geometry.h"

namespace orv {

// The user locale's separators, as the box formats its numbers with them.
struct LocaleSeparators {
  std::string decimal = ".";
  std::string thousands = ",";
};

// The platform's answers that the system information shows (fields left 0 when a query failed).
struct SystemFacts {
  uint32_t platformId = 0;    // OSVERSIONINFO dwPlatformId
  uint32_t majorVersion = 0;  // dwMajorVersion
  uint32_t minorVersion = 0;  // dwMinorVersion
  uint32_t buildNumber = 0;   // dwBuildNumber; the 95 family keeps the version in the high 16 bits
  int32_t processorType = 0;  // SYSTEM_INFO dwProcessorType
  uint64_t totalVirtual = 0;  // MEMORYSTATUS dwTotalVirtual, bytes
  uint64_t availVirtual = 0;  // MEMORYSTATUS dwAvailVirtual, bytes
};

inline constexpr uint32_t kPlatformWin32Nt = 2;

// Major "#0.", minor "00.", revision "0000", each "." being the locale's decimal separator.
std::string VersionText(uint32_t major, uint32_t minor, uint32_t revision, std::string_view decimalSeparator);

// "Microsoft Windows NT" for platform id 2, "Microsoft Windows 95" for any other.
std::string WindowsName(uint32_t platformId);

// Major "#0." and minor "00.": the text ends in the separator ("4.00.").
std::string WindowsVersionText(uint32_t major, uint32_t minor, std::string_view decimalSeparator);

// "###,###,##0": at least one digit, grouped by three with the given separator.
std::string GroupedNumber(int64_t value, std::string_view thousandsSeparator);

// Bytes as whole kilobytes, the remainder dropped.
int64_t WholeKilobytes(uint64_t bytes);

// What the system information shows, as the box keeps it.
struct SystemInfo {
  std::string windowsName;
  std::string windowsVersion;
  uint32_t buildNumber = 0;  // only the low 16 bits show
  int32_t processorType = 0;
  int64_t totalVirtualKB = 0;
  int64_t availVirtualKB = 0;
};

// The four lines of system information, joined by CR LF, no break after the last.
std::string SystemInfoText(const SystemInfo& info, std::string_view thousandsSeparator);

std::string AboutCaption(std::string_view title);
std::string VersionCaption(std::string_view versionText);

// The program's own executable: folder, one backslash, file name without extension, ".exe".
std::string ProgramExePath(std::string_view programFolder, std::string_view exeName);

// A module path split as the program sees itself: its folder (a drive root
// keeps its backslash) and its file name without the extension.
struct ProgramLocation {
  std::string folder;
  std::string exeName;
};
ProgramLocation SplitModulePath(std::string_view modulePath);

// Offset of the 32-pixel icon from the picture's left and top edges: half the
// client width in pixels less 16, a half going to the even neighbour.
int32_t IconOffset(int32_t pictureClientWidthPixels);

// Top-left corner, in twips, that centres a box of the given outer size on the
// screen; whole-number division that drops the remainder.
TwipsPoint CentredOnScreen(int32_t screenWidth, int32_t screenHeight, int32_t boxWidth, int32_t boxHeight);

}  // namespace orv
