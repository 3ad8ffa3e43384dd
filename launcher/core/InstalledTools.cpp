// The key "Wakely" of one tool, with a copied folder's tools counted as installed.
#include "launcher/core/InstalledTools.h"

#include "launcher/core/ToolTable.h"

namespace orv {
namespace {

// The store answers a missing key with the default: a key read with two different defaults that
// gives both is missing, since no stored text equals both.
std::optional<std::string> StoredText(SettingsStore& settings, std::string_view section, std::string_view key) {
  std::string text = settings.ReadSetting(section, key, "0");
  if (text != "0") return text;
  if (settings.ReadSetting(section, key, "1") == "1") return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> ReadWakelyChoice(SettingsStore& settings, std::size_t toolIndex,
                                            const ProgramBeside& programBeside) {
  if (auto stored = StoredText(settings, kLaunchTools[toolIndex].section, kWakelyKey)) return stored;
  if (programBeside(toolIndex)) return std::string("0");
  return std::nullopt;
}

}  // namespace orv
