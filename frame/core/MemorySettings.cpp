// In-memory settings store; names fold to lower case as the registry compares them.
#include "frame/core/MemorySettings.h"

#include "frame/core/LetterCase.h"

namespace orv {

std::string MemorySettings::Fold(std::string_view section, std::string_view key) {
  return ToLowerAscii(section) + '\0' + ToLowerAscii(key);
}

std::string MemorySettings::ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) {
  const auto it = m_values.find(Fold(section, key));
  return it == m_values.end() ? std::string(defaultText) : it->second;
}

void MemorySettings::WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  m_values[Fold(section, key)] = std::string(value);
  // The log keeps the caller's spelling, and repeated writes add entries.
  m_writes.push_back({std::string(section), std::string(key), std::string(value)});
}

std::optional<std::string> MemorySettings::Get(std::string_view section, std::string_view key) const {
  const auto it = m_values.find(Fold(section, key));
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

}  // namespace orv
