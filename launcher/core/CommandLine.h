// Wakely's command lines: the setup word it looks for, and the line it gives each tool.
#pragma once
#include <string>
#include <string_view>

namespace orv {

// Setup mode: the last five characters (all of them when fewer), lower-cased, are "setup".
bool IsSetupCommandLine(std::string_view args);

// What a tool is started with: its full path in double quotes, a blank and "/NoMsg".
std::string ToolCommandLine(std::string_view folder, std::string_view fileName);

}  // namespace orv
