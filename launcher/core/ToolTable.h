// The four tray tools Wakely knows: start order, settings section, program file and texts.
#pragma once
#include <array>
#include <cstddef>

namespace orv {

struct LaunchTool {
  const char* section;     // the tool's settings section, also its name
  const char* fileName;    // program file in Wakely's folder
  const char* startLine;   // printed in the splash window as the tool starts
  const char* boxCaption;  // the setup dialog's check box
};

inline constexpr std::size_t kToolCount = 4;

// The order is the start order and the index of the tool's check box.
inline constexpr std::array<LaunchTool, kToolCount> kLaunchTools = {{
    {"Scrivelle", "Scrivelle.exe", "Starting Scrivelle...", "Wakely Scrivelle"},
    {"Glimmet", "Glimmet.exe", "Starting Glimmet...", "Wakely Glimmet"},
    {"Tonalo", "Tonalo.exe", "Starting Tonalo...", "Wakely Tonalo"},
    {"Framlet", "Framlet.exe", "Starting Framlet...", "Wakely Framlet"},
}};

// The key, in each tool's section, that holds whether Wakely starts it.
inline constexpr const char* kWakelyKey = "Wakely";

}  // namespace orv
