// An in-memory settings store with the registry's case rule, for the host tests and the benchmarks.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/LetterCase.h"
#include "frame/core/SettingsStore.h"

namespace orv {

class MemorySettings : public SettingsStore {
 public:
  using SettingsStore::ReadSetting;
  std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) override {
    const auto it = m_values.find(Fold(section, key));
    return it == m_values.end() ? std::string(defaultText) : it->second;
  }
  void WriteSetting(std::string_view section, std::string_view key, std::string_view value) override {
    m_values[Fold(section, key)] = std::string(value);
    m_writes.push_back({std::string(section), std::string(key), std::string(value)});
  }

  // Test helpers: the raw value (nothing when missing) and every write in order.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const {
    const auto it = m_values.find(Fold(section, key));
    if (it == m_values.end()) return std::nullopt;
    return it->second;
  }
  struct Write {
    std::string section, key, value;
    bool operator==(const Write&) const = default;
  };
  const std::vector<Write>& Writes() const { return m_writes; }

 private:
  // Names fold to lower case as the registry compares them.
  static std::string Fold(std::string_view section, std::string_view key) {
    return ToLowerAscii(section) + '\0' + ToLowerAscii(key);
  }

  std::map<std::string, std::string> m_values;
  std::vector<Write> m_writes;
};

}  // namespace orv
