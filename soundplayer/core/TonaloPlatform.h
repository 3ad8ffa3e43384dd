// What Tonalo asks of the platform beyond the frame's: its tray frames, caption, timer, copy numbers, the
// file dialog and the code page's letter case.
#pragma once
#include <cstdint>
#include <string_view>

#include "frame/core/LetterCase.h"
#include "frame/core/TrayToolPlatform.h"
#include "soundplayer/core/FileCommonDialog.h"

namespace orv {

enum class TonaloFrame { First, Second };

// One copy number as a named object held for the copy's life.
enum class CopyClaim {
  Claimed,  // no running copy holds the number: it is this copy's now
  Held,     // a running copy holds it
  Failed,   // the system made no object: nothing can be told
};

class TonaloPlatform : public virtual TrayToolPlatform, public FileDialogPlatform, public LetterCasePlatform {
 public:
  virtual uint32_t IconHandle(TonaloFrame frame) = 0;
  virtual void SetCaption(std::string_view caption) = 0;
  virtual void SetTimerEnabled(bool enabled) = 0;  // Timer1, 250 ms
  virtual CopyClaim ClaimCopyNumber(int32_t number) = 0;
};

}  // namespace orv
