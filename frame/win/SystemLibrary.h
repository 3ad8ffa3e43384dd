// A DLL of the system folder loaded on first use, for calls only a rarely opened window makes, so that
// starting a program does not pay for loading it.
#pragma once
#include <windows.h>

namespace orv {

class SystemLibrary {
 public:
  // `name` is a file in the system folder (never searched for elsewhere, e.g. beside the program).
  explicit SystemLibrary(const char* name);
  ~SystemLibrary();
  SystemLibrary(const SystemLibrary&) = delete;
  SystemLibrary& operator=(const SystemLibrary&) = delete;

  // The function `name` as the type F (a function type, e.g. decltype(ImageList_Draw)); nullptr when
  // the library or the function is missing.
  template <typename F>
  F* Function(const char* name) const {
    if (!m_module) return nullptr;
    // Through void (*)(), the one function pointer type a cast from FARPROC may go to unwarned.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(GetProcAddress(m_module, name)));
  }

 private:
  HMODULE m_module = nullptr;
};

}  // namespace orv
