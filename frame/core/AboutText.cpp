// Formatting of the About box's texts with the locale's separators, and its small geometry.
#include "frame/core/AboutText.h"

#include "frame/core/FilePath.h"
#include "frame/core/NumberText.h"

namespace orv {
namespace {

// A whole number with at least minDigits digits, zeros in front.
std::string Padded(uint64_t value, size_t minDigits) {
  std::string digits = std::to_string(value);
  // The size test also keeps the unsigned subtraction from wrapping: 5 with two digits becomes
  // "05", while 123 stays "123".
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  return digits;
}

}  // namespace

// 1, 2 and 3 with "." give "1.02.0003"; a part longer than its minimum is kept whole.
std::string VersionText(uint32_t major, uint32_t minor, uint32_t revision, std::string_view decimalSeparator) {
  std::string text = Padded(major, 1);
  text += decimalSeparator;
  text += Padded(minor, 2);
  text += decimalSeparator;
  text += Padded(revision, 4);
  return text;
}

std::string WindowsName(uint32_t platformId) {
  return platformId == kPlatformWin32Nt ? "Microsoft Windows NT" : "Microsoft Windows 95";
}

std::string WindowsVersionText(uint32_t major, uint32_t minor, std::string_view decimalSeparator) {
  std::string text = Padded(major, 1);
  text += decimalSeparator;
  text += Padded(minor, 2);
  text += decimalSeparator;
  return text;
}

std::string GroupedNumber(int64_t value, std::string_view thousandsSeparator) {
  // Negating after the cast to unsigned gives the right magnitude even for the lowest int64_t,
  // where a signed negation would overflow.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string text = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits still to come are a multiple of three: in 1234567
    // before i = 1 (six left) and i = 4 (three left). Without i > 0, "123" would begin with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += thousandsSeparator;
    text += digits[i];
  }
  return text;
}

int64_t WholeKilobytes(uint64_t bytes) { return static_cast<int64_t>(bytes / 1024); }

std::string SystemInfoText(const SystemInfo& info, std::string_view thousandsSeparator) {
  std::string text = info.windowsName;
  text += " Version: ";
  text += info.windowsVersion;
  text += " Build: ";
  // The mask drops the version bits: 0x040003B6 shows as 950.
  text += std::to_string(info.buildNumber & 0xFFFFu);
  text += "\r\nProcessor: ";
  text += std::to_string(info.processorType);
  text += "\r\nTotal Virtual Memory: ";
  text += GroupedNumber(info.totalVirtualKB, thousandsSeparator);
  text += "\r\nAvailable Virtual Memory: ";
  text += GroupedNumber(info.availVirtualKB, thousandsSeparator);
  return text;
}

std::string AboutCaption(std::string_view title) { return "About " + std::string(title); }

std::string VersionCaption(std::string_view versionText) { return "Version: " + std::string(versionText); }

std::string ProgramExePath(std::string_view programFolder, std::string_view exeName) {
  return JoinPath(programFolder, std::string(exeName) + ".exe");
}

ProgramLocation SplitModulePath(std::string_view modulePath) {
  const size_t slash = modulePath.find_last_of("\\/");
  std::string_view folder = slash == std::string_view::npos ? std::string_view() : modulePath.substr(0, slash);
  std::string_view file = slash == std::string_view::npos ? modulePath : modulePath.substr(slash + 1);
  std::string folderText(folder);
  // Cutting at the slash leaves "C:" from "C:\app.exe", which Windows takes as the current folder
  // on that drive, so the root gets its backslash back.
  if (folderText.size() == 2 && folderText[1] == ':') folderText += '\\';
  // Searched in the file name alone, so a dot in a folder name cannot match; only the last
  // extension goes, and "tool.v2.exe" gives "tool.v2".
  const size_t dot = file.find_last_of('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return {folderText, std::string(file)};
}

int32_t IconOffset(int32_t pictureClientWidthPixels) {
  // A width of 33 gives 0.5 and so 0, 35 gives 1.5 and so 2; below 31 the offset is negative.
  return static_cast<int32_t>(RoundHalfEven(pictureClientWidthPixels / 2.0 - 16.0));
}

TwipsPoint CentredOnScreen(int32_t screenWidth, int32_t screenHeight, int32_t boxWidth, int32_t boxHeight) {
  // A box larger than the screen gets a negative corner, so it overhangs on both sides.
  return {(screenWidth - boxWidth) / 2, (screenHeight - boxHeight) / 2};
}

}  // namespace orv
