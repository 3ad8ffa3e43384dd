// Reading the start flags from the key "Wakely" of each tool's section.
#include "launcher/core/StartFlags.h"

#include "frame/core/NumberText.h"

namespace orv {

bool IsStartFlagSet(std::string_view storedText) {
  // Rounded, not range-checked: "1e12" is a number other than 0 and starts the tool.
  const auto number = ParseNumber(storedText);
  return number && RoundHalfEven(*number) != 0.0;
}

std::array<bool, kToolCount> ReadStartFlags(SettingsStore& settings, const ProgramBeside& programBeside) {
  std::array<bool, kToolCount> flags{};
  for (std::size_t i = 0; i < kToolCount; ++i)
    flags[i] = IsStartFlagSet(ReadWakelyChoice(settings, i, programBeside).value_or("0"));
  return flags;
}

}  // namespace orv
