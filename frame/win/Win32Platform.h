// Handle values as the cores keep them, WinHelpA, and the topmost routine.
#pragma once
#include <windows.h>

#include <string>

#include "frame/core/HelpAccess.h"
#include "frame/win/Handles.h"

namespace orv {

inline uint32_t HandleValue(const void* handle) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle)); }
template <typename H>
H HandleFrom(uint32_t value) {
  return reinterpret_cast<H>(static_cast<uintptr_t>(value));
}

class Win32HelpPlatform : public HelpPlatform {
 public:
  void CallWinHelp(const HelpRequest& request) override;
};

// Topmost and shown, without moving, sizing or activating.
void SetTopmost(HWND window);

}  // namespace orv
