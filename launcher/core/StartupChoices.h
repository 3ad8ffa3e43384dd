// The setup dialog's check boxes: their states from the key "Wakely", and what OK writes back.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "frame/core/SettingsStore.h"
#include "launcher/core/InstalledTools.h"
#include "launcher/core/ToolTable.h"

namespace orv {

// A three-state check box's value (the numbers are the box's own).
enum class BoxValue { Cleared = 0, Checked = 1, Greyed = 2 };

struct ChoiceBox {
  std::string caption;
  bool enabled = true;
  BoxValue value = BoxValue::Cleared;
  bool operator==(const ChoiceBox&) const = default;
};

inline constexpr const char* kNotInstalledSuffix = " (not installed)";

// One box from the stored text of its tool (read with the default "2").
ChoiceBox ChoiceBoxFromStoredText(std::size_t index, std::string_view storedText);

// The four boxes as the dialog's load fills them; a tool that is not installed reads "2".
std::array<ChoiceBox, kToolCount> ReadStartupChoices(SettingsStore& settings, const ProgramBeside& programBeside);

// OK: each enabled box writes "0" when cleared and "1" otherwise; disabled boxes
// (tools not installed) keep their key as it was.
void SaveStartupChoices(const std::array<ChoiceBox, kToolCount>& boxes, SettingsStore& settings);

}  // namespace orv
