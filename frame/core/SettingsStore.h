// The per-user settings store: text values by section and key of the application "Orvanta".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

inline constexpr const char* kApplicationName = "Orvanta";

// Section and key names compare without regard to letter case; values are kept
// exactly as written. Nothing is cached: every read asks the store.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored text, or the default when the key does not exist. A key that
  // exists with empty text gives the empty text, not the default.
  virtual std::string ReadSetting(std::string_view section, std::string_view key, std::string_view defaultText) = 0;
  virtual void WriteSetting(std::string_view section, std::string_view key, std::string_view value) = 0;

  // A number default reads as its decimal text (2200 reads as "2200").
  std::string ReadSetting(std::string_view section, std::string_view key, int64_t defaultNumber);
};

}  // namespace orv
