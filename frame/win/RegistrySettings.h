// The settings store on the registry: HKEY_CURRENT_USER\Software\Orvanta\<section>, one REG_SZ per key.
#pragma once
#include "frame/core/SettingsStore.h"

namespace orv {

// No caching: each read and write goes to the registry, so every program and
// copy sees the last write. The registry compares names without regard to case.
class RegistrySettings : public SettingsStore {
 public:
  using SettingsStore::ReadSetting;
  std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) override;
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) override;
};

}  // namespace orv
