// Number defaults of the settings store.
#include "frame/core/SettingsStore.h"

#include "frame/core/NumberText.h"

namespace orv {

std::string SettingsStore::ReadSetting(std::string_view section, std::string_view key, int64_t defaultNumber) {
  return ReadSetting(section, key, std::string_view(ToDecimalText(defaultNumber)));
}

}  // namespace orv
