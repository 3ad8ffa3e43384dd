// Registry reads and writes of setting text.
#include "frame/win/RegistrySettings.h"

#include <windows.h>

#include <string>
#include <vector>

#include "frame/win/Handles.h"

namespace orv {
namespace {

// Settings are kept as text under HKEY_CURRENT_USER, one key per section, and both methods build
// the key's path with KeyPath. A read first asks for type and size, then fetches the data, and
// falls back to the caller's default on a failure or a non-text type. A write creates a key that
// does not exist yet and returns without a word if it cannot open it.
std::string KeyPath(std::string_view section) {
  return std::string("Software\\") + kApplicationName + "\\" + std::string(section);
}

}  // namespace

std::string RegistrySettings::ReadSetting(std::string_view section, std::string_view key,
                                          std::string_view defaultText) {
  HKEY raw = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, KeyPath(section).c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS)
    return std::string(defaultText);
  UniqueRegKey hkey(raw);
  const std::string name(key);
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(hkey.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::string(defaultText);
  // The value may change between the two calls: ask again until it fits.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // One byte more than was asked for, so the buffer is never empty: a size of 5 gives 6 bytes,
    // the last of them zero.
    std::vector<char> buffer(size + 1, '\0');
    DWORD got = size;
    const LONG rc =
        RegQueryValueExA(hkey.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &got);
    if (rc == ERROR_MORE_DATA) {
      size = got;
      continue;
    }
    if (rc != ERROR_SUCCESS) return std::string(defaultText);
    // Stored text may or may not carry its NUL: cut at the first one.
    return std::string(buffer.data(), strnlen(buffer.data(), got));
  }
  return std::string(defaultText);
}

void RegistrySettings::WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  HKEY raw = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath(section).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw,
                      nullptr) != ERROR_SUCCESS)
    return;
  UniqueRegKey hkey(raw);
  const std::string name(key), text(value);
  // REG_SZ data counts its closing NUL, so "abc" is written as 4 bytes.
  RegSetValueExA(hkey.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>(text.size() + 1));
}

}  // namespace orv
