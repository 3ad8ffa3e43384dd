// Which tools count as installed: the key "Wakely" as stored, or the tool's program file beside Wakely.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "frame/core/SettingsStore.h"

namespace orv {

// Whether the program file of the tool at this index of the tool table sits in Wakely's folder.
using ProgramBeside = std::function<bool(std::size_t toolIndex)>;

// The text of the tool's key "Wakely" as the launcher and the setup dialog read it. A stored key is
// used as stored. A missing key with the tool's program beside Wakely reads "0" (installed, not
// chosen): no installer writes the key, so a copied folder would otherwise offer nothing to choose.
// A missing key with no program beside Wakely gives nothing (not installed).
std::optional<std::string> ReadWakelyChoice(SettingsStore& settings, std::size_t toolIndex,
                                            const ProgramBeside& programBeside);

}  // namespace orv
