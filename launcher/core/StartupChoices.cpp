// Box states from stored text, by the text-order rule first and the number second.
#include "launcher/core/StartupChoices.h"

#include "frame/core/NumberText.h"

namespace orv {

ChoiceBox ChoiceBoxFromStoredText(std::size_t index, std::string_view storedText) {
  ChoiceBox box;
  box.caption = kLaunchTools[index].boxCaption;
  // Text order by character code: anything before "0" or after "2" reads as "0".
  std::string_view text = storedText;
  if (text > std::string_view("2") || text < std::string_view("0")) text = "0";
  if (text == "2") {
    box.enabled = false;
    box.caption += kNotInstalledSuffix;
    return box;
  }
  // Text that passed the order test but is no 0, 1 or 2 ("1x", "10") leaves the box cleared.
  switch (WholeOr(text, 0)) {
    case 1:
      box.value = BoxValue::Checked;
      break;
    case 2:
      box.value = BoxValue::Greyed;
      break;
    default:
      box.value = BoxValue::Cleared;
      break;
  }
  return box;
}

std::array<ChoiceBox, kToolCount> ReadStartupChoices(SettingsStore& settings, const ProgramBeside& programBeside) {
  std::array<ChoiceBox, kToolCount> boxes;
  for (std::size_t i = 0; i < kToolCount; ++i)
    boxes[i] = ChoiceBoxFromStoredText(i, ReadWakelyChoice(settings, i, programBeside).value_or("2"));
  return boxes;
}

void SaveStartupChoices(const std::array<ChoiceBox, kToolCount>& boxes, SettingsStore& settings) {
  for (std::size_t i = 0; i < kToolCount; ++i) {
    if (!boxes[i].enabled) continue;
    settings.WriteSetting(kLaunchTools[i].section, kWakelyKey, boxes[i].value == BoxValue::Cleared ? "0" : "1");
  }
}

}  // namespace orv
