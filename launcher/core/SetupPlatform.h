// What the setup dialog asks of the platform; the shell implements it, tests record it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "launcher/core/StartupChoices.h"

namespace orv {

class SetupPlatform {
 public:
  virtual ~SetupPlatform() = default;
  // Sizes in twips: the screen, and the dialog's outer size.
  virtual double ScreenWidth() = 0;
  virtual double ScreenHeight() = 0;
  virtual double DialogWidth() = 0;
  virtual double DialogHeight() = 0;
  virtual void MoveDialog(int32_t left, int32_t top) = 0;

  virtual void SetBox(std::size_t index, const ChoiceBox& box) = 0;
  // The box as the user left it (caption, enabled and value).
  virtual ChoiceBox GetBox(std::size_t index) = 0;

  virtual void ShowDialog() = 0;
  // The dialog's window handle, the owner of help.
  virtual uint32_t DialogHandle() = 0;
  virtual std::string ProgramFolder() = 0;
  // An existing file (not a folder) at this path.
  virtual bool ProgramFileExists(std::string_view path) = 0;

  // Destroys the dialog; the shell's unload handler runs on the way.
  virtual void UnloadDialog() = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;
};

}  // namespace orv
