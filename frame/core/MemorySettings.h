// An in-memory settings store with the registry's case rule, for tests and host tools.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/SettingsStore.h"

namespace orv {

class MemorySettings : public SettingsStore {
 public:
  using SettingsStore::ReadSetting;
  std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) override;
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) override;

  // Test helpers: the raw value (nothing when missing) and every write in order.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  struct Write {
    std::string section, key, value;
    bool operator==(const Write&) const = default;
  };
  const std::vector<Write>& Writes() const { return m_writes; }

 private:
  static std::string Fold(std::string_view section, std::string_view key);
  std::map<std::string, std::string> m_values;
  std::vector<Write> m_writes;
};

}  // namespace orv
