// The launcher's start flags: which tools the settings store says to start.
#pragma once
#include <array>
#include <string_view>

#include "frame/core/SettingsStore.h"
#include "launcher/core/InstalledTools.h"
#include "launcher/core/ToolTable.h"

namespace orv {

// Stored text as a start flag: the text made a whole number (halves to even) is
// not 0. Text that is not a number, the empty text included, counts as 0.
bool IsStartFlagSet(std::string_view storedText);

// The four flags, read in table order; a tool that is not installed reads 0.
std::array<bool, kToolCount> ReadStartFlags(SettingsStore& settings, const ProgramBeside& programBeside);

}  // namespace orv
